// The trigger generator's rate and the four pulse-form generators (downscale, phase, delay,
// width), with the timing rule that keeps every pulse form within one trigger period.
#include <algorithm>

#include "applets/area/fg_zo_wrapper_impl.h"
#include "applets/area/node_table.h"
#include "applets/area/trigger_design.h"
#include "applets/area/trigger_limits.h"
#include "applets/area/trigger_ticks.h"
#include "applets/common/setter.h"

namespace orbi::area {

using namespace trigger;
using common::commit;
using common::outValue;
using common::refuse;
using common::SdkParameterId;
using common::within;

namespace {

// Size of pulseForms and the loop bound the rate setter uses when it checks each generator against
// a new period.
constexpr std::int32_t GENERATOR_COUNT = 4;

// One pulse-form generator: its cached values, design parameters and SDK ids.
struct PulseForm {
    // Cached downscale; it is the upper bound for the phase, which must stay below it.
    std::int32_t FgZoWrapperImpl::*downscale;
    // Cached phase, counted from 0; the design holds it as phase + 1.
    std::int32_t FgZoWrapperImpl::*phase;
    // The caller's delay in microseconds; the getter reports the tick-rounded design value
    // instead.
    double FgZoWrapperImpl::*delay;
    // The caller's width in microseconds; the getter likewise reports the design value.
    double FgZoWrapperImpl::*width;
    DesignParam downscaleParam;
    // Receives phase + 1, the selected pulse counted from 1.
    DesignParam selectedPulseParam;
    // Holds the delay in ticks.
    DesignParam delayParam;
    // Holds the width in ticks.
    DesignParam widthParam;
    // Node whose minimum setPhase moves to phase + 1.
    SdkParameterId downscaleId;
    // Node whose maximum setDownscale moves to downscale - 1.
    SdkParameterId phaseId;
};

// Builds generator g's row by pasting g into each member name, design path and SDK id.
#define ORBI_PULSE_FORM(g)                                                                                                \
    PulseForm {                                                                                                           \
        &FgZoWrapperImpl::cached_FG_TRIGGER_PULSEFORMGEN##g##_DOWNSCALE,                                                  \
            &FgZoWrapperImpl::cached_FG_TRIGGER_PULSEFORMGEN##g##_DOWNSCALE_PHASE,                                        \
            &FgZoWrapperImpl::cached_FG_TRIGGER_PULSEFORMGEN##g##_DELAY,                                                  \
            &FgZoWrapperImpl::cached_FG_TRIGGER_PULSEFORMGEN##g##_WIDTH,                                                  \
            DesignParam::                                                                                                 \
                Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator##g##_Downscale_Downscale,     \
            DesignParam::                                                                                                 \
                Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator##g##_Downscale_SelectedPulse, \
            DesignParam::                                                                                                 \
                Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator##g##_Delay_Delay_Width,       \
            DesignParam::                                                                                                 \
                Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator##g##_Width_Width,             \
            FG_TRIGGER_PULSEFORMGEN##g##_DOWNSCALE, FG_TRIGGER_PULSEFORMGEN##g##_DOWNSCALE_PHASE                          \
    }

// Indexed by generator number; PulseFormAccess keeps a reference into it, which static storage
// keeps valid.
const PulseForm pulseForms[GENERATOR_COUNT] = {ORBI_PULSE_FORM(0), ORBI_PULSE_FORM(1), ORBI_PULSE_FORM(2),
                                               ORBI_PULSE_FORM(3)};
#undef ORBI_PULSE_FORM

// Period in microseconds; at 1000 Hz this is 1000 us.
double periodMicroseconds(double rate) {
    return 1000000.0 / rate;
}

// What generator g needs of a trigger period, with its delay and width as the design holds them.
double demand(double delayUs, double widthUs, std::uint32_t downscale) {
    // The delay and width are each divided by the downscale, and the larger share is the demand.
    // For example, delay 300 us and width 100 us at n = 4 demand max(0, 25, 75) = 75 us, which
    // fits inside a 1000 us period.
    const auto n = static_cast<double>(downscale);
    return std::max({0.0, widthUs / n, delayUs / n});
}

// A delay or width in design ticks; false for a count that does not fit the design, which is
// refused rather than cut to its low bits.
bool ticksOf(double microseconds, double tickNs, std::uint64_t minimum, std::uint32_t& ticks) {
    // A count below the minimum is raised to it, so a delay that rounds to 0 ticks is held as 1.
    const std::uint64_t count = std::max(microsecondsToTicks(microseconds, tickNs), minimum);
    // The cast happens before the range test, so ticks only means something when the function
    // returns true.
    ticks = static_cast<std::uint32_t>(count);
    // MAX_TICKS is the largest uint32, so a true result means the cast kept every bit.
    return count <= MAX_TICKS;
}

// A delay of 0 ticks is raised to one.
constexpr std::uint64_t MIN_DELAY_TICKS = 1;
// Widths may be held as 0 ticks.
constexpr std::uint64_t MIN_WIDTH_TICKS = 0;

// Binds the wrapper to one generator's row so the setters and getters share the design reads and
// the timing rule. It is built afresh for each call and holds no state of its own.
class PulseFormAccess {
public:
    PulseFormAccess(FgZoWrapperImpl& w, std::int32_t g) : w_(w), form_(pulseForms[g]) {}

