/*
 * Tests the framework's value helpers. It copies a span of array elements between a table and a
 * caller buffer in both directions, checks the indexed int store and load, the elementsFit bounds
 * check, and string copy and fit limits. Table, caller and read-back buffers are filled with
 * different byte patterns, so any byte written outside the chosen span shows up as a wrong
 * pattern.
 */
#include "framework/value_types.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct CopyCase {
    std::int32_t elementType;
    std::uint32_t first;
    std::uint32_t count;
    // changedBytes is 0 for element types or counts that copy nothing.
    std::size_t changedBytes;  // bytes of the table that change, starting at first * width
};

class ElementCopy : public ::testing::TestWithParam<CopyCase> {};

// Worked example, INT32 with first 2 and count 3: the width is 4, so table bytes 8 to 19 become
// 0x11. On the way back, bytes 0 to 11 of back become 0x11, because copyValuesOut writes from the
// start of the caller buffer, not at first * width.
TEST_P(ElementCopy, MovesExactlyTheSelectedElements) {
    const CopyCase c = GetParam();
    const std::size_t width = scalarValueWidth(c.elementType);
    // 64 bytes hold the widest case, DOUBLE with first 1 and count 3, which ends at byte 31.
    std::vector<unsigned char> table(64, 0xAA);
    std::vector<unsigned char> caller(64, 0x11);
    ParameterArrayAccess access{c.elementType, c.first, c.count, caller.data()};

    copyValuesIn(table.data(), &access);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The changedBytes test keeps the span empty for the cases that copy nothing, whatever
        // their width.
        const bool inside =
            c.changedBytes != 0 && i >= c.first * width && i < c.first * width + c.changedBytes;
        EXPECT_EQ(table[i], inside ? 0x11 : 0xAA) << "byte " << i;
    }

    std::vector<unsigned char> back(64, 0x55);
    access.values = back.data();
    copyValuesOut(table.data(), &access);
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i], i < c.changedBytes ? 0x11 : 0x55) << "byte " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ByElementType, ElementCopy,
    ::testing::Values(CopyCase{VALUE_TYPE_INT32, 2, 3, 12}, CopyCase{VALUE_TYPE_UINT32, 0, 1, 4},
                      CopyCase{VALUE_TYPE_INT64, 1, 2, 16}, CopyCase{VALUE_TYPE_UINT64, 3, 1, 8},
                      CopyCase{VALUE_TYPE_DOUBLE, 1, 3, 24}, CopyCase{VALUE_TYPE_INT32, 4, 0, 0},
                      CopyCase{VALUE_TYPE_FIELD_ELEMENT, 0, 4, 0}, CopyCase{VALUE_TYPE_STRING, 0, 4, 0}));

// With a null record, each of the four helpers leaves the table as it was.
TEST(ElementCopy, NullRecordCopiesNothing) {
    std::int32_t table[2] = {7, 8};
    copyValuesIn(table, nullptr);
    copyValuesOut(table, nullptr);
    storeIndexedInt(table, nullptr);
    loadIndexedInt(table, nullptr);
    EXPECT_EQ(table[0], 7);
    EXPECT_EQ(table[1], 8);
}

TEST(ElementCopy, IndexedIntGoesToItsIndex) {
    std::int32_t table[4] = {};
    // LutElement is {value, index}: 1234 is stored at index 2, and loading reads the index from
    // the element and fills its value.
    LutElement element{1234, 2};
    storeIndexedInt(table, &element);
    EXPECT_EQ(table[2], 1234);
    LutElement readBack{0, 2};
    loadIndexedInt(table, &readBack);
    EXPECT_EQ(readBack.value, 1234u);
}

// The table here has 16 elements of 4 bytes. A span fits when first + count <= 16. A null pointer
// fits only with count 0. The 0xFFFFFFFF cases would wrap to small sums in 32 bits and must still
// be refused.
TEST(ElementCopy, ElementsFitChecksPointerAndBounds) {
    int values[4] = {};
    struct Case {
        std::uint32_t first;
        std::uint32_t count;
        void* values;
        bool fits;
    } cases[] = {
        {0, 16, values, true},  {15, 1, values, true},           {16, 0, values, true},
        {16, 1, values, false}, {0, 17, values, false},          {0, 0, nullptr, true},
        {0, 1, nullptr, false}, {0xFFFFFFFFu, 2, values, false}, {1, 0xFFFFFFFFu, values, false},
    };
    for (const Case& c : cases) {
        ParameterArrayAccess access{VALUE_TYPE_INT32, c.first, c.count, c.values};
        EXPECT_EQ(elementsFit(access, 16, 4), c.fits) << c.first << "+" << c.count;
    }
}

