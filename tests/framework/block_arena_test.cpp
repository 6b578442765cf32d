/*
 * Tests BlockArena's placement rules. Texts are packed byte after byte, other pieces start on
 * max_align_t boundaries, and pieces spread over several blocks never overlap. An oversized
 * request does not end the block in use.
 */
#include "framework/block_arena.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

using orbi::memory::BlockArena;

// True when the address suits any scalar type, which every allocate() result must.
bool alignedForAnyScalar(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t) == 0;
}

TEST(BlockArena, TextsLieSideBySideAndOtherPiecesStayAligned) {
    BlockArena arena;
    char* first = arena.allocateText(3);
    char* second = arena.allocateText(5);
    EXPECT_EQ(second, first + 3);
    void* aligned = arena.allocate(24);
    EXPECT_TRUE(alignedForAnyScalar(aligned));
    EXPECT_GE(static_cast<char*>(aligned), second + 5);
    char* third = arena.tryAllocateText(1);
    // Text needs no alignment, so it starts right after the 24-byte piece.
    EXPECT_EQ(third, static_cast<char*>(aligned) + 24);
}

TEST(BlockArena, PiecesNeverOverlapAcrossBlocks) {
    // Enough texts and records of odd sizes to fill several blocks; each piece keeps its bytes.
    BlockArena arena;
    struct Piece {
        unsigned char* bytes;
        std::size_t size;
    };
    Piece pieces[600];
    for (std::size_t i = 0; i < 600; ++i) {
        // Sizes run from 1 to 300, for example i = 10 gives 1 + 370 % 300 = 71. Every third piece
        // is an aligned one.
        const std::size_t size = 1 + (i * 37) % 300;
        void* p = i % 3 == 0 ? arena.allocate(size) : arena.allocateText(size);
        if (i % 3 == 0) {
            EXPECT_TRUE(alignedForAnyScalar(p));
        }
        pieces[i] = {static_cast<unsigned char*>(p), size};
        // The fill i % 251 differs between neighbouring pieces, so any overlap changes some
        // piece's bytes.
        std::memset(p, static_cast<int>(i % 251), size);
    }
    for (std::size_t i = 0; i < 600; ++i) {
        for (std::size_t k = 0; k < pieces[i].size; ++k) {
            ASSERT_EQ(pieces[i].bytes[k], i % 251) << "piece " << i;
        }
    }
}

TEST(BlockArena, ALargeRequestGetsABlockOfItsOwnAndTheCurrentBlockGoesOn) {
    BlockArena arena;
    char* before = arena.allocateText(10);
    void* large = arena.allocate(64 * 1024);
    EXPECT_TRUE(alignedForAnyScalar(large));
    // The current block carries on right after the first ten bytes, untouched by the large
    // request.
    EXPECT_EQ(arena.allocateText(10), before + 10);
}

}  // namespace
