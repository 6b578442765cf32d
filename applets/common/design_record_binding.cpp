// The wrapper's record of what the design holds: its start values, the writes that went through,
// and the single writes that put a value back.
#include <algorithm>

#include "applets/common/applet_core.h"
#include "framework/value_types.h"

namespace orbi::common {

namespace {

// The value a catalogue form starts with before the start-value tables: 0 in that form.
DesignRecord::Value startInForm(DesignValueForm form, double value) {
    // Casts the value to the form's type and keeps its bytes with the matching value type, e.g.
    // 3.0 in Int32 form becomes the four bytes of 3 with VALUE_TYPE_INT32; a form without a case
    // gives an unknown value.
    switch (form) {
        case DesignValueForm::UInt32: {
            const auto v = static_cast<std::uint32_t>(value);
            return DesignRecord::Value::of(VALUE_TYPE_UINT32, &v);
        }
        case DesignValueForm::Int32: {
            const auto v = static_cast<std::int32_t>(value);
            return DesignRecord::Value::of(VALUE_TYPE_INT32, &v);
        }
        case DesignValueForm::UInt64: {
            const auto v = static_cast<std::uint64_t>(value);
            return DesignRecord::Value::of(VALUE_TYPE_UINT64, &v);
        }
        case DesignValueForm::Int64: {
            const auto v = static_cast<std::int64_t>(value);
            return DesignRecord::Value::of(VALUE_TYPE_INT64, &v);
        }
        case DesignValueForm::Double:
            return DesignRecord::Value::ofDouble(value);
        default:
            return {};
    }
}

// Only settable scalar parameters are recorded; field and string parameters are never put back
// from the record.
bool recorded(const DesignParamInfo& info) {
    return info.hasSet && info.form != DesignValueForm::Field && info.form != DesignValueForm::String;
}

}  // namespace

// Every recorded list entry first gets 0 in its form; the start-value tables then overwrite it in
// table order, so a later table wins for a parameter given twice, and parameters outside the
// design list are skipped. Every converter slot up to capacity starts at the discard start value,
// whatever the design's input count.
void AppletCore::startDesignRecord() {
    DesignRecord& held = record();
    for (std::size_t k = 0; k < designListSize_; ++k) {
        const DesignParamInfo& info = designParamInfo(designList_[k]);
        if (recorded(info)) held.setStart(slotOf(designList_[k]), startInForm(info.form, 0));
    }
    for (const TableSpan<DesignStartValue>& table : profile_.designStarts) {
        for (const DesignStartValue& start : table) {
            const DesignParamInfo& info = designParamInfo(start.param);
            if (designListIndex(start.param) >= 0 && recorded(info))
                held.setStart(slotOf(start.param), startInForm(info.form, start.value));
        }
    }
    for (std::int32_t j = 0; j < OutputFormatInputs::capacity; ++j)
        held.setStart(converterSlot(j), DesignRecord::Value::ofUInt32(converterDiscardStartValue));
}

// Builds the sorted id-to-slot pairs that designParameterWritten searches; parameters the design
// lacks are left out, and converter slots come only from the inputs read.
void AppletCore::indexRecordSlots() {
    recordSlotsById_.clear();
    for (std::size_t k = 0; k < designListSize_; ++k) {
        if (!recorded(designParamInfo(designList_[k])) || !designIdFound(designParameterIds[k])) continue;
        recordSlotsById_.emplace_back(designParameterIds[k], slotOf(designList_[k]));
    }
    for (std::int32_t j = 0; j < outputInputs_.count(); ++j) {
        const std::int32_t id = outputInputs_.input(j).trashEnableId;
        if (designIdFound(id)) recordSlotsById_.emplace_back(id, converterSlot(j));
    }
    std::sort(recordSlotsById_.begin(), recordSlotsById_.end());
}

void AppletCore::recordWritten(std::size_t slot, const void* value, std::int32_t valueType) {
    record().took(slot, DesignRecord::Value::of(valueType, value));
}

void AppletCore::designParameterWritten(std::int32_t id, const void* value, std::int32_t valueType) {
    // Pairs sort by id and then by slot, so searching for (id, 0) lands on the id's first pair,
    // and every slot mapped to that id takes the written value.
    const auto found = std::lower_bound(recordSlotsById_.begin(), recordSlotsById_.end(),
                                        std::pair<std::int32_t, std::size_t>{id, 0});
    for (auto s = found; s != recordSlotsById_.end() && s->first == id; ++s)
        recordWritten(s->second, value, valueType);
}

std::int32_t AppletCore::writeConverterDiscard(std::int32_t input, std::uint32_t discard) {
    const std::int32_t result =
        sdkSetParameterWithType(outputInputs_.input(input).trashEnableId, &discard, 0, VALUE_TYPE_UINT32);
    // The record takes the value only when the SDK write returned 0, so after a failed write it
    // keeps the earlier value.
    if (result == 0) recordWritten(converterSlot(input), &discard, VALUE_TYPE_UINT32);
    return result;
}

// Maps a slot back to its parameter id: catalogue slots through the design's ids, converter slots
// through the discard-flag id of an input that was read; a converter slot beyond the input count
// keeps id 0. The value goes back in the value type it was recorded with, and only an SDK result
// of 0 counts as written.
bool AppletCore::writeBack(std::size_t slot, const DesignRecord::Value& value) noexcept {
    std::int32_t id = 0;
    if (slot < designParamCount) {
        id = designParameterId(static_cast<DesignParam>(slot));
    } else if (slot - designParamCount < static_cast<std::size_t>(outputInputs_.count())) {
        id = outputInputs_.input(static_cast<std::int32_t>(slot - designParamCount)).trashEnableId;
    }
    return designIdFound(id) && sdkSetParameterWithType(id, value.bytes, 0, value.valueType) == 0;
}

}  // namespace orbi::common
