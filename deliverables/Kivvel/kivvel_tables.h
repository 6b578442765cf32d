// The tables and constants of the line-scan grey applet.
#pragma once

#include "applets/line/line_tables.h"

namespace orbi::kivvel {

const line::LineAppletDefinition& definition();

}  // namespace orbi::kivvel
