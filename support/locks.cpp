#include "support/locks.h"

#include <memory>

#include "support/error_codes.h"

namespace orbi::templates::patterns {

GenericLock::GenericLock() : held_(false) {}

void GenericLock::enter() {
    lock();
    if (held_) {
        // The OS lock is recursive; give back the second hold so the first one stays the only one.
        unlock();
        throwError(ERR_INTERNAL);
    }
    held_ = true;
}

void GenericLock::leave() {
    if (!held_) throwError(ERR_INTERNAL);
    held_ = false;
    unlock();
}

GenericLockGuard::GenericLockGuard(GenericLock* lock, bool deleteLock)
    : Guard(lock), deleteLock_(deleteLock) {
    if (lock_ == nullptr) {
        locked_ = false;
        return;
    }
    lock_->enter();
}

GenericLockGuard::~GenericLockGuard() {
    if (!locked_) return;
    // Released before it is deleted; a hold that someone already gave back is not given back twice.
    const std::unique_ptr<GenericLock> owned(deleteLock_ ? lock_ : nullptr);
    if (lock_->isHeld()) lock_->leave();
}

}  // namespace orbi::templates::patterns

namespace orbi::templates::platform {

void CriticalSection::lock() {
    section_.enter();
}
bool CriticalSection::tryLock() {
    return section_.tryEnter();
}
void CriticalSection::unlock() {
    section_.leave();
}

void RecursiveMutex::lock() {
    mutex_.lock();
}
void RecursiveMutex::unlock() {
    mutex_.unlock();
}

ReadWriteLock::ReadWriteLock()
    : activeReaders_(0), waitingWriters_(0), writerActive_(false), noReaders_(true), noWriter_(true) {}

void ReadWriteLock::lockRead() {
    for (;;) {
        noWriter_.wait();
        fields_.enter();
        if (!writerActive_ && waitingWriters_ == 0) {
            ++activeReaders_;
            noReaders_.reset();
            fields_.leave();
            return;
        }
        fields_.leave();
        // A writer that only waits leaves noWriter signalled; retry until it has taken the lock.
        os::cpuPause();
    }
}

void ReadWriteLock::lockWrite() {
    fields_.enter();
    ++waitingWriters_;
    fields_.leave();
    for (;;) {
        noReaders_.wait();
        noWriter_.wait();
        fields_.enter();
        if (activeReaders_ == 0 && !writerActive_) {
            --waitingWriters_;
            writerActive_ = true;
            noWriter_.reset();
            fields_.leave();
            return;
        }
        fields_.leave();
    }
}

void ReadWriteLock::unlock() {
    fields_.enter();
    if (writerActive_) {
        writerActive_ = false;
        noWriter_.set();
    } else if (--activeReaders_ == 0) {
        noReaders_.set();
    }
    fields_.leave();
}

ReadWriteLock::State ReadWriteLock::state() const {
    fields_.enter();
    const State snapshot{activeReaders_, waitingWriters_, writerActive_};
    fields_.leave();
    return snapshot;
}

SpinLockVariableGuard::SpinLockVariableGuard(volatile std::uint32_t* lockWord_,
                                             volatile std::uint32_t* ownerWord_)
    : lockWord(lockWord_), ownerWord(ownerWord_), locked(false) {
    const std::uint32_t self = os::currentThreadId();
    // Other threads write the owner word while it is read here; only this thread can have
    // stored its own id, so a relaxed read is enough to tell re-entry.
    if (ownerWord != nullptr && os::atomicLoadRelaxed(ownerWord) == self) return;
    while (os::interlockedCompareExchange(lockWord, 1, 0) != 0) os::cpuPause();
    if (ownerWord != nullptr) os::atomicStoreRelaxed(ownerWord, self);
    locked = true;
}

SpinLockVariableGuard::~SpinLockVariableGuard() {
    if (!locked) return;
    if (ownerWord != nullptr) os::atomicStoreRelaxed(ownerWord, 0);
    os::interlockedExchange(lockWord, 0);
}

RecursiveMutexGuard::RecursiveMutexGuard(RecursiveMutex* mutex) : Guard(mutex) {
    lock_->lock();
}

RecursiveMutexGuard::~RecursiveMutexGuard() {
    if (locked_) lock_->unlock();
}

ReadWriteLockGuard::ReadWriteLockGuard(ReadWriteLock* lock, std::int32_t mode) : Guard(lock), mode_(mode) {
    if (mode_ == Shared) {
        lock_->lockRead();
    } else if (mode_ == Exclusive) {
        lock_->lockWrite();
    } else {
        locked_ = false;
    }
}

ReadWriteLockGuard::~ReadWriteLockGuard() {
    if (locked_) lock_->unlock();
}

}  // namespace orbi::templates::platform
