// The applet runtime library: turns an applet image into a runtime handle and answers questions
// about the design behind it. The applet libraries import these functions by ordinal (given with
// each declaration); on Linux the names are the symbols.
#pragma once

#include <cstdint>

#if defined(_WIN32)
#define MORVIK_API extern "C"
#else
#define MORVIK_API extern "C" __attribute__((visibility("default")))
#endif

// The runtime's record of one design event. Field order and widths are an interface: the name
// (the event's design path) is the second field and a 32-bit type the fourth.
struct DesignEventRecord {
    std::uint32_t index;
    const char* name;
    std::uint32_t reserved;
    std::uint32_t type;
};

// A runtime handle for an applet image in memory (ordinal 143), or null when it cannot be loaded.
MORVIK_API void* morvik_openImage(const void* image, std::uint32_t size, std::int32_t one);
// A runtime handle for a HAP file (ordinal 37), or null. The file is looked for by the name given,
// then beside this library.
MORVIK_API void* morvik_openHapFile(const char* hapFileName, std::int32_t appletId, std::int32_t one);
// Releases a handle (ordinal 38): 0, or -1 for a handle that is not open.
MORVIK_API std::int32_t morvik_release(void* handle);
// Number of design registers (ordinal 42); 0 for a handle that is not open.
MORVIK_API std::int32_t morvik_registerCount(void* handle);
// Name of the register at an index counted from 1 (ordinal 43), or null past the last one.
MORVIK_API const char* morvik_registerName(void* handle, std::int32_t indexFrom1);
// Id of the named register (ordinal 45), or -1 when the design has no such register.
MORVIK_API std::int32_t morvik_registerId(void* handle, const char* name);
// Width in bits of a register (ordinal 46), or 0 for an unknown id.
MORVIK_API std::int32_t morvik_registerWidth(void* handle, std::int32_t registerId);
// Non-zero when the register may be written (ordinal 49); 0 for an unknown id.
MORVIK_API std::int32_t morvik_registerWritable(void* handle, std::int32_t registerId);
// The event of an index counted from 0 (ordinal 150), or null past the last one.
MORVIK_API const DesignEventRecord* morvik_eventByIndex(void* handle, std::int32_t indexFrom0);
