// The fixed parameter-information tree of each area-scan deliverable, built from its overlay into a
// fresh table: shape, limits, access and the rows each deliverable places.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "applets/area/node_table.h"
#include "applets/area/parameter_registry.h"
#include "applets/area/parameter_tree.h"
#include "deliverables/Durnast/durnast_tables.h"
#include "deliverables/Durnast/node_rows.h"
#include "deliverables/Tresquin/node_rows.h"
#include "deliverables/Tresquin/tresquin_tables.h"
#include "deliverables/Velmora/node_rows.h"
#include "deliverables/Velmora/velmora_tables.h"
#include "tests/common/list_facts.h"

using namespace orbi::area;

namespace {

// Builds port 0's fixed tree from one overlay into a table and its id index. Both are owned here,
// so every test starts from a fresh pair.
struct BuiltTree {
    ParameterInfoTable table{1};
    ParameterNodeIndex index;

    explicit BuiltTree(const AreaTreeOverlay& overlay) { buildFixedTree(table, index, overlay); }

    // Depth-first walk in pre-order: each top-level node in nextTopLevel order, then its
    // descendants. Categories are included.
    std::vector<const ParameterInfoNode*> all() const {
        std::vector<const ParameterInfoNode*> nodes;
        for (const ParameterInfoNode* top = table.topLevel(0); top != nullptr; top = top->nextTopLevel) {
            collect(top, nodes);
        }
        return nodes;
    }
    // Used for ids a test expects to exist. Absent ids are checked with find, which answers
    // nullptr.
    const ParameterInfoNode& node(std::int32_t id) const { return index.at(0, id); }
    // Returns the first category in walk order with a matching display name, or nullptr when there
    // is none.
    const ParameterInfoNode* category(const char* name) const {
        for (const ParameterInfoNode* n : all()) {
            if (n->kind == NODE_CATEGORY && std::strcmp(n->displayName, name) == 0) return n;
        }
        return nullptr;
    }

private:
    // Recurses only into categories, visiting children in the order they are stored.
    static void collect(const ParameterInfoNode* n, std::vector<const ParameterInfoNode*>& out) {
        out.push_back(n);
        if (n->kind != NODE_CATEGORY) return;
        for (std::int32_t i = 0; i < n->value.category.childCount; ++i)
            collect(n->value.category.children[i], out);
    }
};

struct Deliverable {
    const char* name;
    const AreaTreeOverlay* overlay;
};

const Deliverable deliverables[] = {
    {"Velmora", &velmoraNodeTable},
    {"Tresquin", &tresquinNodeTable},
    {"Durnast", &durnastNodeTable},
};

// googletest uses this to print a deliverable by its name in failure messages.
void PrintTo(const Deliverable& d, std::ostream* os) {
    *os << d.name;
}

class EachDeliverable : public ::testing::TestWithParam<Deliverable> {};

// Every parameter node must be filed under its own id on port 0. The counts must match, so the
// index holds no extra ids. Access must be 1, 3 or 7, and exactly the eight ids listed below carry
// 3.
TEST_P(EachDeliverable, FilesEachNodeOnce) {
    BuiltTree tree(*GetParam().overlay);
    std::size_t parameters = 0;
    std::size_t geometryNodes = 0;
    for (const ParameterInfoNode* n : tree.all()) {
        if (n->kind == NODE_CATEGORY) continue;
        ++parameters;
        EXPECT_EQ(tree.index.find(0, n->id), n) << n->name;
        EXPECT_EQ(n->visible, 1);
        EXPECT_EQ(n->port, 0);
        ASSERT_NE(n->unit, nullptr) << n->name;
        EXPECT_TRUE(n->access == 1 || n->access == 3 || n->access == 7) << n->name;
        if (n->access == 3) ++geometryNodes;
    }
    // The index holds exactly one entry per parameter node, so no id is filed twice and none is
    // left out.
    EXPECT_EQ(tree.index.ports().at(0).size(), parameters);
    EXPECT_EQ(geometryNodes, 8u);
    for (std::int32_t id : {100, 200, 300, 400, 700, 200220, 200221, 300112})
        EXPECT_EQ(tree.node(id).access, 3);
    // The SDK library's own parameters (FG_TRANSFER_LEN, FG_NR_OF_PROCESSES, FG_NR_OF_DMAS,
    // FG_NR_OF_CAMS, FG_DMA_PORT, FG_CAM_PORT, FG_APC_STOP_TIMEOUT) and FG_PARAM_DESCR have no node.
    for (std::int32_t id : {5210, 3070, 3050, 3060, 3080, 3090, 601, 24114})
        EXPECT_EQ(tree.index.find(0, id), nullptr) << id;
}

// Inserting each name at the front reverses the chain. The chain therefore starts at Miscellaneous
// and ends at CoaXPress, which is the first name of expected.
TEST_P(EachDeliverable, TopLevelCategoriesComeNewestFirst) {
    BuiltTree tree(*GetParam().overlay);
    std::vector<std::string> order;
    for (const ParameterInfoNode* top = tree.table.topLevel(0); top != nullptr; top = top->nextTopLevel) {
        order.insert(order.begin(), top->displayName);
    }
    std::vector<std::string> expected = {"CoaXPress",     "Sensor Geometry",  "ROI",
                                         "Trigger",       "Overflow",         "Image Selector",
                                         "White Balance", "Lookup Table",     "Processing",
                                         "Output Format", "Camera Simulator", "Miscellaneous"};
    // Durnast has no White Balance, which is entry 6 of the list.
    if (GetParam().overlay == &durnastNodeTable) expected.erase(expected.begin() + 6);
    EXPECT_EQ(order, expected);
}

// Names each instance after its deliverable, so a failure shows which tree broke.
INSTANTIATE_TEST_SUITE_P(Area, EachDeliverable, ::testing::ValuesIn(deliverables),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VelmoraTree, OffersTheBayerFormats) {
    BuiltTree tree(velmoraNodeTable);
    // The enumeration holds 16 entries, and the first is BayerGR8 with value 785.
    const EnumerationBlock& pixelFormat = tree.node(200368).value.enumeration;
    EXPECT_EQ(pixelFormat.entryCount, 16);
    EXPECT_STREQ(pixelFormat.entryNames[0], "BayerGR8");
    EXPECT_EQ(pixelFormat.entryValues[0], 785);
}

TEST(VelmoraTree, ActionParametersAreSingleApplyEntries) {
    BuiltTree tree(velmoraNodeTable);
    // Each id must be an enumeration with one entry, Apply, value 1, symbol FG_APPLY.
    for (std::int32_t id : {300208, 300212, 300203, 300238, 300249, 900003}) {
        const ParameterInfoNode& n = tree.node(id);
        ASSERT_EQ(n.kind, NODE_ENUMERATION) << id;
        ASSERT_EQ(n.value.enumeration.entryCount, 1) << id;
        EXPECT_STREQ(n.value.enumeration.entryNames[0], "Apply");
        EXPECT_EQ(n.value.enumeration.entryValues[0], 1);
        EXPECT_STREQ(n.value.enumeration.entrySymbols[0], "FG_APPLY");
    }
}

TEST(VelmoraTree, NamesAndUnitsAreTheSystemsOwn) {
    BuiltTree tree(velmoraNodeTable);
    // Names are compared byte for byte, with the spelling exactly as given.
    EXPECT_STREQ(tree.node(200341).displayName, "FGPA Temperature");
    EXPECT_STREQ(tree.node(300215).displayName, "Filllevel");
    EXPECT_STREQ(tree.node(300238).displayName, "Clear pulse counter");
    EXPECT_STREQ(tree.node(300204).unit, "\xB5s");  // code page 1252 micro sign
    // An empty unit is still a string, never null.
    EXPECT_STREQ(tree.node(8110).unit, "");
    EXPECT_STREQ(tree.node(110021).value.string.fileFilter, "*.lut");
    EXPECT_STREQ(tree.node(24108).value.string.fileFilter, "*.hap");
    // A string parameter without a filter carries an empty one.
    EXPECT_STREQ(tree.node(900000).value.string.fileFilter, "");
    // Categories of the same name under different parents stay apart.
    const ParameterInfoNode& source = tree.node(300236);
    // Two separate nodes both carry the display name Source and stay reachable by their own ids.
    EXPECT_STREQ(source.displayName, "Source");
    EXPECT_STREQ(tree.node(8110).displayName, "Source");
}

// The gains stand in each deliverable's own order.
TEST(VelmoraTree, PlacesWhiteBalanceAndColourTables) {
    BuiltTree tree(velmoraNodeTable);
    // The Velmora gains come in the order green, red, blue.
    const ParameterInfoNode* wb = tree.category("White Balance");
    ASSERT_NE(wb, nullptr);
    ASSERT_EQ(wb->value.category.childCount, 3);
    EXPECT_STREQ(wb->value.category.children[0]->name, "FG_SCALINGFACTOR_GREEN");
    EXPECT_STREQ(wb->value.category.children[1]->name, "FG_SCALINGFACTOR_RED");
    EXPECT_STREQ(wb->value.category.children[2]->name, "FG_SCALINGFACTOR_BLUE");
    const ParameterInfoNode* lut = tree.category("Lookup Table");
    ASSERT_NE(lut, nullptr);
    std::vector<std::string> names;
    // Child 0 is skipped; the comparison covers the lookup table's parameters from child 1 on.
    for (std::int32_t i = 1; i < lut->value.category.childCount; ++i)
        names.push_back(lut->value.category.children[i]->name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"FG_LUT_TYPE", "FG_LUT_VALUE_RED", "FG_LUT_VALUE_GREEN",
                                        "FG_LUT_VALUE_BLUE", "FG_LUT_CUSTOM_FILE", "FG_LUT_SAVE_FILE"}));
    // Id 12030 has no node in Velmora.
    EXPECT_EQ(tree.index.find(0, 12030), nullptr);
}

