// The thirty exports that take the SDK library's board record. Each tests the record, then calls
// the wrapper, forwards to the SDK library or reads the last error. No exception leaves an export:
// a stray one becomes its error result and the wrapper's last error.
#include "framework/exports.h"

#include <cstring>
#include <type_traits>

#include "framework/error_codes.h"
#include "framework/fg_zo_wrapper.h"
#include "framework/value_types.h"

namespace {

// Runs call(wrapper) for a good record; badHandle for a null record or wrapper pointer. An
// exception becomes the code (int32 results) or badHandle (pointer and mask results).
template <typename Result, typename Call>
Result withWrapper(FgSdkRecord* handle, Result badHandle, Call call) {
    // A null record, or a record without a wrapper, is answered at once and no last error is set,
    // since there is no wrapper to hold one.
    if (handle == nullptr || handle->wrapper == nullptr) {
        return badHandle;
    }
    FgZoWrapper& wrapper = *handle->wrapper;
    try {
        return call(wrapper);
    } catch (...) {
        // The exception's code is stored as the wrapper's last error; an int32 export returns that
        // same code, while pointer and mask exports give badHandle, for example null for
        // Fg_getEventName or 0 for Fg_getEventMask.
        const std::int32_t code = wrapper.setLastError(errorCodeOfCurrentException());
        // Chosen at compile time, so a pointer or mask Result never has to accept an int32 code.
        if constexpr (std::is_same_v<Result, std::int32_t>) {
            return code;
        } else {
            return badHandle;
        }
    }
}

// Result is fixed to int32 here, so the type of the ERR_INVALID_HANDLE constant cannot decide it.
template <typename Call>
std::int32_t withWrapper(FgSdkRecord* handle, Call call) {
    return withWrapper<std::int32_t>(handle, ERR_INVALID_HANDLE, call);
}

// Calls the SDK library's function of the same name with the board handle in front; the last error
// becomes 0 or, for a negative result, the SDK library's error number.
template <typename Function, typename... Arguments>
std::int32_t forward(FgZoWrapper& wrapper, Function function, Arguments... arguments) {
    // With no entry in the function table, or no SDK handle, nothing is called: ERR_NOT_AVAILABLE
    // is both stored as the last error and returned.
    if (function == nullptr || wrapper.sdkHandle() == nullptr) {
        return wrapper.setLastError(ERR_NOT_AVAILABLE);
    }
    const std::int32_t result = function(wrapper.sdkHandle(), arguments...);
    // A zero or positive result clears the last error; for a negative one the SDK library's own
    // error number is stored, and the raw result still goes back to the caller unchanged.
    wrapper.setLastError(result < 0 ? wrapper.sdkGetLastErrorNumber() : 0);
    return result;
}

// Shading: the operation's result is also the last error.
template <typename Call>
std::int32_t shading(FgSdkRecord* handle, Call call) {
    // Whatever call returns, zero or an error code, is stored and returned, so a successful
    // shading call also clears an earlier error.
    return withWrapper(handle, [&](FgZoWrapper& wrapper) { return wrapper.setLastError(call(wrapper)); });
}

}  // namespace

