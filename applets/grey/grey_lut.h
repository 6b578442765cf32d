// The one grey lookup table of the grey deliverables: filled from the processing curve, loaded
// from the "[gray]" section of a LUT file, or saved there.
#pragma once

#include "applets/common/lut_profile.h"

namespace orbi::grey {

void applyGreyProcessingLut(common::AppletCore& core);
void applyGreyCustomLutFile(common::AppletCore& core, const char* path);
void saveGreyLutTableToFile(common::AppletCore& core, const char* path);

// The three above behind the interface the handlers call.
const common::LutRoutines& greyLutRoutines();

// The grey designs' one table, 16 bits in and out; the processing gain reaches 2^16.
inline constexpr double GREY_GAIN_MAXIMUM = 65536.0;
common::LutShape greyLutShape();

}  // namespace orbi::grey
