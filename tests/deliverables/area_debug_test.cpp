// Debug image injection of the area-scan deliverables through their exports on the simulated
// board. Each design has two sources: 0 "Camera input" (Inject, path DebugCameraIn) and 1 "Output
// format" (InjectMonitor, path DebugOutputFormat).
#include <functional>

#include "tests/deliverables/lut_fixture.h"

using namespace orbi::test;
namespace ids = orbi::common;

namespace {

// These tests drive the debug-injection parameters of every LUT case of the area-scan deliverables
// on a simulated board, and check what reaches the design through the simulator's journal. SetUp
// starts a LutBoard for the case, and TearDown resets the simulator after each test.
// FG_DEBUGSOURCE picks the design path that later writes address: source 0 is INJECT and source 1
// is MONITOR. The monitor nodes' access and pixel range follow that choice. Each check takes a
// journal mark before an action and then reads the entries recorded after it.
constexpr std::int32_t ERR_OUT_OF_RANGE = -6000;
// Error codes the exports return, compared by value; the tests below show which calls produce each
// one.
constexpr std::int32_t ERR_INVALID_ARGUMENT = -2070;
constexpr std::int32_t ERR_INTERNAL = -2031;
// The code the simulator is told to return on a failing design access; the tests expect
// ERR_INTERNAL back rather than this code.
constexpr std::int32_t INJECTED = -4711;
// Design path prefixes of source 0 and source 1; path() appends a node suffix to one of them.
constexpr char INJECT[] = "Device1_Process0_DebugCameraIn";
constexpr char MONITOR[] = "Device1_Process0_DebugOutputFormat";

// Builds a design node name, e.g. path(MONITOR, "_DebugFile") gives
// "Device1_Process0_DebugOutputFormat_DebugFile".
std::string path(const char* source, const char* suffix) {
    return std::string(source) + suffix;
}

// Parameterised over LutCase; a case's largest field is the pixel maximum the output monitor
// reports once source 1 is selected.
class AreaDebug : public ::testing::TestWithParam<LutCase> {
protected:
    void SetUp() override {
        board = std::make_unique<LutBoard>(GetParam());
        // A fatal failure here stops the test before its body runs on a board that did not start.
        ASSERT_TRUE(board->started());
    }
    void TearDown() override { tavrin5_sim_reset(); }
    tavrin5::host::Board& b() { return board->board(); }
    // Reads a node's current text straight from the simulator, bypassing the exports, so a test
    // can see what an export actually wrote.
    std::string design(const std::string& name) { return tavrin5::sim::value(b().boardIndex(), name); }
    // Changes a design value behind the exports, the way the hardware would, so later gets show
    // whether they read the design or a cached copy.
    void setDesign(const std::string& name, const char* text) {
        ASSERT_EQ(0, tavrin5_sim_setValue(b().boardIndex(), name.c_str(), text));
    }
    // Only write entries recorded after mark, in the order they happened.
    std::vector<tavrin5::sim::JournalEntry> writesSince(std::uint64_t mark) {
        return tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE);
    }

    std::unique_ptr<LutBoard> board;
};

