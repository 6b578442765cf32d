// The trigger's state machine over mode and state: the ordered design writes of every change, the
// access flags that follow it, and a change that fails half-way.
#include <map>
#include <sstream>
#include <utility>

#include "tests/common/failed_set_sweep.h"
#include "tests/deliverables/trigger_fixture.h"

using namespace orbi::test;

namespace {

constexpr std::int32_t GEN = 1, EXT = 2, SW = 4;
constexpr std::int32_t ACTIVE = 0, ASYNC = 1, SYNC = 2;

const std::string pulseForms = "TriggerCam0_PulseFormGenerators_Clear_Mode=";
const std::string external = "TriggerCam0_TriggerMode_SelectExternal_Select=";
const std::string clearQueuePulse = "TriggerCam0_Generators_ClearQueuePulse_Mode=";
const std::string enableQueue = "TriggerCam0_Generators_EnableQueue_Select=";
const std::string minimumPeriod = "TriggerCam0_Generators_Generator_MinimumPeriod_Number=";
const std::string pulseFormEnable = "TriggerCam0_PulseFormGenerators_Enable_Select=1";
const std::string resetMissing = "Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode=2";

// The steps of the transitions as design writes, at the start rate of 8 Hz.
std::vector<std::string> writesOf(const std::string& step) {
    const std::string ratePeriod = minimumPeriod + "15624990";
    if (step == "P0") return {pulseForms + "1"};
    if (step == "P1") return {pulseForms + "0"};
    if (step == "X0") return {external + "0"};
    if (step == "X1") return {external + "1"};
    if (step == "A") return {resetMissing, pulseForms + "2"};
    if (step == "G0") return {clearQueuePulse + "1"};
    if (step == "G1")
        return {clearQueuePulse + "1", enableQueue + "0", ratePeriod, pulseFormEnable, clearQueuePulse + "0"};
    if (step == "R")
        return {"TriggerCam0_Downscale_Clear_Mode=2",
                clearQueuePulse + "1",
                enableQueue + "1",
                ratePeriod,
                pulseFormEnable,
                clearQueuePulse + "0",
                "TriggerCam0_Generators_ClearDownscale_Mode=2",
                resetMissing,
                pulseForms + "2",
                pulseForms + "0"};
    // The queue switched on or off on leaving the generator mode.
    if (step == "Qon")
        return {ratePeriod, "TriggerCam0_Generators_Queue_QueueFullValue_Number=2040",
                "TriggerCam0_Generators_Queue_QueueEnabled_Select=1"};
    if (step == "Qoff")
        return {minimumPeriod + "10", "TriggerCam0_Generators_Queue_QueueFullValue_Number=1",
                "TriggerCam0_Generators_Queue_QueueEnabled_Select=0"};
    ADD_FAILURE() << "unknown step " << step;
    return {};
}

std::vector<std::string> writesOfSteps(const std::string& steps) {
    std::vector<std::string> writes;
    std::istringstream in(steps);
    std::string step;
    while (in >> step) {
        for (std::string& w : writesOf(step)) writes.push_back(std::move(w));
    }
    return writes;
}

struct Change {
    std::int32_t fromMode, fromState, toMode, toState;
    const char* steps;
};

// Every change of mode and every change of state, and a few sets that change nothing, as steps of
// writesOf, with the queue off throughout. A start from a synchronous stop in the generator mode
// also runs the pulse-form generators (P1, marked), which an asynchronous stop before it may have
// left held.
const Change changes[] = {
    {GEN, ACTIVE, EXT, ACTIVE, "P0 R X1"},
    {GEN, ACTIVE, SW, ACTIVE, "P0 R"},
    {EXT, ACTIVE, GEN, ACTIVE, "X0 P0 A P1 G1"},
    {EXT, ACTIVE, SW, ACTIVE, "X0 P0 R"},
    {SW, ACTIVE, GEN, ACTIVE, "P0 A P1 G1"},
    {SW, ACTIVE, EXT, ACTIVE, "P0 R X1"},
    {GEN, ASYNC, EXT, ASYNC, ""},
    {GEN, ASYNC, SW, ASYNC, ""},
    {EXT, ASYNC, GEN, ASYNC, "G0"},
    {EXT, ASYNC, SW, ASYNC, ""},
    {SW, ASYNC, GEN, ASYNC, "G0"},
    {SW, ASYNC, EXT, ASYNC, ""},
    {GEN, SYNC, EXT, SYNC, ""},
    {GEN, SYNC, SW, SYNC, ""},
    {EXT, SYNC, GEN, SYNC, "G0"},
    {EXT, SYNC, SW, SYNC, ""},
    {SW, SYNC, GEN, SYNC, "G0"},
    {SW, SYNC, EXT, SYNC, ""},
    {GEN, ACTIVE, GEN, ASYNC, "P0 G0"},
    {GEN, ACTIVE, GEN, SYNC, "G0"},
    {GEN, ASYNC, GEN, ACTIVE, "A P1 G1"},
    {GEN, SYNC, GEN, ACTIVE, "A P1 G1"},  // P1 after a synchronous stop
    {GEN, SYNC, GEN, ASYNC, "P0"},
    {GEN, ASYNC, GEN, SYNC, ""},
    {EXT, ACTIVE, EXT, ASYNC, "P0 X0"},
    {EXT, ACTIVE, EXT, SYNC, "X0"},
    {EXT, ASYNC, EXT, ACTIVE, "R X1"},
    {EXT, SYNC, EXT, ACTIVE, "P0 R X1"},
    {EXT, SYNC, EXT, ASYNC, "P0"},
    {EXT, ASYNC, EXT, SYNC, ""},
    {SW, ACTIVE, SW, ASYNC, "P0"},
    {SW, ACTIVE, SW, SYNC, ""},
    {SW, ASYNC, SW, ACTIVE, "R"},
    {SW, SYNC, SW, ACTIVE, "P0 R"},
    {SW, SYNC, SW, ASYNC, "P0"},
    {SW, ASYNC, SW, SYNC, ""},
    {GEN, ACTIVE, GEN, ACTIVE, ""},
    {EXT, SYNC, EXT, SYNC, ""},
    {SW, ASYNC, SW, ASYNC, ""},
};

std::string describe(const Change& c) {
    std::ostringstream out;
    out << "(" << c.fromMode << ", " << c.fromState << ") to (" << c.toMode << ", " << c.toState << ")";
    return out.str();
}

// Mode first, then state: each a change of one of the two, so any pair is reached.
void moveTo(TriggerBoard& t, std::int32_t mode, std::int32_t state) {
    ASSERT_EQ(0, t.set(FG_AREATRIGGERMODE, mode));
    ASSERT_EQ(0, t.set(FG_TRIGGERSTATE, state));
}

TEST(TriggerTransitions, EveryChangeWritesItsStepsInOrderAndUpdatesTheAccessFlags) {
    TriggerBoard t(velmora());
    ASSERT_TRUE(t.started());
    for (const Change& c : changes) {
        SCOPED_TRACE(describe(c));
        moveTo(t, c.fromMode, c.fromState);
        const std::uint64_t mark = tavrin5::sim::mark();
        if (c.toMode != c.fromMode) {
            ASSERT_EQ(0, t.set(FG_AREATRIGGERMODE, c.toMode));
        } else {
            ASSERT_EQ(0, t.set(FG_TRIGGERSTATE, c.toState));
        }
        EXPECT_EQ(writesOfSteps(c.steps), TriggerBoard::writesSince(mark));
        EXPECT_EQ(c.toMode, t.getInt(FG_AREATRIGGERMODE));
        EXPECT_EQ(c.toState, t.getInt(FG_TRIGGERSTATE));
        EXPECT_EQ(c.toMode == EXT ? 1 : 7, t.node(FG_SENDSOFTWARETRIGGER).access);
        EXPECT_EQ(7, t.node(FG_TRIGGERIN_SRC).access);
        EXPECT_EQ(7, t.node(FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR).access);
    }
}

// What the queue mode went through before the generator mode is left: the design holds the queue
// switch of the external and software modes, the generator mode only caches a change.
using Set = std::pair<std::int32_t, std::int32_t>;  // a parameter and its value

struct QueueHistory {
    const char* what;
    std::vector<Set> sets;  // from the start: (GEN, SYNC), queue off
    std::int32_t toMode;
    const char* steps;
};

TEST(TriggerTransitions, LeavingTheGeneratorModeWritesOnlyTheQueueSwitchTheDesignLacks) {
    const Set queueOn{FG_TRIGGERQUEUE_MODE, 1}, queueOff{FG_TRIGGERQUEUE_MODE, 0};
    const Set toGen{FG_AREATRIGGERMODE, GEN}, toExt{FG_AREATRIGGERMODE, EXT};
    const Set active{FG_TRIGGERSTATE, ACTIVE}, async{FG_TRIGGERSTATE, ASYNC};
    const QueueHistory cases[] = {
        {"switched on in the generator mode, running", {queueOn, active}, EXT, "P0 R Qon X1"},
        {"switched on in the generator mode, running", {queueOn, active}, SW, "P0 R Qon"},
        {"switched on in the generator mode, stopped", {queueOn}, EXT, "Qon"},
        {"switched on in the generator mode, stopped", {queueOn, async}, SW, "Qon"},
        {"on in the design before the generator mode", {toExt, queueOn, toGen, active}, EXT, "P0 R X1"},
        {"on in the design before the generator mode", {toExt, queueOn, toGen}, SW, ""},
        {"switched off in the generator mode, running",
         {toExt, queueOn, toGen, queueOff, active},
         EXT,
         "P0 R Qoff X1"},
        {"switched off in the generator mode, stopped", {toExt, queueOn, toGen, queueOff, async}, SW, "Qoff"},
        {"switched on and off again in the generator mode", {queueOn, queueOff, active}, SW, "P0 R"},
        {"off in the design, switched off again in the generator mode", {toExt, toGen, queueOff}, EXT, ""},
    };
    for (const QueueHistory& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " to mode " + std::to_string(c.toMode));
        TriggerBoard t(velmora());
        ASSERT_TRUE(t.started());
        for (const auto& [id, value] : c.sets) ASSERT_EQ(0, t.set(id, value)) << id;
        ASSERT_EQ(GEN, t.getInt(FG_AREATRIGGERMODE));
        const std::uint64_t mark = tavrin5::sim::mark();
        ASSERT_EQ(0, t.set(FG_AREATRIGGERMODE, c.toMode));
        EXPECT_EQ(writesOfSteps(c.steps), TriggerBoard::writesSince(mark));
    }
}

