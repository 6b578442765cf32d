// Pieces of the area-scan applets' start-up defaults and configuration section that the
// deliverables share; each deliverable composes its lists from them and its own pieces.
#pragma once

#include "applets/area/area_parameters.h"
#include "applets/common/config_engine.h"
#include "applets/common/shared_config_lists.h"

namespace orbi::area {

using common::DefaultStep;
using common::SavedKey;
using common::TableSpan;

// The start values of the model's own read-write rows as start-up steps.
inline constexpr DefaultStep areaStartSteps[] = {ORBI_AREA_PARAMETERS(ORBI_START_STEP)};

// The step that sets a parameter to its row's start value.
constexpr DefaultStep startValue(common::SdkParameterId id) {
    return common::startStep(common::spanOf(areaStartSteps), id);
}

// Keys of the section, in file order within each piece (the debug, output-format and simulator
// pieces are the line-scan applets' too: shared_config_lists.h).
extern const TableSpan<SavedKey> savedTimeout;
extern const TableSpan<SavedKey> savedPixelFormat;
extern const TableSpan<SavedKey> savedWindow;  // vantage point to y offset
extern const TableSpan<SavedKey> savedLutEnable;
extern const TableSpan<SavedKey> savedWhiteBalanceGreenFirst;
extern const TableSpan<SavedKey> savedWhiteBalanceRedFirst;
extern const TableSpan<SavedKey> savedTriggerStart;   // trigger mode, state and rate
extern const TableSpan<SavedKey> savedTriggerTiming;  // trigger input to the pulse-form generators
extern const TableSpan<SavedKey> savedTriggerOutputs;

// Start-up defaults, in setter order within each piece.
extern const TableSpan<DefaultStep> defaultImageHead;   // vantage point to offsets
extern const TableSpan<DefaultStep> defaultSelectMode;  // the simulator's, between the shared pieces
extern const TableSpan<DefaultStep> defaultLutType;
extern const TableSpan<DefaultStep> defaultWhiteBalanceGreenFirst;
extern const TableSpan<DefaultStep> defaultWhiteBalanceRedFirst;
extern const TableSpan<DefaultStep> defaultTriggerStart;
extern const TableSpan<DefaultStep> defaultTriggerTiming;
extern const TableSpan<DefaultStep> defaultTriggerOutputs;

}  // namespace orbi::area
