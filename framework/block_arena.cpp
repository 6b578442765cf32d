#include "framework/block_arena.h"

#include <cstdint>
#include <new>

namespace orbi::memory {

void* BlockArena::allocate(std::size_t size) {
    void* memory = tryAllocate(size);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

void* BlockArena::tryAllocate(std::size_t size) noexcept {
    return take(size, kAlignment);
}

char* BlockArena::allocateText(std::size_t size) {
    char* memory = tryAllocateText(size);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

char* BlockArena::tryAllocateText(std::size_t size) noexcept {
    return static_cast<char*>(take(size, 1));
}

void* BlockArena::take(std::size_t size, std::size_t alignment) noexcept {
    // Alignments are powers of two: the padding is the address's remainder taken up to one.
    std::size_t padding = (0 - reinterpret_cast<std::uintptr_t>(next_)) & (alignment - 1);
    if (left_ < padding || left_ - padding < size) {
        // A request larger than a quarter block gets a block of its own, so the current one stays.
        const bool own = size > nextBlockSize_ / 4;
        const std::size_t blockSize = own ? size : nextBlockSize_;
        std::unique_ptr<char[]> owned(new (std::nothrow) char[blockSize]);
        if (owned == nullptr) return nullptr;
        char* block = owned.get();
        try {
            // Leaves owned as it was when it fails.
            blocks_.push_back(std::move(owned));
        } catch (...) {
            return nullptr;
        }
        if (own) return block;
        // A new block starts on the boundary of any scalar type.
        next_ = block;
        left_ = blockSize;
        padding = 0;
        if (nextBlockSize_ < kLargestBlock) nextBlockSize_ *= 2;
    }
    char* memory = next_ + padding;
    next_ = memory + size;
    left_ -= padding + size;
    return memory;
}

void BlockArena::release() noexcept {
    blocks_.clear();
    next_ = nullptr;
    left_ = 0;
    nextBlockSize_ = kFirstBlock;
}

}  // namespace orbi::memory
