/*
 * Carries out the trigger transition steps as fixed sequences of design writes on the wrapper. A
 * restart holds the generator through ClearQueuePulse, sets whether the queue takes part,
 * reapplies the cached rate and enables the pulse-form generators, and only then releases the
 * hold. restartQueuedTrigger chains the downscale clears and the missing-frame reset around a
 * queued restart and ends by letting the pulse-form generators run. The generated setters here are
 * all passed THROW_ON_ERROR, so a failing write raises and stops the sequence.
 */
#include "applets/area/trigger_generator.h"

#include "applets/area/fg_zo_wrapper_impl.h"
#include "applets/area/trigger_design.h"
#include "framework/value_types.h"

namespace orbi::area {

using namespace trigger;

namespace {

constexpr bool THROW_ON_ERROR = true;

// The generator's restart with or without its queue.
void restartGenerator(FgZoWrapperImpl& w, const std::int32_t& queue) {
    w.set_Device1_Process1_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode(
        &w.designValueOne, 0, VALUE_TYPE_UINT32, THROW_ON_ERROR);
    w.set_Device1_Process1_Trigger_TriggerCam0_Generators_EnableQueue_Select(&queue, 0, VALUE_TYPE_UINT32,
                                                                             THROW_ON_ERROR);
    // The rate is reapplied while the generator is still held, after the queue flag and before the
    // pulse forms are enabled.
    w.reapplyTriggerRate();
    w.set_Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select(
        &w.designValueOne, 0, VALUE_TYPE_UINT32, THROW_ON_ERROR);
    // The release comes last; moving it earlier would start the generator before its queue and
    // rate are set.
    w.set_Device1_Process1_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode(
        &w.designValueZero, 0, VALUE_TYPE_UINT32, THROW_ON_ERROR);
}

}  // namespace

void setPulseFormGeneratorsRunning(FgZoWrapperImpl& w, bool running) {
    w.writeDesignUInt32(PulseFormClear, running ? MODE_RUN : MODE_HOLD);
}

void selectExternalTrigger(FgZoWrapperImpl& w, bool external) {
    w.writeDesignUInt32(SelectExternal, external ? 1 : 0);
}

void resetMissingFrameAndPulseForms(FgZoWrapperImpl& w) {
    w.writeDesignUInt32(ResetMissing, MODE_CLEAR);
    // This leaves the pulse-form generators in clear; every caller follows it with a MODE_RUN
    // write (step P1, or the last step of restartQueuedTrigger).
    w.writeDesignUInt32(PulseFormClear, MODE_CLEAR);
}

void clearTriggerInputDownscale(FgZoWrapperImpl& w) {
    w.writeDesignUInt32(InputDownscaleClear, MODE_CLEAR);
}

void clearGeneratorDownscale(FgZoWrapperImpl& w) {
    w.writeDesignUInt32(ClearGeneratorDownscale, MODE_CLEAR);
}

void restartTriggerGenerator(FgZoWrapperImpl& w, bool start) {
    if (!start) {
        // Stopping is only the hold write; the generator stays held until a later restart releases
        // it.
        w.set_Device1_Process1_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode(
            &w.designValueOne, 0, VALUE_TYPE_UINT32, THROW_ON_ERROR);
        return;
    }
    restartGenerator(w, w.designValueZero);
}

void restartTriggerGeneratorQueue(FgZoWrapperImpl& w) {
    restartGenerator(w, w.designValueOne);
}

void restartQueuedTrigger(FgZoWrapperImpl& w) {
    // The input downscale is cleared before the restart, while the sequence downscale and the
    // missing-frame state are cleared after it. The run write at the end must follow
    // resetMissingFrameAndPulseForms, whose MODE_CLEAR would otherwise leave the pulse forms held.
    clearTriggerInputDownscale(w);
    restartTriggerGeneratorQueue(w);
    clearGeneratorDownscale(w);
    resetMissingFrameAndPulseForms(w);
    setPulseFormGeneratorsRunning(w, true);
}

}  // namespace orbi::area
