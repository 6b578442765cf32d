// Row types that both applet models' deliverable tables use: named events, enumeration names for
// Info, embedded byte blocks and the constant texts of Info.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orbi::common {

// A named internal event: the SDK event name and the design path under which the runtime lists it.
struct EventRow {
    const char* sdkName;
    const char* designPath;
};

// An enumeration name that Info resolves to its value.
struct EnumNameRow {
    const char* name;
    std::int32_t value;
};

struct ByteBlock {
    const std::uint8_t* data;
    std::size_t size;
};

// Constant texts of Info, by code.
struct InfoTexts {
    const char* description;       // 0x1000
    const char* category;          // 0x1010
    const char* tags;              // 0x1020
    const char* shortVersion;      // 0x1060
    const char* buildVersion;      // 0x1070
    const char* firstIdentifier;   // 0x413
    const char* secondIdentifier;  // 0x414
};

}  // namespace orbi::common
