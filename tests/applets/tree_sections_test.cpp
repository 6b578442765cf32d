// The two switchable sections of the area-scan tree: one node per design register, and the design
// parameters exposed directly, copied from the SDK library's own tree with their categories.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "applets/area/parameter_tree.h"

using namespace orbi::area;

namespace {

// A null name stands for a register the runtime gives no name. Id and width are answered per
// register.
struct FakeRegister {
    const char* name;  // null: the runtime gives none
    std::int32_t id;
    std::int32_t width;
    bool writable;
};

// Answers RegisterQueries from a vector. name() takes a 1-based index (index 1 is the first
// register), and at() throws std::out_of_range for any other index.
class FakeRegisters : public RegisterQueries {
public:
    explicit FakeRegisters(std::vector<FakeRegister> registers) : registers_(std::move(registers)) {}
    std::int32_t count() override { return static_cast<std::int32_t>(registers_.size()); }
    const char* name(std::int32_t index) override { return registers_.at(index - 1).name; }
    // Both lookups scan for the first match and throw std::out_of_range when nothing matches.
    std::int32_t id(const char* name) override { return find(name).id; }
    std::int32_t width(std::int32_t id) override { return byId(id).width; }
    bool writable(std::int32_t id) override { return byId(id).writable; }

private:
    const FakeRegister& find(const std::string& name) const {
        for (const auto& r : registers_) {
            // The null check must come before the comparison, because comparing a null char
            // pointer with a std::string is not defined.
            if (r.name != nullptr && r.name == name) return r;
        }
        throw std::out_of_range(name);
    }
    const FakeRegister& byId(std::int32_t id) const {
        for (const auto& r : registers_) {
            if (r.id == id) return r;
        }
        throw std::out_of_range(std::to_string(id));
    }
    std::vector<FakeRegister> registers_;
};

// Has no bounds check, so each caller asserts childCount first.
const ParameterInfoNode& child(const ParameterInfoNode* category, std::int32_t i) {
    return *category->value.category.children[i];
}

// Register id 3 becomes node id 1000003, and width 32 gives uint32 maximum 2^32−1 = 4294967295.
// Width 40 switches to uint64 with maximum 2^40−1 = 1099511627775, and width 1 gives maximum 1.
// The read-only register gets access 1 and the writable one gets 7.
TEST(RegisterSection, OneNodePerRegisterByWidth) {
    ParameterInfoTable table(1);
    ParameterNodeIndex index;
    FakeRegisters registers({{"LinkStatus", 3, 32, false}, {"Counter", 7, 40, true}, {"Flag", 9, 1, true}});
    buildRegisterSection(table, index, registers);

    const ParameterInfoNode* category = table.topLevel(0);
    ASSERT_STREQ(category->displayName, "Direct Register Access");
    ASSERT_EQ(category->value.category.childCount, 3);

    const ParameterInfoNode& narrow = child(category, 0);
    EXPECT_EQ(narrow.kind, NODE_UINT32);
    EXPECT_STREQ(narrow.displayName, "LinkStatus (32)");
    EXPECT_STREQ(narrow.name, "DRA_LinkStatus");
    EXPECT_EQ(narrow.value.uint32Range.max, 4294967295u);
    EXPECT_EQ(narrow.access, 1);
    EXPECT_EQ(narrow.id, 1000003);
    EXPECT_EQ(narrow.unit, nullptr);

    const ParameterInfoNode& wide = child(category, 1);
    EXPECT_EQ(wide.kind, NODE_UINT64);
    EXPECT_EQ(wide.value.uint64Range.max, 1099511627775ull);
    EXPECT_EQ(wide.value.uint64Range.inc, 1u);
    EXPECT_EQ(wide.access, 7);
    EXPECT_EQ(wide.rangeKind, 1);

    EXPECT_EQ(child(category, 2).value.uint32Range.max, 1u);
    EXPECT_EQ(index.find(0, 1000003), &narrow);
    EXPECT_EQ(index.find(0, 1000007), &wide);
}

// Width 64 is the edge where every bit of the maximum is set. With no registers the category is
// still created, empty, and the index gains no port at all.
TEST(RegisterSection, SixtyFourBitsAndNoRegisters) {
    ParameterInfoTable table(1);
    ParameterNodeIndex index;
    FakeRegisters full({{"Dna", 1, 64, false}});
    buildRegisterSection(table, index, full);
    EXPECT_EQ(child(table.topLevel(0), 0).value.uint64Range.max, ~std::uint64_t{0});

    ParameterInfoTable empty(1);
    ParameterNodeIndex emptyIndex;
    FakeRegisters none({});
    buildRegisterSection(empty, emptyIndex, none);
    ASSERT_NE(empty.topLevel(0), nullptr);
    EXPECT_EQ(empty.topLevel(0)->value.category.childCount, 0);
    EXPECT_TRUE(emptyIndex.ports().empty());
}

// Null and empty names are both skipped. Ids 2 and 3 get no index entry, and the named registers
// keep their order.
TEST(RegisterSection, RegistersWithoutANameGetNoNode) {
    ParameterInfoTable table(1);
    ParameterNodeIndex index;
    FakeRegisters registers(
        {{"First", 1, 8, true}, {nullptr, 2, 8, true}, {"", 3, 8, true}, {"Last", 4, 8, true}});
    buildRegisterSection(table, index, registers);

    const ParameterInfoNode* category = table.topLevel(0);
    ASSERT_EQ(category->value.category.childCount, 2);
    EXPECT_STREQ(child(category, 0).name, "DRA_First");
    EXPECT_STREQ(child(category, 1).name, "DRA_Last");
    EXPECT_EQ(index.ports().at(0).size(), 2u);
    EXPECT_EQ(index.find(0, 1000002), nullptr);
    EXPECT_EQ(index.find(0, 1000003), nullptr);
}

// Only register ids 1 to 1000000 are taken. First maps to 1000001 and Last to 2000000, so register
// node ids end just below the design ids, which the startup test expects above 2000000.
TEST(RegisterSection, RegistersOutsideTheRegisterIdSpaceGetNoNode) {
    ParameterInfoTable table(1);
    ParameterNodeIndex index;
    FakeRegisters registers({{"Zero", 0, 8, true},
                             {"First", 1, 8, true},
                             {"Negative", -1, 8, true},
                             {"Last", 1000000, 8, true},
                             {"Beyond", 1000001, 8, true}});
    buildRegisterSection(table, index, registers);

    const ParameterInfoNode* category = table.topLevel(0);
    ASSERT_EQ(category->value.category.childCount, 2);
    EXPECT_STREQ(child(category, 0).name, "DRA_First");
    EXPECT_STREQ(child(category, 1).name, "DRA_Last");
    EXPECT_EQ(index.find(0, 1000000), nullptr);
    EXPECT_NE(index.find(0, 2000000), nullptr);
}

// The SDK library's own tree: "Buffer" with a nested "Geometry", and "Trigger" at top level.
class SdkTree : public ::testing::Test {
protected:
    void SetUp() override {
        // Trigger is added before Buffer, yet the copy lists Buffer first, so the list from
        // topLevel(0) runs newest first.
        ParameterInfoNode* trigger = sdk.addCategory(0, nullptr, "Trigger");
        // Rate appears in no test's id map, so the copied Trigger holds Mode alone.
        sdk.addDouble(trigger, "Rate", "Device1_Trigger_Rate", 0.5, 100.0, 0.25, 7, 2, 1, "Hz", 40, 0);
        ParameterInfoNode* mode =
            sdk.addEnumeration(trigger, "Mode", "Device1_Trigger_Mode", 2, 7, 1, 0, "", 41, 0);
        sdk.setEnumEntry(mode, 0, "Off", 0, "MODE_OFF");
        // A null entry symbol has to come through the copy as null.
        sdk.setEnumEntry(mode, 1, "On", 1, nullptr);
        ParameterInfoNode* buffer = sdk.addCategory(0, nullptr, "Buffer");
        // Buffer gets an internal name and Geometry gets none. The copies keep "Device1_Buf" and
        // null respectively.
        sdk.setCategoryName(buffer, "Device1_Buf");
        ParameterInfoNode* geometry = sdk.addCategory(0, buffer, "Geometry");
        sdk.addUInt32(geometry, "Width", "Device1_Buffer_Width", 16, 4096, 8, 7, 2, 1, "pixel", 10, 0);
        sdk.addInt64(geometry, "Offset", "Device1_Buffer_Offset", -5, 5, 1, 1, 1, 1, nullptr, 11, 0);
        // An array node, which SkipsWhatItCannotCopy shows is never copied.
        sdk.addUInt32Array(geometry, "Table", "Device1_Buffer_Table", 4, 0, 9, 1, 7, 1, 1, "", 12, 0);
        sdk.addString(buffer, "Name", "Device1_Buffer_Name", "*.txt", 1, 1, 1, "", 13, 0);
    }

