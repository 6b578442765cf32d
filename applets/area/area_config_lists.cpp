/*
 * Defines the area-scan pieces of the configuration section as arrays of SavedKey rows, each
 * pairing a parameter with a KeyUse, and derives start-up step tables from several of them with
 * startStepsOf and the model's areaStartSteps. All arrays stay in the unnamed namespace, so the
 * extern TableSpan objects at the end are the only way other files reach them. areaDefinition puts
 * savedTriggerStart and savedTriggerTiming in the lists applied after the others.
 */
#include "applets/area/area_config_lists.h"

namespace orbi::area {

using namespace common;

namespace {

// Short aliases keep the long tables readable; every row in this file uses SA except the trigger
// mode and state.
constexpr KeyUse SA = KeyUse::StoredApplied;
constexpr KeyUse A = KeyUse::Applied;

const SavedKey savedTimeoutRows[] = {{FG_TIMEOUT, SA}};

const SavedKey savedPixelFormatRows[] = {{FG_PIXELFORMAT, SA}, {FG_CXP_TRIGGER_PACKET_MODE, SA}};

// Seven keys whose order is carried over into defaultImageHead, which is built from this array.
constexpr SavedKey savedWindowRows[] = {
    {FG_VANTAGEPOINT, SA}, {FG_SENSORWIDTH, SA}, {FG_SENSORHEIGHT, SA}, {FG_WIDTH, SA},
    {FG_HEIGHT, SA},       {FG_XOFFSET, SA},     {FG_YOFFSET, SA},
};

const SavedKey savedLutEnableRows[] = {{FG_LUT_ENABLE, SA}};

// The same three scaling factors in two orders; a key changed in one should be matched in the
// other and in the default steps derived from each.
constexpr SavedKey savedWhiteBalanceGreenFirstRows[] = {
    {FG_SCALINGFACTOR_GREEN, SA}, {FG_SCALINGFACTOR_RED, SA}, {FG_SCALINGFACTOR_BLUE, SA}};
constexpr SavedKey savedWhiteBalanceRedFirstRows[] = {
    {FG_SCALINGFACTOR_RED, SA}, {FG_SCALINGFACTOR_BLUE, SA}, {FG_SCALINGFACTOR_GREEN, SA}};

// Mode and state are marked A, not SA, unlike every other row here, and the rate follows them.
constexpr SavedKey savedTriggerStartRows[] = {
    {FG_AREATRIGGERMODE, A}, {FG_TRIGGERSTATE, A}, {FG_TRIGGER_FRAMESPERSECOND, SA}};

// 27 keys in the order of ORBI_AREA_PARAMETERS, leaving out its read-only rows, its clear rows and
// FG_SENDSOFTWARETRIGGER. Each of the four pulse-form generators adds its downscale, phase, delay
// and width.
constexpr SavedKey savedTriggerTimingRows[] = {
    {FG_TRIGGERIN_DEBOUNCE, SA},
    {FG_TRIGGERIN_SRC, SA},
    {FG_TRIGGERIN_POLARITY, SA},
    {FG_TRIGGERIN_DOWNSCALE, SA},
    {FG_TRIGGERIN_DOWNSCALE_PHASE, SA},
    {FG_TRIGGERIN_STATS_SOURCE, SA},
    {FG_TRIGGERIN_STATS_POLARITY, SA},
    {FG_TRIGGER_MULTIPLY_PULSES, SA},
    {FG_TRIGGERQUEUE_MODE, SA},
    {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, SA},
    {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, SA},
    {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, SA},
    {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, SA},
    {FG_TRIGGER_PULSEFORMGEN0_DELAY, SA},
    {FG_TRIGGER_PULSEFORMGEN0_WIDTH, SA},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, SA},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, SA},
    {FG_TRIGGER_PULSEFORMGEN1_DELAY, SA},
    {FG_TRIGGER_PULSEFORMGEN1_WIDTH, SA},
    {FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, SA},
    {FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, SA},
    {FG_TRIGGER_PULSEFORMGEN2_DELAY, SA},
    {FG_TRIGGER_PULSEFORMGEN2_WIDTH, SA},
    {FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, SA},
    {FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, SA},
    {FG_TRIGGER_PULSEFORMGEN3_DELAY, SA},
    {FG_TRIGGER_PULSEFORMGEN3_WIDTH, SA},
};

