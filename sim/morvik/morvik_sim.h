// Sim-only functions of the simulated applet runtime, for the simulated SDK library and for tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#if defined(_WIN32)
#define MORVIK_SIM_API extern "C"
#else
#define MORVIK_SIM_API extern "C" __attribute__((visibility("default")))
#endif

// Why the last open failed ("" before any failure): copied into buffer (size bytes with the
// terminating zero, shortened to fit); returns the full length.
MORVIK_SIM_API std::uint32_t morvik_sim_lastError(char* buffer, std::uint32_t size);
// Runtime handles open now.
MORVIK_SIM_API std::int32_t morvik_sim_openHandleCount(void);
// Non-zero when handle is an open runtime handle.
MORVIK_SIM_API std::int32_t morvik_sim_isOpen(void* handle);
// The design description behind an open handle: 0 with the text (not zero-terminated) and its
// size, or -1 for a handle that is not open. The text lives as long as the handle.
MORVIK_SIM_API std::int32_t morvik_sim_designText(void* handle, const char** text, std::uint32_t* size);
// The arguments of the last open call: which ordinal (143 image, 37 HAP file; 0 before any), the
// applet id (0 for an image) and the third argument; the HAP file name goes into name (size bytes
// with the terminating zero; empty for an image). Any pointer may be null.
MORVIK_SIM_API void morvik_sim_lastOpen(std::int32_t* ordinal, std::int32_t* appletId, std::int32_t* one,
                                        char* name, std::uint32_t size);

namespace morvik::sim {

inline std::string lastError() {
    const std::uint32_t length = morvik_sim_lastError(nullptr, 0);
    std::vector<char> buffer(length + 1);
    morvik_sim_lastError(buffer.data(), static_cast<std::uint32_t>(buffer.size()));
    return std::string(buffer.data());
}

}  // namespace morvik::sim
