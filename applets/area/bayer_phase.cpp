// The Bayer start phase: which colour the first pixel of the output image has. The sensor's colour
// filter order is read through the window and the mirrors of the vantage point; each odd shift or
// mirror swaps the columns (bit 0) or the lines (bit 1) of the 2x2 pattern.
#include <cstdint>

#include "applets/area/fg_zo_wrapper_impl.h"

namespace orbi::area {

std::int32_t FgZoWrapperImpl::bayerPhase(std::int32_t order, std::int32_t vantagePoint,
                                         const ImageGeometry& g) {
    if (order < 0 || order > 3) return order;
    if (vantagePoint < 0 || vantagePoint > 3) vantagePoint = 0;
    std::int32_t phase = order;
    std::uint32_t columnParity = g.xOffset & 1;
    std::uint32_t rowParity = g.yOffset & 1;
    if (vantagePoint == 1 || vantagePoint == 3) {
        phase ^= 1;
        columnParity = (g.sensorWidth - g.width - g.xOffset) & 1;
    }
    if (vantagePoint == 2 || vantagePoint == 3) {
        phase ^= 2;
        rowParity = (g.sensorHeight - g.height - g.yOffset) & 1;
    }
    return phase ^ static_cast<std::int32_t>(columnParity) ^ static_cast<std::int32_t>(rowParity << 1);
}

std::int32_t FgZoWrapperImpl::bayerOrderOf(std::int32_t pixelFormat) {
    // By the order field of the code: GR, RG, GB, BG.
    static constexpr std::int32_t indices[] = {3, 2, 0, 1};
    const std::int32_t field = (pixelFormat >> 4) & 0xf;
    return field >= 1 && field <= 4 ? indices[field - 1] : -1;
}

void FgZoWrapperImpl::applyBayerPhase(std::int32_t order, std::int32_t vantagePoint) {
    const std::int32_t phase = bayerPhase(order, vantagePoint, currentImageGeometry());
    bayerOrder = order;
    // The white balance and the reconstruction each start on the same phase.
    set_Device1_Process0_Bayer_White_BayerInit(&phase, 0, VALUE_TYPE_INT32, true);
    set_Device1_Process0_Bayer_Bayer_BayerInit(&phase, 0, VALUE_TYPE_INT32, true);
}

}  // namespace orbi::area
