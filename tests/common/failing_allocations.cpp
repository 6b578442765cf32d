/*
 * Replaces the global allocation functions so that a test can make one allocation of the calling
 * thread fail. failAllocationAfter arms a per-thread countdown, allocate spends it and returns
 * null when it reaches zero, the throwing forms turn that null into std::bad_alloc, and
 * stopFailingAllocations disarms it and reports whether it fired.
 */
#include "tests/common/failing_allocations.h"

#include <cstdlib>
#include <new>

namespace {

// -1: nothing requested. Per thread, so that only the thread under test is disturbed.
thread_local long t_remaining = -1;
thread_local bool t_failed = false;

void* allocate(std::size_t size) noexcept {
    // With skipped 2, the checks see 2, 1, 0, so the third allocation fails; the post-decrement
    // then leaves -1, so every later one succeeds.
    if (t_remaining >= 0 && t_remaining-- == 0) {
        t_failed = true;
        return nullptr;
    }
    // malloc(0) may return null, which would look like a failure here.
    return std::malloc(size == 0 ? 1 : size);
}

void* allocateOrThrow(std::size_t size) {
    void* memory = allocate(size);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

}  // namespace

namespace orbi::test {

void failAllocationAfter(long skipped) {
    t_failed = false;
    t_remaining = skipped;
}

bool stopFailingAllocations() {
    t_remaining = -1;
    return t_failed;
}

}  // namespace orbi::test

void* operator new(std::size_t size) {
    return allocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return allocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
