// Waits by busy-reading the performance counter, for waits too short for the scheduler.
#pragma once

#include <cstdint>

namespace orbi::templates::platform {

struct PreciseDuration {
    std::int64_t seconds;
    std::int32_t nanoseconds;
};

// Counter ticks to wait: nanoseconds are cut to whole microseconds first.
std::int64_t preciseSleepTicks(const PreciseDuration& duration, std::int64_t ticksPerSecond);
// Milliseconds slept when the system has no performance counter (32-bit arithmetic, low word of seconds).
std::uint32_t preciseSleepFallbackMilliseconds(const PreciseDuration& duration);

// Always 0; the second argument is not used.
int preciseSleep(const PreciseDuration* duration, const void* unused = nullptr);

}  // namespace orbi::templates::platform
