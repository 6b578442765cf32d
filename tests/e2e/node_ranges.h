// The parameter-information node of a parameter as a board shows it now, its range in the node's
// own value type, and a deliverable started with every number range writable.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "sim/tavrin5/host.h"
#include "sim/tavrin5/parameter_node.h"
#include "tests/common/kept_library.h"
#include "tests/common/setter_sweep.h"

namespace orbi::test {

inline bool hasRange(std::int32_t kind) {
    return kind == tavrin5::NODE_UINT32 || kind == tavrin5::NODE_INT32 || kind == tavrin5::NODE_UINT64 ||
           kind == tavrin5::NODE_INT64 || kind == tavrin5::NODE_DOUBLE;
}

// The node of a parameter as it is now (an earlier set may have moved its limits); null without one.
inline const tavrin5::ParameterInfoNode* currentNode(tavrin5::host::Board& board, std::int32_t id) {
    const tavrin5::ParameterInfoNode* found = nullptr;
    for (const tavrin5::ParameterInfoNode* top = board.parameterInfo(0); top != nullptr;
         top = top->nextTopLevel) {
        setter_sweep::visitNodes(top, [&](const tavrin5::ParameterInfoNode& n) {
            if (n.id == id && found == nullptr) found = &n;
        });
    }
    return found;
}

// Calls f with the range of a node that has one (hasRange), as the node keeps it: values travel in
// that type, since a double does not carry every 64-bit limit.
template <typename F>
void withRange(const tavrin5::ParameterInfoNode& n, F&& f) {
    switch (n.kind) {
        case tavrin5::NODE_UINT32:
            return f(n.value.uint32Range);
        case tavrin5::NODE_INT32:
            return f(n.value.int32Range);
        case tavrin5::NODE_UINT64:
            return f(n.value.uint64Range);
        case tavrin5::NODE_INT64:
            return f(n.value.int64Range);
        default:
            return f(n.value.doubleRange);
    }
}

// A deliverable started as StartedDeliverable starts it, with its lookup tables switched on where it
// can switch them: the processing parameters of some designs are writable only then.
class DeliverableWithTablesOn : public StartedDeliverable {
protected:
    void SetUp() override {
        StartedDeliverable::SetUp();
        if (HasFatalFailure()) return;
        if (board->id("FG_LUT_ENABLE") > 0) {
            ASSERT_EQ(0, board->set("FG_LUT_ENABLE", std::int32_t{1}));
        }
    }
};

}  // namespace orbi::test
