// The image window both models share: the pixel-format codes, the window checks, the frame-buffer
// capacity, the cached geometry getters and the pixel-format setter of the RGB and grey applets.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "applets/common/applet_core.h"
#include "applets/common/setter.h"

namespace orbi::common {

namespace {

// Bits per component of the depth field (bits 0 to 3) of a pixel-format code, 0 outside 1 to 5.
std::int32_t depthBits(std::int32_t code) {
    // Indexed by the depth field: depth 3 gives 12 bits, while index 0 and fields 6 to 15 give 0.
    static constexpr std::int32_t bits[] = {0, 8, 10, 12, 14, 16};
    const std::int32_t depth = code & 0xf;
    return depth >= 1 && depth <= 5 ? bits[depth] : 0;
}

// Classes as pixelFormatBits reads them: 1 mono, 3 Bayer, 4 RGB.
std::int32_t colourClass(std::int32_t code) {
    return (code >> 8) & 0xff;
}

}  // namespace

void AppletCore::pixelFormatBits(std::int32_t code, std::int32_t& bits, bool& rgb) {
    const std::int32_t bayerOrder = (code >> 4) & 0xf;
    const std::int32_t depth = code & 0xf;
    // Any bit above 11 rejects the code, a negative code included. On every rejection, bits and
    // rgb keep whatever the caller put in them.
    if ((code & ~0xfff) != 0) return;
    switch (colourClass(code)) {
        case 1:  // mono
        case 4:  // RGB
            // Mono and RGB take no Bayer order and depths 1 to 5, so 0x0402 gives 10 bits with rgb
            // true.
            if (bayerOrder != 0 || depthBits(code) == 0) return;
            break;
        case 3:  // Bayer: GR, RG, GB, BG, up to 14 bits
            // Bayer needs an order of 1 to 4 and a depth of 1 to 4. So 0x0335, which asks for 16
            // bits, is rejected, while 0x0331 gives 8 bits with rgb false.
            if (bayerOrder < 1 || bayerOrder > 4 || depth < 1 || depth > 4) return;
            break;
        default:
            return;
    }
    bits = depthBits(code);
    rgb = colourClass(code) == 4;
}

void AppletCore::checkXWindow(std::int32_t vantagePoint, std::uint32_t sensorWidth, std::uint32_t xOffset,
                              std::uint32_t width) const {
    // An X-mirrored window must lie inside the sensor width, any other inside the horizontal cap.
    const std::uint32_t limit = mirroredX(vantagePoint) ? sensorWidth : imagePathConstants().horizontalCap;
    // Summed in 64 bits: an offset near 2^32 must not wrap into the window.
    if (std::uint64_t{xOffset} + width > limit) throwError(ERR_OUT_OF_RANGE);
}

void AppletCore::checkYWindow(std::int32_t vantagePoint, std::uint32_t sensorHeight, std::uint32_t yOffset,
                              std::uint32_t height) const {
    const std::uint32_t limit = mirroredY(vantagePoint) ? sensorHeight : imagePathConstants().verticalCap;
    if (std::uint64_t{yOffset} + height > limit) throwError(ERR_OUT_OF_RANGE);
}

std::uint32_t AppletCore::computeMaxImageLines(std::uint32_t other, std::uint32_t bitsPerPixel) {
    const std::uint64_t addressWidth =
        readDesignUInt32(DesignParam::Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamAddressWidth);
    const std::uint64_t dataWidth =
        readDesignUInt32(DesignParam::Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamDataWidth);
    const std::uint64_t lines = other + dataWidth - 1;
    // A pixel size of 0, left by a rejected pixel format, throws ERR_INTERNAL before anything is
    // divided by it.
    if (bitsPerPixel == 0 || lines == 0) throwError(ERR_INTERNAL);

    // Half the words of the address space, saturated: a width of 64 or more fills any count.
    constexpr std::uint64_t saturated = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t words = addressWidth == 0   ? 0
                                : addressWidth > 64 ? saturated
                                                    : std::uint64_t{1} << (addressWidth - 1);
    const auto times = [](std::uint64_t a, std::uint64_t b) {
        return b != 0 && a > saturated / b ? saturated : a * b;
    };
    // Each product saturates instead of wrapping. With an address width of 30, a data width of 1,
    // 8 bits per pixel and other at 1024: 2^29 words times 1 times 4 is 2^31, divided by 8 is
    // 2^28, and divided by 1024 gives 262,144.
    const std::uint64_t capacity = times(times(words, dataWidth), 4) / bitsPerPixel / lines;
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(capacity, std::numeric_limits<std::uint32_t>::max()));
}

