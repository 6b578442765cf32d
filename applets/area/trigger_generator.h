// Actions on the area trigger's generators; each throws the SDK library's code of the first
// failing design write, and later writes of the same action are not made.
#pragma once

namespace orbi::area {

class FgZoWrapperImpl;

// Pulse-form generators running (clear released) or held in clear.
void setPulseFormGeneratorsRunning(FgZoWrapperImpl& wrapper, bool running);

// start false: holds the generator (its pulse queue cleared). start true: restarts it without the
// queue at the current rate; until the rate setter is part of the model, start true is refused
// with ERR_NOT_IMPLEMENTED before any write.
void restartTriggerGenerator(FgZoWrapperImpl& wrapper, bool start);

}  // namespace orbi::area
