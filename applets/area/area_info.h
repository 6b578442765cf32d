// The answers of the export Info for an area-scan applet: constants, texts, the embedded applet
// image and icon, enumeration values by name and the remembered board index and runtime handle.
#pragma once

#include <cstdint>

#include "applets/area/area_tables.h"
#include "applets/common/applet_info.h"

namespace orbi::area {

using common::INFO_NR_OF_PROCESSES;

// The value output receives an int32 for the codes that give a number (for 0x1040 the runtime
// handle's low word where a pointer is wider); for 0x1100 it is the enumeration name.
std::int32_t areaInfo(const AreaAppletDefinition& definition, std::int32_t code, std::int32_t index,
                      std::int32_t subIndex, void* value, const char** pointer);

// Defined once by each area-scan deliverable; the export Info answers for it.
const AreaAppletDefinition& areaAppletDefinition();

}  // namespace orbi::area
