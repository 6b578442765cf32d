// The design information read during Std_entry from the deliverable's own applet image, and
// start-up failing cleanly when the design data is not as expected or a design write fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "applets/area/fg_zo_wrapper_impl.h"
#include "applets/area/trigger_generator.h"
#include "deliverables/Durnast/durnast_tables.h"
#include "deliverables/Tresquin/tresquin_tables.h"
#include "deliverables/Velmora/velmora_tables.h"
#include "sim/morvik/morvik_sim.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/applets/area_board.h"
#include "tests/common/started_wrapper.h"
#include "tests/common/temp_dir.h"

using orbi::area::FgZoWrapperImpl;

using namespace area_test;

namespace {

// Design paths of the two trigger parameters whose start-up writes the tests compare.
const std::string clearPulseForms = "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode";
// The queue-clear parameter. Both start-up and restartTriggerGenerator write it.
const std::string clearQueuePulse = "Device1_Process1_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode";

using StartedArea = orbi::test::StartedWrapper<FgZoWrapperImpl>;

// Any name other than Tresquin or Durnast gives the Velmora definition.
const orbi::area::AreaAppletDefinition& definitionOf(const std::string& name) {
    if (name == "Tresquin") return orbi::tresquin::definition();
    if (name == "Durnast") return orbi::durnast::definition();
    return orbi::velmora::definition();
}

// The design writes since a journal mark, as "name=value".
std::vector<std::string> writesSince(std::uint64_t mark) {
    // Keeps only the write entries of the simulator's journal after the mark.
    std::vector<std::string> writes;
    for (const auto& e : tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE))
        writes.push_back(e.name + "=" + e.value);
    return writes;
}

// Every test leaves the simulated SDK library and runtime with nothing open.
class ClosesEverything : public ::testing::Test {
protected:
    // Resets the simulator first, then checks that no board and no runtime handle stayed open.
    void TearDown() override {
        tavrin5_sim_reset();
        EXPECT_EQ(tavrin5_sim_openBoardCount(), 0);
        EXPECT_EQ(morvik_sim_openHandleCount(), 0);
    }
};

// Parametrised by deliverable name. Every start-up check runs once for each area deliverable.
class DesignInfoStartup : public ClosesEverything, public ::testing::WithParamInterface<std::string> {};

TEST_P(DesignInfoStartup, StartValuesAndTheTriggerGeneratorsHeld) {
    // The mark is taken before start-up, so writesSince sees only start-up's own writes.
    const std::uint64_t mark = tavrin5::sim::mark();
    StartedArea started(definitionOf(GetParam()), 0, SKIP_DEFAULTS);
    ASSERT_EQ(started.error(), 0);
    const FgZoWrapperImpl& w = *started;
    EXPECT_GT(w.debugSources().count(), 0);
    EXPECT_GT(w.outputFormatInputs().count(), 0);
    EXPECT_EQ(w.cameraSimulator().applied().width, 1024u);
    EXPECT_EQ(w.cameraSimulator().applied().lineGap, 0u);
    EXPECT_EQ(w.cameraSimulator().applied().height, 1024u);
    EXPECT_EQ(w.cameraSimulator().applied().frameGap, 0u);
    EXPECT_EQ(w.cameraSimulator().lastFrameRate(), 10.0);
    // Durnast is the only deliverable with a different maximum pixel rate.
    EXPECT_EQ(w.cameraSimulator().maxPixelRate(), GetParam() == "Durnast" ? 1280000000.0 : 999999999.9999999);
    // Only Velmora sets a Bayer order; the others keep 0, not set.
    EXPECT_EQ(w.bayerOrder, GetParam() == "Velmora" ? 3 : 0);
    // Copies the whole array into a vector so all ten codes compare in one assertion.
    const std::vector<std::int32_t> codes(std::begin(w.triggerOutSourceCodes),
                                          std::end(w.triggerOutSourceCodes));
    EXPECT_EQ(codes, (std::vector<std::int32_t>{60, 61, 5, 5, 5, 5, 5, 5, 60, 61}));

    // Pulse-form generators held, generator queue cleared, pulse-form generators released.
    EXPECT_EQ(writesSince(mark), (std::vector<std::string>{clearPulseForms + "=1", clearQueuePulse + "=1",
                                                           clearPulseForms + "=0"}));
}

