// The answers of the export Info for a line-scan applet.
#pragma once

#include <cstdint>

#include "applets/common/applet_info.h"
#include "applets/line/line_tables.h"

namespace orbi::line {

// The value output receives an int32 for the codes that give a number (for 0x1040 the runtime
// handle's low word where a pointer is wider); for 0x1100 it is the enumeration name.
std::int32_t lineInfo(const LineAppletDefinition& definition, std::int32_t code, std::int32_t index,
                      std::int32_t subIndex, void* value, const char** pointer);

// Defined once by each line-scan deliverable; the export Info answers for it.
const LineAppletDefinition& lineAppletDefinition();

}  // namespace orbi::line
