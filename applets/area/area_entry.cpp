// What an area-scan library adds to the framework's exports, both from the deliverable's
// definition: the export Info and the description that the generic Std_entry starts from. Keeping
// them in one file means that naming Info at link time also brings in the description.
#include "applets/area/area_info.h"
#include "applets/area/fg_zo_wrapper_impl.h"

using orbi::area::FgZoWrapperImpl;
#include "framework/deliverable.h"
#include "framework/error_codes.h"
#include "framework/exports.h"

const DeliverableDescription& deliverableDescription() {
    using orbi::area::areaAppletDefinition;
    static const DeliverableDescription description{
        areaAppletDefinition().core.hapFileName, areaAppletDefinition().appletImage.data,
        static_cast<std::uint32_t>(areaAppletDefinition().appletImage.size),
        [](std::int32_t portCount) -> AppletWrapper* {
            return new FgZoWrapperImpl(portCount, areaAppletDefinition());
        }};
    return description;
}

extern "C" std::int32_t Info(std::int32_t code, std::int32_t index, std::int32_t subIndex, void* value,
                             const char** pointer) {
    try {
        using namespace orbi::area;
        return areaInfo(areaAppletDefinition(), code, index, subIndex, value, pointer);
    } catch (...) {
        return errorCodeOfCurrentException();
    }
}
