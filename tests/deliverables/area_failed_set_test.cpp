// Every setter of the area-scan deliverables with each of its design writes failing in turn.
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "applets/area/trigger_design.h"
#include "applets/common/sdk_values.h"
#include "tests/common/setter_sweep.h"
#include "tests/deliverables/area_fixture.h"

using namespace orbi::test;

namespace {

using namespace orbi::area::trigger;
using setter_sweep::setByName;
using setter_sweep::SweepStart;
using tavrin5::host::Board;

setter_sweep::SweptDeliverable swept(const DeliverableCase& c) {
    const std::string library = libraryOf(c);
    const auto& image = c.definition().appletImage;
    return {c.name,
            [library](bool withDefaults) {
                return withDefaults ? startBoardWithDefaults(library) : startBoard(library);
            },
            describedDesign(std::string(reinterpret_cast<const char*>(image.data), image.size)),
            {"FG_AREATRIGGERMODE", "FG_TRIGGERSTATE"}};
}

// Start-up holds the generator mode, where some trigger setters only cache their value: every setter
// again from the modes in which those write, with the queue off and on, and as start-up leaves it
// (off, with the generator's minimum period still in the design).
std::vector<SweepStart> triggerModeStarts(bool withDefaults) {
    constexpr std::int32_t AS_AT_START_UP = -1;
    std::vector<SweepStart> starts;
    for (const auto& [mode, modeName] :
         {std::pair{ATM_EXTERNAL, "external"}, std::pair{ATM_SOFTWARE, "software"}}) {
        for (const auto& [queue, queueName] : {std::pair{AS_AT_START_UP, "as at start-up"},
                                               std::pair{FG_OFF, "off"}, std::pair{FG_ON, "on"}}) {
            starts.push_back({std::string(modeName) + " trigger, queue " + queueName +
                                  (withDefaults ? "" : ", without start-up defaults"),
                              [mode = mode, queue = queue](Board& b) {
                                  setByName(b, "FG_AREATRIGGERMODE", mode);
                                  if (queue != AS_AT_START_UP) setByName(b, "FG_TRIGGERQUEUE_MODE", queue);
                              },
                              setter_sweep::allParameters(), true, withDefaults});
        }
    }
    return starts;
}

class FailedSet : public FailedSetTest<DeliverableCase> {};

TEST_P(FailedSet, EverySetterFromStartUpPutsBackWhatItWrote) {
    const setter_sweep::SweepFiles files;
    std::vector<SweepStart> starts = startUpStarts(files, true);
    for (SweepStart& s : triggerModeStarts(true)) starts.push_back(std::move(s));
    expectEveryFailedSetPutBack(board, swept(GetParam()), files, starts);
}

TEST_P(FailedSet, EverySetterWithoutStartUpDefaultsPutsBackWhatItWrote) {
    const setter_sweep::SweepFiles files;
    std::vector<SweepStart> starts = startUpStarts(files, false);
    for (SweepStart& s : triggerModeStarts(false)) starts.push_back(std::move(s));
    expectEveryFailedSetPutBack(board, swept(GetParam()), files, starts);
}

INSTANTIATE_TEST_SUITE_P(Area, FailedSet, ::testing::ValuesIn(areaDeliverables), caseName);

// The trigger's state machine from each mode and state, with the queue as one way of reaching it
// leaves it: every change of mode or state, and the setters whose writes follow the mode, state and
// queue, made to fail; each set also fails again after a failure whose put-back failed too.
enum class Queue { AsAtStartUp, Off, On, OnInGeneratorMode };

struct QueueCase {
    Queue queue;
    const char* name;
};

void PrintTo(const QueueCase& c, std::ostream* out) {
    *out << c.name;
}

const QueueCase queueCases[] = {
    {Queue::AsAtStartUp, "QueueAsAtStartUp"},
    {Queue::Off, "QueueOff"},
    {Queue::On, "QueueOn"},
    {Queue::OnInGeneratorMode, "QueueOnInGeneratorMode"},
};

// The setters whose writes follow the mode, the state and the queue. The software trigger is left
// out: pulses that reached the trigger before a failing one cannot be taken back.
const auto triggerSetters = setter_sweep::namesIn(
    {"FG_AREATRIGGERMODE", "FG_TRIGGERSTATE", "FG_TRIGGERQUEUE_MODE", "FG_TRIGGER_FRAMESPERSECOND"});

std::vector<SweepStart> triggerStateStarts(Queue queue) {
    const std::pair<std::int32_t, const char*> modes[] = {
        {ATM_GENERATOR, "generator"}, {ATM_EXTERNAL, "external"}, {ATM_SOFTWARE, "software"}};
    const std::pair<std::int32_t, const char*> states[] = {
        {TS_ACTIVE, "active"}, {TS_ASYNC_STOP, "asynchronous stop"}, {TS_SYNC_STOP, "synchronous stop"}};
    std::vector<SweepStart> starts;
    for (bool withDefaults : {true, false}) {
        const std::string without = withDefaults ? "" : ", without start-up defaults";
        for (const auto& [mode, modeName] : modes) {
            // The generator mode only caches the queue mode: switched on before or after, the same.
            if (queue == Queue::OnInGeneratorMode && mode == ATM_GENERATOR) continue;
            for (const auto& [state, stateName] : states) {
                starts.push_back({std::string(modeName) + " trigger, " + stateName + without,
                                  [queue, mode = mode, state = state](Board& b) {
                                      if (queue == Queue::OnInGeneratorMode)
                                          setByName(b, "FG_TRIGGERQUEUE_MODE", FG_ON);
                                      setByName(b, "FG_AREATRIGGERMODE", mode);
                                      setByName(b, "FG_TRIGGERSTATE", state);
                                      if (queue == Queue::Off || queue == Queue::On)
                                          setByName(b, "FG_TRIGGERQUEUE_MODE",
                                                    queue == Queue::On ? FG_ON : FG_OFF);
                                  },
                                  triggerSetters, true, withDefaults, true});
            }
        }
        // The queue's switch writes the minimum period of a rate other than start-up's.
        if (queue == Queue::On) {
            starts.push_back({"external trigger, 100 frames per second" + without,
                              [](Board& b) {
                                  setByName(b, "FG_AREATRIGGERMODE", ATM_EXTERNAL);
                                  ASSERT_EQ(0, b.set("FG_TRIGGER_FRAMESPERSECOND", 100.0));
                                  setByName(b, "FG_TRIGGERQUEUE_MODE", FG_ON);
                              },
                              triggerSetters, true, withDefaults, true});
        }
    }
    return starts;
}

class TriggerFailedSet : public FailedSetTest<std::tuple<DeliverableCase, QueueCase>> {};

TEST_P(TriggerFailedSet, EveryChangeOfModeOrStatePutsBackWhatItWrote) {
    const auto& [deliverable, queue] = GetParam();
    const setter_sweep::SweepFiles files;
    expectEveryFailedSetPutBack(board, swept(deliverable), files, triggerStateStarts(queue.queue));
}

INSTANTIATE_TEST_SUITE_P(Area, TriggerFailedSet,
                         ::testing::Combine(::testing::ValuesIn(areaDeliverables),
                                            ::testing::ValuesIn(queueCases)),
                         [](const ::testing::TestParamInfo<std::tuple<DeliverableCase, QueueCase>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
