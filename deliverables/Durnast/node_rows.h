// Durnast's parameter-information tree: the area-scan rows with the grey formats, one lookup table,
// no white balance, the trigger design's 6.25 ns tick and the wider geometry limits.
#pragma once

#include "applets/area/node_table.h"

extern const orbi::area::AreaTreeOverlay durnastNodeTable;
