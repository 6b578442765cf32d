// Trigger input and outputs through the exports: what reaches the design and reads back, the node
// ranges that follow, the clear actions on the simulated counters, and refused sets that change
// nothing.
#include <limits>

#include "applets/area/trigger_design.h"
#include "tests/common/failed_set_sweep.h"
#include "tests/deliverables/trigger_fixture.h"

using namespace orbi::test;

namespace {

// Used as a refused double value; the before and after reads compare stored values, never this
// NaN, so its inequality to itself does not affect the checks.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// One refused set: the parameter, its value and the code the set must return.
struct Refusal {
    std::int32_t id;
    // Picks setDouble or set; an integer case's value is cast to int32 at the call, so -1 stays -1
    // and 65536 is passed as 65536.
    bool isDouble;
    double value;
    // Besides -6000 some cases expect -2079 or -2140, so the exact code is checked, not just that
    // the set failed.
    std::int32_t expected;
};

// Every setter with values it refuses: the code, and read-back value, design and nodes unchanged.
TEST(TriggerRefusals, ARefusedSetChangesNothing) {
    // Cases run in order on one board per deliverable, so each starts from what the earlier
    // refusals left, which must be the start-up state.
    const Refusal cases[] = {
        {FG_TRIGGERIN_SRC, false, 8, -6000},
        {FG_TRIGGERIN_SRC, false, 20, -6000},
        {FG_TRIGGERIN_POLARITY, false, 2, -6000},
        {FG_TRIGGERIN_DEBOUNCE, true, 0.047, -6000},
        {FG_TRIGGERIN_DEBOUNCE, true, 1.513, -6000},
        {FG_TRIGGERIN_DEBOUNCE, true, NOT_A_NUMBER, -6000},
        {FG_TRIGGERIN_DOWNSCALE, false, 0, -6000},
        {FG_TRIGGERIN_DOWNSCALE, false, -1, -6000},
        {FG_TRIGGERIN_DOWNSCALE_PHASE, false, 1, -6000},
        {FG_TRIGGER_MULTIPLY_PULSES, false, 0, -6000},
        {FG_TRIGGER_MULTIPLY_PULSES, false, 65536, -6000},
        {FG_TRIGGERQUEUE_MODE, false, 2, -6000},
        {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, false, 1, -6000},
        {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, false, 2048, -6000},
        {FG_TRIGGERIN_STATS_SOURCE, false, 12, -6000},
        {FG_TRIGGERIN_STATS_POLARITY, false, -1, -6000},
        {FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, false, 0, -6000},
        {FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, false, 2, -6000},
        {FG_TRIGGER_FRAMESPERSECOND, true, 16000000.0, -6000},
        {FG_TRIGGER_FRAMESPERSECOND, true, 0.029, -6000},
        {FG_TRIGGER_FRAMESPERSECOND, true, NOT_A_NUMBER, -6000},
        {FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, false, 0, -6000},
        {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, false, 0, -6000},
        {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, false, 8, -6000},
        {FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, false, 1, -6000},
        {FG_TRIGGER_PULSEFORMGEN3_DELAY, true, -0.001, -6000},
        {FG_TRIGGER_PULSEFORMGEN0_DELAY, true, 34000000.001, -6000},
        {FG_TRIGGER_PULSEFORMGEN1_WIDTH, true, 0.999, -6000},
        {FG_TRIGGER_PULSEFORMGEN2_WIDTH, true, 68000000.001, -6000},
        {FG_TRIGGER_PULSEFORMGEN3_WIDTH, true, 40000000.0, -6000},  // beyond 32 bits of ticks
        {FG_TRIGGER_PULSEFORMGEN0_WIDTH, true, 125000.0, -2079},    // one period at 8 Hz
        {FG_TRIGGER_PULSEFORMGEN0_DELAY, true, 125000.0, -2079},
        {FG_AREATRIGGERMODE, false, 3, -6000},
        {FG_TRIGGERSTATE, false, 3, -6000},
        {FG_SENDSOFTWARETRIGGER, false, 0, -6000},
        {FG_SENDSOFTWARETRIGGER, false, 1, -2140},
        {FG_TRIGGERCAMERA_GPO3, false, 54, -6000},
        {FG_TRIGGERCAMERA_OUT_SELECT, false, 64, -6000},
        {FG_TRIGGEROUT_SELECT_GPO_0, false, 68, -6000},
        {FG_TRIGGEROUT_SELECT_FRONT_GPO_1, false, -1, -6000},
        {FG_TRIGGEROUT_STATS_SOURCE, false, 4, -6000},
        {FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, false, 0, -6000},
        {FG_TRIGGER_OUTPUT_EVENT_SELECT, false, 50, -6000},
        {FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, false, 2, -6000},
        {FG_CXP_TRIGGER_PACKET_MODE, false, 2, -6000},
    };
    for (const DeliverableCase& d : areaDeliverables) {
        // One board serves all cases of a deliverable; since every set here is refused, its state
        // must not drift between cases.
        TriggerBoard t(d);
        ASSERT_TRUE(t.started());
        for (const Refusal& c : cases) {
            SCOPED_TRACE(std::string(d.name) + " " + std::to_string(c.id) + " " + std::to_string(c.value));
            // Nodes and value are read before the mark, and writesSince keeps writes only, so only
            // the set's own writes can show up.
            const auto nodes = t.nodes();
            // Integer reads are widened to double so both kinds compare through one variable.
            const double before = c.isDouble ? t.getDouble(c.id) : t.getInt(c.id);
            const std::uint64_t mark = tavrin5::sim::mark();
            EXPECT_EQ(c.expected, c.isDouble ? t.setDouble(c.id, c.value)
                                             : t.set(c.id, static_cast<std::int32_t>(c.value)));
            // Not even a write of the old value is allowed: a refusal leaves the design untouched.
            EXPECT_EQ(std::vector<std::string>{}, TriggerBoard::writesSince(mark));
            EXPECT_EQ(before, c.isDouble ? t.getDouble(c.id) : t.getInt(c.id));
            // Compares access and limits of every node, so a refused set may not move another
            // parameter's range either.
            EXPECT_EQ(nodes, t.nodes());
        }
    }
}

// The read-back is the SDK value that was set, even where the design receives a different number:
// source 16 is written as 8.
TEST(TriggerInput, SourcesDownscalesAndTheirRanges) {
    TriggerBoard t(velmora());
    ASSERT_TRUE(t.started());
    ASSERT_EQ(0, t.set(FG_TRIGGERIN_SRC, 16));
    EXPECT_EQ("8", t.design("TriggerCam0_InputSelect_Select_Value"));
    EXPECT_EQ(16, t.getInt(FG_TRIGGERIN_SRC));
    ASSERT_EQ(0, t.set(FG_TRIGGERIN_STATS_SOURCE, 19));
    EXPECT_EQ("11", t.design("TriggerCam0_StatisticsSelect_Select_Value"));
    ASSERT_EQ(0, t.set(FG_TRIGGERIN_POLARITY, 1));
    EXPECT_EQ("1", t.design("TriggerCam0_InputSelect_Polarity_Invert"));

    ASSERT_EQ(0, t.set(FG_TRIGGERIN_DOWNSCALE, 4));
    // A downscale of 4 caps the phase at 3.
    EXPECT_EQ(3.0, t.node(FG_TRIGGERIN_DOWNSCALE_PHASE).maximum);
    ASSERT_EQ(0, t.set(FG_TRIGGERIN_DOWNSCALE_PHASE, 3));
    // The design holds the phase plus one: phase 3 is written as 4, as generator 2's phase 2 is
    // written as 3 below.
    EXPECT_EQ("4", t.design("TriggerCam0_Downscale_Downscale_SelectedPulse"));
    // Now the phase bounds the downscale from below: with phase 3 its minimum is 4, so a downscale
    // of 3 is refused.
    EXPECT_EQ(4.0, t.node(FG_TRIGGERIN_DOWNSCALE).minimum);
    EXPECT_EQ(-6000, t.set(FG_TRIGGERIN_DOWNSCALE, 3));

    // Pulse form generator 2 keeps the same rule between its downscale and its phase.
    ASSERT_EQ(0, t.set(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 4));
    EXPECT_EQ(3.0, t.node(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE).maximum);
    ASSERT_EQ(0, t.set(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 2));
    EXPECT_EQ("3", t.design("TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse"));
    EXPECT_EQ(3.0, t.node(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE).minimum);
    EXPECT_EQ(-6000, t.set(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 2));
}

TEST(TriggerInput, PulseMultiplicationKeepsTheSelectedPulseWithinTheDownscale) {
    TriggerBoard t(velmora());
    ASSERT_TRUE(t.started());
    const std::string downscale = "TriggerCam0_Generators_Sequence_Downscale=";
    const std::string selected = "TriggerCam0_Generators_Sequence_SelectedPulse=";
    const std::string clear = "TriggerCam0_Generators_ClearDownscale_Mode=2";
    std::uint64_t mark = tavrin5::sim::mark();
    // Raising the count writes the downscale before the selected pulse; lowering it writes the
    // selected pulse first, so at no write does the selected pulse exceed the downscale. The clear
    // comes last either way.
    ASSERT_EQ(0, t.set(FG_TRIGGER_MULTIPLY_PULSES, 5));
    EXPECT_EQ((std::vector<std::string>{downscale + "5", selected + "5", clear}),
              TriggerBoard::writesSince(mark));
    mark = tavrin5::sim::mark();
    ASSERT_EQ(0, t.set(FG_TRIGGER_MULTIPLY_PULSES, 2));
    EXPECT_EQ((std::vector<std::string>{selected + "2", downscale + "2", clear}),
              TriggerBoard::writesSince(mark));
}

TEST(TriggerInput, QueueModeReachesTheDesignOnlyOutsideTheGeneratorMode) {
    TriggerBoard t(velmora());
    ASSERT_TRUE(t.started());
    std::uint64_t mark = tavrin5::sim::mark();
    // The board starts in generator mode, where the queue switch is kept but not written; it still
    // raises the software trigger's maximum to 2040.
    ASSERT_EQ(0, t.set(FG_TRIGGERQUEUE_MODE, 1));
    EXPECT_EQ(std::vector<std::string>{}, TriggerBoard::writesSince(mark));
    EXPECT_EQ(2040.0, t.node(FG_SENDSOFTWARETRIGGER).maximum);
    EXPECT_EQ(0, t.getInt(FG_TRIGGERQUEUE_FILLLEVEL));

    // Mode 2 leaves the generator mode, after which switching the queue off writes period, full
    // value and enable, in that order.
    ASSERT_EQ(0, t.set(FG_AREATRIGGERMODE, 2));
    mark = tavrin5::sim::mark();
    ASSERT_EQ(0, t.set(FG_TRIGGERQUEUE_MODE, 0));
    EXPECT_EQ((std::vector<std::string>{"TriggerCam0_Generators_Generator_MinimumPeriod_Number=10",
                                        "TriggerCam0_Generators_Queue_QueueFullValue_Number=1",
                                        "TriggerCam0_Generators_Queue_QueueEnabled_Select=0"}),
              TriggerBoard::writesSince(mark));
    // With the queue off the software trigger's maximum drops back to 1.
    EXPECT_EQ(1.0, t.node(FG_SENDSOFTWARETRIGGER).maximum);
}

// The queue as start-up leaves it: off, with the generator's minimum period still in the design.
constexpr std::int32_t QUEUE_AS_AT_START_UP = -1;

// One failing queue switch: the trigger mode it runs in, the queue modes before and after, and the
// design paths made to fail.
struct FailedQueueSwitch {
    std::int32_t mode;
    // QUEUE_AS_AT_START_UP as from skips the first switch, leaving the queue as start-up set it.
    std::int32_t from, to;
    const char* failingWrite;  // fails once
    const char* failingReads;  // fails at every read, or null
};

// A queue switch failing half-way writes back what the design held before it, without reading, and
// the design's queue stays what the next change of mode expects: leaving the generator mode again
// writes no queue switch. Without the start-up defaults the design holds the image's own values.
TEST(TriggerInput, AFailedQueueSwitchWritesBackWhatTheDesignHeld) {
    const std::string period = "TriggerCam0_Generators_Generator_MinimumPeriod_Number";
    const std::string full = "TriggerCam0_Generators_Queue_QueueFullValue_Number";
    const std::string enabled = "TriggerCam0_Generators_Queue_QueueEnabled_Select";
    const char* width0 = "TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width";
    const FailedQueueSwitch cases[] = {
        {trigger::ATM_EXTERNAL, 0, 1, enabled.c_str(), nullptr},
        {trigger::ATM_EXTERNAL, 1, 0, full.c_str(), nullptr},
        {trigger::ATM_SOFTWARE, 1, 0, full.c_str(), nullptr},
        {trigger::ATM_SOFTWARE, 0, 1, enabled.c_str(), nullptr},
        // The design still holds the generator's minimum period, not the one of a queue switched off.
        {trigger::ATM_EXTERNAL, QUEUE_AS_AT_START_UP, 1, enabled.c_str(), nullptr},
        {trigger::ATM_SOFTWARE, QUEUE_AS_AT_START_UP, 1, full.c_str(), nullptr},
        // Re-applying the trigger rate would read the pulse forms.
        {trigger::ATM_EXTERNAL, 1, 0, enabled.c_str(), width0},
        {trigger::ATM_SOFTWARE, 1, 0, full.c_str(), width0},
    };
    // Both starts are run, since the design holds different values before the switch with and
    // without the start-up defaults.
    for (const auto& [start, startName] : {std::pair{TriggerBoard::Start::LibraryWithDefaults, "defaults"},
                                           std::pair{TriggerBoard::Start::Library, "no defaults"}}) {
        for (const DeliverableCase& d : areaDeliverables) {
            for (const FailedQueueSwitch& c : cases) {
                SCOPED_TRACE(std::string(d.name) + ", " + startName + ", mode " + std::to_string(c.mode) +
                             ": " + std::to_string(c.from) + " to " + std::to_string(c.to) + ", " +
                             c.failingWrite +
                             (c.failingReads != nullptr ? std::string(", reads of ") + c.failingReads : ""));
                // A fresh board per case; its destructor resets the simulator, so injected
                // failures and half-written values do not carry into the next case.
                TriggerBoard t(d, start);
                ASSERT_TRUE(t.started());
                ASSERT_EQ(0, t.set(FG_AREATRIGGERMODE, c.mode));
                if (c.from != QUEUE_AS_AT_START_UP) {
                    ASSERT_EQ(0, t.set(FG_TRIGGERQUEUE_MODE, c.from));
                }
                // Read after the optional first switch, so it is the mode the failed switch must
                // leave in place.
                const std::int32_t queueBefore = t.getInt(FG_TRIGGERQUEUE_MODE);
                const std::vector<std::string> before = {t.design(period), t.design(full), t.design(enabled)};
                // The write fails on its first attempt and only once, so a put-back writing the
                // same path is not refused again.
                ASSERT_EQ(0, tavrin5_sim_failAccess(fullPath(c.failingWrite).c_str(), TAVRIN5_SIM_WRITE,
                                                    TAVRIN5_SIM_ERR_OUT_OF_RANGE, 0, 1));
                if (c.failingReads != nullptr) {
                    // Reads of this path fail every time, so the put-back has to restore the
                    // design without reading it.
                    ASSERT_EQ(0, tavrin5_sim_failAccess(fullPath(c.failingReads).c_str(), TAVRIN5_SIM_READ,
                                                        TAVRIN5_SIM_ERR_OUT_OF_RANGE, 0, 0));
                }
                // The set returns the simulator's own error code.
                EXPECT_EQ(TAVRIN5_SIM_ERR_OUT_OF_RANGE, t.set(FG_TRIGGERQUEUE_MODE, c.to));
                // Failures are cleared before the checks so the reads below see the design as the
                // failed switch left it.
                tavrin5_sim_clearFailures();
                EXPECT_EQ(queueBefore, t.getInt(FG_TRIGGERQUEUE_MODE));
                EXPECT_EQ(before,
                          (std::vector<std::string>{t.design(period), t.design(full), t.design(enabled)}));
                // Entering the generator mode and leaving it again must write nothing, which holds
                // only if the board's record of the queue matches the design after the failure.
                ASSERT_EQ(0, t.set(FG_AREATRIGGERMODE, trigger::ATM_GENERATOR));
                const std::uint64_t mark = tavrin5::sim::mark();
                ASSERT_EQ(0, t.set(FG_AREATRIGGERMODE, c.mode));
                EXPECT_EQ(std::vector<std::string>{}, TriggerBoard::writesSince(mark));
            }
        }
    }
}

// A switch failing twice: the mode and trigger rate it runs at, the queue modes, and the paths
// made to fail.
struct QueueSwitchFailingAgain {
    std::int32_t mode;
    double rate;
    std::int32_t from, to;
    const char* failingWrite;    // fails in both switches
    const char* failingPutBack;  // its second write, the put-back's, fails in the first switch
};

// A queue switch whose put-back could not write everything back leaves the design between the two
// queues; the same switch failing again writes back what the design held then, not what it held
// before the first failure.
TEST(TriggerInput, AQueueSwitchFailingAgainAfterAFailedPutBackKeepsWhatTheDesignHolds) {
    const char* period = "TriggerCam0_Generators_Generator_MinimumPeriod_Number";
    const char* full = "TriggerCam0_Generators_Queue_QueueFullValue_Number";
    const char* enabled = "TriggerCam0_Generators_Queue_QueueEnabled_Select";
    // In every case the failing write and the failing put-back are on different paths.
    const QueueSwitchFailingAgain cases[] = {
        {trigger::ATM_EXTERNAL, 100.0, 1, 0, full, period},
        {trigger::ATM_EXTERNAL, 100.0, 0, 1, enabled, period},
        {trigger::ATM_SOFTWARE, 8.0, 1, 0, enabled, full},
    };
    for (const DeliverableCase& d : areaDeliverables) {
        for (const QueueSwitchFailingAgain& c : cases) {
            SCOPED_TRACE(std::string(d.name) + ", mode " + std::to_string(c.mode) + " at " +
                         std::to_string(static_cast<int>(c.rate)) + " Hz: " + std::to_string(c.from) +
                         " to " + std::to_string(c.to) + ", " + c.failingWrite +
                         " failing, and the put-back of " + c.failingPutBack);
            TriggerBoard t(d, TriggerBoard::Start::LibraryWithDefaults);
            ASSERT_TRUE(t.started());
            ASSERT_EQ(0, t.set(FG_AREATRIGGERMODE, c.mode));
            ASSERT_EQ(0, t.setDouble(FG_TRIGGER_FRAMESPERSECOND, c.rate));
            ASSERT_EQ(0, t.set(FG_TRIGGERQUEUE_MODE, c.from));
            // An ASSERT inside this lambda ends only the lambda, not the test.
            const auto fail = [](const char* path, std::uint32_t afterSuccesses) {
                ASSERT_EQ(0, tavrin5_sim_failAccess(fullPath(path).c_str(), TAVRIN5_SIM_WRITE,
                                                    TAVRIN5_SIM_ERR_OUT_OF_RANGE, afterSuccesses, 1));
            };
            // The switch's first write to this path fails at once.
            fail(c.failingWrite, 0);
            // This path fails on its second write, after one success: the first is the switch's
            // own, the second the put-back's.
            fail(c.failingPutBack, 1);
            EXPECT_EQ(TAVRIN5_SIM_ERR_OUT_OF_RANGE, t.set(FG_TRIGGERQUEUE_MODE, c.to));
            tavrin5_sim_clearFailures();
            // The design as the first failure left it, between the two queues; the second failure
            // must restore exactly this.
            const std::vector<std::string> left = t.wholeDesign();
            // Only the switch's write is armed now, so this time the put-back can complete.
            fail(c.failingWrite, 0);
            EXPECT_EQ(TAVRIN5_SIM_ERR_OUT_OF_RANGE, t.set(FG_TRIGGERQUEUE_MODE, c.to));
            tavrin5_sim_clearFailures();
            // Both failures leave the reported queue mode at from.
            EXPECT_EQ(c.from, t.getInt(FG_TRIGGERQUEUE_MODE));
            // Every design value the image describes is compared, not only the three queue values.
            const std::string changed = snapshotDifference(left, t.wholeDesign());
            EXPECT_TRUE(changed.empty()) << "the second failure left changed:" << changed;
        }
    }
}

// The hardware values are written straight into the simulated design, as status the hardware would
// report.
TEST(TriggerInput, FillLevelAndStatusFlags) {
    TriggerBoard t(velmora());
    ASSERT_TRUE(t.started());
    t.hardware("Monitoring_ReadQueueStatus_Status", "7");
    t.hardware("TriggerCam0_Generators_QueueValue_Status", "17");
    // The generator mode: no queue, no period limits; the missing frame shows in every mode.
    EXPECT_EQ(0, t.getInt(FG_TRIGGERQUEUE_FILLLEVEL));
    EXPECT_EQ(0, t.getInt(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS));
    EXPECT_EQ(1, t.getInt(FG_MISSING_CAMERA_FRAME_RESPONSE));
    ASSERT_EQ(0, t.set(FG_AREATRIGGERMODE, 2));
    // In mode 2 with queue status 7 the fill level reads 2040 and the period-limits flag reads 1.
    EXPECT_EQ(2040, t.getInt(FG_TRIGGERQUEUE_FILLLEVEL));
    EXPECT_EQ(1, t.getInt(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS));
    // The clear actions clear their flags in the simulated hardware.
    ASSERT_EQ(0, t.set(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, 1));
    ASSERT_EQ(0, t.set(FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, 1));
    EXPECT_EQ(0, t.getInt(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS));
    EXPECT_EQ(0, t.getInt(FG_MISSING_CAMERA_FRAME_RESPONSE));
    t.hardware("Monitoring_ReadQueueStatus_Status", "0");
    // With the queue status at 0 the fill level reads the queue value, 17.
    EXPECT_EQ(17, t.getInt(FG_TRIGGERQUEUE_FILLLEVEL));
    t.hardware("TriggerCam0_Generators_QueueValue_Status", "0");
    t.hardware("TriggerCam0_Generators_Generator_MaximumReached_Status", "0");
    // With the queue value and the maximum-reached status both 0, the fill level reads 1.
    EXPECT_EQ(1, t.getInt(FG_TRIGGERQUEUE_FILLLEVEL));
    ASSERT_EQ(0, t.set(FG_TRIGGERSTATE, 0));
    ASSERT_EQ(0, t.set(FG_TRIGGERSTATE, 1));
    // Switching the trigger state off and on again brings the fill level to 0.
    EXPECT_EQ(0, t.getInt(FG_TRIGGERQUEUE_FILLLEVEL));
}

TEST(TriggerInput, StatisticsCountersClearedByTheirClearActions) {
    TriggerBoard t(velmora());
    ASSERT_TRUE(t.started());
    t.hardware("TriggerCam0_InputStatistics_ReadPulses_Status", "321");
    t.hardware("TriggerCam0_OutputStatistics_ReadPulses_Status", "45");
    t.hardware("TriggerCam0_InputStatistics_ReadMin_Status", "125000");
    t.hardware("TriggerCam0_InputStatistics_ReadMax_Status", "250000");
    EXPECT_EQ(321, t.getInt(FG_TRIGGERIN_STATS_PULSECOUNT));
    EXPECT_EQ(45, t.getInt(FG_TRIGGEROUT_STATS_PULSECOUNT));
    // The shortest period gives the highest frequency: a minimum of 125000 reads as 1000 Hz and a
    // maximum of 250000 as 500 Hz.
    EXPECT_DOUBLE_EQ(1000.0, t.getDouble(FG_TRIGGERIN_STATS_MAXFREQUENCY));
    EXPECT_DOUBLE_EQ(500.0, t.getDouble(FG_TRIGGERIN_STATS_MINFREQUENCY));

    ASSERT_EQ(0, t.set(FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, 1));
    ASSERT_EQ(0, t.set(FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, 1));
    EXPECT_EQ(0, t.getInt(FG_TRIGGERIN_STATS_PULSECOUNT));
    EXPECT_EQ(0, t.getInt(FG_TRIGGEROUT_STATS_PULSECOUNT));
    // Each clear of the frequencies toggles its design value.
    const std::uint64_t mark = tavrin5::sim::mark();
    ASSERT_EQ(0, t.set(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1));
    ASSERT_EQ(0, t.set(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1));
    EXPECT_EQ((std::vector<std::string>{"TriggerCam0_InputStatistics_ClearMinMax_Value=1",
                                        "TriggerCam0_InputStatistics_ClearMinMax_Value=0"}),
              TriggerBoard::writesSince(mark));
    // After the two clears both frequencies read 0.
    EXPECT_EQ(0.0, t.getDouble(FG_TRIGGERIN_STATS_MAXFREQUENCY));
    EXPECT_EQ(0.0, t.getDouble(FG_TRIGGERIN_STATS_MINFREQUENCY));

    // The GPI status values read back unchanged through FG_GPI and FG_FRONT_GPI.
    t.hardware("TriggerInput_InputStatus_Status", "165");
    t.hardware("TriggerInput_InputStatusFrontGPI_Status", "9");
    EXPECT_EQ(165, t.getInt(FG_GPI));
    EXPECT_EQ(9, t.getInt(FG_FRONT_GPI));
}

// One output setter case: the value set, the prefix of its design select, the select and inversion
// texts expected, and the value read back.
struct OutputCase {
    std::int32_t id;
    std::int32_t value;
    std::string selectPath;
    std::string select;
    std::string invert;
    // Need not equal value: it is what the written select and inversion read back as, so 2 reads
    // as 52 and 7 as 61.
    std::int32_t readBack;
};

TEST(TriggerOutputs, SourcesSelectTheirInputAndInversion) {
    const std::string board = "TriggerOutput_SelectOutput_Select0_";
    const std::string camera = "TriggerOutput_CameraControl0_Select3_";
    const std::string front = "TriggerOutput_SelectFrontOutput_Select1_";
    const std::string cameraTrigger = "TriggerOutput_CameraControl0_SelectTrigger_";
    // Cases run in order on one board, each checked only by the writes it made itself.
    const OutputCase cases[] = {
        {FG_TRIGGEROUT_SELECT_GPO_0, 2, board, "2", "0", 52},
        {FG_TRIGGEROUT_SELECT_GPO_0, 7, board, "1", "1", 61},
        {FG_TRIGGEROUT_SELECT_GPO_0, 13, board, "11", "0", 13},
        {FG_TRIGGEROUT_SELECT_GPO_0, 5, board, "20", "1", 5},
        {FG_TRIGGEROUT_SELECT_GPO_0, 4, board, "20", "0", 4},
        {FG_TRIGGEROUT_SELECT_FRONT_GPO_1, 42, front, "18", "1", 42},
        {FG_TRIGGERCAMERA_GPO3, 2, camera, "2", "0", 2},
        {FG_TRIGGERCAMERA_GPO3, 63, camera, "3", "1", 63},
        {FG_TRIGGERCAMERA_OUT_SELECT, 50, cameraTrigger, "0", "0", 50},
    };
    TriggerBoard t(velmora());
    ASSERT_TRUE(t.started());
    // Before any setter the board outputs report the sources the design starts with.
    EXPECT_EQ(61, t.getInt(FG_TRIGGEROUT_SELECT_GPO_1));
    EXPECT_EQ(5, t.getInt(FG_TRIGGEROUT_SELECT_GPO_5));
    for (const OutputCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.value));
        const std::uint64_t mark = tavrin5::sim::mark();
        // Each set writes exactly two design values, the select and then the inversion.
        ASSERT_EQ(0, t.set(c.id, c.value));
        EXPECT_EQ((std::vector<std::string>{c.selectPath + "Select_Select_Value=" + c.select,
                                            c.selectPath + "Polarity_Invert=" + c.invert}),
                  TriggerBoard::writesSince(mark));
        EXPECT_EQ(c.readBack, t.getInt(c.id));
    }
}

