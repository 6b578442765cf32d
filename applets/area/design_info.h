// The design's description of its debug sources and of the inputs of its output-format selector,
// read once at start-up from the design's string parameters.
#pragma once

#include <cstddef>
#include <cstdint>

#include "applets/common/design_info.h"

namespace orbi::area {

using common::DesignStrings;
using common::readDebugSources;
using common::readOutputFormatInputs;

// The start values readDesignInfo gives after the records; they differ between deliverables.
struct DesignInfoStartValues {
    double simulatorMaxPixelRate;  // pixels per second
    double pixelFrequencyMaximum;  // MHz, the FG_CAMERASIMULATOR_PIXEL_FREQUENCY node's maximum
    // The Bayer order starts as that of the start pixel format.
    bool hasBayerOrder;
};

using common::START_SIMULATOR_FRAME_GAP;
using common::START_SIMULATOR_FRAME_RATE;
using common::START_SIMULATOR_HEIGHT;
using common::START_SIMULATOR_LINE_GAP;
using common::START_SIMULATOR_WIDTH;
// GPO 0 to 7, then front GPO 0 and 1.
constexpr std::int32_t START_TRIGGER_OUT_SOURCE_CODES[10] = {60, 61, 5, 5, 5, 5, 5, 5, 60, 61};

}  // namespace orbi::area
