// The fixed limits of the trigger parameters, which their tree rows show and their setters check.
#pragma once

#include <cstdint>

#include "applets/area/trigger_ticks.h"

namespace orbi::area {

// Trigger input debounce, microseconds; its step is one debounce unit of the standard clock.
inline constexpr double MIN_DEBOUNCE_US = 0.048;
inline constexpr double MAX_DEBOUNCE_US = 1.512;
inline constexpr double DEBOUNCE_STEP_US = tickMicroseconds(DEBOUNCE_TICKS * STANDARD_TICK_NS);

inline constexpr std::uint32_t MAX_INPUT_DOWNSCALE = 2147483647;
inline constexpr std::uint32_t MAX_MULTIPLY_PULSES = 65535;
// Trigger queue fill-level event thresholds, pulses.
inline constexpr std::int32_t MIN_QUEUE_THRESHOLD = 2;
inline constexpr std::int32_t MAX_QUEUE_THRESHOLD = 2047;

// The pulse-form generators.
inline constexpr std::uint32_t MAX_PULSE_FORM_DOWNSCALE = 7;
inline constexpr double MIN_PULSE_FORM_DELAY_US = 0.0;
inline constexpr double MAX_PULSE_FORM_DELAY_US = 34000000.0;
inline constexpr double MIN_PULSE_FORM_WIDTH_US = 1.0;
inline constexpr double MAX_PULSE_FORM_WIDTH_US = 68000000.0;

}  // namespace orbi::area
