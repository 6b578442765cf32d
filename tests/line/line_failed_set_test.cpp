// Every setter of the line-scan deliverables with each of its design writes failing in turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "applets/common/sdk_values.h"
#include "tests/common/setter_sweep.h"
#include "tests/line/line_fixture.h"

namespace orbi::test {
namespace {

using setter_sweep::setByName;
using setter_sweep::SweepStart;
using tavrin5::host::Board;

setter_sweep::SweptDeliverable swept(const LineCase& c) {
    const std::string path = (outputDirectory() / (std::string(c.name) + os::libraryExtension())).string();
    const auto& image = c.definition().appletImage;
    return {c.name,
            [path](bool withDefaults) { return startedBoard(keptLibrary(path), 0, withDefaults ? 0 : 1); },
            describedDesign(std::string(reinterpret_cast<const char*>(image.data), image.size)),
            {"FG_LINETRIGGERMODE", "FG_IMGTRIGGERMODE"}};
}

// Start-up holds the free-running image trigger: every setter again from the multi-buffer trigger,
// where the height of each trigger and the vertical window share the image trigger's window, with
// the window moved off the top so that its offset is something to put back.
SweepStart multiBufferStart(bool withDefaults) {
    constexpr std::int32_t ASYNC_TRIGGER_MULTIFRAME = 8;  // the SDK's value
    return {std::string("multi-buffer image trigger, window 4 lines down") +
                (withDefaults ? "" : ", without start-up defaults"),
            [](Board& b) {
                setByName(b, "FG_IMGTRIGGERMODE", ASYNC_TRIGGER_MULTIFRAME);
                setByName(b, "FG_YOFFSET", 4);
            },
            setter_sweep::allParameters(), true, withDefaults};
}

class FailedSet : public FailedSetTest<LineCase> {};

TEST_P(FailedSet, EverySetterFromStartUpPutsBackWhatItWrote) {
    const setter_sweep::SweepFiles files;
    std::vector<SweepStart> starts = startUpStarts(files, true);
    starts.push_back(multiBufferStart(true));
    expectEveryFailedSetPutBack(board, swept(GetParam()), files, starts);
}

TEST_P(FailedSet, EverySetterWithoutStartUpDefaultsPutsBackWhatItWrote) {
    const setter_sweep::SweepFiles files;
    std::vector<SweepStart> starts = startUpStarts(files, false);
    starts.push_back(multiBufferStart(false));
    expectEveryFailedSetPutBack(board, swept(GetParam()), files, starts);
}

INSTANTIATE_TEST_SUITE_P(Line, FailedSet, ::testing::ValuesIn(lineDeliverables), lineCaseName);

// The line trigger from each of its modes with each image trigger mode, ExSync and the image trigger
// switched on or off as a case says: every change of the two modes and of the two switches made to
// fail; each set also fails again after a failure whose put-back failed too.
struct SwitchCase {
    std::int32_t exsync;
    std::int32_t imageTrigger;
    const char* name;
};

void PrintTo(const SwitchCase& c, std::ostream* out) {
    *out << c.name;
}

const SwitchCase switchCases[] = {
    {common::FG_ON, common::FG_ON, "ExSyncOnImageTriggerOn"},
    {common::FG_ON, common::FG_OFF, "ExSyncOnImageTriggerOff"},
    {common::FG_OFF, common::FG_ON, "ExSyncOffImageTriggerOn"},
    {common::FG_OFF, common::FG_OFF, "ExSyncOffImageTriggerOff"},
};

std::vector<SweepStart> lineTriggerStarts(const SwitchCase& c) {
    // The SDK's values of the enumerations' entries.
    const std::pair<std::int32_t, const char*> lineModes[] = {
        {1, "grabber controlled"}, {2, "external"}, {6, "grabber controlled, gated"}, {5, "external, gated"}};
    const std::pair<std::int32_t, const char*> imageModes[] = {{0, "free run"},
                                                               {2, "external"},
                                                               {8, "multi-buffer external"},
                                                               {5, "gated"},
                                                               {6, "gated multi-buffer"}};
    const auto switches =
        setter_sweep::namesIn({"FG_LINETRIGGERMODE", "FG_IMGTRIGGERMODE", "FG_EXSYNCON", "FG_IMGTRIGGERON"});
    std::vector<SweepStart> starts;
    for (bool withDefaults : {true, false}) {
        for (const auto& [lineMode, lineName] : lineModes) {
            for (const auto& [imageMode, imageName] : imageModes) {
                starts.push_back({std::string("line trigger ") + lineName + ", image trigger " + imageName +
                                      (withDefaults ? "" : ", without start-up defaults"),
                                  [c, lineMode = lineMode, imageMode = imageMode](Board& b) {
                                      setByName(b, "FG_LINETRIGGERMODE", lineMode);
                                      setByName(b, "FG_IMGTRIGGERMODE", imageMode);
                                      setByName(b, "FG_EXSYNCON", c.exsync);
                                      setByName(b, "FG_IMGTRIGGERON", c.imageTrigger);
                                  },
                                  switches, true, withDefaults, true});
            }
        }
    }
    return starts;
}

class LineTriggerFailedSet : public FailedSetTest<std::tuple<LineCase, SwitchCase>> {};

TEST_P(LineTriggerFailedSet, EveryChangeOfModeOrSwitchPutsBackWhatItWrote) {
    const auto& [deliverable, switches] = GetParam();
    const setter_sweep::SweepFiles files;
    expectEveryFailedSetPutBack(board, swept(deliverable), files, lineTriggerStarts(switches));
}

INSTANTIATE_TEST_SUITE_P(Line, LineTriggerFailedSet,
                         ::testing::Combine(::testing::ValuesIn(lineDeliverables),
                                            ::testing::ValuesIn(switchCases)),
                         [](const ::testing::TestParamInfo<std::tuple<LineCase, SwitchCase>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace orbi::test
