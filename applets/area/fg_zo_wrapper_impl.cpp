/*
 * Constructs the area-scan wrapper on the shared model core with the area dispatch rows, and
 * answers its process count through areaInfo.
 */
#include "applets/area/fg_zo_wrapper_impl.h"

#include "applets/area/area_info.h"

namespace orbi::area {

FgZoWrapperImpl::FgZoWrapperImpl(std::int32_t portCount, const AreaAppletDefinition& definition)
    : ModelCore(portCount, definition, &areaDispatchRows) {}

std::int32_t FgZoWrapperImpl::numberOfProcesses() {
    return areaInfo(definition_, INFO_NR_OF_PROCESSES, 0, 0, nullptr, nullptr);
}

}  // namespace orbi::area