TEST(TresquinTree, PlacesItsOwnRows) {
    BuiltTree tree(tresquinNodeTable);
    const ParameterInfoNode* lut = tree.category("Lookup Table");
    ASSERT_NE(lut, nullptr);
    ASSERT_GE(lut->value.category.childCount, 3);
    // In Tresquin the lookup table starts with an Applet Properties category, followed by the
    // enable and type parameters.
    EXPECT_STREQ(lut->value.category.children[0]->displayName, "Applet Properties");
    EXPECT_STREQ(lut->value.category.children[1]->name, "FG_LUT_ENABLE");
    EXPECT_STREQ(lut->value.category.children[2]->name, "FG_LUT_TYPE");
    const ParameterInfoNode* wb = tree.category("White Balance");
    ASSERT_NE(wb, nullptr);
    std::vector<std::string> gains;
    // Collects every White Balance child name for the order check.
    for (std::int32_t i = 0; i < wb->value.category.childCount; ++i)
        gains.push_back(wb->value.category.children[i]->name);
    EXPECT_TRUE(orbi::test::standInOrder(
        gains, {"FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE", "FG_SCALINGFACTOR_GREEN"}));
}

TEST(DurnastTree, HasOneLookupTableAndNoWhiteBalance) {
    BuiltTree tree(durnastNodeTable);
    // Durnast lacks these colour ids and has no White Balance category at all.
    for (std::int32_t id : {13000, 13010, 13030, 300009, 300010, 300011})
        EXPECT_EQ(tree.index.find(0, id), nullptr);
    EXPECT_EQ(tree.category("White Balance"), nullptr);
    const ParameterInfoNode* lut = tree.category("Lookup Table");
    ASSERT_NE(lut, nullptr);
    std::vector<std::string> names;
    for (std::int32_t i = 1; i < lut->value.category.childCount; ++i)
        names.push_back(lut->value.category.children[i]->name);
    EXPECT_EQ(names, (std::vector<std::string>{"FG_LUT_TYPE", "FG_LUT_VALUE", "FG_LUT_CUSTOM_FILE",
                                               "FG_LUT_SAVE_FILE"}));
    // Durnast's single table has 65536 entries with values up to 65535, matching the 16-bit grey
    // curve.
    const ParameterInfoNode& values = tree.node(300001);
    EXPECT_EQ(values.value.uint32Array.elementCount, 65536);
    EXPECT_EQ(values.value.uint32Array.max, 65535u);
    // The two colour deliverables have no node for this single table.
    for (const Deliverable* d : {&deliverables[0], &deliverables[1]}) {
        BuiltTree colour(*d->overlay);
        EXPECT_EQ(colour.index.find(0, 300001), nullptr) << d->name;
    }
}

