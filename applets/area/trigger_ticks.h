// The trigger design counts every time in ticks of one clock, whose length a deliverable gives
// (TriggerProfile). These conversions between the SDK's units (hertz, microseconds) and ticks are
// the only place that knows how the design rounds; the setters, their timing checks and the
// getters all go through them, so a check sees exactly the value the design will hold.
#pragma once

#include <cstdint>

namespace orbi::area {

// What differs between the area-scan deliverables' trigger designs.
struct TriggerProfile {
    double tickNs;       // length of one tick
    double minimumRate;  // FG_TRIGGER_FRAMESPERSECOND limits, hertz
    double maximumRate;
    std::int32_t pulsePauseNs;  // wait after each software trigger pulse
};

// The largest tick count a design parameter holds.
constexpr std::uint64_t MAX_TICKS = 0xffffffffull;
// The generator adds this many ticks to its minimum period.
constexpr std::uint64_t GENERATOR_PERIOD_OFFSET = 9;
// The debounce counts in units of three ticks.
constexpr double DEBOUNCE_TICKS = 3.0;

// The trigger clock of the area-scan designs unless a deliverable's profile gives another; the
// model's tree rows give their steps in its ticks, and a deliverable with another clock gives its own
// steps in its overlay.
inline constexpr double STANDARD_TICK_NS = 8.0;

// One tick in microseconds, the step of a time that the design counts in ticks.
constexpr double tickMicroseconds(double tickNs) {
    return tickNs / 1000.0;
}
inline constexpr double STANDARD_TICK_US = tickMicroseconds(STANDARD_TICK_NS);

// Whole ticks of one generator period at a rate, truncated: 1 / ((rate x tick) x 1e-9).
std::uint64_t periodTicks(double rate, double tickNs);
// The rate the getter reports for a cached rate: the period's round trip, without truncation.
double rateRoundTrip(double rate, double tickNs);

// Microseconds to the nearest whole tick (halves upward, as the value is never negative); the value
// must be finite.
std::uint64_t microsecondsToTicks(double microseconds, double tickNs);
double ticksToMicroseconds(std::uint64_t ticks, double tickNs);

// The debounce time to the nearest unit of three ticks, and back. A time whose nearest unit would
// read back above the maximum takes the largest unit within it, so that the getter and a saved
// file stay within the limits the setter checks.
std::uint64_t debounceUnits(double microseconds, double tickNs, double maximumMicroseconds);
double debounceMicroseconds(std::uint64_t units, double tickNs);

// A measured period in ticks as a frequency in hertz; no period measured (0) reads 0 Hz.
double frequencyOfPeriod(std::uint32_t ticks, double tickNs);

}  // namespace orbi::area
