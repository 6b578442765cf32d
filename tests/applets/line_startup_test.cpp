// Each line-scan deliverable started through Std_entry on the simulated board: the started
// wrapper, what its exports list and answer, its tree and GenApi XML, and start-up failing cleanly
// when the design data is not as expected.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "applets/line/fg_zo_wrapper_impl.h"
#include "deliverables/Kivvel/kivvel_tables.h"
#include "deliverables/Ombrelt/ombrelt_tables.h"
#include "sim/morvik/morvik_sim.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/applets/area_board.h"
#include "tests/applets/enumeration_check.h"
#include "tests/applets/exported_parameters_check.h"
#include "tests/common/kept_library.h"
#include "tests/common/started_wrapper.h"
#include "tests/common/temp_dir.h"
#include "tests/common/typed_value.h"
#include "tests/framework/formats_genapi_check.h"
#include "tests/framework/formats_test_files.h"

using area_test::Board;
using area_test::forEachNode;
using area_test::Node;

namespace {

// The library is loaded once and kept, as the SDK library keeps it: its logging service lives
// until the process ends.
std::string libraryOf(const std::string& deliverable) {
    // The path is made absolute so it still names the same library after startWithImage changes
    // the working folder, and every test passes the same string to keptLibrary.
    return std::filesystem::absolute(tavrin5::host::libraryBeside(deliverable)).string();
}

// Starts board 0 through the kept library and writes the start-up status into error when it is
// given. A null result means start-up failed; the failure tests expect null together with -2031.
// The flags default to SKIP_DEFAULTS.
std::unique_ptr<Board> openBoard(const std::string& deliverable, std::int32_t* error = nullptr,
                                 std::int32_t flags = area_test::SKIP_DEFAULTS) {
    return Board::open(orbi::test::keptLibrary(libraryOf(deliverable)), 0, flags, error);
}

// Any name other than "Ombrelt" gets the Kivvel definition, so the parameter must be one of the
// two names the suite is instantiated with.
const orbi::line::LineAppletDefinition& definitionOf(const std::string& name) {
    return name == "Ombrelt" ? orbi::ombrelt::definition() : orbi::kivvel::definition();
}

// Every test leaves the simulated SDK library and runtime with nothing open.
class LineStartup : public ::testing::TestWithParam<std::string> {
protected:
    // Runs after every test, even one stopped by a failed ASSERT: the simulator is reset, and then
    // neither the SDK simulator nor the runtime simulator may report anything still open.
    void TearDown() override {
        tavrin5_sim_reset();
        EXPECT_EQ(tavrin5_sim_openBoardCount(), 0);
        EXPECT_EQ(morvik_sim_openHandleCount(), 0);
    }
    // Ombrelt is treated as the RGB deliverable and Kivvel as the grey one; every rgb() ? a : b
    // expectation below depends on this.
    bool rgb() const { return GetParam() == "Ombrelt"; }
};

TEST_P(LineStartup, StdEntryReturnsAStartedWrapperWithoutDefaults) {
    // error starts non-zero, so the later EXPECT_EQ proves that start-up wrote 0 rather than
    // leaving the value untouched.
    std::int32_t error = 1;
    auto board = openBoard(GetParam(), &error, area_test::SKIP_DEFAULTS);
    ASSERT_NE(board, nullptr) << error;
    EXPECT_EQ(error, 0);
    const Node* root = board->parameterInfo(0);
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ("Miscellaneous", root->displayName);  // no direct-access section without the switches
    ASSERT_EQ(0, board->close());

    // What start-up left in the wrapper, on one started the same way in this program.
    orbi::test::StartedWrapper<orbi::line::FgZoWrapperImpl> started(definitionOf(GetParam()), 0,
                                                                    area_test::SKIP_DEFAULTS);
    // The in-process start uses the same definition, board 0 and SKIP_DEFAULTS as the library
    // start above, so its state stands for what that start left behind.
    ASSERT_EQ(0, started.error());
    const orbi::line::FgZoWrapperImpl& w = *started;
    // Start-up values without defaults: the width is 1024, and the pixel format and format codes
    // differ between the RGB and grey deliverables.
    EXPECT_EQ(1024, orbi::test::typedValue<std::int32_t>(*started, orbi::common::FG_WIDTH));
    EXPECT_EQ(rgb() ? 1025 : 257,
              orbi::test::typedValue<std::int32_t>(*started, orbi::common::FG_PIXELFORMAT));
    EXPECT_EQ(rgb() ? 2 : 3, orbi::test::typedValue<std::int32_t>(*started, orbi::common::FG_FORMAT));
    EXPECT_EQ(200.0, orbi::test::typedValue<double>(*started, orbi::line::FG_LINEPERIODE));
    EXPECT_EQ(5, orbi::test::typedValue<std::int32_t>(*started, orbi::line::FG_TRIGGEROUT_GPO_3_SOURCE));
    // The design knows every fixed path.
    for (std::size_t k = 0; k < w.designListSize(); ++k) EXPECT_GE(w.designParameterIds[k], 1) << k;
    // The design information: its records and the simulator's start values.
    EXPECT_EQ(2, w.debugSources().count());
    EXPECT_EQ(5, w.outputFormatInputs().count());
    EXPECT_EQ(rgb() ? 2 : 3, w.outputFormatInputs().input(0).formatCode);
    // The simulator's maximum pixel rate, applied width and last frame rate are compared exactly,
    // so any change in how start-up derives them shows here.
    EXPECT_EQ(999999999.9999999, w.cameraSimulator().maxPixelRate());
    EXPECT_EQ(1024u, w.cameraSimulator().applied().width);
    EXPECT_EQ(10.0, w.cameraSimulator().lastFrameRate());
}

// By index, by name and by id the exports agree; every listed parameter is one the deliverable
// routes under the same name, or the SDK library's own; the parameters of the other colour form
// are not there.
TEST_P(LineStartup, ParametersByIndexNameAndIdAgree) {
    auto board = openBoard(GetParam());
    ASSERT_NE(board, nullptr);
    const auto& fn = board->fn();
    const std::vector<area_test::ListedParameter> listed = area_test::listedParameters(*board);
    // The list must have exactly as many entries as the export reports. Asking for the name at
    // index size, one past the last, must give null.
    ASSERT_EQ(fn.Fg_getNrOfParameter(board->handle()), static_cast<std::int32_t>(listed.size()));
    EXPECT_EQ(nullptr, fn.Fg_getParameterName(board->handle(), static_cast<std::int32_t>(listed.size())));
    // The dispatch table built from the definition's core and the line rows must leave nothing
    // unrouted; it is then used to find the row of each listed id.
    const orbi::common::DispatchTable table(definitionOf(GetParam()).core, orbi::line::lineDispatchRows());
    EXPECT_TRUE(table.unrouted().empty());
    std::set<std::string> names;
    for (const auto& [name, id] : listed) {
        // insert().second is false for a name already seen, so a parameter listed twice fails
        // here.
        EXPECT_TRUE(names.insert(name).second) << name << " listed twice";
        EXPECT_EQ(id, fn.Fg_getParameterIdByName(board->handle(), name.c_str())) << name;
        // Parameters owned by the SDK library have no dispatch row, so they skip the row lookup.
        if (area_test::sdkOwnParameters().count(name) != 0) continue;
        const orbi::common::DispatchRow* row = table.find(id);
        ASSERT_NE(nullptr, row) << name;
        EXPECT_STREQ(name.c_str(), row->name);
    }
    struct Colour {
        const char* name;
        bool rgb;  // only the RGB deliverable has it; otherwise only the grey one
    };
    const Colour colourOnly[] = {{"FG_SCALINGFACTOR_RED", true},
                                 {"FG_LUT_ENABLE", true},
                                 {"FG_LUT_VALUE_RED", true},
                                 {"FG_LUT_VALUE", false}};
    for (const Colour& c : colourOnly) {
        // A colour-only name is listed exactly when its flag matches this deliverable. On the
        // other deliverable, the name lookup must also return a negative id; being absent from the
        // list is not enough.
        EXPECT_EQ(c.rgb == rgb(), names.count(c.name) == 1) << c.name;
        if (c.rgb != rgb()) {
            EXPECT_GT(0, fn.Fg_getParameterIdByName(board->handle(), c.name)) << c.name;
        }
    }
}

TEST_P(LineStartup, EveryEventHasItsMaskAndName) {
    auto board = openBoard(GetParam());
    ASSERT_NE(board, nullptr);
    const auto& fn = board->fn();
    // The design lists the named events in the table's order, from index 0.
    for (std::size_t j = 0; j < std::size(orbi::line::lineEventRows); ++j) {
        const orbi::common::EventRow& row = orbi::line::lineEventRows[j];
        // Event j gets bit j; for example, the third row gets 1 << 2 = 4. The mask must be found
        // both by the SDK name and by the design path, and it must map back to the SDK name.
        const std::uint64_t mask = std::uint64_t{1} << j;
        EXPECT_EQ(mask, fn.Fg_getEventMask(board->handle(), row.sdkName)) << row.sdkName;
        EXPECT_EQ(mask, fn.Fg_getEventMask(board->handle(), row.designPath)) << row.designPath;
        const char* name = fn.Fg_getEventName(board->handle(), mask);
        ASSERT_NE(name, nullptr) << j;
        EXPECT_STREQ(row.sdkName, name);
    }
    // A mask of bit 31 names no event in either deliverable, and a name absent from the table
    // gives mask 0.
    EXPECT_EQ(nullptr, fn.Fg_getEventName(board->handle(), std::uint64_t{1} << 31));
    EXPECT_EQ(0u, fn.Fg_getEventMask(board->handle(), "FG_TRIGGER_OUTPUT_CAM0"));
}

TEST_P(LineStartup, InfoThroughTheExport) {
    auto board = openBoard(GetParam());
    ASSERT_NE(board, nullptr);
    const auto& fn = board->fn();
    const char* text = nullptr;
    // The text answer must equal the deliverable's name. Queries whose answer is their return
    // value pass null outputs, and their expected numbers differ between RGB and grey.
    EXPECT_EQ(0, fn.Info(0x1050, 0, 0, nullptr, &text));
    EXPECT_EQ(GetParam(), text);
    EXPECT_EQ(rgb() ? 1 : 0, fn.Info(0x350, 0, 0, nullptr, nullptr));
    EXPECT_EQ(0, fn.Info(0xb00, 0, 0, nullptr, nullptr));
    EXPECT_EQ(rgb() ? 10 : 9, fn.Info(0x1260, 0, 0, nullptr, nullptr));
    std::int32_t size = 0;
    const char* image = nullptr;
    // The image query fills in its size and points image at the image bytes. The size must exceed
    // 13 before strncmp reads the 13-character header "orbi-design 1".
    EXPECT_EQ(0, fn.Info(0x412, 0, 0, &size, &image));
    ASSERT_GT(size, 13);
    EXPECT_EQ(0, std::strncmp(image, "orbi-design 1", 13));
    std::int32_t boardIndex = -1;
    EXPECT_EQ(0, fn.Info(0x1030, 0, 0, &boardIndex, nullptr));
    EXPECT_EQ(0, boardIndex);
    // The runtime handle of this start arrives as an int32; the word after it is the caller's.
    std::int32_t handle[2] = {0, 0x5a5a5a5a};
    // handle[1] keeps its 0x5a5a5a5a pattern only if the export writes a single int32, so any
    // wider write shows up here.
    EXPECT_EQ(0, fn.Info(0x1040, 0, 0, handle, nullptr));
    EXPECT_NE(0, handle[0]);
    EXPECT_EQ(0x5a5a5a5a, handle[1]);
    // A query code the export does not know answers -2130.
    EXPECT_EQ(-2130, fn.Info(0x1234, 0, 0, &size, &text));
}

TEST_P(LineStartup, RefusedWritesAndDescriptionsAnswer) {
    auto board = openBoard(GetParam());
    ASSERT_NE(board, nullptr);
    const auto& fn = board->fn();
    std::int64_t value = 0;
    // Three writes that must be refused, each with its own code. The last uses an id that this
    // deliverable's tree lacks: 300001 for Ombrelt and 12030 for Kivvel, as the tree tests check.
    EXPECT_EQ(-12, fn.Fg_setParameterWithType(board->handle(), 24114, &value, 0, 2));   // FG_PARAM_DESCR
    EXPECT_EQ(-6000, fn.Fg_setParameterWithType(board->handle(), 8102, &value, 0, 2));  // mode 0 is no mode
    EXPECT_EQ(-2070, fn.Fg_setParameterWithType(board->handle(), rgb() ? 300001 : 12030, &value, 0, 2));
    // A description read passes the parameter's name in the buffer and gets the text back in the
    // same buffer. The buffer is zeroed and strncpy copies at most 1023 bytes, so the name always
    // ends in a zero.
    const auto description = [&](const char* name) {
        char buffer[1024] = {};
        std::strncpy(buffer, name, sizeof(buffer) - 1);
        EXPECT_EQ(0, fn.Fg_getParameterWithType(board->handle(), 24114, buffer, 0, 6)) << name;
        return std::string(buffer);
    };
    // The SDK library's own parameters are described empty, every other listed one is described.
    for (const area_test::ListedParameter& p : area_test::listedParameters(*board)) {
        const std::string text = description(p.name.c_str());
        EXPECT_EQ(area_test::sdkOwnParameters().count(p.name) != 0, text.empty()) << p.name;
        // rfind(prefix, 0) == 0 tests whether the name starts with the prefix.
        if (p.name.rfind("FG_DEBUG", 0) == 0) {
            EXPECT_EQ("Debug-Interface, Internal Use ONLY.", text) << p.name;
        }
    }
    // A design-path name is described as "-". The other texts are exact, including the trailing
    // space of the clear description.
    EXPECT_EQ("-", description("DZOA_Device1_Process0_Buffer_0_XLength"));
    EXPECT_EQ("Clear all measurement results. ", description("FG_SIGNAL_ANALYZER_CLEAR"));
    EXPECT_EQ("Select the signal source for front GPO 1 output",
              description("FG_TRIGGEROUT_FRONT_GPO_1_SOURCE"));
    EXPECT_EQ("Select the signal analyzer module 0 polarity", description("FG_SIGNAL_ANALYZER_1_POLARITY"));
}

// The list and the tree agree, and every listed parameter answers through the exports as its
// node says; the design information lowered the pixel frequency's maximum after the build.
TEST_P(LineStartup, ListedParametersAndTreeNodesAgreeAndAnswer) {
    // Opened with no flags, so start-up runs without SKIP_DEFAULTS, unlike the other tests.
    auto board = openBoard(GetParam(), nullptr, 0);
    ASSERT_NE(board, nullptr);
    area_test::expectTreeAndListAgree(*board, {"FG_SENDSOFTWARETRIGGER", "FG_SIGNAL_ANALYZER_CLEAR"});
    const Node* frequency = nullptr;
    // Category nodes are skipped, so only a value node named FG_CAMERASIMULATOR_PIXEL_FREQUENCY
    // can match.
    forEachNode(board->parameterInfo(0), [&](const Node& n) {
        if (n.kind != tavrin5::NODE_CATEGORY && std::string(n.name) == "FG_CAMERASIMULATOR_PIXEL_FREQUENCY")
            frequency = &n;
    });
    ASSERT_NE(frequency, nullptr);
    // The maximum is compared as an exact double, so it must match the value start-up wrote, not
    // just be close to it.
    EXPECT_EQ(999.9999999999999, frequency->value.doubleRange.max);
}

TEST_P(LineStartup, RegisterAndDesignSectionsWithTheSwitchesOn) {
    // With both switches set, the tree starts with the design section, and the register section
    // follows it as the next top-level node.
    area_test::ScopedEnv registers("ORBI_ENABLE_DRA", "yes");
    area_test::ScopedEnv design("ORBI_ENABLE_DZOA", "On");
    auto board = openBoard(GetParam());
    ASSERT_NE(board, nullptr);
    const Node* root = board->parameterInfo(0);
    ASSERT_STREQ(root->displayName, "Direct ZO Access");
    ASSERT_NE(root->nextTopLevel, nullptr);
    const Node* dra = root->nextTopLevel;
    ASSERT_STREQ(dra->displayName, "Direct Register Access");
    std::map<std::string, const Node*> byName;
    // Keys the register section's direct children by name, so each expected register can be looked
    // up.
    for (std::int32_t i = 0; i < dra->value.category.childCount; ++i)
        byName[dra->value.category.children[i]->name] = dra->value.category.children[i];
    ASSERT_EQ(1u, byName.count("DRA_TriggerPulseCounter"));
    EXPECT_EQ(tavrin5::NODE_UINT64, byName["DRA_TriggerPulseCounter"]->kind);
    // ~0ull is the full 64-bit range. The link status spans the full 32-bit range and has access
    // 1.
    EXPECT_EQ(~0ull, byName["DRA_TriggerPulseCounter"]->value.uint64Range.max);
    ASSERT_EQ(1u, byName.count("DRA_CxpLinkStatus"));
    EXPECT_EQ(0xffffffffu, byName["DRA_CxpLinkStatus"]->value.uint32Range.max);
    EXPECT_EQ(1, byName["DRA_CxpLinkStatus"]->access);
    const auto& fn = board->fn();
    std::size_t direct = 0;
    // Counts the names that start with DRA_ or DZOA_. More than five must appear, and the total
    // list must still match the export's count.
    for (const auto& listed : area_test::listedParameters(*board)) {
        if (listed.name.rfind("DRA_", 0) == 0 || listed.name.rfind("DZOA_", 0) == 0) ++direct;
    }
    EXPECT_GT(direct, 5u);
    EXPECT_EQ(fn.Fg_getNrOfParameter(board->handle()),
              static_cast<std::int32_t>(area_test::listedParameters(*board).size()));
    EXPECT_GT(root->value.category.childCount, 0);
}

TEST_P(LineStartup, EnumerationsTakeTheEntriesTheTreeShows) {
    auto board = openBoard(GetParam());
    ASSERT_NE(board, nullptr);
    area_test::expectEnumerationsTakeTheirEntries(*board);
}

TEST_P(LineStartup, GenApiXmlValidatesAndReadsBack) {
    if (!formats_test::haveSchemaTools()) GTEST_SKIP() << formats_test::kSchemaToolsMissing;
    auto board = openBoard(GetParam());
    ASSERT_NE(board, nullptr);
    std::uint32_t size = 0;
    // The first call, with a null buffer, only reports the size. The second fills a buffer of that
    // size.
    ASSERT_EQ(board->fn().Fg_getParameterInfoXML(board->handle(), 0, nullptr, &size), 0);
    std::string xml(size, '\0');
    ASSERT_EQ(board->fn().Fg_getParameterInfoXML(board->handle(), 0, xml.data(), &size), 0);
    // The size may leave room past the text, so the string is cut at its first zero byte before it
    // is written and validated.
    xml.resize(xml.find('\0'));
    formats_test::ScratchFile file(".xml");
    formats_test::writeBytes(file.path(), xml);
    ASSERT_NO_FATAL_FAILURE(formats_test::expectValidGenApi(file.path()));
#if defined(ORBI_GENAPI_READER)
    // Only built with the GenICam reader. Each output line is split into the words what, category
    // and name; a line starting with "missing" fails, and each "feature" line adds its name.
    int status = 0;
    const std::vector<std::string> lines = formats_test::readWithGenicamLibrary(file.path(), &status);
    ASSERT_EQ(status, 0);
    std::set<std::string> features;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string what, category, name;
        words >> what >> category >> name;
        EXPECT_NE(what, "missing") << line;
        if (what == "feature") features.insert(name);
    }
    // Each value node of these four kinds must appear exactly once among the reader's features;
    // categories and other kinds are not checked.
    forEachNode(board->parameterInfo(0), [&](const Node& n) {
        switch (n.kind) {
            case tavrin5::NODE_UINT32:
            case tavrin5::NODE_ENUMERATION:
            case tavrin5::NODE_STRING:
            case tavrin5::NODE_DOUBLE:
                EXPECT_EQ(features.count(n.name), 1u) << n.name;
                break;
            default:
                break;
        }
    });
#endif
}

