// Pieces of the line-scan applets' start-up defaults and configuration section that both
// deliverables share; each deliverable composes its lists from them and its own pieces.
#pragma once

#include "applets/common/config_engine.h"

namespace orbi::line {

using common::DefaultStep;
using common::SavedKey;

// Keys of the section, in file order within each piece; loading applies them in the same order but
// for the image piece.
extern const SavedKey savedHead[3];    // timeout, pixel format, trigger packet mode
extern const SavedKey savedWindow[7];  // vantage point to vertical offset
extern const SavedKey savedDebug[4];
extern const SavedKey savedImage[20];  // output format to image selector
// The same keys in the order loading applies them.
extern const SavedKey applyImage[20];
extern const SavedKey savedColour[4];    // white balance and the lookup-table switch
extern const SavedKey savedTrigger[76];  // lookup table to the custom signal events

// Start-up defaults, in setter order within each piece.
extern const DefaultStep defaultTimeout[1];
extern const DefaultStep defaultPacketMode[1];
extern const DefaultStep defaultWindow[7];
extern const DefaultStep defaultDebugFile[1];
extern const DefaultStep defaultImageTail[10];  // bit alignment to image selector
extern const DefaultStep defaultColour[4];
extern const DefaultStep defaultTrigger[61];  // lookup-table type to the custom signal events

}  // namespace orbi::line
