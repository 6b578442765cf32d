// What the line-scan trigger handlers share: switch values, node access values, the image trigger
// modes, the input select code of a trigger input and the nodes of the shaft encoder.
#pragma once

#include <cstdint>

#include "applets/common/sdk_ids.h"

namespace orbi::line {

constexpr std::int32_t FG_OFF = 0;
constexpr std::int32_t FG_ON = 1;
constexpr std::int32_t FG_LOW = 0;
constexpr std::int32_t FG_HIGH = 1;
constexpr std::int32_t FG_APPLY = 1;
constexpr std::int32_t TRGINSOFTWARE = -1;
constexpr std::int32_t NODE_READ_ONLY = 1;
constexpr std::int32_t NODE_WRITABLE = 7;

// Debouncing of the line and image trigger inputs, microseconds.
constexpr double minimumDebounce = 0.008;
constexpr double maximumDebounce = 30.0;

// Image trigger modes.
constexpr std::int32_t FREE_RUN = 0;
constexpr std::int32_t ASYNC_TRIGGER = 2;
constexpr std::int32_t ASYNC_GATED = 5;
constexpr std::int32_t ASYNC_GATED_MULTIFRAME = 6;
constexpr std::int32_t ASYNC_TRIGGER_MULTIFRAME = 8;

// The design's input number of a trigger input source: GPI 0 to 7 as 0 to 7, front GPI 0 to 3
// (16 to 19) as 8 to 11, the software source as 0.
constexpr std::uint32_t inputSelectCode(std::int32_t source) {
    return source >= 16 ? static_cast<std::uint32_t>(source - 8)
           : source < 0 ? 0u
                        : static_cast<std::uint32_t>(source);
}

// Output polarities travel inverted: the design's flag is 1 for an active-low output.
constexpr std::uint32_t activeLowFlag(std::int32_t polarity) {
    return polarity == FG_LOW ? 1u : 0u;
}

// The parameters of the shaft encoder, writable only while it is on, in their order.
constexpr common::SdkParameterId shaftEncoderNodes[] = {
    common::FG_SHAFTENCODERMODE, common::FG_SHAFTENCODERINSRC, common::FG_SHAFTENCODERLEADING,
    common::FG_SHAFTENCODER_COMPENSATION_ENABLE, common::FG_SHAFTENCODER_COMPENSATION_COUNT};

}  // namespace orbi::line