// A change that fails after the queue switch reached the design puts the switch back with the rest,
// so the next change finds the board as before the first and writes the switch again.
TEST(TriggerTransitions, AQueueSwitchPutBackAfterAFailureIsWrittenAgain) {
    TriggerBoard t(velmora());
    ASSERT_TRUE(t.started());
    ASSERT_EQ(0, t.set(FG_TRIGGERQUEUE_MODE, 1));
    ASSERT_EQ(0, t.set(FG_TRIGGERSTATE, ACTIVE));
    ASSERT_EQ(0, tavrin5_sim_failAccess(fullPath("TriggerCam0_TriggerMode_SelectExternal_Select").c_str(),
                                        TAVRIN5_SIM_WRITE, TAVRIN5_SIM_ERR_OUT_OF_RANGE, 0, 1));
    EXPECT_EQ(TAVRIN5_SIM_ERR_OUT_OF_RANGE, t.set(FG_AREATRIGGERMODE, EXT));
    EXPECT_EQ(GEN, t.getInt(FG_AREATRIGGERMODE));
    EXPECT_EQ("0", t.design("TriggerCam0_Generators_Queue_QueueEnabled_Select"));
    const std::uint64_t mark = tavrin5::sim::mark();
    ASSERT_EQ(0, t.set(FG_AREATRIGGERMODE, EXT));
    EXPECT_EQ(writesOfSteps("P0 R Qon X1"), TriggerBoard::writesSince(mark));
}

