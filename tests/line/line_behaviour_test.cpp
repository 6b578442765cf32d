// Line-scan handlers through the exports beyond single values: the ordered design writes of the
// geometry and the image trigger window, the range and access refreshes, the values that come from
// the design, and what a failing design write leaves behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "applets/line/fg_zo_wrapper_impl.h"
#include "framework/error_codes.h"
#include "tests/common/failed_set_sweep.h"
#include "tests/line/line_fixture.h"

namespace orbi::test {
namespace {

using Writes = std::vector<std::string>;

class LineBehaviour : public LineBoardTest {};

TEST_P(LineBehaviour, GeometryWritesTheBufferInItsOrderAndTheWindowToTheImageTrigger) {
    ASSERT_EQ(0, set(200221, 2000));  // sensor height
    std::uint64_t mark = tavrin5::sim::mark();
    ASSERT_EQ(0, set(300, 8));
    EXPECT_EQ((Writes{"Buffer_0_SensorWidth=1032", "Buffer_0_SensorHeight=1", "Buffer_0_XMirror=0",
                      "Buffer_0_YMirror=0", "Buffer_0_PixelFormat=8", "Buffer_0_XLength=1024",
                      "Buffer_0_XOffset=8", "Buffer_0_YLength=1024"}),
              writesSince(mark));
    ASSERT_EQ(0, set(300, 0));
    ASSERT_EQ(0, set(200220, 4096));

    // Top to bottom: the height is in place before the mirrors turn; back, after them.
    mark = tavrin5::sim::mark();
    ASSERT_EQ(0, set(300112, 1));
    ASSERT_EQ(0, set(300112, 3));
    EXPECT_EQ(
        (Writes{"Buffer_0_SensorWidth=4096", "Buffer_0_SensorHeight=1", "Buffer_0_XMirror=1",
                "Buffer_0_YMirror=0", "Buffer_0_PixelFormat=8", "Buffer_0_XLength=1024", "Buffer_0_XOffset=0",
                "Buffer_0_YLength=1024", "Buffer_0_SensorWidth=4096", "Buffer_0_SensorHeight=2000",
                "Buffer_0_XMirror=1", "Buffer_0_YMirror=1", "Buffer_0_PixelFormat=8", "Buffer_0_XLength=1024",
                "Buffer_0_XOffset=0", "Buffer_0_YLength=1024"}),
        writesSince(mark));
    mark = tavrin5::sim::mark();
    ASSERT_EQ(0, set(300112, 0));
    const Writes back = writesSince(mark);
    ASSERT_EQ(8u, back.size());
    EXPECT_EQ((Writes{"Buffer_0_XMirror=0", "Buffer_0_YMirror=0", "Buffer_0_SensorHeight=1"}),
              Writes(back.begin() + 1, back.begin() + 4));

    // The vertical window goes to the image trigger, offset cleared first.
    mark = tavrin5::sim::mark();
    ASSERT_EQ(0, set(400, 5));
    const Writes y = writesSince(mark);
    ASSERT_EQ(12u, y.size());
    EXPECT_EQ((Writes{"Trigger_Trigger_YOffset=0", "Trigger_Trigger_YLength=1024",
                      "Trigger_Trigger_YOffset=5", "ImageHeight_ImageHeight=1024"}),
              Writes(y.begin() + 8, y.end()));
}

TEST_P(LineBehaviour, ImageTriggerModeChoosesTheWindowLengthAndTheInputsAccess) {
    ASSERT_EQ(0, set(400, 5));
    ASSERT_EQ(0, set(200, 1000));
    struct Case {
        std::int32_t mode;
        const char* designMode;
        const char* gated;
        const char* length;
        std::int32_t inputAccess;
        std::int32_t heightAccess;
    };
    const Case cases[] = {{6, "2", "1", "8388607", 7, 1},
                          {8, "1", "0", "1024", 7, 7},
                          {2, "1", "0", "1000", 7, 1},
                          {5, "2", "0", "1000", 7, 1},
                          {0, "0", "0", "1000", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::uint64_t mark = tavrin5::sim::mark();
        ASSERT_EQ(0, set(8104, c.mode));
        EXPECT_EQ((Writes{std::string("Trigger_Trigger_ImgTriggerMode=") + c.designMode,
                          std::string("Trigger_Trigger_MaxGatedHeight=") + c.gated,
                          "Trigger_Trigger_YOffset=0", std::string("Trigger_Trigger_YLength=") + c.length,
                          "Trigger_Trigger_YOffset=5", "ImageHeight_ImageHeight=1000"}),
                  writesSince(mark));
        for (std::int32_t id : {8113, 8116, 8118, 110064}) EXPECT_EQ(c.inputAccess, nodeAccess(id)) << id;
        EXPECT_EQ(c.heightAccess, nodeAccess(110067));
    }
    // In the multi-buffer trigger the async height rewrites the window at once.
    ASSERT_EQ(0, set(8104, 8));
    const std::uint64_t mark = tavrin5::sim::mark();
    ASSERT_EQ(0, set(110067, 77));
    EXPECT_EQ(
        (Writes{"Trigger_Trigger_YOffset=0", "Trigger_Trigger_YLength=77", "Trigger_Trigger_YOffset=5"}),
        writesSince(mark));
}

TEST_P(LineBehaviour, LineTriggerModeAndEncoderSwitchSetTheAccessOfTheirInputs) {
    const std::int32_t inputs[] = {8112, 8115, 110063, 24040, 24050, 9110};
    const std::int32_t encoder[] = {110065, 9100, 9120, 200370, 200371};
    ASSERT_EQ(0, set(9110, 0));
    ASSERT_EQ(0, set(8102, 2));
    for (std::int32_t id : inputs) EXPECT_EQ(7, nodeAccess(id)) << id;
    for (std::int32_t id : encoder) EXPECT_EQ(1, nodeAccess(id)) << id;  // the encoder is off

    ASSERT_EQ(0, set(110065, 3));
    std::uint64_t mark = tavrin5::sim::mark();
    ASSERT_EQ(0, set(9110, 1));
    EXPECT_EQ(Writes{"Trigger_Trigger_EncoderABMode=3"}, writesSince(mark));
    for (std::int32_t id : encoder) EXPECT_EQ(7, nodeAccess(id)) << id;

    ASSERT_EQ(0, set(8102, 6));
    for (std::int32_t id : inputs) EXPECT_EQ(1, nodeAccess(id)) << id;
    for (std::int32_t id : encoder) EXPECT_EQ(1, nodeAccess(id)) << id;
    mark = tavrin5::sim::mark();
    ASSERT_EQ(0, set(110065, 2));  // on: the mode goes to the design
    EXPECT_EQ(Writes{"Trigger_Trigger_EncoderABMode=2"}, writesSince(mark));

    ASSERT_EQ(0, set(8102, 5));
    for (std::int32_t id : encoder) EXPECT_EQ(7, nodeAccess(id)) << id;
    mark = tavrin5::sim::mark();
    ASSERT_EQ(0, set(9110, 0));
    EXPECT_EQ(Writes{"Trigger_Trigger_EncoderABMode=0"}, writesSince(mark));
    for (std::int32_t id : encoder) EXPECT_EQ(1, nodeAccess(id)) << id;
}

TEST_P(LineBehaviour, PeriodAndModeRefreshTheExposureAndDelayMaxima) {
    ASSERT_EQ(0, set(8102, 1));
    ASSERT_EQ(0, setDouble(10030, 50.0));
    ASSERT_EQ(0, setDouble(96, 40.0));
    // The exposure beyond the new period stays; only the maxima follow.
    EXPECT_EQ(50.0, getDouble(10030));
    EXPECT_EQ(40.0, nodeMax(10030));
    EXPECT_EQ(40.0, nodeMax(8900));
    ASSERT_EQ(0, setDouble(96, 2000.0));
    EXPECT_EQ(1048.568, nodeMax(10030));
    EXPECT_EQ(2000.0, nodeMax(8900));
    ASSERT_EQ(0, setDouble(96, 500.0));
    ASSERT_EQ(0, set(8102, 2));
    EXPECT_EQ(1048.568, nodeMax(10030));
    ASSERT_EQ(0, set(8102, 6));
    EXPECT_EQ(500.0, nodeMax(10030));
}

TEST_P(LineBehaviour, GeometryRefreshesItsRanges) {
    ASSERT_EQ(0, set(300, 1024));
    EXPECT_EQ(65536.0 - 1024, nodeMax(100));
    ASSERT_EQ(0, set(100, 2048));
    EXPECT_EQ(65536.0 - 2048, nodeMax(300));
    // Below the Y mirror the frame buffer bounds the sensor; the window bounds each other.
    ASSERT_EQ(0, set(200220, 4096));
    ASSERT_EQ(0, set(300, 0));
    ASSERT_EQ(0, set(100, 1024));
    ASSERT_EQ(0, set(300112, 2));
    const double heightCapacity = nodeMax(200221);
    EXPECT_LT(heightCapacity, 8388607.0);
    EXPECT_GT(heightCapacity, 1024.0);
    ASSERT_EQ(0, set(200, 1000));
    EXPECT_EQ(24.0, nodeMax(400));
    ASSERT_EQ(0, set(400, 24));
    EXPECT_EQ(1000.0, nodeMax(200));
    EXPECT_EQ(-6000, set(200, 1001));
    EXPECT_EQ(-6000, set(400, 25));
    EXPECT_EQ(-6000, set(200221, static_cast<std::int32_t>(heightCapacity) + 1));
    // Top left: the window is free up to the line cap.
    ASSERT_EQ(0, set(300112, 0));
    EXPECT_EQ(8388607.0, nodeMax(200));
    EXPECT_EQ(0, set(400, 8388607));
    EXPECT_EQ(-6000, set(400, 8388608));
}

TEST_P(LineBehaviour, WidthStepsAndLimitsAreThoseOfTheDeliverable) {
    const std::int32_t step = rgb() ? 4 : 8;
    EXPECT_EQ(-6000, set(100, step - 1));
    EXPECT_EQ(-7080, set(100, step + step / 2));
    EXPECT_EQ(-6000, set(100, 65537));  // too large and off the step
    EXPECT_EQ(-6000, set(200220, step - 1));
    EXPECT_EQ(0, set(200220, 65536));
    ASSERT_EQ(0, set(200220, 1024));
    ASSERT_EQ(0, set(300112, 1));
    EXPECT_EQ(rgb() ? -6000 : 0, set(200220, 16385));
    EXPECT_EQ(-6000, set(200220, 32769));
    EXPECT_EQ(-6000, set(300112, 4));
    EXPECT_EQ(rgb() ? 1025 : 257, getInt(200368));
    EXPECT_EQ(-6000, set(200368, rgb() ? 257 : 1025));
    const std::uint64_t mark = tavrin5::sim::mark();
    ASSERT_EQ(0, set(200368, rgb() ? 1027 : 259));
    const Writes writes = writesSince(mark);
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ("Buffer_0_PixelFormat=12", writes.front());
}

TEST_P(LineBehaviour, WindowChecksDoNotWrapAroundTwoToTheThirtyTwo) {
    // The checks read only the deliverable's constants: a wrapper built here, not started, has them.
    const line::FgZoWrapperImpl w(1, GetParam().definition());
    EXPECT_THROW(w.checkXWindow(0, 1024, 0xfffffffcu, 8), std::int32_t);
    EXPECT_THROW(w.checkYWindow(2, 1024, 0xfffffffcu, 8), std::int32_t);
    EXPECT_THROW(w.checkXWindow(1, 1024, 0xfffffc00u, 0x800), std::int32_t);
    EXPECT_NO_THROW(w.checkXWindow(0, 1024, 65528, 8));
}

TEST_P(LineBehaviour, ReadingsComeFromTheDesign) {
    setDesign("Device1_Process1_Trigger_Analyzer_Difference_Status", "0x1FFFFFFFF");
    EXPECT_EQ(-1, board->getInt64(200439));
    setDesign("Device1_Process1_Trigger_Analyzer_Difference_Status", "0x0FFFFFFFF");
    EXPECT_EQ(4294967295, board->getInt64(200439));
    setDesign("Device1_Process0_Trigger_Trigger_EncoderCompensationCount", "321");
    EXPECT_EQ(321, getInt(200371));
    setDesign("Device1_Process0_Trigger_Trigger_ImgTrgIsBusy", "1");
    EXPECT_EQ(1, getInt(110066));
    setDesign("Device1_Process1_Trigger_Inputs_InputStatus_Status", "9");
    EXPECT_EQ(9, getInt(14010));
    setDesign("Device1_Process1_Trigger_Analyzer_Analyzer1_PeriodMax", "12.5");
    EXPECT_EQ(12.5, getDouble(200433));
    setDesign("Device1_Process1_Trigger_Analyzer_Analyzer1_PulseCountSignal_Status", "17");
    EXPECT_EQ(17, getInt(200435));
    tavrin5_sim_failAccess("Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodMin", TAVRIN5_SIM_READ, -3007,
                           0, 1);
    double value = 0;
    EXPECT_EQ(-3007, board->get(200424, &value));
}

TEST_P(LineBehaviour, DigitalOutputsFollowTheLevelsOfGpo3And7) {
    ASSERT_EQ(0, set(14020, 2));
    EXPECT_EQ(2, getInt(14020));
    EXPECT_EQ(4, getInt(200387));
    EXPECT_EQ(5, getInt(200391));
    ASSERT_EQ(0, set(200387, 2002));  // a signal on GPO 3
    EXPECT_EQ(-1, getInt(14020));
    ASSERT_EQ(0, set(14020, -1));
    EXPECT_EQ(-1, getInt(14020));
    ASSERT_EQ(0, set(14020, 3));
    EXPECT_EQ(3, getInt(14020));
}

// A refused design write: the cached value back, the read-back true to the design, the node
// access as it was (it switches only after the design took the value).
TEST_P(LineBehaviour, AFailedDesignWriteLeavesValueAndAccessAsTheDesignHasThem) {
    ASSERT_EQ(0, set(8102, 1));
    failNextWrite("Device1_Process0_Trigger_Trigger_LineTriggerMode");
    EXPECT_EQ(-3005, set(8102, 2));
    EXPECT_EQ(1, getInt(8102));
    EXPECT_EQ(1, nodeAccess(8112));

    ASSERT_EQ(0, set(8104, 0));
    failNextWrite("Device1_Process0_Trigger_Trigger_ImgTriggerMode");
    EXPECT_EQ(-3005, set(8104, 8));
    EXPECT_EQ(0, getInt(8104));
    EXPECT_EQ(1, nodeAccess(110067));
    EXPECT_EQ(1, nodeAccess(8113));
    failNextWrite("Device1_Process0_ImageHeight_ImageHeight");  // the last write of the mode
    EXPECT_EQ(-3005, set(8104, 8));
    EXPECT_EQ(1, nodeAccess(110067));

    failNextWrite("Device1_Process0_Trigger_Trigger_EncoderABMode");
    EXPECT_EQ(-3005, set(9110, 1));
    EXPECT_EQ(0, getInt(9110));

    // Routing: the invert flag fails after the select went through, which is written back.
    const std::string select4 =
        "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select4_SelectSignal_Select";
    const std::string before4 = design(select4);
    ASSERT_NE("21", before4);  // the select of signal 1001
    failNextWrite("Device1_Process1_Trigger_OutputMapping_SelectGPO_Select4_Polarity_Invert");
    EXPECT_EQ(-3005, set(200388, 1001));
    EXPECT_EQ(5, getInt(200388));
    EXPECT_EQ(before4, design(select4));

    // Digital outputs: GPO 3 goes back to its level when GPO 7 fails.
    const std::string invert3 = "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select3_Polarity_Invert";
    ASSERT_EQ(0, set(200387, 5));
    ASSERT_EQ("1", design(invert3));
    failNextWrite("Device1_Process1_Trigger_OutputMapping_SelectGPO_Select7_SelectSignal_Select");
    EXPECT_EQ(-3005, set(14020, 0));
    EXPECT_EQ(5, getInt(200387));
    EXPECT_EQ("1", design(invert3));
    EXPECT_EQ(5, getInt(200391));

    failNextWrite("Device1_Process0_Buffer_0_XLength");
    EXPECT_EQ(-3005, set(100, 512));
    EXPECT_EQ(1024, getInt(100));

    if (rgb()) {
        ASSERT_EQ(0, set(110017, 3));
        failNextWrite("Device1_Process0_LookupTable_EnableLUT_Value");
        EXPECT_EQ(-3005, set(12030, 1));
        EXPECT_EQ(0, getInt(12030));
        EXPECT_EQ(1, nodeAccess(300002));
        ASSERT_EQ(0, set(12030, 1));
        EXPECT_EQ(7, nodeAccess(300002));
    }
}

// The camera simulator as in the area-scan applets: a switch that fails at any of its design
// accesses puts back everything it wrote.
TEST_P(LineBehaviour, AFailedSelectModeSwitchIsPutBackWhole) {
    const std::string path =
        (outputDirectory() / (std::string(GetParam().name) + os::libraryExtension())).string();
    expectEveryFailedSelectModeSwitchPutBack({[&] {
                                                  board.reset();
                                                  tavrin5_sim_reset();
                                                  board = startedBoard(keptLibrary(path), 0, 1);
                                              },
                                              [&](std::int32_t mode) {
                                                  if (board == nullptr) return -1;
                                                  return set(common::FG_CAMERASIMULATOR_SELECT_MODE, mode);
                                              },
                                              [&] { return snapshot(); }});
}

// Started without its start-up defaults, the board's design holds the image's own values, which the
// cached values do not tell: a set failing at its n-th design write puts back what the design held.
TEST_P(LineBehaviour, ASetFailingOnABoardWithoutStartUpDefaultsPutsBackWhatTheDesignHeld) {
    struct Case {
        const char* what;
        std::int32_t id;
        double value;
        bool isDouble;
        std::uint32_t failingWrite;
    };
    const Case cases[] = {
        {"digital output of GPO 3 and 7", line::FG_DIGIO_OUTPUT, 2, false, 3},
        {"simulator line rate", common::FG_CAMERASIMULATOR_LINERATE, 5000.0, true, 4},
    };
    const std::string path =
        (outputDirectory() / (std::string(GetParam().name) + os::libraryExtension())).string();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", design write " + std::to_string(c.failingWrite) + " failing");
        board.reset();
        tavrin5_sim_reset();
        board = startedBoard(keptLibrary(path), 0, 1);
        ASSERT_NE(nullptr, board);
        const std::vector<std::string> before = snapshot();
        ASSERT_EQ(0, tavrin5_sim_failAccess("*", TAVRIN5_SIM_WRITE, -3005, c.failingWrite - 1, 1));
        EXPECT_EQ(-3005,
                  c.isDouble ? setDouble(c.id, c.value) : set(c.id, static_cast<std::int32_t>(c.value)));
        tavrin5_sim_clearFailures();
        const std::string changed = snapshotDifference(before, snapshot());
        EXPECT_TRUE(changed.empty()) << "left changed:" << changed;
    }
}

INSTANTIATE_TEST_SUITE_P(Line, LineBehaviour, ::testing::ValuesIn(lineDeliverables), lineCaseName);

}  // namespace
}  // namespace orbi::test
