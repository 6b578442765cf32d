// Every setter of the area-scan deliverables with each of its design writes failing in turn.
#include <memory>
#include <string>
#include <vector>

#include "applets/area/trigger_design.h"
#include "tests/common/setter_sweep.h"
#include "tests/deliverables/area_fixture.h"

using namespace orbi::test;

namespace {

using namespace orbi::area::trigger;

// Start-up holds the generator mode, where some trigger setters only cache their value: every setter
// again from the modes in which those write, with the queue off and on, and as start-up leaves it
// (off, with the generator's minimum period still in the design).
std::vector<setter_sweep::SweepStart> triggerModeStarts() {
    constexpr std::int32_t AS_AT_START_UP = -1;
    std::vector<setter_sweep::SweepStart> starts;
    for (const auto& [mode, modeName] :
         {std::pair{ATM_EXTERNAL, "external"}, std::pair{ATM_SOFTWARE, "software"}}) {
        for (const auto& [queue, queueName] : {std::pair{AS_AT_START_UP, "as at start-up"},
                                               std::pair{FG_OFF, "off"}, std::pair{FG_ON, "on"}}) {
            starts.push_back({std::string(modeName) + " trigger, queue " + queueName,
                              [mode = mode, queue = queue](tavrin5::host::Board& b) {
                                  setter_sweep::setByName(b, "FG_AREATRIGGERMODE", mode);
                                  if (queue != AS_AT_START_UP)
                                      setter_sweep::setByName(b, "FG_TRIGGERQUEUE_MODE", queue);
                              },
                              [](const std::string&) { return true; }, true});
        }
    }
    return starts;
}

class FailedSet : public FailedSetTest<DeliverableCase> {};

TEST_P(FailedSet, EverySetterPutsBackWhatItWrote) {
    expectEveryFailedSetPutBack(
        board, [&] { return startBoardWithDefaults(libraryOf(GetParam())); }, triggerModeStarts());
}

INSTANTIATE_TEST_SUITE_P(Area, FailedSet, ::testing::ValuesIn(areaDeliverables), caseName);

}  // namespace
