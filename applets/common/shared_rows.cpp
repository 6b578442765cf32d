// Dispatch rows of the SDK parameters that the area-scan and line-scan models share, one per row of
// shared_parameters.h; the handlers are AppletCore's.
#include "applets/common/applet_core.h"

namespace orbi::common {

namespace {

using RowHandlers = AppletCore;

const DispatchRow sharedRows[] = {ORBI_SHARED_PARAMETERS(ORBI_DISPATCH_ROW)};

}  // namespace

TableSpan<DispatchRow> sharedDispatchRows() {
    return spanOf(sharedRows);
}

}  // namespace orbi::common
