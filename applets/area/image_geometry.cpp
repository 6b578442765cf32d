// Image geometry of the area-scan applets: the sensor, the window read out of it and the vantage
// point, written to the design's image buffer and bounded by the frame buffer's capacity; and the
// constants and enumerations through which the shared handlers see the deliverable.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "applets/area/fg_zo_wrapper_impl.h"
#include "applets/area/node_table.h"
#include "applets/common/setter.h"

namespace orbi::area {

using common::commit;
using common::refuse;

namespace {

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

// The steps every geometry setter shares once its own value passed: store it, check the window,
// write the buffer geometry (and the Bayer phase), restore on a failure, refresh after success.
template <typename WindowCheck>
std::int32_t changeGeometry(FgZoWrapperImpl& w, std::int32_t& cached, std::int32_t value, bool throwOnError,
                            WindowCheck&& windowCheck, std::initializer_list<Refresh> refreshes) {
    const std::int32_t previous = cached;
    const std::int32_t result = commit(cached, value, throwOnError, [&] {
        const common::AppletCore::ImageGeometry g = w.currentImageGeometry();
        windowCheck(g);
        w.applyImageGeometry(g, previous);
        if (w.imagePathConstants().bayerPhase) w.applyBayerPhase(w.bayerOrder, g.vantagePoint);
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
    // Which enumeration table each parameter takes its entries from, by id, built once.
    static const std::vector<std::pair<std::int32_t, EnumRef>> references = [] {
        std::vector<std::pair<std::int32_t, EnumRef>> refs;
        for (const NodeRow& row : baseNodeRows()) {
            if (row.kind == NODE_ENUMERATION) refs.emplace_back(row.id, row.enumeration);
        }
        std::sort(refs.begin(), refs.end());
        return refs;
    }();
    const NodeTableVariant& variant = *definition().nodeTable;
    const auto found = std::lower_bound(references.begin(), references.end(),
                                        std::make_pair(static_cast<std::int32_t>(id), EnumRef::None));
    if (found != references.end() && found->first == id)
        return enumTableOf(found->second, variant).contains(value);
    for (const RowPlacement& placement : variant.placements) {
        const NodeRow* row = placement.row;
        if (row != nullptr && row->id == id && row->kind == NODE_ENUMERATION) {
            return enumTableOf(row->enumeration, variant).contains(value);
        }
    }
    return false;
}

// --- Limits.

std::uint32_t FgZoWrapperImpl::horizontalLimit(const ImageGeometry& g) {
    const std::uint32_t cap = imagePathConstants().horizontalCap;
    if (mirroredX(g.vantagePoint)) return g.sensorWidth;
    if (g.vantagePoint == 2) return std::min(computeMaxImageLines(g.sensorHeight, bitsPerPixel(g)), cap);
    return cap;
}

std::uint32_t FgZoWrapperImpl::verticalLimit(const ImageGeometry& g) const {
    return mirroredY(g.vantagePoint) ? g.sensorHeight : imagePathConstants().verticalCap;
}

std::uint32_t FgZoWrapperImpl::sensorWidthLimit(const ImageGeometry& g) {
    std::uint32_t limit = imagePathConstants().sensorWidthMaximum[mirroredX(g.vantagePoint) ? 1 : 0];
    if (!mirroredY(g.vantagePoint)) return limit;
    std::uint32_t parallelism = 0;
    get_Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism(&parallelism, 0, VALUE_TYPE_UINT32, true);
    if (parallelism == 0) throwError(ERR_INTERNAL);
    const std::uint32_t capacity = computeMaxImageLines(g.sensorHeight, bitsPerPixel(g));
    return std::min(limit, capacity / parallelism * parallelism);
}

std::uint32_t FgZoWrapperImpl::sensorHeightLimit(const ImageGeometry& g) {
    const std::uint32_t cap = imagePathConstants().verticalCap;
    if (!mirroredY(g.vantagePoint)) return cap;
    return std::min(computeMaxImageLines(g.sensorWidth, bitsPerPixel(g)), cap);
}

// --- Buffer geometry.

void FgZoWrapperImpl::applyImageGeometry(const ImageGeometry& g, std::int32_t previous) {
    writeBufferGeometry(g, previous);
    writeDesignUInt32(DesignParam::Device1_Process0_Buffer_0_YOffset, g.yOffset);
}

// --- Setters.

std::int32_t FgZoWrapperImpl::set_FG_PIXELFORMAT(std::int32_t value, bool throwOnError) {
    if (!acceptsEnumValue(common::FG_PIXELFORMAT, value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    static constexpr std::uint32_t depthBits[] = {0, 8, 10, 12, 14, 16};
    const std::int32_t previous = cached_FG_PIXELFORMAT;
    const std::int32_t previousOrder = bayerOrder;
    const std::int32_t result = commit(cached_FG_PIXELFORMAT, value, throwOnError, [&] {
        const std::int32_t depth = value & 0xf;
        const std::int32_t order = bayerOrderOf(value);
        if (((value >> 8) & 0xff) != imagePathConstants().pixelColourClass || depth < 1 || depth > 5) {
            throwError(ERR_NOT_SUPPORTED);
        }
        writeDesignUInt32(DesignParam::Device1_Process0_Buffer_0_PixelFormat, depthBits[depth]);
        if (order < 0) throwError(ERR_NOT_SUPPORTED);
        try {
            applyBayerPhase(order, cached_FG_VANTAGEPOINT);
            applyImageGeometry(currentImageGeometry(), previous);
        } catch (...) {
            // The order belongs to the format: both go back together.
            bayerOrder = previousOrder;
            throw;
        }
    });
    if (result == 0) refreshGeometryRanges();
    return result;
}

std::int32_t FgZoWrapperImpl::set_FG_VANTAGEPOINT(std::int32_t value, bool throwOnError) {
    if (!acceptsEnumValue(common::FG_VANTAGEPOINT, value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return changeGeometry(
        *this, cached_FG_VANTAGEPOINT, value, throwOnError,
        [&](const ImageGeometry& g) {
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
        *this, cached_FG_SENSORWIDTH, value, throwOnError,
        [&](const ImageGeometry& g) { checkXWindow(g.vantagePoint, g.sensorWidth, g.xOffset, g.width); },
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
        *this, cached_FG_SENSORHEIGHT, value, throwOnError,
        [&](const ImageGeometry& g) { checkYWindow(g.vantagePoint, g.sensorHeight, g.yOffset, g.height); },
        {&FgZoWrapperImpl::refreshRange_FG_SENSORWIDTH, &FgZoWrapperImpl::refreshRange_FG_WIDTH,
         &FgZoWrapperImpl::refreshRange_FG_HEIGHT, &FgZoWrapperImpl::refreshRange_FG_XOFFSET,
         &FgZoWrapperImpl::refreshRange_FG_YOFFSET});
}

std::int32_t FgZoWrapperImpl::set_FG_WIDTH(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    const Steps steps = stepsOf(*this, common::FG_WIDTH);
    try {
        const ImageGeometry g = currentImageGeometry();
        if (v < steps.minimum || v > room(horizontalLimit(g), g.xOffset)) {
            return refuse(ERR_OUT_OF_RANGE, throwOnError);
        }
    } catch (...) {
        return refuseCurrent(throwOnError);
    }
    if (v % steps.step != 0) return refuse(ERR_NOT_ALIGNED, throwOnError);
    return changeGeometry(
        *this, cached_FG_WIDTH, value, throwOnError,
        [&](const ImageGeometry& g) { checkXWindow(g.vantagePoint, g.sensorWidth, g.xOffset, g.width); },
        {&FgZoWrapperImpl::refreshRange_FG_SENSORWIDTH, &FgZoWrapperImpl::refreshRange_FG_SENSORHEIGHT,
         &FgZoWrapperImpl::refreshRange_FG_HEIGHT, &FgZoWrapperImpl::refreshRange_FG_XOFFSET,
         &FgZoWrapperImpl::refreshRange_FG_YOFFSET});
}

std::int32_t FgZoWrapperImpl::set_FG_HEIGHT(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    const ImageGeometry current = currentImageGeometry();
    if (v < stepsOf(*this, common::FG_HEIGHT).minimum || v > room(verticalLimit(current), current.yOffset)) {
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    }
    return changeGeometry(
        *this, cached_FG_HEIGHT, value, throwOnError,
        [&](const ImageGeometry& g) { checkYWindow(g.vantagePoint, g.sensorHeight, g.yOffset, g.height); },
        {&FgZoWrapperImpl::refreshRange_FG_WIDTH, &FgZoWrapperImpl::refreshRange_FG_XOFFSET,
         &FgZoWrapperImpl::refreshRange_FG_YOFFSET});
}

std::int32_t FgZoWrapperImpl::set_FG_XOFFSET(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    try {
        const ImageGeometry g = currentImageGeometry();
        if (v > room(horizontalLimit(g), g.width)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    } catch (...) {
        return refuseCurrent(throwOnError);
    }
    if (v % stepsOf(*this, common::FG_XOFFSET).step != 0) return refuse(ERR_NOT_ALIGNED, throwOnError);
    return changeGeometry(
        *this, cached_FG_XOFFSET, value, throwOnError,
        [&](const ImageGeometry& g) { checkXWindow(g.vantagePoint, g.sensorWidth, g.xOffset, g.width); },
        {&FgZoWrapperImpl::refreshRange_FG_SENSORWIDTH, &FgZoWrapperImpl::refreshRange_FG_SENSORHEIGHT,
         &FgZoWrapperImpl::refreshRange_FG_WIDTH});
}

std::int32_t FgZoWrapperImpl::set_FG_YOFFSET(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    const ImageGeometry current = currentImageGeometry();
    if (v > room(verticalLimit(current), current.height)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return changeGeometry(
        *this, cached_FG_YOFFSET, value, throwOnError,
        [&](const ImageGeometry& g) { checkYWindow(g.vantagePoint, g.sensorHeight, g.yOffset, g.height); },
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
    refreshQuietly(*this, common::FG_SENSORWIDTH,
                   [&](const ImageGeometry& g) { return sensorWidthLimit(g); });
}

void FgZoWrapperImpl::refreshRange_FG_SENSORHEIGHT() {
    refreshQuietly(*this, common::FG_SENSORHEIGHT,
                   [&](const ImageGeometry& g) { return sensorHeightLimit(g); });
}

void FgZoWrapperImpl::refreshRange_FG_WIDTH() {
    refreshQuietly(*this, common::FG_WIDTH,
                   [&](const ImageGeometry& g) { return room(horizontalLimit(g), g.xOffset); });
}

void FgZoWrapperImpl::refreshRange_FG_HEIGHT() {
    refreshQuietly(*this, common::FG_HEIGHT,
                   [&](const ImageGeometry& g) { return room(verticalLimit(g), g.yOffset); });
}

void FgZoWrapperImpl::refreshRange_FG_XOFFSET() {
    refreshQuietly(*this, common::FG_XOFFSET,
                   [&](const ImageGeometry& g) { return room(horizontalLimit(g), g.width); });
}

void FgZoWrapperImpl::refreshRange_FG_YOFFSET() {
    refreshQuietly(*this, common::FG_YOFFSET,
                   [&](const ImageGeometry& g) { return room(verticalLimit(g), g.height); });
}

}  // namespace orbi::area
