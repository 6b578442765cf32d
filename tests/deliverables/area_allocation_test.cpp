// Start-up when memory runs out: with any one allocation of Std_entry failing, it returns either a
// complete wrapper or null with -500, and leaves nothing open (leaks: LeakSanitizer, asan preset).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/error_codes.h"
#include "sim/morvik/design.h"
#include "sim/morvik/morvik_sim.h"
#include "sim/tavrin5/host.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/common/failing_allocations.h"
#include "tests/common/kept_library.h"

namespace {

using tavrin5::host::AppletExports;
using tavrin5::host::BoardRecord;

constexpr std::int32_t SKIP_DEFAULTS = 1;
// The allocations are failed in this many interleaved slices, each a test of its own, so that
// the slices run in parallel and each stays well within the test time-out.
constexpr long kSlices = 8;

// The GenApi document of the started board: it covers every node, name and entry of the tree.
std::string documentOf(const AppletExports& fn, BoardRecord* record) {
    std::uint32_t size = 0;
    if (fn.Fg_getParameterInfoXML(record, 0, nullptr, &size) != 0) return "(no size)";
    std::vector<char> text(size);
    if (fn.Fg_getParameterInfoXML(record, 0, text.data(), &size) != 0) return "(no document)";
    return text.data();
}

std::string runtimeError() {
    char text[256] = {};
    morvik_sim_lastError(text, sizeof text);
    return text;
}

class StartUpWithoutMemory : public ::testing::TestWithParam<long> {};

TEST_P(StartUpWithoutMemory, GivesACompleteWrapperOrMinus500AndLeavesNothingOpen) {
#if defined(_WIN32)
    // A DLL keeps its own allocation functions: the test program's replacements never reach it.
    GTEST_SKIP() << "allocations inside a DLL cannot be failed from the test program";
#endif
    auto library = orbi::test::keptLibrary(tavrin5::host::libraryBeside("Durnast"));
    ASSERT_NE(library, nullptr);
    const AppletExports& fn = library->exports();

    BoardRecord reference{};
    std::int32_t error = 1;
    reference.wrapper = fn.Std_entry(0, &error, SKIP_DEFAULTS);
    ASSERT_NE(reference.wrapper, nullptr) << error;
    const std::string document = documentOf(fn, &reference);
    const std::int32_t parameters = fn.Fg_getNrOfParameter(&reference);
    ASSERT_EQ(fn.Fg_FreeGrabber(&reference), 0);
    const std::int32_t boards = tavrin5_sim_openBoardCount();
    const std::int32_t handles = morvik_sim_openHandleCount();

    long failedRuns = 0;
    for (long skipped = GetParam();; skipped += kSlices) {
        tavrin5_sim_reset();
        BoardRecord record{};
        error = 1;
        orbi::test::failAllocationAfter(skipped);
        record.wrapper = fn.Std_entry(0, &error, SKIP_DEFAULTS);
        const bool failed = orbi::test::stopFailingAllocations();
        if (record.wrapper == nullptr) {
            // The runtime answers no handle whatever the reason; start-up cannot tell why.
            const bool runtimeOutOfMemory =
                error == ERR_INIT_FAILED && runtimeError() == morvik::kOutOfMemory;
            EXPECT_TRUE(error == ERR_NOT_ENOUGH_MEMORY || runtimeOutOfMemory)
                << "allocation " << skipped << ": " << error;
            EXPECT_TRUE(failed) << "allocation " << skipped;
        } else {
            EXPECT_EQ(error, 0) << "allocation " << skipped;
            EXPECT_EQ(fn.Fg_getNrOfParameter(&record), parameters) << "allocation " << skipped;
            EXPECT_EQ(documentOf(fn, &record), document) << "allocation " << skipped;
            EXPECT_EQ(fn.Fg_FreeGrabber(&record), 0);
        }
        EXPECT_EQ(tavrin5_sim_openBoardCount(), boards) << "allocation " << skipped;
        EXPECT_EQ(morvik_sim_openHandleCount(), handles) << "allocation " << skipped;
        if (!failed || ::testing::Test::HasFailure()) break;
        ++failedRuns;
    }
    EXPECT_GT(failedRuns, 100) << "start-up allocates less than expected";
}

INSTANTIATE_TEST_SUITE_P(Durnast, StartUpWithoutMemory, ::testing::Range(0L, kSlices));

}  // namespace
