#include "applets/area/area_config_lists.h"

namespace orbi::area {

using namespace common;

namespace {

constexpr KeyUse SA = KeyUse::StoredApplied;
constexpr KeyUse A = KeyUse::Applied;

const SavedKey savedTimeoutRows[] = {{FG_TIMEOUT, SA}};

const SavedKey savedPixelFormatRows[] = {{FG_PIXELFORMAT, SA}, {FG_CXP_TRIGGER_PACKET_MODE, SA}};

const SavedKey savedWindowRows[] = {
    {FG_VANTAGEPOINT, SA}, {FG_SENSORWIDTH, SA}, {FG_SENSORHEIGHT, SA}, {FG_WIDTH, SA},
    {FG_HEIGHT, SA},       {FG_XOFFSET, SA},     {FG_YOFFSET, SA},
};

const SavedKey savedLutEnableRows[] = {{FG_LUT_ENABLE, SA}};

const SavedKey savedWhiteBalanceGreenFirstRows[] = {
    {FG_SCALINGFACTOR_GREEN, SA}, {FG_SCALINGFACTOR_RED, SA}, {FG_SCALINGFACTOR_BLUE, SA}};
const SavedKey savedWhiteBalanceRedFirstRows[] = {
    {FG_SCALINGFACTOR_RED, SA}, {FG_SCALINGFACTOR_BLUE, SA}, {FG_SCALINGFACTOR_GREEN, SA}};

const SavedKey savedTriggerStartRows[] = {
    {FG_AREATRIGGERMODE, A}, {FG_TRIGGERSTATE, A}, {FG_TRIGGER_FRAMESPERSECOND, SA}};

const SavedKey savedTriggerTimingRows[] = {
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

const SavedKey savedTriggerOutputsRows[] = {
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

constexpr DefaultStep defaultImageHeadRows[] = {
    startValue(FG_VANTAGEPOINT), startValue(FG_SENSORWIDTH), startValue(FG_SENSORHEIGHT),
    startValue(FG_WIDTH),        startValue(FG_HEIGHT),      startValue(FG_XOFFSET),
    startValue(FG_YOFFSET),
};

constexpr DefaultStep defaultSelectModeRows[] = {startValue(FG_CAMERASIMULATOR_SELECT_MODE)};

constexpr DefaultStep defaultLutTypeRows[] = {startValue(FG_LUT_TYPE)};

constexpr DefaultStep defaultWhiteBalanceGreenFirstRows[] = {
    startValue(FG_SCALINGFACTOR_GREEN), startValue(FG_SCALINGFACTOR_RED), startValue(FG_SCALINGFACTOR_BLUE)};
constexpr DefaultStep defaultWhiteBalanceRedFirstRows[] = {
    startValue(FG_SCALINGFACTOR_RED), startValue(FG_SCALINGFACTOR_BLUE), startValue(FG_SCALINGFACTOR_GREEN)};

constexpr DefaultStep defaultTriggerStartRows[] = {
    startValue(FG_AREATRIGGERMODE), startValue(FG_TRIGGERSTATE), startValue(FG_TRIGGER_FRAMESPERSECOND)};

constexpr DefaultStep defaultTriggerTimingRows[] = {
    startValue(FG_TRIGGERIN_DEBOUNCE),
    startValue(FG_TRIGGERIN_SRC),
    startValue(FG_TRIGGERIN_POLARITY),
    startValue(FG_TRIGGERIN_DOWNSCALE),
    startValue(FG_TRIGGERIN_DOWNSCALE_PHASE),
    startValue(FG_TRIGGERIN_STATS_SOURCE),
    startValue(FG_TRIGGERIN_STATS_POLARITY),
    startValue(FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR),
    startValue(FG_TRIGGER_MULTIPLY_PULSES),
    startValue(FG_TRIGGERQUEUE_MODE),
    startValue(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD),
    startValue(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD),
    startValue(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE),
    startValue(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE),
    startValue(FG_TRIGGER_PULSEFORMGEN0_DELAY),
    startValue(FG_TRIGGER_PULSEFORMGEN0_WIDTH),
    startValue(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE),
    startValue(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE),
    startValue(FG_TRIGGER_PULSEFORMGEN1_DELAY),
    startValue(FG_TRIGGER_PULSEFORMGEN1_WIDTH),
    startValue(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE),
    startValue(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE),
    startValue(FG_TRIGGER_PULSEFORMGEN2_DELAY),
    startValue(FG_TRIGGER_PULSEFORMGEN2_WIDTH),
    startValue(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE),
    startValue(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE),
    startValue(FG_TRIGGER_PULSEFORMGEN3_DELAY),
    startValue(FG_TRIGGER_PULSEFORMGEN3_WIDTH),
};

constexpr DefaultStep defaultTriggerOutputsRows[] = {
    startValue(FG_TRIGGERCAMERA_OUT_SELECT),
    startValue(FG_TRIGGERCAMERA_GPO0),
    startValue(FG_TRIGGERCAMERA_GPO1),
    startValue(FG_TRIGGERCAMERA_GPO2),
    startValue(FG_TRIGGERCAMERA_GPO3),
    startValue(FG_TRIGGERCAMERA_GPO4),
    startValue(FG_TRIGGERCAMERA_GPO5),
    startValue(FG_TRIGGERCAMERA_GPO6),
    startValue(FG_TRIGGERCAMERA_GPO7),
    startValue(FG_TRIGGEROUT_SELECT_GPO_0),
    startValue(FG_TRIGGEROUT_SELECT_GPO_1),
    startValue(FG_TRIGGEROUT_SELECT_GPO_2),
    startValue(FG_TRIGGEROUT_SELECT_GPO_3),
    startValue(FG_TRIGGEROUT_SELECT_GPO_4),
    startValue(FG_TRIGGEROUT_SELECT_GPO_5),
    startValue(FG_TRIGGEROUT_SELECT_GPO_6),
    startValue(FG_TRIGGEROUT_SELECT_GPO_7),
    startValue(FG_TRIGGEROUT_SELECT_FRONT_GPO_0),
    startValue(FG_TRIGGEROUT_SELECT_FRONT_GPO_1),
    startValue(FG_TRIGGEROUT_STATS_SOURCE),
    startValue(FG_TRIGGER_OUTPUT_EVENT_SELECT),
};

}  // namespace

const TableSpan<SavedKey> savedTimeout = spanOf(savedTimeoutRows);
const TableSpan<SavedKey> savedPixelFormat = spanOf(savedPixelFormatRows);
const TableSpan<SavedKey> savedWindow = spanOf(savedWindowRows);
const TableSpan<SavedKey> savedLutEnable = spanOf(savedLutEnableRows);
const TableSpan<SavedKey> savedWhiteBalanceGreenFirst = spanOf(savedWhiteBalanceGreenFirstRows);
const TableSpan<SavedKey> savedWhiteBalanceRedFirst = spanOf(savedWhiteBalanceRedFirstRows);
const TableSpan<SavedKey> savedTriggerStart = spanOf(savedTriggerStartRows);
const TableSpan<SavedKey> savedTriggerTiming = spanOf(savedTriggerTimingRows);
const TableSpan<SavedKey> savedTriggerOutputs = spanOf(savedTriggerOutputsRows);
const TableSpan<DefaultStep> defaultImageHead = spanOf(defaultImageHeadRows);
const TableSpan<DefaultStep> defaultSelectMode = spanOf(defaultSelectModeRows);
const TableSpan<DefaultStep> defaultLutType = spanOf(defaultLutTypeRows);
const TableSpan<DefaultStep> defaultWhiteBalanceGreenFirst = spanOf(defaultWhiteBalanceGreenFirstRows);
const TableSpan<DefaultStep> defaultWhiteBalanceRedFirst = spanOf(defaultWhiteBalanceRedFirstRows);
const TableSpan<DefaultStep> defaultTriggerStart = spanOf(defaultTriggerStartRows);
const TableSpan<DefaultStep> defaultTriggerTiming = spanOf(defaultTriggerTimingRows);
const TableSpan<DefaultStep> defaultTriggerOutputs = spanOf(defaultTriggerOutputsRows);

}  // namespace orbi::area