// The deliverable names from areaDeliverables also name the test instances.
INSTANTIATE_TEST_SUITE_P(Area, DesignInfoStartup, ::testing::ValuesIn(areaDeliverables()),
                         [](const auto& info) { return info.param; });

class VelmoraDesignInfo : public ClosesEverything {};

// Velmora's image has two debug sources and five inputs. A converting input has an id above 0, and
// a non-converting one has id 0.
TEST_F(VelmoraDesignInfo, RecordsFromTheAppletImage) {
    StartedArea started(orbi::velmora::definition(), 0, SKIP_DEFAULTS);
    ASSERT_EQ(started.error(), 0);
    const FgZoWrapperImpl& w = *started;
    ASSERT_EQ(w.debugSources().count(), 2);
    EXPECT_EQ(w.debugSources().record(0).kind, 0);
    EXPECT_STREQ(w.debugSources().record(0).name, "Camera input");
    EXPECT_STREQ(w.debugSources().record(0).path, "DebugCameraIn");
    EXPECT_EQ(w.debugSources().record(1).kind, 1);
    EXPECT_STREQ(w.debugSources().record(1).name, "Output format");
    EXPECT_STREQ(w.debugSources().record(1).path, "DebugOutputFormat");

    ASSERT_EQ(w.outputFormatInputs().count(), 5);
    EXPECT_EQ(w.outputFormatInputs().maxBits(), 14);
    const std::int32_t codes[] = {2, 5, 7, 9, 6}, bits[] = {8, 10, 12, 14, 16};
    const bool convert[] = {true, true, false, true, false};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(w.outputFormatInputs().input(j).formatCode, codes[j]) << j;
        EXPECT_EQ(w.outputFormatInputs().input(j).bits, bits[j]) << j;
        EXPECT_EQ(w.outputFormatInputs().input(j).convert, convert[j]) << j;
        if (convert[j]) {
            EXPECT_GT(w.outputFormatInputs().input(j).trashEnableId, 0) << j;
        } else {
            EXPECT_EQ(w.outputFormatInputs().input(j).trashEnableId, 0) << j;
        }
    }
}

// A restart of the trigger generator re-applies the cached rate between holding and releasing it;
// a hold only clears the queue.
TEST_F(VelmoraDesignInfo, RestartAndHoldOfTheGenerator) {
    StartedArea started(orbi::velmora::definition(), 0, SKIP_DEFAULTS);
    ASSERT_EQ(started.error(), 0);
    FgZoWrapperImpl& w = *started;

    std::uint64_t mark = tavrin5::sim::mark();
    // With true the generator is restarted: the queue clear is set, the queue and period are
    // rewritten, pulse forms are enabled, and the clear is released.
    orbi::area::restartTriggerGenerator(w, true);
    const std::string generators = "Device1_Process1_Trigger_TriggerCam0_";
    EXPECT_EQ(writesSince(mark),
              (std::vector<std::string>{
                  clearQueuePulse + "=1", generators + "Generators_EnableQueue_Select=0",
                  generators + "Generators_Generator_MinimumPeriod_Number=15624990",
                  generators + "PulseFormGenerators_Enable_Select=1", clearQueuePulse + "=0"}));

    mark = tavrin5::sim::mark();
    orbi::area::restartTriggerGenerator(w, false);
    // With false only the queue-clear pulse is set, with no release write.
    EXPECT_EQ(writesSince(mark), std::vector<std::string>{clearQueuePulse + "=1"});
}

// Start-up against a failing design access: nothing started, nothing left open.
struct FailingAccess {
    // Label printed with a failing case.
    const char* what;
    // Design path whose access the simulator makes fail.
    std::string name;
    // Access kind that fails, a read or a write.
    std::int32_t kind;
    // Matching accesses that succeed before the failure. With 1 on clearPulseForms, holding (=1)
    // goes through and releasing (=0) fails.
    std::uint32_t afterSuccesses;
    // Code start-up must report.
    std::int32_t expected;
};

