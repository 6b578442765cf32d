// The grey line-scan applet's tables behind the library's Std_entry and Info.
#include "applets/line/line_info.h"
#include "deliverables/Kivvel/kivvel_tables.h"

const orbi::line::LineAppletDefinition& orbi::line::lineAppletDefinition() {
    return kivvel::definition();
}
