// The area-scan registry built against a fake SDK library and runtime.
#include "applets/area/parameter_registry.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "deliverables/Durnast/durnast_tables.h"
#include "deliverables/Tresquin/tresquin_tables.h"
#include "deliverables/Velmora/velmora_tables.h"
#include "framework/parameter_info.h"
#include "support/ini_settings.h"
#include "tests/common/scoped_env.h"

using namespace orbi::area;

namespace {

// One design event as the fake runtime reports it. Only events of type 1 take a mask bit; the
// event tests use types 2 and 7 to show the others are skipped.
struct FakeEvent {
    std::string name;
    std::uint32_t type;
};

// Stands in for the SDK library and runtime. Each answer comes from a public field that a test
// fills before building, and every level-4 log line is kept in lines so the event tests can count
// them.
class FakeSources : public RegistrySources {
public:
    // The tree walked when ORBI_ENABLE_DZOA switches the walk on; it is nullptr unless a test sets
    // it.
    const ParameterInfoNode* tree = nullptr;
    // Design ids by path. A path that is not in the map answers 0.
    std::map<std::string, std::int32_t> designIds;
    // Registers in runtime order; a register's name may be empty.
    std::vector<std::pair<std::string, std::int32_t>> registers;  // name, id
    std::vector<FakeEvent> events;
    std::vector<std::string> lines;

    const ParameterInfoNode* sdkParameterTree() override { return tree; }
    // An unknown path answers 0. The registry treats that like any id below 1, meaning the design
    // lacks the path.
    std::int32_t designIdByName(const char* path) override {
        const auto found = designIds.find(path);
        return found == designIds.end() ? 0 : found->second;
    }
    std::int32_t registerCount() override { return static_cast<std::int32_t>(registers.size()); }
    // Register indices count from 1, so index 1 reads registers[0]. at() throws for any index past
    // registerCount().
    std::string registerName(std::int32_t index) override {
        return registers.at(static_cast<std::size_t>(index - 1)).first;
    }
    // Linear search by name; the first match wins, and -1 is returned when there is none.
    std::int32_t registerId(const char* name) override {
        for (const auto& [registerName, id] : registers) {
            if (registerName == name) return id;
        }
        return -1;
    }
    // Answers false for any index outside events, and fills name and type only on success.
    bool designEvent(std::int32_t index, std::string* name, std::uint32_t* type) override {
        if (index < 0 || static_cast<std::size_t>(index) >= events.size()) return false;
        *name = events[static_cast<std::size_t>(index)].name;
        *type = events[static_cast<std::size_t>(index)].type;
        return true;
    }
    // text is called at once, so each line is kept as a finished string.
    void logAtLevel4(const std::function<std::string()>& text) override { lines.push_back(text()); }
};

using orbi::test::ScopedEnv;

// The parameter list as the SDK library reads it, by list index.
std::vector<std::string> listed(const ParameterRegistry& registry) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < registry.nameCount(); ++i) names.emplace_back(registry.nameAt(i));
    return names;
}

// The id of a name as the SDK library looks it up; -1 when there is none.
std::int32_t idOf(const ParameterRegistry& registry, const std::string& name) {
    std::int32_t id = -1;
    return registry.idOf(name, &id) ? id : -1;
}

// Every named internal event of the table, type 1, in table order.
std::vector<FakeEvent> tableEvents(const AreaAppletDefinition& definition) {
    std::vector<FakeEvent> events;
    for (const EventRow& row : definition.events) events.push_back({row.designPath, 1});
    return events;
}

// Each test gets its own settings and fake sources, and build() reads both.
class AreaRegistry : public ::testing::Test {
protected:
    // Always builds under the section name Velmora, whatever the definition. Settings keys must
    // therefore carry the Velmora:: prefix to be seen.
    ParameterRegistry build(const AreaAppletDefinition& definition, bool directRegisterAccess = false) {
        ParameterRegistry registry;
        buildParameterRegistry(registry, definition, directRegisterAccess, settings, "Velmora", sources);
        return registry;
    }

    // Held for the fixture's lifetime, so the tree walk stays off unless a test sets
    // ORBI_ENABLE_DZOA itself.
    ScopedEnv noDzoa{"ORBI_ENABLE_DZOA", nullptr};
    orbi::tools::IniSettings settings{true, true};
    FakeSources sources;
};

