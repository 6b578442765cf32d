// What the exports list and what the tree shows agree, on a board started with its defaults: every
// listed parameter but the SDK library's own has exactly one node under its id, every node is
// listed, every listed parameter with a single value reads through the value type of its node and
// takes the value read back, unless its node shows it read-only; the SDK library's own parameters
// refuse a write.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/applets/area_board.h"

namespace area_test {

// The SDK library answers these itself: listed by every applet, in no tree.
inline const std::set<std::string>& sdkOwnParameters() {
    static const std::set<std::string> names = {"FG_TRANSFER_LEN",    "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS",
                                                "FG_NR_OF_CAMS",      "FG_DMA_PORT",        "FG_CAM_PORT",
                                                "FG_APC_STOP_TIMEOUT"};
    return names;
}

struct ListedParameter {
    std::string name;
    std::int32_t id;
};

inline std::vector<ListedParameter> listedParameters(Board& board) {
    const auto& fn = board.fn();
    std::vector<ListedParameter> listed;
    const std::int32_t count = fn.Fg_getNrOfParameter(board.handle());
    for (std::int32_t i = 0; i < count; ++i) {
        const char* name = fn.Fg_getParameterName(board.handle(), i);
        if (name == nullptr) break;
        listed.push_back({name, fn.Fg_getParameterId(board.handle(), i)});
    }
    return listed;
}

// Reads the parameter in the value type its node kind asks for and, when asked, writes the value
// read back: the result codes of both, and whether the value read afterwards is the same.
struct OwnValueRoundTrip {
    std::int32_t get = 0;
    std::int32_t set = 0;
    bool same = true;
};

template <typename T>
OwnValueRoundTrip roundTrip(Board& board, std::int32_t id, bool write) {
    OwnValueRoundTrip r;
    T value{};
    r.get = board.get(id, &value);
    if (r.get != 0 || !write) return r;
    r.set = board.set(id, value);
    T after{};
    r.same = board.get(id, &after) == 0 && after == value;
    return r;
}

inline bool hasScalarValue(std::int32_t kind) {
    return kind != tavrin5::NODE_CATEGORY && kind != tavrin5::NODE_UINT32_ARRAY &&
           kind != tavrin5::NODE_DOUBLE_ARRAY && kind != tavrin5::NODE_UINT32_ARRAY_13;
}

inline OwnValueRoundTrip roundTrip(Board& board, const Node& node, bool write) {
    switch (node.kind) {
        case tavrin5::NODE_DOUBLE:
            return roundTrip<double>(board, node.id, write);
        case tavrin5::NODE_STRING:
            return roundTrip<std::string>(board, node.id, write);
        case tavrin5::NODE_INT64:
        case tavrin5::NODE_UINT64:
            return roundTrip<std::int64_t>(board, node.id, write);
        default:
            return roundTrip<std::int32_t>(board, node.id, write);
    }
}

// `actions`: writable parameters whose write starts something rather than stores a value (a
// software trigger, clearing the measurements, saving a file): they are read but not written.
inline void expectTreeAndListAgree(Board& board, const std::set<std::string>& actions) {
    std::map<std::string, std::vector<const Node*>> nodesByName;
    forEachNode(board.parameterInfo(0), [&](const Node& n) {
        if (n.kind != tavrin5::NODE_CATEGORY) nodesByName[n.name].push_back(&n);
    });
    std::set<std::string> listedNames;
    for (const ListedParameter& p : listedParameters(board)) {
        SCOPED_TRACE(p.name);
        listedNames.insert(p.name);
        std::int64_t zero = 0;
        if (sdkOwnParameters().count(p.name) != 0) {
            EXPECT_EQ(0u, nodesByName.count(p.name));
            EXPECT_EQ(-12, board.setRaw(p.id, &zero, 2));
            continue;
        }
        ASSERT_EQ(1u, nodesByName[p.name].size());
        const Node& node = *nodesByName[p.name].front();
        EXPECT_EQ(p.id, node.id);
        if (!hasScalarValue(node.kind)) continue;
        const OwnValueRoundTrip r = roundTrip(board, node, actions.count(p.name) == 0);
        EXPECT_EQ(0, r.get);
        // A value read back is taken back whole; only a node the tree shows read-only refuses it.
        if (r.set == 0) {
            EXPECT_TRUE(r.same);
        } else {
            EXPECT_EQ(0, node.access & 2) << "refused with " << r.set;
        }
    }
    for (const auto& [name, nodes] : nodesByName)
        EXPECT_EQ(1u, listedNames.count(name)) << name << " not listed";
    EXPECT_EQ(0u, nodesByName.count("FG_PARAM_DESCR"));
}

}  // namespace area_test
