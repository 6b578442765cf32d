#include "applets/area/trigger_generator.h"

#include "applets/area/fg_zo_wrapper_impl.h"
#include "framework/error_codes.h"
#include "framework/value_types.h"

namespace orbi::area {

namespace {

constexpr bool THROW_ON_ERROR = true;

// Rewrites the generator's minimum period from the current rate: the rate setter with
// throwOnError set. Refused until that setter is part of the model.
void reapplyTriggerRate(FgZoWrapperImpl&) {
    throw static_cast<std::int32_t>(ERR_NOT_IMPLEMENTED);
}

}  // namespace

void setPulseFormGeneratorsRunning(FgZoWrapperImpl& w, bool running) {
    const std::int32_t value = running ? 0 : 1;
    w.set_Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode(&value, 0, VALUE_TYPE_UINT32,
                                                                              THROW_ON_ERROR);
}

void restartTriggerGenerator(FgZoWrapperImpl& w, bool start) {
    // While the rate cannot be re-applied, a restart is refused before its first write, so that a
    // refused call leaves the generator as it was.
    if (start) throw static_cast<std::int32_t>(ERR_NOT_IMPLEMENTED);
    w.set_Device1_Process1_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode(
        &w.designValueOne, 0, VALUE_TYPE_UINT32, THROW_ON_ERROR);
    if (!start) return;
    w.set_Device1_Process1_Trigger_TriggerCam0_Generators_EnableQueue_Select(
        &w.designValueZero, 0, VALUE_TYPE_UINT32, THROW_ON_ERROR);
    reapplyTriggerRate(w);
    w.set_Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select(
        &w.designValueOne, 0, VALUE_TYPE_UINT32, THROW_ON_ERROR);
    w.set_Device1_Process1_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode(
        &w.designValueZero, 0, VALUE_TYPE_UINT32, THROW_ON_ERROR);
}

}  // namespace orbi::area
