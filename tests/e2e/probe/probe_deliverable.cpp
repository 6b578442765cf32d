// The probe deliverable: its wrapper, HAP file name and applet image, and a minimal Info.
#include <cstddef>
#include <cstring>

#include "framework/deliverable.h"
#include "framework/error_codes.h"
#include "framework/exports.h"
#include "framework/fg_zo_wrapper.h"
#include "tests/e2e/probe/probe_applet.h"

// The build names the image symbol and the HAP file after the library.
#define PROBE_JOIN(a, b) a##b
#define PROBE_SUFFIXED(a, b) PROBE_JOIN(a, b)
#define PROBE_IMAGE_SIZE PROBE_SUFFIXED(PROBE_IMAGE, _size)

extern "C" const std::uint8_t PROBE_IMAGE[];
extern "C" const std::size_t PROBE_IMAGE_SIZE;

const DeliverableDescription& deliverableDescription() {
    static const DeliverableDescription description{
        PROBE_HAP_FILE, PROBE_IMAGE, static_cast<std::uint32_t>(PROBE_IMAGE_SIZE),
        [](std::int32_t portCount) -> AppletWrapper* { return new ProbeWrapper(portCount); }};
    return description;
}

namespace {

// Codes the probe answers; the area-scan model answers the full set.
enum : std::int32_t {
    INFO_APPLET_IMAGE = 0x412,
    INFO_APPLET_NAME = 0x1050,
    INFO_PROCESS_COUNT = 0x1200,
    // Not a code of the real table: the remembered board index and runtime handle, for the tests.
    INFO_PROBE_REMEMBERED = 0x7F00,
};

}  // namespace

extern "C" std::int32_t Info(std::int32_t code, std::int32_t, std::int32_t, void* value,
                             const char** pointer) {
    switch (code) {
        case INFO_APPLET_IMAGE:
            if (value != nullptr) {
                const auto size = static_cast<std::int32_t>(PROBE_IMAGE_SIZE);
                std::memcpy(value, &size, sizeof size);
            }
            if (pointer != nullptr) {
                *pointer = reinterpret_cast<const char*>(PROBE_IMAGE);
            }
            return 0;
        case INFO_APPLET_NAME:
            if (pointer != nullptr) {
                *pointer = "Probelet";
            }
            return 0;
        case INFO_PROCESS_COUNT:
            return 1;
        case INFO_PROBE_REMEMBERED:
            if (value != nullptr) {
                const std::int32_t board = rememberedBoardIndex(0);
                std::memcpy(value, &board, sizeof board);
            }
            if (pointer != nullptr) {
                *pointer = static_cast<const char*>(rememberedAppletHandle(nullptr));
            }
            return 0;
        default:
            return ERR_NOT_IMPLEMENTED;
    }
}