TEST_F(VelmoraDesignInfo, FailingDesignAccessesFailStartUpCleanly) {
    // Write failures reach the caller as the simulator's SDK code. Read failures of design strings
    // become -2031.
    const std::int32_t sdkCode = TAVRIN5_SIM_ERR_OUT_OF_RANGE;
    const FailingAccess cases[] = {
        {"debug count unreadable", "Device1_Process0_Debug_Entries", TAVRIN5_SIM_READ, 0, -2031},
        {"debug name missing", "Device1_Process0_Debug_Name1", TAVRIN5_SIM_READ, 0, -2031},
        {"debug path missing", "Device1_Process0_Debug_Path0", TAVRIN5_SIM_READ, 0, -2031},
        {"input count unreadable", "Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs", TAVRIN5_SIM_READ, 0,
         -2031},
        {"maximum bits unreadable", "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits", TAVRIN5_SIM_READ, 0,
         -2031},
        {"input flag missing", "Device1_Process0_OutputFormat_FG_FORMAT_InputFlag3", TAVRIN5_SIM_READ, 0,
         -2031},
        {"holding the pulse forms fails", clearPulseForms, TAVRIN5_SIM_WRITE, 0, sdkCode},
        {"clearing the queue fails", clearQueuePulse, TAVRIN5_SIM_WRITE, 0, sdkCode},
        {"releasing the pulse forms fails", clearPulseForms, TAVRIN5_SIM_WRITE, 1, sdkCode},
    };
    for (const FailingAccess& c : cases) {
        // The failure must be armed, or the case would prove nothing.
        ASSERT_EQ(tavrin5_sim_failAccess(c.name.c_str(), c.kind, sdkCode, c.afterSuccesses, 0), 0) << c.what;
        std::int32_t error = 0;
        // A failed start-up gives no board and sets error. The counts below show that nothing
        // stayed open.
        auto board = openBoard("Velmora", &error);
        EXPECT_EQ(board, nullptr) << c.what;
        EXPECT_EQ(error, c.expected) << c.what;
        EXPECT_EQ(tavrin5_sim_openBoardCount(), 0) << c.what;
        EXPECT_EQ(morvik_sim_openHandleCount(), 0) << c.what;
        // Clears the armed failure so the next case starts against a design that works.
        tavrin5_sim_clearFailures();
    }
}

