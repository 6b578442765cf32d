// Rows that share an id, one seed at a time: compiled alone (duplicate_ids.cmake), each seed must
// stop the build with a message naming both parameters; without a seed the file compiles.
#include "applets/common/sdk_parameter_rows.h"

namespace orbi::common {

namespace {

#if defined(SEED_ONE_LIST)
// Two rows of one list.
constexpr SdkParameterRow seeded[] = {{"FG_SEEDED_FIRST", 7, ""}, {"FG_SEEDED_SECOND", 7, ""}};
constexpr TableSpan<SdkParameterRow> groups[] = {sdkRowsBase, spanOf(seeded)};
#elif defined(SEED_LATER_GROUP)
// A later group's row of another name that takes an earlier group's id.
constexpr SdkParameterRow seeded[] = {{"FG_SEEDED_WIDTH", FG_WIDTH, ""}};
constexpr TableSpan<SdkParameterRow> groups[] = {sdkRowsBase, sdkRowsImageWindow, spanOf(seeded)};
#elif defined(SEED_GROUP_TWICE)
// One group listed twice: its rows carry one name each time.
constexpr TableSpan<SdkParameterRow> groups[] = {sdkRowsDebug, sdkRowsLut, sdkRowsDebug};
#else
constexpr TableSpan<SdkParameterRow> groups[] = {sdkRowsBase, sdkRowsImageWindow, sdkRowsDebug};
#endif
static_assert(registryIdsStandApart(spanOf(groups)), "two parameters with one id");

}  // namespace

}  // namespace orbi::common