// Sets source 5, makes the next inversion write fail once, and checks that the reported source and
// the select stay as 5 left them.
TEST(TriggerOutputs, AFailingInversionWriteRestoresTheReportedSource) {
    TriggerBoard t(velmora());
    ASSERT_TRUE(t.started());
    ASSERT_EQ(0, t.set(FG_TRIGGEROUT_SELECT_GPO_2, 5));
    // The select as the value 5 left it, compared after the failed set.
    const std::string select = t.design("TriggerOutput_SelectOutput_Select2_Select_Select_Value");
    ASSERT_EQ(0,
              tavrin5_sim_failAccess(fullPath("TriggerOutput_SelectOutput_Select2_Polarity_Invert").c_str(),
                                     TAVRIN5_SIM_WRITE, TAVRIN5_SIM_ERR_OUT_OF_RANGE, 0, 1));
    EXPECT_EQ(TAVRIN5_SIM_ERR_OUT_OF_RANGE, t.set(FG_TRIGGEROUT_SELECT_GPO_2, 8));
    EXPECT_EQ(5, t.getInt(FG_TRIGGEROUT_SELECT_GPO_2));
    // The select written before the failure is written back.
    EXPECT_NE("2", select);
    EXPECT_EQ(select, t.design("TriggerOutput_SelectOutput_Select2_Select_Select_Value"));
}