// Runs Std_entry on an applet image given as text: the deliverable's own with lines replaced,
// loaded as its HAP file from a folder of its own made the working folder.
class ExternalImage {
public:
    // The library path is made absolute because start() changes the working folder. The .hap file
    // is read from the same path with its extension replaced. If it is missing, text stays empty
    // and loaded() is false.
    explicit ExternalImage(const std::string& name)
        : name_(name), library_(std::filesystem::absolute(tavrin5::host::libraryBeside(name)).string()) {
        std::ifstream in(library_.substr(0, library_.rfind('.')) + ".hap", std::ios::binary);
        text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool loaded() const { return !text_.empty(); }

    // Replaces the string record of a path (the whole line).
    void setString(const std::string& path, const std::string& value) {
        // Matches a whole line starting "string <path>" plus a space or tab. $1 keeps the newline
        // before it, so only that line is rewritten.
        const std::regex line("(^|\n)string[ \t]+" + path + "[ \t][^\n]*");
        text_ = std::regex_replace(text_, line, "$1string " + path + " ro " + value);
    }

    // Drops the record (string or parameter) of a path: the design lacks it.
    void remove(const std::string& path) {
        // Removes string and param lines alike. The line becomes empty and the newline before it
        // stays.
        const std::regex line("(^|\n)(string|param)[ \t]+" + path + "[ \t][^\n]*");
        text_ = std::regex_replace(text_, line, "$1");
    }

    // The edited image started in this program; inspect sees the started wrapper.
    std::int32_t startHere(const std::function<void(const FgZoWrapperImpl&)>& inspect) const {
        // Starts from the edited text directly, without files or the working folder. inspect runs
        // only when start-up returned 0.
        StartedArea started(orbi::velmora::definition(), 0, SKIP_DEFAULTS, text_);
        if (started.error() == 0) inspect(*started);
        return started.error();
    }

    // Std_entry's code (0 when it started).
    std::int32_t start() {
        // Writes the image as <name>.hap into a temporary folder and makes that folder the working
        // folder. The open sees that file because the environment variable is set, and the
        // previous folder is restored afterwards.
        const orbi::test::TempDir folder;
        folder.write(name_ + ".hap", text_);
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
        std::int32_t error = 0;
        {
            // Scoped in braces, so the variable is gone before the working folder is restored.
            ScopedEnv external("__ORBI_FORCE_EXTERNAL_HAP", "1");
            // A board that opens reports 0, whatever error was set to.
            if (Board::open(library_, 0, SKIP_DEFAULTS, &error) != nullptr) error = 0;
        }
        std::filesystem::current_path(previous);
        return error;
    }

private:
    std::string name_;
    std::string library_;  // absolute: the working folder changes
    std::string text_;
};

// One string of Velmora's image replaced by a value start-up must refuse.
struct BadString {
    // Label printed with a failing case.
    const char* what;
    // Design path whose string line is replaced.
    const char* path;
    // Text written as that string's value.
    std::string value;
};

TEST_F(VelmoraDesignInfo, DesignStringsNotAsExpectedFailStartUpCleanly) {
    // The unchanged image must start first, so each failure below comes from its one changed
    // string.
    ExternalImage good("Velmora");
    ASSERT_TRUE(good.loaded());
    ASSERT_EQ(good.start(), 0) << "the unchanged image starts";

    const BadString cases[] = {
        {"debug count not a digit", "Device1_Process0_Debug_Entries", "x"},
        {"debug count beyond the sources", "Device1_Process0_Debug_Entries", "3"},
        {"debug type in another case", "Device1_Process0_Debug_Type0", "inject"},
        {"debug name too long", "Device1_Process0_Debug_Name0", std::string(128, 'n')},
        {"input count not a digit", "Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs", "A"},
        {"maximum bits not a number", "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits", "1x"},
        {"input a pixel format", "Device1_Process0_OutputFormat_FG_FORMAT_Input2", "Mono8"},
    };
    // Each case edits a fresh copy of the image. The count checks show that a refused start-up
    // leaves nothing open.
    for (const BadString& c : cases) {
        ExternalImage image("Velmora");
        image.setString(c.path, c.value);
        EXPECT_EQ(image.start(), -2031) << c.what;
        EXPECT_EQ(tavrin5_sim_openBoardCount(), 0) << c.what;
        EXPECT_EQ(morvik_sim_openHandleCount(), 0) << c.what;
    }
}

// A string the design lacks fails start-up like an unreadable one, without a read through the id
// that the SDK library gave for it.
TEST_F(VelmoraDesignInfo, DesignStringsTheDesignLacksFailStartUpUnread) {
    // One debug-source string and one output-format string are dropped from the image.
    for (const char* path :
         {"Device1_Process0_Debug_Name1", "Device1_Process0_OutputFormat_FG_FORMAT_InputFlag3"}) {
        ExternalImage image("Velmora");
        image.remove(path);
        const std::uint64_t mark = tavrin5::sim::mark();
        EXPECT_EQ(image.start(), -2031) << path;
        // A read journalled under a name beginning with '#' counts as a read through an id. A
        // string the design lacks must not be read that way.
        for (const auto& e : tavrin5::sim::journalSince(mark, TAVRIN5_SIM_READ))
            EXPECT_NE(e.name.front(), '#') << path << ": read through an unknown id";
        EXPECT_EQ(tavrin5_sim_openBoardCount(), 0) << path;
    }
}

// A converter whose discard enable the design lacks keeps its flag and gets no id.
TEST_F(VelmoraDesignInfo, DiscardEnableTheDesignLacksIsNoId) {
    // Input 1 of Velmora converts, so dropping its discard enable must leave convert true with id
    // 0.
    ExternalImage image("Velmora");
    image.remove("Device1_Process0_OutputFormat_Convert1_VirtualTrash_EnableTrash_Value");
    OutputFormatInput input{};
    EXPECT_EQ(image.startHere([&](const FgZoWrapperImpl& w) { input = w.outputFormatInputs().input(1); }), 0);
    EXPECT_TRUE(input.convert);
    EXPECT_EQ(input.trashEnableId, 0);
}

TEST_F(VelmoraDesignInfo, MaximumBitsReadAsADecimalNumber) {
    // Both values must come back exactly as written. maxBits starts at -1, so an inspect that did
    // not run shows up.
    for (const auto& [text, value] : {std::pair<const char*, std::int32_t>{"8", 8}, {"16", 16}}) {
        ExternalImage image("Velmora");
        image.setString("Device1_Process0_OutputFormat_FG_FORMAT_MaxBits", text);
        std::int32_t maxBits = -1;
        EXPECT_EQ(
            image.startHere([&](const FgZoWrapperImpl& w) { maxBits = w.outputFormatInputs().maxBits(); }),
            0);
        EXPECT_EQ(maxBits, value) << text;
    }
}

}  // namespace
