// Dispatch rows of the parameters that only the area-scan model has, from their rows
// (area_parameters.h).
#include "applets/area/fg_zo_wrapper_impl.h"

namespace orbi::area {

namespace {

using RowHandlers = FgZoWrapperImpl;

const common::DispatchRow areaRows[] = {ORBI_AREA_PARAMETERS(ORBI_DISPATCH_ROW)};

constexpr common::DispatchRow bayerRows[] = {ORBI_ROW_RW(FG_PIXELFORMAT, Int32, FgZoWrapperImpl)};
// A deliverable links these with the shared rows and the model's.
static_assert(common::ownIdsStandApart(common::spanOf(bayerRows),
                                       {spanOf(common::registry_rows::rows), spanOf(areaRegistryRows)}),
              "two parameters with one id");

}  // namespace

const TableSpan<common::DispatchRow> bayerPixelFormatRows = common::spanOf(bayerRows);

common::TableSpan<common::DispatchRow> areaDispatchRows() {
    return common::spanOf(areaRows);
}

}  // namespace orbi::area
