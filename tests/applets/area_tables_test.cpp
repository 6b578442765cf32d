// The tables of the three area-scan deliverables: design lists, SDK parameter lists, events.
#include "applets/area/area_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "applets/area/fg_zo_wrapper_impl.h"
#include "applets/area/parameter_registry.h"
#include "deliverables/Durnast/durnast_tables.h"
#include "deliverables/Tresquin/tresquin_tables.h"
#include "deliverables/Velmora/velmora_tables.h"
#include "tests/common/list_facts.h"

using namespace orbi::area;
using orbi::test::pathsOfRanges;
using orbi::test::standInOrder;

namespace {

struct DeliverableCase {
    const char* name;
    const AreaAppletDefinition& (*definition)();
};

// The three deliverables every parameterised test in this file runs against, each paired with the
// function that returns its definition.
const DeliverableCase deliverables[] = {
    {"Velmora", orbi::velmora::definition},
    {"Tresquin", orbi::tresquin::definition},
    {"Durnast", orbi::durnast::definition},
};

// The design list as the deliverable's wrapper holds it.
std::vector<DesignParam> designList(const AreaAppletDefinition& definition) {
    // The list is read entry by entry from a freshly built wrapper, so it is exactly what the
    // wrapper exposes, in its order.
    const auto wrapper = std::make_unique<FgZoWrapperImpl>(1, definition);
    std::vector<DesignParam> list;
    for (std::size_t k = 0; k < wrapper->designListSize(); ++k) list.push_back(wrapper->designListEntry(k));
    return list;
}

// Rows come in the order forEachSdkParameter visits them, which the order checks below rely on.
std::vector<SdkParameterRow> sdkRows(const AreaAppletDefinition& definition) {
    std::vector<SdkParameterRow> rows;
    forEachSdkParameter(definition, [&](const SdkParameterRow& row) { rows.push_back(row); });
    return rows;
}

std::vector<std::string> sdkNames(const AreaAppletDefinition& definition) {
    std::vector<std::string> names;
    for (const SdkParameterRow& row : sdkRows(definition)) names.emplace_back(row.name);
    return names;
}

// Each design parameter is mapped to its catalogue path, keeping list order for positional
// comparisons.
std::vector<std::string> designPaths(const AreaAppletDefinition& definition) {
    std::vector<std::string> paths;
    for (DesignParam p : designList(definition)) paths.emplace_back(designParamInfo(p).path);
    return paths;
}

class AreaTables : public ::testing::TestWithParam<DeliverableCase> {};

// The wrapper's list must equal pathsOfRanges of the core element by element and in order. Each
// path must occur once and have a setter, a getter or both.
TEST_P(AreaTables, DesignListHasItsPathsOnceWithTheirAccessors) {
    const DeliverableCase& c = GetParam();
    const std::vector<DesignParam> list = designList(c.definition());
    EXPECT_EQ(pathsOfRanges(c.definition().core), list);
    std::set<std::string> paths;
    for (DesignParam p : list) {
        const DesignParamInfo& info = designParamInfo(p);
        EXPECT_TRUE(paths.insert(info.path).second) << info.path;
        EXPECT_TRUE(info.hasSet || info.hasGet) << info.path;
    }
}

// Names must be non-null and unique, ids unique and within 1 to 999999, and the row count must
// match sdkParameterCount.
TEST_P(AreaTables, SdkParametersHaveUniqueNamesAndIdsBelowTheOtherIdSpaces) {
    const DeliverableCase& c = GetParam();
    const std::vector<SdkParameterRow> rows = sdkRows(c.definition());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.size(), sdkParameterCount(c.definition()));
    std::set<std::string> names;
    std::set<std::int32_t> ids;
    std::set<std::string> withoutDescription;
    for (const SdkParameterRow& row : rows) {
        ASSERT_NE(nullptr, row.name);
        ASSERT_NE(nullptr, row.description) << row.name;
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_TRUE(ids.insert(row.id).second) << row.name;
        EXPECT_GT(row.id, 0) << row.name;
        EXPECT_LT(row.id, 1000000) << row.name;
        // An empty description, not a null one, marks a parameter without text; the set of these
        // must equal sdkOwn exactly.
        if (*row.description == '\0') withoutDescription.insert(row.name);
    }
    // Only the SDK library's own parameters go without a description.
    const std::set<std::string> sdkOwn = {"FG_TRANSFER_LEN",    "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS",
                                          "FG_NR_OF_CAMS",      "FG_DMA_PORT",        "FG_CAM_PORT",
                                          "FG_APC_STOP_TIMEOUT"};
    EXPECT_EQ(sdkOwn, withoutDescription);
    // FG_PARAM_DESCR is not a listed parameter, and every list opens with FG_TIMEOUT at id 600.
    EXPECT_EQ(0u, names.count("FG_PARAM_DESCR"));
    EXPECT_STREQ("FG_TIMEOUT", rows.front().name);
    EXPECT_EQ(600, rows.front().id);
}

