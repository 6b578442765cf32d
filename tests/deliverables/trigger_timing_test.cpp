// The trigger's conversions between hertz or microseconds and the design's ticks (8 ns, in Durnast
// 6.25 ns), and the timing rule between the rate and the pulse forms.
#include <limits>

#include "tests/deliverables/trigger_fixture.h"

using namespace orbi::test;

namespace {

const std::string minimumPeriod = "TriggerCam0_Generators_Generator_MinimumPeriod_Number";
const std::string delay0 = "TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width";
const std::string width0 = "TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width";
const std::string debounce = "TriggerInput_Debounce8_Prescale_Period";
constexpr double VELMORA_MINIMUM_RATE = 0.0291038304567337;
constexpr double DURNAST_MINIMUM_RATE = 0.03725290298461914;
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

struct Conversion {
    const DeliverableCase& (*deliverable)();
    std::int32_t id;
    double value;
    std::string path;
    std::string designValue;
    double readBack;
};

TEST(TriggerConversions, FromHertzAndMicrosecondsToTicksAndBack) {
    // The rates need a period longer than the start width of the pulse-form generators, which the
    // design holds as 0 until the defaults are applied.
    const Conversion cases[] = {
        {velmora, FG_TRIGGER_FRAMESPERSECOND, 8.0, minimumPeriod, "15624990", 8.0},
        {velmora, FG_TRIGGER_FRAMESPERSECOND, 1000.0, minimumPeriod, "124990", 1000.0},
        {velmora, FG_TRIGGER_FRAMESPERSECOND, 12500000.0, minimumPeriod, "1", 12500000.0},
        {velmora, FG_TRIGGER_FRAMESPERSECOND, VELMORA_MINIMUM_RATE, minimumPeriod, "4294967287", -1.0},
        {durnast, FG_TRIGGER_FRAMESPERSECOND, 1000.0, minimumPeriod, "159991", 1000.0},
        {durnast, FG_TRIGGER_FRAMESPERSECOND, 15999999.999999998, minimumPeriod, "1", -1.0},
        {durnast, FG_TRIGGER_FRAMESPERSECOND, DURNAST_MINIMUM_RATE, minimumPeriod, "4294967287", -1.0},
        {velmora, FG_TRIGGER_PULSEFORMGEN0_DELAY, 1.0, delay0, "125", 1.0},
        {durnast, FG_TRIGGER_PULSEFORMGEN0_DELAY, 1.0, delay0, "160", 1.0},
        // A delay of no whole tick is raised to one.
        {velmora, FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0, delay0, "1", 0.008},
        {durnast, FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0, delay0, "1", 0.00625},
        {velmora, FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1.0, width0, "125", 1.0},
        {durnast, FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1.0, width0, "160", 1.0},
        // Half steps round up: 2.5, 125.5 and 160.5 ticks.
        {velmora, FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.02, delay0, "3", 0.024},
        {velmora, FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1.004, width0, "126", 1.008},
        {durnast, FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1.003125, width0, "161", 1.00625},
        // The debounce counts units of three ticks: 24 ns, in Durnast 18.75 ns.
        {velmora, FG_TRIGGERIN_DEBOUNCE, 0.048, debounce, "2", 0.048},
        {velmora, FG_TRIGGERIN_DEBOUNCE, 1.512, debounce, "63", 1.512},
        {velmora, FG_TRIGGERIN_DEBOUNCE, 0.06, debounce, "3", 0.072},
        {durnast, FG_TRIGGERIN_DEBOUNCE, 0.048, debounce, "3", 0.05625},
        {durnast, FG_TRIGGERIN_DEBOUNCE, 0.065625, debounce, "4", 0.075},
        // Near Durnast's maximum the nearest unit (81, 1.51875) lies above it: the largest unit within
        // it is taken. Just below, the nearest unit is that one already.
        {durnast, FG_TRIGGERIN_DEBOUNCE, 1.512, debounce, "80", 1.5},
        {durnast, FG_TRIGGERIN_DEBOUNCE, 1.509375, debounce, "80", 1.5},
        {durnast, FG_TRIGGERIN_DEBOUNCE, 1.509, debounce, "80", 1.5},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(std::string(c.deliverable().name) + " " + std::to_string(c.id) + " " +
                     std::to_string(c.value));
        TriggerBoard t(c.deliverable());
        ASSERT_TRUE(t.started());
        ASSERT_EQ(0, t.setDouble(c.id, c.value));
        EXPECT_EQ(c.designValue, t.design(c.path));
        if (c.readBack >= 0.0) {
            EXPECT_DOUBLE_EQ(c.readBack, t.getDouble(c.id));
        }
    }
}

TEST(TriggerConversions, MeasuredPeriodsAsFrequencies) {
    struct Case {
        const DeliverableCase& (*deliverable)();
        std::string period;
        double hertz;
    };
    const Case cases[] = {
        {velmora, "125000", 1000.0},
        {durnast, "160000", 1000.0},
        // No pulse measured yet: 0 Hz, not infinity.
        {velmora, "0", 0.0},
    };
    for (const Case& c : cases) {
        TriggerBoard t(c.deliverable());
        ASSERT_TRUE(t.started());
        t.hardware("TriggerCam0_InputStatistics_ReadPeriod_Status", c.period);
        t.hardware("TriggerCam0_InputStatistics_ReadMax_Status", c.period);
        t.hardware("TriggerCam0_InputStatistics_ReadMin_Status", c.period);
        for (std::int32_t id : {FG_TRIGGERIN_STATS_FREQUENCY, FG_TRIGGERIN_STATS_MINFREQUENCY,
                                FG_TRIGGERIN_STATS_MAXFREQUENCY}) {
            EXPECT_DOUBLE_EQ(c.hertz, t.getDouble(id)) << c.period << " " << id;
        }
    }
}

// The longest width the Velmora design holds is 2^32 - 1 ticks; one more is refused, not cut to
// its low 32 bits. At the lowest rate the period is long enough for it.
TEST(TriggerConversions, TickCountsBeyondThirtyTwoBitsAreRefused) {
    TriggerBoard v(velmora());
    ASSERT_TRUE(v.started());
    ASSERT_EQ(0, v.setDouble(FG_TRIGGER_FRAMESPERSECOND, VELMORA_MINIMUM_RATE));
    ASSERT_EQ(0, v.setDouble(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 34359738.36));
    EXPECT_EQ("4294967295", v.design(width0));
    EXPECT_EQ(-6000, v.setDouble(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 34359738.368));
    EXPECT_EQ("4294967295", v.design(width0));
    EXPECT_EQ(-6000, v.setDouble(FG_TRIGGER_FRAMESPERSECOND, 12500000.000001));

    TriggerBoard d(durnast());
    ASSERT_TRUE(d.started());
    ASSERT_EQ(0, d.setDouble(FG_TRIGGER_FRAMESPERSECOND, DURNAST_MINIMUM_RATE));
    EXPECT_EQ(-6000, d.setDouble(FG_TRIGGER_PULSEFORMGEN0_DELAY, 26843545.6));
    EXPECT_EQ(-6000, d.setDouble(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30000000.0));
    EXPECT_EQ("1", d.design(delay0));
}

TEST(TriggerTiming, ThePeriodMustExceedEveryPulseForm) {
    TriggerBoard t(velmora());
    ASSERT_TRUE(t.started());
    ASSERT_EQ(0, t.setDouble(FG_TRIGGER_FRAMESPERSECOND, 1000.0));
    EXPECT_EQ(0, t.setDouble(FG_TRIGGER_PULSEFORMGEN0_DELAY, 999.0));
    EXPECT_EQ(0, t.setDouble(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 999.99));
    EXPECT_EQ(-2079, t.setDouble(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1000.0));
    EXPECT_DOUBLE_EQ(999.992, t.getDouble(FG_TRIGGER_PULSEFORMGEN0_WIDTH));
    // A faster rate would cut into the width; a downscale of 2 halves its demand.
    EXPECT_EQ(-2079, t.setDouble(FG_TRIGGER_FRAMESPERSECOND, 1000.01));
    ASSERT_EQ(0, t.set(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 2));
    EXPECT_EQ(0, t.setDouble(FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1999.0));
    // Downscale 1 again would double its demand beyond the period.
    EXPECT_EQ(-2078, t.set(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1));
    EXPECT_EQ(2, t.getInt(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE));
}

// 999.997 us is below the period of 1000 us but becomes 125000 ticks, exactly one period; accepted,
// it would make every later re-apply of the rate fail. The check sees the value the design holds.
TEST(TriggerTiming, TheCheckSeesTheValueTheDesignWillHold) {
    TriggerBoard t(velmora());
    ASSERT_TRUE(t.started());
    ASSERT_EQ(0, t.setDouble(FG_TRIGGER_FRAMESPERSECOND, 1000.0));
    const std::uint64_t mark = tavrin5::sim::mark();
    EXPECT_EQ(-2079, t.setDouble(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 999.997));
    EXPECT_EQ(-2079, t.setDouble(FG_TRIGGER_PULSEFORMGEN0_DELAY, 999.997));
    EXPECT_EQ(std::vector<std::string>{}, TriggerBoard::writesSince(mark));
    EXPECT_EQ(0, t.setDouble(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 999.99));
    // Starting the generator re-applies the rate.
    EXPECT_EQ(0, t.set(FG_TRIGGERSTATE, 0));
}

// The getter's round trip of the lowest rate lies just below the lowest rate; a start re-applies
// the cached rate itself and so still works there.
TEST(TriggerTiming, ARateReapplyUsesTheCachedRate) {
    TriggerBoard t(velmora());
    ASSERT_TRUE(t.started());
    ASSERT_EQ(0, t.setDouble(FG_TRIGGER_FRAMESPERSECOND, VELMORA_MINIMUM_RATE));
    EXPECT_LT(t.getDouble(FG_TRIGGER_FRAMESPERSECOND), VELMORA_MINIMUM_RATE);
    ASSERT_EQ(0, t.set(FG_TRIGGERSTATE, 0));
    EXPECT_EQ("4294967287", t.design(minimumPeriod));
    // So does switching the queue on outside the generator mode.
    ASSERT_EQ(0, t.set(FG_AREATRIGGERMODE, 4));
    EXPECT_EQ(0, t.set(FG_TRIGGERQUEUE_MODE, 1));
    EXPECT_EQ("4294967287", t.design(minimumPeriod));
}

TEST(TriggerTiming, NotANumberIsRefusedByEveryDoubleSetter) {
    TriggerBoard t(velmora());
    ASSERT_TRUE(t.started());
    for (std::int32_t id :
         {FG_TRIGGER_FRAMESPERSECOND, FG_TRIGGERIN_DEBOUNCE, FG_TRIGGER_PULSEFORMGEN0_DELAY,
          FG_TRIGGER_PULSEFORMGEN1_WIDTH, FG_TRIGGER_PULSEFORMGEN2_DELAY, FG_TRIGGER_PULSEFORMGEN3_WIDTH}) {
        const std::uint64_t mark = tavrin5::sim::mark();
        EXPECT_EQ(-6000, t.setDouble(id, NOT_A_NUMBER)) << id;
        EXPECT_EQ(std::vector<std::string>{}, TriggerBoard::writesSince(mark)) << id;
    }
    EXPECT_DOUBLE_EQ(8.0, t.getDouble(FG_TRIGGER_FRAMESPERSECOND));
}

}  // namespace
