// White balance of the colour applets: three gains by which the design scales the red, green and
// blue components.
#include <cstdint>

#include "applets/common/applet_core.h"
#include "applets/common/setter.h"
#include "applets/common/shared_limits.h"

namespace orbi::common {

namespace {

// Each value indexes imagePathConstants().whiteBalance, so the order red, green, blue must match
// that array.
enum Colour { RED, GREEN, BLUE };

// The three colour setters share this; each passes its own cached member, which is also the
// address handed to setDesign.
std::int32_t setGain(AppletCore& core, double& cached, Colour colour, double value, bool throwOnError) {
    // A gain outside the range from 0 to WHITE_BALANCE_GAIN_MAXIMUM is refused with
    // ERR_OUT_OF_RANGE before anything is written.
    if (!within(value, 0.0, WHITE_BALANCE_GAIN_MAXIMUM)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(core, cached, value, throwOnError, [&] {
        core.setDesign(core.imagePathConstants().whiteBalance[colour], &cached, 0, VALUE_TYPE_DOUBLE, true);
    });
}

}  // namespace

std::int32_t AppletCore::set_FG_SCALINGFACTOR_RED(double value, bool throwOnError) {
    return setGain(*this, cached_FG_SCALINGFACTOR_RED, RED, value, throwOnError);
}

// The getters return the cached gain without reading the design.
void AppletCore::get_FG_SCALINGFACTOR_RED(double* out) {
    outValue(out) = cached_FG_SCALINGFACTOR_RED;
}

std::int32_t AppletCore::set_FG_SCALINGFACTOR_GREEN(double value, bool throwOnError) {
    return setGain(*this, cached_FG_SCALINGFACTOR_GREEN, GREEN, value, throwOnError);
}

void AppletCore::get_FG_SCALINGFACTOR_GREEN(double* out) {
    outValue(out) = cached_FG_SCALINGFACTOR_GREEN;
}

std::int32_t AppletCore::set_FG_SCALINGFACTOR_BLUE(double value, bool throwOnError) {
    return setGain(*this, cached_FG_SCALINGFACTOR_BLUE, BLUE, value, throwOnError);
}

void AppletCore::get_FG_SCALINGFACTOR_BLUE(double* out) {
    outValue(out) = cached_FG_SCALINGFACTOR_BLUE;
}

}  // namespace orbi::common
