/*
 * Tests preciseSleep's conversion of a duration into performance-counter ticks, its
 * whole-millisecond fallback, and a real wait measured against the counter. Nanoseconds are cut to
 * whole microseconds before conversion.
 */
#include "support/precise_sleep.h"

#include <gtest/gtest.h>

#include "support/platform/os.h"

namespace {

using orbi::templates::platform::PreciseDuration;
using orbi::templates::platform::preciseSleep;
using orbi::templates::platform::preciseSleepFallbackMilliseconds;
using orbi::templates::platform::preciseSleepTicks;

TEST(PreciseSleep, TargetTicksCutNanosecondsToWholeMicroseconds) {
    struct Case {
        PreciseDuration duration;
        std::int64_t ticksPerSecond;
        std::int64_t ticks;
    };
    // Traced cases: {0,1500} is cut to 1 µs, giving 1000 ticks at 1e9 per second. {1,999999999} is
    // cut to 1999999 µs; times 3579545 and divided by 1e6 that is 7159086.42, truncated to
    // 7159086.
    const Case cases[] = {
        {{0, 80}, 1000000000, 0},  {{0, 999}, 1000000000, 0},    {{0, 1500}, 1000000000, 1000},
        {{0, 1500}, 10000000, 10}, {{2, 0}, 10000000, 20000000}, {{1, 999999999}, 3579545, 7159086},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(preciseSleepTicks(c.duration, c.ticksPerSecond), c.ticks)
            << c.duration.seconds << " s " << c.duration.nanoseconds << " ns at " << c.ticksPerSecond;
    }
}

TEST(PreciseSleep, FallbackSleepsWholeMilliseconds) {
    EXPECT_EQ(preciseSleepFallbackMilliseconds({0, 80}), 0u);
    // 2 s gives 2000 ms, and 3999999 ns gives only 3 whole ms, so 2003.
    EXPECT_EQ(preciseSleepFallbackMilliseconds({2, 3999999}), 2003u);
    // 0x100000001 has 1 in its low word, so the result is 1 s, or 1000 ms.
    EXPECT_EQ(preciseSleepFallbackMilliseconds({0x100000001LL, 0}), 1000u);  // low word of the seconds
}

TEST(PreciseSleep, WaitsAtLeastTheTargetTicks) {
    std::int64_t frequency = 0;
    // Without a counter frequency, no tick target can be computed.
    if (!orbi::os::performanceFrequency(&frequency)) GTEST_SKIP() << "no performance counter";
    const PreciseDuration duration{0, 1500};
    const std::int64_t start = orbi::os::performanceCounter();
    EXPECT_EQ(preciseSleep(&duration, nullptr), 0);
    // Elapsed ticks must reach the 1 µs target at the measured frequency.
    EXPECT_GE(orbi::os::performanceCounter() - start, preciseSleepTicks(duration, frequency));
    const PreciseDuration tiny{0, 80};
    // 80 ns is cut to zero ticks, and the call with the default second argument still returns 0.
    EXPECT_EQ(preciseSleep(&tiny), 0);
}

}  // namespace