// Exactly 32 events, each with its own SDK name and its own design path.
TEST_P(AreaTables, EventTableHasThirtyTwoDistinctNamedEvents) {
    const AreaAppletDefinition& definition = GetParam().definition();
    ASSERT_EQ(32u, definition.events.count);
    std::set<std::string> names;
    std::set<std::string> paths;
    for (const EventRow& row : definition.events) {
        EXPECT_TRUE(names.insert(row.sdkName).second) << row.sdkName;
        EXPECT_TRUE(paths.insert(row.designPath).second) << row.designPath;
    }
}

// What the embedded applet image declares, by path: "param <type> <access>", "array <type>" or
// "string".
std::map<std::string, std::string> imageDeclarations(const AreaAppletDefinition& definition) {
    // Reads the image as text, one declaration per line: kind, then path, type and access. For
    // example, "param P u32 rw" is stored under P as "param u32 rw". An array line keeps only its
    // type and a string line only its kind; other kinds are skipped, and a repeated path keeps its
    // last line.
    std::map<std::string, std::string> declared;
    std::istringstream text(
        std::string(reinterpret_cast<const char*>(definition.appletImage.data), definition.appletImage.size));
    std::string line;
    while (std::getline(text, line)) {
        std::istringstream fields(line);
        std::string kind;
        std::string path;
        std::string type;
        std::string access;
        fields >> kind >> path >> type >> access;
        if (kind == "param") declared[path] = kind + " " + type + " " + access;
        if (kind == "array") declared[path] = kind + " " + type;
        if (kind == "string") declared[path] = kind;
    }
    return declared;
}

// A value the applet has a setter for is one the design takes.
std::string declarationOf(const DesignParamInfo& info) {
    // Builds the same string imageDeclarations stores, so the two can be compared directly. Access
    // is rw when the applet has a setter and ro otherwise, and strings and fields carry no access.
    // The final "?" matches no declaration, so an unhandled form fails the comparison.
    const std::string access = info.hasSet ? " rw" : " ro";
    switch (info.form) {
        case DesignValueForm::UInt32:
            return "param u32" + access;
        case DesignValueForm::Int32:
            return "param i32" + access;
        case DesignValueForm::UInt64:
            return "param u64" + access;
        case DesignValueForm::Int64:
            return "param i64" + access;
        case DesignValueForm::Double:
            return "param double" + access;
        case DesignValueForm::String:
            return "string";
        case DesignValueForm::Field:
            return "array u32";
    }
    return "?";
}

// Every path in the design list must be declared in the image with the matching form and access.
TEST_P(AreaTables, AppletImageDeclaresEveryFixedPathWithItsFormAndAccess) {
    const AreaAppletDefinition& definition = GetParam().definition();
    const std::map<std::string, std::string> declared = imageDeclarations(definition);
    const std::vector<DesignParam> list = designList(definition);
    for (DesignParam p : list) {
        const DesignParamInfo& info = designParamInfo(p);
        const auto found = declared.find(info.path);
        ASSERT_NE(declared.end(), found) << info.path;
        EXPECT_EQ(declarationOf(info), found->second) << info.path;
    }
    // Paths of the catalogue that the design lacks are not in its image either.
    for (std::size_t p = 0; p < orbi::common::designParamCount; ++p) {
        if (std::find(list.begin(), list.end(), static_cast<DesignParam>(p)) == list.end()) {
            EXPECT_EQ(0u, declared.count(orbi::common::designParamCatalogue[p].path))
                << orbi::common::designParamCatalogue[p].path;
        }
    }
    // The strings that the design-information reader reads.
    for (const char* path : {"Device1_Process0_Debug_Entries", "Device1_Process0_Debug_Type1",
                             "Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs",
                             "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits",
                             "Device1_Process0_OutputFormat_FG_FORMAT_InputFlag4"}) {
        // A path missing from the image compares as an empty string and fails with its name.
        EXPECT_EQ("string", declared.count(path) ? declared.at(path) : "") << path;
    }
}

