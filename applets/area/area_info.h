// The answers of the export Info for an area-scan applet: constants, texts, the embedded applet
// image and icon, enumeration values by name and the remembered board index and runtime handle.
#pragma once

#include <cstdint>

#include "applets/area/area_tables.h"

namespace orbi::area {

// Info code 0x1200: the number of processes, which the get dispatcher also answers for
// FG_NR_OF_PROCESSES.
constexpr std::int32_t INFO_NR_OF_PROCESSES = 0x1200;

// The value output receives an int32 for the codes that give a number, but for 0x1040 a
// pointer-sized runtime handle; for 0x1100 it is the enumeration name.
std::int32_t areaInfo(const AreaAppletDefinition& definition, std::int32_t code, std::int32_t index,
                      std::int32_t subIndex, void* value, const char** pointer);

// Defined once by each area-scan deliverable; the export Info answers for it.
const AreaAppletDefinition& areaAppletDefinition();

}  // namespace orbi::area
