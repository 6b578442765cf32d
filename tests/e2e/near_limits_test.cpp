// What a setter takes near the limits of its node reads back within them, whatever the other
// parameters hold, and what is saved there loads back. Every writable number of a deliverable's list
// is set, in list order on one board, to values near each of its limits as its node shows them at the
// time; each value taken stays in force while the later parameters are swept, so that the earlier
// ones sit near their limits. After the values near a limit, the saved file is loaded into a fresh
// board, which must save the same file again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "sim/tavrin5/host.h"
#include "tests/common/kept_library.h"
#include "tests/common/setter_sweep.h"
#include "tests/common/temp_dir.h"
#include "tests/e2e/config_lines.h"
#include "tests/e2e/node_ranges.h"

namespace orbi::test {
namespace {

constexpr std::int32_t ACCESS_WRITE = 2;

enum class Side { Minimum, Maximum };

// Read-backs that lie beyond the listed limits by design; they still load back as saved.
struct Beyond {
    const char* name;
    Side side;
    const char* why;
};
constexpr Beyond allowedBeyond[] = {
    {"FG_CAMERASIMULATOR_WIDTH", Side::Maximum, "rounded up to a multiple of 8, as its description says"},
    {"FG_TRIGGER_FRAMESPERSECOND", Side::Minimum,
     "the lowest rate's period in whole ticks reads back a little below the minimum"},
};

bool allowedBeyondLimit(const std::string& name, Side side) {
    for (const Beyond& b : allowedBeyond) {
        if (name == b.name && side == b.side) return true;
    }
    return false;
}

// Keys that a save writes and a load never reads back, so a fresh board keeps its own value.
constexpr const char* writtenOnly[] = {"FG_DEBUGSOURCE", "FG_DEBUGINENABLE", "FG_DEBUGOUTENABLE",
                                       "FG_CAMERASIMULATOR_ACTIVE", "FG_CAMERASIMULATOR_PASSIVE"};

// A saved file without the lines of the keys written only.
std::string loadedPart(const std::string& file) {
    std::istringstream lines(file);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        const bool written =
            std::any_of(std::begin(writtenOnly), std::end(writtenOnly),
                        [&](const char* key) { return line.rfind(std::string(key) + "=", 0) == 0; });
        if (!written) (kept += line) += '\n';
    }
    return kept;
}

// Whether a read-back lies beyond a limit. A double limit and the read-back at it are one value
// computed by two formulas (the getter's from the design's whole units, the node's from the other
// parameters), so they may differ in their last bits: that is not beyond it.
template <typename T>
bool beyond(T answer, T limit, Side side) {
    if constexpr (std::is_floating_point_v<T>) {
        constexpr T ROUNDING = 4 * std::numeric_limits<T>::epsilon();
        if (std::abs(answer - limit) <= ROUNDING * std::max(std::abs(answer), std::abs(limit))) return false;
    }
    return side == Side::Minimum ? answer < limit : answer > limit;
}

template <typename T>
std::string text(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        return setter_sweep::exact(value);
    } else {
        return std::to_string(value);
    }
}

// The limit, the next value inward, and fractions of a step inward, each within the range.
template <typename T, typename Range>
std::vector<T> valuesNear(const Range& range, Side side) {
    const T low = range.min;
    const T high = range.max;
    const T limit = side == Side::Minimum ? low : high;
    const double inward = side == Side::Minimum ? 1.0 : -1.0;
    std::vector<T> values{limit};
    const auto add = [&](T v) {
        if (v >= low && v <= high && std::find(values.begin(), values.end(), v) == values.end())
            values.push_back(v);
    };
    if constexpr (std::is_floating_point_v<T>) {
        add(std::nextafter(limit, side == Side::Minimum ? high : low));
    } else if (low < high) {
        add(side == Side::Minimum ? T(limit + 1) : T(limit - 1));
    }
    const double step = range.inc > 0 ? static_cast<double>(range.inc) : 1.0;
    for (double fraction : {0.25, 0.5, 0.75}) {
        const double v = static_cast<double>(limit) + inward * fraction * step;
        if constexpr (std::is_floating_point_v<T>) {
            add(static_cast<T>(v));
        } else if (std::abs(fraction * step) >= 1.0 && v >= static_cast<double>(low) &&
                   v <= static_cast<double>(high)) {
            add(static_cast<T>(std::llround(v)));
        }
    }
    return values;
}

