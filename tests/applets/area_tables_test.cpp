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

using namespace orbi::area;

namespace {

struct DeliverableCase {
    const char* name;
    const AreaAppletDefinition& (*definition)();
    std::size_t designPaths;
    std::size_t setAccessors;
    std::size_t getAccessors;
    std::size_t sdkParameters;
};

const DeliverableCase deliverables[] = {
    {"Velmora", orbi::velmora::definition, 153, 121, 44, 161},
    {"Tresquin", orbi::tresquin::definition, 152, 120, 44, 162},
    {"Durnast", orbi::durnast::definition, 146, 114, 44, 156},
};

// The design list as the deliverable's wrapper holds it.
std::vector<DesignParam> designList(const AreaAppletDefinition& definition) {
    const auto wrapper = std::make_unique<FgZoWrapperImpl>(1, definition);
    std::vector<DesignParam> list;
    for (std::size_t k = 0; k < wrapper->designListSize(); ++k) list.push_back(wrapper->designListEntry(k));
    return list;
}

std::vector<SdkParameterRow> sdkRows(const AreaAppletDefinition& definition) {
    std::vector<SdkParameterRow> rows;
    forEachSdkParameter(definition, [&](const SdkParameterRow& row) { rows.push_back(row); });
    return rows;
}

class AreaTables : public ::testing::TestWithParam<DeliverableCase> {};

TEST_P(AreaTables, DesignListHasItsPathsOnceWithTheirAccessors) {
    const DeliverableCase& c = GetParam();
    const std::vector<DesignParam> list = designList(c.definition());
    ASSERT_EQ(c.designPaths, list.size());
    std::set<std::string> paths;
    std::size_t sets = 0;
    std::size_t gets = 0;
    for (DesignParam p : list) {
        const DesignParamInfo& info = designParamInfo(p);
        EXPECT_TRUE(paths.insert(info.path).second) << info.path;
        EXPECT_TRUE(info.hasSet || info.hasGet) << info.path;
        sets += info.hasSet ? 1 : 0;
        gets += info.hasGet ? 1 : 0;
    }
    EXPECT_EQ(c.setAccessors, sets);
    EXPECT_EQ(c.getAccessors, gets);
    EXPECT_EQ(DesignParam::Device1_Process0_Buffer_0_SensorWidth, list.front());
    EXPECT_EQ(DesignParam::Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select, list.back());
}

TEST_P(AreaTables, SdkParametersHaveUniqueNamesAndIdsBelowTheOtherIdSpaces) {
    const DeliverableCase& c = GetParam();
    const std::vector<SdkParameterRow> rows = sdkRows(c.definition());
    ASSERT_EQ(c.sdkParameters, rows.size());
    EXPECT_EQ(c.sdkParameters, sdkParameterCount(c.definition()));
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
        if (*row.description == '\0') withoutDescription.insert(row.name);
    }
    // Only the SDK library's own parameters go without a description.
    const std::set<std::string> sdkOwn = {"FG_TRANSFER_LEN",    "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS",
                                          "FG_NR_OF_CAMS",      "FG_DMA_PORT",        "FG_CAM_PORT",
                                          "FG_APC_STOP_TIMEOUT"};
    EXPECT_EQ(sdkOwn, withoutDescription);
    EXPECT_EQ(0u, names.count("FG_PARAM_DESCR"));
    EXPECT_STREQ("FG_TIMEOUT", rows.front().name);
    EXPECT_EQ(600, rows.front().id);
    EXPECT_STREQ("FG_TRIGGER_OUTPUT_EVENT_SELECT", rows.back().name);
    EXPECT_EQ(300242, rows.back().id);
}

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

// What the embedded applet image declares, by path: "param <type>", "array <type>" or "string".
std::map<std::string, std::string> imageDeclarations(const AreaAppletDefinition& definition) {
    std::map<std::string, std::string> declared;
    std::istringstream text(
        std::string(reinterpret_cast<const char*>(definition.appletImage.data), definition.appletImage.size));
    std::string line;
    while (std::getline(text, line)) {
        std::istringstream fields(line);
        std::string kind;
        std::string path;
        std::string type;
        fields >> kind >> path >> type;
        if (kind == "param" || kind == "array") declared[path] = kind + " " + type;
        if (kind == "string") declared[path] = kind;
    }
    return declared;
}

std::string declarationOf(DesignValueForm form) {
    switch (form) {
        case DesignValueForm::UInt32:
            return "param u32";
        case DesignValueForm::Int32:
            return "param i32";
        case DesignValueForm::UInt64:
            return "param u64";
        case DesignValueForm::Int64:
            return "param i64";
        case DesignValueForm::Double:
            return "param double";
        case DesignValueForm::String:
            return "string";
        case DesignValueForm::Field:
            return "array u32";
    }
    return "?";
}

