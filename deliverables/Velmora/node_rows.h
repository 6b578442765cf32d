// Velmora's parameter-information tree: the area-scan rows with the Bayer formats, white balance
// and 14-bit colour lookup tables.
#pragma once

#include "applets/area/node_table.h"

extern const orbi::area::AreaTreeOverlay velmoraNodeTable;