TEST_P(AreaDebug, SelectingASourceSwitchesTheMonitorNodes) {
    // Source 0 is the default after start-up.
    EXPECT_EQ("Camera input", b().getString(ids::FG_DEBUGSOURCENAME));
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_DEBUGSOURCE, 1));
    EXPECT_EQ(1, b().getInt(ids::FG_DEBUGSOURCE));
    EXPECT_EQ("Output format", b().getString(ids::FG_DEBUGSOURCENAME));
    // With source 1 selected, the output-enable node reports access 7 and the pixel node's range
    // reaches the case's largest; source 0 switches them back to 1 and 0.
    EXPECT_EQ(7, board->access(ids::FG_DEBUGOUTENABLE));
    EXPECT_EQ(GetParam().largest, board->node(ids::FG_DEBUGOUTPIXEL)->value.uint32Range.max);

    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_DEBUGSOURCE, 0));
    EXPECT_EQ(1, board->access(ids::FG_DEBUGOUTENABLE));
    EXPECT_EQ(0u, board->node(ids::FG_DEBUGOUTPIXEL)->value.uint32Range.max);

    // Two sources were read at start-up, so only 0 and 1 are accepted.
    for (std::int32_t refused : {2, -1}) {
        EXPECT_EQ(ERR_OUT_OF_RANGE, b().set<std::int32_t>(ids::FG_DEBUGSOURCE, refused)) << refused;
    }
    // The design now announces more sources than start-up read: only those read can be chosen.
    setDesign("Device1_Process0_Debug_Entries", "5");
    // Index 3 is still refused, because the bound is the count read at start-up and not the
    // design's new count of 5.
    EXPECT_EQ(ERR_OUT_OF_RANGE, b().set<std::int32_t>(ids::FG_DEBUGSOURCE, 3));
    EXPECT_EQ(0, b().set<std::int32_t>(ids::FG_DEBUGSOURCE, 1));
    // And fewer: the design's count bounds them too.
    setDesign("Device1_Process0_Debug_Entries", "1");
    // With the design now counting 1, index 1 is refused, while the earlier selection of 1 and its
    // node access stay in place.
    EXPECT_EQ(ERR_OUT_OF_RANGE, b().set<std::int32_t>(ids::FG_DEBUGSOURCE, 1));
    EXPECT_EQ(1, b().getInt(ids::FG_DEBUGSOURCE));
    EXPECT_EQ(7, board->access(ids::FG_DEBUGOUTENABLE));
}

TEST_P(AreaDebug, EnableBitsKeepEachOther) {
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_DEBUGSOURCE, 1));
    // Mode 2 means output enable is set. Enabling input writes 3, so input is bit value 1 and
    // output bit value 2; clearing output then leaves 1.
    setDesign(path(MONITOR, "_OperationMode"), "2");
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_DEBUGINENABLE, 1));
    EXPECT_EQ("3", design(path(MONITOR, "_OperationMode")));
    EXPECT_EQ(1, b().getInt(ids::FG_DEBUGOUTENABLE));
    EXPECT_EQ(1, b().getInt(ids::FG_DEBUGINENABLE));
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_DEBUGOUTENABLE, 0));
    EXPECT_EQ("1", design(path(MONITOR, "_OperationMode")));
    EXPECT_EQ(0, b().getInt(ids::FG_DEBUGOUTENABLE));

    // The monitor's position and pixel are read from the design on each get, so values changed
    // there show up without any set.
    setDesign(path(MONITOR, "_XPosition"), "17");
    setDesign(path(MONITOR, "_YPosition"), "4");
    setDesign(path(MONITOR, "_PixelValue"), "300");
    EXPECT_EQ(17, b().getInt(ids::FG_DEBUGOUTXPOS));
    EXPECT_EQ(4, b().getInt(ids::FG_DEBUGOUTYPOS));
    EXPECT_EQ(300, b().getInt(ids::FG_DEBUGOUTPIXEL));
}

TEST_P(AreaDebug, AnInjectSourceHasNoMonitor) {
    setDesign(path(INJECT, "_OperationMode"), "2");
    const std::uint64_t mark = tavrin5::sim::mark();
    // Source 0 has no monitor: enabling output is accepted but writes nothing to the design.
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_DEBUGOUTENABLE, 1));
    EXPECT_TRUE(writesSince(mark).empty());
    // A second mark isolates the gets, which must answer 0 without any design read.
    const std::uint64_t reads = tavrin5::sim::mark();
    EXPECT_EQ(0, b().getInt(ids::FG_DEBUGOUTENABLE));
    EXPECT_EQ(0, b().getInt(ids::FG_DEBUGOUTXPOS));
    EXPECT_EQ(0, b().getInt(ids::FG_DEBUGOUTYPOS));
    EXPECT_EQ(0, b().getInt(ids::FG_DEBUGOUTPIXEL));
    EXPECT_TRUE(tavrin5::sim::journalSince(reads, TAVRIN5_SIM_READ).empty());
    // Injection keeps the monitor bit the design holds.
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_DEBUGINENABLE, 1));
    EXPECT_EQ("1", design(path(INJECT, "_OperationMode")));
    EXPECT_EQ(1, b().getInt(ids::FG_DEBUGREADY));
}

