#include "support/locks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "support/error_codes.h"

namespace {

using orbi::templates::patterns::GenericLock;
using orbi::templates::patterns::GenericLockGuard;
using orbi::templates::platform::CriticalSection;
using orbi::templates::platform::CriticalSectionGuard;
using orbi::templates::platform::ReadWriteLock;
using orbi::templates::platform::ReadWriteLockGuard;
using orbi::templates::platform::RecursiveMutex;
using orbi::templates::platform::RecursiveMutexGuard;
using orbi::templates::platform::SpinLockVariableGuard;

// Counts what GenericLock asks of the underlying lock.
class CountingLock : public GenericLock {
public:
    explicit CountingLock(bool* destroyed = nullptr) : destroyed_(destroyed) {}
    ~CountingLock() override {
        if (destroyed_ != nullptr) *destroyed_ = true;
    }
    void lock() override { ++locks; }
    bool tryLock() override { return true; }
    void unlock() override { ++unlocks; }
    int locks = 0;
    int unlocks = 0;

private:
    bool* destroyed_;
};

// The code an action raised, 0 when it raised none.
std::int32_t raisedCode(const std::function<void()>& action) {
    try {
        action();
    } catch (std::int32_t code) {
        return code;
    }
    return 0;
}

bool tryLockFromOtherThread(GenericLock& lock) {
    return std::async(std::launch::async,
                      [&lock] {
                          const bool got = lock.tryLock();
                          if (got) lock.unlock();
                          return got;
                      })
        .get();
}

std::uint32_t word(const volatile std::uint32_t& value) {
    return value;
}

template <typename Predicate>
void waitUntil(Predicate done) {
    while (!done()) std::this_thread::yield();
}

// A bounded number of yields while another thread tries for a lock this one holds. Whether it got
// in is checked by state, never by time: a broken lock is caught on almost every run.
void giveOtherThreadsAChance() {
    for (int i = 0; i < 2000; ++i) std::this_thread::yield();
}

static_assert(std::is_nothrow_destructible_v<CriticalSection>);
static_assert(std::is_nothrow_destructible_v<CriticalSectionGuard>);
static_assert(std::is_nothrow_destructible_v<GenericLockGuard>);

TEST(GenericLock, MisuseRaisesTheInternalErrorCode) {
    CountingLock twice;
    twice.enter();
    EXPECT_EQ(raisedCode([&] { twice.enter(); }), ERR_INTERNAL);
    EXPECT_EQ(twice.locks, 2);
    EXPECT_EQ(twice.unlocks, 1);  // the second hold is given back, the first one stays
    EXPECT_TRUE(twice.isHeld());
    twice.leave();

    CountingLock free;
    EXPECT_EQ(raisedCode([&] { free.leave(); }), ERR_INTERNAL);
    EXPECT_EQ(free.unlocks, 0);

    bool destroyed = false;
    auto* held = new CountingLock(&destroyed);
    held->enter();
    EXPECT_EQ(raisedCode([&] { delete held; }), 0);
    EXPECT_TRUE(destroyed);
}

TEST(GenericLockGuard, EndsQuietlyWhileAnExceptionUnwinds) {
    // The hold was given back by hand inside the guard's scope: ending the guard must neither give
    // it back again nor raise, which during unwinding would end the process.
    CountingLock lock;
    EXPECT_EQ(raisedCode([&] {
                  CriticalSectionGuard guard(&lock);
                  lock.leave();
                  throwError(ERR_OUT_OF_RANGE);
              }),
              ERR_OUT_OF_RANGE);
    EXPECT_EQ(lock.locks, 1);
    EXPECT_EQ(lock.unlocks, 1);

    // A guard over no lock takes and deletes nothing.
    { GenericLockGuard guard(nullptr, true); }
}

TEST(CriticalSection, SecondEnterByHolderFailsAndOneLeaveFreesIt) {
    CriticalSection section;
    section.enter();
    EXPECT_EQ(raisedCode([&] { section.enter(); }), ERR_INTERNAL);
    EXPECT_FALSE(tryLockFromOtherThread(section));
    section.leave();
    EXPECT_TRUE(tryLockFromOtherThread(section));
}

TEST(CriticalSectionGuard, HoldsForItsScope) {
    CriticalSection section;
    {
        CriticalSectionGuard guard(&section);
        EXPECT_FALSE(tryLockFromOtherThread(section));
    }
    EXPECT_TRUE(tryLockFromOtherThread(section));
}

TEST(GenericLockGuard, DeletesItsLockAfterReleasingIt) {
    bool destroyed = false;
    auto* lock = new CountingLock(&destroyed);
    { GenericLockGuard guard(lock, true); }
    EXPECT_TRUE(destroyed);  // and did not raise, so it was released first

    bool kept = false;
    CountingLock owned(&kept);
    { GenericLockGuard guard(&owned, false); }
    EXPECT_FALSE(kept);
    EXPECT_EQ(owned.unlocks, 1);
}

// Runs `body` on its own thread; `release()` lets it continue past `waitForRelease()`.
class Participant {
public:
    explicit Participant(const std::function<void(Participant&)>& body)
        : thread_([this, body] { body(*this); }) {}
    ~Participant() {
        release();
        thread_.join();
    }
    void release() { released_ = true; }
    void waitForRelease() {
        waitUntil([this] { return released_.load(); });
    }
    std::atomic<bool> started{false};
    std::atomic<bool> got{false};

private:
    std::atomic<bool> released_{false};
    std::thread thread_;
};

TEST(ReadWriteLock, WaitingWriterGoesBeforeLaterReaders) {
    ReadWriteLock rw;
    std::mutex orderMutex;
    std::vector<std::string> order;
    auto note = [&](const char* who) {
        std::lock_guard<std::mutex> lock(orderMutex);
        order.push_back(who);
    };
    auto reader = [&](Participant& self) {
        rw.lockRead();
        self.got = true;
        self.waitForRelease();
        rw.unlock();
    };

    Participant first(reader);
    Participant second(reader);
    waitUntil([&] { return rw.state().activeReaders == 2; });

    Participant writer([&](Participant& self) {
        rw.lockWrite();
        note("writer");
        self.got = true;
        self.waitForRelease();
        rw.unlock();
    });
    waitUntil([&] { return rw.state().waitingWriters == 1; });

    Participant late([&](Participant& self) {
        self.started = true;
        rw.lockRead();
        note("late reader");
        self.got = true;
        rw.unlock();
    });

    // Give the late reader every chance to slip in while only readers hold the lock.
    waitUntil([&] { return late.started.load(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(late.got);

    first.release();
    waitUntil([&] { return rw.state().activeReaders == 1; });
    EXPECT_FALSE(writer.got);
    second.release();
    waitUntil([&] { return writer.got.load(); });
    EXPECT_FALSE(late.got);  // the writer holds the lock until released
    writer.release();
    waitUntil([&] { return late.got.load(); });
    EXPECT_EQ(order, (std::vector<std::string>{"writer", "late reader"}));
}

TEST(ReadWriteLock, SecondWriterWaitsForTheFirst) {
    ReadWriteLock rw;
    auto writerBody = [&](Participant& self) {
        rw.lockWrite();
        self.got = true;
        self.waitForRelease();
        rw.unlock();
    };
    Participant first(writerBody);
    waitUntil([&] { return first.got.load(); });
    Participant second(writerBody);
    waitUntil([&] { return rw.state().waitingWriters == 1; });
    EXPECT_FALSE(second.got);
    first.release();
    waitUntil([&] { return second.got.load(); });
    second.release();
}

TEST(SpinLockVariableGuard, WithOwnerWordReentersOnTheHoldingThreadOnly) {
    volatile std::uint32_t lockWord = 0;
    volatile std::uint32_t ownerWord = 0;
    std::atomic<bool> holderInside{true};
    std::atomic<bool> otherStarted{false};
    std::atomic<bool> otherGot{false};
    std::atomic<bool> otherSawHolderInside{false};
    std::thread other;
    {
        SpinLockVariableGuard outer(&lockWord, &ownerWord);
        EXPECT_TRUE(outer.locked);
        EXPECT_EQ(word(lockWord), 1u);
        EXPECT_EQ(word(ownerWord), orbi::os::currentThreadId());
        {
            SpinLockVariableGuard inner(&lockWord, &ownerWord);
            EXPECT_FALSE(inner.locked);
        }
        EXPECT_EQ(word(lockWord), 1u);  // the inner guard left the outer hold alone
        EXPECT_EQ(word(ownerWord), orbi::os::currentThreadId());

        other = std::thread([&] {
            otherStarted = true;
            SpinLockVariableGuard guard(&lockWord, &ownerWord);
            otherSawHolderInside = holderInside.load();
            otherGot = true;
        });
        waitUntil([&] { return otherStarted.load(); });
        giveOtherThreadsAChance();
        EXPECT_FALSE(otherGot);
        EXPECT_EQ(word(ownerWord), orbi::os::currentThreadId());  // the other thread did not take it
        holderInside = false;
    }
    other.join();
    EXPECT_TRUE(otherGot);
    EXPECT_FALSE(otherSawHolderInside);
    EXPECT_EQ(word(lockWord), 0u);
    EXPECT_EQ(word(ownerWord), 0u);
}

TEST(SpinLockVariableGuard, WithoutOwnerWordExcludesOtherThreads) {
    volatile std::uint32_t lockWord = 0;
    std::atomic<int> occupants{0};
    std::atomic<bool> overlapped{false};
    long counter = 0;  // deliberately not atomic: only the lock keeps the increments whole
    constexpr int threadCount = 4;
    constexpr int rounds = 5000;
    std::vector<std::thread> threads;
    threads.reserve(threadCount);
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < rounds; ++i) {
                SpinLockVariableGuard guard(&lockWord, nullptr);
                if (!guard.locked || ++occupants != 1) overlapped = true;
                ++counter;
                --occupants;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_FALSE(overlapped);
    EXPECT_EQ(counter, long{threadCount} * rounds);
    EXPECT_EQ(word(lockWord), 0u);
}

TEST(RecursiveMutexGuard, NestsOnTheOwningThreadAndHoldsUntilTheOuterGuardEnds) {
    RecursiveMutex mutex;
    std::atomic<bool> holderInside{true};
    std::atomic<bool> otherStarted{false};
    std::atomic<bool> otherGot{false};
    std::atomic<bool> otherSawHolderInside{false};
    std::thread other;
    {
        RecursiveMutexGuard outer(&mutex);
        {
            RecursiveMutexGuard inner(&mutex);  // would deadlock on a non-recursive mutex
        }
        mutex.lock();  // a bare lock and unlock nest the same way
        mutex.unlock();

        // Still held by the outer guard: another thread must wait for it.
        other = std::thread([&] {
            otherStarted = true;
            RecursiveMutexGuard guard(&mutex);
            otherSawHolderInside = holderInside.load();
            otherGot = true;
        });
        waitUntil([&] { return otherStarted.load(); });
        giveOtherThreadsAChance();
        EXPECT_FALSE(otherGot);
        holderInside = false;
    }
    other.join();
    EXPECT_TRUE(otherGot);
    EXPECT_FALSE(otherSawHolderInside);
}

TEST(ReadWriteLockGuard, TakesTheHoldItsModeNamesAndNoneForOtherModes) {
    struct Case {
        std::int32_t mode;
        std::int32_t readers;
        bool writer;
    };
    const Case cases[] = {
        {ReadWriteLockGuard::Shared, 1, false},
        {ReadWriteLockGuard::Exclusive, 0, true},
        {0, 0, false},
        {3, 0, false},
        {-1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ReadWriteLock rw;
        {
            ReadWriteLockGuard guard(&rw, c.mode);
            const ReadWriteLock::State held = rw.state();
            EXPECT_EQ(held.activeReaders, c.readers);
            EXPECT_EQ(held.writerActive, c.writer);
            EXPECT_EQ(held.waitingWriters, 0);
        }
        // Released exactly what was taken: an extra unlock would drive the reader count negative.
        const ReadWriteLock::State after = rw.state();
        EXPECT_EQ(after.activeReaders, 0);
        EXPECT_FALSE(after.writerActive);
        rw.lockWrite();  // and the lock is free for a writer again
        rw.unlock();
    }
}

}  // namespace
