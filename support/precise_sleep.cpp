/*
 * Converts a seconds-and-nanoseconds duration into performance-counter ticks and spins on the
 * counter until that many ticks have passed since the start. When the system reports no counter
 * frequency, it sleeps for the duration in whole milliseconds instead.
 */
#include "support/precise_sleep.h"

#include "support/platform/os.h"

namespace orbi::templates::platform {

// Nanoseconds are truncated to whole microseconds before scaling. For example, 1 s and 1500 ns at
// 10,000,000 ticks per second give 1 × 10,000,000 / 1,000,000 + 10,000,000 = 10,000,010 ticks.
std::int64_t preciseSleepTicks(const PreciseDuration& duration, std::int64_t ticksPerSecond) {
    const std::int64_t microseconds = duration.nanoseconds / 1000;
    return microseconds * ticksPerSecond / 1000000 + duration.seconds * ticksPerSecond;
}

std::uint32_t preciseSleepFallbackMilliseconds(const PreciseDuration& duration) {
    const auto seconds = static_cast<std::uint32_t>(duration.seconds);
    return seconds * 1000u + static_cast<std::uint32_t>(duration.nanoseconds / 1000000);
}

int preciseSleep(const PreciseDuration* duration, const void*) {
    std::int64_t frequency = 0;
    if (!os::performanceFrequency(&frequency)) {
        os::sleepMilliseconds(preciseSleepFallbackMilliseconds(*duration));
        return 0;
    }
    const std::int64_t start = os::performanceCounter();
    const std::int64_t target = preciseSleepTicks(*duration, frequency);
    // Busy-wait: the requested waits are far below what a sleep can resolve.
    while (os::performanceCounter() - start < target) {
    }
    return 0;
}

}  // namespace orbi::templates::platform
