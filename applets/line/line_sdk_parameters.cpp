// The registry rows of the parameters that only the line-scan applets have, from their rows
// (line_parameters.h).
#include "applets/line/line_tables.h"

namespace orbi::line {

namespace {

constexpr SdkParameterRow rows[] = {ORBI_LINE_PARAMETERS(ORBI_REGISTRY_ROW)};
static_assert(common::idsStandApart(spanOf(rows), {spanOf(common::registry_rows::rows)}),
              "two parameters with one id");

}  // namespace

const TableSpan<SdkParameterRow> sdkRowsLineTrigger = spanOf(rows);

}  // namespace orbi::line
