// A parameter with fixed limits takes every value its node shows and refuses the values just
// beyond: the node's range and the setter's check agree in every deliverable.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sim/tavrin5/host.h"
#include "sim/tavrin5/parameter_node.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/common/kept_library.h"

namespace orbi::test {
namespace {

constexpr std::int32_t ERR_OUT_OF_RANGE = -6000;

struct Limits {
    double minimum;
    double maximum;
};

class FixedLimits : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        tavrin5_sim_reset();
        board = startedBoard(keptLibrary(tavrin5::host::libraryBeside(GetParam())), 0, 0);
        ASSERT_NE(nullptr, board);
        // The processing parameters of some designs are writable only with the tables switched on.
        if (board->id("FG_LUT_ENABLE") > 0) {
            ASSERT_EQ(0, board->set("FG_LUT_ENABLE", std::int32_t{1}));
        }
    }
    void TearDown() override { board.reset(); }

    // The limits the parameter information shows for a number node; none for an id not in the tree.
    std::optional<Limits> nodeLimits(std::int32_t id) {
        std::optional<Limits> found;
        const std::function<void(const tavrin5::ParameterInfoNode&)> visit =
            [&](const tavrin5::ParameterInfoNode& n) {
                if (n.kind == tavrin5::NODE_CATEGORY) {
                    for (std::int32_t i = 0; i < n.value.category.childCount; ++i)
                        visit(*n.value.category.children[i]);
                } else if (n.id == id && n.kind == tavrin5::NODE_UINT32) {
                    found = Limits{double(n.value.uint32Range.min), double(n.value.uint32Range.max)};
                } else if (n.id == id && n.kind == tavrin5::NODE_DOUBLE) {
                    found = Limits{n.value.doubleRange.min, n.value.doubleRange.max};
                }
            };
        for (const auto* top = board->fn().Fg_getParameterInfo(board->handle(), 0); top != nullptr;
             top = top->nextTopLevel) {
            visit(*top);
        }
        return found;
    }

    std::unique_ptr<tavrin5::host::Board> board;
};

TEST_P(FixedLimits, SettersTakeTheNodeRangeAndRefuseBeyondIt) {
    // Integer parameters step by one, doubles by a small amount beyond their limits. The image-select
    // period comes before the phase, which must stay below it.
    struct Case {
        const char* name;
        bool integer;
    };
    const Case cases[] = {
        {"FG_TIMEOUT", true},
        {"FG_CAMERASIMULATOR_PATTERN_OFFSET", true},
        {"FG_IMG_SELECT_PERIOD", true},
        {"FG_IMG_SELECT", true},
        {"FG_PROCESSING_OFFSET", false},
        {"FG_PROCESSING_GAIN", false},
        {"FG_PROCESSING_GAMMA", false},
        {"FG_SCALINGFACTOR_RED", false},
        {"FG_SCALINGFACTOR_GREEN", false},
        {"FG_SCALINGFACTOR_BLUE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t id = board->id(c.name);
        if (id <= 0) continue;  // a parameter this deliverable does not have
        const std::optional<Limits> limits = nodeLimits(id);
        ASSERT_TRUE(limits.has_value());
        if (c.integer) {
            const auto low = static_cast<std::int32_t>(limits->minimum);
            const auto high = static_cast<std::int32_t>(limits->maximum);
            EXPECT_EQ(ERR_OUT_OF_RANGE, board->set(id, low - 1));
            EXPECT_EQ(ERR_OUT_OF_RANGE, board->set(id, high + 1));
            EXPECT_EQ(0, board->set(id, low));
            EXPECT_EQ(0, board->set(id, high));
            EXPECT_EQ(high, board->getInt(id));
        } else {
            const double beyond = 1e-6;
            EXPECT_EQ(ERR_OUT_OF_RANGE, board->set(id, limits->minimum - beyond));
            EXPECT_EQ(ERR_OUT_OF_RANGE, board->set(id, limits->maximum + beyond));
            EXPECT_EQ(0, board->set(id, limits->minimum));
            EXPECT_EQ(0, board->set(id, limits->maximum));
            EXPECT_EQ(limits->maximum, board->getDouble(id));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Deliverables, FixedLimits,
                         ::testing::Values("Velmora", "Tresquin", "Durnast", "Ombrelt", "Kivvel"));

}  // namespace
}  // namespace orbi::test
