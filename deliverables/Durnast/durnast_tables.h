// The tables and constants of the area-scan grey applet.
#pragma once

#include "applets/area/area_tables.h"

namespace orbi::durnast {

// The trigger design's clock: its profile counts in these ticks, and its tree's pulse-form steps
// are one tick.
inline constexpr double TRIGGER_TICK_NS = 6.25;

const area::AreaAppletDefinition& definition();

}  // namespace orbi::durnast
