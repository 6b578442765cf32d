// Value type codes of the typed parameter calls and the records that array parameters travel in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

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

// A string copied into a caller's buffer never exceeds this, terminating zero included; a string
// to be written must fit in it.
constexpr std::size_t STRING_PARAMETER_SIZE = 1024;

// Record of value type 4096: a block of elements of an array parameter. Field order and widths
// are shared with the SDK library.
struct ParameterArrayAccess {
    std::int32_t elementType;  // value type code of the elements
    std::uint32_t first;       // index of the first element in the parameter's array
    std::uint32_t count;
    void* values;  // the caller's array of count elements
};

// Record of value type 4098: one element of an array parameter.
struct LutElement {
    std::uint32_t value;
    std::uint32_t index;
};

// A T in a caller's bytes, which need not be aligned for T: a string (value type 6) promises no
// alignment, so its bytes are never read or written as a T in place.
template <typename T>
T loadValue(const void* bytes) {
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}
template <typename T>
void storeValue(void* bytes, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(bytes, &value, sizeof value);
}

// Bytes that a value of a scalar type occupies (4 or 8); 0 for the string, block and element types.
std::size_t scalarValueWidth(std::int32_t valueType);

// Element copies between a parameter's table and the caller's records. None checks bounds: the
// caller has checked the index, or first and count, against its table (see elementsFit).
void storeIndexedInt(std::int32_t* array, const LutElement* element);
void loadIndexedInt(const std::int32_t* array, LutElement* element);
// Element width by elementType: 1 or 2 32-bit, 3 or 4 64-bit, 5 double; any other copies nothing.
void copyValuesIn(void* array, const ParameterArrayAccess* access);
void copyValuesOut(const void* array, ParameterArrayAccess* access);

// True when the record may be copied against a table of tableSize elements of elementWidth bytes:
// a null values pointer only with count 0, first plus count within the table, and an element type
// that copies nothing or whose width is the table's (a wider one would copy past the table, a
// narrower one would split its elements).
bool elementsFit(const ParameterArrayAccess& access, std::size_t tableSize, std::size_t elementWidth);

// Copies a text into a caller's buffer of STRING_PARAMETER_SIZE bytes, cut to fit and always
// terminated.
void copyStringOut(const char* text, char* buffer);
// True when the text fits a string parameter (length below STRING_PARAMETER_SIZE); reads at most
// STRING_PARAMETER_SIZE bytes.
bool stringFits(const char* text);
