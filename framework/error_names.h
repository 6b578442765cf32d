// The error codes under their names, with what each means to someone calling the exports.
#pragma once

#include <cstdint>

#include "framework/error_codes.h"

// code is the number a call returns; name is that code's macro spelled as text; meaning is the
// sentence a caller is shown.
struct ErrorCodeText {
    std::int32_t code;
    const char* name;
    const char* meaning;
};

// #code stringizes the argument as written, so ORBI_ERROR_TEXT(ERR_FAILED, ...) pairs the value of
// ERR_FAILED with the text "ERR_FAILED".
#define ORBI_ERROR_TEXT(code, meaning) \
    { code, #code, meaning }
// inline constexpr gives one compile-time array to every file that includes this header; the macro
// is undefined right after it, so includers cannot use it.
inline constexpr ErrorCodeText errorCodeTexts[] = {
    ORBI_ERROR_TEXT(ERR_FAILED, "the call failed"),
    ORBI_ERROR_TEXT(ERR_NOT_AVAILABLE, "not available, or the parameter is read-only"),
    ORBI_ERROR_TEXT(ERR_SOFTWARE_TRIGGER_BUSY, "the software trigger is still busy"),
    ORBI_ERROR_TEXT(ERR_INIT_FAILED, "the applet image or the board could not be initialised"),
    ORBI_ERROR_TEXT(ERR_NOT_ENOUGH_MEMORY, "buffer too small or out of memory"),
    ORBI_ERROR_TEXT(ERR_INVALID_HANDLE, "no board handle or wrapper"),
    ORBI_ERROR_TEXT(ERR_INTERNAL, "the SDK library or the design data is not as expected"),
    ORBI_ERROR_TEXT(ERR_INVALID_ARGUMENT,
                    "invalid argument: a null pointer, a parameter, DMA index or value type the applet does "
                    "not take"),
    ORBI_ERROR_TEXT(ERR_NOT_SUPPORTED, "not supported, or a value without a mapping"),
    ORBI_ERROR_TEXT(ERR_FILE_NOT_FOUND, "file not found or not a configuration file"),
    ORBI_ERROR_TEXT(ERR_INVALID_COMBINATION, "invalid combination of values"),
    ORBI_ERROR_TEXT(ERR_TIMING_CONFLICT, "the trigger timing cannot be achieved"),
    ORBI_ERROR_TEXT(ERR_NOT_IMPLEMENTED, "not implemented"),
    ORBI_ERROR_TEXT(ERR_TRIGGER_MODE_NOT_SOFTWARE, "the trigger is not in software trigger mode"),
    ORBI_ERROR_TEXT(ERR_TRIGGER_NOT_ACTIVE, "the trigger is not active"),
    ORBI_ERROR_TEXT(ERR_CONFIG_LOAD_FAILED, "the configuration file could not be loaded"),
    ORBI_ERROR_TEXT(ERR_FILE_IO, "a file could not be created, read or written"),
    ORBI_ERROR_TEXT(ERR_OUT_OF_RANGE, "value out of range or not allowed"),
    ORBI_ERROR_TEXT(ERR_NOT_ALIGNED, "value not a multiple of the required step"),
    ORBI_ERROR_TEXT(ERR_KEY_NOT_FOUND, "key not found in the configuration file"),
};
#undef ORBI_ERROR_TEXT

// Null for a code that has no name here (the SDK library's own codes, for instance).
inline const ErrorCodeText* findErrorCodeText(std::int32_t code) {
    // A linear scan over the twenty entries; when one value appears under two names, the first in
    // the list is found. The pointer refers into the static array, so it stays valid for the whole
    // run.
    for (const ErrorCodeText& e : errorCodeTexts) {
        if (e.code == code) return &e;
    }
    return nullptr;
}