class NearLimits : public DeliverableWithTablesOn {
protected:
    // Sets each value near one limit; a value taken reads back within the limits its node lists
    // after the set.
    template <typename T>
    void setNear(const std::string& name, std::int32_t id, const std::vector<T>& values, Side side) {
        for (const T value : values) {
            if (board->set(id, value) != 0) continue;
            T answer{};
            ASSERT_EQ(0, board->get(id, &answer)) << name << " = " << text(value);
            const tavrin5::ParameterInfoNode* after = currentNode(*board, id);
            ASSERT_NE(nullptr, after);
            withRange(*after, [&](const auto& range) {
                const bool below = beyond<T>(answer, range.min, Side::Minimum);
                const bool above = beyond<T>(answer, range.max, Side::Maximum);
                if ((below && allowedBeyondLimit(name, Side::Minimum)) ||
                    (above && allowedBeyondLimit(name, Side::Maximum)))
                    return;
                EXPECT_FALSE(below || above)
                    << name << " set to " << text(value) << " near its "
                    << (side == Side::Minimum ? "minimum" : "maximum") << " reads back " << text(answer)
                    << ", outside " << text(range.min) << " to " << text(range.max);
            });
        }
    }

    // The board's file, loaded into a fresh board, saves as the same file.
    void expectLoadsBackAsSaved(const std::string& where) {
        const std::filesystem::path saved = dir.path() / "saved.tcf";
        const std::filesystem::path again = dir.path() / "again.tcf";
        ASSERT_EQ(0, board->fn().Fg_saveConfig(board->handle(), saved.string().c_str())) << where;
        const auto fresh = startedBoard(keptLibrary(tavrin5::host::libraryBeside(GetParam())), 1, 0);
        ASSERT_NE(nullptr, fresh);
        EXPECT_EQ(0, fresh->fn().Fg_loadConfig(fresh->handle(), saved.string().c_str())) << where;
        ASSERT_EQ(0, fresh->fn().Fg_saveConfig(fresh->handle(), again.string().c_str())) << where;
        EXPECT_EQ("", changedLines(loadedPart(setter_sweep::fileText(saved)),
                                   loadedPart(setter_sweep::fileText(again))))
            << where;
    }

    TempDir dir;
};

// Two passes over the list: the first leaves each parameter near its minimum, the second near its
// maximum, so that each limit is reached with the earlier parameters near either of theirs.
TEST_P(NearLimits, ValuesTakenReadBackWithinTheLimitsAndLoadBackAsSaved) {
    const std::vector<setter_sweep::Parameter> listed = setter_sweep::listedParameters(*board);
    for (const auto sides :
         {std::array{Side::Maximum, Side::Minimum}, std::array{Side::Minimum, Side::Maximum}}) {
        for (const setter_sweep::Parameter& p : listed) {
            if (!hasRange(p.kind)) continue;
            for (const Side side : sides) {
                // The node as the earlier sets left it.
                const tavrin5::ParameterInfoNode* n = currentNode(*board, p.id);
                if (n == nullptr || (n->access & ACCESS_WRITE) == 0) break;
                withRange(*n, [&](const auto& range) {
                    using T = std::remove_cv_t<decltype(range.min)>;
                    setNear(p.name, p.id, valuesNear<T>(range, side), side);
                });
                if (HasFatalFailure()) return;
                expectLoadsBackAsSaved(p.name +
                                       (side == Side::Minimum ? " near its minimum" : " near its maximum"));
                if (HasFatalFailure()) return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Deliverables, NearLimits,
                         ::testing::Values("Velmora", "Tresquin", "Durnast", "Ombrelt", "Kivvel"));

// The lowest frame rate at the largest heights, whose nearest sequence would read back below it, set
// in either order: it reads back at least the lowest rate, and the file saved then loads back.
using LowestFrameRate = NearLimits;

TEST_P(LowestFrameRate, ReadsBackWithinTheLimitAtEveryHeightAndLoadsBack) {
    constexpr double LOWEST = 0.1;
    for (const std::uint32_t height : {65535u, 65534u, 65533u, 40000u}) {
        for (const bool rateFirst : {false, true}) {
            const std::string where = "height " + std::to_string(height) + (rateFirst ? ", rate first" : "");
            const auto setRate = [&] { return board->set("FG_CAMERASIMULATOR_FRAMERATE", LOWEST); };
            if (rateFirst) {
                ASSERT_EQ(0, setRate()) << where;
            }
            ASSERT_EQ(0, board->set("FG_CAMERASIMULATOR_HEIGHT", height)) << where;
            if (!rateFirst) {
                ASSERT_EQ(0, setRate()) << where;
            }
            double rate = 0;
            ASSERT_EQ(0, board->get("FG_CAMERASIMULATOR_FRAMERATE", &rate));
            EXPECT_GE(rate, LOWEST) << where;
            EXPECT_LT(rate, LOWEST * 1.0001) << where << ": the nearest sequence within the limit";
            expectLoadsBackAsSaved(where);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AreaScan, LowestFrameRate, ::testing::Values("Velmora", "Tresquin", "Durnast"));

}  // namespace
}  // namespace orbi::test
