// The software trigger on the simulated board, whose generator takes pulses into its queue and
// works them off when the test lets it: refusals in their order, bursts with the queue on and off,
// and the pause between pulses through the seam the test replaces.
#include "tests/deliverables/trigger_fixture.h"

using namespace orbi::test;

namespace {

constexpr std::int32_t ATM_EXTERNAL = 2, ATM_SOFTWARE = 4;
constexpr std::int32_t TS_ACTIVE = 0, TS_SYNC_STOP = 2;
const std::string softwareTrigger = "TriggerCam0_TriggerMode_SoftwareTrigger_Mode=2";

// Counts the pauses and, when asked, lets the generator finish a pulse in each.
struct PauseProbe {
    std::uint32_t boardIndex = 0;
    bool completeEach = false;
    std::vector<std::int32_t> pauses;

    static void wait(void* context, std::int32_t nanoseconds) {
        auto* probe = static_cast<PauseProbe*>(context);
        probe->pauses.push_back(nanoseconds);
        if (probe->completeEach) tavrin5_sim_completePulses(probe->boardIndex, 1);
    }
    void install(TriggerBoard& t) {
        boardIndex = t.boardIndex();
        t.wrapper().softwareTriggerPause = {&PauseProbe::wait, this};
    }
};

class SoftwareTrigger : public ::testing::TestWithParam<DeliverableCase> {};

TEST_P(SoftwareTrigger, RefusalsInTheirOrderKeepThePreviousCount) {
    TriggerBoard t(GetParam(), TriggerBoard::Start::InProgram);
    ASSERT_TRUE(t.started());
    PauseProbe probe;
    probe.install(t);
    ASSERT_EQ(0, t.set(FG_AREATRIGGERMODE, ATM_EXTERNAL));
    struct Step {
        const char* what;
        std::int32_t mode, state, pulses, expected;
    };
    const Step steps[] = {
        {"no pulse", ATM_EXTERNAL, TS_SYNC_STOP, 0, -6000},
        {"two without the queue", ATM_EXTERNAL, TS_SYNC_STOP, 2, -6000},
        {"not the software mode", ATM_EXTERNAL, TS_SYNC_STOP, 1, -2140},
        {"not started", ATM_SOFTWARE, TS_SYNC_STOP, 1, -2141},
        {"one pulse", ATM_SOFTWARE, TS_ACTIVE, 1, 0},
        {"the generator still busy with it", ATM_SOFTWARE, TS_ACTIVE, 1, -60},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        ASSERT_EQ(0, t.set(FG_AREATRIGGERMODE, s.mode));
        ASSERT_EQ(0, t.set(FG_TRIGGERSTATE, s.state));
        const std::uint64_t mark = tavrin5::sim::mark();
        EXPECT_EQ(s.expected, t.set(FG_SENDSOFTWARETRIGGER, s.pulses));
        EXPECT_EQ(s.expected == 0 ? std::vector<std::string>{softwareTrigger} : std::vector<std::string>{},
                  TriggerBoard::writesSince(mark));
        EXPECT_EQ(1, t.getInt(FG_SENDSOFTWARETRIGGER));
    }
    EXPECT_EQ(1u, probe.pauses.size());
    // Once the generator finished, the next pulse goes.
    EXPECT_EQ(1, t.getInt(FG_SOFTWARETRIGGER_IS_BUSY));
    EXPECT_EQ(1, tavrin5_sim_completePulses(t.boardIndex(), 10));
    EXPECT_EQ(0, t.getInt(FG_SOFTWARETRIGGER_IS_BUSY));
    EXPECT_EQ(0, t.set(FG_SENDSOFTWARETRIGGER, 1));
}

// The queue mode set in the generator mode reaches the design when the software mode is entered, so
// that a burst of up to 2040 pulses waits in the queue.
TEST_P(SoftwareTrigger, ABurstFillsTheQueueAndTheGeneratorWorksItOff) {
    TriggerBoard t(GetParam(), TriggerBoard::Start::InProgram);
    ASSERT_TRUE(t.started());
    PauseProbe probe;
    probe.install(t);
    ASSERT_EQ(0, t.set(FG_TRIGGERQUEUE_MODE, 1));
    EXPECT_EQ(2040.0, t.node(FG_SENDSOFTWARETRIGGER).maximum);
    ASSERT_EQ(0, t.set(FG_AREATRIGGERMODE, ATM_SOFTWARE));
    EXPECT_EQ("1", t.design("TriggerCam0_Generators_Queue_QueueEnabled_Select"));
    EXPECT_EQ("2040", t.design("TriggerCam0_Generators_Queue_QueueFullValue_Number"));
    ASSERT_EQ(0, t.set(FG_TRIGGERSTATE, TS_ACTIVE));
    ASSERT_EQ(0, t.set(FG_TRIGGER_MULTIPLY_PULSES, 3));

    const std::uint64_t mark = tavrin5::sim::mark();
    ASSERT_EQ(0, t.set(FG_SENDSOFTWARETRIGGER, 5));
    EXPECT_EQ(std::vector<std::string>(5, softwareTrigger), TriggerBoard::writesSince(mark));
    const std::int32_t pause = GetParam().name == std::string("Durnast") ? 60 : 80;
    EXPECT_EQ(std::vector<std::int32_t>(5, pause), probe.pauses);
    // One pulse in the generator, four queued; each trigger becomes three pulses.
    EXPECT_EQ(1, t.getInt(FG_SOFTWARETRIGGER_IS_BUSY));
    EXPECT_EQ(4, t.getInt(FG_TRIGGERQUEUE_FILLLEVEL));
    EXPECT_EQ(12, t.getInt(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL));
    // The queue on, busy is no refusal; a full queue reads 2040 (times three, above the node's limit).
    EXPECT_EQ(0, t.set(FG_SENDSOFTWARETRIGGER, 2040));
    EXPECT_EQ(2040, t.getInt(FG_TRIGGERQUEUE_FILLLEVEL));
    EXPECT_EQ(6120, t.getInt(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL));
    EXPECT_EQ(-6000, t.set(FG_SENDSOFTWARETRIGGER, 2041));

    EXPECT_EQ(2038, tavrin5_sim_completePulses(t.boardIndex(), 2038));
    EXPECT_EQ(1, t.getInt(FG_TRIGGERQUEUE_FILLLEVEL));
    EXPECT_EQ(2, tavrin5_sim_completePulses(t.boardIndex(), 5));
    EXPECT_EQ(0, t.getInt(FG_TRIGGERQUEUE_FILLLEVEL));
    EXPECT_EQ(0, t.getInt(FG_SOFTWARETRIGGER_IS_BUSY));
    EXPECT_EQ("2040", t.design("TriggerCam0_OutputStatistics_ReadPulses_Status"));
    // Outside the software mode neither reports anything.
    ASSERT_EQ(0, t.set(FG_SENDSOFTWARETRIGGER, 3));
    ASSERT_EQ(0, t.set(FG_AREATRIGGERMODE, ATM_EXTERNAL));
    EXPECT_EQ(0, t.getInt(FG_SOFTWARETRIGGER_IS_BUSY));
    EXPECT_EQ(0, t.getInt(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL));
}

// Without the queue only one pulse may go at a time; a generator that finishes each pulse during
// the pause is never busy when the next comes.
TEST_P(SoftwareTrigger, WithoutTheQueueEachPulseWaitsForTheGenerator) {
    TriggerBoard t(GetParam(), TriggerBoard::Start::InProgram);
    ASSERT_TRUE(t.started());
    PauseProbe probe;
    probe.completeEach = true;
    probe.install(t);
    ASSERT_EQ(0, t.set(FG_AREATRIGGERMODE, ATM_SOFTWARE));
    EXPECT_EQ("0", t.design("TriggerCam0_Generators_Queue_QueueEnabled_Select"));
    EXPECT_EQ(1.0, t.node(FG_SENDSOFTWARETRIGGER).maximum);
    ASSERT_EQ(0, t.set(FG_TRIGGERSTATE, TS_ACTIVE));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(0, t.set(FG_SENDSOFTWARETRIGGER, 1)) << i;
    EXPECT_EQ("3", t.design("TriggerCam0_OutputStatistics_ReadPulses_Status"));
    // The design reports the generator busy: refused without the queue.
    t.hardware("TriggerCam0_Generators_Generator_MaximumReached_Status", "0");
    EXPECT_EQ(1, t.getInt(FG_TRIGGERQUEUE_FILLLEVEL));
    EXPECT_EQ(-60, t.set(FG_SENDSOFTWARETRIGGER, 1));
}

INSTANTIATE_TEST_SUITE_P(Area, SoftwareTrigger, ::testing::ValuesIn(areaDeliverables), caseName);

}  // namespace
