/*
 * Builds the Ombrelt line-scan tree overlay from the RGB pixel-format and colour output-format
 * tables and a chain of row placements; the third member and the limit edits stay empty.
 */
#include "deliverables/Ombrelt/node_rows.h"

#include "applets/common/enum_tables.h"

using namespace orbi::common;
using namespace orbi::line;

namespace {

// The chained pairs set the row order: the gains run red, blue, green after FG_IMG_SELECT, and the
// lookup-table values run red, green, blue after FG_LUT_TYPE.
const LineRowPlacement placements[] = {
    {FG_IMG_SELECT, FG_SCALINGFACTOR_RED, nullptr},
    {FG_SCALINGFACTOR_RED, FG_SCALINGFACTOR_BLUE, nullptr},
    {FG_SCALINGFACTOR_BLUE, FG_SCALINGFACTOR_GREEN, nullptr},
    {FG_LUT_OUT_BITS, FG_LUT_ENABLE, nullptr},  // first row of "Lookup Table" itself
    {FG_LUT_TYPE, FG_LUT_VALUE_RED, nullptr},
    {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, nullptr},
    {FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE, nullptr},
};

}  // namespace

const LineTreeOverlay ombreltNodeTable = {
    rgbPixelFormatTable, colorOutputFormatTable, {}, spanOf(placements), {}};