// Limits are widened to 64 bits, so one case type covers both uint32 and uint64 nodes.
struct IntegerLimits {
    const AreaTreeOverlay* overlay;
    std::int32_t id;
    std::uint64_t min, max, inc;
};

TEST(TreeLimits, IntegerRowsPerDeliverable) {
    const IntegerLimits cases[] = {
        {&velmoraNodeTable, 100, 16, 16384, 8},
        {&tresquinNodeTable, 100, 8, 65536, 4},
        {&durnastNodeTable, 100, 4, 65536, 4},
        {&velmoraNodeTable, 300, 0, 16368, 8},
        {&tresquinNodeTable, 300, 0, 65528, 4},
        {&durnastNodeTable, 300, 0, 65532, 4},
        {&durnastNodeTable, 200220, 4, 65536, 1},
        {&tresquinNodeTable, 200221, 1, 65535, 1},
        {&velmoraNodeTable, 300206, 0, 4294967294u, 1},
        {&velmoraNodeTable, 900009, 0, 4294967295u, 1},
        {&velmoraNodeTable, 8800, 1, 1, 1},
        {&velmoraNodeTable, 300007, 0, 0, 0},
        {&velmoraNodeTable, 24092, 0, 0, 0},
        {&velmoraNodeTable, 30101, 4, 2000, 1},
        {&durnastNodeTable, 30101, 1, 2000, 1},
        {&durnastNodeTable, 30102, 1, 131072, 1},
        {&durnastNodeTable, 30105, 0, 131072, 1},
        {&velmoraNodeTable, 30102, 1, 131088, 1},
        {&tresquinNodeTable, 900007, 8, 65536, 1},
        {&durnastNodeTable, 900008, 1, 65535, 1},
        {&velmoraNodeTable, 900010, 0, 144115188075855871ull, 1},
    };
    for (const IntegerLimits& c : cases) {
        // A fresh tree for each case keeps one overlay's build from affecting the next.
        BuiltTree tree(*c.overlay);
        const ParameterInfoNode& n = tree.node(c.id);
        // Picks the range block by the node's kind; any node that is not uint64 must be uint32.
        if (n.kind == NODE_UINT64) {
            EXPECT_EQ(n.value.uint64Range.min, c.min) << c.id;
            EXPECT_EQ(n.value.uint64Range.max, c.max) << c.id;
            EXPECT_EQ(n.value.uint64Range.inc, c.inc) << c.id;
        } else {
            ASSERT_EQ(n.kind, NODE_UINT32) << c.id;
            EXPECT_EQ(n.value.uint32Range.min, c.min) << c.id;
            EXPECT_EQ(n.value.uint32Range.max, c.max) << c.id;
            EXPECT_EQ(n.value.uint32Range.inc, c.inc) << c.id;
        }
    }
}

