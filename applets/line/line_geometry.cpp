// Image geometry of the line-scan applets: the window is written to the design's image buffer and,
// for the vertical window, to the image trigger's window; and the constants and enumerations through
// which the shared handlers see the deliverable.
#include <cstdint>

#include "applets/line/fg_zo_wrapper_impl.h"
#include "applets/line/line_node_table.h"
#include "applets/line/trigger_inputs.h"
#include "framework/error_codes.h"

namespace orbi::line {

bool FgZoWrapperImpl::acceptsEnumValue(common::SdkParameterId id, std::int32_t value) const {
    static const common::EnumerationRows<LineCategory> enumerations(lineTreeModel().base);
    const EnumTable* entries = enumerations.entries(lineTreeModel(), *definition().tree, id);
    return entries != nullptr && entries->contains(value);
}

// --- Limits: heights and vertical offsets each count lines up to maxLines below the Y mirror.

common::AppletCore::VerticalWindowCap FgZoWrapperImpl::verticalWindowCap() const {
    return {maxLines, true};
}

// --- Writers.

void FgZoWrapperImpl::applyImageGeometry(const ImageGeometry& g, std::int32_t previous) {
    writeBufferGeometry(g, previous);
}

void FgZoWrapperImpl::applyGeometryFollowers(const ImageGeometry& g, bool vertical) {
    if (vertical) applyImageTriggerHeight(g.yOffset, g.height, cached_FG_IMGTRIGGERMODE);
}

void FgZoWrapperImpl::applyImageTriggerHeight(std::uint32_t yOffset, std::uint32_t height,
                                              std::int32_t mode) {
    std::uint32_t length = 0;
    switch (mode) {
        case FREE_RUN:
        case ASYNC_TRIGGER:
        case ASYNC_GATED:
            length = height;
            break;
        case ASYNC_GATED_MULTIFRAME:
            length = maxLines;
            break;
        case ASYNC_TRIGGER_MULTIFRAME:
            length = static_cast<std::uint32_t>(cached_FG_IMGTRIGGER_ASYNC_HEIGHT);
            break;
        default:
            throwError(ERR_OUT_OF_RANGE);
    }
    // The offset goes to 0 first, so that the window never reaches past the trigger's range.
    writeDesignUInt32(DesignParam::Device1_Process0_Trigger_Trigger_YOffset, 0);
    writeDesignUInt32(DesignParam::Device1_Process0_Trigger_Trigger_YLength, length);
    writeDesignUInt32(DesignParam::Device1_Process0_Trigger_Trigger_YOffset, yOffset);
    writeDesignUInt32(DesignParam::Device1_Process0_ImageHeight_ImageHeight, height);
}

}  // namespace orbi::line