extern "C" {

// Acquisition, status, applet-id and picture-number exports pass their integers unchanged to the
// SDK library through forward.
std::int32_t Fg_AcquireEx(FgSdkRecord* handle, std::int32_t a, std::int32_t b, std::int32_t c,
                          std::int32_t d) {
    return withWrapper(
        handle, [&](FgZoWrapper& w) { return forward(w, w.functionTable().Fg_AcquireEx, a, b, c, d); });
}

// Null stands for a bad record, an exception or a failed allocation; only the last of these sets
// ERR_FAILED, and a non-null result clears the last error.
void* Fg_AllocShading(FgSdkRecord* handle, std::int32_t a, std::int32_t b) {
    return withWrapper<void*>(handle, nullptr, [&](FgZoWrapper& w) {
        void* result = w.allocShading(a, b);
        w.setLastError(result == nullptr ? ERR_FAILED : 0);
        return result;
    });
}

// Not built on withWrapper, because the wrapper is destroyed here and its last error can no longer
// carry the result.
std::int32_t Fg_FreeGrabber(FgSdkRecord* handle) {
    if (handle == nullptr || handle->wrapper == nullptr) {
        return ERR_INVALID_HANDLE;
    }
    FgZoWrapper* wrapper = handle->wrapper;
    std::int32_t result = 0;
    // The SDK handle is released first; a failure or an exception there does not stop the wrapper
    // from being deleted.
    try {
        result = wrapper->freeSdkHandle();
    } catch (...) {
        result = errorCodeOfCurrentException();
    }
    // Cleared before the delete, so later calls on this record find no wrapper and return
    // ERR_INVALID_HANDLE instead of reaching the deleted object.
    handle->wrapper = nullptr;
    try {
        delete wrapper;
    } catch (...) {
        // An exception from the destructor takes the place of the result; otherwise the release's
        // result, or the code of its exception, is returned.
        return errorCodeOfCurrentException();
    }
    return result;
}

std::int32_t Fg_FreeShading(FgSdkRecord* handle, void* shadingHandle) {
    return shading(handle, [&](FgZoWrapper& w) { return w.freeShading(shadingHandle); });
}

std::int32_t Fg_freeParameterStringWithType(FgSdkRecord* handle, std::int32_t id, char* text,
                                            std::uint32_t dmaIndex, std::int32_t valueType) {
    return withWrapper(handle, [&](FgZoWrapper& w) -> std::int32_t {
        // Only allocated strings can be freed; any other value type is refused without calling the
        // wrapper and without setting the last error.
        if (valueType != VALUE_TYPE_STRING_ALLOCATED) {
            return ERR_INVALID_COMBINATION;
        }
        return w.freeParameterStringWithType(id, text, dmaIndex, VALUE_TYPE_STRING_ALLOCATED);
    });
}

std::int32_t Fg_getAppletId(FgSdkRecord* handle, std::int32_t a) {
    return withWrapper(handle,
                       [&](FgZoWrapper& w) { return forward(w, w.functionTable().Fg_getAppletId, a); });
}

std::uint64_t Fg_getEventMask(FgSdkRecord* handle, const char* name) {
    return withWrapper<std::uint64_t>(handle, 0, [&](FgZoWrapper& w) { return w.getEventMask(name); });
}

const char* Fg_getEventName(FgSdkRecord* handle, std::uint64_t mask) {
    return withWrapper<const char*>(handle, nullptr, [&](FgZoWrapper& w) { return w.getEventName(mask); });
}

// Reads the last error without changing it; a bad record gives ERR_INVALID_HANDLE directly.
std::int32_t Fg_getLastErrorNumber(FgSdkRecord* handle) {
    return withWrapper(handle, [](FgZoWrapper& w) { return w.lastErrorCode(); });
}

std::int32_t Fg_getLastPicNumberBlockingEx(FgSdkRecord* handle, std::int32_t a, std::int32_t b,
                                           std::int32_t c, std::int32_t d) {
    return withWrapper(handle, [&](FgZoWrapper& w) {
        return forward(w, w.functionTable().Fg_getLastPicNumberBlockingEx, a, b, c, d);
    });
}

std::int32_t Fg_getLastPicNumberEx(FgSdkRecord* handle, std::int32_t a, std::int32_t b) {
    return withWrapper(
        handle, [&](FgZoWrapper& w) { return forward(w, w.functionTable().Fg_getLastPicNumberEx, a, b); });
}

std::int32_t Fg_getNrOfParameter(FgSdkRecord* handle) {
    return withWrapper(handle, [](FgZoWrapper& w) { return w.getNrOfParameter(); });
}

std::int32_t Fg_getParameterId(FgSdkRecord* handle, std::int32_t index) {
    return withWrapper(handle, [&](FgZoWrapper& w) { return w.getParameterId(index); });
}

std::int32_t Fg_getParameterIdByName(FgSdkRecord* handle, const char* name) {
    return withWrapper(handle, [&](FgZoWrapper& w) { return w.getParameterIdByName(name); });
}

ParameterInfoNode* Fg_getParameterInfo(FgSdkRecord* handle, std::int32_t port) {
    return withWrapper<ParameterInfoNode*>(handle, nullptr, [&](FgZoWrapper& w) -> ParameterInfoNode* {
        // Without the SDK library's Fg_getParameterInfo, or without an SDK handle, the answer is
        // null; unlike forward, no last error is set.
        if (w.functionTable().Fg_getParameterInfo == nullptr || w.sdkHandle() == nullptr) {
            return nullptr;
        }
        return w.getParameterInfo(port);
    });
}

std::int32_t Fg_getParameterInfoXML(FgSdkRecord* handle, std::int32_t port, char* buffer,
                                    std::uint32_t* size) {
    return withWrapper(handle,
                       [&](FgZoWrapper& w) { return w.getParameterInfoXML(handle, port, buffer, size); });
}

const char* Fg_getParameterName(FgSdkRecord* handle, std::int32_t index) {
    return withWrapper<const char*>(handle, nullptr,
                                    [&](FgZoWrapper& w) { return w.getParameterName(index); });
}

std::int32_t Fg_getParameterWithType(FgSdkRecord* handle, std::int32_t id, void* value,
                                     std::uint32_t dmaIndex, std::int32_t valueType) {
    return withWrapper(handle, [&](FgZoWrapper& w) {
        // A read that fills fewer bytes (a register of up to 32 bits) leaves a clean 64-bit value.
        if (value != nullptr && (valueType == VALUE_TYPE_INT64 || valueType == VALUE_TYPE_UINT64)) {
            // The zeroing happens before the read, so a read that fails or throws leaves the
            // caller's 64-bit value at 0 rather than at what it held before.
            std::memset(value, 0, 8);
        }
        return w.getParameterWithType(id, value, dmaIndex, valueType);
    });
}

std::int32_t Fg_getStatusEx(FgSdkRecord* handle, std::int32_t a, std::int32_t b, std::int32_t c,
                            std::int32_t d) {
    return withWrapper(
        handle, [&](FgZoWrapper& w) { return forward(w, w.functionTable().Fg_getStatusEx, a, b, c, d); });
}

std::int32_t Fg_loadConfig(FgSdkRecord* handle, const char* fileName) {
    // The wrapper is given its own SDK handle along with the file name; a null file name is passed
    // through for the wrapper to judge.
    return withWrapper(handle, [&](FgZoWrapper& w) { return w.loadConfig(w.sdkHandle(), fileName); });
}

std::int32_t Fg_saveConfig(FgSdkRecord* handle, const char* fileName) {
    return withWrapper(handle, [&](FgZoWrapper& w) { return w.saveConfig(w.sdkHandle(), fileName); });
}

std::int32_t Fg_setParameterWithType(FgSdkRecord* handle, std::int32_t id, const void* value,
                                     std::uint32_t dmaIndex, std::int32_t valueType) {
    return withWrapper(
        handle, [&](FgZoWrapper& w) { return w.setParameterWithType(id, value, dmaIndex, valueType); });
}

std::int32_t Fg_stopAcquireEx(FgSdkRecord* handle, std::int32_t a, std::int32_t b, std::int32_t c) {
    return withWrapper(
        handle, [&](FgZoWrapper& w) { return forward(w, w.functionTable().Fg_stopAcquireEx, a, b, c); });
}

std::int32_t Shad_FreeAccess(FgSdkRecord* handle, std::int32_t a) {
    // The shading-access and line exports below all go through shading, so their result is
    // returned and also kept as the last error.
    return shading(handle, [&](FgZoWrapper& w) { return w.freeShadingAccess(a); });
}

std::int32_t Shad_GetAccess(FgSdkRecord* handle, std::int32_t a) {
    return shading(handle, [&](FgZoWrapper& w) { return w.getShadingAccess(a); });
}

std::int32_t Shad_GetMaxLine(FgSdkRecord* handle, std::int32_t a) {
    return shading(handle, [&](FgZoWrapper& w) { return w.getMaxLine(a); });
}

std::int32_t Shad_SetFixedPatternNoiseLine(FgSdkRecord* handle, std::int32_t a, std::int32_t b,
                                           std::int32_t c, std::int32_t d) {
    return shading(handle, [&](FgZoWrapper& w) { return w.setFixedPatternNoiseLine(a, b, c, d); });
}

std::int32_t Shad_SetMultValueLine(FgSdkRecord* handle, std::int32_t a, std::int32_t b, std::int32_t c,
                                   float d) {
    return shading(handle, [&](FgZoWrapper& w) { return w.setMultValueLine(a, b, c, d); });
}

std::int32_t Shad_SetSubValueLine(FgSdkRecord* handle, std::int32_t a, std::int32_t b, std::int32_t c,
                                  float d) {
    return shading(handle, [&](FgZoWrapper& w) { return w.setSubValueLine(a, b, c, d); });
}

std::int32_t Shad_WriteActLine(FgSdkRecord* handle, std::int32_t a, std::int32_t b) {
    return shading(handle, [&](FgZoWrapper& w) { return w.writeActLine(a, b); });
}

}  // extern "C"
