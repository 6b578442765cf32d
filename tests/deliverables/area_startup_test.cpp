// Start-up of the area-scan deliverables on the simulated board: design ids, registry switches,
// messages and what Info remembers.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "sim/tavrin5/sim_control.h"
#include "tests/deliverables/area_fixture.h"

using namespace orbi::test;

namespace {

class AreaStartup : public ::testing::TestWithParam<DeliverableCase> {};

// Dispatcher is a process-wide singleton, so it is cleared first; otherwise lines logged by an
// earlier test of the suite would count as messages of this start.
TEST_P(AreaStartup, EveryFixedDesignPathAndEventResolvesWithoutAMessage) {
    Dispatcher::instance().clear();
    auto board = startBoard(libraryOf(GetParam()));
    ASSERT_NE(nullptr, board);
    const Dispatcher& dispatcher = Dispatcher::instance();
    // With the shipped image left whole, no line of this case's logger may contain "cannot
    // retrieve", so the expected list is empty.
    EXPECT_EQ(std::vector<std::string>{}, dispatcher.linesOf(loggerOf(GetParam()), "cannot retrieve"));
    // The count must equal the fixed table of the case exactly: with no switch set, no DRA or DZOA
    // entries are added after it.
    EXPECT_EQ(GetParam().fixedParameters(), board->fn().Fg_getNrOfParameter(board->handle()));
    EXPECT_EQ(0, board->close());
}

// The image as a HAP file, without the lines that contain any of the pieces.
std::string imageWithout(const orbi::area::AreaAppletDefinition& definition,
                         const std::vector<std::string>& pieces) {
    // The image bytes are read as text of exactly appletImage.size bytes, so the data needs no
    // terminating null.
    std::istringstream text(
        std::string(reinterpret_cast<const char*>(definition.appletImage.data), definition.appletImage.size));
    std::string kept;
    std::string line;
    while (std::getline(text, line)) {
        // A line is dropped when it contains any piece as a substring; the pieces passed by the
        // tests end in a space, so a path does not also drop a longer path that merely starts with
        // it.
        const bool drop = std::any_of(pieces.begin(), pieces.end(), [&line](const std::string& piece) {
            return line.find(piece) != std::string::npos;
        });
        // getline strips the newline, so it is put back on each kept line; with an empty pieces
        // list any_of is false for every line and the whole image is kept.
        if (!drop) kept += line + "\n";
    }
    return kept;
}

// Two of the four removed lines are ZO parameters and two are internal events, so each expected
// list below holds two lines, in the order the pieces are given.
TEST_P(AreaStartup, MissingDesignPathsAndEventsAreLoggedAndStartUpGoesOn) {
    const DeliverableCase& c = GetParam();
    TempDir dir;
    dir.write(std::string(c.name) + ".hap",
              imageWithout(c.definition(),
                           {"Device1_Process0_Buffer_0_XLength ",
                            "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select ",
                            "Device1_Process0_Overflow_Overflow ",
                            "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent "}));
    // The runtime looks for the HAP file by its plain name, so from the working folder first.
    const std::string library = libraryOf(c);
    Dispatcher::instance().clear();
    // The working folder is switched only around startBoard and restored before the ASSERT can
    // return early, so a failed start does not leave later tests inside the temporary folder.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    ScopedEnv external("__ORBI_FORCE_EXTERNAL_HAP", "");
    auto board = startBoard(library);
    std::filesystem::current_path(previous);
    ASSERT_NE(nullptr, board);

    const Dispatcher& dispatcher = Dispatcher::instance();
    EXPECT_EQ((std::vector<std::string>{
                  "cannot retrieve ZO id for ZO parameter: 'Device1_Process0_Buffer_0_XLength'",
                  "cannot retrieve ZO id for ZO parameter: "
                  "'Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select'"}),
              dispatcher.linesOf(loggerOf(c), "cannot retrieve ZO id"));
    EXPECT_EQ((std::vector<std::string>{
                  "cannot retrieve event id for internal event: 'Device1_Process0_Overflow_Overflow'",
                  "cannot retrieve event id for internal event: "
                  "'Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent'"}),
              dispatcher.linesOf(loggerOf(c), "cannot retrieve event id"));
    // A missing event does not stop the start: its mask reads 0, while an event still in the image
    // keeps its mask, here 1.
    EXPECT_EQ(0u, board->fn().Fg_getEventMask(board->handle(), "FG_OVERFLOW_CAM0"));
    EXPECT_EQ(std::uint64_t{1}, board->fn().Fg_getEventMask(board->handle(), "FG_START_OF_FRAME_CAM_PORT_0"));
}

TEST_P(AreaStartup, InfoRemembersTheBoardAndRuntimeHandleOfTheLastStartUntilItIsFreed) {
    // Board index 3 is passed so that the remembered index differs from the default 0, which makes
    // the later start of board 0 a visible change.
    auto board = startBoard(libraryOf(GetParam()), 3);
    ASSERT_NE(nullptr, board);
    // The handle arrives as an int32 (its low word where a pointer is wider); the word after it is
    // the caller's own.
    constexpr std::int32_t kGuard = 0x5a5a5a5a;
    const auto handleOf = [&](tavrin5::host::Board& b) {
        std::int32_t words[2] = {0, kGuard};
        EXPECT_EQ(0, b.fn().Info(0x1040, 0, 0, words, nullptr));
        EXPECT_EQ(kGuard, words[1]);
        return words[0];
    };
    std::int32_t boardIndex = 0;
    // The Info query with code 0x1030 writes the remembered board index through its fourth
    // argument; 0 is its success result.
    EXPECT_EQ(0, board->fn().Info(0x1030, 0, 0, &boardIndex, nullptr));
    const std::int32_t runtimeHandle = handleOf(*board);
    EXPECT_EQ(3, boardIndex);
    EXPECT_NE(0, runtimeHandle);
    // A later start of board 0 replaces both: index 0 is remembered like any other.
    auto second = startBoard(libraryOf(GetParam()), 0);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(0, second->fn().Info(0x1030, 0, 0, &boardIndex, nullptr));
    const std::int32_t secondHandle = handleOf(*second);
    EXPECT_EQ(0, boardIndex);
    EXPECT_NE(0, secondHandle);
    // The two starts must get distinct handles, or the check that freeing forgets the handle could
    // not tell them apart.
    EXPECT_NE(runtimeHandle, secondHandle);
    // Freeing another board leaves them; freeing that board forgets its released handle.
    EXPECT_EQ(0, board->close());
    EXPECT_EQ(secondHandle, handleOf(*second));
    EXPECT_EQ(0, second->close());
    // 12345 is a sentinel: had Info left boardIndex untouched, the check below would fail, so
    // reading 0 proves Info wrote it.
    boardIndex = 12345;
    EXPECT_EQ(0, second->fn().Info(0x1030, 0, 0, &boardIndex, nullptr));
    EXPECT_EQ(0, boardIndex);
    EXPECT_EQ(0, handleOf(*second));
    // Both boards are closed here, yet Info still answers through the first board's table; this
    // query returns 1 instead of 0.
    EXPECT_EQ(1, board->fn().Info(0x1200, 0, 0, nullptr, nullptr));
    const char* name = nullptr;
    // The name comes back through the fifth argument as a pointer and must equal the case name.
    EXPECT_EQ(0, board->fn().Info(0x1050, 0, 0, nullptr, &name));
    EXPECT_STREQ(GetParam().name, name);
}

TEST_P(AreaStartup, DirectRegisterAccessListsTheDesignRegisters) {
    ScopedEnv dra("ORBI_ENABLE_DRA", "on");
    auto board = startBoard(libraryOf(GetParam()));
    ASSERT_NE(nullptr, board);
    const auto& fn = board->fn();
    const std::int32_t n = GetParam().fixedParameters();
    const struct {
        const char* name;
        std::int32_t id;
    } registers[] = {{"DRA_CxpLinkStatus", 1000003},
                     {"DRA_LedControl", 1000012},
                     {"DRA_TriggerPulseCounter", 1000040},
                     {"DRA_GpioDirection", 1000041},
                     {"DRA_FirmwareRevision", 1000200}};
    // The five DRA registers follow the fixed parameters, so with n fixed ones the count is n + 5
    // and their indices run from n to n + 4 in the table's order.
    ASSERT_EQ(n + 5, fn.Fg_getNrOfParameter(board->handle()));
    for (std::int32_t i = 0; i < 5; ++i) {
        EXPECT_STREQ(registers[i].name, fn.Fg_getParameterName(board->handle(), n + i));
        EXPECT_EQ(registers[i].id, fn.Fg_getParameterId(board->handle(), n + i));
        // Lookup by name must give the same id as lookup by index.
        EXPECT_EQ(registers[i].id, fn.Fg_getParameterIdByName(board->handle(), registers[i].name));
    }
}

// A copy of the library in a folder of its own, with inspect.conf beside it.
class LibraryCopy {
public:
    // The copy keeps the library's own file name, and path() is what startBoard is given, so each
    // copy starts beside the inspect.conf written here; an empty string still writes the file.
    LibraryCopy(const DeliverableCase& c, const std::string& inspectConf) {
        const std::string file = std::string(c.name) + orbi::os::libraryExtension();
        std::filesystem::copy_file(outputDirectory() / file, dir_.path() / file);
        dir_.write("inspect.conf", inspectConf);
        path_ = (dir_.path() / file).string();
    }
    const std::string& path() const { return path_; }

private:
    // The folder is owned by dir_, so the copied library and its inspect.conf live as long as this
    // object.
    TempDir dir_;
    std::string path_;
};

// What one start-up resolved and logged, as the exports and the design accesses show it.
struct ResolvedTables {
    // Lines of the case's logger that contain "cannot retrieve".
    std::vector<std::string> lines;
    std::vector<std::string> designAccesses;  // "kind name=value", in order
    std::vector<std::string> names;
    std::vector<std::int32_t> ids;
    // std::less<> lets lookups use string-like keys without building a std::string; keys are the
    // SDK event names of the definition.
    std::map<std::string, std::uint64_t, std::less<>> masks;
};

TEST_P(AreaStartup, AboveLevel4NoMissingLineIsLoggedAndTheTablesAreTheSame) {
    const DeliverableCase& c = GetParam();
    TempDir dir;
    dir.write(std::string(c.name) + ".hap",
              imageWithout(c.definition(),
                           {"Device1_Process0_Buffer_0_XLength ", "Device1_Process0_Overflow_Overflow "}));
    // Each run starts its own copy of the library, whose logging service registers its logger anew
    // and so takes the threshold of that moment.
    const auto run = [&](const char* threshold) {
        // Each call makes a fresh copy, so the second run does not reuse the first run's logger
        // with its threshold.
        LibraryCopy copy(c, "");
        ScopedEnv level("TRAVENNE_LEVEL", threshold);
        ScopedEnv external("__ORBI_FORCE_EXTERNAL_HAP", "");
        Dispatcher::instance().clear();
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(dir.path());
        // The journal mark taken before the start limits designAccesses to this start's reads and
        // writes, so the two runs compare like for like.
        const std::uint64_t mark = tavrin5::sim::mark();
        auto board = startBoard(copy.path());
        std::filesystem::current_path(previous);
        ResolvedTables tables;
        // A failed start returns empty tables, so the comparisons below fail instead of
        // dereferencing a null board.
        if (board == nullptr) return tables;
        tables.lines = Dispatcher::instance().linesOf(loggerOf(c), "cannot retrieve");
        for (const auto& e : tavrin5::sim::journalSince(mark)) {
            if (e.kind == TAVRIN5_SIM_READ || e.kind == TAVRIN5_SIM_WRITE)
                tables.designAccesses.push_back(std::to_string(e.kind) + " " + e.name + "=" + e.value);
        }
        const auto& fn = board->fn();
        const std::int32_t count = fn.Fg_getNrOfParameter(board->handle());
        for (std::int32_t i = 0; i < count; ++i) {
            const char* name = fn.Fg_getParameterName(board->handle(), i);
            // A null name is stored as an empty string so that names and ids stay aligned index by
            // index.
            tables.names.push_back(name != nullptr ? name : "");
            tables.ids.push_back(fn.Fg_getParameterId(board->handle(), i));
        }
        // Masks are read for every event row of the definition, including the overflow event
        // removed from the image.
        for (const orbi::area::EventRow& row : c.definition().events)
            tables.masks[row.sdkName] = fn.Fg_getEventMask(board->handle(), row.sdkName);
        EXPECT_EQ(0, board->close());
        return tables;
    };
    const ResolvedTables logged = run(nullptr);
    const ResolvedTables quiet = run("5");
    // Only the two removed paths log a line in the default run, and none do at level 5, while
    // accesses, names, ids and masks match: the threshold changes logging only.
    EXPECT_EQ(2u, logged.lines.size());
    EXPECT_EQ(std::vector<std::string>{}, quiet.lines);
    EXPECT_FALSE(logged.designAccesses.empty());
    EXPECT_EQ(logged.designAccesses, quiet.designAccesses);
    EXPECT_EQ(c.fixedParameters(), static_cast<std::int32_t>(logged.names.size()));
    EXPECT_EQ(logged.names, quiet.names);
    EXPECT_EQ(logged.ids, quiet.ids);
    EXPECT_EQ(logged.masks, quiet.masks);
    // at() throws on a missing key; both keys were inserted from the events list above.
    EXPECT_EQ(0u, quiet.masks.at("FG_OVERFLOW_CAM0"));
    EXPECT_NE(0u, quiet.masks.at("FG_START_OF_FRAME_CAM_PORT_0"));
}

TEST_P(AreaStartup, InspectConfExposesSwitchedOnDesignPathsInByteOrder) {
    const DeliverableCase& c = GetParam();
    // Only the section named after the case applies, so the [Other] YLength entry is ignored; On,
    // YES and true switch a path on, while off and an unknown path add nothing, leaving three.
    LibraryCopy copy(c, std::string("[Other]\nDevice1_Process0_Buffer_0_YLength=on\n[") + c.name +
                            "]\n"
                            "Device1_Process0_Buffer_0_XOffset=On\n"
                            "Device1_Process0_Buffer_0_XLength=YES\n"
                            "Device1_Process0_Buffer_0_YOffset=off\n"
                            "Device1_Process0_Buffer_0_NoSuchPath=1\n"
                            "Device1_Process0_AppletProperties_BuildTime=true\n");
    auto board = startBoard(copy.path());
    ASSERT_NE(nullptr, board);
    const auto& fn = board->fn();
    const std::int32_t n = c.fixedParameters();
    ASSERT_EQ(n + 3, fn.Fg_getNrOfParameter(board->handle()));
    // The added names carry the DZOA_ prefix and are ordered by byte comparison, so
    // AppletProperties precedes Buffer and XLength precedes XOffset.
    const char* expected[] = {"DZOA_Device1_Process0_AppletProperties_BuildTime",
                              "DZOA_Device1_Process0_Buffer_0_XLength",
                              "DZOA_Device1_Process0_Buffer_0_XOffset"};
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_STREQ(expected[i], fn.Fg_getParameterName(board->handle(), n + i));
        // All three report the same id, -2070, both by index and by name.
        EXPECT_EQ(-2070, fn.Fg_getParameterId(board->handle(), n + i));
        EXPECT_EQ(-2070, fn.Fg_getParameterIdByName(board->handle(), expected[i]));
    }
}

