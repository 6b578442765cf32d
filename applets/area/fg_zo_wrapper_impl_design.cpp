// The design parameters of the applet's fixed list: their ids, resolved once at start-up, and
// the accessors through which the handlers read and write them.
#include "applets/area/fg_zo_wrapper_impl.h"
#include "framework/error_codes.h"

using namespace orbi::area;

std::int32_t FgZoWrapperImpl::designListIndex(DesignParam param) const {
    return designListIndex_[static_cast<std::size_t>(param)];
}

std::int32_t FgZoWrapperImpl::designParameterId(DesignParam param) const {
    const std::int32_t index = designListIndex(param);
    return index < 0 ? 0 : designParameterIds[index];
}

void FgZoWrapperImpl::resolveDesignParameterIds() {
    for (std::size_t k = 0; k < designListSize_; ++k) {
        const char* path = designParamInfo(designList_[k]).path;
        designParameterIds[k] = sdkGetParameterIdByName(path);
        if (!designIdFound(designParameterIds[k])) {
            logAt(4,
                  [path] { return std::string("cannot retrieve ZO id for ZO parameter: '") + path + "'"; });
        }
    }
}

namespace {

// Both directions: a null value is refused, and a path outside this applet's list or one the design
// lacks has no id to go through, so the SDK library is not called.
template <typename Access>
void accessDesign(const FgZoWrapperImpl& wrapper, DesignParam param, const void* value, bool throwOnError,
                  Access access) {
    if (value == nullptr) {
        if (throwOnError) throw static_cast<std::int32_t>(ERR_INVALID_ARGUMENT);
        return;
    }
    const std::int32_t id = wrapper.designParameterId(param);
    const std::int32_t result = designIdFound(id) ? access(id) : ERR_INTERNAL;
    if (throwOnError && result != 0) throw result;
}

}  // namespace

void FgZoWrapperImpl::setDesign(DesignParam param, const void* value, std::uint32_t dmaIndex,
                                std::int32_t valueType, bool throwOnError) {
    accessDesign(*this, param, value, throwOnError,
                 [&](std::int32_t id) { return sdkSetParameterWithType(id, value, dmaIndex, valueType); });
}

void FgZoWrapperImpl::getDesign(DesignParam param, void* value, std::uint32_t dmaIndex,
                                std::int32_t valueType, bool throwOnError) {
    accessDesign(*this, param, value, throwOnError,
                 [&](std::int32_t id) { return sdkGetParameterWithType(id, value, dmaIndex, valueType); });
}
