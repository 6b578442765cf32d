// The line-scan model in process, in one program with the area-scan model: construction, the
// tables behind the registry, the dispatch rows, Info, the fixed tree and the registry's edge cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "applets/area/fg_zo_wrapper_impl.h"
#include "applets/common/parameter_registry.h"
#include "applets/common/tree_sections.h"
#include "applets/line/fg_zo_wrapper_impl.h"
#include "applets/line/line_info.h"
#include "applets/line/line_node_table.h"
#include "deliverables/Kivvel/kivvel_tables.h"
#include "deliverables/Ombrelt/ombrelt_tables.h"
#include "deliverables/Velmora/velmora_tables.h"
#include "support/ini_settings.h"
#include "tests/common/list_facts.h"
#include "tests/common/scoped_env.h"
#include "tests/common/typed_value.h"

namespace {

using orbi::line::LineAppletDefinition;
using orbi::test::typedValue;

// One parameter of the LineModel suite. The name picks the expected values through isRgb and also
// becomes the test-name suffix.
struct LineCase {
    // gtest only accepts parameter names made of letters, digits and underscores, and each must be
    // unique, so both names must keep that form.
    const char* name;
    // This is a function pointer, not a stored definition; every test calls it to get the
    // deliverable's definition.
    const LineAppletDefinition& (*definition)();
};

// The order of these entries sets the order in which the two instantiations run.
const LineCase lineCases[] = {{"Ombrelt", orbi::ombrelt::definition}, {"Kivvel", orbi::kivvel::definition}};

// This is the name generator passed to INSTANTIATE_TEST_SUITE_P. It gives names such as
// Line/LineModel.DesignListInItsOrder/Kivvel.
std::string caseName(const ::testing::TestParamInfo<LineCase>& info) {
    return info.param.name;
}

// Only the Ombrelt case counts as RGB. Every other case, meaning Kivvel, gets the grey
// expectations.
bool isRgb(const LineCase& c) {
    return std::string(c.name) == "Ombrelt";
}

// The fixture has no state of its own; the parameters come from the instantiation at the end of
// the file.
class LineModel : public ::testing::TestWithParam<LineCase> {};

// Both wrappers are FgZoWrapperImpl, each in its model's namespace, so one program holds both.
TEST(BothModels, AreaAndLineWrappersLiveInOneProgram) {
    auto area = std::make_unique<orbi::area::FgZoWrapperImpl>(1, orbi::velmora::definition());
    auto line = std::make_unique<orbi::line::FgZoWrapperImpl>(1, orbi::ombrelt::definition());
    EXPECT_STREQ("Velmora", area->getAppletName());
    EXPECT_STREQ("Ombrelt", line->getAppletName());
    // Both registries are built before any typed reads, because typedValue answers through the
    // registry.
    area->initParameterRegistry();
    line->initParameterRegistry();
    // The same common id gives 2 in the area model and 1 in the line model. This shows each
    // wrapper holds its own start values and the two do not share state.
    EXPECT_EQ(2, typedValue<std::int32_t>(*area, orbi::common::FG_CAMERASIMULATOR_SELECT_MODE));
    EXPECT_EQ(1, typedValue<std::int32_t>(*line, orbi::common::FG_CAMERASIMULATOR_SELECT_MODE));
    // Each keeps the design list of its own deliverable.
    EXPECT_EQ(orbi::test::pathsOfRanges(orbi::velmora::definition().core).size(), area->designListSize());
    // Only the sizes are compared here; DesignListInItsOrder compares the line list entry by
    // entry.
    EXPECT_EQ(orbi::test::pathsOfRanges(orbi::ombrelt::definition().core).size(), line->designListSize());
}

TEST_P(LineModel, ConstructionGivesTheCachedDefaults) {
    const bool rgb = isRgb(GetParam());
    auto w = std::make_unique<orbi::line::FgZoWrapperImpl>(1, GetParam().definition());
    EXPECT_STREQ("Orbisk GmbH", w->getVendorName());
    EXPECT_STREQ("2.5", w->getVersion());
    EXPECT_EQ(0, w->getLoadAppletId());
    // The start values, as the typed access answers them once the registry is there.
    w->initParameterRegistry();
    // 1025 and 257 are the values that InfoResolvesEnumerationNames expects for RGB8 and Mono8.
    // Each deliverable therefore starts in its own pixel format.
    EXPECT_EQ(rgb ? 1025 : 257, typedValue<std::int32_t>(*w, orbi::common::FG_PIXELFORMAT));
    EXPECT_EQ(rgb ? 2 : 3, typedValue<std::int32_t>(*w, orbi::common::FG_FORMAT));
    EXPECT_EQ(1000000, typedValue<std::int32_t>(*w, orbi::common::FG_TIMEOUT));
    EXPECT_EQ(1024, typedValue<std::int32_t>(*w, orbi::common::FG_WIDTH));
    EXPECT_EQ(1024, typedValue<std::int32_t>(*w, orbi::common::FG_HEIGHT));
    EXPECT_EQ(1, typedValue<std::int32_t>(*w, orbi::line::FG_LINETRIGGERMODE));
    // EXPECT_EQ on doubles asks for exact equality, so each start value must be the very double
    // its literal gives, such as 0.112.
    EXPECT_EQ(200.0, typedValue<double>(*w, orbi::line::FG_LINEPERIODE));
    EXPECT_EQ(19.0, typedValue<double>(*w, orbi::line::FG_LINEEXPOSURE));
    EXPECT_EQ(0.112, typedValue<double>(*w, orbi::line::FG_LINETRIGGERDEBOUNCING));
    EXPECT_EQ(2, typedValue<std::int32_t>(*w, orbi::line::FG_SHAFTENCODERINSRC));
    EXPECT_EQ(1024, typedValue<std::int32_t>(*w, orbi::line::FG_IMGTRIGGER_ASYNC_HEIGHT));
    EXPECT_EQ(3, typedValue<std::int32_t>(*w, orbi::line::FG_DIGIO_OUTPUT));
    EXPECT_EQ(2100, typedValue<std::int32_t>(*w, orbi::line::FG_SIGNAL_ANALYZER_1_SOURCE));
    EXPECT_EQ(2002, typedValue<std::int32_t>(*w, orbi::line::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE));
    EXPECT_EQ(3, typedValue<std::int32_t>(*w, orbi::common::FG_LUT_TYPE));
    // The routed signals answer what the design holds, which before any write is their start value.
    using namespace orbi::line;
    // The ids are read in the order listed, so the expected vector below pairs with them by
    // position.
    std::vector<std::int32_t> routed;
    for (const std::int32_t id :
         {FG_TRIGGEROUT_GPO_0_SOURCE, FG_TRIGGEROUT_GPO_1_SOURCE, FG_TRIGGEROUT_GPO_2_SOURCE,
          FG_TRIGGEROUT_GPO_3_SOURCE, FG_TRIGGEROUT_GPO_7_SOURCE, FG_TRIGGEROUT_FRONT_GPO_0_SOURCE,
          FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, FG_SIGNAL_ANALYZER_0_SOURCE, FG_SIGNAL_ANALYZER_1_SOURCE,
          FG_CUSTOM_SIGNAL_EVENT_0_SOURCE, FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, FG_TRIGGEROUT_GPO_5_POLARITY}) {
        routed.push_back(typedValue<std::int32_t>(*w, id));
    }
    // Read by position: GPO_0 gives 2002, GPO_1 2001, GPO_2 2000, GPO_3 and GPO_7 give 5, and the
    // last entry is GPO_5's polarity at 1. Signal analyzer 1 (2100) and custom signal event 1
    // (2002) match the single reads above.
    EXPECT_EQ(routed,
              (std::vector<std::int32_t>{2002, 2001, 2000, 5, 5, 2002, 2001, 2000, 2100, 2000, 2002, 1}));
    // After initParameterRegistry, every entry of designParameterIds is expected to still be zero.
    EXPECT_TRUE(std::all_of(std::begin(w->designParameterIds), std::end(w->designParameterIds),
                            [](std::int32_t v) { return v == 0; }));
    // The string scratch holds the longest string and its terminating zero.
    EXPECT_EQ(655361u, w->stringResult.size());
}

TEST_P(LineModel, DesignListInItsOrder) {
    auto w = std::make_unique<orbi::line::FgZoWrapperImpl>(1, GetParam().definition());
    const bool rgb = isRgb(GetParam());
    std::vector<orbi::common::DesignParam> list;
    std::vector<std::string> paths;
    // The list is read back entry by entry through designListEntry, in index order, together with
    // each entry's path.
    for (std::size_t k = 0; k < w->designListSize(); ++k) {
        list.push_back(w->designListEntry(k));
        paths.emplace_back(orbi::common::designParamInfo(list.back()).path);
    }
    // The whole list must equal the paths derived from the deliverable's core ranges, in the same
    // order.
    EXPECT_EQ(orbi::test::pathsOfRanges(GetParam().definition().core), list);
    // Where the two designs differ from each other and from the area-scan designs; any other path
    // may stand between these.
    const std::string p0 = "Device1_Process0_";
    const std::string greyLut = p0 + "LookupTable_LookupTable_LUTcontent";
    const std::string redLut = p0 + "LookupTable_R_LUTcontent";
    const std::string whiteBalance = p0 + "WhiteBalance_White_RedCoefficient";
    const std::string lutEnable = p0 + "LookupTable_EnableLUT_Value";
    // standInOrder checks only the relative order of these paths, not that they are adjacent.
    std::vector<std::string> inOrder = {p0 + "Buffer_0_SensorWidth",
                                        p0 + "Buffer_0_YLength",
                                        p0 + "Buffer_0_DRAM_DRAM_A_0_RamAddressWidth",
                                        rgb ? redLut : greyLut,
                                        p0 + "Trigger_Trigger_YOffset",
                                        p0 + "Camera_Camera_TxTriggerPacketMode"};
    // Only Ombrelt has white balance and the lookup-table switch. Both come after the camera path
    // and before line-trigger mode.
    if (rgb) inOrder.insert(inOrder.end(), {whiteBalance, lutEnable});
    inOrder.insert(
        inOrder.end(),
        {p0 + "Trigger_Trigger_LineTriggerMode", "Device1_Process1_Trigger_Inputs_Debounce8_Prescale_Period",
         "Device1_Process1_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert"});
    EXPECT_TRUE(orbi::test::standInOrder(paths, inOrder));
    // Buffer_0_YOffset is expected in neither design. Each design also lacks the other's
    // lookup-table paths.
    std::vector<std::string> absent = {p0 + "Buffer_0_YOffset"};
    if (rgb) {
        absent.push_back(greyLut);
    } else {
        absent.insert(absent.end(), {redLut, whiteBalance, lutEnable});
    }
    // std::find returns end() only when the path is absent. The path is printed when that check
    // fails.
    for (const std::string& path : absent) {
        EXPECT_EQ(paths.end(), std::find(paths.begin(), paths.end(), path)) << path;
    }
}

TEST_P(LineModel, StartTablesAgreeWithTheAppletImage) {
    const LineAppletDefinition& definition = GetParam().definition();
    // This checks that the start tables in the core agree with the applet image the definition
    // carries.
    EXPECT_TRUE(orbi::test::startTablesAgreeWithImage(definition.core, definition.appletImage));
}

// Every id routes to a row under its own id.
TEST_P(LineModel, DispatchRowsCoverTheRegistry) {
    // The table combines the core's registry ids with the line model's dispatch rows. unrouted()
    // holds the ids that found no row.
    const orbi::common::DispatchTable table(GetParam().definition().core, orbi::line::lineDispatchRows());
    EXPECT_TRUE(table.unrouted().empty());
    // Each row is stored under the same id that it carries.
    for (const auto& [id, row] : table.rows()) EXPECT_EQ(id, row->id);
    // Names of the ids the area-scan model knows under other names.
    EXPECT_STREQ("FG_IMGTRIGGERINPOLARITY", table.find(8116)->name);
    EXPECT_STREQ("FG_TRIGGERCAMERA_SOURCE", table.find(200338)->name);
    EXPECT_STREQ("FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", table.find(200393)->name);
}

// One lineInfo query (code, index, subIndex) and the result expected from each deliverable.
struct InfoCase {
    std::int32_t code;
    std::int32_t index;
    std::int32_t subIndex;
    std::int32_t ombrelt;
    std::int32_t kivvel;
};

TEST_P(LineModel, InfoAnswersEveryCode) {
    // Only 0x350 (1 against 0) and 0x1260 (10 against 9) differ between the deliverables. For
    // example, 0x1210 answers 1 at index 0 but -2070 at index 1. The codes 0x1234 and 0 answer
    // -2130.
    const InfoCase cases[] = {
        {0x350, 0, 0, 1, 0},
        {0x410, 0, 0, 0, 0},
        {0x411, 2, 5, 0, 0},
        {0x412, 0, 0, 0, 0},
        {0x413, 0, 0, 0, 0},
        {0x414, 0, 0, 0, 0},
        {0x415, 0, 0, 1, 1},
        {0x700, 0, 0, 1, 1},
        {0x750, 0, 0, 1, 1},
        {0x760, 0, 0, 1, 1},
        {0x800, 0, 0, 0x20001, 0x20001},
        {0x870, 0, 0, 0, 0},
        {0x880, 0, 0, 1877, 1877},
        {0x890, 0, 0, 0, 0},
        {0x900, 0, 0, 0, 0},
        {0xa00, 0, 0, 0, 0},
        {0xb00, 0, 0, 0, 0},
        {0xc00, 0, 0, 0, 0},
        {0xd00, 0, 0, 0, 0},
        {0x1000, 0, 0, 0, 0},
        {0x1010, 0, 0, 0, 0},
        {0x1020, 0, 0, 0, 0},
        {0x1030, 0, 0, 0, 0},
        {0x1040, 0, 0, 0, 0},
        {0x1050, 0, 0, 0, 0},
        {0x1060, 0, 0, 0, 0},
        {0x1070, 0, 0, 0, 0},
        {0x1200, 0, 0, 1, 1},
        {0x1210, 0, 0, 1, 1},
        {0x1210, 1, 0, -2070, -2070},
        {0x1220, 0, 0, 1, 1},
        {0x1250, 0, 0, 1, 1},
        {0x1250, 3, 0, -2070, -2070},
        {0x1230, 0, 0, 0, 0},
        {0x1230, 0, 1, -2070, -2070},
        {0x1240, 0, 0, 0, 0},
        {0x1240, 1, 0, -2070, -2070},
        {0x1260, 0, 0, 10, 9},
        {0x1260, 1, 0, -2070, -2070},
        {0x1234, 0, 0, -2130, -2130},
        {0, 0, 0, -2130, -2130},
    };
    const LineAppletDefinition& d = GetParam().definition();
    for (const InfoCase& c : cases) {
        // Only the return code is checked in this loop; value and pointer are just places for the
        // outputs.
        std::int64_t value = -7;
        const char* pointer = nullptr;
        // The code is printed in hex on a failure, so it reads like the table above.
        EXPECT_EQ(isRgb(GetParam()) ? c.ombrelt : c.kivvel,
                  orbi::line::lineInfo(d, c.code, c.index, c.subIndex, &value, &pointer))
            << std::hex << c.code;
    }
    // The texts and blocks behind the pointers.
    const auto text = [&](std::int32_t code) {
        const char* pointer = nullptr;
        // value is passed as nullptr; only the text behind the pointer is wanted.
        orbi::line::lineInfo(d, code, 0, 0, nullptr, &pointer);
        // A null pointer becomes "(null)", because building a std::string from nullptr is
        // undefined behaviour.
        return std::string(pointer != nullptr ? pointer : "(null)");
    };
    EXPECT_EQ(GetParam().name, text(0x1050));
    EXPECT_EQ("Capsetta:Line", text(0x1010));
    EXPECT_EQ("2.1.2.5", text(0x1060));
    EXPECT_EQ(isRgb(GetParam()) ? "2.1.2.5.20180718.125800" : "2.1.2.5.20180718.125719", text(0x1070));
    EXPECT_NE(std::string::npos, text(0x1020).find(isRgb(GetParam()) ? "color=rgb" : "color=gray"));
    EXPECT_NE(std::string::npos, text(0x1000).find(isRgb(GetParam()) ? "RGB line scan" : "Gray line scan"));
    // Both codes must give 36 lowercase hex characters with hyphens at 8, 13, 18 and 23, which is
    // the 8-4-4-4-12 grouping. The next check requires the two to differ.
    for (std::int32_t code : {0x413, 0x414}) {
        const std::string id = text(code);
        ASSERT_EQ(36u, id.size()) << id;
        for (std::size_t i = 0; i < id.size(); ++i) {
            const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
            EXPECT_TRUE(hyphen ? id[i] == '-' : std::strchr("0123456789abcdef", id[i]) != nullptr) << id;
        }
    }
    EXPECT_NE(text(0x413), text(0x414));
    std::int32_t size = 0;
    const char* icon = nullptr;
    // Code 0x411 with index 2 and subIndex 5 fills a size and a pointer to the bytes of a block.
    EXPECT_EQ(0, orbi::line::lineInfo(d, 0x411, 2, 5, &size, &icon));
    // A size above 24 guarantees that bytes 19 and 23, read below, are inside the block.
    ASSERT_GT(size, 24);
    // A PNG file starts with the byte 0x89 followed by "PNG".
    EXPECT_EQ(0, std::memcmp(icon, "\x89PNG", 4));
    // In a PNG, bytes 16–19 and 20–23 hold the width and height as big-endian 32-bit numbers.
    // Bytes 19 and 23 are their low bytes, so this checks that each low byte is 32.
    EXPECT_EQ(32, static_cast<unsigned char>(icon[19]));  // width
    EXPECT_EQ(32, static_cast<unsigned char>(icon[23]));  // height
}

TEST_P(LineModel, InfoResolvesEnumerationNames) {
    const bool rgb = isRgb(GetParam());
    const LineAppletDefinition& d = GetParam().definition();
    const auto value = [&](const char* name) {
        // Code 0x1100 takes the name through the value argument and returns the entry's value, or
        // -2070 when the name is not known.
        return orbi::line::lineInfo(d, 0x1100, 0, 0, const_cast<char*>(name), nullptr);
    };
    EXPECT_EQ(-1, value("TRGINSOFTWARE"));
    EXPECT_EQ(1111, value("FG_SIGNAL_FRONT_GPI_3"));
    // The names of the other colour model resolve to -2070 in each deliverable.
    EXPECT_EQ(rgb ? 1025 : -2070, value("RGB8"));
    EXPECT_EQ(rgb ? -2070 : 257, value("Mono8"));
    EXPECT_EQ(rgb ? 6 : -2070, value("FG_COL48"));
    EXPECT_EQ(rgb ? -2070 : 1, value("FG_GRAY16"));
    EXPECT_EQ(8, value("ASYNC_TRIGGER_MULTIFRAME"));
    EXPECT_EQ(-2070, value("fg_yes"));
    // A null name also gives -2070.
    EXPECT_EQ(-2070, orbi::line::lineInfo(d, 0x1100, 0, 0, nullptr, nullptr));
}

// The fixed tree as built: every node found by its id, its top-level order and a few of its rows.
TEST_P(LineModel, FixedTreeHasItsCategoriesAndNodes) {
    const bool rgb = isRgb(GetParam());
    ParameterInfoTable table(1);
    ParameterNodeIndex index;
    // The tree is built into both the table and the index from the deliverable's fixed tree.
    orbi::line::buildLineTree(table, index, *GetParam().definition().tree);

    std::vector<std::string> tops;
    // A std::function lets the lambda call itself. Categories recurse into their children. Each
    // other node must be the very node index.find returns for its id, compared by address.
    std::function<void(const ParameterInfoNode&)> walk = [&](const ParameterInfoNode& n) {
        if (n.kind != NODE_CATEGORY) {
            EXPECT_EQ(&n, index.find(0, n.id)) << n.name;
            return;
        }
        for (std::int32_t i = 0; i < n.value.category.childCount; ++i) walk(*n.value.category.children[i]);
    };
    // The top levels form a chain through nextTopLevel. Inserting each one at the front reverses
    // it, so the chain starts at Miscellaneous and ends at CoaXPress.
    for (const ParameterInfoNode* n = table.topLevel(0); n != nullptr; n = n->nextTopLevel) {
        tops.insert(tops.begin(), n->displayName);
        walk(*n);
    }
    std::vector<std::string> expectedTops = {"CoaXPress",
                                             "Sensor Geometry",
                                             "ROI",
                                             "Digital I/O",
                                             "Line Trigger / ExSync",
                                             "Image Trigger / Flash",
                                             "Signal Analyzer",
                                             "Overflow",
                                             "Image Selector",
                                             "White Balance",
                                             "Lookup Table",
                                             "Processing",
                                             "Output Format",
                                             "Camera Simulator",
                                             "Miscellaneous"};
    // Kivvel has no White Balance category, which leaves 14 top levels against Ombrelt's 15.
    if (!rgb) expectedTops.erase(std::find(expectedTops.begin(), expectedTops.end(), "White Balance"));
    EXPECT_EQ(expectedTops, tops);

    const ParameterInfoNode* exposure = index.find(0, 10030);
    ASSERT_NE(nullptr, exposure);
    EXPECT_EQ(1048.0, exposure->value.doubleRange.max);
    EXPECT_EQ(2, exposure->rangeKind);
    EXPECT_STREQ("\xB5s", exposure->unit);
    const ParameterInfoNode* digio = index.find(0, 14020);
    ASSERT_NE(nullptr, digio);
    EXPECT_EQ(NODE_INT32, digio->kind);
    EXPECT_EQ(-1, digio->value.int32Range.min);
    EXPECT_EQ(3, digio->value.int32Range.max);
    const ParameterInfoNode* source = index.find(0, 8113);
    ASSERT_NE(nullptr, source);
    // There are 13 entries, and the last has the value -1, the same value that 0x1100 gives for
    // TRGINSOFTWARE.
    ASSERT_EQ(13, source->value.enumeration.entryCount);
    EXPECT_EQ(-1, source->value.enumeration.entryValues[12]);
    const ParameterInfoNode* width = index.find(0, 100);
    ASSERT_NE(nullptr, width);
    // The width's minimum and step are both 4 for Ombrelt and 8 for Kivvel.
    EXPECT_EQ(rgb ? 4u : 8u, width->value.uint32Range.min);
    EXPECT_EQ(rgb ? 4u : 8u, width->value.uint32Range.inc);
    const ParameterInfoNode* difference = index.find(0, 200439);
    ASSERT_NE(nullptr, difference);
    // -4294967296 is -2^32.
    EXPECT_EQ(-4294967296LL, difference->value.int64Range.min);
    // Ombrelt has no node under 300001 (FG_LUT_VALUE), and Kivvel has none under 300009
    // (FG_LUT_VALUE_RED), matching line_expected.h.
    EXPECT_EQ(nullptr, index.find(0, rgb ? 300001 : 300009));
    // For Ombrelt both sides are nullptr. For Kivvel the index must hold no node under 12030,
    // FG_LUT_ENABLE, which kivvelParameters drops.
    EXPECT_EQ(rgb ? nullptr : index.find(0, 12030), nullptr);
}

// Every TEST_P above runs once per entry of lineCases, under the prefix Line.
INSTANTIATE_TEST_SUITE_P(Line, LineModel, ::testing::ValuesIn(lineCases), caseName);

TEST(RegisterSection, MaximaOfEveryWidth) {
    // registerMaximum gives 2^width − 1 and stays at all ones from 64 up. For example, 40 gives
    // 1099511627775, 0 gives 0, and 65 gives ~0 like 64.
    const std::pair<std::int32_t, std::uint64_t> cases[] = {{0, 0},
                                                            {1, 1},
                                                            {8, 255},
                                                            {31, 0x7fffffffu},
                                                            {32, 0xffffffffu},
                                                            {33, 0x1ffffffffull},
                                                            {40, 1099511627775ull},
                                                            {63, 0x7fffffffffffffffull},
                                                            {64, ~0ull},
                                                            {65, ~0ull}};
    for (const auto& [width, maximum] : cases)
        EXPECT_EQ(maximum, orbi::common::registerMaximum(width)) << width;
}

class FakeSources : public orbi::common::RegistrySources {
public:
    // Maps a design path to its id; any path not in the map answers 0.
    std::map<std::string, std::int32_t> designIds;
    std::vector<std::string> events;
    std::vector<std::string> lines;

