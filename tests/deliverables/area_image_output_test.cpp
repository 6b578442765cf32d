// Output format, image selector, camera simulator and white balance of the area-scan deliverables
// through their exports; and that every refused set of the image path changes nothing.
#include <limits>
#include <map>

#include "tests/common/failed_set_sweep.h"
#include "tests/deliverables/image_path_fixture.h"

using namespace orbi::test;
namespace ids = orbi::common;

namespace {

class ImageOutput : public ImagePathTest {
protected:
    // The output format of the first input (8 bits) and of the last one (16 bits).
    std::int32_t format8() const { return isDurnast() ? 3 : 2; }
    // The code of the 16-bit format on each design. The first test uses it to show that the custom
    // shift's bound follows the input's bit count.
    std::int32_t format16() const { return isDurnast() ? 1 : 6; }
    // The code of the 14-bit format. The refusal test below asks for it after the only input that
    // carried it has been given the 8-bit format, so no input offers it any more.
    std::int32_t format14() const { return isDurnast() ? 23 : 9; }
    // The design's name of the 8-bit format.
    const char* format8Name() const { return isDurnast() ? "FG_GRAY" : "FG_COL24"; }
};

// An 8-bit format fixes the writes the output stage receives, and the custom right shift's bound
// follows the input's bits: 7 for 8 bits, 15 for 16 bits.
TEST_P(ImageOutput, FormatDiscardsTheOtherConvertersThenShiftsAndSelects) {
    // Taken before the set, so that writesSince lists the set's own writes and nothing done
    // earlier by the fixture.
    const std::uint64_t mark = tavrin5::sim::mark();
    ASSERT_EQ(0, set(ids::FG_FORMAT, format8()));
    // Left aligned (the start value): the shift is the output's maximum bits less the input's 8.
    const std::string shift = isVelmora() ? "6" : "8";
    // The vector comparison requires exactly these five writes in this order: first the converter
    // enables, then the shift, then the source select. An extra, missing or reordered write fails
    // the test.
    EXPECT_EQ((std::vector<std::string>{"OutputFormat_Convert0_VirtualTrash_EnableTrash_Value=0",
                                        "OutputFormat_Convert1_VirtualTrash_EnableTrash_Value=1",
                                        "OutputFormat_Convert3_VirtualTrash_EnableTrash_Value=1",
                                        "OutputFormat_DynamicShift_Shift_Value=" + shift,
                                        "OutputFormat_FG_FORMAT_SelectSource=0"}),
              writesSince(mark));
    // The bound is the input's bits less one, so the 8-bit input gives 7.
    EXPECT_EQ(7, nodeMax(ids::FG_CUSTOM_BIT_SHIFT_RIGHT));
    EXPECT_EQ(0, set(ids::FG_CUSTOM_BIT_SHIFT_RIGHT, 7));
    // One past the bound, refused.
    EXPECT_EQ(ERR_OUT_OF_RANGE, set(ids::FG_CUSTOM_BIT_SHIFT_RIGHT, 8));
    // Changing the format moves the bound without resetting the custom shift first.
    ASSERT_EQ(0, set(ids::FG_FORMAT, format16()));
    // A 16-bit input gives 16 − 1 = 15.
    EXPECT_EQ(15, nodeMax(ids::FG_CUSTOM_BIT_SHIFT_RIGHT));
}

TEST_P(ImageOutput, FormatThatNoInputCarriesIsRefusedBeforeAnyWrite) {
    // A design whose fourth input, the only one of the 14-bit format, carries the 8-bit one.
    ASSERT_NO_FATAL_FAILURE(restartWithDesignString("OutputFormat_FG_FORMAT_Input3", format8Name()));
    // Read before the failing set and compared after it, so that a refusal which still changed a
    // cached value or a node shows up.
    const std::vector<std::string> state = snapshot();
    const std::uint64_t mark = tavrin5::sim::mark();
    // The 14-bit format no longer exists on any input, so the set is refused as out of range
    // rather than written.
    EXPECT_EQ(ERR_OUT_OF_RANGE, set(ids::FG_FORMAT, format14()));
    // An empty list means the check came before the first design write, not after a write that was
    // later undone.
    EXPECT_EQ(std::vector<std::string>{}, writesSince(mark));
    EXPECT_EQ(state, snapshot());
}

// The Bayer design's output word has 14 bits; a 16-bit input is placed by the alignment.
TEST_P(ImageOutput, ShiftOfASixteenBitInputIntoFourteenBits) {
    // The other designs' output word has 16 bits, so these shift values would not hold for them.
    if (!isVelmora()) GTEST_SKIP() << "the 14-bit output word is the Bayer design's";
    // 6 is the code format16() gives for the non-Durnast designs, that is, a 16-bit input.
    ASSERT_EQ(0, set(ids::FG_FORMAT, 6));
    ASSERT_EQ(0, set(ids::FG_BITALIGNMENT, 0));
    EXPECT_EQ("0", design("OutputFormat_DynamicShift_Shift_Value"));  // right: the top 14 bits
    ASSERT_EQ(0, set(ids::FG_BITALIGNMENT, 1));
    // The design holds the shift as an unsigned 32-bit value. The left alignment's 14 − 16 = −2
    // therefore reads as 2^32 − 2 = 4294967294.
    EXPECT_EQ("4294967294", design("OutputFormat_DynamicShift_Shift_Value"));  // left: -2

    // Custom mode: the custom shift less the two bits the word lacks.
    ASSERT_EQ(0, set(ids::FG_CUSTOM_BIT_SHIFT_RIGHT, 2));
    // Alignment 2 is the custom mode. The shift becomes the custom 2 less the 2 missing bits,
    // which is 0.
    ASSERT_EQ(0, set(ids::FG_BITALIGNMENT, 2));
    EXPECT_EQ("0", design("OutputFormat_DynamicShift_Shift_Value"));
    struct Case {
        std::int32_t custom;
        std::int32_t code;
        std::string shift;
    };
    // Each case is the custom shift, the code expected back, and the design's shift afterwards. 9
    // − 2 = 7 and 15 − 2 = 13 are taken. 1 and 0 would give a negative shift, so they are refused,
    // and the design keeps the 13 left by the case before them. The order of the cases therefore
    // matters.
    const Case cases[] = {
        {9, 0, "7"},
        {15, 0, "13"},
        {1, ERR_OUT_OF_RANGE, "13"},
        {0, ERR_OUT_OF_RANGE, "13"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.code, set(ids::FG_CUSTOM_BIT_SHIFT_RIGHT, c.custom)) << c.custom;
        EXPECT_EQ(c.shift, design("OutputFormat_DynamicShift_Shift_Value")) << c.custom;
    }
    // The refused custom shifts left format, alignment and custom shift as they were.
    EXPECT_EQ(6, getInt(ids::FG_FORMAT));
    EXPECT_EQ(2, getInt(ids::FG_BITALIGNMENT));
    // 15 is the last accepted custom shift; neither refusal replaced it.
    EXPECT_EQ(15, getInt(ids::FG_CUSTOM_BIT_SHIFT_RIGHT));
}

// The phase (FG_IMG_SELECT) must stay below the period, whichever of the two is set. A period that
// would fall to or below the current phase is refused.
TEST_P(ImageOutput, ImageSelectorKeepsThePhaseBelowThePeriod) {
    EXPECT_EQ(0, set(ids::FG_IMG_SELECT_PERIOD, 4));
    EXPECT_EQ(0, set(ids::FG_IMG_SELECT, 3));
    // The phase is 3, so a period of 3 would no longer be above it.
    EXPECT_EQ(ERR_OUT_OF_RANGE, set(ids::FG_IMG_SELECT_PERIOD, 3));
    // The refused period leaves the earlier 4 in force.
    EXPECT_EQ(4, getInt(ids::FG_IMG_SELECT_PERIOD));
    // Lowering the phase first is what lets the same period of 3 be accepted next.
    EXPECT_EQ(0, set(ids::FG_IMG_SELECT, 2));
    EXPECT_EQ(0, set(ids::FG_IMG_SELECT_PERIOD, 3));
    EXPECT_EQ("3", design("ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"));
    EXPECT_EQ("2", design("ImageSelector_FG_IMG_SELECT_PHASE_Number"));
}

// The simulator's divisors and sequence lengths for the worked values of each clock.
TEST_P(ImageOutput, SimulatorTimingInEachSelectMode) {
    // One row per deliverable, holding the design values each timing mode should produce. They are
    // compared as strings because that is how the design reads them back.
    struct Case {
        const char* deliverable;
        std::string active100_3;    // active cycles for 100.3 MHz
        std::string repeat100_3;    // its repeat divisor
        std::string lineSequence;   // cycles of a line at 10 kHz
        std::string frameSequence;  // cycles of a line for 10 Hz at height 1024
    };
    // The two sequence columns agree with one cycle clock per design. 12500 × 10 kHz and 12207 ×
    // 10 Hz × 1024 both come to about 125 million cycles a second (the second truncated). 16000
    // and 15625 come to 160 million for Durnast.
    const Case cases[] = {
        {"Velmora", "201", "9", "12500", "12207"},
        {"Tresquin", "201", "9", "12500", "12207"},
        {"Durnast", "157", "12", "16000", "15625"},
    };
    const Case* c = nullptr;
    for (const Case& k : cases) {
        if (std::string(k.deliverable) == GetParam().name) c = &k;
    }
    // A deliverable missing from the table stops the test here instead of dereferencing a null
    // row.
    ASSERT_NE(nullptr, c);

    // Frame-rate mode from the start: both gaps 0 and the frame rate last applied, 10 Hz.
    ASSERT_EQ(0, set(ids::FG_CAMERASIMULATOR_SELECT_MODE, 2));
    EXPECT_EQ(c->frameSequence, design("CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"));
    // In frame-rate mode the active count is written as 1.
    EXPECT_EQ("1", design("CameraSimulator_PixelFrequency_ActivePixel_Number"));
    EXPECT_NEAR(10.0, getDouble(ids::FG_CAMERASIMULATOR_FRAMERATE), 0.001);

    // Mode 1 is line-rate mode. The rate is set after the switch, so the sequence follows 10 kHz.
    ASSERT_EQ(0, set(ids::FG_CAMERASIMULATOR_SELECT_MODE, 1));
    ASSERT_EQ(0, setDouble(ids::FG_CAMERASIMULATOR_LINERATE, 10000.0));
    EXPECT_EQ(c->lineSequence, design("CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"));
    EXPECT_NEAR(10000.0, getDouble(ids::FG_CAMERASIMULATOR_LINERATE), 1e-6);

    // Mode 0 is pixel-frequency mode. Its sequence length is 2000 on every design, and the active
    // count and repeat divisor vary with the frequency.
    ASSERT_EQ(0, set(ids::FG_CAMERASIMULATOR_SELECT_MODE, 0));
    ASSERT_EQ(0, setDouble(ids::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 100.3));
    EXPECT_EQ(c->active100_3, design("CameraSimulator_PixelFrequency_ActivePixel_Number"));
    EXPECT_EQ(c->repeat100_3, design("CameraSimulator_PixelFrequency_RepeatPat_Divisor"));
    EXPECT_EQ("2000", design("CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"));
    // Durnast is left out of the 100 MHz check, so its repeat divisor, read-backs and line rate at
    // that frequency are not asserted here.
    if (!isDurnast()) {
        ASSERT_EQ(0, setDouble(ids::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 100.0));
        EXPECT_EQ("10", design("CameraSimulator_PixelFrequency_RepeatPat_Divisor"));
        EXPECT_NEAR(100.0, getDouble(ids::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 1e-9);
        EXPECT_EQ(200, getInt(ids::FG_CAMERASIMULATOR_ACTIVE));
        // Active plus passive, 200 + 1800, equals the 2000-cycle sequence of this mode.
        EXPECT_EQ(1800, getInt(ids::FG_CAMERASIMULATOR_PASSIVE));
        EXPECT_NEAR(97656.25, getDouble(ids::FG_CAMERASIMULATOR_LINERATE), 1e-6);
    }
}

// The simulator width is kept in whole cycles of 8 pixels. The width and its gap in turn bound the
// line gap, the rates, the width and the frame gap.
TEST_P(ImageOutput, SimulatorWidthInWholeCyclesAndTheLimitsItMoves) {
    ASSERT_EQ(0, set(ids::FG_CAMERASIMULATOR_SELECT_MODE, 0));
    const std::uint64_t mark = tavrin5::sim::mark();
    // 1001 is not a multiple of 8. It is rounded up to 1008, which is 126 cycles.
    ASSERT_EQ(0, set(ids::FG_CAMERASIMULATOR_WIDTH, 1001));
    // Both the size and the line-gap register are written with 126, and nothing else is written.
    EXPECT_EQ((std::vector<std::string>{"CameraSimulator_Size_ImageWidth=126",
                                        "CameraSimulator_LineGap_Number=126"}),
              writesSince(mark));
    // The read-back gives the rounded width, not the 1001 asked for.
    EXPECT_EQ(1008, getInt(ids::FG_CAMERASIMULATOR_WIDTH));
    const double widthCap = isDurnast() ? 131072 : 131088;
    const double maxRate = isDurnast() ? 1280000000.0 : 999999999.9999999;
    // The line gap may fill whatever the width leaves below widthCap.
    EXPECT_EQ(widthCap - 1008, nodeMax(ids::FG_CAMERASIMULATOR_LINE_GAP));
    // The largest line rate divides the design's maximum rate by 1016, which is the width 1008
    // plus 8.
    EXPECT_DOUBLE_EQ(maxRate / 1016, nodeMax(ids::FG_CAMERASIMULATOR_LINERATE));
    // The frame rate's bound divides by a further 1024 lines.
    EXPECT_DOUBLE_EQ(maxRate / (1016.0 * 1024), nodeMax(ids::FG_CAMERASIMULATOR_FRAMERATE));
    ASSERT_EQ(0, set(ids::FG_CAMERASIMULATOR_LINE_GAP, 64));
    // The width's bound in turn shrinks by the new 64-pixel gap.
    EXPECT_EQ(widthCap - 64, nodeMax(ids::FG_CAMERASIMULATOR_WIDTH));
    ASSERT_EQ(0, set(ids::FG_CAMERASIMULATOR_HEIGHT, 1000));
    // The frame gap's bound is 65536 less the simulator height.
    EXPECT_EQ(65536 - 1000, nodeMax(ids::FG_CAMERASIMULATOR_FRAME_GAP));
}

// Switching the select mode changes the access of the five timing parameters and the gaps' bounds.
// A switch whose design write fails changes none of them.
TEST_P(ImageOutput, SelectModeSetsTheAccessOfTheTimingNodesOnceInForce) {
    struct Case {
        std::int32_t mode;
        std::vector<std::int32_t> access;  // pixel frequency, line rate, frame rate, line gap, frame gap
        double lineGapMax;                 // negative: bounded by the line rate, not looked at here
        double frameGapMax;
    };
    const double widthCap = isDurnast() ? 131072 : 131088;
    // In each access list, 7 marks the parameters the mode drives, and 1 marks the others. A
    // frame-gap maximum of 0 leaves no gap in modes 1 and 2. Mode 0 is run last, so the failing
    // switch afterwards starts from pixel-frequency mode.
    const Case cases[] = {
        {1, {1, 7, 1, 1, 7}, -1, 0},
        {2, {1, 1, 7, 1, 1}, 0, 0},
        {0, {7, 1, 1, 7, 7}, widthCap - 1024, 65536 - 1024},
    };
    const std::int32_t nodes[] = {ids::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, ids::FG_CAMERASIMULATOR_LINERATE,
                                  ids::FG_CAMERASIMULATOR_FRAMERATE, ids::FG_CAMERASIMULATOR_LINE_GAP,
                                  ids::FG_CAMERASIMULATOR_FRAME_GAP};
    for (const Case& c : cases) {
        ASSERT_EQ(0, set(ids::FG_CAMERASIMULATOR_SELECT_MODE, c.mode));
        std::vector<std::int32_t> access;
        for (std::int32_t id : nodes) access.push_back(nodeAccess(id));
        EXPECT_EQ(c.access, access) << c.mode;
        // Mode 1 marks its line-gap bound with −1 because the line rate decides it there, so that
        // bound is skipped.
        if (c.lineGapMax >= 0) {
            EXPECT_EQ(c.lineGapMax, nodeMax(ids::FG_CAMERASIMULATOR_LINE_GAP)) << c.mode;
        }
        EXPECT_EQ(c.frameGapMax, nodeMax(ids::FG_CAMERASIMULATOR_FRAME_GAP)) << c.mode;
    }

    // A switch whose writes fail leaves the mode and the access as they were.
    ASSERT_EQ(0, tavrin5_sim_failAccess("Device1_Process0_CameraSimulator_ControlPixelClock_Mode",
                                        TAVRIN5_SIM_WRITE, TAVRIN5_SIM_ERR_READ_ONLY, 0, 1));
    const std::vector<std::string> state = snapshot();
    // The injected code comes back unchanged, and the snapshot shows the mode and access lists as
    // they were.
    EXPECT_EQ(TAVRIN5_SIM_ERR_READ_ONLY, set(ids::FG_CAMERASIMULATOR_SELECT_MODE, 2));
    EXPECT_EQ(state, snapshot());
}

// A switch that fails at any of its design accesses, the repeat divisor and the sequence length of
// the new timing among them, puts back everything it wrote.
TEST_P(ImageOutput, AFailedSelectModeSwitchIsPutBackWhole) {
    // The shared helper gets three callbacks: one that restarts the board, one that switches the
    // mode and returns its code, and one that takes the state. It calls them for each design
    // access it makes fail.
    expectEveryFailedSelectModeSwitchPutBack({[&] {
                                                  // The board is dropped first and the simulator reset
                                                  // next, then a fresh board is started against the
                                                  // clean simulator.
                                                  board.reset();
                                                  tavrin5_sim_reset();
                                                  board = startBoard(libraryOf(GetParam()));
                                              },
                                              [&](std::int32_t mode) {
                                                  // A restart that failed leaves board null. Returning
                                                  // −1 reports a failure instead of dereferencing it.
                                                  if (board == nullptr) return -1;
                                                  return set(ids::FG_CAMERASIMULATOR_SELECT_MODE, mode);
                                              },
                                              [&] { return snapshot(); }});
}

// Started without its start-up defaults, the board's design holds the image's own values, which the
// cached values do not tell: a set failing at its n-th design write puts back what the design held.
TEST_P(ImageOutput, ASetFailingOnABoardWithoutStartUpDefaultsPutsBackWhatTheDesignHeld) {
    // Each case is the parameter to set, its value and kind, and which design write, counted from
    // 1, is made to fail.
    struct Case {
        const char* what;
        std::int32_t id;
        double value;
        bool isDouble;
        std::uint32_t failingWrite;
    };
    // The 10-bit codes of each design, taken as they stand.
    const double pixelFormat10 = isVelmora() ? 786 : isDurnast() ? 258 : 1026;
    const double format10 = isDurnast() ? 21 : 5;
    const Case cases[] = {
        {"simulator select mode", ids::FG_CAMERASIMULATOR_SELECT_MODE, 1, false, 3},
        {"10-bit pixel format", ids::FG_PIXELFORMAT, pixelFormat10, false, 3},
        {"10-bit output format", ids::FG_FORMAT, format10, false, 3},
        {"right aligned bits", ids::FG_BITALIGNMENT, 0, false, 3},
        {"simulator frame rate", ids::FG_CAMERASIMULATOR_FRAMERATE, 10.0, true, 4},
        {"simulator pattern", ids::FG_CAMERASIMULATOR_PATTERN, 1, false, 2},
        {"simulator triggered by lines", ids::FG_CAMERASIMULATOR_TRIGGER_MODE, 8, false, 2},
    };
    // Each case restarts the board and simulator, so it begins from the image's own design values
    // and not from what an earlier case left.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", design write " + std::to_string(c.failingWrite) + " failing");
        board.reset();
        tavrin5_sim_reset();
        board = startBoard(libraryOf(GetParam()));
        ASSERT_NE(nullptr, board);
        const std::vector<std::string> before = snapshot();
        // The "*" path matches every write. c.failingWrite − 1 writes pass first: for a value of
        // 3, two writes go through and the third fails.
        ASSERT_EQ(0, tavrin5_sim_failAccess("*", TAVRIN5_SIM_WRITE, TAVRIN5_SIM_ERR_OUT_OF_RANGE,
                                            c.failingWrite - 1, 1));
        const std::int32_t result =
            c.isDouble ? setDouble(c.id, c.value) : set(c.id, static_cast<std::int32_t>(c.value));
        // Cleared before the snapshot, so no pending failure carries over to the next case.
        tavrin5_sim_clearFailures();
        // The output format answers a failure of its converters with its own code.
        EXPECT_TRUE(result == TAVRIN5_SIM_ERR_OUT_OF_RANGE || result == ERR_INTERNAL)
            << "answered " << result;
        // An empty difference means the put-back restored every value the design held before the
        // set.
        const std::string changed = snapshotDifference(before, snapshot());
        EXPECT_TRUE(changed.empty()) << "left changed:" << changed;
    }
}

// Outside pixel-frequency mode the active and passive readings come back as 0, and a frame rate
// without applied timing cannot be read.
TEST_P(ImageOutput, SimulatorReadingsOutsidePixelFrequencyModeAreZero) {
    // Frame-rate mode before any timing was applied: no sequence to divide by.
    double rate = 1.0;
    EXPECT_EQ(ERR_INTERNAL, board->get(ids::FG_CAMERASIMULATOR_FRAMERATE, &rate));
    for (std::int32_t id : {ids::FG_CAMERASIMULATOR_ACTIVE, ids::FG_CAMERASIMULATOR_PASSIVE}) {
        // Preset to 777 so that a 0 read back shows the getter wrote the value.
        std::int32_t value = 777;
        EXPECT_EQ(0, board->get(id, &value));
        EXPECT_EQ(0, value) << id;
    }
}

TEST_P(ImageOutput, WhiteBalanceGainsReachTheirDesignGain) {
    // Durnast has no white-balance parameters.
    if (isDurnast()) GTEST_SKIP() << "the grey design has no white balance";
    // The two colour designs keep their gains under different design prefixes.
    const std::string prefix = isVelmora() ? "Bayer_White_" : "WhiteBalance_White_";
    struct Case {
        std::int32_t id;
        const char* gain;
    };
    const Case cases[] = {{ids::FG_SCALINGFACTOR_RED, "RedCoefficient"},
                          {ids::FG_SCALINGFACTOR_GREEN, "GreenCoefficient"},
                          {ids::FG_SCALINGFACTOR_BLUE, "BlueCoefficient"}};
    for (const Case& c : cases) {
        // 3.9990234375 is 4 − 1/1024. It lies just below the refused 4.0 and is exactly
        // representable, so EXPECT_EQ can compare the read-back bit for bit. 0.0 is the lower end.
        for (double gain : {3.9990234375, 0.0}) {
            ASSERT_EQ(0, setDouble(c.id, gain));
            EXPECT_EQ(gain, getDouble(c.id));
            // The design holds the gain as text, parsed back here.
            EXPECT_DOUBLE_EQ(gain, std::stod(design(prefix + c.gain))) << c.gain;
        }
    }
}

// A refused set: the value, a write failure injected (the first write of the setter), the code.
struct Refusal {
    // The parameter whose set is refused.
    std::int32_t id;
    // For int32 parameters, −1 in the table stands for each design's own pixel or output format,
    // filled in before the set.
    double value;  // int32 parameters take it converted
    bool isDouble;
    // The design path whose next write is made to fail, or nullptr for a refusal that comes from
    // the value alone.
    const char* failingWrite;
    // The code the set must return.
    std::int32_t code;
};

// Each refusal, whether caused by the value or by an injected failure of the setter's first write,
// must return its code and leave the snapshot unchanged.
TEST_P(ImageOutput, EveryRefusedSetLeavesValuesDesignAndNodes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The code the injected failures return. The output format answers the same failure with
    // ERR_INTERNAL instead.
    const std::int32_t failed = TAVRIN5_SIM_ERR_OUT_OF_RANGE;
    // FG_IMG_SELECT 1 is refused because it is not below the default period of 1. The line and
    // frame gaps are refused because frame-rate mode, chosen below, allows 0 only.
    const Refusal refusals[] = {
        {ids::FG_PIXELFORMAT, 1, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_VANTAGEPOINT, 4, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_VANTAGEPOINT, -1, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_SENSORWIDTH, 0, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_SENSORWIDTH, 0x10001, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_SENSORHEIGHT, 0, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_SENSORHEIGHT, 65536, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_WIDTH, 0, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_WIDTH, 70000, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_WIDTH, 1026, false, nullptr, ERR_NOT_ALIGNED},
        {ids::FG_HEIGHT, 0, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_HEIGHT, 65536, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_XOFFSET, 2, false, nullptr, ERR_NOT_ALIGNED},
        {ids::FG_XOFFSET, 70000, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_YOFFSET, 65000, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_FORMAT, 4, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_BITALIGNMENT, 3, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CUSTOM_BIT_SHIFT_RIGHT, 8, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CUSTOM_BIT_SHIFT_RIGHT, -1, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_IMG_SELECT_PERIOD, 0, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_IMG_SELECT_PERIOD, 257, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_IMG_SELECT, 1, false, nullptr, ERR_OUT_OF_RANGE},  // not below the period 1
        {ids::FG_IMG_SELECT, 256, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_ENABLE, 2, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_PATTERN, 0, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_PATTERN_OFFSET, 256, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_PATTERN_OFFSET, -1, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_ROLL, 2, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_TRIGGER_MODE, 1, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_SELECT_MODE, 3, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_WIDTH, 0, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_WIDTH, 200000, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_LINE_GAP, 8, false, nullptr, ERR_OUT_OF_RANGE},   // frame-rate mode: 0 only
        {ids::FG_CAMERASIMULATOR_FRAME_GAP, 1, false, nullptr, ERR_OUT_OF_RANGE},  // likewise
        {ids::FG_CAMERASIMULATOR_HEIGHT, 0, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_HEIGHT, 70000, false, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, nan, true, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, -1.0, true, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0.1, true, nullptr, ERR_OUT_OF_RANGE},  // no active cycle
        {ids::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 1500, true, nullptr,
         ERR_OUT_OF_RANGE},  // above the sequence
        {ids::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 4001, true, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_LINERATE, nan, true, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_LINERATE, 0.05, true, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_LINERATE, 1e9, true, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_FRAMERATE, nan, true, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_FRAMERATE, 0.05, true, nullptr, ERR_OUT_OF_RANGE},
        {ids::FG_CAMERASIMULATOR_FRAMERATE, 1e9, true, nullptr, ERR_OUT_OF_RANGE},
        // The first write of the setter fails: nothing reaches the design, the value goes back.
        {ids::FG_WIDTH, 512, false, "Device1_Process0_Buffer_0_SensorWidth", failed},
        {ids::FG_VANTAGEPOINT, 1, false, "Device1_Process0_Buffer_0_SensorWidth", failed},
        {ids::FG_PIXELFORMAT, -1, false, "Device1_Process0_Buffer_0_PixelFormat", failed},
        {ids::FG_FORMAT, -1, false, "Device1_Process0_OutputFormat_Convert0_VirtualTrash_EnableTrash_Value",
         ERR_INTERNAL},
        {ids::FG_IMG_SELECT_PERIOD, 8, false, "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
         failed},
        {ids::FG_CAMERASIMULATOR_PATTERN, 1, false, "Device1_Process0_CameraSimulator_EnableX_Enable_Value",
         failed},
        {ids::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 50, true,
         "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number", failed},
    };
    // For each deliverable, its pixel-format code and its output-format code, used where the table
    // holds −1.
    const std::map<std::string, std::pair<std::int32_t, std::int32_t>> formats = {
        {"Velmora", {802, 2}}, {"Tresquin", {1026, 2}}, {"Durnast", {258, 3}}};
    // Timing in force, so that the simulator's bounds can be computed.
    ASSERT_EQ(0, set(ids::FG_CAMERASIMULATOR_SELECT_MODE, 2));

    // Copied into a vector so that the white-balance cases can be appended for the colour designs.
    std::vector<Refusal> cases(std::begin(refusals), std::end(refusals));
    if (!isDurnast()) {
        for (std::int32_t id :
             {ids::FG_SCALINGFACTOR_RED, ids::FG_SCALINGFACTOR_GREEN, ids::FG_SCALINGFACTOR_BLUE}) {
            // The three gain bounds: 4.0 at the top, a value just below 0, and NaN.
            for (double gain : {4.0, -0.001, nan})
                cases.push_back({id, gain, true, nullptr, ERR_OUT_OF_RANGE});
        }
        // The red gain's design path differs between the Bayer design and the white-balance
        // design.
        const char* redGain = isVelmora() ? "Device1_Process0_Bayer_White_RedCoefficient"
                                          : "Device1_Process0_WhiteBalance_White_RedCoefficient";
        cases.push_back({ids::FG_SCALINGFACTOR_RED, 2.0, true, redGain, failed});
    }
    for (const Refusal& r : cases) {
        SCOPED_TRACE(std::to_string(r.id) + " = " + std::to_string(r.value));
        double value = r.value;
        // A −1 pixel or output format becomes this design's own code, so the injected write
        // failure and not the value causes the refusal.
        if (r.id == ids::FG_PIXELFORMAT && value < 0) value = formats.at(GetParam().name).first;
        if (r.id == ids::FG_FORMAT && value < 0) value = formats.at(GetParam().name).second;
        if (r.failingWrite != nullptr) {
            ASSERT_EQ(0, tavrin5_sim_failAccess(r.failingWrite, TAVRIN5_SIM_WRITE, failed, 0, 1));
        }
        // Taken after the injection is armed but before the set, so that it records the state the
        // failed set must return to.
        const std::vector<std::string> state = snapshot();
        const std::int32_t code =
            r.isDouble ? setDouble(r.id, value) : set(r.id, static_cast<std::int32_t>(value));
        EXPECT_EQ(r.code, code);
        EXPECT_EQ(state, snapshot());
        // Cleared after every case. A failure that a value refusal never reached would otherwise
        // hit a later case's write.
        tavrin5_sim_clearFailures();
    }
}

INSTANTIATE_TEST_SUITE_P(Area, ImageOutput, ::testing::ValuesIn(areaDeliverables), caseName);

}  // namespace
