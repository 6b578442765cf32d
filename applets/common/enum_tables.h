// The enumeration tables that both applet models share: their rows are the entries of the
// enumeration nodes and the values the setters accept.
#pragma once

#include "applets/common/node_description.h"

namespace orbi::common {

extern const EnumTable yesNoTable;
extern const EnumTable onOffTable;
extern const EnumTable applyTable;
extern const EnumTable debugWriteFlagTable;
extern const EnumTable cxpTriggerPacketModeTable;
extern const EnumTable vantagePointTable;
extern const EnumTable bitAlignmentTable;
extern const EnumTable imageSourceTable;
extern const EnumTable simulatorPatternTable;
extern const EnumTable simulatorSpeedModeTable;
extern const EnumTable simulatorTriggerModeTable;
extern const EnumTable lutTypeTable;
extern const EnumTable lutImplementationTable;
extern const EnumTable busyFlagTable;
extern const EnumTable triggerInputSourceTable;
extern const EnumTable colorOutputFormatTable;

// Pixel and output formats that several deliverables share.
extern const EnumTable monoPixelFormatTable;
extern const EnumTable rgbPixelFormatTable;
extern const EnumTable greyOutputFormatTable;

}  // namespace orbi::common