// A whole-table record that elementsFit accepts never reaches the guard bytes behind the table in
// either direction; one whose elements are wider or narrower than the table's is refused.
TEST(ElementCopy, ElementsFitRefusesAnElementWidthOtherThanTheTables) {
    constexpr std::uint32_t elements = 4;
    constexpr std::size_t guard = 16;
    struct Case {
        std::int32_t elementType;
        std::size_t tableWidth;
        bool fits;
    } cases[] = {
        {VALUE_TYPE_INT32, 4, true},
        {VALUE_TYPE_UINT32, 4, true},
        {VALUE_TYPE_INT64, 4, false},
        {VALUE_TYPE_UINT64, 4, false},
        {VALUE_TYPE_DOUBLE, 4, false},
        {VALUE_TYPE_INT32, 8, false},
        {VALUE_TYPE_UINT32, 8, false},
        {VALUE_TYPE_INT64, 8, true},
        {VALUE_TYPE_DOUBLE, 8, true},
        // Types that copy nothing fit any table.
        {VALUE_TYPE_FIELD_ELEMENT, 4, true},
        {VALUE_TYPE_STRING, 4, true},
        {VALUE_TYPE_STRING_ALLOCATED, 8, true},
    };
    for (const Case& c : cases) {
        const std::size_t tableBytes = elements * c.tableWidth;
        // 4 * 8 + 16 bytes leaves room for the widest elements and a guard, so the caller buffer
        // is never read past its end.
        std::vector<unsigned char> caller(elements * 8 + guard, 0x11);
        ParameterArrayAccess access{c.elementType, 0, elements, caller.data()};
        EXPECT_EQ(elementsFit(access, elements, c.tableWidth), c.fits)
            << c.elementType << " on a table of width " << c.tableWidth;
        // Refused records are not copied, since their span would not fit the table.
        if (!c.fits) {
            continue;
        }
        std::vector<unsigned char> table(tableBytes + guard, 0xAA);
        copyValuesIn(table.data(), &access);
        std::vector<unsigned char> back(tableBytes + guard, 0x55);
        access.values = back.data();
        copyValuesOut(table.data(), &access);
        // The guard bytes behind the table and behind the read-back must keep their fill patterns.
        for (std::size_t i = tableBytes; i < tableBytes + guard; ++i) {
            EXPECT_EQ(table[i], 0xAA) << c.elementType << ": table byte " << i;
            EXPECT_EQ(back[i], 0x55) << c.elementType << ": caller byte " << i;
        }
    }
}

// A 5000-character source is cut to STRING_PARAMETER_SIZE - 1 characters plus the terminator. The
// '#' at index STRING_PARAMETER_SIZE shows that nothing beyond the size was written.
TEST(StringParameters, CopyOutIsCutToTheStringSize) {
    const std::string longText(5000, 'x');
    std::vector<char> buffer(STRING_PARAMETER_SIZE + 16, '#');
    copyStringOut(longText.c_str(), buffer.data());
    EXPECT_EQ(std::strlen(buffer.data()), STRING_PARAMETER_SIZE - 1);
    EXPECT_EQ(buffer[STRING_PARAMETER_SIZE], '#');

    copyStringOut("short", buffer.data());
    EXPECT_STREQ(buffer.data(), "short");
}

// The terminator needs a byte, so length STRING_PARAMETER_SIZE - 1 fits and STRING_PARAMETER_SIZE
// does not.
TEST(StringParameters, FitsUpToOneByteBelowTheSize) {
    EXPECT_TRUE(stringFits(""));
    EXPECT_TRUE(stringFits(std::string(STRING_PARAMETER_SIZE - 1, 'a').c_str()));
    EXPECT_FALSE(stringFits(std::string(STRING_PARAMETER_SIZE, 'a').c_str()));
}

}  // namespace
