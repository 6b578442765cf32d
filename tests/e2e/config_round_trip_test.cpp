// What a deliverable saves, it loads back: every writable number of its tree, at the minimum and
// maximum its node lists and a value between them, is set and saved; that file loaded into another
// board saves the same file again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "sim/tavrin5/host.h"
#include "sim/tavrin5/parameter_node.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/common/kept_library.h"
#include "tests/common/setter_sweep.h"
#include "tests/common/temp_dir.h"
#include "tests/e2e/config_lines.h"

namespace orbi::test {
namespace {

using setter_sweep::Parameter;
using tavrin5::host::Board;

const char* const kDeliverables[] = {"Velmora", "Tresquin", "Durnast", "Ombrelt", "Kivvel"};

// A number with limits in its node, writable.
bool isWritableNumber(const Parameter& p) {
    constexpr std::int32_t WRITABLE = 2;
    const bool number = (setter_sweep::isInteger(p.kind) && p.kind != tavrin5::NODE_ENUMERATION) ||
                        setter_sweep::isInteger64(p.kind) || p.kind == tavrin5::NODE_DOUBLE;
    return number && (p.access & WRITABLE) != 0;
}

// A value between the limits: their middle, for an integer on its node's step.
double between(const Parameter& p) {
    if (p.kind == tavrin5::NODE_DOUBLE) return (p.min + p.max) / 2;
    const double step = p.inc > 0 ? p.inc : 1.0;
    return p.min + std::floor((p.max - p.min) / 2 / step) * step;
}

// Sets the value in the node's own value type.
void setNumber(Board& board, const Parameter& p, double value) {
    switch (p.kind) {
        case tavrin5::NODE_UINT32:
            board.set(p.id, static_cast<std::uint32_t>(value));
            break;
        case tavrin5::NODE_INT32:
            board.set(p.id, static_cast<std::int32_t>(value));
            break;
        case tavrin5::NODE_UINT64:
            board.set(p.id, static_cast<std::uint64_t>(value));
            break;
        case tavrin5::NODE_INT64:
            board.set(p.id, static_cast<std::int64_t>(value));
            break;
        default:
            board.set(p.id, value);
    }
}

class ConfigRoundTrip : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override {
        loaded.reset();
        board.reset();
    }

    // What a save of the board writes.
    std::string save(Board& on, const char* name) {
        const std::filesystem::path file = dir.path() / name;
        EXPECT_EQ(0, on.fn().Fg_saveConfig(on.handle(), file.string().c_str()));
        return setter_sweep::fileText(file);
    }

    TempDir dir;
    std::unique_ptr<Board> board;
    std::unique_ptr<Board> loaded;
};

// The values are set one after another on one board. A value that a rule between parameters refuses
// in the state reached leaves that state, which must load back all the same. The board that loads is
// opened once: after each file it holds what the file held, so a value it does not take keeps the
// one before, which shows as a difference from the file that brought it.
TEST_P(ConfigRoundTrip, EveryWritableNumberAtItsLimitsLoadsBackAsSaved) {
    tavrin5_sim_reset();
    const auto library = keptLibrary(tavrin5::host::libraryBeside(GetParam()));
    board = startedBoard(library, 0, 0);
    loaded = startedBoard(library, 1, 0);
    ASSERT_NE(nullptr, board);
    ASSERT_NE(nullptr, loaded);
    const std::string loadFile = (dir.path() / "saved.tcf").string();
    for (const Parameter& p : setter_sweep::listedParameters(*board)) {
        if (!isWritableNumber(p)) continue;
        for (double value : {p.min, p.max, between(p)}) {
            SCOPED_TRACE(p.name + " = " + setter_sweep::exact(value));
            setNumber(*board, p, value);
            const std::string saved = save(*board, "saved.tcf");
            EXPECT_EQ(0, loaded->fn().Fg_loadConfig(loaded->handle(), loadFile.c_str()));
            EXPECT_EQ("", changedLines(saved, save(*loaded, "loaded.tcf")));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, ConfigRoundTrip, ::testing::ValuesIn(kDeliverables),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace orbi::test
