// Ombrelt's parameter-information tree: the line-scan rows with the RGB formats, white balance,
// the lookup-table switch and three colour lookup tables.
#pragma once

#include "applets/line/line_node_table.h"

extern const orbi::line::LineTreeOverlay ombreltNodeTable;
