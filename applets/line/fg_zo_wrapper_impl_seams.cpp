// Operations of the line-scan model that come with the start-up defaults and the configuration
// files. Until they are filled, start-up applies no defaults and every configuration file is
// refused as not implemented.
#include "applets/line/fg_zo_wrapper_impl.h"
#include "framework/error_codes.h"

namespace orbi::line {

// The start-up defaults through the setters.
void FgZoWrapperImpl::applyDefaultParameters() {}

bool FgZoWrapperImpl::loadParameters(Fg_ConfigFileParser*) {
    return false;
}

void FgZoWrapperImpl::saveParameters(Fg_ConfigFileParser*) {
    throwError(ERR_NOT_IMPLEMENTED);
}

}  // namespace orbi::line