    // Copies from the sdk tree into a separate table. Each node named by "DZOA_" plus its sdk name
    // takes its id from the map, not from the sdk tree (Width: 10 becomes 2000010).
    ParameterInfoNode* build(const std::map<std::string, std::int32_t, std::less<>>& ids) {
        buildDirectParameterSection(table, index, ids, sdk.topLevel(0));
        return table.topLevel(0);
    }

    ParameterInfoTable sdk{1};
    ParameterInfoTable table{1};
    ParameterNodeIndex index;
};

// Only mapped nodes are copied, along with copies of the categories on their paths. Width's range,
// increment, access, range kind and unit come unchanged from the sdk node.
TEST_F(SdkTree, CopiesNodesUnderCopiesOfTheirCategories) {
    ParameterInfoNode* top = build({{"DZOA_Device1_Buffer_Offset", 2000011},
                                    {"DZOA_Device1_Buffer_Width", 2000010},
                                    {"DZOA_Device1_Trigger_Mode", 2000041}});
    ASSERT_STREQ(top->displayName, "Direct ZO Access");
    ASSERT_EQ(top->value.category.childCount, 2);

    const ParameterInfoNode& buffer = child(top, 0);
    EXPECT_STREQ(buffer.displayName, "Buffer");
    EXPECT_STREQ(buffer.name, "Device1_Buf");
    ASSERT_EQ(buffer.value.category.childCount, 1);
    const ParameterInfoNode& geometry = child(&buffer, 0);
    EXPECT_STREQ(geometry.displayName, "Geometry");
    EXPECT_EQ(geometry.name, nullptr);
    ASSERT_EQ(geometry.value.category.childCount, 2);

    // In the order of the "DZOA_" names: Offset before Width.
    const ParameterInfoNode& offset = child(&geometry, 0);
    EXPECT_EQ(offset.kind, NODE_INT64);
    EXPECT_STREQ(offset.name, "DZOA_Device1_Buffer_Offset");
    EXPECT_EQ(offset.value.int64Range.min, -5);
    EXPECT_EQ(offset.unit, nullptr);
    const ParameterInfoNode& width = child(&geometry, 1);
    EXPECT_EQ(width.kind, NODE_UINT32);
    EXPECT_EQ(width.value.uint32Range.max, 4096u);
    EXPECT_EQ(width.value.uint32Range.inc, 8u);
    EXPECT_EQ(width.access, 7);
    EXPECT_EQ(width.rangeKind, 2);
    EXPECT_STREQ(width.unit, "pixel");
    EXPECT_EQ(width.id, 2000010);
    EXPECT_EQ(index.find(0, 2000010), &width);

    // The second copied top-level category is Trigger, holding only Mode.
    const ParameterInfoNode& mode = child(&child(top, 1), 0);
    EXPECT_EQ(mode.visible, 0);
    ASSERT_EQ(mode.value.enumeration.entryCount, 2);
    EXPECT_STREQ(mode.value.enumeration.entryNames[0], "Off");
    EXPECT_STREQ(mode.value.enumeration.entrySymbols[0], "MODE_OFF");
    EXPECT_EQ(mode.value.enumeration.entryValues[1], 1);
    EXPECT_EQ(mode.value.enumeration.entrySymbols[1], nullptr);
}

// Table is an array and Missing names nothing in the sdk tree. With no node left to copy, no
// category copy is kept either.
TEST_F(SdkTree, SkipsWhatItCannotCopy) {
    ParameterInfoNode* top = build({{"DZOA_Device1_Buffer_Table", 2000012}, {"DZOA_Missing", 2000099}});
    EXPECT_EQ(top->value.category.childCount, 0);
    EXPECT_TRUE(index.ports().empty());
}

// A null sdk root still yields the empty top-level category.
TEST_F(SdkTree, WithoutTheSdkTreeTheCategoryStaysEmpty) {
    buildDirectParameterSection(table, index, {{"DZOA_Device1_Buffer_Width", 2000010}}, nullptr);
    ASSERT_NE(table.topLevel(0), nullptr);
    EXPECT_EQ(table.topLevel(0)->value.category.childCount, 0);
}

}  // namespace
