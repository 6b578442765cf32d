// Operations of the area-scan model that come with the SDK-parameter handlers: the get and set
// dispatchers, the start-up defaults and the configuration writer and loader. Until they are
// filled, the wrapper starts (without defaults) and answers its look-ups, its parameter
// information and Info, while every typed access to its own SDK parameters and every
// configuration file is refused as not implemented.
#include "applets/area/fg_zo_wrapper_impl.h"
#include "framework/error_codes.h"

void FgZoWrapperImpl::setSdkParameter(std::int32_t, const void*, std::uint32_t, std::int32_t) {
    throw static_cast<std::int32_t>(ERR_NOT_IMPLEMENTED);
}

void FgZoWrapperImpl::getSdkParameter(std::int32_t, void*, std::uint32_t, std::int32_t) {
    throw static_cast<std::int32_t>(ERR_NOT_IMPLEMENTED);
}

// The start-up defaults through the setters.
void FgZoWrapperImpl::applyDefaultParameters() {}

bool FgZoWrapperImpl::loadParameters(Fg_ConfigFileParser*) {
    return false;
}

void FgZoWrapperImpl::saveParameters(Fg_ConfigFileParser*) {
    throw static_cast<std::int32_t>(ERR_NOT_IMPLEMENTED);
}
