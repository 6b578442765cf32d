// Pieces of the configuration section that the area-scan and line-scan applets save alike; each
// deliverable composes its lists from them and its model's pieces.
#pragma once

#include "applets/common/config_engine.h"

namespace orbi::common {

// Debug injection: the source, the switches and the file.
extern const TableSpan<SavedKey> savedDebug;
// Output format and bit shift, camera simulator and image selector. The simulator's sizes and
// rates are stored and take effect through the select mode, which applies them together.
extern const TableSpan<SavedKey> savedOutputAndSimulator;

// Lookup table: the type, and the file and processing values that it applies.
extern const TableSpan<SavedKey> savedLut;

// Start-up defaults of the output format and simulator keys, bit alignment to roll and trigger
// mode to image selector; the model's select mode goes between them.
extern const TableSpan<DefaultStep> defaultOutputAndSimulatorHead;
extern const TableSpan<DefaultStep> defaultOutputAndSimulatorTail;

}  // namespace orbi::common