TEST_P(AreaDebug, InjectionWritesGoToTheSelectedSource) {
    // The first pass runs on the default source 0; the set at the end of the pass selects source 1
    // for the second pass.
    for (const char* source : {INJECT, MONITOR}) {
        SCOPED_TRACE(source);
        const std::string sourcePath(source);
        const std::uint64_t mark = tavrin5::sim::mark();
        // Setting insert twice gives two writes, so equal values are not suppressed.
        ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_DEBUGINSERT, 1));
        ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_DEBUGINSERT, 1));
        // 2^57 - 1 = 144115188075855871 is the largest pixel accepted; 2^57 is refused in
        // RefusedValuesChangeNothing.
        ASSERT_EQ(0, b().set<std::uint64_t>(ids::FG_DEBUGWRITEPIXEL, (std::uint64_t{1} << 57) - 1));
        ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_DEBUGWRITEFLAG, 1));
        ASSERT_EQ(0, b().set<std::string>(ids::FG_DEBUGFILE, "frame.raw"));
        struct Write {
            std::string name;
            std::int32_t valueType;
            std::string value;
        };
        const std::vector<Write> expected = {
            {sourcePath + "_Insert", 2, "1"},
            {sourcePath + "_Insert", 2, "1"},
            {sourcePath + "_Inject_WritePixel", 4, "144115188075855871"},
            {sourcePath + "_Inject_WriteFlag", 2, "1"},
            {sourcePath + "_DebugFile", 6, "frame.raw"},
        };
        const auto writes = writesSince(mark);
        // ASSERT so that the indexed loop below never reads past the shorter vector.
        ASSERT_EQ(expected.size(), writes.size());
        for (std::size_t k = 0; k < writes.size(); ++k) {
            EXPECT_EQ(expected[k].name, writes[k].name);
            EXPECT_EQ(expected[k].valueType, writes[k].valueType);
            EXPECT_EQ(expected[k].value, writes[k].value);
            EXPECT_EQ(0, writes[k].result);
        }
        // The read-backs return the last values set.
        EXPECT_EQ(1, b().getInt(ids::FG_DEBUGINSERT));
        EXPECT_EQ((std::uint64_t{1} << 57) - 1, b().getUInt64(ids::FG_DEBUGWRITEPIXEL));
        EXPECT_EQ(1, b().getInt(ids::FG_DEBUGWRITEFLAG));
        ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_DEBUGSOURCE, 1));
    }
}

// The debug file lives in the design: written there, read back from there.
TEST_P(AreaDebug, DebugFileRoundTripThroughTheDesign) {
    // Source 0 is selected, so the file goes to INJECT's _DebugFile node.
    ASSERT_EQ(0, b().set<std::string>(ids::FG_DEBUGFILE, "first.raw"));
    EXPECT_EQ("first.raw", design(path(INJECT, "_DebugFile")));
    EXPECT_EQ("first.raw", b().getString(ids::FG_DEBUGFILE));
    std::string handedOut;
    ASSERT_EQ(0, b().getAllocated(ids::FG_DEBUGFILE, &handedOut));
    EXPECT_EQ("first.raw", handedOut);
    // The getter reads the design on each call, so a change made there is seen.
    setDesign(path(INJECT, "_DebugFile"), "changed.raw");
    EXPECT_EQ("changed.raw", b().getString(ids::FG_DEBUGFILE));

    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_DEBUGSOURCE, 1));
    // MONITOR's _DebugFile node holds an empty text, so source 1 reads back empty.
    EXPECT_EQ("", b().getString(ids::FG_DEBUGFILE));
    ASSERT_EQ(0, b().set<std::string>(ids::FG_DEBUGFILE, ""));

    // A design that refuses the file: the setter and the getter both report it.
    ASSERT_EQ(0,
              tavrin5_sim_failAccess(path(MONITOR, "_DebugFile").c_str(), TAVRIN5_SIM_WRITE, INJECTED, 0, 0));
    ASSERT_EQ(0,
              tavrin5_sim_failAccess(path(MONITOR, "_DebugFile").c_str(), TAVRIN5_SIM_READ, INJECTED, 0, 0));
    // Both failures come back as ERR_INTERNAL instead of INJECTED, and the design node keeps its
    // empty value.
    EXPECT_EQ(ERR_INTERNAL, b().set<std::string>(ids::FG_DEBUGFILE, "second.raw"));
    std::string text;
    EXPECT_EQ(ERR_INTERNAL, b().get(ids::FG_DEBUGFILE, &text));
    EXPECT_EQ("", design(path(MONITOR, "_DebugFile")));
}

