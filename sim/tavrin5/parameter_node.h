// The record of one node of a parameter-information tree, as the SDK library and the applet
// libraries exchange it: member order and widths are fixed, pointers are pointer-sized, and on a
// 32-bit target every offset is pinned (88 bytes). The simulated SDK library builds its own tree in
// this layout, and the host side reads an applet library's tree through it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tavrin5 {

enum NodeKind : std::int32_t {
    NODE_CATEGORY = 0,
    NODE_UINT32 = 1,
    NODE_ENUMERATION = 3,
    NODE_STRING = 5,
    NODE_DOUBLE = 6,
    NODE_UINT32_ARRAY = 7,
    NODE_DOUBLE_ARRAY = 8,
    NODE_UINT64 = 9,
    NODE_INT32 = 11,
    NODE_INT64 = 12,
    // Same value block as NODE_UINT32_ARRAY; the simulated tree gives it to u64 arrays.
    NODE_UINT32_ARRAY_13 = 13,
};

struct ParameterInfoNode;

// Value blocks by kind; comments give the offset inside the node in the 32-bit layout.
struct CategoryBlock {
    std::int32_t childCount;       // 32
    ParameterInfoNode** children;  // 36
    std::int32_t nextChildIndex;   // 40
    std::int32_t unused44[2];      // 44
    std::int32_t zero52;           // 52
};

template <typename T>
struct Int32RangeBlock {
    T min;                  // 32
    T max;                  // 36
    T inc;                  // 40
    std::uint32_t value;    // 44
    std::int32_t unused48;  // 48
    std::int32_t zero52;    // 52
};

template <typename T>
struct Int64RangeBlock {
    T min;  // 32
    T max;  // 40
    T inc;  // 48
};

struct DoubleRangeBlock {
    double min;    // 32
    double max;    // 40
    double inc;    // 48
    double value;  // 56
};

struct EnumerationBlock {
    std::int32_t entryCount;    // 32
    char** entryNames;          // 36
    std::int32_t* entryValues;  // 40
    std::int32_t unused44[2];   // 44
    char** entrySymbols;        // 52
};

struct StringBlock {
    std::int32_t zero32;       // 32
    char* fileFilter;          // 36
    std::int32_t zero40;       // 40
    std::int32_t unused44[2];  // 44
    std::int32_t zero52;       // 52
};

struct UInt32ArrayBlock {
    std::uint32_t min;             // 32
    std::uint32_t max;             // 36
    std::int32_t elementCount;     // 40
    std::uint32_t* elementValues;  // 44
    std::uint32_t value;           // 48
    std::int32_t zero52;           // 52
};

struct DoubleArrayBlock {
    double min;                 // 32
    double max;                 // 40
    std::int32_t elementCount;  // 48
    double* elementValues;      // 52
    double value;               // 56
};

union NodeValue {
    CategoryBlock category;
    Int32RangeBlock<std::uint32_t> uint32Range;
    Int32RangeBlock<std::int32_t> int32Range;
    Int64RangeBlock<std::uint64_t> uint64Range;
    Int64RangeBlock<std::int64_t> int64Range;
    DoubleRangeBlock doubleRange;
    EnumerationBlock enumeration;
    StringBlock string;
    UInt32ArrayBlock uint32Array;
    DoubleArrayBlock doubleArray;
    std::int32_t words[8];
};

struct ParameterInfoNode {
    std::int32_t kind;
    std::int32_t indexInParent;
    char* displayName;
    char* name;
    std::int32_t access;
    std::int32_t rangeKind;
    std::int32_t visible;
    std::int32_t id;
    NodeValue value;
    ParameterInfoNode* nextTopLevel;  // next older top-level node
    ParameterInfoNode* prevTopLevel;  // next newer top-level node
    std::int32_t depth;
    char* parentName;
    char* unit;
    std::int32_t port;
};

#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(offsetof(ParameterInfoNode, value) == 32, "value block at 32");
static_assert(offsetof(ParameterInfoNode, nextTopLevel) == 64, "nextTopLevel at 64");
static_assert(offsetof(ParameterInfoNode, depth) == 72, "depth at 72");
static_assert(offsetof(ParameterInfoNode, unit) == 80, "unit at 80");
static_assert(offsetof(ParameterInfoNode, port) == 84, "port at 84");
static_assert(sizeof(ParameterInfoNode) == 88, "ParameterInfoNode is 88 bytes");
static_assert(offsetof(CategoryBlock, children) == 4, "children at 36");
static_assert(offsetof(CategoryBlock, zero52) == 20, "word 52");
static_assert(offsetof(EnumerationBlock, entrySymbols) == 20, "entrySymbols at 52");
static_assert(offsetof(StringBlock, fileFilter) == 4, "fileFilter at 36");
static_assert(offsetof(UInt32ArrayBlock, elementValues) == 12, "elementValues at 44");
static_assert(offsetof(DoubleArrayBlock, elementValues) == 20, "elementValues at 52");
static_assert(offsetof(DoubleArrayBlock, value) == 24, "value at 56");
static_assert(offsetof(DoubleRangeBlock, value) == 24, "value at 56");
#endif

}  // namespace tavrin5
