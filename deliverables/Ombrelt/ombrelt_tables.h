// The tables and constants of the line-scan RGB applet.
#pragma once

#include "applets/line/line_tables.h"

namespace orbi::ombrelt {

const line::LineAppletDefinition& definition();

}  // namespace orbi::ombrelt
