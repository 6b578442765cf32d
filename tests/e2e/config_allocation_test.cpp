// A save of every deliverable with any one of its allocations failing, as when memory runs out
// part-way through: it answers -500 and leaves the file it would replace byte for byte as it was.
// A program of its own, as it replaces the global allocation functions.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "sim/tavrin5/host.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/common/failing_allocations.h"
#include "tests/common/kept_library.h"
#include "tests/common/temp_dir.h"

namespace orbi::test {
namespace {

constexpr std::int32_t ERR_NOT_ENOUGH_MEMORY = -500;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The last line of a file, with its line end.
std::string lastLine(const std::string& text) {
    const std::size_t end = text.size() >= 2 ? text.rfind('\n', text.size() - 2) : std::string::npos;
    return end == std::string::npos ? text : text.substr(end + 1);
}

class SaveWithoutMemory : public ::testing::TestWithParam<const char*> {};

TEST_P(SaveWithoutMemory, AnswersMinus500AndLeavesTheFileAsItWas) {
#if defined(_WIN32)
    GTEST_SKIP() << "allocations inside a DLL cannot be failed from the test program";
#endif
    tavrin5_sim_reset();
    auto board = startedBoard(keptLibrary(tavrin5::host::libraryBeside(GetParam())), 0, 0);
    ASSERT_NE(nullptr, board);
    TempDir dir;
    const std::string file = (dir.path() / "a.tcf").string();
    ASSERT_EQ(0, board->fn().Fg_saveConfig(board->handle(), file.c_str()));
    const std::string previous = readFile(file);
    // A value that a save writes differently, so that a replaced file shows.
    ASSERT_EQ(0, board->set<std::string>("FG_DEBUGFILE", "changed.raw"));
    const std::string reference = (dir.path() / "reference.tcf").string();
    ASSERT_EQ(0, board->fn().Fg_saveConfig(board->handle(), reference.c_str()));
    const std::string expected = readFile(reference);
    std::filesystem::remove(reference);

    long failedRuns = 0;
    for (long skipped = 0;; ++skipped) {
        failAllocationAfter(skipped);
        const std::int32_t result = board->fn().Fg_saveConfig(board->handle(), file.c_str());
        const bool failed = stopFailingAllocations();
        // An allocation of the simulated SDK library fails a design read, whose value the save then
        // takes from what the wrapper keeps, or leaves out for a key that is never read back: such
        // a save succeeds and writes its file to the end.
        EXPECT_TRUE(result == ERR_NOT_ENOUGH_MEMORY || result == 0)
            << "allocation " << skipped << ": " << result;
        if (result == 0)
            EXPECT_EQ(lastLine(expected), lastLine(readFile(file))) << "allocation " << skipped;
        else
            EXPECT_EQ(previous, readFile(file)) << "allocation " << skipped;
        EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(dir.path()),
                                   std::filesystem::directory_iterator()))
            << "allocation " << skipped;
        if (!failed || ::testing::Test::HasFailure()) break;
        if (result == 0) std::ofstream(file, std::ios::binary) << previous;
        failedRuns += result != 0 ? 1 : 0;
    }
    EXPECT_GT(failedRuns, 10) << "a save allocates less than expected";
}

INSTANTIATE_TEST_SUITE_P(All, SaveWithoutMemory,
                         ::testing::Values("Velmora", "Tresquin", "Durnast", "Ombrelt", "Kivvel"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace orbi::test