// Compares the core's start tables with the image through startTablesAgreeWithImage.
TEST_P(AreaTables, StartTablesAgreeWithTheAppletImage) {
    const AreaAppletDefinition& definition = GetParam().definition();
    EXPECT_TRUE(orbi::test::startTablesAgreeWithImage(definition.core, definition.appletImage));
}

INSTANTIATE_TEST_SUITE_P(Deliverables, AreaTables, ::testing::ValuesIn(deliverables),
                         [](const ::testing::TestParamInfo<DeliverableCase>& info) {
                             return info.param.name;
                         });

// Rows that the three lists place differently, in the order each list has them, with their ids;
// any other row may stand between them.
TEST(AreaTables, ListsDifferOnlyWhereTheDesignsDiffer) {
    // Ids the named rows must carry wherever they appear; rows not in this map are not checked by
    // id.
    const std::map<std::string, std::int32_t> idOf = {
        {"FG_TIMEOUT", 600},
        {"FG_DEBUGSOURCE", 900001},
        {"FG_PIXELFORMAT", 200368},
        {"FG_CXP_TRIGGER_PACKET_MODE", 200369},
        {"FG_LUT_VALUE_RED", 300009},
        {"FG_LUT_VALUE", 300001},
        {"FG_LUT_ENABLE", 12030},
        {"FG_SCALINGFACTOR_RED", 13000},
        {"FG_SCALINGFACTOR_BLUE", 13010},
        {"FG_SCALINGFACTOR_GREEN", 13030},
        {"FG_AREATRIGGERMODE", 300200},
        {"FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
    };
    // For each deliverable: names that must appear in this relative order, with others allowed
    // between them, and names that must be missing. Velmora puts FG_DEBUGSOURCE before
    // FG_PIXELFORMAT and the green scaling factor before red, whereas Tresquin puts FG_DEBUGSOURCE
    // after the trigger packet mode and green last.
    const struct {
        const AreaAppletDefinition& (*definition)();
        std::vector<std::string> inOrder;
        std::vector<std::string> absent;
    } lists[] = {
        {orbi::velmora::definition,
         {"FG_TIMEOUT", "FG_DEBUGSOURCE", "FG_PIXELFORMAT", "FG_CXP_TRIGGER_PACKET_MODE", "FG_LUT_VALUE_RED",
          "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE", "FG_AREATRIGGERMODE",
          "FG_TRIGGER_OUTPUT_EVENT_SELECT"},
         {"FG_LUT_ENABLE", "FG_LUT_VALUE"}},
        {orbi::tresquin::definition,
         {"FG_TIMEOUT", "FG_PIXELFORMAT", "FG_CXP_TRIGGER_PACKET_MODE", "FG_DEBUGSOURCE", "FG_LUT_ENABLE",
          "FG_LUT_VALUE_RED", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE", "FG_SCALINGFACTOR_GREEN",
          "FG_AREATRIGGERMODE", "FG_TRIGGER_OUTPUT_EVENT_SELECT"},
         {"FG_LUT_VALUE"}},
        {orbi::durnast::definition,
         {"FG_TIMEOUT", "FG_PIXELFORMAT", "FG_CXP_TRIGGER_PACKET_MODE", "FG_DEBUGSOURCE", "FG_LUT_VALUE",
          "FG_AREATRIGGERMODE", "FG_TRIGGER_OUTPUT_EVENT_SELECT"},
         {"FG_LUT_VALUE_RED", "FG_LUT_ENABLE", "FG_SCALINGFACTOR_RED"}},
    };
    for (const auto& list : lists) {
        // The core's applet name labels every failure of this list.
        const char* applet = list.definition().core.appletName;
        const std::vector<std::string> names = sdkNames(list.definition());
        EXPECT_TRUE(standInOrder(names, list.inOrder)) << applet;
        for (const std::string& name : list.absent) {
            EXPECT_EQ(names.end(), std::find(names.begin(), names.end(), name)) << applet << " " << name;
        }
        // Every row is checked by id, so a known name with the wrong id fails even when its
        // position is right.
        for (const SdkParameterRow& row : sdkRows(list.definition())) {
            const auto id = idOf.find(row.name);
            if (id != idOf.end()) {
                EXPECT_EQ(id->second, row.id) << applet << " " << row.name;
            }
        }
    }
}

// A name means one parameter in every list, and an id one name.
TEST(AreaTables, SharedNamesCarryOneIdAndSharedIdsOneName) {
    // Across all three deliverables, a name seen again must carry its first id and an id seen
    // again its first name. The two maps then hold the same number of pairs.
    std::map<std::string, std::int32_t> idOfName;
    std::map<std::int32_t, std::string> nameOfId;
    for (const DeliverableCase& c : deliverables) {
        for (const SdkParameterRow& row : sdkRows(c.definition())) {
            const auto [entry, fresh] = idOfName.emplace(row.name, row.id);
            EXPECT_TRUE(fresh || entry->second == row.id) << row.name;
            const auto [named, freshId] = nameOfId.emplace(row.id, row.name);
            EXPECT_TRUE(freshId || named->second == row.name) << row.id;
        }
    }
    EXPECT_EQ(idOfName.size(), nameOfId.size());
}

TEST(AreaTables, WhiteBalanceDescriptionsNameTheirDesign) {
    const std::map<std::string, std::string> expected = {
        {"Velmora", "Red gain of the Bayer white balancing."},
        {"Tresquin", "Red gain of the Rgb white balancing."},
    };
    // Only Velmora and Tresquin list FG_SCALINGFACTOR_RED. For Durnast the description stays "-"
    // and matches the fallback, so a red factor appearing there fails.
    for (const DeliverableCase& c : deliverables) {
        std::string description = "-";
        for (const SdkParameterRow& row : sdkRows(c.definition())) {
            if (std::string(row.name) == "FG_SCALINGFACTOR_RED") description = row.description;
        }
        const auto found = expected.find(c.name);
        EXPECT_EQ(found != expected.end() ? found->second : "-", description) << c.name;
    }
}

// Paths where the three designs differ, in the order each design list has them; any other path
// may stand between them.
TEST(AreaTables, DesignListsDifferOnlyWhereTheDesignsDiffer) {
    // Paths are built from two prefixes, one under Process0 and one under the trigger of Process1,
    // so each entry reads as its distinguishing suffix.
    const std::string p0 = "Device1_Process0_";
    const std::string p1 = "Device1_Process1_Trigger_TriggerCam0_";
    const std::string width = p0 + "Buffer_0_SensorWidth";
    const std::string greyLut = p0 + "LookupTable_LookupTable_LUTcontent";
    const std::string redLut = p0 + "LookupTable_R_LUTcontent";
    const std::string bayerInit = p0 + "Bayer_White_BayerInit";
    const std::string pulseForm = p1 + "PulseFormGenerators_Clear_Mode";
    const std::string lutEnable = p0 + "LookupTable_EnableLUT_Value";
    const std::string rgbRed = p0 + "WhiteBalance_White_RedCoefficient";
    const std::string rgbGreen = p0 + "WhiteBalance_White_GreenCoefficient";
    const std::string bayerGreen = p0 + "Bayer_White_GreenCoefficient";
    const std::string minimumPeriod = p1 + "Generators_Generator_MinimumPeriod_Number";
    const std::string outputEvent = p1 + "OutputEvent_Select_Select";
    // As in the SDK-name test, in-order paths may have others between them, and absent paths must
    // be missing. Only Velmora has the Bayer init and green coefficient, only Tresquin the LUT
    // enable and RGB red coefficient, and only Durnast the grey LUT.
    const struct {
        const AreaAppletDefinition& (*definition)();
        std::vector<std::string> inOrder;
        std::vector<std::string> absent;
    } lists[] = {
        {orbi::velmora::definition,
         {width, redLut, bayerInit, pulseForm, bayerGreen, minimumPeriod, outputEvent},
         {greyLut, lutEnable, rgbRed}},
        {orbi::tresquin::definition,
         {width, redLut, pulseForm, lutEnable, rgbRed, rgbGreen, minimumPeriod, outputEvent},
         {greyLut, bayerInit, bayerGreen}},
        {orbi::durnast::definition,
         {width, greyLut, pulseForm, minimumPeriod, outputEvent},
         {redLut, bayerInit, bayerGreen, lutEnable, rgbRed}},
    };
    for (const auto& list : lists) {
        const char* applet = list.definition().core.appletName;
        // Paths come from the wrapper's design list, so this checks what the wrapper exposes and
        // not the catalogue.
        const std::vector<std::string> paths = designPaths(list.definition());
        EXPECT_TRUE(standInOrder(paths, list.inOrder)) << applet;
        for (const std::string& path : list.absent) {
            EXPECT_EQ(paths.end(), std::find(paths.begin(), paths.end(), path)) << applet << " " << path;
        }
    }
}

}  // namespace