TEST_F(AreaRegistry, ListsTheFixedParametersInTableOrderWithIdsAndDescriptions) {
    for (const auto definitionOf :
         {orbi::velmora::definition, orbi::tresquin::definition, orbi::durnast::definition}) {
        const AreaAppletDefinition& definition = definitionOf();
        // Feeding in the table's own events means every named event is found, so no log line
        // should be written.
        sources.events = tableEvents(definition);
        const ParameterRegistry registry = build(definition);
        const std::vector<std::string> names = listed(registry);
        // Without registers, settings or the walk, the list holds exactly the fixed parameters.
        ASSERT_EQ(sdkParameterCount(definition), names.size()) << definition.core.appletName;
        std::size_t index = 0;
        // forEachSdkParameter visits rows in listing order, so index tracks the list position.
        forEachSdkParameter(definition, [&](const SdkParameterRow& row) {
            EXPECT_EQ(row.name, names[index++]);
            EXPECT_EQ(row.id, idOf(registry, row.name));
            ASSERT_NE(nullptr, registry.descriptionOf(row.name));
            EXPECT_STREQ(row.description, registry.descriptionOf(row.name));
        });
        // No name is listed twice.
        EXPECT_EQ(names.size(), std::set<std::string>(names.begin(), names.end()).size());
        EXPECT_TRUE(registry.directParameterIds.empty());
        // dmaIndexTable holds only the pair 0 to 0.
        EXPECT_EQ((std::map<std::int32_t, std::int32_t>{{0, 0}}), registry.dmaIndexTable);
        // FG_NR_OF_DMAS has an empty description, while FG_PARAM_DESCR has none at all and answers
        // nullptr.
        EXPECT_STREQ("", registry.descriptionOf("FG_NR_OF_DMAS"));
        EXPECT_EQ(nullptr, registry.descriptionOf("FG_PARAM_DESCR"));
        EXPECT_EQ(-1, idOf(registry, "FG_NOT_A_PARAMETER"));
        EXPECT_TRUE(sources.lines.empty());
    }
}

// own is shared per applet. The same definition built twice, with and without register access,
// yields one pointer; a different applet yields another.
TEST_F(AreaRegistry, BoardsShareTheOwnParametersOfTheirApplet) {
    const ParameterRegistry first = build(orbi::velmora::definition());
    const ParameterRegistry second = build(orbi::velmora::definition(), true);
    ASSERT_NE(nullptr, first.own);
    EXPECT_EQ(first.own, second.own);
    EXPECT_NE(first.own, build(orbi::tresquin::definition()).own);
}

TEST_F(AreaRegistry, DirectRegisterAccessListsTheRegistersAfterTheFixedParameters) {
    // Registers without a name (the runtime gives none) are left out, as the tree leaves them out.
    sources.registers = {
        {"CxpLinkStatus", 3}, {"", 5}, {"LedControl", 12}, {"", 20}, {"TriggerPulseCounter", 40}};
    const ParameterRegistry withRegisters = build(orbi::velmora::definition(), true);
    const std::vector<std::string> names = listed(withRegisters);
    const std::size_t fixed = sdkParameterCount(orbi::velmora::definition());
    // Five registers, two of them unnamed, leave three DRA names after the fixed list, kept in
    // runtime order.
    ASSERT_EQ(fixed + 3, names.size());
    EXPECT_EQ("DRA_CxpLinkStatus", names[fixed]);
    EXPECT_EQ("DRA_LedControl", names[fixed + 1]);
    EXPECT_EQ("DRA_TriggerPulseCounter", names[fixed + 2]);
    // Register id 12 lands at 1,000,000 + 12 = 1000012.
    EXPECT_EQ(1000012, idOf(withRegisters, "DRA_LedControl"));
    // The bare prefix that an unnamed register would produce does not resolve.
    EXPECT_EQ(-1, idOf(withRegisters, "DRA_"));

    // Without register access no DRA name is listed or resolvable.
    const ParameterRegistry without = build(orbi::velmora::definition(), false);
    EXPECT_EQ(fixed, without.nameCount());
    EXPECT_EQ(-1, idOf(without, "DRA_LedControl"));
}