// An asynchronous stop holds the pulse-form generators and the synchronous stop after it leaves
// them so; the start that follows runs them in every mode.
TEST(TriggerTransitions, AStartAfterBothStopsRunsThePulseForms) {
    for (std::int32_t mode : {GEN, EXT, SW}) {
        SCOPED_TRACE(mode);
        TriggerBoard t(velmora());
        ASSERT_TRUE(t.started());
        moveTo(t, mode, ACTIVE);
        ASSERT_EQ(0, t.set(FG_TRIGGERSTATE, ASYNC));
        ASSERT_EQ(0, t.set(FG_TRIGGERSTATE, SYNC));
        EXPECT_EQ("1", t.design("TriggerCam0_PulseFormGenerators_Clear_Mode"));
        ASSERT_EQ(0, t.set(FG_TRIGGERSTATE, ACTIVE));
        EXPECT_EQ("0", t.design("TriggerCam0_PulseFormGenerators_Clear_Mode"));
    }
}

// Durnast's tick gives its own minimum period to the rate re-applied by a start.
TEST(TriggerTransitions, TheRateReappliedWithTheDeliverablesTick) {
    TriggerBoard t(durnast());
    ASSERT_TRUE(t.started());
    ASSERT_EQ(0, t.setDouble(FG_TRIGGER_FRAMESPERSECOND, 1000.0));
    ASSERT_EQ(0, t.set(FG_TRIGGERSTATE, ACTIVE));
    EXPECT_EQ("159991", t.design("TriggerCam0_Generators_Generator_MinimumPeriod_Number"));
}

