// Dispatch rows of the SDK parameters that the area-scan and line-scan models share, one per row of
// shared_parameters.h; the handlers are AppletCore's.
#include "applets/common/applet_core.h"

namespace orbi::common {

namespace {

#define ORBI_SHARED_ROW_ANSWERED(name, form) ORBI_ROW_ANSWERED(name, form)
#define ORBI_SHARED_ROW_RO(name, form) ORBI_ROW_RO(name, form, AppletCore)
#define ORBI_SHARED_ROW_RW(name, form) ORBI_ROW_RW(name, form, AppletCore)
#define ORBI_SHARED_ROW_RO_ARRAY(name, form) ORBI_ROW_RO_ARRAY(name, form, AppletCore)
#define ORBI_SHARED_ROW_RW_ARRAY(name, form) ORBI_ROW_RW_ARRAY(name, form, AppletCore)
#define ORBI_SHARED_ROW(name, id, form, handlers, ...) ORBI_SHARED_ROW_##handlers(name, form),

const DispatchRow sharedRows[] = {ORBI_SHARED_PARAMETERS(ORBI_SHARED_ROW)};

#undef ORBI_SHARED_ROW
#undef ORBI_SHARED_ROW_RW_ARRAY
#undef ORBI_SHARED_ROW_RO_ARRAY
#undef ORBI_SHARED_ROW_RW
#undef ORBI_SHARED_ROW_RO
#undef ORBI_SHARED_ROW_ANSWERED

}  // namespace

TableSpan<DispatchRow> sharedDispatchRows() {
    return spanOf(sharedRows);
}

}  // namespace orbi::common