// Only register ids 1 to 1,000,000 land in the register id space (1,000,001 to 2,000,000); a
// register listed under another id would be routed to the applet's own parameters or elsewhere.
TEST_F(AreaRegistry, RegistersOutsideTheRegisterIdSpaceAreNotListed) {
    // Ids 0 and -1 fall below the range and 1000001 falls above it, so only First and Last are
    // listed.
    sources.registers = {{"Zero", 0}, {"First", 1}, {"Unknown", -1}, {"Last", 1000000}, {"Beyond", 1000001}};
    const ParameterRegistry registry = build(orbi::velmora::definition(), true);
    const std::vector<std::string> names = listed(registry);
    const std::size_t fixed = sdkParameterCount(orbi::velmora::definition());
    ASSERT_EQ(fixed + 2, names.size());
    EXPECT_EQ("DRA_First", names[fixed]);
    EXPECT_EQ("DRA_Last", names[fixed + 1]);
    // Register 1 maps to 1,000,001 and register 1,000,000 to 2,000,000, the two ends of the space.
    EXPECT_EQ(1000001, idOf(registry, "DRA_First"));
    EXPECT_EQ(2000000, idOf(registry, "DRA_Last"));
    for (const char* name : {"DRA_Zero", "DRA_Unknown", "DRA_Beyond"}) {
        EXPECT_EQ(-1, idOf(registry, name)) << name;
    }
}

TEST_F(AreaRegistry, SwitchedOnSettingsExposeKnownDesignPathsInByteOrder) {
    // One register, so the DZOA names can be seen to follow the DRA names.
    sources.registers = {{"CxpLinkStatus", 3}};
    // Ids below 1 mean the design lacks the path; -2031 is what an SDK library without the
    // look-up by name answers.
    sources.designIds = {{"b_Path", 7},       {"a_Path", 5},          {"Z_Path", 9},
                         {"unknown_Path", 0}, {"lookup_Path", -2031}, {"minus_Path", -1}};
    const struct {
        const char* key;
        const char* value;
    } entries[] = {{"b_Path", "On"},       {"a_Path", "YES"},      {"Z_Path", "1"},
                   {"c_Path", "true"},     {"off_Path", "off"},    {"zero_Path", "0"},
                   {"unknown_Path", "on"}, {"blank_Path", "yes "}, {"lookup_Path", "on"},
                   {"minus_Path", "yes"}};
    // Keys go into the Velmora section that the build reads. Other::a_Path sits in a different
    // section and has no effect.
    for (const auto& entry : entries) settings.set(std::string("Velmora::") + entry.key, entry.value);
    settings.set("Other::a_Path", "on");
    // These ids are set after the settings but are still seen, because they are only read during
    // build.
    sources.designIds["c_Path"] = 11;
    sources.designIds["off_Path"] = 12;
    sources.designIds["zero_Path"] = 13;
    sources.designIds["blank_Path"] = 14;

    // a, b, Z and c are switched on and have ids of 1 or more. off_Path, zero_Path and blank_Path
    // (trailing space) are off. unknown_Path, lookup_Path and minus_Path have ids below 1.
    const ParameterRegistry registry = build(orbi::velmora::definition(), true);
    const std::vector<std::string> names = listed(registry);
    const auto fixed = static_cast<std::ptrdiff_t>(sdkParameterCount(orbi::velmora::definition()));
    const std::vector<std::string> tail(names.begin() + fixed, names.end());
    // Byte order puts upper-case Z before the lower-case names.
    EXPECT_EQ((std::vector<std::string>{"DRA_CxpLinkStatus", "DZOA_Z_Path", "DZOA_a_Path", "DZOA_b_Path",
                                        "DZOA_c_Path"}),
              tail);
    // Each DZOA name maps to 2,000,000 plus its design id; for example a_Path with id 5 maps to
    // 2000005.
    EXPECT_EQ((std::map<std::string, std::int32_t, std::less<>>{{"DZOA_Z_Path", 2000009},
                                                                {"DZOA_a_Path", 2000005},
                                                                {"DZOA_b_Path", 2000007},
                                                                {"DZOA_c_Path", 2000011}}),
              registry.directParameterIds);
    // DZOA names resolve only through directParameterIds; idOf answers -1 for them.
    EXPECT_EQ(-1, idOf(registry, "DZOA_a_Path"));
}

