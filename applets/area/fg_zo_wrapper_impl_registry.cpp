// The registry of SDK parameters and events, filled once at start-up from the deliverable's tables,
// the SDK library's own tree, the applet runtime and the library's settings section.
#include "applets/area/fg_zo_wrapper_impl.h"

void orbi::area::FgZoWrapperImpl::initParameterRegistry() {
    buildRegistry(definition().events);
}
