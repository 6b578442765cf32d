// Image geometry of the line-scan applets: the sensor, the window of pixels and lines read out of it
// and the vantage point, written to the design's image buffer and to the image trigger's window, and
// bounded by the frame buffer's capacity when the image is mirrored vertically.
#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "applets/common/setter.h"
#include "applets/line/fg_zo_wrapper_impl.h"
#include "applets/line/line_node_table.h"

namespace orbi::line {

using common::commit;
using common::refuse;

namespace {

constexpr std::int32_t FREE_RUN = 0;
constexpr std::int32_t ASYNC_TRIGGER = 2;
constexpr std::int32_t ASYNC_GATED = 5;
constexpr std::int32_t ASYNC_GATED_MULTIFRAME = 6;
constexpr std::int32_t ASYNC_TRIGGER_MULTIFRAME = 8;

bool mirroredX(std::int32_t vantagePoint) {
    return vantagePoint == 1 || vantagePoint == 3;
}

bool mirroredY(std::int32_t vantagePoint) {
    return vantagePoint == 2 || vantagePoint == 3;
}

std::uint32_t room(std::uint32_t limit, std::uint32_t used) {
    return used < limit ? limit - used : 0;
}

std::uint32_t bitsPerPixel(const common::AppletCore::ImageGeometry& g) {
    return static_cast<std::uint32_t>(g.pixelBits) * (g.rgb ? 3 : 1);
}

// The vertical room of a window part: inside the sensor below the Y mirror, else up to the line cap.
std::uint32_t verticalRoom(const common::AppletCore::ImageGeometry& g, std::uint32_t other) {
    return mirroredY(g.vantagePoint) ? room(g.sensorHeight, other) : FgZoWrapperImpl::maxLines;
}

// Minimum and step of a geometry parameter: those of its node, which the tree built from the
// deliverable's rows.
struct Steps {
    std::uint32_t minimum;
    std::uint32_t step;
};

Steps stepsOf(const FgZoWrapperImpl& w, common::SdkParameterId id) {
    const ParameterInfoNode* node = w.findNode(id);
    if (node == nullptr || node->kind != NODE_UINT32) return {0, 1};
    return {node->value.uint32Range.min, std::max<std::uint32_t>(node->value.uint32Range.inc, 1)};
}

using Refresh = void (FgZoWrapperImpl::*)();
using Geometry = common::AppletCore::ImageGeometry;

// The steps every geometry setter shares once its own value passed: store it, check the window,
// write the buffer geometry (and, for the vertical window, the image trigger's), restore on a
// failure, refresh after success.
template <typename WindowCheck>
std::int32_t changeGeometry(FgZoWrapperImpl& w, std::int32_t& cached, std::int32_t value, bool throwOnError,
                            bool vertical, WindowCheck&& windowCheck,
                            std::initializer_list<Refresh> refreshes) {
    const std::int32_t previous = cached;
    const std::int32_t result = commit(cached, value, throwOnError, [&] {
        const Geometry g = w.currentImageGeometry();
        windowCheck(g);
        w.applyImageGeometry(g, previous);
        if (vertical) w.applyImageTriggerHeight(g.yOffset, g.height, w.cached_FG_IMGTRIGGERMODE);
    });
    if (result == 0) {
        for (Refresh refresh : refreshes) (w.*refresh)();
    }
    return result;
}

// A limit that reads the design failed before anything changed.
std::int32_t refuseCurrent(bool throwOnError) {
    return refuse(errorCodeOfCurrentException(), throwOnError);
}

template <typename Compute>
void refreshQuietly(FgZoWrapperImpl& w, common::SdkParameterId id, Compute&& compute) {
    try {
        w.setNodeMaximum(id, compute(w.currentImageGeometry()));
    } catch (...) {
        // A refresh never fails; the node keeps its maximum.
    }
}

}  // namespace

const common::AppletCore::ImagePathConstants& FgZoWrapperImpl::imagePathConstants() const {
    return definition().imagePath;
}

bool FgZoWrapperImpl::acceptsEnumValue(common::SdkParameterId id, std::int32_t value) const {
    for (const LineNodeRow& row : lineNodeRows()) {
        if (row.spec.id != id || row.spec.kind != NODE_ENUMERATION || !builds(row, definition().tree))
            continue;
        const EnumTable* table = entriesOf(row, definition().tree);
        return table != nullptr && table->contains(value);
    }
    return false;
}

// --- Limits.

std::uint32_t FgZoWrapperImpl::widthLimit(const Geometry& g) {
    const std::uint32_t cap = imagePathConstants().horizontalCap;
    if (mirroredX(g.vantagePoint)) return g.sensorWidth;
    if (g.vantagePoint == 2) return std::min(computeMaxImageLines(g.sensorHeight, bitsPerPixel(g)), cap);
    return cap;
}

std::uint32_t FgZoWrapperImpl::sensorWidthLimit(const Geometry& g) {
    const std::uint32_t limit = imagePathConstants().sensorWidthMaximum[mirroredX(g.vantagePoint) ? 1 : 0];
    if (!mirroredY(g.vantagePoint)) return limit;
    std::uint32_t parallelism = 0;
    get_Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism(&parallelism, 0, VALUE_TYPE_UINT32, true);
    if (parallelism == 0) throwError(ERR_INTERNAL);
    const std::uint32_t capacity = computeMaxImageLines(g.sensorHeight, bitsPerPixel(g));
    return std::min(limit, capacity / parallelism * parallelism);
}

std::uint32_t FgZoWrapperImpl::sensorHeightLimit(const Geometry& g) {
    if (!mirroredY(g.vantagePoint)) return maxLines;
    return std::min(computeMaxImageLines(g.sensorWidth, bitsPerPixel(g)), maxLines);
}

// --- Writers.

void FgZoWrapperImpl::applyImageGeometry(const Geometry& g, std::int32_t previous) {
    writeBufferGeometry(g, previous);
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

// --- Setters.

std::int32_t FgZoWrapperImpl::set_FG_VANTAGEPOINT(std::int32_t value, bool throwOnError) {
    if (!acceptsEnumValue(common::FG_VANTAGEPOINT, value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return changeGeometry(
        *this, cached_FG_VANTAGEPOINT, value, throwOnError, false,
        [&](const Geometry& g) {
            checkXWindow(g.vantagePoint, g.sensorWidth, g.xOffset, g.width);
            checkYWindow(g.vantagePoint, g.sensorHeight, g.yOffset, g.height);
        },
        {&FgZoWrapperImpl::refreshRange_FG_SENSORWIDTH, &FgZoWrapperImpl::refreshRange_FG_SENSORHEIGHT,
         &FgZoWrapperImpl::refreshRange_FG_WIDTH, &FgZoWrapperImpl::refreshRange_FG_HEIGHT,
         &FgZoWrapperImpl::refreshRange_FG_XOFFSET, &FgZoWrapperImpl::refreshRange_FG_YOFFSET});
}

std::int32_t FgZoWrapperImpl::set_FG_SENSORWIDTH(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    try {
        if (v < stepsOf(*this, common::FG_SENSORWIDTH).minimum ||
            v > sensorWidthLimit(currentImageGeometry())) {
            return refuse(ERR_OUT_OF_RANGE, throwOnError);
        }
    } catch (...) {
        return refuseCurrent(throwOnError);
    }
    return changeGeometry(
        *this, cached_FG_SENSORWIDTH, value, throwOnError, false,
        [&](const Geometry& g) { checkXWindow(g.vantagePoint, g.sensorWidth, g.xOffset, g.width); },
        {&FgZoWrapperImpl::refreshRange_FG_SENSORHEIGHT, &FgZoWrapperImpl::refreshRange_FG_WIDTH,
         &FgZoWrapperImpl::refreshRange_FG_HEIGHT, &FgZoWrapperImpl::refreshRange_FG_XOFFSET,
         &FgZoWrapperImpl::refreshRange_FG_YOFFSET});
}

std::int32_t FgZoWrapperImpl::set_FG_SENSORHEIGHT(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    try {
        if (v < stepsOf(*this, common::FG_SENSORHEIGHT).minimum ||
            v > sensorHeightLimit(currentImageGeometry())) {
            return refuse(ERR_OUT_OF_RANGE, throwOnError);
        }
    } catch (...) {
        return refuseCurrent(throwOnError);
    }
    return changeGeometry(
        *this, cached_FG_SENSORHEIGHT, value, throwOnError, false,
        [&](const Geometry& g) { checkYWindow(g.vantagePoint, g.sensorHeight, g.yOffset, g.height); },
        {&FgZoWrapperImpl::refreshRange_FG_SENSORWIDTH, &FgZoWrapperImpl::refreshRange_FG_WIDTH,
         &FgZoWrapperImpl::refreshRange_FG_HEIGHT, &FgZoWrapperImpl::refreshRange_FG_XOFFSET,
         &FgZoWrapperImpl::refreshRange_FG_YOFFSET});
}

std::int32_t FgZoWrapperImpl::set_FG_WIDTH(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    const Steps steps = stepsOf(*this, common::FG_WIDTH);
    try {
        const Geometry g = currentImageGeometry();
        if (v < steps.minimum || v > room(widthLimit(g), g.xOffset))
            return refuse(ERR_OUT_OF_RANGE, throwOnError);
    } catch (...) {
        return refuseCurrent(throwOnError);
    }
    if (v % steps.step != 0) return refuse(ERR_NOT_ALIGNED, throwOnError);
    return changeGeometry(
        *this, cached_FG_WIDTH, value, throwOnError, false,
        [&](const Geometry& g) { checkXWindow(g.vantagePoint, g.sensorWidth, g.xOffset, g.width); },
        {&FgZoWrapperImpl::refreshRange_FG_SENSORWIDTH, &FgZoWrapperImpl::refreshRange_FG_SENSORHEIGHT,
         &FgZoWrapperImpl::refreshRange_FG_HEIGHT, &FgZoWrapperImpl::refreshRange_FG_XOFFSET,
         &FgZoWrapperImpl::refreshRange_FG_YOFFSET});
}

std::int32_t FgZoWrapperImpl::set_FG_HEIGHT(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    const Geometry current = currentImageGeometry();
    if (v < stepsOf(*this, common::FG_HEIGHT).minimum || v > verticalRoom(current, current.yOffset)) {
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    }
    return changeGeometry(
        *this, cached_FG_HEIGHT, value, throwOnError, true,
        [&](const Geometry& g) { checkYWindow(g.vantagePoint, g.sensorHeight, g.yOffset, g.height); },
        {&FgZoWrapperImpl::refreshRange_FG_WIDTH, &FgZoWrapperImpl::refreshRange_FG_XOFFSET,
         &FgZoWrapperImpl::refreshRange_FG_YOFFSET});
}

std::int32_t FgZoWrapperImpl::set_FG_XOFFSET(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    try {
        const Geometry g = currentImageGeometry();
        if (v > room(widthLimit(g), g.width)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    } catch (...) {
        return refuseCurrent(throwOnError);
    }
    if (v % stepsOf(*this, common::FG_XOFFSET).step != 0) return refuse(ERR_NOT_ALIGNED, throwOnError);
    return changeGeometry(
        *this, cached_FG_XOFFSET, value, throwOnError, false,
        [&](const Geometry& g) { checkXWindow(g.vantagePoint, g.sensorWidth, g.xOffset, g.width); },
        {&FgZoWrapperImpl::refreshRange_FG_SENSORWIDTH, &FgZoWrapperImpl::refreshRange_FG_SENSORHEIGHT,
         &FgZoWrapperImpl::refreshRange_FG_WIDTH});
}

std::int32_t FgZoWrapperImpl::set_FG_YOFFSET(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    const Geometry current = currentImageGeometry();
    if (v > verticalRoom(current, current.height)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return changeGeometry(
        *this, cached_FG_YOFFSET, value, throwOnError, true,
        [&](const Geometry& g) { checkYWindow(g.vantagePoint, g.sensorHeight, g.yOffset, g.height); },
        {&FgZoWrapperImpl::refreshRange_FG_SENSORHEIGHT, &FgZoWrapperImpl::refreshRange_FG_HEIGHT});
}

// --- Range refreshes.

void FgZoWrapperImpl::refreshGeometryRanges() {
    refreshRange_FG_SENSORWIDTH();
    refreshRange_FG_SENSORHEIGHT();
    refreshRange_FG_WIDTH();
    refreshRange_FG_HEIGHT();
    refreshRange_FG_XOFFSET();
    refreshRange_FG_YOFFSET();
}

void FgZoWrapperImpl::refreshRange_FG_SENSORWIDTH() {
    refreshQuietly(*this, common::FG_SENSORWIDTH, [&](const Geometry& g) { return sensorWidthLimit(g); });
}

void FgZoWrapperImpl::refreshRange_FG_SENSORHEIGHT() {
    refreshQuietly(*this, common::FG_SENSORHEIGHT, [&](const Geometry& g) { return sensorHeightLimit(g); });
}

void FgZoWrapperImpl::refreshRange_FG_WIDTH() {
    refreshQuietly(*this, common::FG_WIDTH,
                   [&](const Geometry& g) { return room(widthLimit(g), g.xOffset); });
}

void FgZoWrapperImpl::refreshRange_FG_HEIGHT() {
    refreshQuietly(*this, common::FG_HEIGHT, [&](const Geometry& g) { return verticalRoom(g, g.yOffset); });
}

void FgZoWrapperImpl::refreshRange_FG_XOFFSET() {
    refreshQuietly(*this, common::FG_XOFFSET,
                   [&](const Geometry& g) { return room(widthLimit(g), g.width); });
}

void FgZoWrapperImpl::refreshRange_FG_YOFFSET() {
    refreshQuietly(*this, common::FG_YOFFSET, [&](const Geometry& g) { return verticalRoom(g, g.height); });
}

}  // namespace orbi::line
