// Memory handed out in large blocks and given back all at once: the nodes of a parameter-information
// port and their strings live as long as the port, so they need no allocation of their own.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace orbi::memory {

class BlockArena {
public:
    BlockArena() = default;
    BlockArena(const BlockArena&) = delete;
    BlockArena& operator=(const BlockArena&) = delete;
    BlockArena(BlockArena&&) = default;
    BlockArena& operator=(BlockArena&&) = default;

    // size bytes aligned for any scalar type; throws std::bad_alloc when memory is exhausted.
    void* allocate(std::size_t size);
    // The same, null when memory is exhausted.
    void* tryAllocate(std::size_t size) noexcept;
    // size bytes on no particular boundary, for texts: rounding each up to the alignment of any
    // scalar type would waste a good part of the memory. Throws std::bad_alloc when memory is
    // exhausted, or gives null (the try form).
    char* allocateText(std::size_t size);
    char* tryAllocateText(std::size_t size) noexcept;
    // Gives back every block; what was handed out is gone.
    void release() noexcept;

private:
    // alignment is a power of two.
    void* take(std::size_t size, std::size_t alignment) noexcept;

    static constexpr std::size_t kAlignment = alignof(std::max_align_t);
    static constexpr std::size_t kFirstBlock = 4096;
    static constexpr std::size_t kLargestBlock = std::size_t{256} * 1024;

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t nextBlockSize_ = kFirstBlock;
};

}  // namespace orbi::memory
