// The registry rows of the parameters that only the line-scan applets have (line_tables.h) stand
// apart from the shared ones.
#include "applets/line/line_tables.h"

namespace orbi::line {

static_assert(common::idsStandApart(spanOf(lineRegistryRows), {spanOf(common::registry_rows::rows)}),
              "two parameters with one id");

}  // namespace orbi::line
