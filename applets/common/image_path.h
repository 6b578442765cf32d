// The constants of the image path that differ between deliverables.
#pragma once

#include <cstdint>

#include "applets/common/design_catalogue.h"

namespace orbi::common {

struct ImagePathConstants {
    std::uint32_t horizontalCap;          // x offset + width, vantage points without X mirror
    std::uint32_t verticalCap;            // y offset + height, vantage points without Y mirror
    std::uint32_t sensorWidthMaximum[2];  // vantage point 0 or 2, 1 or 3
    std::int32_t pixelColourClass;        // bits 8 to 15 of every FG_PIXELFORMAT code
    bool bayerPhase;                      // the design starts its colour reconstruction per phase
    std::int32_t outputShiftBits;         // right alignment keeps at most this many bits
    double simulatorClockPeriod;          // seconds per simulator clock
    double simulatorPixelFrequencyFixed;  // MHz reported outside pixel-frequency mode
    std::uint32_t simulatorWidthCap;      // simulator width plus line gap
    DesignParam whiteBalance[3];          // red, green, blue gain
};

}  // namespace orbi::common
