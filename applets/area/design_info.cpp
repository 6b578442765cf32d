/*
 * Reads the design's descriptions at start-up, then applies the deliverable's simulator and Bayer
 * start values, restarts the trigger generator and resets the output source codes.
 */
#include "applets/area/design_info.h"

#include <algorithm>

#include "applets/area/fg_zo_wrapper_impl.h"

using orbi::area::FgZoWrapperImpl;
#include "applets/area/trigger_generator.h"

void FgZoWrapperImpl::readDesignInfo() {
    readDesignDescriptions();

    const orbi::area::DesignInfoStartValues& start = definition().designInfoStart;
    setSimulatorStartValues(start.simulatorMaxPixelRate, start.pixelFrequencyMaximum);
    if (start.hasBayerOrder) bayerOrder = bayerOrderOf(cached_FG_PIXELFORMAT);

    // The pulse-form generators are stopped around the trigger generator's restart and run again
    // after it.
    orbi::area::setPulseFormGeneratorsRunning(*this, false);
    orbi::area::restartTriggerGenerator(*this, false);
    orbi::area::setPulseFormGeneratorsRunning(*this, true);

    std::copy(std::begin(orbi::area::START_TRIGGER_OUT_SOURCE_CODES),
              std::end(orbi::area::START_TRIGGER_OUT_SOURCE_CODES), triggerOutSourceCodes);
}