// Start-up against design information that cannot be read: nothing started, nothing left open.
TEST_P(LineStartup, DesignInformationFailuresFailStartUpCleanly) {
    struct FailingRead {
        const char* what;
        const char* path;
    };
    const FailingRead cases[] = {
        {"debug count unreadable", "Device1_Process0_Debug_Entries"},
        {"debug name unreadable", "Device1_Process0_Debug_Name1"},
        {"debug type unreadable", "Device1_Process0_Debug_Type0"},
        {"debug path unreadable", "Device1_Process0_Debug_Path0"},
        {"input count unreadable", "Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs"},
        {"maximum bits unreadable", "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits"},
        {"input unreadable", "Device1_Process0_OutputFormat_FG_FORMAT_Input4"},
        {"input flag unreadable", "Device1_Process0_OutputFormat_FG_FORMAT_InputFlag3"},
    };
    // Each case makes one design read fail out of range. Start-up must then return null with -2031
    // and leave nothing open. The failure is cleared before the next case, so only one read fails
    // at a time.
    for (const FailingRead& c : cases) {
        ASSERT_EQ(0, tavrin5_sim_failAccess(c.path, TAVRIN5_SIM_READ, TAVRIN5_SIM_ERR_OUT_OF_RANGE, 0, 0))
            << c.what;
        std::int32_t error = 0;
        auto board = openBoard(GetParam(), &error);
        EXPECT_EQ(board, nullptr) << c.what;
        EXPECT_EQ(-2031, error) << c.what;
        EXPECT_EQ(0, tavrin5_sim_openBoardCount()) << c.what;
        EXPECT_EQ(0, morvik_sim_openHandleCount()) << c.what;
        tavrin5_sim_clearFailures();
    }
}

