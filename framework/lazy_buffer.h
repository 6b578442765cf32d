// A large fixed-size array that takes memory only once it is used: a wrapper carries several that
// most sessions never touch. The first use allocates it zeroed; two threads using it first at the
// same time both get the same array. The zeroes come from calloc, so pages that are never used are
// never touched.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>

namespace orbi::memory {

template <typename T, std::size_t N>
class LazyBuffer {
    static_assert(std::is_trivial_v<T>, "calloc's zeroes are the elements' values");

public:
    LazyBuffer() = default;
    LazyBuffer(const LazyBuffer&) = delete;
    LazyBuffer& operator=(const LazyBuffer&) = delete;
    ~LazyBuffer() { std::free(array_.load(std::memory_order_acquire)); }

    // The array of N elements; throws std::bad_alloc when it cannot be made.
    T* data() {
        T* array = array_.load(std::memory_order_acquire);
        if (array != nullptr) return array;
        T* made = static_cast<T*>(std::calloc(N, sizeof(T)));
        if (made == nullptr) throw std::bad_alloc();
        if (array_.compare_exchange_strong(array, made, std::memory_order_acq_rel)) return made;
        std::free(made);
        return array;
    }
    static constexpr std::size_t size() { return N; }
    bool allocated() const { return array_.load(std::memory_order_acquire) != nullptr; }
    T* begin() { return data(); }
    T* end() { return data() + N; }

private:
    std::atomic<T*> array_{nullptr};
};

}  // namespace orbi::memory
