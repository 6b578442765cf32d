// Trigger mode and trigger state: one transition table whose rows are the ordered steps of each
// change, the access update that follows every change, and the software trigger.
#include <initializer_list>

#include "applets/area/fg_zo_wrapper_impl.h"
#include "applets/area/node_table.h"
#include "applets/area/trigger_design.h"
#include "applets/area/trigger_generator.h"
#include "applets/common/setter.h"
#include "support/precise_sleep.h"

namespace orbi::area {

using namespace trigger;
using common::commit;
using common::outValue;
using common::refuse;
using common::SdkParameterId;

namespace {

// The steps of a transition, each a fixed sequence of design writes (trigger_generator.h).
enum class Step : std::uint8_t {
    P0,  // pulse-form generators held
    P1,  // pulse-form generators running
    X0,  // external input deselected
    X1,  // external input selected
    A,   // missing-frame check and pulse forms reset
    G0,  // generator held
    G1,  // generator restarted without queue
    R,   // queued trigger restarted
    Q,   // the cached queue mode applied where the design lacks it
};

constexpr std::size_t MAX_STEPS = 5;

struct Steps {
    Step step[MAX_STEPS] = {};
    std::size_t count = 0;
    constexpr Steps(std::initializer_list<Step> steps) {
        for (Step s : steps) step[count++] = s;
    }
    const Step* begin() const { return step; }
    const Step* end() const { return step + count; }
};

struct Transition {
    std::int32_t fromMode;
    std::int32_t fromState;
    std::int32_t toMode;
    std::int32_t toState;
    Steps steps;
};

constexpr std::int32_t GEN = ATM_GENERATOR;
constexpr std::int32_t EXT = ATM_EXTERNAL;
constexpr std::int32_t SW = ATM_SOFTWARE;
constexpr std::int32_t ACTIVE = TS_ACTIVE;
constexpr std::int32_t ASYNC = TS_ASYNC_STOP;
constexpr std::int32_t SYNC = TS_SYNC_STOP;
using S = Step;

// Every change of one of the two, the other unchanged; setting the same value again writes nothing.
// Leaving the generator mode writes the cached queue mode where the design lacks it (Q): a queue
// mode set in the generator mode is only cached. A start from a synchronous stop in the generator mode runs
// the pulse-form generators (P1), which an asynchronous stop before it may have left held.
// clang-format off
constexpr Transition transitions[] = {
    // Mode changes in TS_ACTIVE.
    {GEN, ACTIVE, EXT, ACTIVE, {S::P0, S::R, S::Q, S::X1}},
    {GEN, ACTIVE, SW,  ACTIVE, {S::P0, S::R, S::Q}},
    {EXT, ACTIVE, GEN, ACTIVE, {S::X0, S::P0, S::A, S::P1, S::G1}},
    {EXT, ACTIVE, SW,  ACTIVE, {S::X0, S::P0, S::R}},
    {SW,  ACTIVE, GEN, ACTIVE, {S::P0, S::A, S::P1, S::G1}},
    {SW,  ACTIVE, EXT, ACTIVE, {S::P0, S::R, S::X1}},
    // Mode changes in TS_ASYNC_STOP.
    {GEN, ASYNC, EXT, ASYNC, {S::Q}},
    {GEN, ASYNC, SW,  ASYNC, {S::Q}},
    {EXT, ASYNC, GEN, ASYNC, {S::G0}},
    {EXT, ASYNC, SW,  ASYNC, {}},
    {SW,  ASYNC, GEN, ASYNC, {S::G0}},
    {SW,  ASYNC, EXT, ASYNC, {}},
    // Mode changes in TS_SYNC_STOP.
    {GEN, SYNC, EXT, SYNC, {S::Q}},
    {GEN, SYNC, SW,  SYNC, {S::Q}},
    {EXT, SYNC, GEN, SYNC, {S::G0}},
    {EXT, SYNC, SW,  SYNC, {}},
    {SW,  SYNC, GEN, SYNC, {S::G0}},
    {SW,  SYNC, EXT, SYNC, {}},
    // State changes in ATM_GENERATOR.
    {GEN, ACTIVE, GEN, ASYNC,  {S::P0, S::G0}},
    {GEN, ACTIVE, GEN, SYNC,   {S::G0}},
    {GEN, ASYNC,  GEN, ACTIVE, {S::A, S::P1, S::G1}},
    {GEN, SYNC,   GEN, ACTIVE, {S::A, S::P1, S::G1}},
    {GEN, SYNC,   GEN, ASYNC,  {S::P0}},
    {GEN, ASYNC,  GEN, SYNC,   {}},
    // State changes in ATM_EXTERNAL.
    {EXT, ACTIVE, EXT, ASYNC,  {S::P0, S::X0}},
    {EXT, ACTIVE, EXT, SYNC,   {S::X0}},
    {EXT, ASYNC,  EXT, ACTIVE, {S::R, S::X1}},
    {EXT, SYNC,   EXT, ACTIVE, {S::P0, S::R, S::X1}},
    {EXT, SYNC,   EXT, ASYNC,  {S::P0}},
    {EXT, ASYNC,  EXT, SYNC,   {}},
    // State changes in ATM_SOFTWARE.
    {SW, ACTIVE, SW, ASYNC,  {S::P0}},
    {SW, ACTIVE, SW, SYNC,   {}},
    {SW, ASYNC,  SW, ACTIVE, {S::R}},
    {SW, SYNC,   SW, ACTIVE, {S::P0, S::R}},
    {SW, SYNC,   SW, ASYNC,  {S::P0}},
    {SW, ASYNC,  SW, SYNC,   {}},
};
// clang-format on

void run(FgZoWrapperImpl& w, Step step) {
    switch (step) {
        case S::P0:
            setPulseFormGeneratorsRunning(w, false);
            break;
        case S::P1:
            setPulseFormGeneratorsRunning(w, true);
            break;
        case S::X0:
            selectExternalTrigger(w, false);
            break;
        case S::X1:
            selectExternalTrigger(w, true);
            break;
        case S::A:
            resetMissingFrameAndPulseForms(w);
            break;
        case S::G0:
            restartTriggerGenerator(w, false);
            break;
        case S::G1:
            restartTriggerGenerator(w, true);
            break;
        case S::R:
            restartQueuedTrigger(w);
            break;
        case S::Q:
            w.applyTriggerQueueMissingFromDesign();
            break;
    }
}

// The trigger parameters that every mode leaves writable, in the order they are updated.
constexpr SdkParameterId triggerNodes[] = {
    FG_AREATRIGGERMODE,
    FG_TRIGGERSTATE,
    FG_TRIGGER_FRAMESPERSECOND,
    FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR,
    FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD,
    FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD,
    FG_TRIGGER_OUTPUT_EVENT_SELECT,
    FG_TRIGGERIN_DEBOUNCE,
    FG_TRIGGERIN_SRC,
    FG_TRIGGERIN_POLARITY,
    FG_SENDSOFTWARETRIGGER,
    FG_TRIGGERIN_DOWNSCALE,
    FG_TRIGGERIN_DOWNSCALE_PHASE,
    FG_TRIGGER_MULTIPLY_PULSES,
    FG_TRIGGERQUEUE_MODE,
    FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE,
    FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE,
    FG_TRIGGER_PULSEFORMGEN0_DELAY,
    FG_TRIGGER_PULSEFORMGEN0_WIDTH,
    FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE,
    FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE,
    FG_TRIGGER_PULSEFORMGEN1_DELAY,
    FG_TRIGGER_PULSEFORMGEN1_WIDTH,
    FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE,
    FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE,
    FG_TRIGGER_PULSEFORMGEN2_DELAY,
    FG_TRIGGER_PULSEFORMGEN2_WIDTH,
    FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE,
    FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE,
    FG_TRIGGER_PULSEFORMGEN3_DELAY,
    FG_TRIGGER_PULSEFORMGEN3_WIDTH,
    FG_TRIGGERCAMERA_OUT_SELECT,
    FG_TRIGGERCAMERA_GPO0,
    FG_TRIGGERCAMERA_GPO1,
    FG_TRIGGERCAMERA_GPO2,
    FG_TRIGGERCAMERA_GPO3,
    FG_TRIGGERCAMERA_GPO4,
    FG_TRIGGERCAMERA_GPO5,
    FG_TRIGGERCAMERA_GPO6,
    FG_TRIGGERCAMERA_GPO7,
    FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR,
};

void preciseWait(void*, std::int32_t nanoseconds) {
    const orbi::templates::platform::PreciseDuration pause{0, nanoseconds};
    orbi::templates::platform::preciseSleep(&pause);
}

}  // namespace

SoftwareTriggerPause preciseSoftwareTriggerPause() {
    return {preciseWait, nullptr};
}

void FgZoWrapperImpl::applyTriggerModeTransition(std::int32_t oldMode, std::int32_t oldState,
                                                 std::int32_t newMode, std::int32_t newState) {
    for (const Transition& t : transitions) {
        if (t.fromMode != oldMode || t.fromState != oldState || t.toMode != newMode || t.toState != newState)
            continue;
        for (Step step : t.steps) run(*this, step);
        return;
    }
}

void FgZoWrapperImpl::updateTriggerAccessModes() {
    for (SdkParameterId id : triggerNodes) setNodeAccess(id, ACCESS_FULL);
    if (cached_FG_AREATRIGGERMODE == ATM_EXTERNAL) setNodeAccess(FG_SENDSOFTWARETRIGGER, ACCESS_READ);
}

std::int32_t FgZoWrapperImpl::set_FG_AREATRIGGERMODE(std::int32_t value, bool throwOnError) {
    if (!areaTriggerModeTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    const std::int32_t oldMode = cached_FG_AREATRIGGERMODE;
    const std::int32_t result = commit(*this, cached_FG_AREATRIGGERMODE, value, throwOnError, [&] {
        applyTriggerModeTransition(oldMode, cached_FG_TRIGGERSTATE, value, cached_FG_TRIGGERSTATE);
    });
    if (result == 0) updateTriggerAccessModes();
    return result;
}

void FgZoWrapperImpl::get_FG_AREATRIGGERMODE(std::int32_t* out) {
    outValue(out) = cached_FG_AREATRIGGERMODE;
}

std::int32_t FgZoWrapperImpl::set_FG_TRIGGERSTATE(std::int32_t value, bool throwOnError) {
    if (!triggerStateTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    const std::int32_t oldState = cached_FG_TRIGGERSTATE;
    const std::int32_t result = commit(*this, cached_FG_TRIGGERSTATE, value, throwOnError, [&] {
        applyTriggerModeTransition(cached_FG_AREATRIGGERMODE, oldState, cached_FG_AREATRIGGERMODE, value);
    });
    if (result == 0) updateTriggerAccessModes();
    return result;
}

void FgZoWrapperImpl::get_FG_TRIGGERSTATE(std::int32_t* out) {
    outValue(out) = cached_FG_TRIGGERSTATE;
}

std::int32_t FgZoWrapperImpl::set_FG_SENDSOFTWARETRIGGER(std::int32_t value, bool throwOnError) {
    const auto pulses = static_cast<std::uint32_t>(value);
    const std::uint32_t limit = cached_FG_TRIGGERQUEUE_MODE == FG_ON ? QUEUE_CAPACITY : 1;
    if (pulses == 0 || pulses > limit) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached_FG_SENDSOFTWARETRIGGER, value, throwOnError, [&] {
        if (cached_FG_AREATRIGGERMODE != ATM_SOFTWARE) throwError(ERR_TRIGGER_MODE_NOT_SOFTWARE);
        if (cached_FG_TRIGGERSTATE != TS_ACTIVE) throwError(ERR_TRIGGER_NOT_ACTIVE);
        // With the queue on, pulses wait in it; without, the generator takes one at a time.
        if (cached_FG_TRIGGERQUEUE_MODE != FG_ON) {
            std::int32_t busy = 0;
            get_FG_SOFTWARETRIGGER_IS_BUSY(&busy);
            if (busy != 0) throwError(ERR_SOFTWARE_TRIGGER_BUSY);
        }
        for (std::uint32_t i = 0; i < pulses; ++i) {
            writeDesignUInt32(SoftwareTrigger, MODE_CLEAR);
            softwareTriggerPause.wait(softwareTriggerPause.context, definition().trigger.pulsePauseNs);
        }
    });
}

void FgZoWrapperImpl::get_FG_SENDSOFTWARETRIGGER(std::int32_t* out) {
    outValue(out) = cached_FG_SENDSOFTWARETRIGGER;
}

void FgZoWrapperImpl::get_FG_SOFTWARETRIGGER_IS_BUSY(std::int32_t* out) {
    std::int32_t& result = outValue(out);
    if (cached_FG_AREATRIGGERMODE != ATM_SOFTWARE) {
        result = 0;
        return;
    }
    const std::uint32_t idle = readDesignUInt32(MaximumReached);
    const std::uint32_t queued = readDesignUInt32(QueueValue);
    result = idle == 0 || queued != 0 ? 1 : 0;
}

void FgZoWrapperImpl::get_FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL(std::int32_t* out) {
    std::int32_t& result = outValue(out);
    if (cached_FG_AREATRIGGERMODE != ATM_SOFTWARE) {
        result = 0;
        return;
    }
    std::int32_t fill = 0;
    get_FG_TRIGGERQUEUE_FILLLEVEL(&fill);
    // Each queued trigger becomes that many pulses.
    result = static_cast<std::int32_t>(static_cast<std::uint32_t>(cached_FG_TRIGGER_MULTIPLY_PULSES) *
                                       static_cast<std::uint32_t>(fill));
}

}  // namespace orbi::area
