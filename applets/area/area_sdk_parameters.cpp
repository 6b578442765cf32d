// The registry rows of the parameters that only the area-scan applets have, from their rows
// (area_parameters.h).
#include "applets/area/area_tables.h"

namespace orbi::area {

static_assert(common::idsStandApart(spanOf(areaRegistryRows), {spanOf(common::registry_rows::rows)}),
              "two parameters with one id");

const TableSpan<SdkParameterRow> sdkRowsTrigger = spanOf(areaRegistryRows);

}  // namespace orbi::area
