/*
 * Moves array parameter elements and strings between a parameter's storage and a caller's records.
 * scalarValueWidth turns a value type code into an element width, which both elementsFit and the
 * block copies use. A code without a width (string, block or element) therefore makes the copies
 * do nothing, and elementsFit lets it through. The copies check no bounds, so elementsFit has to
 * be asked first with the table's size and element width. Strings are bounded by
 * STRING_PARAMETER_SIZE both when copied out and when checked.
 */
#include "framework/value_types.h"

#include <cstring>

std::size_t scalarValueWidth(std::int32_t valueType) {
    switch (valueType) {
        case VALUE_TYPE_INT32:
        case VALUE_TYPE_UINT32:
            return 4;
        case VALUE_TYPE_INT64:
        case VALUE_TYPE_UINT64:
        case VALUE_TYPE_DOUBLE:
            return 8;
        default:
            return 0;
    }
}

void storeIndexedInt(std::int32_t* array, const LutElement* element) {
    if (element != nullptr) {
        // The 32-bit pattern is kept across the casts: a stored 4294967295 becomes -1 in the
        // table, and loadIndexedInt turns it back into 4294967295.
        array[element->index] = static_cast<std::int32_t>(element->value);
    }
}

void loadIndexedInt(const std::int32_t* array, LutElement* element) {
    if (element != nullptr) {
        element->value = static_cast<std::uint32_t>(array[element->index]);
    }
}

void copyValuesIn(void* array, const ParameterArrayAccess* access) {
    if (access == nullptr) {
        return;
    }
    const std::size_t width = scalarValueWidth(access->elementType);
    if (width == 0 || access->count == 0) {
        return;
    }
    // The offset is computed in size_t, not 32 bits: with doubles, first 3 and count 2 copy 16
    // bytes starting at byte 24.
    std::memcpy(static_cast<unsigned char*>(array) + std::size_t{access->first} * width, access->values,
                std::size_t{access->count} * width);
}

void copyValuesOut(const void* array, ParameterArrayAccess* access) {
    if (access == nullptr) {
        return;
    }
    const std::size_t width = scalarValueWidth(access->elementType);
    if (width == 0 || access->count == 0) {
        return;
    }
    std::memcpy(access->values, static_cast<const unsigned char*>(array) + std::size_t{access->first} * width,
                std::size_t{access->count} * width);
}

bool elementsFit(const ParameterArrayAccess& access, std::size_t tableSize, std::size_t elementWidth) {
    if (access.values == nullptr && access.count != 0) {
        return false;
    }
    const std::size_t width = scalarValueWidth(access.elementType);
    if (width != 0 && width != elementWidth) {
        return false;
    }
    // Subtracting instead of adding first and count keeps the test from overflowing; first equal
    // to tableSize passes only with count 0.
    return access.first <= tableSize && access.count <= tableSize - access.first;
}

void copyStringOut(const char* text, char* buffer) {
    std::size_t length = 0;
    // The loop stops one byte short of the buffer to leave room for the zero, so a 2000-character
    // text keeps its first 1023.
    while (length + 1 < STRING_PARAMETER_SIZE && text[length] != '\0') {
        ++length;
    }
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

bool stringFits(const char* text) {
    // True only when the zero falls within the first 1024 bytes, that is for a length of at most
    // 1023.
    for (std::size_t i = 0; i < STRING_PARAMETER_SIZE; ++i) {
        if (text[i] == '\0') {
            return true;
        }
    }
    return false;
}
