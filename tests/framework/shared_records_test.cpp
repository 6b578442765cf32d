// The records that the applet libraries and the SDK library exchange are declared twice: once by
// the framework, once by the simulated SDK library that stands in for the real one. Both must lay
// them out alike on the word size of the build (this program runs on 64-bit Linux and 32-bit
// Windows).
#include <gtest/gtest.h>

#include <cstddef>

#include "framework/parameter_info.h"
#include "framework/value_types.h"
#include "sim/tavrin5/parameter_node.h"
#include "sim/tavrin5/value_types.h"

namespace {

// One member's name with its byte offset in the framework's record (applet) and in the simulated
// SDK's record (sdk). A row passes when the two offsets are equal.
struct Layout {
    const char* member;
    std::size_t applet;
    std::size_t sdk;
};

// Builds a Layout row from a type pair and a member name. The label is the stringized
// "type.member", and offsetof is taken in each type. A member missing from either type stops the
// build, so the lists also check that the member names match.
#define ORBI_SAME(type, simType, member) \
    { #type "." #member, offsetof(type, member), offsetof(simType, member) }

// Compares the offset of each listed member of the node record, then the sizes of the whole
// records and of their value records. The size check catches a member or padding that appears in
// only one of the two declarations.
TEST(SharedRecords, NodesHaveOneLayout) {
    using A = ::ParameterInfoNode;
    using S = tavrin5::ParameterInfoNode;
    const Layout members[] = {
        ORBI_SAME(A, S, kind),         ORBI_SAME(A, S, indexInParent),
        ORBI_SAME(A, S, displayName),  ORBI_SAME(A, S, name),
        ORBI_SAME(A, S, access),       ORBI_SAME(A, S, rangeKind),
        ORBI_SAME(A, S, visible),      ORBI_SAME(A, S, id),
        ORBI_SAME(A, S, value),        ORBI_SAME(A, S, nextTopLevel),
        ORBI_SAME(A, S, prevTopLevel), ORBI_SAME(A, S, depth),
        ORBI_SAME(A, S, parentName),   ORBI_SAME(A, S, unit),
        ORBI_SAME(A, S, port),
    };
    // EXPECT rather than ASSERT lets the loop go on, so every mismatching member is reported, each
    // named by its label.
    for (const Layout& m : members) EXPECT_EQ(m.applet, m.sdk) << m.member;
    EXPECT_EQ(sizeof(A), sizeof(S));
    EXPECT_EQ(sizeof(ParameterInfoValue), sizeof(tavrin5::NodeValue));
}

// Only offsets are compared here, not sizes. The template blocks are checked at one argument each:
// uint32_t for the 32-bit range, uint64_t for the 64-bit range.
TEST(SharedRecords, ValueBlocksHaveOneLayout) {
    const Layout members[] = {
        ORBI_SAME(CategoryBlock, tavrin5::CategoryBlock, childCount),
        ORBI_SAME(CategoryBlock, tavrin5::CategoryBlock, children),
        ORBI_SAME(CategoryBlock, tavrin5::CategoryBlock, nextChildIndex),
        ORBI_SAME(Int32RangeBlock<std::uint32_t>, tavrin5::Int32RangeBlock<std::uint32_t>, inc),
        ORBI_SAME(Int32RangeBlock<std::uint32_t>, tavrin5::Int32RangeBlock<std::uint32_t>, value),
        ORBI_SAME(Int64RangeBlock<std::uint64_t>, tavrin5::Int64RangeBlock<std::uint64_t>, inc),
        ORBI_SAME(DoubleRangeBlock, tavrin5::DoubleRangeBlock, value),
        ORBI_SAME(EnumerationBlock, tavrin5::EnumerationBlock, entryNames),
        ORBI_SAME(EnumerationBlock, tavrin5::EnumerationBlock, entryValues),
        ORBI_SAME(EnumerationBlock, tavrin5::EnumerationBlock, entrySymbols),
        ORBI_SAME(StringBlock, tavrin5::StringBlock, fileFilter),
        ORBI_SAME(UInt32ArrayBlock, tavrin5::UInt32ArrayBlock, elementCount),
        ORBI_SAME(UInt32ArrayBlock, tavrin5::UInt32ArrayBlock, elementValues),
        ORBI_SAME(UInt32ArrayBlock, tavrin5::UInt32ArrayBlock, value),
        ORBI_SAME(DoubleArrayBlock, tavrin5::DoubleArrayBlock, elementCount),
        ORBI_SAME(DoubleArrayBlock, tavrin5::DoubleArrayBlock, elementValues),
        ORBI_SAME(DoubleArrayBlock, tavrin5::DoubleArrayBlock, value),
    };
    for (const Layout& m : members) EXPECT_EQ(m.applet, m.sdk) << m.member;
}

TEST(SharedRecords, ValueTypesAndArrayRecordsAgree) {
    const Layout members[] = {
        ORBI_SAME(ParameterArrayAccess, tavrin5::ParameterArrayAccess, elementType),
        ORBI_SAME(ParameterArrayAccess, tavrin5::ParameterArrayAccess, first),
        ORBI_SAME(ParameterArrayAccess, tavrin5::ParameterArrayAccess, count),
        ORBI_SAME(ParameterArrayAccess, tavrin5::ParameterArrayAccess, values),
        ORBI_SAME(LutElement, tavrin5::LutElement, value),
        ORBI_SAME(LutElement, tavrin5::LutElement, index),
    };
    for (const Layout& m : members) EXPECT_EQ(m.applet, m.sdk) << m.member;
    EXPECT_EQ(sizeof(ParameterArrayAccess), sizeof(tavrin5::ParameterArrayAccess));
    EXPECT_EQ(sizeof(LutElement), sizeof(tavrin5::LutElement));
    // Pairs each value-type code of the framework with the simulated SDK's code of the same name.
    // A valueType passed from one side is read against the other side's numbers, so each pair must
    // be equal.
    const std::int32_t codes[][2] = {
        {VALUE_TYPE_INT32, tavrin5::VALUE_TYPE_INT32},
        {VALUE_TYPE_UINT32, tavrin5::VALUE_TYPE_UINT32},
        {VALUE_TYPE_INT64, tavrin5::VALUE_TYPE_INT64},
        {VALUE_TYPE_UINT64, tavrin5::VALUE_TYPE_UINT64},
        {VALUE_TYPE_DOUBLE, tavrin5::VALUE_TYPE_DOUBLE},
        {VALUE_TYPE_STRING, tavrin5::VALUE_TYPE_STRING},
        {VALUE_TYPE_STRING_ALLOCATED, tavrin5::VALUE_TYPE_STRING_ALLOCATED},
        {VALUE_TYPE_FIELD_RANGE, tavrin5::VALUE_TYPE_FIELD_RANGE},
        {VALUE_TYPE_FIELD_ELEMENT, tavrin5::VALUE_TYPE_FIELD_ELEMENT},
    };
    for (const auto& c : codes) EXPECT_EQ(c[0], c[1]);
    // The framework's string parameter size must equal the SDK's string buffer size.
    EXPECT_EQ(STRING_PARAMETER_SIZE, tavrin5::kStringBufferSize);
}

#undef ORBI_SAME

}  // namespace
