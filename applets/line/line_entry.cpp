// What a line-scan library adds to the framework's exports, both from the deliverable's
// definition: the export Info and the description that the generic Std_entry starts from. Keeping
// them in one file means that naming Info at link time also brings in the description.
#include "applets/line/fg_zo_wrapper_impl.h"
#include "applets/line/line_info.h"
#include "framework/deliverable.h"
#include "framework/error_codes.h"
#include "framework/exports.h"

const DeliverableDescription& deliverableDescription() {
    using orbi::line::lineAppletDefinition;
    static const DeliverableDescription description{
        lineAppletDefinition().core.hapFileName, lineAppletDefinition().appletImage.data,
        static_cast<std::uint32_t>(lineAppletDefinition().appletImage.size),
        [](std::int32_t portCount) -> AppletWrapper* {
            return new orbi::line::FgZoWrapperImpl(portCount, lineAppletDefinition());
        }};
    return description;
}

extern "C" std::int32_t Info(std::int32_t code, std::int32_t index, std::int32_t subIndex, void* value,
                             const char** pointer) {
    try {
        return orbi::line::lineInfo(orbi::line::lineAppletDefinition(), code, index, subIndex, value,
                                    pointer);
    } catch (...) {
        return errorCodeOfCurrentException();
    }
}
