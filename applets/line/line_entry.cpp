// What a line-scan library adds to the framework's exports: Info and the description that the
// generic Std_entry starts from, both from the deliverable's definition.
#include "applets/common/deliverable_entry.h"
#include "applets/line/fg_zo_wrapper_impl.h"
#include "applets/line/line_info.h"
#include "framework/exports.h"

const DeliverableDescription& deliverableDescription() {
    return orbi::common::describeDeliverable<orbi::line::FgZoWrapperImpl,
                                             &orbi::line::lineAppletDefinition>();
}

extern "C" std::int32_t Info(std::int32_t code, std::int32_t index, std::int32_t subIndex, void* value,
                             const char** pointer) {
    return orbi::common::answerInfo<&orbi::line::lineInfo, &orbi::line::lineAppletDefinition>(
        code, index, subIndex, value, pointer);
}
