// Kivvel's parameter-information tree: the line-scan rows with the grey formats, one lookup table
// and the grey design's geometry steps.
#pragma once

#include "applets/line/line_node_table.h"

extern const orbi::line::LineTreeOverlay kivvelNodeTable;
