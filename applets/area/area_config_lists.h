// Pieces of the area-scan applets' start-up defaults and configuration section that the
// deliverables share; each deliverable composes its lists from them and its own pieces.
#pragma once

#include "applets/common/config_engine.h"

namespace orbi::area {

using common::DefaultStep;
using common::SavedKey;

// Keys of the section, in file order within each piece.
extern const SavedKey savedTimeout[1];
extern const SavedKey savedDebug[4];
extern const SavedKey savedPixelFormat[2];
extern const SavedKey savedImage[27];  // vantage point to image selector
extern const SavedKey savedLutEnable[1];
extern const SavedKey savedLut[6];
extern const SavedKey savedWhiteBalanceGreenFirst[3];
extern const SavedKey savedWhiteBalanceRedFirst[3];
extern const SavedKey savedTriggerStart[3];    // trigger mode, state and rate
extern const SavedKey savedTriggerTiming[27];  // trigger input to the pulse-form generators
extern const SavedKey savedTriggerOutputs[21];

// Start-up defaults, in setter order within each piece.
extern const DefaultStep defaultImageHead[7];   // vantage point to offsets
extern const DefaultStep defaultImageTail[10];  // bit alignment to image selector
extern const DefaultStep defaultLutType[1];
extern const DefaultStep defaultWhiteBalanceGreenFirst[3];
extern const DefaultStep defaultWhiteBalanceRedFirst[3];
extern const DefaultStep defaultTriggerStart[3];
extern const DefaultStep defaultTriggerTiming[28];
extern const DefaultStep defaultTriggerOutputs[21];

}  // namespace orbi::area