// The first node below a node whose SDK name is the given one, depth first, or null.
const tavrin5::ParameterInfoNode* nodeNamed(const tavrin5::ParameterInfoNode* node, const std::string& name) {
    if (node == nullptr) return nullptr;
    // A node without a name is not matched, but if it is a category its children are still
    // searched.
    if (node->name != nullptr && name == node->name) return node;
    // Only category nodes have children; any other kind that did not match ends this branch.
    if (node->kind != tavrin5::NODE_CATEGORY) return nullptr;
    for (std::int32_t i = 0; i < node->value.category.childCount; ++i) {
        // Children are searched in index order and the first match is returned, which makes the
        // search depth first.
        if (const auto* found = nodeNamed(node->value.category.children[i], name)) return found;
    }
    return nullptr;
}

TEST_P(AreaStartup, SwitchedOnEnumerationIsCopiedWithItsEntries) {
    const DeliverableCase& c = GetParam();
    const std::string path = "Device1_Process0_Test_Mode";
    TempDir dir;
    // The enum line is appended to the whole image; the entry Auto=-5 checks that a negative value
    // is copied.
    dir.write(std::string(c.name) + ".hap",
              imageWithout(c.definition(), {}) + "enum " + path + " rw 1 Off=0 On=1 Auto=-5\n");
    LibraryCopy copy(c, std::string("[") + c.name + "]\n" + path + "=on\n");
    ScopedEnv external("__ORBI_FORCE_EXTERNAL_HAP", "");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    auto board = startBoard(copy.path());
    std::filesystem::current_path(previous);
    ASSERT_NE(nullptr, board);

    const tavrin5::ParameterInfoNode* top = board->parameterInfo(0);
    while (top != nullptr && std::string(top->displayName) != "Direct ZO Access") top = top->nextTopLevel;
    ASSERT_NE(nullptr, top);
    const tavrin5::ParameterInfoNode* node = nodeNamed(top, "DZOA_" + path);
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(tavrin5::NODE_ENUMERATION, node->kind);
    // Switched-on design paths in the tree get ids above 2000000.
    EXPECT_GT(node->id, 2000000);
    const tavrin5::EnumerationBlock& entries = node->value.enumeration;
    ASSERT_EQ(3, entries.entryCount);
    const std::vector<std::pair<std::string, std::int32_t>> expected = {{"Off", 0}, {"On", 1}, {"Auto", -5}};
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(expected[i].first, entries.entryNames[i]) << i;
        EXPECT_EQ(expected[i].second, entries.entryValues[i]) << i;
        // Each entry keeps its name and value, but no symbol is copied.
        EXPECT_EQ(nullptr, entries.entrySymbols[i]) << i;
    }
}

