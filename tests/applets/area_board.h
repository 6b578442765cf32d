// Opening an area-scan deliverable on the simulated board as the SDK library does, for the tests
// of its start-up: the library beside the test program, Std_entry, the exports.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sim/tavrin5/host.h"
#include "tests/common/scoped_env.h"

namespace area_test {

using Node = tavrin5::ParameterInfoNode;
using tavrin5::host::Board;

// Boards start with the defaults skipped: these tests look at what start-up builds before any
// setter runs.
constexpr std::int32_t SKIP_DEFAULTS = 1;

inline const std::vector<std::string>& areaDeliverables() {
    static const std::vector<std::string> names = {"Velmora", "Tresquin", "Durnast"};
    return names;
}

inline std::unique_ptr<Board> openBoard(const std::string& deliverable, std::int32_t* error = nullptr,
                                        std::int32_t flags = SKIP_DEFAULTS) {
    return Board::open(tavrin5::host::libraryBeside(deliverable), 0, flags, error);
}

using orbi::test::ScopedEnv;

// A node and everything below it, depth first.
inline void forEachBelow(const Node& node, const std::function<void(const Node&)>& visit) {
    visit(node);
    if (node.kind != tavrin5::NODE_CATEGORY) return;
    for (std::int32_t i = 0; i < node.value.category.childCount; ++i) {
        forEachBelow(*node.value.category.children[i], visit);
    }
}

// Every node of a tree, top-level nodes in build order.
inline void forEachNode(const Node* newest, const std::function<void(const Node&)>& visit) {
    std::vector<const Node*> tops;
    for (const Node* n = newest; n != nullptr; n = n->nextTopLevel) tops.insert(tops.begin(), n);
    for (const Node* top : tops) forEachBelow(*top, visit);
}

inline const Node* topLevelCategory(const Node* newest, const std::string& name) {
    for (const Node* n = newest; n != nullptr; n = n->nextTopLevel) {
        if (n->displayName != nullptr && name == n->displayName) return n;
    }
    return nullptr;
}

}  // namespace area_test