TEST_P(AreaTables, AppletImageDeclaresEveryFixedPathWithItsForm) {
    const AreaAppletDefinition& definition = GetParam().definition();
    const std::map<std::string, std::string> declared = imageDeclarations(definition);
    const std::vector<DesignParam> list = designList(definition);
    for (DesignParam p : list) {
        const DesignParamInfo& info = designParamInfo(p);
        const auto found = declared.find(info.path);
        ASSERT_NE(declared.end(), found) << info.path;
        EXPECT_EQ(declarationOf(info.form), found->second) << info.path;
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
        EXPECT_EQ("string", declared.count(path) ? declared.at(path) : "") << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Deliverables, AreaTables, ::testing::ValuesIn(deliverables),
                         [](const ::testing::TestParamInfo<DeliverableCase>& info) {
                             return info.param.name;
                         });

// Rows that place a parameter differently in the three lists: {deliverable, index, name, id}.
struct PlacedRow {
    const AreaAppletDefinition& (*definition)();
    std::size_t index;
    const char* name;
    std::int32_t id;
};

TEST(AreaTables, ListsDifferOnlyWhereTheDesignsDiffer) {
    const PlacedRow placed[] = {
        {orbi::velmora::definition, 31, "FG_DEBUGSOURCE", 900001},
        {orbi::velmora::definition, 44, "FG_PIXELFORMAT", 200368},
        {orbi::velmora::definition, 45, "FG_CXP_TRIGGER_PACKET_MODE", 200369},
        {orbi::velmora::definition, 80, "FG_LUT_VALUE_RED", 300009},
        {orbi::velmora::definition, 89, "FG_SCALINGFACTOR_GREEN", 13030},
        {orbi::velmora::definition, 160, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
        {orbi::tresquin::definition, 31, "FG_PIXELFORMAT", 200368},
        {orbi::tresquin::definition, 33, "FG_DEBUGSOURCE", 900001},
        {orbi::tresquin::definition, 76, "FG_LUT_ENABLE", 12030},
        {orbi::tresquin::definition, 90, "FG_SCALINGFACTOR_RED", 13000},
        {orbi::tresquin::definition, 92, "FG_SCALINGFACTOR_GREEN", 13030},
        {orbi::tresquin::definition, 161, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
        {orbi::durnast::definition, 32, "FG_CXP_TRIGGER_PACKET_MODE", 200369},
        {orbi::durnast::definition, 80, "FG_LUT_VALUE", 300001},
        {orbi::durnast::definition, 87, "FG_AREATRIGGERMODE", 300200},
        {orbi::durnast::definition, 155, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
    };
    for (const PlacedRow& p : placed) {
        const std::vector<SdkParameterRow> rows = sdkRows(p.definition());
        ASSERT_LT(p.index, rows.size());
        EXPECT_STREQ(p.name, rows[p.index].name) << p.definition().core.appletName << " " << p.index;
        EXPECT_EQ(p.id, rows[p.index].id) << p.name;
    }
}

TEST(AreaTables, SharedNamesCarryOneIdAndAllListsTogetherHave163Names) {
    std::map<std::string, std::int32_t> idOfName;
    for (const DeliverableCase& c : deliverables) {
        for (const SdkParameterRow& row : sdkRows(c.definition())) {
            const auto [entry, fresh] = idOfName.emplace(row.name, row.id);
            EXPECT_TRUE(fresh || entry->second == row.id) << row.name;
        }
    }
    EXPECT_EQ(163u, idOfName.size());
}

TEST(AreaTables, WhiteBalanceDescriptionsNameTheirDesign) {
    const std::map<std::string, std::string> expected = {
        {"Velmora", "Red gain of the Bayer white balancing."},
        {"Tresquin", "Red gain of the Rgb white balancing."},
    };
    for (const DeliverableCase& c : deliverables) {
        std::string description = "-";
        for (const SdkParameterRow& row : sdkRows(c.definition())) {
            if (std::string(row.name) == "FG_SCALINGFACTOR_RED") description = row.description;
        }
        const auto found = expected.find(c.name);
        EXPECT_EQ(found != expected.end() ? found->second : "-", description) << c.name;
    }
}

// Positions in the design lists where the three designs differ.
TEST(AreaTables, DesignListPositions) {
    struct Position {
        const AreaAppletDefinition& (*definition)();
        std::size_t index;
        DesignParam param;
    };
    const Position positions[] = {
        {orbi::velmora::definition, 21, DesignParam::Device1_Process0_Bayer_White_BayerInit},
        {orbi::velmora::definition, 64, DesignParam::Device1_Process0_Bayer_White_GreenCoefficient},
        {orbi::velmora::definition, 67,
         DesignParam::Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number},
        {orbi::tresquin::definition, 21,
         DesignParam::Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode},
        {orbi::tresquin::definition, 62, DesignParam::Device1_Process0_LookupTable_EnableLUT_Value},
        {orbi::tresquin::definition, 63, DesignParam::Device1_Process0_WhiteBalance_White_RedCoefficient},
        {orbi::tresquin::definition, 65, DesignParam::Device1_Process0_WhiteBalance_White_GreenCoefficient},
        {orbi::tresquin::definition, 151,
         DesignParam::Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select},
        {orbi::durnast::definition, 18, DesignParam::Device1_Process0_LookupTable_LookupTable_LUTcontent},
        {orbi::durnast::definition, 19,
         DesignParam::Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode},
        {orbi::durnast::definition, 60,
         DesignParam::Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number},
        {orbi::durnast::definition, 145,
         DesignParam::Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select},
    };
    for (const Position& p : positions) {
        const std::vector<DesignParam> list = designList(p.definition());
        ASSERT_LT(p.index, list.size());
        EXPECT_STREQ(designParamInfo(p.param).path, designParamInfo(list[p.index]).path)
            << p.definition().core.appletName << " " << p.index;
    }
}

}  // namespace