// The deliverable's applet image with lines replaced, loaded as its HAP file from a folder of its
// own made the working folder.
std::int32_t startWithImage(const std::string& name, const std::function<std::string(std::string)>& edit,
                            const std::function<void(Board&)>& inspect = {}) {
    const std::string library = libraryOf(name);
    // The HAP file is the library path with its last extension replaced; for example, "x.so"
    // becomes "x.hap".
    std::ifstream in(library.substr(0, library.rfind('.')) + ".hap", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The edited text is written under the deliverable's name into a temporary folder, which is
    // then made the working folder.
    const orbi::test::TempDir folder;
    folder.write(name + ".hap", edit(text));
    // The previous working folder is saved so it can be restored after the board has been
    // destroyed.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    std::int32_t error = 0;
    {
        // The environment switch and the board are scoped to this block, so the board is destroyed
        // before the working folder changes back.
        area_test::ScopedEnv external("__ORBI_FORCE_EXTERNAL_HAP", "1");
        auto board = Board::open(orbi::test::keptLibrary(library), 0, area_test::SKIP_DEFAULTS, &error);
        if (board != nullptr) {
            // A successful start returns 0 whatever error held. Callers therefore read 0 as
            // started and any other value as the start-up error.
            error = 0;
            if (inspect) inspect(*board);
        }
    }
    std::filesystem::current_path(previous);
    return error;
}

TEST_P(LineStartup, DesignStringsNotAsExpectedFailStartUpCleanly) {
    struct BadString {
        const char* what;
        const char* path;
        std::string value;
    };
    const BadString cases[] = {
        {"debug count not a digit", "Device1_Process0_Debug_Entries", "x"},
        {"debug count beyond the sources", "Device1_Process0_Debug_Entries", "3"},
        {"debug type unknown", "Device1_Process0_Debug_Type1", "Monitor"},
        {"debug path too long", "Device1_Process0_Debug_Path0", std::string(128, 'p')},
        {"input count not a digit", "Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs", "-"},
        {"maximum bits empty", "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits", ""},
        {"input a pixel format", "Device1_Process0_OutputFormat_FG_FORMAT_Input0", "RGB8"},
    };
    for (const BadString& c : cases) {
        // The regex matches a line declaring the path as a string, at the start of the text or
        // after a newline. That line is rewritten as "string <path> ro <value>", and $1 keeps the
        // newline in front of it.
        const std::int32_t code = startWithImage(GetParam(), [&](const std::string& text) {
            const std::regex line(std::string("(^|\n)string[ \t]+") + c.path + "[ \t][^\n]*");
            return std::regex_replace(text, line, std::string("$1string ") + c.path + " ro " + c.value);
        });
        // Every malformed string, including an empty one, must fail start-up with -2031 and leave
        // nothing open.
        EXPECT_EQ(-2031, code) << c.what;
        EXPECT_EQ(0, tavrin5_sim_openBoardCount()) << c.what;
        EXPECT_EQ(0, morvik_sim_openHandleCount()) << c.what;
    }
}

// Events after the 64th have no mask: the named events pushed past it are left out.
TEST_P(LineStartup, EventsPastTheSixtyFourthAreLeftOut) {
    std::vector<std::string> found;
    const std::int32_t code = startWithImage(
        GetParam(),
        [](std::string text) {
            std::string fillers;
            // Forty filler events are inserted before the first event line, so the named events
            // start at index 40.
            for (int i = 0; i < 40; ++i) fillers += "event    Device1_Filler" + std::to_string(i) + " 1\n";
            const std::size_t first = text.find("event ");
            return text.insert(first, fillers);
        },
        [&](Board& board) {
            for (const orbi::common::EventRow& row : orbi::line::lineEventRows) {
                if (board.fn().Fg_getEventMask(board.handle(), row.sdkName) != 0)
                    found.push_back(row.sdkName);
            }
            // Mask 0 names no event, and the last slot, bit 63, goes to
            // FG_TRIGGER_FRONT_GPI3_RISING.
            EXPECT_EQ(nullptr, board.fn().Fg_getEventName(board.handle(), 0));
            EXPECT_EQ(std::uint64_t{1} << 63,
                      board.fn().Fg_getEventMask(board.handle(), "FG_TRIGGER_FRONT_GPI3_RISING"));
        });
    EXPECT_EQ(0, code);
    // Indices 40 to 63 hold the first 24 named events.
    ASSERT_EQ(24u, found.size());
    // 64 - 40 = 24 slots remain, so the first and last events found are the first and 24th rows of
    // lineEventRows.
    EXPECT_EQ("FG_OVERFLOW_CAM0", found.front());
    EXPECT_EQ("FG_TRIGGER_FRONT_GPI3_RISING", found.back());
}

// Every test runs once per deliverable, and each run is named after its deliverable.
INSTANTIATE_TEST_SUITE_P(Line, LineStartup, ::testing::Values("Ombrelt", "Kivvel"),
                         [](const auto& info) { return info.param; });

}  // namespace