    // The tick length comes from the deliverable's trigger profile, so the same microseconds map
    // to different tick counts on different designs.
    double tick() const { return w_.definition().trigger.tickNs; }
    std::uint32_t downscale() const { return static_cast<std::uint32_t>(w_.*form_.downscale); }
    std::uint32_t phase() const { return static_cast<std::uint32_t>(w_.*form_.phase); }
    // Reads the design, not the cache, so the value includes tick rounding: 1.003 us at an 8 ns
    // tick is held as 125 ticks and reads back as 1.0 us.
    double delayHeld() { return ticksToMicroseconds(w_.readDesignUInt32(form_.delayParam), tick()); }
    double widthHeld() { return ticksToMicroseconds(w_.readDesignUInt32(form_.widthParam), tick()); }
    // The test is strict, so a demand equal to the period does not fit; it uses the cached rate,
    // the one currently in force.
    bool fits(double delayUs, double widthUs, std::uint32_t n) const {
        return periodMicroseconds(w_.cached_FG_TRIGGER_FRAMESPERSECOND) > demand(delayUs, widthUs, n);
    }

    // The downscale may not fall to or below the phase: with phase 2 the smallest accepted
    // downscale is 3.
    std::int32_t setDownscale(std::int32_t value, bool throwOnError) {
        const auto n = static_cast<std::uint32_t>(value);
        if (n < phase() + 1 || n > MAX_PULSE_FORM_DOWNSCALE) return refuse(ERR_OUT_OF_RANGE, throwOnError);
        const std::int32_t result = commit(w_, w_.*form_.downscale, value, throwOnError, [&] {
            // Checks the held delay and width against the new downscale; throwing here skips the
            // design write.
            if (!fits(delayHeld(), widthHeld(), n)) throwError(ERR_INVALID_COMBINATION);
            w_.writeDesignUInt32(form_.downscaleParam, n);
        });
        // Only after success does the phase node's maximum become n - 1, so the tree's limits
        // follow the accepted downscale.
        if (result == 0) w_.setNodeMaximum(form_.phaseId, static_cast<double>(n - 1));
        return result;
    }

    std::int32_t setPhase(std::int32_t value, bool throwOnError) {
        const auto p = static_cast<std::uint32_t>(value);
        // The phase must stay below the downscale: downscale 4 admits phases 0-3.
        if (p > downscale() - 1) return refuse(ERR_OUT_OF_RANGE, throwOnError);
        const std::int32_t result = commit(w_, w_.*form_.phase, value, throwOnError,
                                           [&] { w_.writeDesignUInt32(form_.selectedPulseParam, p + 1); });
        // Moves the downscale node's minimum to phase + 1, the same bound setDownscale enforces.
        if (result == 0) w_.setNodeMinimum(form_.downscaleId, static_cast<double>(p + 1));
        return result;
    }

