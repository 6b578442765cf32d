// A lookup table's block setter given blocks of LutElement records (element type 0x1002), through
// the exports of a started board: each record stored at its own index and the block written to the
// channel's design parameter as it came, or the block refused with table and design unchanged.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sim/tavrin5/host.h"
#include "sim/tavrin5/sim_control.h"

namespace orbi::test {

struct LutChannelUnderTest {
    std::int32_t valueId;    // the LUT value parameter of the channel
    std::string designPath;  // its design parameter
    std::uint32_t entries;
    std::uint32_t largest;
};

inline void checkRecordBlocks(tavrin5::host::Board& board, const LutChannelUnderTest& lut) {
    using tavrin5::host::LutElement;
    using tavrin5::host::ParameterArrayAccess;
    constexpr std::int32_t FIELD_RANGE = 0x1000;
    constexpr std::int32_t RECORDS = 0x1002;
    const std::uint32_t last = lut.entries - 1;
    // Entries 0, 3 and the last, as the table answers and as the design holds them.
    const auto state = [&] {
        std::vector<std::string> out;
        for (std::uint32_t index : {0u, 3u, last}) {
            LutElement element{0, index};
            EXPECT_EQ(0, board.getRaw(lut.valueId, &element, RECORDS));
            char text[32] = {};
            EXPECT_EQ(0, tavrin5_sim_getElement(board.boardIndex(), lut.designPath.c_str(), index, text,
                                                sizeof text));
            out.push_back(std::to_string(element.value) + "/" + text);
        }
        return out;
    };
    const auto tableWrites = [&](std::uint64_t mark) {
        return tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE, lut.designPath);
    };

    // Accepted: the later of two records at one index wins, in the table as in the design.
    LutElement records[] = {{lut.largest, last}, {11, 0}, {5, 3}, {7, 3}};
    const ParameterArrayAccess block{RECORDS, 0, 4, records};
    std::uint64_t mark = tavrin5::sim::mark();
    ASSERT_EQ(0, board.setRaw(lut.valueId, &block, FIELD_RANGE));
    const std::string largest = std::to_string(lut.largest);
    const std::vector<std::string> stored = {"11/11", "7/7", largest + "/" + largest};
    EXPECT_EQ(stored, state());
    auto writes = tableWrites(mark);
    ASSERT_EQ(1u, writes.size());
    EXPECT_EQ(FIELD_RANGE, writes[0].valueType);
    EXPECT_EQ("[" + std::to_string(last) + "]=" + largest + ",[0]=11,[3]=5,[3]=7", writes[0].value);

    // An empty block is written and changes nothing.
    const ParameterArrayAccess empty{RECORDS, 0, 0, nullptr};
    mark = tavrin5::sim::mark();
    EXPECT_EQ(0, board.setRaw(lut.valueId, &empty, FIELD_RANGE));
    EXPECT_EQ(1u, tableWrites(mark).size());
    EXPECT_EQ(stored, state());

    // Refused before anything is written: one bad record refuses the block.
    struct Refused {
        const char* what;
        LutElement second;
        std::uint32_t first;
        std::uint32_t count;
        bool noValues;
        std::int32_t code;
    };
    const Refused refusals[] = {
        {"index at the entry count", {1, lut.entries}, 0, 2, false, -6000},
        {"largest index", {1, 0xffffffffu}, 0, 2, false, -6000},
        {"value above the largest", {lut.largest + 1, 3}, 0, 2, false, -6000},
        {"largest value", {0xffffffffu, 3}, 0, 2, false, -6000},
        {"block beyond the table", {1, 3}, last, 2, false, -6000},
        {"no records", {1, 3}, 0, 2, true, -2070},
    };
    for (const Refused& r : refusals) {
        SCOPED_TRACE(r.what);
        LutElement bad[] = {{1, 0}, r.second};
        const ParameterArrayAccess access{RECORDS, r.first, r.count, r.noValues ? nullptr : bad};
        mark = tavrin5::sim::mark();
        EXPECT_EQ(r.code, board.setRaw(lut.valueId, &access, FIELD_RANGE));
        EXPECT_TRUE(tableWrites(mark).empty());
        EXPECT_EQ(stored, state());
    }

    // A block the design refuses leaves the table as the design holds it.
    LutElement other[] = {{2, 0}};
    const ParameterArrayAccess changed{RECORDS, 0, 1, other};
    ASSERT_EQ(0, tavrin5_sim_failAccess(lut.designPath.c_str(), TAVRIN5_SIM_WRITE, -4711, 0, 1));
    EXPECT_EQ(-4711, board.setRaw(lut.valueId, &changed, FIELD_RANGE));
    tavrin5_sim_clearFailures();
    EXPECT_EQ(stored, state());

    // Records are written, never read: the block getter still refuses them.
    LutElement out[1] = {};
    ParameterArrayAccess read{RECORDS, 0, 1, out};
    EXPECT_EQ(-2070, board.getRaw(lut.valueId, &read, FIELD_RANGE));
}

}  // namespace orbi::test
