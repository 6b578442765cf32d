#include "applets/area/area_entry.h"

#include "applets/area/fg_zo_wrapper_impl.h"

namespace orbi::area {

const DeliverableDescription& areaDeliverableDescription() {
    static const DeliverableDescription description{
        areaAppletDefinition().hapFileName, areaAppletDefinition().appletImage.data,
        static_cast<std::uint32_t>(areaAppletDefinition().appletImage.size),
        [](std::int32_t portCount) -> AppletWrapper* {
            return new FgZoWrapperImpl(portCount, areaAppletDefinition());
        }};
    return description;
}

}  // namespace orbi::area