// 21 keys, again in registry order without the read-only and clear rows: the camera output
// selector, camera GPO 0 to 7, board GPO 0 to 7, front GPO 0 and 1, then the statistics and event
// selectors.
constexpr SavedKey savedTriggerOutputsRows[] = {
    {FG_TRIGGERCAMERA_OUT_SELECT, SA},
    {FG_TRIGGERCAMERA_GPO0, SA},
    {FG_TRIGGERCAMERA_GPO1, SA},
    {FG_TRIGGERCAMERA_GPO2, SA},
    {FG_TRIGGERCAMERA_GPO3, SA},
    {FG_TRIGGERCAMERA_GPO4, SA},
    {FG_TRIGGERCAMERA_GPO5, SA},
    {FG_TRIGGERCAMERA_GPO6, SA},
    {FG_TRIGGERCAMERA_GPO7, SA},
    {FG_TRIGGEROUT_SELECT_GPO_0, SA},
    {FG_TRIGGEROUT_SELECT_GPO_1, SA},
    {FG_TRIGGEROUT_SELECT_GPO_2, SA},
    {FG_TRIGGEROUT_SELECT_GPO_3, SA},
    {FG_TRIGGEROUT_SELECT_GPO_4, SA},
    {FG_TRIGGEROUT_SELECT_GPO_5, SA},
    {FG_TRIGGEROUT_SELECT_GPO_6, SA},
    {FG_TRIGGEROUT_SELECT_GPO_7, SA},
    {FG_TRIGGEROUT_SELECT_FRONT_GPO_0, SA},
    {FG_TRIGGEROUT_SELECT_FRONT_GPO_1, SA},
    {FG_TRIGGEROUT_STATS_SOURCE, SA},
    {FG_TRIGGER_OUTPUT_EVENT_SELECT, SA},
};

// Single steps taken through startValue, for parameters that have no saved row in these pieces.
constexpr DefaultStep defaultSelectModeRows[] = {startValue(FG_CAMERASIMULATOR_SELECT_MODE)};

constexpr DefaultStep defaultLutTypeRows[] = {startValue(FG_LUT_TYPE)};

// Start-up steps that follow their saved keys.
constexpr auto defaultImageHeadSteps = startStepsOf(savedWindowRows, spanOf(areaStartSteps));
constexpr auto defaultWhiteBalanceGreenFirstSteps =
    startStepsOf(savedWhiteBalanceGreenFirstRows, spanOf(areaStartSteps));
constexpr auto defaultWhiteBalanceRedFirstSteps =
    startStepsOf(savedWhiteBalanceRedFirstRows, spanOf(areaStartSteps));
// Built from the trigger-start rows, including the two marked A. The timing steps below also
// receive FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, which has no saved row, next to the statistics
// polarity key of the same list.
constexpr auto defaultTriggerStartSteps = startStepsOf(savedTriggerStartRows, spanOf(areaStartSteps));
// The input statistics' counter is cleared at start-up; a file does not keep the clear.
constexpr auto defaultTriggerTimingSteps =
    startStepsOf(savedTriggerTimingRows, spanOf(areaStartSteps), FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR,
                 FG_TRIGGERIN_STATS_POLARITY);
constexpr auto defaultTriggerOutputsSteps = startStepsOf(savedTriggerOutputsRows, spanOf(areaStartSteps));

}  // namespace

// Each saved piece is published as a span straight over its array.
const TableSpan<SavedKey> savedTimeout = spanOf(savedTimeoutRows);
const TableSpan<SavedKey> savedPixelFormat = spanOf(savedPixelFormatRows);
const TableSpan<SavedKey> savedWindow = spanOf(savedWindowRows);
const TableSpan<SavedKey> savedLutEnable = spanOf(savedLutEnableRows);
const TableSpan<SavedKey> savedWhiteBalanceGreenFirst = spanOf(savedWhiteBalanceGreenFirstRows);
const TableSpan<SavedKey> savedWhiteBalanceRedFirst = spanOf(savedWhiteBalanceRedFirstRows);
const TableSpan<SavedKey> savedTriggerStart = spanOf(savedTriggerStartRows);
const TableSpan<SavedKey> savedTriggerTiming = spanOf(savedTriggerTimingRows);
const TableSpan<SavedKey> savedTriggerOutputs = spanOf(savedTriggerOutputsRows);
// The derived pieces take span() of the namespace-scope step objects above, so each span refers
// into an object with static storage.
const TableSpan<DefaultStep> defaultImageHead = defaultImageHeadSteps.span();
const TableSpan<DefaultStep> defaultSelectMode = spanOf(defaultSelectModeRows);
const TableSpan<DefaultStep> defaultLutType = spanOf(defaultLutTypeRows);
const TableSpan<DefaultStep> defaultWhiteBalanceGreenFirst = defaultWhiteBalanceGreenFirstSteps.span();
const TableSpan<DefaultStep> defaultWhiteBalanceRedFirst = defaultWhiteBalanceRedFirstSteps.span();
const TableSpan<DefaultStep> defaultTriggerStart = defaultTriggerStartSteps.span();
const TableSpan<DefaultStep> defaultTriggerTiming = defaultTriggerTimingSteps.span();
const TableSpan<DefaultStep> defaultTriggerOutputs = defaultTriggerOutputsSteps.span();

}  // namespace orbi::area
