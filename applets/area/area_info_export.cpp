// The export Info of an area-scan applet library.
#include "applets/area/area_info.h"
#include "framework/error_codes.h"
#include "framework/exports.h"

extern "C" std::int32_t Info(std::int32_t code, std::int32_t index, std::int32_t subIndex, void* value,
                             const char** pointer) {
    // Any exception from fetching the definition or answering turns into
    // errorCodeOfCurrentException's code, so none leaves through the C export.
    try {
        using namespace orbi::area;
        return areaInfo(areaAppletDefinition(), code, index, subIndex, value, pointer);
    } catch (...) {
        return errorCodeOfCurrentException();
    }
}
