// SDK-parameter rows that the area-scan and line-scan applets share (sdk_parameter_rows.cpp); the
// sizes are part of the declarations so that a span of them is a constant.
#pragma once

#include "applets/common/sdk_parameter_row.h"

namespace orbi::common {

extern const SdkParameterRow sdkRowsBase[31];
extern const SdkParameterRow sdkRowsCamera[2];
extern const SdkParameterRow sdkRowsDebug[13];
extern const SdkParameterRow sdkRowsImageWindow[9];
extern const SdkParameterRow sdkRowsOutputAndSimulator[21];
extern const SdkParameterRow sdkRowsLut[4];
extern const SdkParameterRow sdkRowsColourLutValues[3];
extern const SdkParameterRow sdkRowsProcessing[6];
extern const SdkParameterRow sdkRowsLutEnable[1];
extern const SdkParameterRow sdkRowsRgbWhiteBalance[3];
extern const SdkParameterRow sdkRowsGreyLutValue[1];

}  // namespace orbi::common
