// A deliverable's overlay over a model's rows, on a small model: what it removes is not built, what
// it places stands right after its anchor, its limits reach their rows, and a row or anchor the tree
// does not have stops the build with ERR_INTERNAL.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "applets/common/enum_tables.h"
#include "applets/common/tree_rows.h"

using namespace orbi::common;

namespace {

// The three categories the model's rows hang under. infoOf indexes its table by the enumerator's
// value, so Count has no entry there and must never reach it.
enum class Cat : std::uint8_t { Top, Window, Lut, Count };

// What infoOf hands buildTreeRows for each category: the name shown for the category and the
// category it sits under.
struct CatInfo {
    const char* displayName;
    Cat parent;
};

// Window gives "Window" and Lut gives "Lookup", both under Top. These display names are what
// childrenOf looks up after a build.
const CatInfo& infoOf(Cat c) {
    static const CatInfo infos[] = {{"", Cat::Top}, {"Window", Cat::Top}, {"Lookup", Cat::Top}};
    return infos[static_cast<std::size_t>(c)];
}

using rows::FULL;

// The base rows in build order: Format, Width and Height under Window, then Gain and Type under
// Lut. Every expected id order below is traced from this order. Width's maximum 16384 and Gain's
// increment 0.5 are the values the edit checks compare against.
const TreeRow<Cat> base[] = {
    rows::formatsRow(Cat::Window, "Format", "FG_FORMAT", FG_FORMAT, FULL, Entries::OutputFormats),
    rows::uint32Row(Cat::Window, "Width", "FG_WIDTH", FG_WIDTH, FULL, 2, 16, 16384, 8),
    rows::uint32Row(Cat::Window, "Height", "FG_HEIGHT", FG_HEIGHT, FULL, 2, 4, 65535, 1),
    rows::doubleRow(Cat::Lut, "Gain", "FG_PROCESSING_GAIN", FG_PROCESSING_GAIN, FULL, 1, 0.0, 16384.0, 0.5),
    rows::enumRow(Cat::Lut, "Type", "FG_LUT_TYPE", FG_LUT_TYPE, FULL, 1, lutTypeTable),
};
// Rows the model offers but builds only when a placement names them. FG_LUT_ENABLE never reaches
// the index or the enumeration lookup unless it is placed.
const TreeRow<Cat> optional[] = {
    rows::enumRow(Cat::Lut, "Enabled", "FG_LUT_ENABLE", FG_LUT_ENABLE, FULL, 1, onOffTable),
};
const TreeModel<Cat> model{spanOf(base), spanOf(optional)};

// A row from outside the model, given to a placement as the deliverable's own row. Its id
// FG_PROCESSING_INVERT must equal the placement's placed id, or the build is refused.
const TreeRow<Cat> ownRow =
    rows::enumRow(Cat::Lut, "Invert", "FG_PROCESSING_INVERT", FG_PROCESSING_INVERT, FULL, 1, onOffTable);

// Ids of the built rows in order, so a whole expected order can be checked in one comparison.
std::vector<std::int32_t> idsOf(const std::vector<TreeRow<Cat>>& built) {
    std::vector<std::int32_t> ids;
    ids.reserve(built.size());
    for (const TreeRow<Cat>& row : built) ids.push_back(row.node.id);
    return ids;
}

// Returns the first row with that id. If there is none it throws a std::string, so gtest reports
// an exception instead of the test reading a dangling reference.
const TreeRow<Cat>& rowOf(const std::vector<TreeRow<Cat>>& built, std::int32_t id) {
    for (const TreeRow<Cat>& row : built) {
        if (row.node.id == id) return row;
    }
    throw std::string("no row ") + std::to_string(id);
}

// The names of the nodes in the top-level category of that display name.
std::vector<std::string> childrenOf(const ParameterInfoTable& table, const char* category) {
    std::vector<std::string> names;
    // Walks the top-level list through nextTopLevel. If two categories share the display name,
    // their children are appended one after the other.
    for (const ParameterInfoNode* top = table.topLevel(0); top != nullptr; top = top->nextTopLevel) {
        // The comparison goes through std::string because displayName is a char pointer, and
        // comparing pointers would not match the text.
        if (std::string(top->displayName) != category) continue;
        for (std::int32_t i = 0; i < top->value.category.childCount; ++i)
            names.emplace_back(top->value.category.children[i]->name);
    }
    return names;
}

TEST(TreeOverlay, RemovesPlacesAndEditsInThatOrder) {
    const SdkParameterId removed[] = {FG_HEIGHT};
    // Each placement is anchor id, placed id, then either null (the row comes from the model) or
    // the deliverable's own row.
    const RowPlacement<Cat> placements[] = {
        {FG_FORMAT, FG_LUT_TYPE, nullptr},          // a base row moved
        {FG_LUT_TYPE, FG_LUT_ENABLE, nullptr},      // an offered row added
        {FG_WIDTH, FG_PROCESSING_INVERT, &ownRow},  // the deliverable's own row
    };
    // Edits in any order reach their rows, also one edited twice.
    const LimitEdit edits[] = {setMax(FG_PROCESSING_GAIN, 65536.0), setRange(FG_WIDTH, 4, 65536, 4),
                               setMax(FG_WIDTH, 65532)};
    // The second field is the overlay's output-format table; both of the first two fields are left
    // empty here.
    const TreeOverlay<Cat> overlay{{}, {}, spanOf(removed), spanOf(placements), spanOf(edits)};

    const std::vector<TreeRow<Cat>> built = overlaidRows(model, overlay);
    // Trace: the removal leaves Format, Width, Gain, Type. Type after Format gives Format, Type,
    // Width, Gain. Enabled after Type gives Format, Type, Enabled, Width, Gain. Invert after Width
    // gives the order expected here.
    EXPECT_EQ(idsOf(built), (std::vector<std::int32_t>{FG_FORMAT, FG_LUT_TYPE, FG_LUT_ENABLE, FG_WIDTH,
                                                       FG_PROCESSING_INVERT, FG_PROCESSING_GAIN}));
    // Width gets setRange(4, 65536, 4) first, then setMax(65532). The later maximum wins, while
    // the range's minimum 4 and increment 4 stay.
    const NodeLimits& width = rowOf(built, FG_WIDTH).node.limits;
    EXPECT_EQ(width.min, 4u);
    EXPECT_EQ(width.max, 65532u);
    EXPECT_EQ(width.inc, 4u);
    // Only Gain's maximum is edited, so its increment 0.5 from the base row has to survive.
    EXPECT_EQ(rowOf(built, FG_PROCESSING_GAIN).node.limits.dmax, 65536.0);
    EXPECT_EQ(rowOf(built, FG_PROCESSING_GAIN).node.limits.dinc, 0.5);
    // The model's own rows stay as they are for the next deliverable.
    EXPECT_EQ(base[1].node.limits.max, 16384u);
}

// Each overlay below is built on its own and must throw the int32 code -2031. A build that returns
// normally counts as accepting the overlay.
TEST(TreeOverlay, WhatTheTreeDoesNotHaveIsRefused) {
    const SdkParameterId unknown[] = {FG_LUT_VALUE};
    const RowPlacement<Cat> missingAnchor[] = {{FG_LUT_VALUE, FG_LUT_ENABLE, nullptr}};
    // Used together with removedHeight: the removal is applied before the placement, so Height no
    // longer exists as an anchor.
    const RowPlacement<Cat> removedAnchor[] = {{FG_HEIGHT, FG_LUT_ENABLE, nullptr}};
    const SdkParameterId removedHeight[] = {FG_HEIGHT};
    // FG_LUT_VALUE is in neither base nor optional, so with no own row there is nothing to place.
    const RowPlacement<Cat> nothingToPlace[] = {{FG_WIDTH, FG_LUT_VALUE, nullptr}};
    // An own row is given, but its id is FG_PROCESSING_INVERT, not the placed FG_LUT_VALUE.
    const RowPlacement<Cat> rowOfAnotherId[] = {{FG_WIDTH, FG_LUT_VALUE, &ownRow}};
    // FG_LUT_ENABLE is only offered and nothing places it here, so there is no built row to edit.
    const LimitEdit editOfAbsentRow[] = {setMax(FG_LUT_ENABLE, 1)};
    // Width is a uint32 row, so a limit of 100.5 cannot be kept.
    const LimitEdit fractional[] = {setMax(FG_WIDTH, 100.5)};
    // Height is still built in this case, so the refusal comes from the minimum of -1 on an
    // unsigned row alone.
    const LimitEdit negative[] = {setRange(FG_HEIGHT, -1, 10, 1)};

    const struct {
        const char* what;
        TreeOverlay<Cat> overlay;
    } cases[] = {
        {"removing an unknown row", {{}, {}, spanOf(unknown), {}, {}}},
        {"anchor the tree lacks", {{}, {}, {}, spanOf(missingAnchor), {}}},
        {"anchor removed before", {{}, {}, spanOf(removedHeight), spanOf(removedAnchor), {}}},
        {"row neither built nor offered", {{}, {}, {}, spanOf(nothingToPlace), {}}},
        {"own row under another id", {{}, {}, {}, spanOf(rowOfAnotherId), {}}},
        {"edit of a row not built", {{}, {}, {}, {}, spanOf(editOfAbsentRow)}},
        {"fractional integer limit", {{}, {}, {}, {}, spanOf(fractional)}},
        {"negative unsigned limit", {{}, {}, {}, {}, spanOf(negative)}},
    };
    // Only an int32 is caught. Any other exception escapes and fails the test, while a normal
    // return only adds a failure and moves on to the next case.
    for (const auto& c : cases) {
        try {
            overlaidRows(model, c.overlay);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (std::int32_t code) {
            EXPECT_EQ(code, -2031) << c.what;
        }
    }
}

// Height is removed and Enabled is never placed, so neither reaches the index. Format's entries
// must come from the overlay's grey table rather than from the row's own entries.
TEST(TreeOverlay, BuildsEachRowUnderItsCategoryWithTheDeliverablesFormats) {
    const SdkParameterId removed[] = {FG_HEIGHT};
    const TreeOverlay<Cat> overlay{{}, greyOutputFormatTable, spanOf(removed), {}, {}};
    ParameterInfoTable table{1};
    ParameterNodeIndex index;
    // Cat::Top is passed as the root, so categories whose parent is Top become top-level
    // categories.
    buildTreeRows(table, index, overlaidRows(model, overlay), overlay, &infoOf, Cat::Top);

    EXPECT_EQ(index.find(0, FG_HEIGHT), nullptr);
    EXPECT_EQ(index.find(0, FG_LUT_ENABLE), nullptr);
    const ParameterInfoNode& format = index.at(0, FG_FORMAT);
    // This is an ASSERT so the loop below never indexes past entryCount.
    ASSERT_EQ(format.value.enumeration.entryCount, static_cast<std::int32_t>(greyOutputFormatTable.count));
    for (std::size_t i = 0; i < greyOutputFormatTable.count; ++i) {
        EXPECT_STREQ(format.value.enumeration.entryNames[i], greyOutputFormatTable.rows[i].displayName);
        EXPECT_EQ(format.value.enumeration.entryValues[i], greyOutputFormatTable.rows[i].value);
        EXPECT_STREQ(format.value.enumeration.entrySymbols[i], greyOutputFormatTable.rows[i].constantName);
    }
    // The children are listed by node name, which is the constant name ("FG_FORMAT") rather than
    // the display name ("Format").
    EXPECT_EQ(childrenOf(table, "Window"), (std::vector<std::string>{"FG_FORMAT", "FG_WIDTH"}));
    EXPECT_EQ(childrenOf(table, "Lookup"), (std::vector<std::string>{"FG_PROCESSING_GAIN", "FG_LUT_TYPE"}));
}

TEST(TreeOverlay, EnumerationEntriesFollowWhatTheDeliverableBuilds) {
    // Built from the base rows only. Offered and own rows are resolved through the model and
    // overlay passed to each lookup.
    const EnumerationRows<Cat> enumerations(model.base);
    const SdkParameterId removedType[] = {FG_LUT_TYPE};
    // Two placements share the anchor Type: Enabled after it and Invert after it.
    const RowPlacement<Cat> placed[] = {{FG_LUT_TYPE, FG_LUT_ENABLE, nullptr},
                                        {FG_LUT_TYPE, FG_PROCESSING_INVERT, &ownRow}};
    const TreeOverlay<Cat> plain{{}, colorOutputFormatTable, {}, {}, {}};
    const TreeOverlay<Cat> removing{{}, colorOutputFormatTable, spanOf(removedType), {}, {}};
    const TreeOverlay<Cat> placing{{}, colorOutputFormatTable, {}, spanOf(placed), {}};

    const struct {
        const char* what;
        const TreeOverlay<Cat>* overlay;
        SdkParameterId id;
        const EnumTable* expected;
    } cases[] = {
        {"base row", &plain, FG_LUT_TYPE, &lutTypeTable},
        {"deliverable's formats", &plain, FG_FORMAT, &plain.outputFormats},
        {"offered row not placed", &plain, FG_LUT_ENABLE, nullptr},
        {"removed row", &removing, FG_LUT_TYPE, nullptr},
        {"offered row placed", &placing, FG_LUT_ENABLE, &onOffTable},
        {"own row", &placing, FG_PROCESSING_INVERT, &onOffTable},
        {"not an enumeration", &plain, FG_WIDTH, nullptr},
    };
    for (const auto& c : cases) {
        // Results are compared as pointers. The formats case must therefore return the address of
        // that overlay's own outputFormats member, and rows that are not built or are not
        // enumerations give null.
        EXPECT_EQ(enumerations.entries(model, *c.overlay, c.id), c.expected) << c.what;
    }
}

}  // namespace