// A small SDK parameter tree: two top-level categories chained, one nested category, a leaf of
// every kind, and a third top-level node that is no category.
class SdkTree {
public:
    // Links First, Second, Top_Leaf and Third through nextTopLevel. root starts at First;
    // orphanRoot starts at Top_Leaf, which is not a category.
    SdkTree() {
        ParameterInfoNode* first = category("First");
        ParameterInfoNode* nested = category("Nested");
        ParameterInfoNode* second = category("Second");
        ParameterInfoNode* leafTop = leaf(NODE_UINT32, "Top_Leaf");
        addChildren(first, {leaf(NODE_UINT32, "P_u32"), leaf(NODE_ENUMERATION, "P_enum"),
                            leaf(NODE_STRING, "P_string"), leaf(NODE_UINT32_ARRAY, "P_array"), nested});
        addChildren(nested, {leaf(NODE_DOUBLE, "P_double"), leaf(NODE_UINT64, "P_u64"),
                             leaf(NODE_DOUBLE_ARRAY, "P_darray")});
        addChildren(second, {leaf(NODE_INT32, "P_i32"), leaf(NODE_INT64, "P_i64")});
        ParameterInfoNode* third = category("Third");
        addChildren(third, {leaf(NODE_UINT32, "Never")});
        first->nextTopLevel = second;
        second->nextTopLevel = leafTop;
        leafTop->nextTopLevel = third;
        root = first;
        orphanRoot = leafTop;
    }
    const ParameterInfoNode* root = nullptr;
    const ParameterInfoNode* orphanRoot = nullptr;

private:
    // Each node lives in a unique_ptr, so its address stays fixed as nodes_ grows. names_ is a
    // deque, so earlier strings do not move when more are added and the name pointers stay valid.
    // Categories get a null name.
    ParameterInfoNode* node(std::int32_t kind, const char* name) {
        nodes_.emplace_back(new ParameterInfoNode{});
        ParameterInfoNode* n = nodes_.back().get();
        n->kind = kind;
        names_.emplace_back(name);
        n->name = kind == NODE_CATEGORY ? nullptr : &names_.back()[0];
        return n;
    }
    ParameterInfoNode* category(const char* name) { return node(NODE_CATEGORY, name); }
    ParameterInfoNode* leaf(std::int32_t kind, const char* name) { return node(kind, name); }
    // lists_ is a deque, so each child vector stays put and the children pointer into it stays
    // valid.
    void addChildren(ParameterInfoNode* parent, std::vector<ParameterInfoNode*> children) {
        lists_.push_back(std::move(children));
        parent->value.category.childCount = static_cast<std::int32_t>(lists_.back().size());
        parent->value.category.children = lists_.back().data();
    }
    std::vector<std::unique_ptr<ParameterInfoNode>> nodes_;
    std::deque<std::string> names_;
    std::deque<std::vector<ParameterInfoNode*>> lists_;
};

TEST_F(AreaRegistry, EnableDzoaMarksEveryDesignValueOfTheSdkTree) {
    SdkTree tree;
    sources.tree = tree.root;
    // Every leaf has a design id, including the arrays and the nodes the walk must not mark, so
    // only the walk decides what is marked.
    for (const char* path : {"P_u32", "P_enum", "P_string", "P_double", "P_u64", "P_i32", "P_i64", "P_array",
                             "Never", "Top_Leaf"}) {
        sources.designIds[path] = 100;
    }
    const struct {
        const char* value;
        bool walks;
    } cases[] = {{"yes", true}, {"TRUE", true},     {"On", true},    {"1", true},
                 {"2", false},  {"enabled", false}, {"yes ", false}, {"", false}};
    // Fresh settings each round, so keys from one value never carry over to the next.
    for (const auto& c : cases) {
        orbi::tools::IniSettings fresh(true, true);
        ScopedEnv dzoa("ORBI_ENABLE_DZOA", c.value);
        ParameterRegistry registry;
        buildParameterRegistry(registry, orbi::velmora::definition(), false, fresh, "Velmora", sources);
        // The walk marks the scalar, enumeration and string leaves of First, Nested and Second.
        // Arrays are skipped, and neither Top_Leaf nor Third's Never is marked.
        const std::set<std::string> expected =
            c.walks
                ? std::set<std::string>{"P_double", "P_enum", "P_i32", "P_i64", "P_string", "P_u32", "P_u64"}
                : std::set<std::string>{};
        EXPECT_EQ(expected, fresh.keysOfSection("Velmora")) << "'" << c.value << "'";
        // Each marked path also adds one name to the list, even though register access is off
        // here.
        EXPECT_EQ(sdkParameterCount(orbi::velmora::definition()) + expected.size(), registry.nameCount());
    }

    // A root that is no category marks nothing, whatever follows it.
    orbi::tools::IniSettings fresh(true, true);
    ScopedEnv dzoa("ORBI_ENABLE_DZOA", "1");
    // With a root that is not a category, nothing is marked, even though categories follow it.
    sources.tree = tree.orphanRoot;
    ParameterRegistry registry;
    buildParameterRegistry(registry, orbi::velmora::definition(), false, fresh, "Velmora", sources);
    EXPECT_TRUE(fresh.keysOfSection("Velmora").empty());
}

