// Dispatch rows of the parameters that only the line-scan model has, from their rows
// (line_parameters.h).
#include "applets/line/fg_zo_wrapper_impl.h"

namespace orbi::line {

namespace {

using RowHandlers = FgZoWrapperImpl;

const common::DispatchRow lineRows[] = {ORBI_LINE_PARAMETERS(ORBI_DISPATCH_ROW)};

}  // namespace

common::TableSpan<common::DispatchRow> lineDispatchRows() {
    return common::spanOf(lineRows);
}

}  // namespace orbi::line
