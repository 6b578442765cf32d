// The fixed limits of the line model's own parameters, which their tree rows show and their setters
// check.
#pragma once

#include <cstdint>

namespace orbi::line {

// Debouncing of the line and image trigger inputs, microseconds.
inline constexpr double MIN_DEBOUNCE_US = 0.008;
inline constexpr double MAX_DEBOUNCE_US = 30.0;
// Line trigger downscale and its phase.
inline constexpr std::int32_t MAX_LINE_DOWNSCALE = 255;
// ExSync: the shortest period or exposure, and the longest period, microseconds.
inline constexpr double MIN_EXSYNC_TIME_US = 0.512;
inline constexpr double MAX_LINE_PERIOD_US = 2097.144;
// The legacy digital output: -1 (none) or the output 0 to 3.
inline constexpr std::int32_t MIN_DIGIO_OUTPUT = -1;
inline constexpr std::int32_t MAX_DIGIO_OUTPUT = 3;

}  // namespace orbi::line