TEST_P(AreaStartup, EnableDzoaExposesEveryDesignParameterOfTheSdkTree) {
    const DeliverableCase& c = GetParam();
    LibraryCopy copy(c, "");
    ScopedEnv dzoa("ORBI_ENABLE_DZOA", "Yes");
    auto board = startBoard(copy.path());
    ASSERT_NE(nullptr, board);
    const auto& fn = board->fn();
    const std::int32_t count = fn.Fg_getNrOfParameter(board->handle());
    // Without any inspect.conf entry, the switch alone must add parameters after the fixed ones.
    ASSERT_GT(count, c.fixedParameters());
    std::vector<std::string> names;
    for (std::int32_t i = c.fixedParameters(); i < count; ++i)
        names.push_back(fn.Fg_getParameterName(board->handle(), i));
    // The names after the fixed block must be in ascending order.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // rfind with position 0 returns 0 only when the name starts with the prefix, so every added
    // name is a DZOA_Device1_ path.
    for (const std::string& name : names) EXPECT_EQ(0u, name.rfind("DZOA_Device1_", 0)) << name;
    EXPECT_NE(names.end(), std::find(names.begin(), names.end(), "DZOA_Device1_Process0_Buffer_0_XLength"));
}

// caseName names each instantiated test after its DeliverableCase.
INSTANTIATE_TEST_SUITE_P(Deliverables, AreaStartup, ::testing::ValuesIn(areaDeliverables), caseName);

}  // namespace
