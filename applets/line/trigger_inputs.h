// What the line-scan trigger handlers share: the SDK's switch values and node access values, the
// debouncing limits, the image trigger modes and the nodes of the shaft encoder.
#pragma once

#include <cstdint>

#include "applets/common/sdk_ids.h"
#include "applets/common/sdk_values.h"
#include "applets/line/line_limits.h"

namespace orbi::line {

using common::FG_APPLY;
using common::FG_HIGH;
using common::FG_LOW;
using common::FG_OFF;
using common::FG_ON;
using common::inputSelectCode;
using common::NODE_READ_ONLY;
using common::NODE_WRITABLE;
constexpr std::int32_t TRGINSOFTWARE = -1;

// Image trigger modes.
constexpr std::int32_t FREE_RUN = 0;
constexpr std::int32_t ASYNC_TRIGGER = 2;
constexpr std::int32_t ASYNC_GATED = 5;
constexpr std::int32_t ASYNC_GATED_MULTIFRAME = 6;
constexpr std::int32_t ASYNC_TRIGGER_MULTIFRAME = 8;

// Output polarities travel inverted: the design's flag is 1 for an active-low output.
constexpr std::uint32_t activeLowFlag(std::int32_t polarity) {
    return polarity == FG_LOW ? 1u : 0u;
}

// The parameters of the shaft encoder, writable only while it is on, in their order.
constexpr common::SdkParameterId shaftEncoderNodes[] = {
    FG_SHAFTENCODERMODE, FG_SHAFTENCODERINSRC, FG_SHAFTENCODERLEADING, FG_SHAFTENCODER_COMPENSATION_ENABLE,
    FG_SHAFTENCODER_COMPENSATION_COUNT};

}  // namespace orbi::line
