// Dispatch rows of the SDK parameters that the area-scan and line-scan models share, one per row of
// shared_parameters.h; the handlers are AppletCore's.
#include "applets/common/applet_core.h"
#include "applets/common/sdk_parameter_rows.h"

namespace orbi::common {

namespace {

using RowHandlers = AppletCore;

const DispatchRow sharedRows[] = {ORBI_SHARED_PARAMETERS(ORBI_DISPATCH_ROW)};
// Checked on the registry rows, which the same rows give with the same names and ids.
static_assert(idsStandApart(spanOf(registry_rows::rows)), "two shared parameters with one id");

}  // namespace

TableSpan<DispatchRow> sharedDispatchRows() {
    return spanOf(sharedRows);
}

}  // namespace orbi::common
