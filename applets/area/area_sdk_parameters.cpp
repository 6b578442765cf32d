// The registry rows of the parameters that only the area-scan applets have (area_tables.h) stand
// apart from the shared ones.
#include "applets/area/area_tables.h"

namespace orbi::area {

static_assert(common::idsStandApart(spanOf(areaRegistryRows), {spanOf(common::registry_rows::rows)}),
              "two parameters with one id");

}  // namespace orbi::area
