// The RGB line-scan applet's tables behind the library's Std_entry and Info.
#include "applets/line/line_info.h"
#include "deliverables/Ombrelt/ombrelt_tables.h"

const orbi::line::LineAppletDefinition& orbi::line::lineAppletDefinition() {
    return ombrelt::definition();
}