// The same setters on every deliverable, each on a fresh board.
TEST(TriggerOutputs, StatisticsEventAndPacketMode) {
    for (const DeliverableCase& d : areaDeliverables) {
        TriggerBoard t(d);
        ASSERT_TRUE(t.started());
        ASSERT_EQ(0, t.set(FG_TRIGGEROUT_STATS_SOURCE, 3));
        ASSERT_EQ(0, t.set(FG_TRIGGER_OUTPUT_EVENT_SELECT, 2));
        ASSERT_EQ(0, t.set(FG_CXP_TRIGGER_PACKET_MODE, 1));
        ASSERT_EQ(0, t.set(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 2));
        ASSERT_EQ(0, t.set(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, 2047));
        EXPECT_EQ("3", t.design("TriggerCam0_OutputStatistics_Select_Select"));
        EXPECT_EQ("2", t.design("TriggerCam0_OutputEvent_Select_Select"));
        // A path starting with Device1_ passes through fullPath unchanged, so this one is read
        // outside the trigger prefix.
        EXPECT_EQ("1", t.design("Device1_Process0_Camera_Camera_TxTriggerPacketMode"));
        EXPECT_EQ("2", t.design("TriggerCam0_Hysteresis_OnLevel_Number"));
        EXPECT_EQ("2047", t.design("TriggerCam0_Hysteresis_OffLevel_Number"));
        EXPECT_EQ(1, t.getInt(FG_CXP_TRIGGER_PACKET_MODE));
        EXPECT_EQ(2, t.getInt(FG_TRIGGER_OUTPUT_EVENT_SELECT));
    }
}

}  // namespace
