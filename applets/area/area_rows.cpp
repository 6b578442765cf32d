// Dispatch rows of the parameters that only the area-scan model has, from their rows
// (area_parameters.h).
#include "applets/area/fg_zo_wrapper_impl.h"

namespace orbi::area {

namespace {

using RowHandlers = FgZoWrapperImpl;

// The Bayer applet's pixel format first: it takes the place of the shared row (that of the RGB and
// grey applets).
const common::DispatchRow areaRows[] = {ORBI_ROW_RW(FG_PIXELFORMAT, Int32, FgZoWrapperImpl),
                                        ORBI_AREA_PARAMETERS(ORBI_DISPATCH_ROW)};

}  // namespace

common::TableSpan<common::DispatchRow> areaDispatchRows() {
    return common::spanOf(areaRows);
}

}  // namespace orbi::area
