// How the SDK's trigger-source codes reach the design: the select value of the design input a code
// stands for and whether the code inverts it, and the code a board output reports.
#pragma once

#include <cstdint>

namespace orbi::area {

// The pulse-form generators' short codes (0-3, inverted 6-9) as their camera-A codes (50-53, 60-63);
// every other code unchanged.
std::uint32_t remapTriggerOutSource(std::uint32_t code);
// The design input a code selects; 0 for a code the design has no input for.
std::uint32_t triggerSourceToSelectValue(std::uint32_t code);
// 1 for the inverted codes, else 0.
std::uint32_t isInvertedTriggerSource(std::uint32_t code);

}  // namespace orbi::area
