#include "applets/line/fg_zo_wrapper_impl.h"

#include "applets/line/line_info.h"

namespace orbi::line {

FgZoWrapperImpl::FgZoWrapperImpl(std::int32_t portCount, const LineAppletDefinition& definition)
    : ModelCore(portCount, definition, &lineDispatchRows) {
    // The line-scan simulator starts in line-rate mode.
    cached_FG_CAMERASIMULATOR_SELECT_MODE = 1;
}

void FgZoWrapperImpl::initParameterRegistry() {
    buildRegistry(lineEventRows);
}

// The design's debug sources and output formats, then the simulator's start values; the line-scan
// designs have no trigger generator to hold.
void FgZoWrapperImpl::readDesignInfo() {
    readDesignDescriptions();
    setSimulatorStartValues(lineSimulatorMaxPixelRate, linePixelFrequencyMaximum);
}

std::int32_t FgZoWrapperImpl::numberOfProcesses() {
    return lineInfo(definition_, common::INFO_NR_OF_PROCESSES, 0, 0, nullptr, nullptr);
}

}  // namespace orbi::line
