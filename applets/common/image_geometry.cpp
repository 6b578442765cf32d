// The geometry setters both models share: the sensor, the window read out of it and the vantage
// point, bounded by the frame buffer's capacity and written through the model's buffer writer. The
// models differ in what bounds the vertical window below the Y mirror and in the writes that follow
// a change (the Bayer phase, the image trigger's window).
#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "applets/common/applet_core.h"
#include "applets/common/setter.h"

namespace orbi::common {

namespace {

using Geometry = AppletCore::ImageGeometry;

// Bits one pixel takes in the frame buffer: the component depth, tripled for RGB, so 10-bit RGB
// gives 30 and 10-bit mono gives 10. A pixel format that pixelFormatBits rejected leaves a depth
// of 0, and computeMaxImageLines refuses 0 with ERR_INTERNAL.
std::uint32_t bitsPerPixel(const Geometry& g) {
    return static_cast<std::uint32_t>(g.pixelBits) * (g.rgb ? 3 : 1);
}

// Minimum and step of a geometry parameter: those of its node, which the tree built from the
// deliverable's rows.
struct Steps {
    std::uint32_t minimum;
    // stepsOf never returns 0 here, so the setters can take v % step without dividing by zero.
    std::uint32_t step;
};

// Returns a minimum of 0 and a step of 1 when the id has no node or its node is not a uint32 one,
// so such a parameter is checked only against its upper bound. An increment of 0 is raised to 1.
Steps stepsOf(const AppletCore& w, SdkParameterId id) {
    const ParameterInfoNode* node = w.findNode(id);
    if (node == nullptr || node->kind != NODE_UINT32) return {0, 1};
    return {node->value.uint32Range.min, std::max<std::uint32_t>(node->value.uint32Range.inc, 1)};
}

using Refresh = void (AppletCore::*)();

// The steps every geometry setter shares once its own value passed: store it, check the window,
// write the buffer geometry and what follows it, refresh after success.
template <typename WindowCheck>
std::int32_t changeGeometry(AppletCore& w, std::int32_t& cached, std::int32_t value, bool throwOnError,
                            bool vertical, WindowCheck&& windowCheck,
                            std::initializer_list<Refresh> refreshes) {
    // Read before commit, because the geometry read inside the lambda already carries the new
    // value, and applyImageGeometry also receives the old one.
    const std::int32_t previous = cached;
    const std::int32_t result = commit(w, cached, value, throwOnError, [&] {
        const Geometry g = w.currentImageGeometry();
        // A window that no longer fits throws here, before applyImageGeometry writes anything.
        windowCheck(g);
        w.applyImageGeometry(g, previous);
        w.applyGeometryFollowers(g, vertical);
    });
    // The refreshes run only after a success. Each setter lists the maxima its value moves, and
    // none lists its own node, except the vantage point, which refreshes all six.
    if (result == 0) {
        for (Refresh refresh : refreshes) (w.*refresh)();
    }
    return result;
}

template <typename Compute>
void refreshQuietly(AppletCore& w, SdkParameterId id, Compute&& compute) {
    try {
        // compute reads the geometry as it is cached now, so a refresh after a commit sees the new
        // value.
        w.setNodeMaximum(id, compute(w.currentImageGeometry()));
    } catch (...) {
        // A refresh never fails; the node keeps its maximum.
    }
}

}  // namespace

// --- Limits.

std::uint32_t AppletCore::horizontalLimit(const Geometry& g) {
    const std::uint32_t cap = imagePathConstants().horizontalCap;
    // With X mirrored, the whole sensor width bounds the window. At vantage point 2 the bound is
    // the smaller of the frame buffer's lines for the sensor height and the cap, so a capacity of
    // 3000 against a cap of 4096 gives 3000. Any other vantage point is bounded by the cap alone.
    if (mirroredX(g.vantagePoint)) return g.sensorWidth;
    if (g.vantagePoint == 2) return std::min(computeMaxImageLines(g.sensorHeight, bitsPerPixel(g)), cap);
    return cap;
}

std::uint32_t AppletCore::verticalRoom(const Geometry& g, std::uint32_t used) const {
    // With Y mirrored, the room is what the sensor height leaves beside used. Otherwise a per-part
    // cap is the room itself, whatever used is, and a shared cap gives the room beside used.
    if (mirroredY(g.vantagePoint)) return room(g.sensorHeight, used);
    const VerticalWindowCap cap = verticalWindowCap();
    return cap.perPart ? cap.lines : room(cap.lines, used);
}

std::uint32_t AppletCore::sensorWidthLimit(const Geometry& g) {
    // Index 1 holds the maximum for X-mirrored vantage points and index 0 the one for the others.
    // Without Y mirror, that maximum alone is the limit.
    const std::uint32_t limit = imagePathConstants().sensorWidthMaximum[mirroredX(g.vantagePoint) ? 1 : 0];
    if (!mirroredY(g.vantagePoint)) return limit;
    std::uint32_t parallelism = 0;
    get_Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism(&parallelism, 0, VALUE_TYPE_UINT32, true);
    // A zero parallelism would divide by zero below, so it throws instead. The sensor-width setter
    // turns the throw into refuseCurrent, and a refresh keeps the old maximum.
    if (parallelism == 0) throwError(ERR_INTERNAL);
    const std::uint32_t capacity = computeMaxImageLines(g.sensorHeight, bitsPerPixel(g));
    // Rounded down to a multiple of the parallelism: a capacity of 1003 with a parallelism of 8
    // gives 1000.
    return std::min(limit, capacity / parallelism * parallelism);
}

std::uint32_t AppletCore::sensorHeightLimit(const Geometry& g) {
    const std::uint32_t cap = verticalWindowCap().lines;
    if (!mirroredY(g.vantagePoint)) return cap;
    // With Y mirrored, the height is also bounded by the buffer's capacity, computed as in
    // sensorWidthLimit but from the sensor width.
    return std::min(computeMaxImageLines(g.sensorWidth, bitsPerPixel(g)), cap);
}

// --- Setters.

std::int32_t AppletCore::set_FG_VANTAGEPOINT(std::int32_t value, bool throwOnError) {
    // Only one of the node's enum entries passes. Both windows are then checked against the new
    // vantage point, since mirroring moves each bound between the sensor size and the cap.
    if (!acceptsEnumValue(FG_VANTAGEPOINT, value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return changeGeometry(
        *this, cached_FG_VANTAGEPOINT, value, throwOnError, false,
        [&](const Geometry& g) {
            checkXWindow(g.vantagePoint, g.sensorWidth, g.xOffset, g.width);
            checkYWindow(g.vantagePoint, g.sensorHeight, g.yOffset, g.height);
        },
        {&AppletCore::refreshRange_FG_SENSORWIDTH, &AppletCore::refreshRange_FG_SENSORHEIGHT,
         &AppletCore::refreshRange_FG_WIDTH, &AppletCore::refreshRange_FG_HEIGHT,
         &AppletCore::refreshRange_FG_XOFFSET, &AppletCore::refreshRange_FG_YOFFSET});
}

std::int32_t AppletCore::set_FG_SENSORWIDTH(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    try {
        // Both bounds sit inside one try because sensorWidthLimit can throw on an internal
        // failure; refuseCurrent answers that instead of a range error.
        if (v < stepsOf(*this, FG_SENSORWIDTH).minimum || v > sensorWidthLimit(currentImageGeometry())) {
            return refuse(ERR_OUT_OF_RANGE, throwOnError);
        }
    } catch (...) {
        return refuseCurrent(throwOnError);
    }
    return changeGeometry(
        *this, cached_FG_SENSORWIDTH, value, throwOnError, false,
        [&](const Geometry& g) { checkXWindow(g.vantagePoint, g.sensorWidth, g.xOffset, g.width); },
        {&AppletCore::refreshRange_FG_SENSORHEIGHT, &AppletCore::refreshRange_FG_WIDTH,
         &AppletCore::refreshRange_FG_HEIGHT, &AppletCore::refreshRange_FG_XOFFSET,
         &AppletCore::refreshRange_FG_YOFFSET});
}

std::int32_t AppletCore::set_FG_SENSORHEIGHT(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    try {
        // sensorHeightLimit can throw through computeMaxImageLines, for example when the pixel
        // format gives 0 bits; refuseCurrent answers that.
        if (v < stepsOf(*this, FG_SENSORHEIGHT).minimum || v > sensorHeightLimit(currentImageGeometry())) {
            return refuse(ERR_OUT_OF_RANGE, throwOnError);
        }
    } catch (...) {
        return refuseCurrent(throwOnError);
    }
    return changeGeometry(
        *this, cached_FG_SENSORHEIGHT, value, throwOnError, false,
        [&](const Geometry& g) { checkYWindow(g.vantagePoint, g.sensorHeight, g.yOffset, g.height); },
        {&AppletCore::refreshRange_FG_SENSORWIDTH, &AppletCore::refreshRange_FG_WIDTH,
         &AppletCore::refreshRange_FG_HEIGHT, &AppletCore::refreshRange_FG_XOFFSET,
         &AppletCore::refreshRange_FG_YOFFSET});
}

std::int32_t AppletCore::set_FG_WIDTH(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    const Steps steps = stepsOf(*this, FG_WIDTH);
    try {
        const Geometry g = currentImageGeometry();
        // Width is bounded by room from the horizontal limit beside the current x offset, the same
        // value refreshRange_FG_WIDTH sets as the node's maximum.
        if (v < steps.minimum || v > room(horizontalLimit(g), g.xOffset)) {
            return refuse(ERR_OUT_OF_RANGE, throwOnError);
        }
    } catch (...) {
        return refuseCurrent(throwOnError);
    }
    // The range is checked before alignment, so a value both too large and off the step gets
    // ERR_OUT_OF_RANGE. With a node step of 4, a width of 1002 gets ERR_NOT_ALIGNED.
    if (v % steps.step != 0) return refuse(ERR_NOT_ALIGNED, throwOnError);
    return changeGeometry(
        *this, cached_FG_WIDTH, value, throwOnError, false,
        [&](const Geometry& g) { checkXWindow(g.vantagePoint, g.sensorWidth, g.xOffset, g.width); },
        {&AppletCore::refreshRange_FG_SENSORWIDTH, &AppletCore::refreshRange_FG_SENSORHEIGHT,
         &AppletCore::refreshRange_FG_HEIGHT, &AppletCore::refreshRange_FG_XOFFSET,
         &AppletCore::refreshRange_FG_YOFFSET});
}

std::int32_t AppletCore::set_FG_HEIGHT(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    const Geometry current = currentImageGeometry();
    // This is the bound refreshRange_FG_HEIGHT sets: verticalRoom beside the current y offset.
    if (v < stepsOf(*this, FG_HEIGHT).minimum || v > verticalRoom(current, current.yOffset)) {
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    }
    // vertical is true only here and in the y-offset setter, which tells applyGeometryFollowers
    // that the vertical window changed.
    return changeGeometry(
        *this, cached_FG_HEIGHT, value, throwOnError, true,
        [&](const Geometry& g) { checkYWindow(g.vantagePoint, g.sensorHeight, g.yOffset, g.height); },
        {&AppletCore::refreshRange_FG_WIDTH, &AppletCore::refreshRange_FG_XOFFSET,
         &AppletCore::refreshRange_FG_YOFFSET});
}

std::int32_t AppletCore::set_FG_XOFFSET(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    try {
        const Geometry g = currentImageGeometry();
        // The counterpart of the width's bound: room from the horizontal limit beside the current
        // width.
        if (v > room(horizontalLimit(g), g.width)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    } catch (...) {
        return refuseCurrent(throwOnError);
    }
    if (v % stepsOf(*this, FG_XOFFSET).step != 0) return refuse(ERR_NOT_ALIGNED, throwOnError);
    return changeGeometry(
        *this, cached_FG_XOFFSET, value, throwOnError, false,
        [&](const Geometry& g) { checkXWindow(g.vantagePoint, g.sensorWidth, g.xOffset, g.width); },
        {&AppletCore::refreshRange_FG_SENSORWIDTH, &AppletCore::refreshRange_FG_SENSORHEIGHT,
         &AppletCore::refreshRange_FG_WIDTH});
}

std::int32_t AppletCore::set_FG_YOFFSET(std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    const Geometry current = currentImageGeometry();
    // Bounded by verticalRoom beside the current height, the counterpart of the height setter's
    // bound.
    if (v > verticalRoom(current, current.height)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return changeGeometry(
        *this, cached_FG_YOFFSET, value, throwOnError, true,
        [&](const Geometry& g) { checkYWindow(g.vantagePoint, g.sensorHeight, g.yOffset, g.height); },
        {&AppletCore::refreshRange_FG_SENSORHEIGHT, &AppletCore::refreshRange_FG_HEIGHT});
}

// --- Range refreshes.

void AppletCore::refreshGeometryRanges() {
    // Recomputes all six maxima; the pixel-format setter calls this because bits per pixel move
    // every bound drawn from the frame buffer.
    refreshRange_FG_SENSORWIDTH();
    refreshRange_FG_SENSORHEIGHT();
    refreshRange_FG_WIDTH();
    refreshRange_FG_HEIGHT();
    refreshRange_FG_XOFFSET();
    refreshRange_FG_YOFFSET();
}

void AppletCore::refreshRange_FG_SENSORWIDTH() {
    refreshQuietly(*this, FG_SENSORWIDTH, [&](const Geometry& g) { return sensorWidthLimit(g); });
}

void AppletCore::refreshRange_FG_SENSORHEIGHT() {
    refreshQuietly(*this, FG_SENSORHEIGHT, [&](const Geometry& g) { return sensorHeightLimit(g); });
}

void AppletCore::refreshRange_FG_WIDTH() {
    // Each refresh sets as the maximum the same bound its setter checks, so the node's range and
    // the setter's refusals agree.
    refreshQuietly(*this, FG_WIDTH, [&](const Geometry& g) { return room(horizontalLimit(g), g.xOffset); });
}

void AppletCore::refreshRange_FG_HEIGHT() {
    refreshQuietly(*this, FG_HEIGHT, [&](const Geometry& g) { return verticalRoom(g, g.yOffset); });
}

void AppletCore::refreshRange_FG_XOFFSET() {
    refreshQuietly(*this, FG_XOFFSET, [&](const Geometry& g) { return room(horizontalLimit(g), g.width); });
}

void AppletCore::refreshRange_FG_YOFFSET() {
    refreshQuietly(*this, FG_YOFFSET, [&](const Geometry& g) { return verticalRoom(g, g.height); });
}

}  // namespace orbi::common
