// The area-scan wrapper as the constructor leaves it, before Std_entry binds anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "applets/area/fg_zo_wrapper_impl.h"
#include "applets/common/library_location.h"
#include "deliverables/Durnast/durnast_tables.h"
#include "deliverables/Tresquin/tresquin_tables.h"
#include "deliverables/Velmora/velmora_tables.h"
#include "framework/error_codes.h"
#include "tests/common/list_facts.h"
#include "tests/common/scoped_env.h"
#include "tests/common/typed_value.h"

using orbi::area::FgZoWrapperImpl;

using namespace orbi::area;
using orbi::common::LibraryLocation;
using orbi::common::splitLibraryPath;
using orbi::test::typedValue;

namespace {

using orbi::test::ScopedEnv;

struct ConstructionCase {
    const char* name;
    const AreaAppletDefinition& (*definition)();
    std::int32_t pixelFormat;
    std::int32_t format;
};

const ConstructionCase constructionCases[] = {
    {"Velmora", orbi::velmora::definition, 785, 2},
    {"Tresquin", orbi::tresquin::definition, 1025, 2},
    {"Durnast", orbi::durnast::definition, 257, 3},
};

class AreaConstruction : public ::testing::TestWithParam<ConstructionCase> {};

// Each deliverable is checked the same way: its identity strings, buffers that are not yet
// allocated, tables and design ids that read as zero, a design list sized like its ranges, and the
// start values once the registry exists.
TEST_P(AreaConstruction, IdentityAndDefaults) {
    const ConstructionCase& c = GetParam();
    auto wrapper = std::make_unique<FgZoWrapperImpl>(1, c.definition());
    EXPECT_STREQ(c.name, wrapper->getAppletName());
    EXPECT_STREQ("Orbisk GmbH", wrapper->getVendorName());
    EXPECT_STREQ("2.5", wrapper->getVersion());
    EXPECT_EQ(0, wrapper->getLoadAppletId());
    // The large buffers take memory only once used, and then start zeroed.
    EXPECT_FALSE(wrapper->lutStore().allocated());
    EXPECT_FALSE(wrapper->stringResult.allocated());
    // The check below expects the LUT channels in one contiguous block, so channel 1 starts right
    // after channel 0's entries. For example, with 3 channels of N entries, lutTable(1) is tables
    // + N. With a single channel there is no second table to compare.
    const std::int32_t* tables = wrapper->lutTable(0);
    if (c.definition().core.lutShape.channels > 1) {
        EXPECT_EQ(wrapper->lutTable(1), tables + c.definition().core.lutShape.entries());
    }
    // The whole store capacity is scanned from lutTable(0), not only the entries the shape uses,
    // so spare room must be zero too.
    EXPECT_TRUE(std::all_of(tables, tables + orbi::common::LutStore::capacity,
                            [](std::int32_t v) { return v == 0; }));
    EXPECT_TRUE(std::all_of(std::begin(wrapper->designParameterIds), std::end(wrapper->designParameterIds),
                            [](std::int32_t v) { return v == 0; }));
    EXPECT_EQ(orbi::test::pathsOfRanges(c.definition().core).size(), wrapper->designListSize());
    // The wrapper reports no parameters before initParameterRegistry runs below.
    EXPECT_EQ(0, wrapper->getNrOfParameter());
    // The start values, as the typed access answers them once the registry is there; the trigger
    // generator's getters read the design, which is not there yet.
    wrapper->initParameterRegistry();
    EXPECT_EQ(c.pixelFormat, typedValue<std::int32_t>(*wrapper, orbi::common::FG_PIXELFORMAT));
    EXPECT_EQ(c.format, typedValue<std::int32_t>(*wrapper, orbi::common::FG_FORMAT));
    EXPECT_EQ(1000000, typedValue<std::int32_t>(*wrapper, orbi::common::FG_TIMEOUT));
    EXPECT_EQ(2047, typedValue<std::int32_t>(*wrapper,
                                             orbi::area::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD));
    EXPECT_DOUBLE_EQ(4.0, wrapper->cached_FG_TRIGGER_PULSEFORMGEN3_WIDTH);
    EXPECT_EQ(61, wrapper->cached_FG_TRIGGEROUT_SELECT_FRONT_GPO_1);
}

// The name shows only where a dispatcher tells names apart: the deliverables' start-up tests find
// their lines under "orbi.wrapper.<applet>".
TEST_P(AreaConstruction, LoggerIsFetchedOnceAndKept) {
    auto wrapper = std::make_unique<FgZoWrapperImpl>(1, GetParam().definition());
    orbi::tools::logging::Logger* first = wrapper->logger();
    ASSERT_NE(nullptr, first);
    // Only pointer equality between the two calls shows that the second call reused the logger
    // instead of fetching a new one.
    EXPECT_EQ(first, wrapper->logger());
}

TEST_P(AreaConstruction, DesignListIndexFollowsTheDeliverablesList) {
    const ConstructionCase& c = GetParam();
    auto wrapper = std::make_unique<FgZoWrapperImpl>(1, c.definition());
    // The entry at position k must map back to k. A path listed twice could not map back to both
    // of its positions, so duplicates fail here.
    for (std::size_t k = 0; k < wrapper->designListSize(); ++k) {
        EXPECT_EQ(static_cast<std::int32_t>(k), wrapper->designListIndex(wrapper->designListEntry(k)));
    }
    // Each path of the deliverable's ranges at its place in the list, whatever the ranges hold.
    const std::vector<DesignParam> paths = orbi::test::pathsOfRanges(c.definition().core);
    // The size is asserted first so that paths[k] and the list positions are compared over the
    // same range.
    ASSERT_EQ(paths.size(), wrapper->designListSize());
    for (std::size_t k = 0; k < paths.size(); ++k) {
        EXPECT_EQ(static_cast<std::int32_t>(k), wrapper->designListIndex(paths[k]))
            << orbi::common::designParamInfo(paths[k]).path;
    }
}

// Each instance is named after ConstructionCase::name, for example
// Deliverables/AreaConstruction.IdentityAndDefaults/Velmora. The names must therefore be unique
// and valid as test names.
INSTANTIATE_TEST_SUITE_P(Deliverables, AreaConstruction, ::testing::ValuesIn(constructionCases),
                         [](const ::testing::TestParamInfo<ConstructionCase>& info) {
                             return info.param.name;
                         });

TEST(AreaWrapperSettings, DirectRegisterAccessFollowsTheEnvironment) {
    const struct {
        const char* value;
        bool on;
    } cases[] = {{"YES", true}, {"True", true},    {"On", true}, {"1", true},     {"yes ", false},
                 {"2", false},  {"enable", false}, {"", false},  {nullptr, false}};
    for (const auto& c : cases) {
        // The variable holds the case's value only for this iteration, and the wrapper is built
        // inside that scope, so each case is judged by its own value.
        ScopedEnv dra("ORBI_ENABLE_DRA", c.value);
        auto wrapper = std::make_unique<FgZoWrapperImpl>(1, orbi::velmora::definition());
        EXPECT_EQ(c.on, wrapper->directRegisterAccessEnabled()) << (c.value ? c.value : "(unset)");
    }
}

TEST(AreaWrapperSettings, SettingsSectionIsNamedAfterTheLibraryFile) {
    auto wrapper = std::make_unique<FgZoWrapperImpl>(1, orbi::velmora::definition());
    // In this test program the model lies in the program itself.
    EXPECT_EQ("area_model_tests", wrapper->libraryBaseName());
    EXPECT_TRUE(wrapper->settings().caseSensitive());
    EXPECT_TRUE(wrapper->settings().sectionsEnabled());
}

TEST(AreaLibraryPath, SplitsAtTheLastSeparatorAndDropsTheLastExtension) {
    const struct {
        const char* path;
        const char* directory;
        const char* baseName;
    } cases[] = {
        {"C:\\Apps\\Velmora.dll", "C:\\Apps", "Velmora"},
        {"C:\\x.y.dll", "C:", "x.y"},
        {"/opt/orbi/lib/Velmora.so", "/opt/orbi/lib", "Velmora"},
        {"C:\\Apps/mixed\\Tresquin.dll", "C:\\Apps/mixed", "Tresquin"},
        {"/lib/noextension", "/lib", "noextension"},
        {"Velmora.dll", "", ""},
        {"/Durnast.so", "", "Durnast"},
    };
    // The path splits at the last separator of either kind, and only the final extension is
    // dropped, as "x.y.dll" gives "x.y". A path with no separator at all gives an empty directory
    // and an empty base name. A leading separator gives an empty directory but keeps the base
    // name.
    for (const auto& c : cases) {
        const LibraryLocation location = splitLibraryPath(c.path);
        EXPECT_EQ(c.directory, location.directory) << c.path;
        EXPECT_EQ(c.baseName, location.baseName) << c.path;
    }
}

TEST(AreaDesignAccessor, NullValueThrowsOnlyWithTheFlag) {
    auto wrapper = std::make_unique<FgZoWrapperImpl>(1, orbi::velmora::definition());
    // The last argument decides: with true, a null value pointer throws ERR_INVALID_ARGUMENT, and
    // with false, the same call returns quietly. The catch takes std::int32_t only, so a code
    // thrown as another integer type would escape and fail the test.
    try {
        wrapper->set_Device1_Process0_Buffer_0_XLength(nullptr, 0, 2, true);
        // FAIL() returns from the test, so a missing throw here also skips every later check.
        FAIL() << "no throw";
    } catch (std::int32_t code) {
        EXPECT_EQ(ERR_INVALID_ARGUMENT, code);
    }
    try {
        wrapper->get_Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism(nullptr, 0, 2, true);
        FAIL() << "no throw";
    } catch (std::int32_t code) {
        EXPECT_EQ(ERR_INVALID_ARGUMENT, code);
    }
    EXPECT_NO_THROW(wrapper->set_Device1_Process0_Buffer_0_XLength(nullptr, 0, 2, false));
    EXPECT_NO_THROW(wrapper->get_Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism(nullptr, 0, 2, false));
}

TEST(AreaDesignAccessor, PathOutsideTheDeliverablesListIsRefused) {
    auto wrapper = std::make_unique<FgZoWrapperImpl>(1, orbi::durnast::definition());
    // The value pointer is not null here, so the refusal below comes from the path missing from
    // Durnast's list, not from the null check tested above.
    const double gain = 1.0;
    EXPECT_EQ(-1, wrapper->designListIndex(DesignParam::Device1_Process0_Bayer_White_RedCoefficient));
    try {
        wrapper->set_Device1_Process0_Bayer_White_RedCoefficient(&gain, 0, 5, true);
        FAIL() << "no throw";
    } catch (std::int32_t code) {
        // With the flag set, a path outside the list is reported as ERR_INTERNAL, unlike the
        // argument error for a null value.
        EXPECT_EQ(ERR_INTERNAL, code);
    }
    EXPECT_NO_THROW(wrapper->set_Device1_Process0_Bayer_White_RedCoefficient(&gain, 0, 5, false));
}

}  // namespace
