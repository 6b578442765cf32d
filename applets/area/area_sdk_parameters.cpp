// The registry rows of the parameters that only the area-scan applets have, from their rows
// (area_parameters.h).
#include "applets/area/area_tables.h"

namespace orbi::area {

namespace {

constexpr SdkParameterRow rows[] = {ORBI_AREA_PARAMETERS(ORBI_REGISTRY_ROW)};
static_assert(common::idsStandAlone(spanOf(rows)), "a model's own parameter with the id of another");

}  // namespace

const TableSpan<SdkParameterRow> sdkRowsTrigger = spanOf(rows);

}  // namespace orbi::area
