/*
 * Defines the saved-key and start-up pieces declared in shared_config_lists.h. Each saved key
 * pairs a parameter with how loading uses it; a stored key also names the parameter that applies
 * it and, where given, the mode value in which it takes effect. The start-up pieces take each
 * value from the parameter's shared row through startStep.
 */
#include "applets/common/shared_config_lists.h"

#include "applets/common/lut_profile.h"

namespace orbi::common {

namespace {

constexpr KeyUse W = KeyUse::Written;
constexpr KeyUse S = KeyUse::Stored;
constexpr KeyUse SA = KeyUse::StoredApplied;

// The simulator's select modes: the sizes take effect in every mode, each timing value in its own.
constexpr std::int32_t kPixelFrequencyMode = 0;
constexpr std::int32_t kLineRateMode = 1;
constexpr std::int32_t kFrameRateMode = 2;

// With an empty model list only the shared rows are searched, so in these constexpr arrays an id
// without a shared read-write row makes startStep throw and fails to compile.
constexpr DefaultStep startValue(SdkParameterId id) {
    return startStep({}, id);
}

const SavedKey debugRows[] = {
    {FG_DEBUGSOURCE, W}, {FG_DEBUGINENABLE, W}, {FG_DEBUGFILE, SA}, {FG_DEBUGOUTENABLE, W}};

// The sizes and gaps name the select mode with no mode value. Each rate names the mode number it
// belongs to, so the line rate, for one, goes with mode 1.
const SavedKey outputAndSimulatorRows[] = {
    {FG_FORMAT, SA},
    {FG_BITALIGNMENT, SA},
    {FG_CUSTOM_BIT_SHIFT_RIGHT, SA},
    {FG_CAMERASIMULATOR_ENABLE, SA},
    {FG_CAMERASIMULATOR_WIDTH, S, FG_CAMERASIMULATOR_SELECT_MODE},
    {FG_CAMERASIMULATOR_LINE_GAP, S, FG_CAMERASIMULATOR_SELECT_MODE},
    {FG_CAMERASIMULATOR_HEIGHT, S, FG_CAMERASIMULATOR_SELECT_MODE},
    {FG_CAMERASIMULATOR_FRAME_GAP, S, FG_CAMERASIMULATOR_SELECT_MODE},
    {FG_CAMERASIMULATOR_PATTERN, SA},
    {FG_CAMERASIMULATOR_PATTERN_OFFSET, SA},
    {FG_CAMERASIMULATOR_ROLL, SA},
    {FG_CAMERASIMULATOR_SELECT_MODE, SA},
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, S, FG_CAMERASIMULATOR_SELECT_MODE, kPixelFrequencyMode},
    {FG_CAMERASIMULATOR_LINERATE, S, FG_CAMERASIMULATOR_SELECT_MODE, kLineRateMode},
    {FG_CAMERASIMULATOR_FRAMERATE, S, FG_CAMERASIMULATOR_SELECT_MODE, kFrameRateMode},
    {FG_CAMERASIMULATOR_TRIGGER_MODE, SA},
    {FG_CAMERASIMULATOR_ACTIVE, W},
    {FG_CAMERASIMULATOR_PASSIVE, W},
    {FG_IMG_SELECT_PERIOD, SA},
    {FG_IMG_SELECT, SA},
};

// The custom file goes with LUT_TYPE_CUSTOM and the four processing values with
// LUT_TYPE_PROCESSING, both values of FG_LUT_TYPE.
const SavedKey lutRows[] = {
    {FG_LUT_TYPE, SA},
    {FG_LUT_CUSTOM_FILE, S, FG_LUT_TYPE, LUT_TYPE_CUSTOM},
    {FG_PROCESSING_OFFSET, S, FG_LUT_TYPE, LUT_TYPE_PROCESSING},
    {FG_PROCESSING_GAIN, S, FG_LUT_TYPE, LUT_TYPE_PROCESSING},
    {FG_PROCESSING_GAMMA, S, FG_LUT_TYPE, LUT_TYPE_PROCESSING},
    {FG_PROCESSING_INVERT, S, FG_LUT_TYPE, LUT_TYPE_PROCESSING},
};

// FG_FORMAT, the simulator sizes and rates and the select mode have no step in either half.
constexpr DefaultStep outputAndSimulatorHeadRows[] = {
    startValue(FG_BITALIGNMENT),
    startValue(FG_CUSTOM_BIT_SHIFT_RIGHT),
    startValue(FG_CAMERASIMULATOR_ENABLE),
    startValue(FG_CAMERASIMULATOR_PATTERN),
    startValue(FG_CAMERASIMULATOR_PATTERN_OFFSET),
    startValue(FG_CAMERASIMULATOR_ROLL),
};
constexpr DefaultStep outputAndSimulatorTailRows[] = {
    startValue(FG_CAMERASIMULATOR_TRIGGER_MODE), startValue(FG_IMG_SELECT_PERIOD), startValue(FG_IMG_SELECT)};

}  // namespace

const TableSpan<SavedKey> savedDebug = spanOf(debugRows);
const TableSpan<SavedKey> savedOutputAndSimulator = spanOf(outputAndSimulatorRows);
const TableSpan<SavedKey> savedLut = spanOf(lutRows);
const TableSpan<DefaultStep> defaultOutputAndSimulatorHead = spanOf(outputAndSimulatorHeadRows);
const TableSpan<DefaultStep> defaultOutputAndSimulatorTail = spanOf(outputAndSimulatorTailRows);

}  // namespace orbi::common
