/*
 * Implements the tick conversions in double arithmetic. Rates become periods by truncation,
 * microsecond times round to the nearest tick, and debounce times round to units of three ticks,
 * stepping back one unit when the rounded time would exceed the maximum.
 */
#include "applets/area/trigger_ticks.h"

#include <cmath>

namespace orbi::area {

std::uint64_t periodTicks(double rate, double tickNs) {
    // Truncates: 1000 Hz at 8 ns gives 125000, and 300 Hz gives 416666.
    return static_cast<std::uint64_t>(1.0 / ((rate * tickNs) * 1e-9));
}

double rateRoundTrip(double rate, double tickNs) {
    // Algebraically equal to rate, so it differs from the input only by floating rounding.
    return 1.0 / ((1.0 / (rate * tickNs * 1e-9)) * tickNs * 1e-9);
}

std::uint64_t microsecondsToTicks(double microseconds, double tickNs) {
    return static_cast<std::uint64_t>(std::llround(microseconds * 1000.0 / tickNs));
}

double ticksToMicroseconds(std::uint64_t ticks, double tickNs) {
    return static_cast<double>(ticks) * tickNs / 1000.0;
}

std::uint64_t debounceUnits(double microseconds, double tickNs, double maximumMicroseconds) {
    const auto units =
        static_cast<std::uint64_t>(std::llround(microseconds * 1000.0 / (tickNs * DEBOUNCE_TICKS)));
    // The nearest unit lies less than half a unit above the maximum, so the one below is within it.
    if (units > 0 && debounceMicroseconds(units, tickNs) > maximumMicroseconds) return units - 1;
    return units;
}

double debounceMicroseconds(std::uint64_t units, double tickNs) {
    return static_cast<double>(units) * tickNs * DEBOUNCE_TICKS / 1000.0;
}

double frequencyOfPeriod(std::uint32_t ticks, double tickNs) {
    if (ticks == 0) return 0.0;
    return 1.0 / ((static_cast<double>(ticks) * tickNs) * 1e-9);
}

}  // namespace orbi::area
