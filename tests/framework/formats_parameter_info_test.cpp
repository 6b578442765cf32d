/*
 * Exercises the tree of parameter nodes that ParameterInfoTable builds for each port, and the
 * ParameterNodeIndex that maps a port and an id to a node. Categories form each port's top-level
 * list or sit in a parent's children array, while typed leaves carry a value block chosen by their
 * kind. Texts handed to the table are kept as zero-padded copies with length and XML trait notes.
 * Enumeration entries are filled one at a time, in bulk, or shared from another node. Locking a
 * port refuses new nodes until resetPort, and every accepted change of the tree raises
 * generation().
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/error_codes.h"
#include "framework/parameter_info.h"
#include "framework/xml_text.h"

namespace {

// The constructor argument is the port count, so a table of one port accepts port 0 only; ports 1
// and -1 are refused by both the category and the leaf constructors.
TEST(ParameterInfoTable, NewTableHasNoNodesAndRefusesPortsItDoesNotHave) {
    ParameterInfoTable table(1);
    EXPECT_EQ(table.topLevel(0), nullptr);
    EXPECT_EQ(table.topLevel(1), nullptr);
    EXPECT_EQ(table.topLevel(-1), nullptr);
    ParameterInfoNode* category = table.addCategory(0, nullptr, "C");
    ASSERT_NE(category, nullptr);
    for (std::int32_t port : {1, -1}) {
        EXPECT_EQ(table.addCategory(port, nullptr, "X"), nullptr);
        // The leaf arguments run parent, display name, name, min, max, inc, access, range kind,
        // visible, unit, id, port; only the trailing port is out of range here.
        EXPECT_EQ(table.addUInt32(category, "X", "FG_X", 0, 1, 1, 3, 1, 1, nullptr, 1, port), nullptr);
    }
    // Refused calls must leave no trace, not even a half-added child in the category that was
    // passed as parent.
    EXPECT_EQ(category->value.category.childCount, 0);
}

// Each new top-level category is pushed at the head, so topLevel returns the newest, nextTopLevel
// leads to older nodes and prevTopLevel to newer ones.
TEST(ParameterInfoTable, TopLevelListRunsFromNewestToOldest) {
    ParameterInfoTable table(1);
    ParameterInfoNode* a = table.addCategory(0, nullptr, "A");
    ParameterInfoNode* b = table.addCategory(0, nullptr, "B");
    EXPECT_EQ(table.topLevel(0), b);
    EXPECT_EQ(b->nextTopLevel, a);
    EXPECT_EQ(a->prevTopLevel, b);
    EXPECT_EQ(b->prevTopLevel, nullptr);
    EXPECT_EQ(a->nextTopLevel, nullptr);
    for (ParameterInfoNode* node : {a, b}) {
        EXPECT_EQ(node->kind, NODE_CATEGORY);
        EXPECT_EQ(node->depth, 0);
        EXPECT_EQ(node->parentName, nullptr);
        // The text given to addCategory goes to displayName; a category has no name of its own.
        EXPECT_EQ(node->name, nullptr);
        EXPECT_EQ(node->port, 0);
    }
}

// A child category records a separate copy of its parent's display name and stays off the
// top-level list.
TEST(ParameterInfoTable, ChildrenKeepCreationOrderAndCopiesOfTheParentName) {
    ParameterInfoTable table(1);
    ParameterInfoNode* b = table.addCategory(0, nullptr, "B");
    ParameterInfoNode* c = table.addCategory(0, b, "C");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->indexInParent, 0);
    EXPECT_EQ(c->depth, 1);
    ASSERT_NE(c->parentName, nullptr);
    EXPECT_STREQ(c->parentName, "B");
    // Pointer inequality shows that parentName is a copy and not an alias of the parent's
    // displayName.
    EXPECT_NE(c->parentName, b->displayName);
    EXPECT_EQ(c->nextTopLevel, nullptr);
    EXPECT_EQ(c->prevTopLevel, nullptr);
    EXPECT_EQ(table.topLevel(0), b);
    ASSERT_EQ(b->value.category.childCount, 1);
    EXPECT_EQ(b->value.category.children[0], c);

    ParameterInfoNode* d = table.addCategory(0, c, "D");
    // This is the second child of c, so indexInParent is shared by categories and leaves and
    // counts every child in the order it was added.
    ParameterInfoNode* leaf = table.addUInt32(c, "Width", "FG_WIDTH", 0, 10, 1, 7, 2, 1, "pixel", 100, 0);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(d->depth, 2);
    EXPECT_EQ(leaf->indexInParent, 1);
    // Only child categories get a parentName; a leaf keeps it null even under a named category.
    EXPECT_EQ(leaf->parentName, nullptr);
    ASSERT_EQ(c->value.category.childCount, 2);
    EXPECT_EQ(c->value.category.nextChildIndex, 2);
    EXPECT_EQ(c->value.category.children[0], d);
    EXPECT_EQ(c->value.category.children[1], leaf);
}

// Only a category can be a parent: a null parent or a leaf is refused for both categories and
// leaves.
TEST(ParameterInfoTable, RefusesMissingAndNonCategoryParents) {
    ParameterInfoTable table(1);
    ParameterInfoNode* category = table.addCategory(0, nullptr, "C");
    ParameterInfoNode* leaf = table.addUInt32(category, "W", "FG_W", 0, 10, 1, 3, 1, 1, nullptr, 1, 0);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(table.addUInt32(nullptr, "W", "FG_W", 0, 10, 1, 3, 1, 1, nullptr, 1, 0), nullptr);
    EXPECT_EQ(table.addCategory(0, leaf, "Under leaf"), nullptr);
    EXPECT_EQ(table.addString(leaf, "S", "FG_S", nullptr, 3, 1, 1, nullptr, 2, 0), nullptr);
    // The refused calls leave the leaf's own range block as it was built.
    EXPECT_EQ(leaf->value.uint32Range.min, 0u);
    EXPECT_EQ(leaf->value.uint32Range.max, 10u);
    EXPECT_EQ(leaf->value.uint32Range.inc, 1u);
    EXPECT_EQ(category->value.category.childCount, 1);
}

// Table row for one leaf kind: the kind the node must report, a call that builds it under a given
// parent, and a check of the value block that kind fills.
struct LeafCase {
    const char* label;
    std::int32_t kind;
    std::function<ParameterInfoNode*(ParameterInfoTable&, ParameterInfoNode*)> create;
    std::function<void(const ParameterInfoNode&)> check;
};

// Every leaf constructor is run with the same shared fields (access 7, range kind 2, visible 1,
// unit, id 11, port 0), so only the kind and the value block differ between rows.
TEST(ParameterInfoTable, LeafConstructorsStoreTheirKindAndValueBlock) {
    const LeafCase cases[] = {
        {"uint32", NODE_UINT32,
         [](ParameterInfoTable& t, ParameterInfoNode* p) {
             // The maximum 4294967295 is the largest uint32, checking that the top of the range is
             // stored without change.
             return t.addUInt32(p, "D", "FG_N", 1, 4294967295u, 2, 7, 2, 1, "pixel", 11, 0);
         },
         [](const ParameterInfoNode& n) {
             EXPECT_EQ(n.value.uint32Range.min, 1u);
             EXPECT_EQ(n.value.uint32Range.max, 4294967295u);
             EXPECT_EQ(n.value.uint32Range.inc, 2u);
             EXPECT_EQ(n.value.uint32Range.zero52, 0);
         }},
        {"int32", NODE_INT32,
         [](ParameterInfoTable& t, ParameterInfoNode* p) {
             return t.addInt32(p, "D", "FG_N", -5, 5, 1, 7, 2, 1, "pixel", 11, 0);
         },
         [](const ParameterInfoNode& n) {
             EXPECT_EQ(n.value.int32Range.min, -5);
             EXPECT_EQ(n.value.int32Range.max, 5);
             EXPECT_EQ(n.value.int32Range.inc, 1);
         }},
        {"uint64", NODE_UINT64,
         [](ParameterInfoTable& t, ParameterInfoNode* p) {
             return t.addUInt64(p, "D", "FG_N", 0, 0xFFFFFFFFFFFFFFFFull, 1, 7, 2, 1, "pixel", 11, 0);
         },
         [](const ParameterInfoNode& n) {
             EXPECT_EQ(n.value.uint64Range.max, 0xFFFFFFFFFFFFFFFFull);
             EXPECT_EQ(n.value.uint64Range.inc, 1u);
         }},
        {"int64", NODE_INT64,
         [](ParameterInfoTable& t, ParameterInfoNode* p) {
             return t.addInt64(p, "D", "FG_N", -(1LL << 40), 1LL << 40, 3, 7, 2, 1, "pixel", 11, 0);
         },
         [](const ParameterInfoNode& n) {
             EXPECT_EQ(n.value.int64Range.min, -(1LL << 40));
             EXPECT_EQ(n.value.int64Range.inc, 3);
         }},
        {"double", NODE_DOUBLE,
         [](ParameterInfoTable& t, ParameterInfoNode* p) {
             return t.addDouble(p, "D", "FG_N", 0.5, 1e6, 0.25, 7, 2, 1, "pixel", 11, 0);
         },
         [](const ParameterInfoNode& n) {
             EXPECT_EQ(n.value.doubleRange.min, 0.5);
             EXPECT_EQ(n.value.doubleRange.max, 1e6);
             EXPECT_EQ(n.value.doubleRange.inc, 0.25);
         }},
        {"string", NODE_STRING,
         [](ParameterInfoTable& t, ParameterInfoNode* p) {
             return t.addString(p, "D", "FG_N", "*.lut", 7, 2, 1, "pixel", 11, 0);
         },
         [](const ParameterInfoNode& n) {
             EXPECT_STREQ(n.value.string.fileFilter, "*.lut");
             EXPECT_EQ(n.value.string.zero32, 0);
             EXPECT_EQ(n.value.string.zero40, 0);
             EXPECT_EQ(n.value.string.zero52, 0);
         }},
        {"uint32 array", NODE_UINT32_ARRAY,
         [](ParameterInfoTable& t, ParameterInfoNode* p) {
             // Array arguments put the element count before min, max and inc: 16384 elements with
             // values from 0 to 16383.
             return t.addUInt32Array(p, "D", "FG_N", 16384, 0, 16383, 1, 7, 2, 1, "pixel", 11, 0);
         },
         [](const ParameterInfoNode& n) {
             EXPECT_EQ(n.value.uint32Array.min, 0u);
             EXPECT_EQ(n.value.uint32Array.max, 16383u);
             EXPECT_EQ(n.value.uint32Array.elementCount, 16384);
             // No element storage is attached at construction; only the count is recorded.
             EXPECT_EQ(n.value.uint32Array.elementValues, nullptr);
             // The array's current value starts at the given minimum, as the kind 13 row (value 2)
             // and the double row (value -1.5) also check.
             EXPECT_EQ(n.value.uint32Array.value, 0u);
         }},
        {"kind 13 array", NODE_UINT32_ARRAY_13,
         [](ParameterInfoTable& t, ParameterInfoNode* p) {
             return t.addUInt32Array13(p, "D", "FG_N", 4, 2, 9, 1, 7, 2, 1, "pixel", 11, 0);
         },
         [](const ParameterInfoNode& n) {
             EXPECT_EQ(n.value.uint32Array.elementCount, 4);
             EXPECT_EQ(n.value.uint32Array.value, 2u);
         }},
        {"double array", NODE_DOUBLE_ARRAY,
         [](ParameterInfoTable& t, ParameterInfoNode* p) {
             return t.addDoubleArray(p, "D", "FG_N", 8, -1.5, 2.5, 0.5, 7, 2, 1, "pixel", 11, 0);
         },
         [](const ParameterInfoNode& n) {
             EXPECT_EQ(n.value.doubleArray.min, -1.5);
             EXPECT_EQ(n.value.doubleArray.max, 2.5);
             EXPECT_EQ(n.value.doubleArray.elementCount, 8);
             EXPECT_EQ(n.value.doubleArray.elementValues, nullptr);
             EXPECT_EQ(n.value.doubleArray.value, -1.5);
         }},
    };
    for (const LeafCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh table for each row keeps nodes of one kind from affecting the checks of the
        // next.
        ParameterInfoTable table(1);
        ParameterInfoNode* parent = table.addCategory(0, nullptr, "P");
        ParameterInfoNode* node = c.create(table, parent);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->kind, c.kind);
        EXPECT_STREQ(node->displayName, "D");
        EXPECT_STREQ(node->name, "FG_N");
        EXPECT_STREQ(node->unit, "pixel");
        EXPECT_EQ(node->access, 7);
        EXPECT_EQ(node->rangeKind, 2);
        EXPECT_EQ(node->visible, 1);
        EXPECT_EQ(node->id, 11);
        EXPECT_EQ(node->port, 0);
        EXPECT_EQ(node->nextTopLevel, nullptr);
        EXPECT_EQ(node->prevTopLevel, nullptr);
        EXPECT_EQ(node->parentName, nullptr);
        c.check(*node);
    }
}

// The table stores copies, and a unit of an empty string stays a non-null empty text, unlike a
// null unit.
TEST(ParameterInfoTable, StringsAreCopiesAndAnEmptyUnitDiffersFromNone) {
    ParameterInfoTable table(1);
    std::string display = "Width", name = "FG_WIDTH", unit = "";
    ParameterInfoNode* parent = table.addCategory(0, nullptr, "P");
    ParameterInfoNode* withUnit =
        table.addUInt32(parent, display.c_str(), name.c_str(), 0, 1, 1, 3, 1, 1, unit.c_str(), 1, 0);
    ParameterInfoNode* withoutUnit = table.addUInt32(parent, "W", "FG_W", 0, 1, 1, 3, 1, 1, nullptr, 2, 0);
    // Rewriting the caller's strings after the call would show through if the node kept pointers
    // into them.
    display.assign("changed");
    name.assign("changed");
    EXPECT_STREQ(withUnit->displayName, "Width");
    EXPECT_STREQ(withUnit->name, "FG_WIDTH");
    ASSERT_NE(withUnit->unit, nullptr);
    EXPECT_STREQ(withUnit->unit, "");
    EXPECT_EQ(withoutUnit->unit, nullptr);
}

// Every kept text carries notes with its length and XML traits, and is followed by zeros up to the
// next whole piece.
TEST(ParameterInfoTable, KeptTextsCarryTheirLengthAndXmlTraitsAndAreZeroPadded) {
    struct Case {
        const char* text;
        // A text gets XML_TEXT_NODE_NAME only as a leaf's name and only when it starts with a
        // letter and holds just letters, digits and underscores; "_X", "1ST", "FG_BAD-NAME" and
        // the empty text miss it.
        std::uint32_t asName;   // traits when kept as a leaf's name
        // The empty text and texts with a space stay plain; a text with '<', '&', a tab or a byte
        // outside ASCII gets no traits at all.
        std::uint32_t asOther;  // traits of any other text
    };
    constexpr std::uint32_t kPlain = XML_TEXT_PLAIN, kName = XML_TEXT_PLAIN | XML_TEXT_NODE_NAME;
    const Case cases[] = {
        {"FG_WIDTH", kName, kPlain},
        {"A1_b", kName, kPlain},
        {"", kPlain, kPlain},
        {"1ST", kPlain, kPlain},
        {"_X", kPlain, kPlain},
        {"FG_BAD-NAME", kPlain, kPlain},
        {"Frame rate", kPlain, kPlain},
        {"FG_SIXTEEN_BYTES", kName, kPlain},
        {"FG_SEVEN_BYTES_PLUS_<", 0, 0},  // the special byte in the tail behind whole words
        {"a&b", 0, 0},
        {"tab\there", 0, 0},
        {"\xB5s", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ParameterInfoTable table(1);
        ParameterInfoNode* category = table.addCategory(0, nullptr, c.text);
        // The same text serves as the category name, the leaf's display name and the leaf's name,
        // so both trait rules are applied to one string.
        ParameterInfoNode* leaf = table.addUInt32(category, c.text, c.text, 0, 1, 1, 3, 1, 1, "", 1, 0);
        const std::uint32_t length = static_cast<std::uint32_t>(std::strlen(c.text));
        // Each kept copy must differ in address from the input yet match it byte for byte.
        for (const char* kept : {category->displayName, leaf->displayName, leaf->name}) {
            ASSERT_NE(kept, c.text);
            EXPECT_STREQ(kept, c.text);
            EXPECT_EQ(keptTextNotes(kept).length, length);
            // The padding always adds at least one byte: for the empty text, length 0 gives padded
            // equal to one whole kKeptTextPiece of zeros, and any length that is an exact multiple
            // likewise gets a full extra piece.
            const std::size_t padded = (length / kKeptTextPiece + 1) * kKeptTextPiece;
            for (std::size_t i = length; i < padded; ++i) EXPECT_EQ(kept[i], '\0') << i;
        }
        EXPECT_EQ(keptTextNotes(leaf->name).xmlTraits, c.asName);
        EXPECT_EQ(keptTextNotes(leaf->displayName).xmlTraits, c.asOther);
    }
    // A symbol given again replaces the text and its notes.
    ParameterInfoTable table(1);
    ParameterInfoNode* mode =
        table.addEnumeration(table.addCategory(0, nullptr, "C"), "M", "FG_M", 1, 3, 1, 1, nullptr, 1, 0);
    // addEnumeration takes the entry count after the name; then setEnumEntry takes node, index,
    // entry name, value and symbol.
    table.setEnumEntry(mode, 0, "On", 1, "FG_ON");
    table.setEnumEntry(mode, 0, "On", 1, "FG_ON_<AGAIN>");
    const KeptTextNotes notes = keptTextNotes(mode->value.enumeration.entrySymbols[0]);
    // "FG_ON_<AGAIN>" is 13 bytes, and its '<' clears every trait, so both notes come from the
    // second symbol and none from the first.
    EXPECT_EQ(notes.length, 13u);
    EXPECT_EQ(notes.xmlTraits, 0u);
}

// Entries start empty and each setEnumEntry call fills one index, leaving the others untouched.
TEST(ParameterInfoTable, EnumerationEntriesAreFilledOneByOne) {
    ParameterInfoTable table(1);
    ParameterInfoNode* parent = table.addCategory(0, nullptr, "P");
    ParameterInfoNode* node = table.addEnumeration(parent, "Mode", "FG_MODE", 3, 3, 1, 1, nullptr, 5, 0);
    ASSERT_NE(node, nullptr);
    const EnumerationBlock& block = node->value.enumeration;
    ASSERT_EQ(block.entryCount, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(block.entryNames[i], nullptr);
        EXPECT_EQ(block.entrySymbols[i], nullptr);
        EXPECT_EQ(block.entryValues[i], 0);
    }
    EXPECT_EQ(table.setEnumEntry(node, 1, "On", 1, "FG_ON"), 0);
    EXPECT_STREQ(block.entryNames[1], "On");
    EXPECT_STREQ(block.entrySymbols[1], "FG_ON");
    EXPECT_EQ(block.entryValues[1], 1);
    EXPECT_EQ(block.entryNames[0], nullptr);
    EXPECT_EQ(block.entryNames[2], nullptr);

    // Writing an index again replaces all three parts, and a null symbol clears the earlier one.
    EXPECT_EQ(table.setEnumEntry(node, 1, "Off", 7, nullptr), 0);
    EXPECT_STREQ(block.entryNames[1], "Off");
    EXPECT_EQ(block.entrySymbols[1], nullptr);
    EXPECT_EQ(block.entryValues[1], 7);

    ParameterInfoNode* leaf = table.addUInt32(parent, "W", "FG_W", 0, 1, 1, 3, 1, 1, nullptr, 6, 0);
    // Index 3 equals the entry count and is past the end, -1 is below it, and a uint32 leaf has no
    // entries; each is refused.
    for (auto [target, index] : {std::pair{node, 3}, {node, -1}, {leaf, 0}}) {
        EXPECT_EQ(table.setEnumEntry(target, index, "X", 1, "FG_X"), ERR_INVALID_ARGUMENT);
    }
    // A negative entry count is refused at construction.
    EXPECT_EQ(table.addEnumeration(parent, "Bad", "FG_BAD", -1, 3, 1, 1, nullptr, 7, 0), nullptr);
}

// setEnumEntries takes the number of entries to copy and a length limit; with a limit of 4,
// "Lengthy" is kept as "Leng".
TEST(ParameterInfoTable, EnumerationEntriesAreFilledAtOnceWithNamesCut) {
    ParameterInfoTable table(1);
    ParameterInfoNode* parent = table.addCategory(0, nullptr, "P");
    ParameterInfoNode* node = table.addEnumeration(parent, "Mode", "FG_MODE", 3, 3, 1, 1, nullptr, 5, 0);
    ASSERT_NE(node, nullptr);
    const ParameterInfoEntry entries[] = {{"On", 1, "FG_ON"}, {"Lengthy", -2, nullptr}, {"X", 3, "FG_X"}};
    EXPECT_EQ(table.setEnumEntries(node, entries, 2, 4), 0);
    const EnumerationBlock& block = node->value.enumeration;
    EXPECT_STREQ(block.entryNames[0], "On");
    EXPECT_STREQ(block.entrySymbols[0], "FG_ON");
    EXPECT_EQ(block.entryValues[0], 1);
    EXPECT_STREQ(block.entryNames[1], "Leng");
    EXPECT_EQ(block.entrySymbols[1], nullptr);
    EXPECT_EQ(block.entryValues[1], -2);
    // Only the first two entries were copied, so the third slot is still empty.
    EXPECT_EQ(block.entryNames[2], nullptr);
    // Copying zero entries is accepted and changes nothing.
    EXPECT_EQ(table.setEnumEntries(node, entries, 0, 4), 0);

    // Refused as a whole: more entries than the node has, a missing name, a node of another kind.
    const ParameterInfoEntry unnamed[] = {{"A", 1, nullptr}, {nullptr, 2, nullptr}};
    ParameterInfoNode* leaf = table.addUInt32(parent, "W", "FG_W", 0, 1, 1, 3, 1, 1, nullptr, 6, 0);
    const struct {
        ParameterInfoNode* node;
        const ParameterInfoEntry* entries;
        std::int32_t count;
    } refused[] = {{node, entries, 4}, {node, unnamed, 2}, {leaf, entries, 1}, {node, nullptr, 1}};
    for (const auto& r : refused) {
        EXPECT_EQ(table.setEnumEntries(r.node, r.entries, r.count, 255), ERR_INVALID_ARGUMENT);
    }
    // The refused calls leave the earlier bulk fill intact, including the cut name.
    EXPECT_STREQ(block.entryNames[0], "On");
    EXPECT_STREQ(block.entryNames[1], "Leng");
}

// shareEnumEntries gives the target the same entry texts and values as the source while each node
// keeps its own arrays.
TEST(ParameterInfoTable, AnEnumerationSharesTheTextsOfAnotherOnItsPort) {
    ParameterInfoTable table(2);
    ParameterInfoNode* parent = table.addCategory(0, nullptr, "P");
    ParameterInfoNode* first = table.addEnumeration(parent, "A", "FG_A", 2, 3, 1, 1, nullptr, 5, 0);
    ParameterInfoNode* second = table.addEnumeration(parent, "B", "FG_B", 2, 3, 1, 1, nullptr, 6, 0);
    const ParameterInfoEntry entries[] = {{"On", 1, "FG_ON"}, {"Off", 0, nullptr}};
    ASSERT_EQ(table.setEnumEntries(first, entries, 2, 255), 0);
    ASSERT_EQ(table.shareEnumEntries(second, first), 0);
    const EnumerationBlock& a = first->value.enumeration;
    const EnumerationBlock& b = second->value.enumeration;
    for (int i = 0; i < 2; ++i) {
        // The text pointers are equal, so the entry strings are shared rather than copied again.
        EXPECT_EQ(b.entryNames[i], a.entryNames[i]);
        EXPECT_EQ(b.entrySymbols[i], a.entrySymbols[i]);
        EXPECT_EQ(b.entryValues[i], a.entryValues[i]);
    }
    EXPECT_NE(b.entryNames, a.entryNames);  // the arrays stay each node's own

    // Replacing an entry of one leaves the other as it was.
    ASSERT_EQ(table.setEnumEntry(second, 0, "Yes", 7, "FG_YES"), 0);
    EXPECT_STREQ(a.entryNames[0], "On");
    EXPECT_EQ(a.entryValues[0], 1);

    // A source needs a target with the same entry count, of the enumeration kind on both sides, on
    // the same port, and it must not be null.
    ParameterInfoNode* shorter = table.addEnumeration(parent, "C", "FG_C", 1, 3, 1, 1, nullptr, 7, 0);
    ParameterInfoNode* leaf = table.addUInt32(parent, "W", "FG_W", 0, 1, 1, 3, 1, 1, nullptr, 8, 0);
    ParameterInfoNode* otherParent = table.addCategory(1, nullptr, "Q");
    ParameterInfoNode* otherPort = table.addEnumeration(otherParent, "D", "FG_D", 2, 3, 1, 1, nullptr, 9, 1);
    for (auto [node, from] : {std::pair{shorter, first},
                              {leaf, first},
                              {second, leaf},
                              {otherPort, first},
                              {second, static_cast<ParameterInfoNode*>(nullptr)}}) {
        EXPECT_EQ(table.shareEnumEntries(node, from), ERR_INVALID_ARGUMENT);
    }
}

// Forty leaves under one parent must appear in the children array in creation order, each with its
// position as indexInParent.
TEST(ParameterInfoTable, ChildrenArrayAlwaysHoldsExactlyTheChildren) {
    ParameterInfoTable table(1);
    ParameterInfoNode* parent = table.addCategory(0, nullptr, "P");
    ParameterInfoNode* made[40];
    for (int i = 0; i < 40; ++i) {
        // Each leaf gets its loop index as id and as the top of its range, so every node differs.
        made[i] = table.addInt32(parent, "N", "FG_N", 0, i, 1, 3, 1, 1, nullptr, i, 0);
    }
    ASSERT_EQ(parent->value.category.childCount, 40);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(parent->value.category.children[i], made[i]);
        EXPECT_EQ(made[i]->indexInParent, i);
    }
}

// Locking port 0 makes every constructor refuse nodes there until resetPort clears that port's
// tree and lifts the lock.
TEST(ParameterInfoTable, LockedPortsRefuseNodesUntilReset) {
    using Constructor = std::function<ParameterInfoNode*(ParameterInfoTable&, ParameterInfoNode*)>;
    const std::pair<const char*, Constructor> constructors[] = {
        {"top-level category", [](auto& t, auto*) { return t.addCategory(0, nullptr, "X"); }},
        {"child category", [](auto& t, auto* c) { return t.addCategory(0, c, "X"); }},
        {"uint32", [](auto& t, auto* c) { return t.addUInt32(c, "X", "FG_X", 0, 1, 1, 3, 1, 1, "", 1, 0); }},
        {"int32", [](auto& t, auto* c) { return t.addInt32(c, "X", "FG_X", 0, 1, 1, 3, 1, 1, "", 1, 0); }},
        {"uint64", [](auto& t, auto* c) { return t.addUInt64(c, "X", "FG_X", 0, 1, 1, 3, 1, 1, "", 1, 0); }},
        {"int64", [](auto& t, auto* c) { return t.addInt64(c, "X", "FG_X", 0, 1, 1, 3, 1, 1, "", 1, 0); }},
        {"double", [](auto& t, auto* c) { return t.addDouble(c, "X", "FG_X", 0, 1, 1, 3, 1, 1, "", 1, 0); }},
        {"enumeration",
         [](auto& t, auto* c) { return t.addEnumeration(c, "X", "FG_X", 2, 3, 1, 1, "", 1, 0); }},
        {"string", [](auto& t, auto* c) { return t.addString(c, "X", "FG_X", "*", 3, 1, 1, "", 1, 0); }},
        {"uint32 array",
         [](auto& t, auto* c) { return t.addUInt32Array(c, "X", "FG_X", 4, 0, 1, 1, 3, 1, 1, "", 1, 0); }},
        {"uint32 array of kind 13",
         [](auto& t, auto* c) { return t.addUInt32Array13(c, "X", "FG_X", 4, 0, 1, 1, 3, 1, 1, "", 1, 0); }},
        {"double array",
         [](auto& t, auto* c) { return t.addDoubleArray(c, "X", "FG_X", 4, 0, 1, 1, 3, 1, 1, "", 1, 0); }},
    };
    ParameterInfoTable table(2);
    // A category on port 1 made before the lock shows that both locking and resetting act on one
    // port only.
    ParameterInfoNode* open = table.addCategory(1, nullptr, "Other port");
    ParameterInfoNode* category = table.addCategory(0, nullptr, "C");
    // The existing leaf gives a child count to compare once every refused constructor has run.
    table.addUInt32(category, "W", "FG_W", 0, 1, 1, 3, 1, 1, nullptr, 1, 0);
    table.lockPort(0);
    for (const auto& [label, construct] : constructors) {
        SCOPED_TRACE(label);
        EXPECT_EQ(construct(table, category), nullptr);
    }
    EXPECT_EQ(table.topLevel(0), category);
    EXPECT_EQ(category->value.category.childCount, 1);

    table.resetPort(0);
    // After the reset, port 0 has no top-level nodes while port 1 still lists its category.
    EXPECT_EQ(table.topLevel(0), nullptr);
    EXPECT_EQ(table.topLevel(1), open);
    ParameterInfoNode* again = table.addCategory(0, nullptr, "Again");
    ASSERT_NE(again, nullptr);
    for (const auto& [label, construct] : constructors) {
        SCOPED_TRACE(label);
        // Every constructor is accepted again under a category made after the reset.
        EXPECT_NE(construct(table, again), nullptr);
    }
    // A port beyond the table's two is ignored by resetPort rather than failing.
    table.resetPort(5);  // ignored
}

// The index files nodes under a port and an id; a later filing of the same key replaces the
// earlier one, find returns null for an absent or null entry, and at throws ERR_INTERNAL as an
// int32 instead of returning a null reference.
TEST(ParameterNodeIndex, LookUpsNeverHandOutANullNode) {
    ParameterInfoTable table(1);
    ParameterInfoNode* parent = table.addCategory(0, nullptr, "P");
    ParameterInfoNode* first = table.addUInt32(parent, "W", "FG_W", 0, 1, 1, 3, 1, 1, nullptr, 100, 0);
    ParameterInfoNode* second = table.addUInt32(parent, "W", "FG_W", 0, 1, 1, 3, 1, 1, nullptr, 100, 0);
    ParameterNodeIndex index;
    index.file(0, 100, first);
    index.file(0, 100, second);
    index.file(0, 101, nullptr);  // a refused constructor is filed like any other result
    EXPECT_EQ(index.find(0, 100), second);
    EXPECT_EQ(&index.at(0, 100), second);
    // at hands back the filed node itself, so a write through it reaches the node in the table.
    index.at(0, 100).access = 1;
    EXPECT_EQ(second->access, 1);

    // Id 101 was filed with null, 999 never was, and port 1 has nothing; all three act as missing.
    for (auto [port, id] : {std::pair{0, 101}, {0, 999}, {1, 100}}) {
        EXPECT_EQ(index.find(port, id), nullptr);
        try {
            index.at(port, id);
            ADD_FAILURE() << "no throw for " << port << "/" << id;
        } catch (std::int32_t code) {
            EXPECT_EQ(code, ERR_INTERNAL);
        }
    }
    // Look-ups add nothing.
    EXPECT_EQ(index.ports().size(), 1u);
    // The null filing under 101 still counts as an entry, giving two ids on port 0.
    EXPECT_EQ(index.ports().at(0).size(), 2u);
    index.clear();
    EXPECT_TRUE(index.ports().empty());
}

// Seven hundred ids in three shapes check that look-ups keep working as the index grows past its
// reserved room.
TEST(ParameterNodeIndex, ManyIdsStayFoundAsTheIndexGrows) {
    // Ids of the kinds a tree uses (runs, large and negative ones); each filed node is a distinct
    // address, never written through here.
    std::vector<ParameterInfoNode> nodes(700);
    std::vector<std::int32_t> ids;
    for (std::int32_t i = 0; i < 300; ++i) ids.push_back(100 + i);
    for (std::int32_t i = 0; i < 300; ++i) ids.push_back(1000000 + 4096 * i);
    for (std::int32_t i = 0; i < 100; ++i) ids.push_back(-1 - i);
    ParameterNodeIndex index;
    // reserve creates port 0 without filing anything, so its size stays zero.
    index.reserve(0, 250);  // room for some of them; the rest make it grow
    EXPECT_EQ(index.ports().at(0).size(), 0u);
    // The first pass files each id with node (k + 1) modulo 700, so id number 699 gets nodes[0].
    for (std::size_t k = 0; k < ids.size(); ++k) index.file(0, ids[k], &nodes[(k + 1) % nodes.size()]);
    // The second pass refiles every even position with nodes[k], so even positions must find
    // nodes[k] and odd ones keep their first node, e.g. position 1 finds nodes[2].
    for (std::size_t k = 0; k < ids.size(); k += 2) index.file(0, ids[k], &nodes[k]);
    // Refiling replaces entries, so the count remains 700.
    EXPECT_EQ(index.ports().at(0).size(), ids.size());
    for (std::size_t k = 0; k < ids.size(); ++k) {
        ASSERT_EQ(index.find(0, ids[k]), &nodes[k % 2 == 0 ? k : (k + 1) % nodes.size()]) << ids[k];
    }
    // Each missing id sits just outside a filed run: below 100, past 399, between the spaced ids,
    // zero, and past the negative ones.
    for (std::int32_t missing : {99, 400, 1000001, 0, -101}) EXPECT_EQ(index.find(0, missing), nullptr);
}

// Each range setter accepts only a node of its own kind; other nodes and null are refused with
// ERR_INVALID_ARGUMENT without touching the value bytes or the generation.
TEST(ParameterInfoTable, SettersChangeOnlyNodesOfTheirKind) {
    ParameterInfoTable table(1);
    ParameterInfoNode* c = table.addCategory(0, nullptr, "C");
    ParameterInfoNode* u32 = table.addUInt32(c, "U", "FG_U", 0, 1, 1, 1, 1, 1, nullptr, 1, 0);
    ParameterInfoNode* i32 = table.addInt32(c, "I", "FG_I", 0, 1, 1, 1, 1, 1, nullptr, 2, 0);
    ParameterInfoNode* u64 = table.addUInt64(c, "U", "FG_U64", 0, 1, 1, 1, 1, 1, nullptr, 3, 0);
    ParameterInfoNode* i64 = table.addInt64(c, "I", "FG_I64", 0, 1, 1, 1, 1, 1, nullptr, 4, 0);
    ParameterInfoNode* dbl = table.addDouble(c, "D", "FG_D", 0, 1, 1, 1, 1, 1, nullptr, 5, 0);
    using Setter = std::function<std::int32_t(ParameterInfoNode*)>;
    const struct {
        const char* label;
        ParameterInfoNode* node;
        Setter set;
        std::function<bool()> changed;
    } cases[] = {
        {"uint32 range", u32, [&](auto* n) { return table.setUInt32Range(n, 2, 3, 4); },
         [&] {
             return u32->value.uint32Range.min == 2 && u32->value.uint32Range.max == 3 &&
                    u32->value.uint32Range.inc == 4;
         }},
        {"uint32 max", u32, [&](auto* n) { return table.setUInt32Max(n, 9); },
         [&] { return u32->value.uint32Range.min == 2 && u32->value.uint32Range.max == 9; }},
        {"int32 range", i32, [&](auto* n) { return table.setInt32Range(n, -2, 3, 4); },
         [&] {
             return i32->value.int32Range.min == -2 && i32->value.int32Range.max == 3 &&
                    i32->value.int32Range.inc == 4;
         }},
        {"uint64 range", u64, [&](auto* n) { return table.setUInt64Range(n, 2, 1ull << 40, 4); },
         [&] { return u64->value.uint64Range.max == 1ull << 40 && u64->value.uint64Range.inc == 4; }},
        {"int64 range", i64, [&](auto* n) { return table.setInt64Range(n, -(1ll << 40), 3, 4); },
         [&] { return i64->value.int64Range.min == -(1ll << 40) && i64->value.int64Range.max == 3; }},
        {"double range", dbl, [&](auto* n) { return table.setDoubleRange(n, 0.5, 2.5, 0.25); },
         [&] {
             return dbl->value.doubleRange.min == 0.5 && dbl->value.doubleRange.max == 2.5 &&
                    dbl->value.doubleRange.inc == 0.25;
         }},
        {"double max", dbl, [&](auto* n) { return table.setDoubleMax(n, 7.5); },
         [&] { return dbl->value.doubleRange.min == 0.5 && dbl->value.doubleRange.max == 7.5; }},
        {"access", i64, [&](auto* n) { return table.setAccess(n, 2); }, [&] { return i64->access == 2; }},
    };
    // The category is included, so every setter is also tried on a node with no range at all.
    ParameterInfoNode* all[] = {c, u32, i32, u64, i64, dbl};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.label);
        for (ParameterInfoNode* other : all) {
            // The access row skips this wrong-kind loop, so no refusal is checked for setAccess
            // here.
            if (other == k.node || std::string(k.label) == "access") continue;
            // The whole value block is copied so that a byte compare can show a refused call
            // changed nothing in it.
            ParameterInfoValue before = other->value;
            const std::uint64_t generation = table.generation();
            EXPECT_EQ(k.set(other), ERR_INVALID_ARGUMENT);
            EXPECT_EQ(std::memcmp(&before, &other->value, sizeof before), 0);
            EXPECT_EQ(table.generation(), generation);
        }
        EXPECT_EQ(k.set(nullptr), ERR_INVALID_ARGUMENT);
        const std::uint64_t generation = table.generation();
        EXPECT_EQ(k.set(k.node), 0);
        EXPECT_TRUE(k.changed());
        EXPECT_GT(table.generation(), generation);
    }
}

// Each accepted change, from adding a node to locking and resetting the port, must raise the
// generation.
TEST(ParameterInfoTable, EveryChangeOfTheTreeMovesTheGeneration) {
    ParameterInfoTable table(1);
    ParameterInfoNode* c = nullptr;
    ParameterInfoNode* e = nullptr;
    // The changes run in order: the leaf needs c from the first row and later rows need e.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"category", [&] { c = table.addCategory(0, nullptr, "C"); }},
        {"leaf", [&] { e = table.addEnumeration(c, "E", "FG_E", 1, 3, 1, 1, nullptr, 1, 0); }},
        {"entry", [&] { table.setEnumEntry(e, 0, "On", 1, "FG_ON"); }},
        {"entries",
         [&] {
             const ParameterInfoEntry entries[] = {{"Off", 0, "FG_OFF"}};
             table.setEnumEntries(e, entries, 1, 255);
         }},
        {"shared entries", [&] { table.shareEnumEntries(e, e); }},
        {"category name", [&] { table.setCategoryName(c, "C_NAME"); }},
        {"lock", [&] { table.lockPort(0); }},
        {"reset", [&] { table.resetPort(0); }},
    };
    for (const auto& [label, change] : changes) {
        SCOPED_TRACE(label);
        const std::uint64_t generation = table.generation();
        change();
        EXPECT_GT(table.generation(), generation);
    }
}

// Five thousand leaves under one parent check that the children array stays complete and in order
// at each growth step.
TEST(ParameterInfoTable, ALargeCategoryKeepsEveryChildInOrder) {
    // Children arrays grow by doubling; every size between the steps must still list each child once.
    ParameterInfoTable table(1);
    ParameterInfoNode* parent = table.addCategory(0, nullptr, "P");
    std::vector<ParameterInfoNode*> made;
    for (int i = 0; i < 5000; ++i) {
        made.push_back(table.addUInt32(parent, "N", "FG_N", 0, 1, 1, 3, 1, 1, nullptr, i, 0));
        // The check runs when the child count i + 1 is a power of two (i = 7 gives 7 & 8 = 0,
        // count 8) and at every 997th child.
        if ((i & (i + 1)) == 0 || i % 997 == 0) {
            ASSERT_EQ(parent->value.category.childCount, i + 1);
            for (int k = 0; k <= i; ++k) ASSERT_EQ(parent->value.category.children[k], made[k]) << i;
        }
    }
    // The count of 5001 is the 5000 leaves plus their parent category.
    EXPECT_EQ(table.nodeCount(0), 5001u);
}

}  // namespace
