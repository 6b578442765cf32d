// Tresquin's parameter-information tree: the area-scan rows with the RGB formats, white balance,
// the lookup-table switch, 16-bit colour lookup tables and the wider geometry limits.
#pragma once

#include "applets/area/node_table.h"

extern const orbi::area::AreaTreeOverlay tresquinNodeTable;
