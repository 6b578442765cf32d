// A writable number parameter refuses the values just beyond the limits its node shows, and takes
// the limits themselves, which the design takes too: node, setter and design agree on the range in
// every deliverable. The parameters come from each deliverable's own list and tree, so that a
// parameter added later is covered as it comes. A range that other parameters move is checked as
// its node shows it at the time.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "sim/tavrin5/host.h"
#include "sim/tavrin5/parameter_node.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/common/kept_library.h"
#include "tests/common/setter_sweep.h"
#include "tests/e2e/node_ranges.h"

namespace orbi::test {
namespace {

using setter_sweep::Parameter;
using tavrin5::ParameterInfoNode;

constexpr std::int32_t ERR_OUT_OF_RANGE = -6000;
constexpr std::int32_t ACCESS_WRITE = 2;

// How a parameter takes its node's limits: as they are; rounded, so that the getter answers
// another value; or only with other values than those at start-up, the node holding the widest range.
enum class Taken { Exactly, Rounded, WithOthers };

class FixedLimits : public DeliverableWithTablesOn {
protected:
    // Values travel in the type of their node, with the node's limits as it keeps them (a double
    // does not carry every 64-bit limit). An integer limit at the end of its type has nothing
    // beyond it to refuse.
    template <typename T, typename Range>
    void expectRange(std::int32_t id, const Range& range, Taken taken, T beyond) {
        const T low = range.min;
        const T high = range.max;
        if (low > std::numeric_limits<T>::lowest()) {
            EXPECT_EQ(ERR_OUT_OF_RANGE, board->set(id, T(low - beyond))) << "below " << +low;
        }
        if (high < std::numeric_limits<T>::max()) {
            EXPECT_EQ(ERR_OUT_OF_RANGE, board->set(id, T(high + beyond))) << "above " << +high;
        }
        if (taken == Taken::WithOthers) return;
        EXPECT_EQ(0, board->set(id, low)) << "minimum " << +low;
        EXPECT_EQ(0, board->set(id, high)) << "maximum " << +high;
        if (taken == Taken::Rounded) return;
        T value{};
        EXPECT_EQ(0, board->get(id, &value));
        EXPECT_EQ(high, value);
    }

    void expectNodeRange(const ParameterInfoNode& n, Taken taken) {
        withRange(n, [&](const auto& range) {
            using T = std::remove_cv_t<decltype(range.min)>;
            expectRange<T>(n.id, range, taken, std::is_floating_point_v<T> ? T(1e-6) : T(1));
        });
    }
};

TEST_P(FixedLimits, SettersTakeTheNodeRangeAndRefuseBeyondIt) {
    std::map<std::string, Taken> taken = {
        // Rounded up to the simulator's granularity and to the trigger clock.
        {"FG_CAMERASIMULATOR_WIDTH", Taken::Rounded},
        {"FG_CAMERASIMULATOR_LINERATE", Taken::Rounded},
        {"FG_TRIGGERIN_DEBOUNCE", Taken::Rounded},
        // Only as many sources as the design announces.
        {"FG_DEBUGSOURCE", Taken::WithOthers},
        // Only in the software trigger mode.
        {"FG_SENDSOFTWARETRIGGER", Taken::WithOthers},
        // The trigger period bounds the pulse forms, and they bound it.
        {"FG_TRIGGER_FRAMESPERSECOND", Taken::WithOthers},
    };
    for (int g = 0; g < 4; ++g) {
        const std::string generator = "FG_TRIGGER_PULSEFORMGEN" + std::to_string(g);
        taken[generator + "_DELAY"] = Taken::WithOthers;
        taken[generator + "_WIDTH"] = Taken::WithOthers;
    }
    // In list order on one board, each left at its maximum: the image-select period comes before
    // the phase, which must stay below it.
    for (const Parameter& p : setter_sweep::listedParameters(*board)) {
        if (!hasRange(p.kind)) continue;
        const ParameterInfoNode* n = currentNode(*board, p.id);
        if (n == nullptr || (n->access & ACCESS_WRITE) == 0) continue;
        SCOPED_TRACE(p.name);
        const auto special = taken.find(p.name);
        expectNodeRange(*n, special != taken.end() ? special->second : Taken::Exactly);
    }
}

INSTANTIATE_TEST_SUITE_P(Deliverables, FixedLimits,
                         ::testing::Values("Velmora", "Tresquin", "Durnast", "Ombrelt", "Kivvel"));

}  // namespace
}  // namespace orbi::test
