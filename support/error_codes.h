// Error codes that the exports and the wrapper operations return and store as the last error, and
// that every layer raises: the one way to spell an error inside the libraries.
#pragma once

#include <cstdint>

enum OrbiErrorCode : std::int32_t {
    ERR_FAILED = -1,
    ERR_NOT_AVAILABLE = -12,
    ERR_SOFTWARE_TRIGGER_BUSY = -60,
    ERR_INIT_FAILED = -100,
    ERR_NOT_ENOUGH_MEMORY = -500,
    ERR_INVALID_HANDLE = -2001,
    ERR_INTERNAL = -2031,
    ERR_INVALID_ARGUMENT = -2070,
    ERR_NOT_SUPPORTED = -2075,
    ERR_FILE_NOT_FOUND = -2076,
    ERR_INVALID_COMBINATION = -2078,
    ERR_TIMING_CONFLICT = -2079,
    ERR_NOT_IMPLEMENTED = -2130,
    ERR_TRIGGER_MODE_NOT_SOFTWARE = -2140,
    ERR_TRIGGER_NOT_ACTIVE = -2141,
    ERR_CONFIG_LOAD_FAILED = -5000,
    ERR_FILE_IO = -5001,
    ERR_OUT_OF_RANGE = -6000,
    ERR_NOT_ALIGNED = -7080,
    ERR_KEY_NOT_FOUND = -8000,
};

// The code for the exception being handled: a thrown integer code is itself, std::bad_alloc is
// ERR_NOT_ENOUGH_MEMORY, anything else ERR_INTERNAL. Call only inside a catch block.
std::int32_t errorCodeOfCurrentException() noexcept;

// The one way to raise an error code inside the wrapper: it travels as a plain int32, whatever
// spelling the caller had, so every catch sees the code itself.
[[noreturn]] void throwError(std::int32_t code);
// Raises a non-zero result of an SDK library or runtime call as its code.
inline void throwIfFailed(std::int32_t result) {
    if (result != 0) throwError(result);
}
