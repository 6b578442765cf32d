// The checks and conversions of every writable line-only parameter of Ombrelt and Kivvel, as
// tables of cases through the exports: what is accepted, what it writes to the design in which
// order, what it reads back; and that every refused value leaves read-back, design and nodes alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/line/line_fixture.h"

namespace orbi::test {
namespace {

using Writes = std::vector<std::string>;

// One set of an int parameter: the expected return code and, for code 0, the expected design
// writes in order, with prefixes stripped as writesSince does. An accepted case with no writes
// means the value is only kept, as for the shaft-encoder mode while the encoder is off.
struct IntCase {
    std::int32_t id;
    std::int32_t value;
    std::int32_t code;
    Writes writes;  // in order, for an accepted value
};

// Gives SCOPED_TRACE a short "id=value" such as "8300=0" to name the failing row.
void PrintTo(const IntCase& c, std::ostream* out) {
    *out << c.id << "=" << c.value;
}

// The prefix of the trigger module's own parameters, which many of the writes below carry.
const std::string T = "Trigger_Trigger_";

// clang-format off
const IntCase intCases[] = {
    // ExSync output and line trigger input
    {8300, 0, 0, {T + "ExsyncEnable=0"}},
    {8300, 2, -6000, {}},
    {8420, 0, 0, {T + "ExsyncPolarity=1"}},
    {8420, 1, 0, {T + "ExsyncPolarity=0"}},
    {8420, 2, -6000, {}},
    {8112, 18, 0, {T + "LineTrgInSourceA=0", "Trigger_InputSignal_LineTrgInSourceA_Input_Select=10"}},
    {8112, 7, 0, {T + "LineTrgInSourceA=0", "Trigger_InputSignal_LineTrgInSourceA_Input_Select=7"}},
    {8112, 8, -6000, {}},
    {8112, -1, -6000, {}},
    {8115, 1, 0, {T + "LineTrgInPolarity=1"}},
    {8115, 2, -6000, {}},
    {24040, 1, 0, {T + "LineTrgDownscaler=1"}},
    {24040, 255, 0, {T + "LineTrgDownscaler=255"}},
    {24040, 0, -6000, {}},
    {24040, 256, -6000, {}},
    {24050, 255, 0, {T + "LineTrgPhase=255"}},
    {24050, 0, -6000, {}},
    {24050, 256, -6000, {}},
    // Line trigger mode: the design's numbering
    {8102, 1, 0, {T + "LineTriggerMode=0"}},
    {8102, 2, 0, {T + "LineTriggerMode=1"}},
    {8102, 5, 0, {T + "LineTriggerMode=3"}},
    {8102, 6, 0, {T + "LineTriggerMode=2"}},
    {8102, 0, -6000, {}}, {8102, 3, -6000, {}}, {8102, 4, -6000, {}}, {8102, 7, -6000, {}},
    // Shaft encoder (off at start: the mode only waits)
    {110065, 3, 0, {}},
    {110065, 0, -6000, {}},
    {110065, 4, -6000, {}},
    {9100, 3, 0, {T + "LineTrgInSourceB=1", "Trigger_InputSignal_LineTrgInSourceB_Input_Select=3"}},
    {9100, 16, 0, {T + "LineTrgInSourceB=1", "Trigger_InputSignal_LineTrgInSourceB_Input_Select=8"}},
    {9100, 20, -6000, {}},
    {9120, 1, 0, {T + "EncoderABLead=1"}},
    {9120, 2, -6000, {}},
    {200370, 0, 0, {T + "EncoderCompensation=0"}},
    {200370, 2, -6000, {}},
    {200371, 0xfffff, 0, {T + "EncoderCompensationCount=1048575"}},
    {200371, 0x100000, -6000, {}},
    {200371, -1, -6000, {}},
    {9110, 1, 0, {T + "EncoderABMode=3"}},  // the mode set above
    {9110, 2, -6000, {}},
    // Image trigger, flash and software trigger
    {8106, 0, 0, {T + "ImgTriggerEnable=0"}},
    {8106, -1, -6000, {}},
    {8113, 18, 0, {T + "ImgTrgInSource=2", "Trigger_InputSignal_ImgTrgInSource_Input_Select=10"}},
    {8113, -1, 0, {T + "ImgTrgInSource=4", "Trigger_InputSignal_ImgTrgInSource_Input_Select=0"}},
    {8113, -2, -6000, {}},
    {8116, 1, 0, {T + "ImgTrgInPolarity=1"}},
    {8116, 3, -6000, {}},
    {8118, 0xffff, 0, {T + "ImgTrgDelay=65535"}},
    {8118, 0x10000, -6000, {}},
    {8118, -1, -6000, {}},
    {110067, 0x1000000, 0, {}},  // free run: only kept
    {110067, 1, 0, {}},
    {110067, 0, -6000, {}},
    {110067, 0x1000001, -6000, {}},
    {8600, 0, 0, {T + "FlashEnable=0"}},
    {8600, 5, -6000, {}},
    {24060, 0, 0, {T + "FlashPolarity=1"}},
    {24060, 1, 0, {T + "FlashPolarity=0"}},
    {24060, -1, -6000, {}},
    {8700, 0xffff, 0, {T + "FlashDelay=65535"}},
    {8700, 0x10000, -6000, {}},
    {8800, 1, 0, {T + "SoftwareTrgPulse=1"}},
    {8800, 0, -6000, {}},
    {8801, 1, 0, {T + "SoftwareTrgInput=1"}},
    {8801, 2, -6000, {}},
    {8104, 1, -6000, {}}, {8104, 3, -6000, {}}, {8104, 4, -6000, {}}, {8104, 7, -6000, {}},
    // Routing: select value, then invert flag (start polarities are high active)
    {200386, 1031, 0, {"Trigger_OutputMapping_SelectGPO_Select2_SelectSignal_Select=24",
                       "Trigger_OutputMapping_SelectGPO_Select2_Polarity_Invert=0"}},
    {200412, 0, 0, {"Trigger_OutputMapping_SelectGPO_Select2_SelectSignal_Select=24",
                    "Trigger_OutputMapping_SelectGPO_Select2_Polarity_Invert=1"}},
    {200338, 5, 0, {"Trigger_OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select=0",
                    "Trigger_OutputMapping_CamTrigger0_SelectTrigger_Polarity_Invert=1"}},
    {200354, 0, 0, {"Trigger_OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select=0",
                    "Trigger_OutputMapping_CamTrigger0_SelectTrigger_Polarity_Invert=1"}},
    {200338, 4, 0, {"Trigger_OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select=0",
                    "Trigger_OutputMapping_CamTrigger0_SelectTrigger_Polarity_Invert=0"}},
    {200338, 2000, 0, {"Trigger_OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select=1",
                       "Trigger_OutputMapping_CamTrigger0_SelectTrigger_Polarity_Invert=1"}},
    {200384, 2100, -6000, {}},
    {200392, 1111, 0, {"Trigger_OutputMapping_SelectFrontGPO_Select0_SelectSignal_Select=32",
                       "Trigger_OutputMapping_SelectFrontGPO_Select0_Polarity_Invert=0"}},
    {200419, 2, -6000, {}},
    {200430, 2100, 0, {"Trigger_Analyzer_Analyzer1_Select_SelectSignal_Select=33",
                       "Trigger_Analyzer_Analyzer1_Select_Polarity_Invert=0"}},
    {200421, 0, 0, {"Trigger_Analyzer_Analyzer0_Select_SelectSignal_Select=1",
                    "Trigger_Analyzer_Analyzer0_Select_Polarity_Invert=1"}},
    {200442, 2103, 0, {"Trigger_Events_SelectCustomSignalEvent1_SelectSignal_Select=36",
                       "Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert=0"}},
    {200440, 3, -6000, {}},
    {200438, 1, 0, {"Trigger_Analyzer_Clear_Value=1", "Trigger_Analyzer_Clear_Value=0"}},
    {200438, 0, -6000, {}},
    // Digital outputs: GPO 3 then GPO 7, each select then invert
    {14020, 2, 0, {"Trigger_OutputMapping_SelectGPO_Select3_SelectSignal_Select=0",
                   "Trigger_OutputMapping_SelectGPO_Select3_Polarity_Invert=0",
                   "Trigger_OutputMapping_SelectGPO_Select7_SelectSignal_Select=0",
                   "Trigger_OutputMapping_SelectGPO_Select7_Polarity_Invert=1"}},
    {14020, -1, 0, {}},
    {14020, 4, -6000, {}},
    {14020, -2, -6000, {}},
};
// clang-format on

class LineIntSetters : public LineBoardTest {};

// All rows run in order on one board, so each starts from the state earlier rows left: the row of
// 9110 expects EncoderABMode=3 because the row of 110065 set mode 3 before it. A refused row must
// leave the snapshot unchanged and write nothing. An accepted row must write exactly its list and
// read back its value.
TEST_P(LineIntSetters, EveryCaseChecksConvertsAndWritesInOrder) {
    for (const IntCase& c : intCases) {
        SCOPED_TRACE(testing::PrintToString(c));
        const std::vector<std::string> before = snapshot();
        // The mark is taken after the snapshot, so only writes caused by this set are compared.
        const std::uint64_t mark = tavrin5::sim::mark();
        // ASSERT rather than EXPECT: a wrong code leaves the board in a state the later rows do
        // not assume, so the loop stops here.
        ASSERT_EQ(c.code, set(c.id, c.value));
        if (c.code != 0) {
            EXPECT_EQ(before, snapshot());
            EXPECT_TRUE(writesSince(mark).empty());
            continue;
        }
        EXPECT_EQ(c.writes, writesSince(mark));
        // The digital outputs read back the levels GPO 3 and 7 hold, which -1 leaves as they were.
        if (c.id == 14020 && c.value == -1) continue;
        EXPECT_EQ(c.value, getInt(c.id));
    }
}

// One set of a time. The path is read only for accepted rows; refused rows continue before it is
// used, so they leave it null.
struct DoubleCase {
    std::int32_t id;
    double value;
    std::int32_t code;
    const char* path;       // the design parameter of the time
    std::int32_t prescale;  // the debounce prescaler written after it, -1 for none
};

void PrintTo(const DoubleCase& c, std::ostream* out) {
    *out << c.id << "=" << c.value;
}

// Non-finite inputs that the time setters must refuse.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// With the period at 100 and line trigger mode 1 (grabber controlled), set before the table runs.
const DoubleCase doubleCases[] = {
    {96, 0.512, 0, "ExsyncPeriod", -1},
    {96, 2097.144, 0, "ExsyncPeriod", -1},
    {96, 100.0, 0, "ExsyncPeriod", -1},
    {96, 0.511, -6000, nullptr, -1},
    {96, 2097.145, -6000, nullptr, -1},
    {96, nan, -6000, nullptr, -1},
    {96, inf, -6000, nullptr, -1},
    {10030, 100.0, 0, "ExsyncExposure", -1},
    {10030, 0.512, 0, "ExsyncExposure", -1},
    {10030, 100.001, -6000, nullptr, -1},
    {10030, 0.511, -6000, nullptr, -1},
    {10030, nan, -6000, nullptr, -1},
    {8900, 100.0, 0, "Exsync2Delay", -1},
    {8900, 0.0, 0, "Exsync2Delay", -1},
    {8900, 100.001, -6000, nullptr, -1},
    {8900, -0.5, -6000, nullptr, -1},
    {8900, nan, -6000, nullptr, -1},
    {110063, 0.008, 0, "LineTrgDebouncingTime", 0},
    {110063, 0.5, 0, "LineTrgDebouncingTime", 21},
    {110063, 1.0, 0, "LineTrgDebouncingTime", 42},
    {110063, 0.012, 0, "LineTrgDebouncingTime", 1},  // 0.5 units round up
    {110063, 30.0, 0, "LineTrgDebouncingTime", 1250},
    {110063, 0.007, -6000, nullptr, -1},
    {110063, 30.001, -6000, nullptr, -1},
    {110063, nan, -6000, nullptr, -1},
    {110064, 0.008, 0, "ImgTrgDebouncingTime", -1},
    {110064, 30.0, 0, "ImgTrgDebouncingTime", -1},
    {110064, 30.001, -6000, nullptr, -1},
    {110064, nan, -6000, nullptr, -1},
};

class LineDoubleSetters : public LineBoardTest {};

// Mode 1 and a period of 100 are set first because the exposure limit follows the period in that
// mode, so 10030 accepts 100.0 but refuses 100.001; the rows of 8900 also stop at 100. Read-back
// must equal the value exactly. The design text, read with stod, must match to within gtest's four
// units in the last place.
TEST_P(LineDoubleSetters, EveryCaseChecksAndWritesTheTimeAsItIs) {
    ASSERT_EQ(0, set(8102, 1));
    ASSERT_EQ(0, setDouble(96, 100.0));
    for (const DoubleCase& c : doubleCases) {
        SCOPED_TRACE(testing::PrintToString(c));
        const std::vector<std::string> before = snapshot();
        const std::uint64_t mark = tavrin5::sim::mark();
        ASSERT_EQ(c.code, setDouble(c.id, c.value));
        if (c.code != 0) {
            EXPECT_EQ(before, snapshot());
            EXPECT_TRUE(writesSince(mark).empty());
            continue;
        }
        // EXPECT_EQ with no tolerance: the value read back must be the very double given, such as
        // 2097.144, not a rounding of it.
        EXPECT_EQ(c.value, getDouble(c.id));
        EXPECT_DOUBLE_EQ(c.value,
                         std::stod(design("Device1_Process0_Trigger_Trigger_" + std::string(c.path))));
        const Writes writes = writesSince(mark);
        // One write for the time, or two when the debounce prescaler follows. The expected
        // prescalers fit the time divided by 0.024, rounded to nearest with halves up: 0.5 gives
        // 20.83, so 21; 0.012 gives exactly 0.5, so 1; 30 gives 1250.
        ASSERT_EQ(c.prescale < 0 ? 1u : 2u, writes.size());
        if (c.prescale >= 0) {
            EXPECT_EQ("Trigger_Inputs_Debounce8_Prescale_Period=" + std::to_string(c.prescale), writes[1]);
        }
        // An accepted period row changes the period, so it is set back to 100 before the exposure
        // and delay rows that rely on it. Refused rows changed nothing and have already continued
        // above.
        if (c.id == 96) {
            ASSERT_EQ(0, setDouble(96, 100.0));  // the period the later cases assume
        }
    }
}

// The mode is set before each exposure. In modes 1 and 6 the limit is the period of 100, while
// modes 2 and 5 take exposures above it up to 1048.568, so 1048.569 is refused in mode 2 as in
// mode 1.
TEST_P(LineDoubleSetters, ExposureLimitFollowsTheLineTriggerMode) {
    ASSERT_EQ(0, setDouble(96, 100.0));
    struct Case {
        std::int32_t mode;
        double exposure;
        std::int32_t code;
    };
    const Case cases[] = {{1, 100.0, 0},    {1, 100.001, -6000},  {6, 100.001, -6000}, {2, 1000.0, 0},
                          {5, 1048.568, 0}, {2, 1048.569, -6000}, {1, 1048.569, -6000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.exposure));
        ASSERT_EQ(0, set(8102, c.mode));
        EXPECT_EQ(c.code, setDouble(10030, c.exposure));
    }
}

// Each suite runs once per deliverable, with its tests suffixed by lineCaseName as /Ombrelt and
// /Kivvel.
INSTANTIATE_TEST_SUITE_P(Line, LineIntSetters, ::testing::ValuesIn(lineDeliverables), lineCaseName);
INSTANTIATE_TEST_SUITE_P(Line, LineDoubleSetters, ::testing::ValuesIn(lineDeliverables), lineCaseName);

}  // namespace
}  // namespace orbi::test
