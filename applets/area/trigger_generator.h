// Actions on the area trigger's generators, the steps of the trigger mode and state transitions;
// each throws the SDK library's code of the first failing design write, and later writes of the
// same action are not made.
#pragma once

namespace orbi::area {

class FgZoWrapperImpl;

// Pulse-form generators running (clear released) or held in clear.
void setPulseFormGeneratorsRunning(FgZoWrapperImpl& wrapper, bool running);

// The external trigger input selected, or not.
void selectExternalTrigger(FgZoWrapperImpl& wrapper, bool external);

// Resets the missing-frame check, then clears the pulse-form generators.
void resetMissingFrameAndPulseForms(FgZoWrapperImpl& wrapper);

void clearTriggerInputDownscale(FgZoWrapperImpl& wrapper);
void clearGeneratorDownscale(FgZoWrapperImpl& wrapper);

// start false: holds the generator (its pulse queue cleared). start true: restarts it without the
// queue at the cached rate.
void restartTriggerGenerator(FgZoWrapperImpl& wrapper, bool start);

// Restarts the generator with the queue at the cached rate.
void restartTriggerGeneratorQueue(FgZoWrapperImpl& wrapper);

// Restarts the trigger fed from outside the generator: input downscale cleared, generator restarted
// with its queue, sequence downscale cleared, missing-frame check and pulse forms reset, pulse-form
// generators running.
void restartQueuedTrigger(FgZoWrapperImpl& wrapper);

}  // namespace orbi::area