TEST_P(AreaDebug, FailingDesignAccessIsInternalAndRestoresTheValue) {
    // Sets a known value so that the failed set below can be checked against it.
    ASSERT_EQ(0, b().set<std::uint64_t>(ids::FG_DEBUGWRITEPIXEL, 5));
    ASSERT_EQ(0, tavrin5_sim_failAccess(path(INJECT, "_Inject_WritePixel").c_str(), TAVRIN5_SIM_WRITE,
                                        INJECTED, 0, 1));
    EXPECT_EQ(ERR_INTERNAL, b().set<std::uint64_t>(ids::FG_DEBUGWRITEPIXEL, 6));
    // After the failed write, the read-back still gives the earlier 5.
    EXPECT_EQ(5u, b().getUInt64(ids::FG_DEBUGWRITEPIXEL));
    ASSERT_EQ(0, tavrin5_sim_failAccess(path(INJECT, "_Inject_ReadyForInjection").c_str(), TAVRIN5_SIM_READ,
                                        INJECTED, 0, 1));
    std::int32_t ready = 0;
    // A failing read of the ready node is also reported as ERR_INTERNAL.
    EXPECT_EQ(ERR_INTERNAL, b().get(ids::FG_DEBUGREADY, &ready));
}

TEST_P(AreaDebug, SavingTheSdkConfigurationReportsItsFailure) {
    const std::uint64_t mark = tavrin5::sim::mark();
    ASSERT_EQ(0, b().set<std::string>(ids::FG_DEBUGSAVECONFIG, "first.tcf"));
    // Exactly one save call is made, and the file name appears in the text the journal records for
    // it.
    const auto calls = tavrin5::sim::journalSince(mark, TAVRIN5_SIM_CALL, "Fg_saveConfig");
    ASSERT_EQ(1u, calls.size());
    EXPECT_NE(std::string::npos, calls[0].value.find("first.tcf"));
    EXPECT_EQ("first.tcf", b().getString(ids::FG_DEBUGSAVECONFIG));

    // Unlike a failing design access, the save call's own code -5001 comes back unchanged, and the
    // read-back keeps the previous name.
    ASSERT_EQ(0, tavrin5_sim_setCallResult("Fg_saveConfig", -5001, -5001));
    EXPECT_EQ(-5001, b().set<std::string>(ids::FG_DEBUGSAVECONFIG, "second.tcf"));
    EXPECT_EQ("first.tcf", b().getString(ids::FG_DEBUGSAVECONFIG));
}

