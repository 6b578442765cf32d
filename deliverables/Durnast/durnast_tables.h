// The tables and constants of the area-scan grey applet.
#pragma once

#include "applets/area/area_tables.h"

namespace orbi::durnast {

const area::AreaAppletDefinition& definition();

}  // namespace orbi::durnast
