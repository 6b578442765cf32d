// CXP trigger packet mode: how the camera link sends trigger edges; the same in every applet.
#include "applets/common/applet_core.h"
#include "applets/common/setter.h"

namespace orbi::common {

namespace {

constexpr std::int32_t FG_STANDARD = 0;
constexpr std::int32_t FG_RISING_EDGE_ONLY = 1;

}  // namespace

std::int32_t AppletCore::set_FG_CXP_TRIGGER_PACKET_MODE(std::int32_t value, bool throwOnError) {
    if (!oneOf(value, {FG_STANDARD, FG_RISING_EDGE_ONLY})) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_CXP_TRIGGER_PACKET_MODE, value,
                       DesignParam::Device1_Process0_Camera_Camera_TxTriggerPacketMode, throwOnError);
}

void AppletCore::get_FG_CXP_TRIGGER_PACKET_MODE(std::int32_t* out) {
    outValue(out) = cached_FG_CXP_TRIGGER_PACKET_MODE;
}

}  // namespace orbi::common
