/*
 * Builds the pieces of the configuration section and of the start-up defaults that both line-scan
 * deliverables share, and publishes each piece as a span. Each saved-key table pairs a parameter
 * with how loading treats it: W, SA or A. The window, colour and trigger default pieces are made
 * by startStepsOf from the saved-key tables and the model's start values in lineStartSteps. This
 * keeps their setter order the same as the keys' file order. The other default pieces hold one
 * step each: a row's start value, or the fixed select mode.
 */
#include "applets/line/line_config_lists.h"

namespace orbi::line {

using namespace common;

namespace {

// Short aliases keep each long table to one key per row. W marks keys the section only writes,
// which here are the signal analyser readings and the digital input; the node rows show those as
// read-only.
constexpr KeyUse W = KeyUse::Written;
// SA is the use of most keys in these tables. A is kept for the few keys that the note below
// names.
constexpr KeyUse SA = KeyUse::StoredApplied;
// Keys that an earlier setter of the load would read from the cache and write to the design before
// their own setter checked them (the pixel format and the vantage point write the whole window,
// the encoder switch writes the encoder mode, the image trigger mode the multi-buffer height): the
// file's value waits for its own setter, so the earlier ones run with the values in force.
constexpr KeyUse A = KeyUse::Applied;

// The pixel format is A because its setter writes the whole window. The timeout and trigger packet
// mode on either side of it are SA.
const SavedKey savedHeadRows[] = {{FG_TIMEOUT, SA}, {FG_PIXELFORMAT, A}, {FG_CXP_TRIGGER_PACKET_MODE, SA}};

// Every window key is A because the vantage point writes the whole window. The width, height and
// offsets from the file therefore wait for their own setters, while the vantage point runs with
// the values in force.
constexpr SavedKey savedWindowRows[] = {
    {FG_VANTAGEPOINT, A}, {FG_SENSORWIDTH, A}, {FG_SENSORHEIGHT, A}, {FG_WIDTH, A},
    {FG_HEIGHT, A},       {FG_XOFFSET, A},     {FG_YOFFSET, A},
};

// The three white-balance factors and the lookup-table switch, all SA.
constexpr SavedKey savedColourRows[] = {{FG_SCALINGFACTOR_RED, SA},
                                        {FG_SCALINGFACTOR_BLUE, SA},
                                        {FG_SCALINGFACTOR_GREEN, SA},
                                        {FG_LUT_ENABLE, SA}};

// Two keys in this list are A. The shaft encoder mode follows the encoder switch that writes it,
// and the async image trigger height follows the image trigger mode that writes it. The analyser
// periods and pulse counts, their difference and the digital input are W.
constexpr SavedKey savedTriggerRows[] = {
    {FG_LINETRIGGERMODE, SA},
    {FG_EXSYNCON, SA},
    {FG_LINETRIGGERINSRC, SA},
    {FG_LINETRIGGERINPOLARITY, SA},
    {FG_LINETRIGGERDEBOUNCING, SA},
    {FG_LINE_DOWNSCALE, SA},
    {FG_LINE_DOWNSCALEINIT, SA},
    {FG_SHAFTENCODERON, SA},
    {FG_SHAFTENCODERMODE, A},
    {FG_SHAFTENCODERINSRC, SA},
    {FG_SHAFTENCODERLEADING, SA},
    {FG_SHAFTENCODER_COMPENSATION_ENABLE, SA},
    {FG_SHAFTENCODER_COMPENSATION_COUNT, SA},
    {FG_LINEPERIODE, SA},
    {FG_LINEEXPOSURE, SA},
    {FG_EXSYNCPOLARITY, SA},
    {FG_LINETRIGGERDELAY, SA},
    {FG_IMGTRIGGERMODE, SA},
    {FG_IMGTRIGGERON, SA},
    {FG_FLASHON, SA},
    {FG_IMGTRIGGER_ASYNC_HEIGHT, A},
    {FG_IMGTRIGGERINSRC, SA},
    {FG_IMGTRIGGERINPOLARITY, SA},
    {FG_IMGTRIGGERGATEDELAY, SA},
    {FG_IMGTRIGGERDEBOUNCING, SA},
    {FG_FLASH_POLARITY, SA},
    {FG_STROBEPULSEDELAY, SA},
    {FG_SETSOFTWARETRIGGER, SA},
    {FG_TRIGGERCAMERA_SOURCE, SA},
    {FG_TRIGGERCAMERA_POLARITY, SA},
    {FG_TRIGGEROUT_GPO_0_SOURCE, SA},
    {FG_TRIGGEROUT_GPO_0_POLARITY, SA},
    {FG_TRIGGEROUT_GPO_1_SOURCE, SA},
    {FG_TRIGGEROUT_GPO_1_POLARITY, SA},
    {FG_TRIGGEROUT_GPO_2_SOURCE, SA},
    {FG_TRIGGEROUT_GPO_2_POLARITY, SA},
    {FG_TRIGGEROUT_GPO_3_SOURCE, SA},
    {FG_TRIGGEROUT_GPO_3_POLARITY, SA},
    {FG_TRIGGEROUT_GPO_4_SOURCE, SA},
    {FG_TRIGGEROUT_GPO_4_POLARITY, SA},
    {FG_TRIGGEROUT_GPO_5_SOURCE, SA},
    {FG_TRIGGEROUT_GPO_5_POLARITY, SA},
    {FG_TRIGGEROUT_GPO_6_SOURCE, SA},
    {FG_TRIGGEROUT_GPO_6_POLARITY, SA},
    {FG_TRIGGEROUT_GPO_7_SOURCE, SA},
    {FG_TRIGGEROUT_GPO_7_POLARITY, SA},
    {FG_TRIGGEROUT_FRONT_GPO_0_SOURCE, SA},
    {FG_TRIGGEROUT_FRONT_GPO_0_POLARITY, SA},
    {FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, SA},
    {FG_TRIGGEROUT_FRONT_GPO_1_POLARITY, SA},
    {FG_DIGIO_OUTPUT, SA},
    {FG_DIGIO_INPUT, W},
    {FG_SIGNAL_ANALYZER_0_SOURCE, SA},
    {FG_SIGNAL_ANALYZER_0_POLARITY, SA},
    {FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT, W},
    {FG_SIGNAL_ANALYZER_0_PERIOD_MAX, W},
    {FG_SIGNAL_ANALYZER_0_PERIOD_MIN, W},
    {FG_SIGNAL_ANALYZER_0_PULSE_COUNT, W},
    {FG_SIGNAL_ANALYZER_1_SOURCE, SA},
    {FG_SIGNAL_ANALYZER_1_POLARITY, SA},
    {FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT, W},
    {FG_SIGNAL_ANALYZER_1_PERIOD_MAX, W},
    {FG_SIGNAL_ANALYZER_1_PERIOD_MIN, W},
    {FG_SIGNAL_ANALYZER_1_PULSE_COUNT, W},
    {FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE, W},
    {FG_SIGNAL_ANALYZER_CLEAR, SA},
    {FG_CUSTOM_SIGNAL_EVENT_0_SOURCE, SA},
    {FG_CUSTOM_SIGNAL_EVENT_0_POLARITY, SA},
    {FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, SA},
    {FG_CUSTOM_SIGNAL_EVENT_1_POLARITY, SA},
};

// startValue takes these steps from the model's own rows, so changing a row's start value changes
// the default here as well.
constexpr DefaultStep defaultTimeoutRows[] = {startValue(FG_TIMEOUT)};
constexpr DefaultStep defaultPacketModeRows[] = {startValue(FG_CXP_TRIGGER_PACKET_MODE)};

constexpr DefaultStep defaultDebugFileRows[] = {startValue(FG_DEBUGFILE)};

// The simulator's select mode starts at a fixed 1 given here, not at a value looked up through
// startValue.
const DefaultStep defaultSelectModeRows[] = {{FG_CAMERASIMULATOR_SELECT_MODE, 1}};

constexpr DefaultStep defaultLutTypeRows[] = {startValue(FG_LUT_TYPE)};

// Start-up steps that follow their saved keys.
constexpr auto defaultWindowSteps = startStepsOf(savedWindowRows, spanOf(lineStartSteps));
// Each of these holds the start steps for its saved keys, in the same order as the keys.
constexpr auto defaultColourSteps = startStepsOf(savedColourRows, spanOf(lineStartSteps));
constexpr auto defaultTriggerSteps = startStepsOf(savedTriggerRows, spanOf(lineStartSteps));

}  // namespace

// The spans that the header declares; each deliverable builds its lists from them.
const TableSpan<SavedKey> savedHead = spanOf(savedHeadRows);
const TableSpan<SavedKey> savedWindow = spanOf(savedWindowRows);
const TableSpan<SavedKey> savedColour = spanOf(savedColourRows);
const TableSpan<SavedKey> savedTrigger = spanOf(savedTriggerRows);
const TableSpan<DefaultStep> defaultTimeout = spanOf(defaultTimeoutRows);
const TableSpan<DefaultStep> defaultPacketMode = spanOf(defaultPacketModeRows);
// The three derived pieces give their steps through span(), because they are built objects rather
// than plain arrays for spanOf.
const TableSpan<DefaultStep> defaultWindow = defaultWindowSteps.span();
const TableSpan<DefaultStep> defaultDebugFile = spanOf(defaultDebugFileRows);
const TableSpan<DefaultStep> defaultSelectMode = spanOf(defaultSelectModeRows);
const TableSpan<DefaultStep> defaultColour = defaultColourSteps.span();
const TableSpan<DefaultStep> defaultLutType = spanOf(defaultLutTypeRows);
const TableSpan<DefaultStep> defaultTrigger = defaultTriggerSteps.span();

}  // namespace orbi::line
