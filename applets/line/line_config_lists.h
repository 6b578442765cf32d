// Pieces of the line-scan applets' start-up defaults and configuration section that both
// deliverables share; each deliverable composes its lists from them and its own pieces.
#pragma once

#include "applets/common/config_engine.h"
#include "applets/common/shared_config_lists.h"
#include "applets/line/line_parameters.h"

namespace orbi::line {

using common::DefaultStep;
using common::SavedKey;
using common::TableSpan;

// The start values of the model's own read-write rows as start-up steps.
inline constexpr DefaultStep lineStartSteps[] = {ORBI_LINE_PARAMETERS(ORBI_START_STEP)};

// The step that sets a parameter to its row's start value.
constexpr DefaultStep startValue(common::SdkParameterId id) {
    return common::startStep(common::spanOf(lineStartSteps), id);
}

// Keys of the section, in file order within each piece (the debug, output-format and simulator
// pieces are the area-scan applets' too: shared_config_lists.h); loading applies them in the same
// order.
extern const TableSpan<SavedKey> savedHead;     // timeout, pixel format, trigger packet mode
extern const TableSpan<SavedKey> savedWindow;   // vantage point to vertical offset
extern const TableSpan<SavedKey> savedColour;   // white balance and the lookup-table switch
extern const TableSpan<SavedKey> savedTrigger;  // line trigger to the custom signal events

// Start-up defaults, in setter order within each piece.
extern const TableSpan<DefaultStep> defaultTimeout;
extern const TableSpan<DefaultStep> defaultPacketMode;
extern const TableSpan<DefaultStep> defaultWindow;
extern const TableSpan<DefaultStep> defaultDebugFile;
extern const TableSpan<DefaultStep> defaultSelectMode;  // the simulator's, between the shared pieces
extern const TableSpan<DefaultStep> defaultColour;
extern const TableSpan<DefaultStep> defaultLutType;
extern const TableSpan<DefaultStep> defaultTrigger;  // line trigger to the custom signal events

}  // namespace orbi::line
