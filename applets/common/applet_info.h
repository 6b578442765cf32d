// The answers of the export Info, for either applet model: constants, texts, the embedded applet
// image and icon, enumeration values by name and the remembered board index and runtime handle.
#pragma once

#include <cstdint>

#include "applets/common/applet_tables.h"
#include "applets/common/node_description.h"
#include "applets/common/table_span.h"

namespace orbi::common {

// Info code 0x1200: the number of processes, which the get dispatcher also answers for
// FG_NR_OF_PROCESSES.
constexpr std::int32_t INFO_NR_OF_PROCESSES = 0x1200;

// What Info answers from; the differences between models and deliverables are these values.
struct InfoDefinition {
    const char* appletName;  // 0x1050
    InfoTexts texts;
    TableSpan<TableSpan<EnumNameRow>> enumNames;  // 0x1100
    // Also 0x1100, by their entries' constant names: the tables the tree's enumerations show.
    EnumTable pixelFormats;
    EnumTable outputFormats;
    std::int32_t colourCapability;    // 0x350
    std::int32_t capabilityB00;       // 0xb00: 1 area scan, 0 line scan
    std::int32_t processingChannels;  // 0x1260, index 0
    ByteBlock appletImage;            // 0x412
    ByteBlock icon;                   // 0x411
};

// The value output receives an int32 for the codes that give a number (for 0x1040 the runtime
// handle's low word where a pointer is wider); for 0x1100 it is the enumeration name. Throws nothing but
// std::bad_alloc (the enumeration table's first build).
std::int32_t appletInfo(const InfoDefinition& definition, std::int32_t code, std::int32_t index,
                        std::int32_t subIndex, void* value, const char** pointer);

}  // namespace orbi::common
