// What the applet libraries import from the applet runtime library `morvik` and the hardware
// access library `orbi_hw`. The real libraries are imported by ordinal (given with each
// declaration; the Windows import libraries map the names to them); on Linux the names are the
// symbols. Both libraries are linked, not loaded.
#pragma once

#include <cstdint>

// The runtime's record of one design event; field order and widths are the runtime's: the name
// (the event's design path) is the second field and a 32-bit type the fourth.
struct DesignEventRecord {
    std::uint32_t index;
    const char* name;
    std::uint32_t reserved;
    std::uint32_t type;
};

extern "C" {
void* morvik_openImage(const void* image, std::uint32_t size, std::int32_t one);             // 143
void* morvik_openHapFile(const char* hapFileName, std::int32_t appletId, std::int32_t one);  // 37
std::int32_t morvik_release(void* handle);                                                   // 38
std::int32_t morvik_registerCount(void* handle);                                             // 42
const char* morvik_registerName(void* handle, std::int32_t indexFrom1);                      // 43
std::int32_t morvik_registerId(void* handle, const char* name);                              // 45
std::int32_t morvik_registerWidth(void* handle, std::int32_t registerId);                    // 46
std::int32_t morvik_registerWritable(void* handle, std::int32_t registerId);                 // 49
const DesignEventRecord* morvik_eventByIndex(void* handle, std::int32_t indexFrom0);         // 150

std::int32_t orbi_hw_writeRegister(std::uint32_t boardIndex, std::uint32_t registerId, std::uint32_t low,
                                   std::uint32_t high);  // 12
std::int32_t orbi_hw_readRegister(std::uint32_t boardIndex, std::uint32_t registerId,
                                  std::uint64_t* value);  // 13
}