struct FailingStep {
    const char* what;
    std::int32_t fromMode, fromState;
    std::int32_t parameter, value;
    const char* failingPath;
    std::uint32_t afterSuccesses;
    // Writes that reach the design before the failure.
    std::vector<std::string> before;
};

TEST(TriggerTransitions, AFailingWritePutsTheDesignBackAndRestoresModeOrStateAndAccessFlags) {
    const std::int32_t code = TAVRIN5_SIM_ERR_OUT_OF_RANGE;
    const FailingStep cases[] = {
        {"queued restart, generator queue",
         GEN,
         ACTIVE,
         FG_AREATRIGGERMODE,
         EXT,
         "TriggerCam0_Generators_EnableQueue_Select",
         0,
         {pulseForms + "1", "TriggerCam0_Downscale_Clear_Mode=2", clearQueuePulse + "1"}},
        {"external input selected last", SW, ACTIVE, FG_AREATRIGGERMODE, EXT,
         "TriggerCam0_TriggerMode_SelectExternal_Select", 0, writesOfSteps("P0 R")},
        {"rate re-applied on a start",
         GEN,
         SYNC,
         FG_TRIGGERSTATE,
         ACTIVE,
         "TriggerCam0_Generators_Generator_MinimumPeriod_Number",
         0,
         {resetMissing, pulseForms + "2", pulseForms + "0", clearQueuePulse + "1", enableQueue + "0"}},
        {"pulse forms held on a stop",
         EXT,
         ACTIVE,
         FG_TRIGGERSTATE,
         ASYNC,
         "TriggerCam0_PulseFormGenerators_Clear_Mode",
         0,
         {}},
    };
    for (const FailingStep& c : cases) {
        SCOPED_TRACE(c.what);
        TriggerBoard t(velmora());
        ASSERT_TRUE(t.started());
        moveTo(t, c.fromMode, c.fromState);
        // Entering the external mode would make the software trigger read-only.
        const auto nodesBefore = t.nodes();
        std::map<std::string, std::string> designBefore;
        for (const std::string& w : c.before) {
            const std::string path = w.substr(0, w.find('='));
            designBefore[path] = t.design(path);
        }
        ASSERT_EQ(0, tavrin5_sim_failAccess(fullPath(c.failingPath).c_str(), TAVRIN5_SIM_WRITE, code,
                                            c.afterSuccesses, 1));
        const std::uint64_t mark = tavrin5::sim::mark();
        EXPECT_EQ(code, t.set(c.parameter, c.value));
        // The writes before the failed one (journalled with the value it tried); what follows puts back.
        std::vector<std::string> written;
        bool failed = false;
        for (const auto& e : tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE)) {
            failed = e.result != 0;
            if (failed) break;
            written.push_back(shortPath(e.name) + "=" + e.value);
        }
        EXPECT_TRUE(failed);
        EXPECT_EQ(c.before, written);
        for (const std::string& w : c.before) {
            const std::string path = w.substr(0, w.find('='));
            EXPECT_EQ(designBefore.at(path), t.design(path)) << path;
        }
        EXPECT_EQ(c.fromMode, t.getInt(FG_AREATRIGGERMODE));
        EXPECT_EQ(c.fromState, t.getInt(FG_TRIGGERSTATE));
        EXPECT_EQ(nodesBefore, t.nodes());
    }
}