void AppletCore::writeBufferGeometry(const ImageGeometry& g, std::int32_t previous) {
    const bool xMirror = mirroredX(g.vantagePoint);
    const bool yMirror = mirroredY(g.vantagePoint);
    writeDesignUInt32(DesignParam::Device1_Process0_Buffer_0_SensorWidth,
                      xMirror ? g.sensorWidth : g.xOffset + g.width);
    const auto writeMirrors = [&] {
        writeDesignUInt32(DesignParam::Device1_Process0_Buffer_0_XMirror, xMirror ? 1 : 0);
        const std::int32_t y = yMirror ? 1 : 0;
        // The Y mirror goes through its own setter as an int32, unlike the other buffer writes.
        set_Device1_Process0_Buffer_0_YMirror(&y, 0, VALUE_TYPE_INT32, true);
    };
    const auto writeSensorHeight = [&] {
        // Without Y mirror, the buffer's sensor height is 1.
        writeDesignUInt32(DesignParam::Device1_Process0_Buffer_0_SensorHeight, yMirror ? g.sensorHeight : 1);
    };
    // Coming from a vantage point at the top, the height is in place before the mirror turns.
    if (previous == 0 || previous == 1) {
        writeSensorHeight();
        writeMirrors();
    } else {
        writeMirrors();
        writeSensorHeight();
    }
    // The buffer takes the component depth in bits, not the format code.
    writeDesignUInt32(DesignParam::Device1_Process0_Buffer_0_PixelFormat,
                      static_cast<std::uint32_t>(g.pixelBits));
    writeDesignUInt32(DesignParam::Device1_Process0_Buffer_0_XLength, g.width);
    writeDesignUInt32(DesignParam::Device1_Process0_Buffer_0_XOffset, g.xOffset);
    writeDesignUInt32(DesignParam::Device1_Process0_Buffer_0_YLength, g.height);
}

AppletCore::ImageGeometry AppletCore::currentImageGeometry() {
    // Zero-initialised, so a rejected pixel format leaves pixelBits at 0 and rgb false.
    ImageGeometry g{};
    std::int32_t value = 0;
    // Every field comes from the cached values through the getters; one scratch value serves the
    // int32-to-uint32 reads.
    get_FG_PIXELFORMAT(&value);
    pixelFormatBits(value, g.pixelBits, g.rgb);
    get_FG_VANTAGEPOINT(&g.vantagePoint);
    get_FG_SENSORWIDTH(&value);
    g.sensorWidth = static_cast<std::uint32_t>(value);
    get_FG_SENSORHEIGHT(&value);
    g.sensorHeight = static_cast<std::uint32_t>(value);
    get_FG_XOFFSET(&value);
    g.xOffset = static_cast<std::uint32_t>(value);
    get_FG_WIDTH(&value);
    g.width = static_cast<std::uint32_t>(value);
    get_FG_YOFFSET(&value);
    g.yOffset = static_cast<std::uint32_t>(value);
    get_FG_HEIGHT(&value);
    g.height = static_cast<std::uint32_t>(value);
    return g;
}

std::int32_t AppletCore::set_FG_PIXELFORMAT(std::int32_t value, bool throwOnError) {
    if (!acceptsEnumValue(FG_PIXELFORMAT, value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    const std::int32_t previous = cached_FG_PIXELFORMAT;
    const std::int32_t result = commit(*this, cached_FG_PIXELFORMAT, value, throwOnError, [&] {
        const std::int32_t bits = depthBits(value);
        // The code's colour class must be the deliverable's and its depth must be known; both are
        // checked inside the step that commit runs.
        if (colourClass(value) != imagePathConstants().pixelColourClass || bits == 0) {
            throwError(ERR_NOT_SUPPORTED);
        }
        writeDesignUInt32(DesignParam::Device1_Process0_Buffer_0_PixelFormat,
                          static_cast<std::uint32_t>(bits));
        applyImageGeometry(currentImageGeometry(), previous);
    });
    // Bits per pixel change the frame buffer's capacity, so every geometry maximum is recomputed
    // after a success.
    if (result == 0) refreshGeometryRanges();
    return result;
}

void AppletCore::get_FG_PIXELFORMAT(std::int32_t* out) {
    // Like the other geometry getters, this hands back the value the setters committed.
    outValue(out) = cached_FG_PIXELFORMAT;
}

void AppletCore::get_FG_VANTAGEPOINT(std::int32_t* out) {
    outValue(out) = cached_FG_VANTAGEPOINT;
}

void AppletCore::get_FG_SENSORWIDTH(std::int32_t* out) {
    outValue(out) = cached_FG_SENSORWIDTH;
}

void AppletCore::get_FG_SENSORHEIGHT(std::int32_t* out) {
    outValue(out) = cached_FG_SENSORHEIGHT;
}

void AppletCore::get_FG_WIDTH(std::int32_t* out) {
    outValue(out) = cached_FG_WIDTH;
}

void AppletCore::get_FG_HEIGHT(std::int32_t* out) {
    outValue(out) = cached_FG_HEIGHT;
}

void AppletCore::get_FG_XOFFSET(std::int32_t* out) {
    outValue(out) = cached_FG_XOFFSET;
}

void AppletCore::get_FG_YOFFSET(std::int32_t* out) {
    outValue(out) = cached_FG_YOFFSET;
}

}  // namespace orbi::common
