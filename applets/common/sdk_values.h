// Values of the SDK's switch, polarity and apply parameters and the node access values, as the
// handlers of both models use them; and the design's number of a trigger input.
#pragma once

#include <cstdint>

namespace orbi::common {

constexpr std::int32_t FG_OFF = 0;
constexpr std::int32_t FG_ON = 1;
constexpr std::int32_t FG_LOW = 0;
constexpr std::int32_t FG_HIGH = 1;
constexpr std::int32_t FG_APPLY = 1;
constexpr std::int32_t NODE_READ_ONLY = 1;
constexpr std::int32_t NODE_WRITABLE = 7;

// The design's input number of a trigger input source: GPI 0 to 7 as 0 to 7, front GPI 0 to 3
// (16 to 19) as 8 to 11, the software source (below 0) as 0.
constexpr std::uint32_t inputSelectCode(std::int32_t source) {
    return source >= 16 ? static_cast<std::uint32_t>(source - 8)
           : source < 0 ? 0u
                        : static_cast<std::uint32_t>(source);
}

}  // namespace orbi::common
