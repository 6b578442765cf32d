/*
 * Builds the Durnast tree overlay from the mono pixel-format and grey output-format tables, an
 * empty third member, one row placement and a list of limit edits. Each limit edit replaces the
 * range, bounds or step of one parameter row.
 */
#include "deliverables/Durnast/node_rows.h"

#include "applets/grey/grey_lut.h"
#include "deliverables/Durnast/durnast_tables.h"

using namespace orbi::area;
using namespace orbi::common;

namespace {

// One placement pair puts the grey value row after FG_LUT_TYPE, the way the colour applets chain
// their three value rows.
const AreaRowPlacement placements[] = {{FG_LUT_TYPE, FG_LUT_VALUE, nullptr}};

// The pulse forms count in ticks of the design's own clock.
constexpr double PULSE_FORM_STEP = tickMicroseconds(orbi::durnast::TRIGGER_TICK_NS);

// The pulse-form steps come from TRIGGER_TICK_NS, so changing that tick moves all eight delay and
// width steps. FG_XOFFSET stops at 65532, so an offset plus the minimum width of 4 reaches 65536
// at most.
const LimitEdit limitEdits[] = {
    setRange(FG_SENSORWIDTH, 4, 65536, 1),
    setRange(FG_SENSORHEIGHT, 1, 65535, 1),
    setRange(FG_WIDTH, 4, 65536, 4),
    setRange(FG_HEIGHT, 1, 65535, 1),
    setRange(FG_XOFFSET, 0, 65532, 4),
    setMinMax(FG_TRIGGERIN_STATS_FREQUENCY, 0.0, 160000000.0),
    setMinMax(FG_TRIGGERIN_STATS_MINFREQUENCY, 0.0, 160000000.0),
    setMinMax(FG_TRIGGERIN_STATS_MAXFREQUENCY, 0.0, 160000000.0),
    setStep(FG_TRIGGER_PULSEFORMGEN0_DELAY, PULSE_FORM_STEP),
    setStep(FG_TRIGGER_PULSEFORMGEN0_WIDTH, PULSE_FORM_STEP),
    setStep(FG_TRIGGER_PULSEFORMGEN1_DELAY, PULSE_FORM_STEP),
    setStep(FG_TRIGGER_PULSEFORMGEN1_WIDTH, PULSE_FORM_STEP),
    setStep(FG_TRIGGER_PULSEFORMGEN2_DELAY, PULSE_FORM_STEP),
    setStep(FG_TRIGGER_PULSEFORMGEN2_WIDTH, PULSE_FORM_STEP),
    setStep(FG_TRIGGER_PULSEFORMGEN3_DELAY, PULSE_FORM_STEP),
    setStep(FG_TRIGGER_PULSEFORMGEN3_WIDTH, PULSE_FORM_STEP),
    setMinMax(FG_TRIGGER_FRAMESPERSECOND, 0.03725290298461914, 15999999.999999998),
    setMinMax(FG_PROCESSING_GAIN, 0.0, orbi::grey::GREY_GAIN_MAXIMUM),
    setMax(FG_CAMERASIMULATOR_WIDTH, 131072),
    setMax(FG_CAMERASIMULATOR_LINE_GAP, 131072),
    setRange(FG_CAMERASIMULATOR_ACTIVE, 1, 2000, 1),
    setRange(FG_CAMERASIMULATOR_PASSIVE, 1, 2000, 1),
    setRange(FG_DEBUGOUTXPOS, 4, 65536, 1),
    setRange(FG_DEBUGOUTYPOS, 1, 65535, 1),
};

}  // namespace

const AreaTreeOverlay durnastNodeTable = {
    monoPixelFormatTable, greyOutputFormatTable, {}, spanOf(placements), spanOf(limitEdits)};
