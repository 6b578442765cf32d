#include "deliverables/Tresquin/node_rows.h"

using namespace orbi::area;

namespace {

const NodeRow lutEnableRow =
    enumRow(Category::LookupTable, "Enabled", "FG_LUT_ENABLE", 12030, ACCESS_FULL, 1, EnumRef::OnOff);

const RowPlacement placements[] = {
    {"FG_SCALINGFACTOR_BLUE", "FG_SCALINGFACTOR_GREEN", nullptr},  // gains: red, blue, green
    {"FG_LUT_OUT_BITS", "FG_LUT_ENABLE", &lutEnableRow},           // first row of "Lookup Table" itself
};

const LimitEdit limitEdits[] = {
    setRange("FG_SENSORWIDTH", 8, 65536, 1),
    setRange("FG_SENSORHEIGHT", 1, 65535, 1),
    setRange("FG_WIDTH", 8, 65536, 4),
    setRange("FG_HEIGHT", 1, 65535, 1),
    setRange("FG_XOFFSET", 0, 65528, 4),
    setElements("FG_LUT_VALUE_RED", 16384, 0, 65535, 1),
    setElements("FG_LUT_VALUE_GREEN", 16384, 0, 65535, 1),
    setElements("FG_LUT_VALUE_BLUE", 16384, 0, 65535, 1),
    setRange("FG_CAMERASIMULATOR_ACTIVE", 1, 2000, 1),
    setRange("FG_CAMERASIMULATOR_PASSIVE", 1, 2000, 1),
    setRange("FG_DEBUGOUTXPOS", 8, 65536, 1),
    setRange("FG_DEBUGOUTYPOS", 1, 65535, 1),
};

}  // namespace

const NodeTableVariant tresquinNodeTable = {
    orbi::common::rgbPixelFormatTable, colorOutputFormatTable, {}, spanOf(placements), spanOf(limitEdits)};
