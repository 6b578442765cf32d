// The fixed tree of each line-scan deliverable as its overlay makes it: the rows it places in their
// categories and order, the rows it lacks, and the limits that differ between the deliverables.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "applets/line/line_node_table.h"
#include "deliverables/Kivvel/node_rows.h"
#include "deliverables/Ombrelt/node_rows.h"

namespace {

// Builds one deliverable's line tree from its overlay into a table and an id index, which the
// tests then read back.
struct BuiltLineTree {
    ParameterInfoTable table{1};
    ParameterNodeIndex index;

    explicit BuiltLineTree(const orbi::line::LineTreeOverlay& overlay) {
        orbi::line::buildLineTree(table, index, overlay);
    }

    // The names of the children of the top-level category; empty when it was not made.
    std::vector<std::string> children(const char* category) const {
        std::vector<std::string> names;
        // Follows the top-level chain and collects the children of each category with the given
        // display name: categories by display name, other nodes by parameter name.
        for (const ParameterInfoNode* top = table.topLevel(0); top != nullptr; top = top->nextTopLevel) {
            if (std::string(top->displayName) != category) continue;
            for (std::int32_t i = 0; i < top->value.category.childCount; ++i) {
                const ParameterInfoNode* child = top->value.category.children[i];
                names.emplace_back(child->kind == NODE_CATEGORY ? child->displayName : child->name);
            }
        }
        return names;
    }
};

using Names = std::vector<std::string>;

TEST(LineTree, EachDeliverablePlacesItsOwnRows) {
    const BuiltLineTree ombrelt(ombreltNodeTable);
    EXPECT_EQ(ombrelt.children("White Balance"),
              (Names{"FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE", "FG_SCALINGFACTOR_GREEN"}));
    EXPECT_EQ(ombrelt.children("Lookup Table"),
              (Names{"Applet Properties", "FG_LUT_ENABLE", "FG_LUT_TYPE", "FG_LUT_VALUE_RED",
                     "FG_LUT_VALUE_GREEN", "FG_LUT_VALUE_BLUE", "FG_LUT_CUSTOM_FILE", "FG_LUT_SAVE_FILE"}));
    // The Ombrelt tree has no node with id 300001.
    EXPECT_EQ(ombrelt.index.find(0, 300001), nullptr);

    const BuiltLineTree kivvel(kivvelNodeTable);
    EXPECT_EQ(kivvel.children("White Balance"), Names{});
    EXPECT_EQ(kivvel.children("Lookup Table"), (Names{"Applet Properties", "FG_LUT_TYPE", "FG_LUT_VALUE",
                                                      "FG_LUT_CUSTOM_FILE", "FG_LUT_SAVE_FILE"}));
    // None of these ids has a node in the Kivvel tree.
    for (std::int32_t id : {13000, 13010, 13030, 12030, 300009, 300010, 300011})
        EXPECT_EQ(kivvel.index.find(0, id), nullptr) << id;
}

TEST(LineTree, LimitsPerDeliverable) {
    // Each row gives an overlay, an id and the expected minimum, maximum and increment. For ids
    // 100 and 300, Ombrelt steps by 4 and Kivvel by 8, so their maxima for 300 are 65536 - 4 =
    // 65532 and 65536 - 8 = 65528.
    const struct {
        const orbi::line::LineTreeOverlay* overlay;
        std::int32_t id;
        double min, max, inc;
        std::int32_t elements;  // array kinds
    } cases[] = {
        {&ombreltNodeTable, 200220, 4, 65536, 1, 0},
        {&kivvelNodeTable, 200220, 8, 65536, 1, 0},
        {&ombreltNodeTable, 100, 4, 65536, 4, 0},
        {&kivvelNodeTable, 100, 8, 65536, 8, 0},
        {&ombreltNodeTable, 300, 0, 65532, 4, 0},
        {&kivvelNodeTable, 300, 0, 65528, 8, 0},
        {&kivvelNodeTable, 200, 1, 8388607, 1, 0},
        {&ombreltNodeTable, 900007, 4, 65536, 1, 0},
        {&kivvelNodeTable, 900007, 8, 65536, 1, 0},
        {&kivvelNodeTable, 30101, 1, 2000, 1, 0},
        {&ombreltNodeTable, 300002, 0.0, 16384.0, 2.220446049250313e-16, 0},
        {&kivvelNodeTable, 300002, 0.0, 65536.0, 2.220446049250313e-16, 0},
        {&ombreltNodeTable, 300009, 0, 65535, 1, 16384},
        {&kivvelNodeTable, 300001, 0, 65535, 1, 65536},
    };
    // A fresh tree is built for each row, and the node's kind decides which range fields are
    // compared. Array nodes check only the maximum and the element count, and any other kind
    // fails.
    for (const auto& c : cases) {
        const BuiltLineTree tree(*c.overlay);
        const ParameterInfoNode* n = tree.index.find(0, c.id);
        ASSERT_NE(n, nullptr) << c.id;
        switch (n->kind) {
            case NODE_UINT32:
                EXPECT_EQ(n->value.uint32Range.min, c.min) << c.id;
                EXPECT_EQ(n->value.uint32Range.max, c.max) << c.id;
                EXPECT_EQ(n->value.uint32Range.inc, c.inc) << c.id;
                break;
            case NODE_DOUBLE:
                EXPECT_EQ(n->value.doubleRange.min, c.min) << c.id;
                EXPECT_EQ(n->value.doubleRange.max, c.max) << c.id;
                EXPECT_EQ(n->value.doubleRange.inc, c.inc) << c.id;
                break;
            case NODE_UINT32_ARRAY:
                EXPECT_EQ(n->value.uint32Array.max, c.max) << c.id;
                EXPECT_EQ(n->value.uint32Array.elementCount, c.elements) << c.id;
                break;
            default:
                ADD_FAILURE() << c.id << " has kind " << n->kind;
        }
    }
}

}  // namespace
