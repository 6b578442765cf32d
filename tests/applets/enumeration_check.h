// What a caller reads from an enumeration node is what its setter takes: a value among the node's
// entries passes, one outside them is refused and leaves the value as it was. Checked through the
// exports on a started board, for the enumerations whose setters ask the tree.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "tests/applets/area_board.h"

namespace area_test {

inline void expectEnumerationsTakeTheirEntries(Board& board) {
    // FG_VANTAGEPOINT, FG_PIXELFORMAT, FG_FORMAT, FG_BITALIGNMENT and the camera simulator's
    // source, pattern, roll, speed mode and trigger mode.
    for (const std::int32_t id : {300112, 200368, 700, 4010, 30099, 200326, 200327, 200328, 200355}) {
        const Node* node = nullptr;
        forEachNode(board.parameterInfo(0), [&](const Node& n) {
            if (n.kind != tavrin5::NODE_CATEGORY && n.id == id) node = &n;
        });
        ASSERT_NE(node, nullptr) << id;
        ASSERT_EQ(node->kind, tavrin5::NODE_ENUMERATION) << id;
        const auto& entries = node->value.enumeration;
        ASSERT_GT(entries.entryCount, 0) << id;
        const std::int32_t* values = entries.entryValues;
        const std::int32_t outside = *std::max_element(values, values + entries.entryCount) + 1;

        std::int32_t before = 0;
        ASSERT_EQ(board.get(id, &before), 0) << id;
        EXPECT_NE(std::find(values, values + entries.entryCount, before), values + entries.entryCount) << id;
        EXPECT_EQ(board.set(id, before), 0) << id;
        EXPECT_EQ(board.set(id, outside), -6000) << id << " took " << outside;
        std::int32_t after = 0;
        ASSERT_EQ(board.get(id, &after), 0) << id;
        EXPECT_EQ(after, before) << id;
    }
}

}  // namespace area_test