struct DoubleLimits {
    const AreaTreeOverlay* overlay;
    std::int32_t id;
    double min, max, inc;
};

TEST(TreeLimits, DoubleRowsPerDeliverable) {
    // The machine epsilon of double, used as the increment for rows that have no coarser step.
    const double eps = 2.220446049250313e-16;
    const DoubleLimits cases[] = {
        {&velmoraNodeTable, 90, 0.0291038304567337, 12500000.0, eps},
        {&durnastNodeTable, 90, 0.03725290298461914, 15999999.999999998, eps},
        {&velmoraNodeTable, 300218, 0.0, 34000000.0, 0.008},
        {&durnastNodeTable, 300218, 0.0, 34000000.0, 0.00625},
        {&durnastNodeTable, 300231, 1.0, 68000000.0, 0.00625},
        {&durnastNodeTable, 300209, 0.0, 160000000.0, eps},
        {&velmoraNodeTable, 300209, 0.0, 125000000.0, eps},
        {&durnastNodeTable, 300002, 0.0, 65536.0, eps},
        {&velmoraNodeTable, 30106, 0.0, 4000.0, eps},
        {&velmoraNodeTable, 13030, 0.0, 3.9990234375, 0.0009765625},
    };
    for (const DoubleLimits& c : cases) {
        BuiltTree tree(*c.overlay);
        const DoubleRangeBlock& r = tree.node(c.id).value.doubleRange;
        // Compared with exact equality, so the limits must match bit for bit.
        EXPECT_EQ(r.min, c.min) << c.id;
        EXPECT_EQ(r.max, c.max) << c.id;
        EXPECT_EQ(r.inc, c.inc) << c.id;
    }
}