    const ParameterInfoNode* sdkParameterTree() override { return nullptr; }
    std::int32_t designIdByName(const char* path) override {
        const auto found = designIds.find(path);
        return found == designIds.end() ? 0 : found->second;
    }
    std::int32_t registerCount() override { return 0; }
    std::string registerName(std::int32_t) override { return ""; }
    std::int32_t registerId(const char*) override { return -1; }
    // An index outside the events list ends the enumeration with false. Every event reports type
    // 1.
    bool designEvent(std::int32_t index, std::string* name, std::uint32_t* type) override {
        if (index < 0 || static_cast<std::size_t>(index) >= events.size()) return false;
        *name = events[static_cast<std::size_t>(index)];
        *type = 1;
        return true;
    }
    // The text is built at once and stored, so a test can search the logged lines afterwards.
    void logAtLevel4(const std::function<std::string()>& text) override { lines.push_back(text()); }
};

// A design id below 1 is "not found" for the directly exposed parameters too: no "DZOA_" entry
// with an id below 2,000,000, no list index.
TEST(LineRegistry, DesignIdsBelowOneExposeNothing) {
    orbi::test::ScopedEnv noDzoa("ORBI_ENABLE_DZOA", nullptr);
    orbi::tools::IniSettings settings(true, true);
    // The three keys are set to "yes" under the "Ombrelt::" prefix; each set must succeed.
    for (const char* key : {"Device1_Missing", "Device1_Negative", "Device1_Present"})
        ASSERT_TRUE(settings.set(std::string("Ombrelt::") + key, "yes"));
    FakeSources sources;
    // Device1_Missing has no entry and so gets 0. Device1_Negative gets -5, and only
    // Device1_Present, with 7, is at least 1.
    sources.designIds = {{"Device1_Negative", -5}, {"Device1_Present", 7}};
    ParameterRegistry registry;
    orbi::common::buildParameterRegistry(registry, orbi::ombrelt::definition().core,
                                         orbi::line::lineEventRows, false, settings, "Ombrelt", sources);
    // The only direct parameter is Device1_Present, with its design id 7 added to 2,000,000, which
    // gives 2000007.
    EXPECT_EQ((std::map<std::string, std::int32_t, std::less<>>{{"DZOA_Device1_Present", 2000007}}),
              registry.directParameterIds);
    // The names are the SDK parameters plus the single DZOA name, which comes last.
    ASSERT_EQ(orbi::common::sdkParameterCount(orbi::ombrelt::definition().core) + 1, registry.nameCount());
    EXPECT_STREQ("DZOA_Device1_Present", registry.nameAt(registry.nameCount() - 1));
}

// Masks have 64 bits: an event at index 64 or later has none and is left out, named or not; the
// named event there is reported as not found.
TEST(LineRegistry, EventsFromIndexSixtyFourAreLeftOut) {
    orbi::test::ScopedEnv noDzoa("ORBI_ENABLE_DZOA", nullptr);
    orbi::tools::IniSettings settings(true, true);
    FakeSources sources;
    // 63 fillers take indices 0 to 62, so the next three events fall at 63, 64 and 65.
    for (int i = 0; i < 63; ++i) sources.events.push_back("Device1_Filler" + std::to_string(i));
    sources.events.push_back(
        "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent0");  // index 63
    sources.events.push_back("Device1_Process0_Overflow_Overflow");              // index 64
    sources.events.push_back("Device1_Filler65");
    ParameterRegistry registry;
    orbi::common::buildParameterRegistry(registry, orbi::kivvel::definition().core, orbi::line::lineEventRows,
                                         false, settings, "Kivvel", sources);
    // The mask is 1 shifted by the event's index, so index 63 takes the top bit.
    EXPECT_EQ(std::uint64_t{1} << 63, registry.eventMasks.at("FG_CUSTOM_SIGNAL_EVENT_0"));
    EXPECT_EQ("FG_CUSTOM_SIGNAL_EVENT_0", registry.eventNames.at(std::uint64_t{1} << 63));
    // The event at index 64 gets no mask under the SDK name checked here, and neither does the
    // filler at 65.
    EXPECT_EQ(0u, registry.eventMasks.count("FG_OVERFLOW_CAM0"));
    EXPECT_EQ(0u, registry.eventMasks.count("Device1_Filler65"));
    // No event is named by mask 0, the mask an event beyond bit 63 would otherwise get.
    EXPECT_EQ(0u, registry.eventNames.count(0));
    // Indices 0 to 63 are 64 design paths, including the custom event's own path. That path is
    // listed a second time under its SDK name.
    EXPECT_EQ(64u + 1u, registry.eventMasks.size());  // 64 design names and one SDK name
    // The named event at index 64 must show up in the level-4 log as not found.
    EXPECT_NE(sources.lines.end(),
              std::find(sources.lines.begin(), sources.lines.end(),
                        "cannot retrieve event id for internal event: 'Device1_Process0_Overflow_Overflow'"));
}

}  // namespace