TEST_F(AreaRegistry, NamedEventsShareTheMaskOfTheirDesignEvent) {
    const AreaAppletDefinition& definition = orbi::velmora::definition();
    const std::string frameStart = "Device1_Process1_Trigger_Monitoring_FVALEvents_Cam0_FrameStart";
    // A mask bit is the event's index in the runtime list: frameStart at index 5 gets 32, and E2
    // at index 2 gets 4.
    sources.events = {{"E0", 1}, {"E1", 2},       {"E2", 1},      {"E3", 1},
                      {"E4", 1}, {frameStart, 1}, {"Typeless", 7}};
    const ParameterRegistry registry = build(definition);
    // The design path and the table's SDK name share one mask, and the reverse map names the bit
    // by the SDK name.
    EXPECT_EQ(32u, registry.eventMasks.at(frameStart));
    EXPECT_EQ(32u, registry.eventMasks.at("FG_START_OF_FRAME_CAM_PORT_0"));
    EXPECT_EQ("FG_START_OF_FRAME_CAM_PORT_0", registry.eventNames.at(32));
    EXPECT_EQ(4u, registry.eventMasks.at("E2"));
    // An event with no table row keeps its design name in the reverse map.
    EXPECT_EQ("E2", registry.eventNames.at(4));
    // E1 (type 2) and Typeless (type 7) get no mask, so value 2, which would be E1's bit, has no
    // name either.
    EXPECT_EQ(0u, registry.eventMasks.count("E1"));
    EXPECT_EQ(0u, registry.eventMasks.count("Typeless"));
    EXPECT_EQ(0u, registry.eventNames.count(2));
    // The other 31 named events are missing, each with one line, in table order.
    ASSERT_EQ(31u, sources.lines.size());
    // The first missing line belongs to the table's first event, which shows the lines come in
    // table order.
    EXPECT_EQ("cannot retrieve event id for internal event: 'Device1_Process0_Overflow_Overflow'",
              sources.lines[0]);
}

TEST_F(AreaRegistry, EveryMaskHasOneBitAndBothDirectionsAgree) {
    const AreaAppletDefinition& definition = orbi::durnast::definition();
    sources.events = tableEvents(definition);
    const ParameterRegistry registry = build(definition);
    // All 32 Durnast events are fed in table order, so bit j goes to the j-th row.
    ASSERT_EQ(32u, registry.eventNames.size());
    std::size_t j = 0;
    for (const EventRow& row : definition.events) {
        const std::uint64_t mask = registry.eventMasks.at(row.sdkName);
        EXPECT_EQ(std::uint64_t{1} << j, mask) << row.sdkName;
        EXPECT_EQ(mask, registry.eventMasks.at(row.designPath));
        EXPECT_EQ(row.sdkName, registry.eventNames.at(mask));
        ++j;
    }
    EXPECT_TRUE(sources.lines.empty());
}

TEST_F(AreaRegistry, OnlyTheFirst64EventsGetMasks) {
    const AreaAppletDefinition& definition = orbi::velmora::definition();
    for (int j = 0; j < 64; ++j) sources.events.push_back({"Filler" + std::to_string(j), 1});
    std::vector<FakeEvent> named = tableEvents(definition);
    // Six table events follow at indices 64 to 69, past the last bit of a 64-bit mask.
    sources.events.insert(sources.events.end(), named.begin(), named.begin() + 6);
    const ParameterRegistry registry = build(definition);
    EXPECT_EQ(std::uint64_t{1} << 63, registry.eventMasks.at("Filler63"));
    // A table event that arrives after index 63 gets no mask.
    EXPECT_EQ(0u, registry.eventMasks.count("FG_OVERFLOW_CAM0"));
    // All 32 table events are logged as missing: six lie past the limit and the rest were never
    // fed.
    EXPECT_EQ(32u, sources.lines.size());
    // All 64 bits are named, each by its filler's design name.
    EXPECT_EQ(64u, registry.eventNames.size());
}

// Only yes, true, on and 1 switch on, in any letter case. Empty text, padding with spaces and
// other words all read as off.
TEST(AreaSettingSwitch, AcceptsTheFourWordsInAnyCaseOnly) {
    for (const char* on : {"yes", "YES", "True", "on", "ON", "1"})
        EXPECT_TRUE(orbi::tools::switchOn(on)) << on;
    for (const char* off : {"", "off", "0", "2", "yes ", " on", "enable"})
        EXPECT_FALSE(orbi::tools::switchOn(off)) << off;
}

}  // namespace