TEST(TreeLimits, ColourLookupTablesPerDeliverable) {
    BuiltTree velmora(velmoraNodeTable);
    BuiltTree tresquin(tresquinNodeTable);
    for (std::int32_t id : {300009, 300010, 300011}) {
        // Both colour deliverables have 16384 entries per colour. Velmora's values reach 16383,
        // while Tresquin's reach 65535.
        EXPECT_EQ(velmora.node(id).value.uint32Array.elementCount, 16384);
        EXPECT_EQ(velmora.node(id).value.uint32Array.max, 16383u);
        EXPECT_EQ(tresquin.node(id).value.uint32Array.elementCount, 16384);
        EXPECT_EQ(tresquin.node(id).value.uint32Array.max, 65535u);
    }
}

// An overlay names rows by id, so an id must stand for one row of the model.
TEST(AreaTreeModel, NoTwoRowsShareAnId) {
    std::map<std::int32_t, int> seen;
    // Counts every id across the base and the optional rows together, so a clash between the two
    // sets is caught too.
    for (const NodeRow& row : areaTreeModel().base) ++seen[row.node.id];
    for (const NodeRow& row : areaTreeModel().optional) ++seen[row.node.id];
    for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << id;
}

// The node rows and the parameter list both carry each fixed parameter's id; they must agree.
TEST(AreaTree, EveryNodeHasTheIdOfItsParameterInTheList) {
    const struct {
        const AreaTreeOverlay* overlay;
        const AreaAppletDefinition& (*definition)();
    } cases[] = {{&velmoraNodeTable, orbi::velmora::definition},
                 {&tresquinNodeTable, orbi::tresquin::definition},
                 {&durnastNodeTable, orbi::durnast::definition}};
    for (const auto& c : cases) {
        const AreaAppletDefinition& definition = c.definition();
        std::map<std::string, std::int32_t> listed;
        forEachSdkParameter(definition, [&](const SdkParameterRow& row) { listed[row.name] = row.id; });
        // Every node row's SDK name must be in the list and carry the same id there.
        for (const NodeRow& row : nodeRows(*c.overlay)) {
            const auto found = listed.find(row.node.sdkName);
            ASSERT_NE(found, listed.end()) << definition.core.appletName << " " << row.node.sdkName;
            EXPECT_EQ(found->second, row.node.id) << definition.core.appletName << " " << row.node.sdkName;
        }
    }
}

TEST(EnumTables, ContainExactlyTheirValues) {
    // contains answers only for values in the table: 4 is a trigger mode and 3 is not.
    EXPECT_TRUE(areaTriggerModeTable.contains(4));
    EXPECT_FALSE(areaTriggerModeTable.contains(3));
    EXPECT_EQ(signalSourceTable.count, 42u);
    EXPECT_EQ(triggerInputSourceTable.count, 12u);
    // Output format 21 is in Durnast's table but not in Velmora's.
    EXPECT_TRUE(durnastNodeTable.outputFormats.contains(21));
    EXPECT_FALSE(velmoraNodeTable.outputFormats.contains(21));
}

}  // namespace
