// Fixed limits of shared parameters that both the tree node (shared_nodes.h) and the setter state:
// one value each, so that the range a caller reads is the range the setter takes. Limits that
// change at run time are the nodes' and their refreshes' alone.
#pragma once

#include <cstdint>

namespace orbi::common {

inline constexpr std::int32_t TIMEOUT_MINIMUM = 2;  // seconds
inline constexpr std::int32_t TIMEOUT_MAXIMUM = 2147483646;

inline constexpr std::uint32_t PATTERN_OFFSET_MAXIMUM = 255;  // a pixel value of the 8-bit pattern

inline constexpr std::int32_t IMG_SELECT_PERIOD_MINIMUM = 1;
inline constexpr std::int32_t IMG_SELECT_PERIOD_MAXIMUM = 256;
inline constexpr std::int32_t IMG_SELECT_MAXIMUM =
    IMG_SELECT_PERIOD_MAXIMUM - 1;  // a phase within the period

inline constexpr double PROCESSING_OFFSET_MINIMUM = -1.0;
inline constexpr double PROCESSING_OFFSET_MAXIMUM = 1.0;
// The processing gain's bound unless the deliverable's tables take more (LutShape::gainMaximum).
inline constexpr double PROCESSING_GAIN_MAXIMUM = 16384.0;
inline constexpr double PROCESSING_GAMMA_MINIMUM = -1000.0;
inline constexpr double PROCESSING_GAMMA_MAXIMUM = 1000.0;

// The design's white-balance gain register holds 12 bits with 10 after the point.
inline constexpr double WHITE_BALANCE_GAIN_STEP = 1.0 / 1024.0;
inline constexpr double WHITE_BALANCE_GAIN_MAXIMUM = 4095.0 / 1024.0;

}  // namespace orbi::common
