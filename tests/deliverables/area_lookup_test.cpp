// The parameter list and the events of a started area-scan deliverable, through its exports.
#include "applets/area/parameter_registry.h"
#include "tests/deliverables/area_fixture.h"

using namespace orbi::test;

namespace {

// Starts one board per test for the deliverable under test, and fails the set-up if it does not
// start.
class AreaLookup : public ::testing::TestWithParam<DeliverableCase> {
protected:
    void SetUp() override {
        board = startBoard(libraryOf(GetParam()));
        ASSERT_NE(nullptr, board);
    }
    // The deliverable's exported functions, each called with handle() as its first argument.
    const tavrin5::host::AppletExports& fn() { return board->fn(); }
    tavrin5::host::BoardRecord* handle() { return board->handle(); }

    std::unique_ptr<tavrin5::host::Board> board;
};

// Walks the deliverable's table of SDK parameters in order. The index, name and id from the
// exports must match each row, and out-of-range or unknown lookups must fail with −2070.
TEST_P(AreaLookup, ParameterListFollowsTheTable) {
    std::int32_t index = 0;
    orbi::area::forEachSdkParameter(GetParam().definition(), [&](const orbi::area::SdkParameterRow& row) {
        EXPECT_STREQ(row.name, fn().Fg_getParameterName(handle(), index));
        EXPECT_EQ(row.id, fn().Fg_getParameterId(handle(), index));
        EXPECT_EQ(row.id, fn().Fg_getParameterIdByName(handle(), row.name));
        ++index;
    });
    // The count comes after the walk, so it checks that the exports list exactly as many
    // parameters as the table has rows.
    EXPECT_EQ(index, fn().Fg_getNrOfParameter(handle()));
    EXPECT_EQ(0, fn().Fg_getLastErrorNumber(handle()));

    // The index now equals the count, one past the last parameter. This gives null and sets the
    // last error to −2070.
    EXPECT_EQ(nullptr, fn().Fg_getParameterName(handle(), index));
    EXPECT_EQ(-2070, fn().Fg_getLastErrorNumber(handle()));
    EXPECT_EQ(nullptr, fn().Fg_getParameterName(handle(), -1));
    // The id lookup returns the error code itself rather than an id.
    EXPECT_EQ(-2070, fn().Fg_getParameterId(handle(), index));
    EXPECT_EQ(100, fn().Fg_getParameterIdByName(handle(), "FG_WIDTH"));
    // Lookup by name is case-sensitive.
    EXPECT_EQ(-2070, fn().Fg_getParameterIdByName(handle(), "fg_width"));
    EXPECT_EQ(-2070, fn().Fg_getParameterIdByName(handle(), "FG_PARAM_DESCR"));
    EXPECT_EQ(-2070, fn().Fg_getParameterIdByName(handle(), ""));
    // An empty name and a null name are both refused, and the last error still reads −2070
    // afterwards.
    EXPECT_EQ(-2070, fn().Fg_getParameterIdByName(handle(), nullptr));
    EXPECT_EQ(-2070, fn().Fg_getLastErrorNumber(handle()));
}

TEST_P(AreaLookup, NamesOfOtherDesignsAreUnknown) {
    const std::string name = GetParam().name;
    // For each deliverable, names that other designs use but its own list lacks.
    const std::map<std::string, std::vector<const char*>> foreign = {
        {"Velmora", {"FG_LUT_VALUE", "FG_LUT_ENABLE"}},
        {"Tresquin", {"FG_LUT_VALUE"}},
        {"Durnast", {"FG_SCALINGFACTOR_RED", "FG_LUT_VALUE_RED", "FG_LUT_ENABLE"}},
    };
    for (const char* parameter : foreign.at(name)) {
        EXPECT_EQ(-2070, fn().Fg_getParameterIdByName(handle(), parameter)) << parameter;
    }
}

// Events get one-bit masks in table order: the first is 1, the next 2, and so on. Both the SDK
// name and the design path of a row map to its mask, and the mask maps back to the SDK name.
TEST_P(AreaLookup, EventsGiveOneBitMasksAndNamesBothWays) {
    std::uint64_t bit = 1;
    for (const orbi::area::EventRow& row : GetParam().definition().events) {
        EXPECT_EQ(bit, fn().Fg_getEventMask(handle(), row.sdkName)) << row.sdkName;
        EXPECT_EQ(bit, fn().Fg_getEventMask(handle(), row.designPath)) << row.designPath;
        const char* name = fn().Fg_getEventName(handle(), bit);
        EXPECT_STREQ(row.sdkName, name);
        EXPECT_EQ(0, fn().Fg_getLastErrorNumber(handle()));
        bit <<= 1;
    }
    // Mask 0, the two-bit mask 3 and a bit beyond the events all give null.
    EXPECT_EQ(nullptr, fn().Fg_getEventName(handle(), 0));
    EXPECT_EQ(-2070, fn().Fg_getLastErrorNumber(handle()));
    EXPECT_EQ(nullptr, fn().Fg_getEventName(handle(), 3));
    EXPECT_EQ(nullptr, fn().Fg_getEventName(handle(), std::uint64_t{1} << 40));
    // An unknown name gives mask 0 and sets −2070, and a null name gives 0 as well.
    EXPECT_EQ(0u, fn().Fg_getEventMask(handle(), "FG_NO_SUCH_EVENT"));
    EXPECT_EQ(-2070, fn().Fg_getLastErrorNumber(handle()));
    EXPECT_EQ(0u, fn().Fg_getEventMask(handle(), nullptr));
}

INSTANTIATE_TEST_SUITE_P(Deliverables, AreaLookup, ::testing::ValuesIn(areaDeliverables), caseName);

}  // namespace
