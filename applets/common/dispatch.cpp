// The get and set dispatchers: the only way from the typed exports to an SDK parameter's handler.
// They check the DMA index, answer the parameters that are not the applet's own, decide how
// strings and arrays travel, refuse read-only ids and ids the applet does not have, and otherwise
// call the handler with throw-on-error set.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "applets/common/applet_core.h"
#include "framework/error_codes.h"

namespace orbi::common {

DispatchTable::DispatchTable(const CoreProfile& profile, TableSpan<DispatchRow> modelRows) {
    std::unordered_map<std::int32_t, const DispatchRow*> byId;
    for (TableSpan<DispatchRow> rows : {profile.ownRows, modelRows, sharedDispatchRows()}) {
        for (const DispatchRow& row : rows) byId.emplace(row.id, &row);
    }
    auto route = [&](std::int32_t id) {
        auto found = byId.find(id);
        if (found == byId.end()) {
            unrouted_.push_back(id);
        } else {
            rows_.emplace_back(id, found->second);
        }
    };
    for (const TableSpan<SdkParameterRow>& group : profile.sdkParameters) {
        for (const SdkParameterRow& row : group) route(row.id);
    }
    route(FG_PARAM_DESCR);
    std::sort(rows_.begin(), rows_.end());
    rows_.erase(std::unique(rows_.begin(), rows_.end()), rows_.end());
}

const DispatchRow* DispatchTable::find(std::int32_t id) const {
    auto found = std::lower_bound(rows_.begin(), rows_.end(), id,
                                  [](const auto& entry, std::int32_t key) { return entry.first < key; });
    return found != rows_.end() && found->first == id ? found->second : nullptr;
}

namespace {

// Bytes that the caller's value type says its value occupies; 0 for a code that names no value.
std::size_t declaredBytes(std::int32_t valueType) {
    switch (valueType) {
        case VALUE_TYPE_STRING:
            return STRING_PARAMETER_SIZE;
        case VALUE_TYPE_STRING_ALLOCATED:
            return sizeof(char*);
        case VALUE_TYPE_FIELD_RANGE:
            return sizeof(ParameterArrayAccess);
        case VALUE_TYPE_FIELD_ELEMENT:
            return sizeof(LutElement);
        default:
            return scalarValueWidth(valueType);
    }
}

bool isStringType(std::int32_t valueType) {
    return valueType == VALUE_TYPE_STRING || valueType == VALUE_TYPE_STRING_ALLOCATED;
}

// Bytes a handler reads from or writes to the caller's value of this form; 0 for the forms whose
// values travel by their own rules (strings, descriptions, the SDK's own parameters).
std::size_t formWidth(ValueForm form) {
    switch (form) {
        case ValueForm::Int32:
        case ValueForm::ProcessCount:
            return 4;
        case ValueForm::Double:
        case ValueForm::Int64:
            return 8;
        case ValueForm::Int32Array:
            return sizeof(LutElement);
        case ValueForm::DoubleArray:
            return sizeof(PortValue);
        case ValueForm::String:
        case ValueForm::Description:
        case ValueForm::SdkOwn:
            break;
    }
    return 0;
}

// A value type narrower than the parameter's form is refused, so no handler reads or writes past
// what the caller declared.
void checkValueType(ValueForm form, std::int32_t valueType) {
    bool fits = false;
    switch (form) {
        case ValueForm::String:
        case ValueForm::Description:
            fits = isStringType(valueType);
            break;
        case ValueForm::SdkOwn:
            fits = true;  // the SDK library checks its own parameters
            break;
        case ValueForm::Int32Array:
        case ValueForm::DoubleArray:
            fits = valueType == VALUE_TYPE_FIELD_RANGE || valueType == VALUE_TYPE_FIELD_ELEMENT ||
                   declaredBytes(valueType) >= formWidth(form);
            break;
        default:
            fits = declaredBytes(valueType) >= formWidth(form);
            break;
    }
    if (!fits) throwError(ERR_INVALID_ARGUMENT);
}

// A string declares its bytes up to its terminating zero: one that ends within the fixed width a
// setter reads is narrower than the form, and the setter would read past it.
void checkStringReachesWidth(ValueForm form, const void* value, std::int32_t valueType) {
    const std::size_t width = formWidth(form);
    if (valueType == VALUE_TYPE_STRING && width != 0 &&
        strnlen(static_cast<const char*>(value), width) < width) {
        throwError(ERR_INVALID_ARGUMENT);
    }
}

}  // namespace

void AppletCore::getSdkParameter(std::int32_t id, void* value, std::uint32_t dmaIndex,
                                 std::int32_t valueType) {
    if (id == FG_NR_OF_PROCESSES) {
        checkValueType(ValueForm::ProcessCount, valueType);
        storeValue(value, numberOfProcesses());
        return;
    }
    const std::int32_t process = processOfDmaIndex(dmaIndex);
    if (process != 0) {
        logAt(4, [&] {
            return "trying to get SDK parameter '" + std::to_string(id) + "' on unknown process " +
                   std::to_string(process) + "!";
        });
        throwError(ERR_INVALID_ARGUMENT);
    }
    const DispatchRow* row = dispatchTable().find(id);
    if (row == nullptr) {
        logAt(4, [&] {
            return "trying to get unknown SDK parameter '" + std::to_string(id) + "' on process 0!";
        });
        throwError(ERR_INVALID_ARGUMENT);
    }
    checkValueType(row->form, valueType);
    if (row->form == ValueForm::SdkOwn) {
        throwIfFailed(sdkGetParameterWithType(id, value, dmaIndex, valueType));
        return;
    }
    if (row->form == ValueForm::Description) {
        getDescription(value, valueType);
        return;
    }
    if (!row->built()) throwError(ERR_NOT_IMPLEMENTED);
    dispatchGet(*row, value, valueType);
}

void AppletCore::dispatchGet(const DispatchRow& row, void* value, std::int32_t valueType) {
    switch (row.form) {
        case ValueForm::String: {
            // The getter builds the text in the scratch; the caller gets it bounded.
            char* text = stringResult.data();
            text[0] = '\0';
            row.get(*this, text);
            text[stringResultSize - 1] = '\0';
            deliverString(text, value, valueType);
            return;
        }
        case ValueForm::Int32Array:
        case ValueForm::DoubleArray:
            if (valueType == VALUE_TYPE_FIELD_RANGE) {
                row.getRange(*this, static_cast<ParameterArrayAccess*>(value));
            } else {
                row.get(*this, value);
            }
            return;
        default:
            row.get(*this, value);
            return;
    }
}

void AppletCore::deliverString(const char* text, void* value, std::int32_t valueType) {
    if (valueType == VALUE_TYPE_STRING_ALLOCATED) {
        handOutString(text, value);
    } else {
        copyStringOut(text, static_cast<char*>(value));
    }
}

void AppletCore::getDescription(void* value, std::int32_t valueType) {
    // The caller's buffer holds the name; it is read no further than a string parameter reaches.
    const char* buffer = static_cast<const char*>(value);
    const std::string_view name(buffer, strnlen(buffer, STRING_PARAMETER_SIZE));
    const char* description = registry.descriptionOf(name);
    // A handed-out text is a copy of its own, so the description goes out from the registry directly.
    deliverString(description != nullptr ? description : "-", value, valueType);
}

void AppletCore::setSdkParameter(std::int32_t id, const void* value, std::uint32_t dmaIndex,
                                 std::int32_t valueType) {
    const std::int32_t process = processOfDmaIndex(dmaIndex);
    if (process != 0) {
        logAt(4, [&] {
            return "trying to set SDK parameter '" + std::to_string(id) + "' on unknown process " +
                   std::to_string(process) + "!";
        });
        throwError(ERR_INVALID_ARGUMENT);
    }
    const DispatchRow* row = dispatchTable().find(id);
    if (row == nullptr) {
        logAt(4, [&] {
            return "trying to set unknown SDK parameter '" + std::to_string(id) + "' on process 0!";
        });
        throwError(ERR_INVALID_ARGUMENT);
    }
    if (!row->writable) {
        logAt(4, [&] {
            return std::string("trying to set read-only SDK parameter '") + row->name + "' on process 0!";
        });
        throwError(ERR_NOT_AVAILABLE);
    }
    checkValueType(row->form, valueType);
    checkStringReachesWidth(row->form, value, valueType);
    if (!row->built()) throwError(ERR_NOT_IMPLEMENTED);
    dispatchSet(*row, value, valueType);
}

void AppletCore::dispatchSet(const DispatchRow& row, const void* value, std::int32_t valueType) {
    switch (row.form) {
        case ValueForm::String:
            if (!stringFits(static_cast<const char*>(value))) throwError(ERR_OUT_OF_RANGE);
            row.set(*this, value, true);
            return;
        case ValueForm::Int32Array:
        case ValueForm::DoubleArray:
            if (valueType == VALUE_TYPE_FIELD_RANGE) {
                row.setRange(*this, static_cast<const ParameterArrayAccess*>(value), true);
            } else {
                row.set(*this, value, true);
            }
            return;
        default:
            row.set(*this, value, true);
            return;
    }
}

}  // namespace orbi::common
