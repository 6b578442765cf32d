/*
 * Builds the Tresquin area-scan tree overlay from the RGB pixel-format and colour output-format
 * tables, a chain of row placements, and limit edits that replace the geometry, simulator and
 * debug-position ranges.
 */
#include "deliverables/Tresquin/node_rows.h"

using namespace orbi::area;
using namespace orbi::common;

namespace {

const AreaRowPlacement placements[] = {
    {FG_IMG_SELECT, FG_SCALINGFACTOR_RED, nullptr},  // gains: red, blue, green
    {FG_SCALINGFACTOR_RED, FG_SCALINGFACTOR_BLUE, nullptr},
    {FG_SCALINGFACTOR_BLUE, FG_SCALINGFACTOR_GREEN, nullptr},
    {FG_LUT_OUT_BITS, FG_LUT_ENABLE, nullptr},  // first row of "Lookup Table" itself
    {FG_LUT_TYPE, FG_LUT_VALUE_RED, nullptr},
    {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, nullptr},
    {FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE, nullptr},
};

// Widths start at 8 but step by 4; FG_XOFFSET stops at 65528, so an offset plus the minimum width
// of 8 reaches 65536 at most.
const LimitEdit limitEdits[] = {
    setRange(FG_SENSORWIDTH, 8, 65536, 1),
    setRange(FG_SENSORHEIGHT, 1, 65535, 1),
    setRange(FG_WIDTH, 8, 65536, 4),
    setRange(FG_HEIGHT, 1, 65535, 1),
    setRange(FG_XOFFSET, 0, 65528, 4),
    setRange(FG_CAMERASIMULATOR_ACTIVE, 1, 2000, 1),
    setRange(FG_CAMERASIMULATOR_PASSIVE, 1, 2000, 1),
    setRange(FG_DEBUGOUTXPOS, 8, 65536, 1),
    setRange(FG_DEBUGOUTYPOS, 1, 65535, 1),
};

}  // namespace

const AreaTreeOverlay tresquinNodeTable = {
    rgbPixelFormatTable, colorOutputFormatTable, {}, spanOf(placements), spanOf(limitEdits)};
