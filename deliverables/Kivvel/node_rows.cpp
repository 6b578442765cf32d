#include "deliverables/Kivvel/node_rows.h"

#include "applets/common/enum_tables.h"
#include "applets/grey/grey_lut.h"

using namespace orbi::common;
using namespace orbi::line;

namespace {

const LineRowPlacement placements[] = {{FG_LUT_TYPE, FG_LUT_VALUE, nullptr}};

// The grey design's window moves in steps of eight pixels; its processing gain reaches 2^16.
const LimitEdit limitEdits[] = {
    setRange(FG_SENSORWIDTH, 8, 65536, 1),  setRange(FG_WIDTH, 8, 65536, 8),
    setRange(FG_XOFFSET, 0, 65528, 8),      setMinMax(FG_PROCESSING_GAIN, 0.0, orbi::grey::GREY_GAIN_MAXIMUM),
    setRange(FG_DEBUGOUTXPOS, 8, 65536, 1),
};

}  // namespace

const LineTreeOverlay kivvelNodeTable = {
    monoPixelFormatTable, greyOutputFormatTable, {}, spanOf(placements), spanOf(limitEdits)};
