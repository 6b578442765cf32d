// The tables and constants of the area-scan Bayer applet.
#pragma once

#include "applets/area/area_tables.h"

namespace orbi::velmora {

const area::AreaAppletDefinition& definition();

}  // namespace orbi::velmora
