// The tables and constants of the area-scan RGB applet.
#pragma once

#include "applets/area/area_tables.h"

namespace orbi::tresquin {

const area::AreaAppletDefinition& definition();

}  // namespace orbi::tresquin