// Every refused set leaves the read-back value, the design and the nodes as they were.
TEST_P(AreaDebug, RefusedValuesChangeNothing) {
    // Non-default state first, so that any change caused by a refused set can be seen.
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_DEBUGSOURCE, 1));
    ASSERT_EQ(0, b().set<std::string>(ids::FG_DEBUGFILE, "kept.raw"));
    ASSERT_EQ(0, b().set<std::string>(ids::FG_DEBUGSAVECONFIG, "kept.tcf"));
    using Set = std::function<std::int32_t(tavrin5::host::Board&)>;
    // Builds a setter that sets an int32 value on the given id.
    auto i = [](std::int32_t id, std::int32_t v) -> Set {
        return [id, v](tavrin5::host::Board& b) { return b.set<std::int32_t>(id, v); };
    };
    struct Refused {
        std::int32_t id;
        Set set;
        std::int32_t code;
    };
    const Refused cases[] = {
        {ids::FG_DEBUGSOURCE, i(ids::FG_DEBUGSOURCE, 2), ERR_OUT_OF_RANGE},
        {ids::FG_DEBUGINENABLE, i(ids::FG_DEBUGINENABLE, 2), ERR_OUT_OF_RANGE},
        {ids::FG_DEBUGOUTENABLE, i(ids::FG_DEBUGOUTENABLE, -1), ERR_OUT_OF_RANGE},
        {ids::FG_DEBUGINSERT, i(ids::FG_DEBUGINSERT, 0), ERR_OUT_OF_RANGE},
        {ids::FG_DEBUGWRITEFLAG, i(ids::FG_DEBUGWRITEFLAG, 2), ERR_OUT_OF_RANGE},
        {ids::FG_DEBUGWRITEPIXEL,
         [](tavrin5::host::Board& b) {
             // One past the largest accepted pixel value.
             return b.set<std::uint64_t>(ids::FG_DEBUGWRITEPIXEL, std::uint64_t{1} << 57);
         },
         ERR_OUT_OF_RANGE},
        {ids::FG_DEBUGFILE, [](tavrin5::host::Board& b) { return b.setRaw(ids::FG_DEBUGFILE, nullptr, 6); },
         ERR_INVALID_ARGUMENT},
        {ids::FG_DEBUGSAVECONFIG,
         [](tavrin5::host::Board& b) { return b.setRaw(ids::FG_DEBUGSAVECONFIG, nullptr, 6); },
         ERR_INVALID_ARGUMENT},
    };
    for (const Refused& r : cases) {
        SCOPED_TRACE(r.id);
        std::uint64_t before = 0;
        std::string textBefore;
        // A numeric read is tried first; if it fails, the string read's result is stored instead.
        // Numeric ids therefore fill before, and string ids fill textBefore.
        const std::int32_t readBefore = b().get(r.id, &before) == 0 ? 0 : b().get(r.id, &textBefore);
        // The monitor nodes are captured too, so a refused source change can be shown not to
        // switch them.
        const std::int32_t accessBefore = board->access(ids::FG_DEBUGOUTENABLE);
        const std::uint32_t maximumBefore = board->node(ids::FG_DEBUGOUTPIXEL)->value.uint32Range.max;
        const std::uint64_t mark = tavrin5::sim::mark();

        EXPECT_EQ(r.code, r.set(b()));

        // A refused set writes nothing to the design and makes no save call.
        EXPECT_TRUE(writesSince(mark).empty());
        EXPECT_TRUE(tavrin5::sim::journalSince(mark, TAVRIN5_SIM_CALL, "Fg_saveConfig").empty());
        std::uint64_t after = 0;
        std::string textAfter;
        const std::int32_t readAfter = b().get(r.id, &after) == 0 ? 0 : b().get(r.id, &textAfter);
        EXPECT_EQ(readBefore, readAfter);
        EXPECT_EQ(before, after);
        EXPECT_EQ(textBefore, textAfter);
        EXPECT_EQ(accessBefore, board->access(ids::FG_DEBUGOUTENABLE));
        EXPECT_EQ(maximumBefore, board->node(ids::FG_DEBUGOUTPIXEL)->value.uint32Range.max);
    }
}

// One instance per LUT case, named by lutCaseName.
INSTANTIATE_TEST_SUITE_P(Area, AreaDebug, ::testing::ValuesIn(lutCases), lutCaseName);

}  // namespace
