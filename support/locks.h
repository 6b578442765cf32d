// Lock classes and their scoped guards. GenericLock raises ERR_INTERNAL for misuse (entering twice,
// leaving a free lock); no destructor raises, so a lock or guard ended while an exception unwinds
// cannot end the process.
#pragma once

#include <cstdint>

#include "support/platform/os.h"

namespace orbi::templates::patterns {

class GenericLock {
public:
    GenericLock();
    virtual ~GenericLock() = default;
    GenericLock(const GenericLock&) = delete;
    GenericLock& operator=(const GenericLock&) = delete;

    virtual void lock() = 0;
    virtual bool tryLock() = 0;
    virtual void unlock() = 0;

    // Raise ERR_INTERNAL: enter by the holder (the second hold is given back), leave when not held.
    void enter();
    void leave();
    bool isHeld() const { return held_; }

private:
    bool held_;
};

// T is a pointer to a lock. The derived guards acquire in their constructors and release in
// their destructors when `locked_` is true; this base does neither.
template <typename T>
class Guard {
public:
    explicit Guard(T lock) : lock_(lock), locked_(true) {}
    virtual ~Guard() = default;
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

protected:
    T lock_;
    bool locked_;
};

class GenericLockGuard : public Guard<GenericLock*> {
public:
    // A null lock takes nothing and releases nothing.
    GenericLockGuard(GenericLock* lock, bool deleteLock);
    ~GenericLockGuard() override;

private:
    bool deleteLock_;
};

}  // namespace orbi::templates::patterns

namespace orbi::templates::platform {

// Recursive at the OS level; GenericLock::enter makes it non-recursive for the holder.
class CriticalSection : public patterns::GenericLock {
public:
    CriticalSection() = default;
    ~CriticalSection() override = default;
    void lock() override;
    bool tryLock() override;
    void unlock() override;

private:
    os::NativeCriticalSection section_;
};

// Recursive: each lock by the owning thread needs its unlock.
class RecursiveMutex {
public:
    RecursiveMutex() = default;
    virtual ~RecursiveMutex() = default;
    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;
    void lock();
    void unlock();

private:
    os::NativeMutex mutex_;
};

// Shared/exclusive lock with writer preference: once a writer waits, no new reader is admitted.
// Not recursive in either mode.
class ReadWriteLock {
public:
    ReadWriteLock();
    virtual ~ReadWriteLock() = default;
    ReadWriteLock(const ReadWriteLock&) = delete;
    ReadWriteLock& operator=(const ReadWriteLock&) = delete;
    void lockRead();
    void lockWrite();
    // Releases either kind of hold.
    void unlock();

    // A consistent snapshot of the counters, for diagnostics and tests.
    struct State {
        std::int32_t activeReaders;
        std::int32_t waitingWriters;
        bool writerActive;
    };
    State state() const;

private:
    std::int32_t activeReaders_;
    std::int32_t waitingWriters_;
    bool writerActive_;
    os::NativeEvent noReaders_;
    os::NativeEvent noWriter_;
    mutable os::NativeCriticalSection fields_;
};

// Busy-waiting lock over a process-wide word (0 free, 1 taken). With an owner word it is
// re-entrant: a guard built on the thread that already holds the lock does nothing.
struct SpinLockVariableGuard {
    SpinLockVariableGuard(volatile std::uint32_t* lockWord, volatile std::uint32_t* ownerWord);
    virtual ~SpinLockVariableGuard();
    SpinLockVariableGuard(const SpinLockVariableGuard&) = delete;
    SpinLockVariableGuard& operator=(const SpinLockVariableGuard&) = delete;

    volatile std::uint32_t* lockWord;
    volatile std::uint32_t* ownerWord;
    bool locked;
};

class RecursiveMutexGuard : public patterns::Guard<RecursiveMutex*> {
public:
    explicit RecursiveMutexGuard(RecursiveMutex* mutex);
    ~RecursiveMutexGuard() override;
};

class CriticalSectionGuard : public patterns::GenericLockGuard {
public:
    explicit CriticalSectionGuard(patterns::GenericLock* section) : GenericLockGuard(section, false) {}
};

class ReadWriteLockGuard : public patterns::Guard<ReadWriteLock*> {
public:
    enum Mode : std::int32_t { Shared = 1, Exclusive = 2 };
    // Any other mode takes no lock and releases none.
    ReadWriteLockGuard(ReadWriteLock* lock, std::int32_t mode);
    ~ReadWriteLockGuard() override;

private:
    std::int32_t mode_;
};

}  // namespace orbi::templates::platform
