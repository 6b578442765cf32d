#include "framework/block_arena.h"

#include <new>

namespace orbi::memory {

void* BlockArena::allocate(std::size_t size) {
    void* memory = tryAllocate(size);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

void* BlockArena::tryAllocate(std::size_t size) noexcept {
    const std::size_t rounded = (size + kAlignment - 1) / kAlignment * kAlignment;
    if (rounded < size) return nullptr;
    if (rounded > left_) {
        // A request larger than a quarter block gets a block of its own, so the current one stays.
        const bool own = rounded > nextBlockSize_ / 4;
        const std::size_t blockSize = own ? rounded : nextBlockSize_;
        char* block = new (std::nothrow) char[blockSize];
        if (block == nullptr) return nullptr;
        try {
            blocks_.emplace_back(block);
        } catch (...) {
            delete[] block;
            return nullptr;
        }
        if (own) return block;
        next_ = block;
        left_ = blockSize;
        if (nextBlockSize_ < kLargestBlock) nextBlockSize_ *= 2;
    }
    char* memory = next_;
    next_ += rounded;
    left_ -= rounded;
    return memory;
}

void BlockArena::release() noexcept {
    blocks_.clear();
    next_ = nullptr;
    left_ = 0;
    nextBlockSize_ = kFirstBlock;
}

}  // namespace orbi::memory
