#include "applets/area/area_config_lists.h"

#include "applets/area/area_parameters.h"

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

const DefaultStep defaultImageHeadRows[] = {
    {FG_VANTAGEPOINT, 0}, {FG_SENSORWIDTH, 1024}, {FG_SENSORHEIGHT, 1024}, {FG_WIDTH, 1024},
    {FG_HEIGHT, 1024},    {FG_XOFFSET, 0},        {FG_YOFFSET, 0},
};

const DefaultStep defaultSelectModeRows[] = {{FG_CAMERASIMULATOR_SELECT_MODE, 2}};

const DefaultStep defaultLutTypeRows[] = {{FG_LUT_TYPE, 3}};

const DefaultStep defaultWhiteBalanceGreenFirstRows[] = {
    {FG_SCALINGFACTOR_GREEN, 1.0}, {FG_SCALINGFACTOR_RED, 1.0}, {FG_SCALINGFACTOR_BLUE, 1.0}};
const DefaultStep defaultWhiteBalanceRedFirstRows[] = {
    {FG_SCALINGFACTOR_RED, 1.0}, {FG_SCALINGFACTOR_BLUE, 1.0}, {FG_SCALINGFACTOR_GREEN, 1.0}};

const DefaultStep defaultTriggerStartRows[] = {
    {FG_AREATRIGGERMODE, 1}, {FG_TRIGGERSTATE, 2}, {FG_TRIGGER_FRAMESPERSECOND, 8.0}};

const DefaultStep defaultTriggerTimingRows[] = {
    {FG_TRIGGERIN_DEBOUNCE, 1.0},
    {FG_TRIGGERIN_SRC, 0},
    {FG_TRIGGERIN_POLARITY, 0},
    {FG_TRIGGERIN_DOWNSCALE, 1},
    {FG_TRIGGERIN_DOWNSCALE_PHASE, 0},
    {FG_TRIGGERIN_STATS_SOURCE, 0},
    {FG_TRIGGERIN_STATS_POLARITY, 0},
    {FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, 1},
    {FG_TRIGGER_MULTIPLY_PULSES, 1},
    {FG_TRIGGERQUEUE_MODE, 0},
    {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 2047},
    {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, 2},
    {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1},
    {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 0},
    {FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0},
    {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 4.0},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0},
    {FG_TRIGGER_PULSEFORMGEN1_DELAY, 0.0},
    {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 4.0},
    {FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 1},
    {FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 0},
    {FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.0},
    {FG_TRIGGER_PULSEFORMGEN2_WIDTH, 4.0},
    {FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 1},
    {FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 0},
    {FG_TRIGGER_PULSEFORMGEN3_DELAY, 0.0},
    {FG_TRIGGER_PULSEFORMGEN3_WIDTH, 4.0},
};

const DefaultStep defaultTriggerOutputsRows[] = {
    {FG_TRIGGERCAMERA_OUT_SELECT, 0},
    {FG_TRIGGERCAMERA_GPO0, 4},
    {FG_TRIGGERCAMERA_GPO1, 4},
    {FG_TRIGGERCAMERA_GPO2, 4},
    {FG_TRIGGERCAMERA_GPO3, 4},
    {FG_TRIGGERCAMERA_GPO4, 4},
    {FG_TRIGGERCAMERA_GPO5, 4},
    {FG_TRIGGERCAMERA_GPO6, 4},
    {FG_TRIGGERCAMERA_GPO7, 4},
    {FG_TRIGGEROUT_SELECT_GPO_0, 60},
    {FG_TRIGGEROUT_SELECT_GPO_1, 61},
    {FG_TRIGGEROUT_SELECT_GPO_2, 5},
    {FG_TRIGGEROUT_SELECT_GPO_3, 5},
    {FG_TRIGGEROUT_SELECT_GPO_4, 5},
    {FG_TRIGGEROUT_SELECT_GPO_5, 5},
    {FG_TRIGGEROUT_SELECT_GPO_6, 5},
    {FG_TRIGGEROUT_SELECT_GPO_7, 5},
    {FG_TRIGGEROUT_SELECT_FRONT_GPO_0, 60},
    {FG_TRIGGEROUT_SELECT_FRONT_GPO_1, 61},
    {FG_TRIGGEROUT_STATS_SOURCE, 0},
    {FG_TRIGGER_OUTPUT_EVENT_SELECT, 0},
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
