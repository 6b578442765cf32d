// What an area-scan library adds to the framework's exports: Info and the description that the
// generic Std_entry starts from, both from the deliverable's definition.
#include "applets/area/area_info.h"
#include "applets/area/fg_zo_wrapper_impl.h"
#include "applets/common/deliverable_entry.h"
#include "framework/exports.h"

const DeliverableDescription& deliverableDescription() {
    return orbi::common::describeDeliverable<orbi::area::FgZoWrapperImpl,
                                             &orbi::area::areaAppletDefinition>();
}

extern "C" std::int32_t Info(std::int32_t code, std::int32_t index, std::int32_t subIndex, void* value,
                             const char** pointer) {
    return orbi::common::answerInfo<&orbi::area::areaInfo, &orbi::area::areaAppletDefinition>(
        code, index, subIndex, value, pointer);
}
