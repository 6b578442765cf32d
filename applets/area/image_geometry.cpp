// Image geometry of the area-scan applets: the window is written to the design's image buffer
// with its vertical offset, followed by the Bayer phase; and the constants and enumerations through
// which the shared handlers see the deliverable.
#include <cstdint>

#include "applets/area/fg_zo_wrapper_impl.h"
#include "applets/area/node_table.h"
#include "applets/common/setter.h"

namespace orbi::area {

using common::commitRestoring;
using common::refuse;

bool FgZoWrapperImpl::acceptsEnumValue(common::SdkParameterId id, std::int32_t value) const {
    static const common::EnumerationRows<Category> enumerations(areaTreeModel().base);
    const EnumTable* entries = enumerations.entries(areaTreeModel(), *definition().nodeTable, id);
    return entries != nullptr && entries->contains(value);
}

// --- Limits: offset plus height up to the deliverable's cap below the Y mirror.

common::AppletCore::VerticalWindowCap FgZoWrapperImpl::verticalWindowCap() const {
    return {imagePathConstants().verticalCap, false};
}

// --- Buffer geometry.

void FgZoWrapperImpl::applyImageGeometry(const ImageGeometry& g, std::int32_t previous) {
    writeBufferGeometry(g, previous);
    writeDesignUInt32(DesignParam::Device1_Process0_Buffer_0_YOffset, g.yOffset);
}

// The colour reconstruction starts on the phase of the new window.
void FgZoWrapperImpl::applyGeometryFollowers(const ImageGeometry& g, bool /*vertical*/) {
    if (imagePathConstants().bayerPhase) applyBayerPhase(bayerOrder, g.vantagePoint);
}

// --- The Bayer applet's pixel format.

std::int32_t FgZoWrapperImpl::set_FG_PIXELFORMAT(std::int32_t value, bool throwOnError) {
    if (!acceptsEnumValue(common::FG_PIXELFORMAT, value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    static constexpr std::uint32_t depthBits[] = {0, 8, 10, 12, 14, 16};
    const std::int32_t previous = cached_FG_PIXELFORMAT;
    const std::int32_t previousOrder = bayerOrder;
    const std::int32_t result = commitRestoring(
        *this, cached_FG_PIXELFORMAT, value, throwOnError,
        [&] {
            const std::int32_t depth = value & 0xf;
            const std::int32_t order = bayerOrderOf(value);
            if (((value >> 8) & 0xff) != imagePathConstants().pixelColourClass || depth < 1 || depth > 5) {
                throwError(ERR_NOT_SUPPORTED);
            }
            writeDesignUInt32(DesignParam::Device1_Process0_Buffer_0_PixelFormat, depthBits[depth]);
            if (order < 0) throwError(ERR_NOT_SUPPORTED);
            applyBayerPhase(order, cached_FG_VANTAGEPOINT);
            applyImageGeometry(currentImageGeometry(), previous);
        },
        // The order belongs to the format: both go back together.
        [&] { bayerOrder = previousOrder; });
    if (result == 0) refreshGeometryRanges();
    return result;
}

}  // namespace orbi::area
