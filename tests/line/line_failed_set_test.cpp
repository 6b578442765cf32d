// Every setter of the line-scan deliverables with each of its design writes failing in turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/common/setter_sweep.h"
#include "tests/line/line_fixture.h"

namespace orbi::test {
namespace {

// Start-up holds the free-running image trigger: every setter again from the multi-buffer trigger,
// where the height of each trigger and the vertical window share the image trigger's window, with
// the window moved off the top so that its offset is something to put back.
std::vector<setter_sweep::SweepStart> imageTriggerStarts() {
    constexpr std::int32_t ASYNC_TRIGGER_MULTIFRAME = 8;  // the SDK's value
    return {{"multi-buffer image trigger, window 4 lines down",
             [](tavrin5::host::Board& b) {
                 setter_sweep::setByName(b, "FG_IMGTRIGGERMODE", ASYNC_TRIGGER_MULTIFRAME);
                 setter_sweep::setByName(b, "FG_YOFFSET", 4);
             },
             [](const std::string&) { return true; }, true}};
}

class FailedSet : public FailedSetTest<LineCase> {};

TEST_P(FailedSet, EverySetterPutsBackWhatItWrote) {
    const std::string path =
        (outputDirectory() / (std::string(GetParam().name) + os::libraryExtension())).string();
    expectEveryFailedSetPutBack(
        board, [&] { return startedBoard(keptLibrary(path), 0, 0); }, imageTriggerStarts());
}

INSTANTIATE_TEST_SUITE_P(Line, FailedSet, ::testing::ValuesIn(lineDeliverables), lineCaseName);

}  // namespace
}  // namespace orbi::test
