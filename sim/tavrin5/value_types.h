// Value type codes of the typed parameter calls and the records that array parameters travel in, as
// the SDK library and the applet libraries exchange them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tavrin5 {
// Inline so that the host side can hand the whole set on to its users with one using-directive.
inline namespace value_types {

enum ValueType : std::int32_t {
    VALUE_TYPE_INT32 = 1,
    VALUE_TYPE_UINT32 = 2,
    VALUE_TYPE_INT64 = 3,
    VALUE_TYPE_UINT64 = 4,
    VALUE_TYPE_DOUBLE = 5,
    VALUE_TYPE_STRING = 6,
    VALUE_TYPE_STRING_ALLOCATED = 22,
    VALUE_TYPE_FIELD_RANGE = 0x1000,
    VALUE_TYPE_FIELD_ELEMENT = 0x1002,
};

// The largest string a caller's buffer receives, with its terminating zero.
constexpr std::size_t kStringBufferSize = 1024;

// Record of value type 0x1000: a block of elements of an array parameter.
struct ParameterArrayAccess {
    std::int32_t elementType;
    std::uint32_t first;
    std::uint32_t count;
    void* values;
};

// Record of value type 0x1002: one element of an array parameter.
struct LutElement {
    std::uint32_t value;
    std::uint32_t index;
};

}  // namespace value_types
}  // namespace tavrin5
