// Single entries and blocks of the lookup tables. Reads answer from the tables, never from the
// design; a write changes the tables only together with the design.
#include <algorithm>

#include "applets/common/applet_core.h"
#include "applets/common/setter.h"

namespace orbi::common {

namespace {

// The tables are 32-bit integers; a block travels in one of the two 32-bit element types.
bool takesElementType(std::int32_t elementType) {
    return elementType == VALUE_TYPE_INT32 || elementType == VALUE_TYPE_UINT32;
}

// A block written may also be count LutElement records, each naming its own index; first and count
// bound it all the same.
bool isRecordBlock(const ParameterArrayAccess& block) {
    return block.elementType == VALUE_TYPE_FIELD_ELEMENT;
}

// Every value of the block at most the largest value, every record's index within the table.
bool valuesFit(const ParameterArrayAccess& block, const LutShape& shape) {
    if (isRecordBlock(block)) {
        const auto* records = static_cast<const LutElement*>(block.values);
        return std::all_of(records, records + block.count, [&](const LutElement& r) {
            return r.index < static_cast<std::uint32_t>(shape.entries()) && r.value <= shape.largestValue();
        });
    }
    // Signed elements too: a negative one is beyond the largest value as unsigned.
    const auto* values = static_cast<const std::uint32_t*>(block.values);
    return std::all_of(values, values + block.count,
                       [&](std::uint32_t v) { return v <= shape.largestValue(); });
}

// First and count within a table of entries elements.
bool blockWithin(const ParameterArrayAccess& block, std::uint32_t entries) {
    return block.first < entries && block.count <= entries && block.first <= entries - block.count;
}

std::int32_t setElement(AppletCore& core, std::int32_t channel, const LutElement* element,
                        bool throwOnError) {
    const LutShape& shape = core.lutShape();
    if (channel >= shape.channels) return refuse(ERR_INVALID_ARGUMENT, throwOnError);
    if (element == nullptr || element->index >= static_cast<std::uint32_t>(shape.entries()) ||
        element->value > shape.largestValue()) {
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    }
    std::int32_t& entry = core.lutTable(channel)[element->index];
    return commit(core, entry, static_cast<std::int32_t>(element->value), throwOnError, [&] {
        core.setDesign(shape.designs[channel], element, 0, VALUE_TYPE_FIELD_ELEMENT, true);
    });
}

void getElement(AppletCore& core, std::int32_t channel, LutElement* element) {
    if (element == nullptr || element->index >= static_cast<std::uint32_t>(core.lutShape().entries())) {
        throwError(ERR_INVALID_ARGUMENT);
    }
    loadIndexedInt(core.lutTable(channel), element);
}

std::int32_t setBlock(AppletCore& core, std::int32_t channel, const ParameterArrayAccess* block,
                      bool throwOnError) {
    const LutShape& shape = core.lutShape();
    if (channel >= shape.channels) return refuse(ERR_INVALID_ARGUMENT, throwOnError);
    if (block == nullptr || !blockWithin(*block, static_cast<std::uint32_t>(shape.entries()))) {
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    }
    if (!(takesElementType(block->elementType) || isRecordBlock(*block)) ||
        (block->count > 0 && block->values == nullptr)) {
        return refuse(ERR_INVALID_ARGUMENT, throwOnError);
    }
    if (!valuesFit(*block, shape)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    std::int32_t* table = core.lutTable(channel);
    try {
        core.setDesign(shape.designs[channel], block, 0, VALUE_TYPE_FIELD_RANGE, true);
    } catch (...) {
        if (throwOnError) throw;
        return errorCodeOfCurrentException();
    }
    if (isRecordBlock(*block)) {
        const auto* records = static_cast<const LutElement*>(block->values);
        std::for_each(records, records + block->count,
                      [&](const LutElement& r) { storeIndexedInt(table, &r); });
    } else {
        copyValuesIn(table, block);
    }
    return 0;
}

void getBlock(AppletCore& core, std::int32_t channel, ParameterArrayAccess* block) {
    if (block == nullptr || !blockWithin(*block, static_cast<std::uint32_t>(core.lutShape().entries())) ||
        !takesElementType(block->elementType) || (block->count > 0 && block->values == nullptr)) {
        throwError(ERR_INVALID_ARGUMENT);
    }
    copyValuesOut(core.lutTable(channel), block);
}

constexpr std::int32_t RED = 0;
constexpr std::int32_t GREEN = 1;
constexpr std::int32_t BLUE = 2;
constexpr std::int32_t GREY = 0;

}  // namespace

// clang-format off
#define ORBI_LUT_VALUE_HANDLERS(NAME, channel)                                                                  \
    std::int32_t AppletCore::set_##NAME(const LutElement* element, bool throwOnError) {                       \
        return setElement(*this, channel, element, throwOnError);                                              \
    }                                                                                                          \
    void AppletCore::get_##NAME(LutElement* element) { getElement(*this, channel, element); }                  \
    std::int32_t AppletCore::set_##NAME##_range(const ParameterArrayAccess* block, bool throwOnError) {       \
        return setBlock(*this, channel, block, throwOnError);                                                  \
    }                                                                                                          \
    void AppletCore::get_##NAME##_range(ParameterArrayAccess* block) { getBlock(*this, channel, block); }
// clang-format on

ORBI_LUT_VALUE_HANDLERS(FG_LUT_VALUE_RED, RED)
ORBI_LUT_VALUE_HANDLERS(FG_LUT_VALUE_GREEN, GREEN)
ORBI_LUT_VALUE_HANDLERS(FG_LUT_VALUE_BLUE, BLUE)
ORBI_LUT_VALUE_HANDLERS(FG_LUT_VALUE, GREY)

#undef ORBI_LUT_VALUE_HANDLERS

}  // namespace orbi::common