    // The check compares the delay the design will hold, so that re-applying the rate later sees the
    // same numbers as this check.
    std::int32_t setDelay(double value, bool throwOnError) {
        // The microsecond range is checked first, then the tick count.
        if (!within(value, MIN_PULSE_FORM_DELAY_US, MAX_PULSE_FORM_DELAY_US))
            return refuse(ERR_OUT_OF_RANGE, throwOnError);
        std::uint32_t ticks = 0;
        // A delay whose tick count exceeds MAX_TICKS is refused here rather than cut to 32 bits.
        if (!ticksOf(value, tick(), MIN_DELAY_TICKS, ticks)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
        return commit(w_, w_.*form_.delay, value, throwOnError, [&] {
            // Example: at 1000 Hz, with downscale 1 and a held width of 100 us, a delay of 1000 us
            // demands exactly the period. It is refused with ERR_TIMING_CONFLICT.
            if (!fits(ticksToMicroseconds(ticks, tick()), widthHeld(), downscale()))
                throwError(ERR_TIMING_CONFLICT);
            // Written only after the check passes; the cache keeps the caller's microseconds and
            // the design keeps the ticks.
            w_.writeDesignUInt32(form_.delayParam, ticks);
        });
    }

    std::int32_t setWidth(double value, bool throwOnError) {
        if (!within(value, MIN_PULSE_FORM_WIDTH_US, MAX_PULSE_FORM_WIDTH_US))
            return refuse(ERR_OUT_OF_RANGE, throwOnError);
        std::uint32_t ticks = 0;
        // Unlike the delay, a width that rounds to 0 ticks stays 0.
        if (!ticksOf(value, tick(), MIN_WIDTH_TICKS, ticks)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
        return commit(w_, w_.*form_.width, value, throwOnError, [&] {
            // Same rule as setDelay, with the new width in ticks and the delay as the design holds
            // it.
            if (!fits(delayHeld(), ticksToMicroseconds(ticks, tick()), downscale()))
                throwError(ERR_TIMING_CONFLICT);
            w_.writeDesignUInt32(form_.widthParam, ticks);
        });
    }

    // The largest demand of this generator at its current values.
    double currentDemand() { return demand(delayHeld(), widthHeld(), downscale()); }

private:
    FgZoWrapperImpl& w_;
    // Refers into pulseForms, so it stays valid for the life of the access object.
    const PulseForm& form_;
};

}  // namespace

std::int32_t FgZoWrapperImpl::set_FG_TRIGGER_FRAMESPERSECOND(double value, bool throwOnError) {
    const TriggerProfile& profile = definition().trigger;
    if (!within(value, profile.minimumRate, profile.maximumRate))
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // Example: 1000 Hz at 8 ns gives 1 / (8000e-9) = 125000 ticks, and 124991 is written to
    // MinimumPeriod.
    const std::uint64_t ticks = periodTicks(value, profile.tickNs);
    // The period must exceed the offset so the subtraction leaves at least one tick, and the
    // result must fit 32 bits.
    if (ticks < GENERATOR_PERIOD_OFFSET + 1 || ticks - GENERATOR_PERIOD_OFFSET > MAX_TICKS)
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached_FG_TRIGGER_FRAMESPERSECOND, value, throwOnError, [&] {
        // Each generator's demand is read from the design, so a long delay or width already set
        // can block a faster rate.
        double largest = 0.0;
        for (std::int32_t g = 0; g < GENERATOR_COUNT; ++g) {
            largest = std::max(largest, PulseFormAccess(*this, g).currentDemand());
        }
        // Written as !(a > b), so a period equal to the demand is refused, matching fits().
        if (!(periodMicroseconds(value) > largest)) throwError(ERR_TIMING_CONFLICT);
        // The cache takes the new rate through commit, while the design gets the truncated period
        // minus the generator's offset.
        writeDesignUInt32(MinimumPeriod, static_cast<std::uint32_t>(ticks - GENERATOR_PERIOD_OFFSET));
    });
}

void FgZoWrapperImpl::get_FG_TRIGGER_FRAMESPERSECOND(double* out) {
    // Reports the round trip of the cached rate instead of the truncated tick period, so 1000 Hz
    // reads back as 1000 up to floating rounding.
    outValue(out) = rateRoundTrip(cached_FG_TRIGGER_FRAMESPERSECOND, definition().trigger.tickNs);
}

void FgZoWrapperImpl::reapplyTriggerRate() {
    // Re-runs the whole setter with throwOnError true, so the timing check and the MinimumPeriod
    // write repeat against the current generators and tick.
    set_FG_TRIGGER_FRAMESPERSECOND(cached_FG_TRIGGER_FRAMESPERSECOND, true);
}

void FgZoWrapperImpl::get_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS(std::int32_t* out) {
    std::int32_t& result = outValue(out);
    // The generator never exceeds its own period.
    if (cached_FG_AREATRIGGERMODE == ATM_GENERATOR) {
        result = 0;
        return;
    }
    // In the other modes the bit is read live from QueueStatus and reduced to 0 or 1.
    result = (readDesignUInt32(QueueStatus) & STATUS_PERIOD_EXCEEDED) != 0 ? 1 : 0;
}

std::int32_t FgZoWrapperImpl::set_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR(std::int32_t value,
                                                                          bool throwOnError) {
    if (!applyTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // Writes MODE_CLEAR to ClearOverride while the cache records value.
    return commitWrite(cached_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, value, ClearOverride, MODE_CLEAR,
                       throwOnError);
}

void FgZoWrapperImpl::get_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR(std::int32_t* out) {
    outValue(out) = cached_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR;
}

// Each handler builds a fresh PulseFormAccess for generator g. The delay and width getters read
// the design, while the downscale and phase getters read the cache.
#define ORBI_PULSE_FORM_HANDLERS(g)                                                                         \
    std::int32_t FgZoWrapperImpl::set_FG_TRIGGER_PULSEFORMGEN##g##_DOWNSCALE(std::int32_t value,            \
                                                                             bool throwOnError) {           \
        return PulseFormAccess(*this, g).setDownscale(value, throwOnError);                                 \
    }                                                                                                       \
    void FgZoWrapperImpl::get_FG_TRIGGER_PULSEFORMGEN##g##_DOWNSCALE(std::int32_t* out) {                   \
        outValue(out) = cached_FG_TRIGGER_PULSEFORMGEN##g##_DOWNSCALE;                                      \
    }                                                                                                       \
    std::int32_t FgZoWrapperImpl::set_FG_TRIGGER_PULSEFORMGEN##g##_DOWNSCALE_PHASE(std::int32_t value,      \
                                                                                   bool throwOnError) {     \
        return PulseFormAccess(*this, g).setPhase(value, throwOnError);                                     \
    }                                                                                                       \
    void FgZoWrapperImpl::get_FG_TRIGGER_PULSEFORMGEN##g##_DOWNSCALE_PHASE(std::int32_t* out) {             \
        outValue(out) = cached_FG_TRIGGER_PULSEFORMGEN##g##_DOWNSCALE_PHASE;                                \
    }                                                                                                       \
    std::int32_t FgZoWrapperImpl::set_FG_TRIGGER_PULSEFORMGEN##g##_DELAY(double value, bool throwOnError) { \
        return PulseFormAccess(*this, g).setDelay(value, throwOnError);                                     \
    }                                                                                                       \
    void FgZoWrapperImpl::get_FG_TRIGGER_PULSEFORMGEN##g##_DELAY(double* out) {                             \
        double& result = outValue(out);                                                                     \
        result = PulseFormAccess(*this, g).delayHeld();                                                     \
    }                                                                                                       \
    std::int32_t FgZoWrapperImpl::set_FG_TRIGGER_PULSEFORMGEN##g##_WIDTH(double value, bool throwOnError) { \
        return PulseFormAccess(*this, g).setWidth(value, throwOnError);                                     \
    }                                                                                                       \
    void FgZoWrapperImpl::get_FG_TRIGGER_PULSEFORMGEN##g##_WIDTH(double* out) {                             \
        double& result = outValue(out);                                                                     \
        result = PulseFormAccess(*this, g).widthHeld();                                                     \
    }
ORBI_PULSE_FORM_HANDLERS(0)
ORBI_PULSE_FORM_HANDLERS(1)
ORBI_PULSE_FORM_HANDLERS(2)
ORBI_PULSE_FORM_HANDLERS(3)
#undef ORBI_PULSE_FORM_HANDLERS

}  // namespace orbi::area