// A change failing at one of its design writes puts back what it wrote: the design as a whole is
// what it was before, whether the board started with its start-up defaults or without them. The
// n-th design write of the change fails.
struct FailedChange {
    const char* what;
    std::int32_t fromMode, fromState;
    bool queueSwitchedOn;  // in the generator mode, before moving to the mode and state
    std::int32_t parameter, value;
    std::uint32_t failingWrite;
};

TEST(TriggerTransitions, AChangeFailingHalfWayLeavesTheWholeDesignAsItWas) {
    const FailedChange cases[] = {
        {"generator trigger started, then external", GEN, ACTIVE, false, FG_AREATRIGGERMODE, EXT, 2},
        {"external trigger started", EXT, SYNC, false, FG_TRIGGERSTATE, ACTIVE, 2},
        {"external trigger started, failing at the rate", EXT, SYNC, false, FG_TRIGGERSTATE, ACTIVE, 5},
        {"generator trigger started after a stop, failing at the rate", GEN, ASYNC, false, FG_TRIGGERSTATE,
         ACTIVE, 6},
        {"software to generator trigger while active", SW, ACTIVE, false, FG_AREATRIGGERMODE, GEN, 2},
        {"external trigger stopped", EXT, ACTIVE, false, FG_TRIGGERSTATE, ASYNC, 2},
        {"queue reaching the design, failing at the external input", GEN, ACTIVE, true, FG_AREATRIGGERMODE,
         EXT, 15},
    };
    for (const auto& [start, startName] :
         {std::pair{TriggerBoard::Start::LibraryWithDefaults, "with start-up defaults"},
          std::pair{TriggerBoard::Start::Library, "without start-up defaults"}}) {
        for (const DeliverableCase& d : areaDeliverables) {
            for (const FailedChange& c : cases) {
                SCOPED_TRACE(std::string(d.name) + ", " + startName + ": " + c.what + ", design write " +
                             std::to_string(c.failingWrite) + " failing");
                TriggerBoard t(d, start);
                ASSERT_TRUE(t.started());
                if (c.queueSwitchedOn) {
                    ASSERT_EQ(0, t.set(FG_TRIGGERQUEUE_MODE, 1));
                }
                moveTo(t, c.fromMode, c.fromState);
                const std::vector<std::string> before = t.wholeDesign();
                ASSERT_EQ(0, tavrin5_sim_failAccess("*", TAVRIN5_SIM_WRITE, TAVRIN5_SIM_ERR_OUT_OF_RANGE,
                                                    c.failingWrite - 1, 1));
                EXPECT_EQ(TAVRIN5_SIM_ERR_OUT_OF_RANGE, t.set(c.parameter, c.value));
                tavrin5_sim_clearFailures();
                EXPECT_EQ(c.fromMode, t.getInt(FG_AREATRIGGERMODE));
                EXPECT_EQ(c.fromState, t.getInt(FG_TRIGGERSTATE));
                const std::string changed = snapshotDifference(before, t.wholeDesign());
                EXPECT_TRUE(changed.empty()) << "left changed:" << changed;
            }
        }
    }
}

}  // namespace
