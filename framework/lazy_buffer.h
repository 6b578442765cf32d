// A large fixed-size array that takes memory only once it is used: a wrapper carries several that
// most sessions never touch. The first use allocates it zeroed; two threads using it first at the
// same time both get the same array.
#pragma once

#include <atomic>
#include <cstddef>

namespace orbi::memory {

template <typename T, std::size_t N>
class LazyBuffer {
public:
    LazyBuffer() = default;
    LazyBuffer(const LazyBuffer&) = delete;
    LazyBuffer& operator=(const LazyBuffer&) = delete;
    ~LazyBuffer() { delete[] array_.load(std::memory_order_acquire); }

    // The array of N elements; throws std::bad_alloc when it cannot be made.
    T* data() {
        T* array = array_.load(std::memory_order_acquire);
        if (array != nullptr) return array;
        T* made = new T[N]();
        if (array_.compare_exchange_strong(array, made, std::memory_order_acq_rel)) return made;
        delete[] made;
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
