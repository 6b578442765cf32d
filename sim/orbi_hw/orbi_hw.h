// The hardware access library: design registers per board. The applet libraries import these
// functions by ordinal (given with each declaration); on Linux the names are the symbols.
#pragma once

#include <cstdint>

#if defined(_WIN32)
#define ORBI_HW_API extern "C"
#else
#define ORBI_HW_API extern "C" __attribute__((visibility("default")))
#endif

// Writes a design register (ordinal 12): 0 on success.
ORBI_HW_API std::int32_t orbi_hw_writeRegister(std::uint32_t boardIndex, std::uint32_t registerId,
                                               std::uint32_t low, std::uint32_t high);
// Reads a design register (ordinal 13): 0 on success, the value then stored through the pointer.
ORBI_HW_API std::int32_t orbi_hw_readRegister(std::uint32_t boardIndex, std::uint32_t registerId,
                                              std::uint64_t* value);
