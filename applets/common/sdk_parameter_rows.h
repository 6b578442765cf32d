// The registry rows of the SDK parameters that the area-scan and line-scan applets share, from
// their rows in shared_parameters.h, and the groups each deliverable's list is a sequence of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "applets/common/parameter_expansion.h"
#include "applets/common/sdk_ids.h"
#include "applets/common/sdk_parameter_row.h"
#include "applets/common/shared_parameters.h"
#include "applets/common/table_span.h"

namespace orbi::common {

enum class RegistryGroup : std::uint8_t {
    Base,                // identity, board status and the SDK library's own parameters
    Camera,              // camera link parameters; their place in the list differs between designs
    Debug,               // debug image injection
    ImageWindow,         // image geometry and buffer state
    OutputAndSimulator,  // output format, camera simulator and image selector
    Lut,                 // lookup-table mode and widths
    ColourLutValues,     // the channel tables of the colour designs
    Processing,          // lookup-table files and processing
    LutEnable,           // the lookup-table switch of the RGB designs
    RgbWhiteBalance,     // white balance of the RGB designs, gains red, blue, green
    GreyLutValue,        // the one table of the grey designs
    Trigger,             // a model's own rows (area_parameters.h, line_parameters.h)
    None,                // not in the registry
};

namespace registry_rows {

inline constexpr SdkParameterRow rows[] = {ORBI_SHARED_PARAMETERS(ORBI_REGISTRY_ROW)};
inline constexpr RegistryGroup groups[] = {ORBI_SHARED_PARAMETERS(ORBI_REGISTRY_GROUP)};

// The rows of a group, which stand together in the list.
constexpr TableSpan<SdkParameterRow> group(RegistryGroup g) {
    std::size_t first = 0;
    while (first < std::size(groups) && groups[first] != g) ++first;
    std::size_t last = first;
    while (last < std::size(groups) && groups[last] == g) ++last;
    return TableSpan<SdkParameterRow>{rows + first, last - first};
}

constexpr bool groupsStandTogether() {
    for (std::size_t i = 0; i < std::size(groups); ++i) {
        const TableSpan<SdkParameterRow> g = group(groups[i]);
        if (rows + i < g.begin() || rows + i >= g.end()) return false;
    }
    return true;
}
static_assert(groupsStandTogether(), "the rows of a registry group must stand together");

constexpr std::size_t indexOf(SdkParameterId id) {
    std::size_t i = 0;
    while (i < std::size(rows) && rows[i].id != id) ++i;
    return i;
}

}  // namespace registry_rows

// A shared parameter's registry row with a description of the deliverable's own. Used as a constant,
// an id without a shared row does not compile (the row past the end is read).
constexpr SdkParameterRow describedRow(SdkParameterId id, const char* description) {
    const SdkParameterRow& row = registry_rows::rows[registry_rows::indexOf(id)];
    return SdkParameterRow{row.name, row.id, description};
}

namespace registry_rows {

// Objects that no name is ordered against in a constant expression.
inline constexpr char firstWithOneId = 0;
inline constexpr char secondWithOneId = 0;

}  // namespace registry_rows

// Reached when two rows that one deliverable links share an id, of which the dispatcher would route
// only one. A name is never ordered against another object, so the constant evaluation stops here,
// also where both rows carry one name: g++ shows the expression with both names (hence | and not
// ||), clang this call with its arguments. A compiler that took the order all the same gets false.
constexpr bool twoParametersWithOneId(const char* first, const char* second) {
    return ((first < &registry_rows::firstWithOneId) | (second < &registry_rows::secondWithOneId)) && false;
}

// Lists of registry rows, such as a deliverable's registry list as a sequence of groups.
using RowLists = TableSpan<TableSpan<SdkParameterRow>>;

// The other lists of registry rows that a deliverable links with the rows being checked.
using LinkedRows = std::initializer_list<TableSpan<SdkParameterRow>>;

namespace registry_rows {

template <typename Row>
constexpr bool idsApart(TableSpan<Row> rows, RowLists linked, bool standIns) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (rows[i].id == rows[j].id) return twoParametersWithOneId(rows[i].name, rows[j].name);
        }
        for (const TableSpan<SdkParameterRow>& list : linked) {
            for (const SdkParameterRow& other : list) {
                if (other.id != rows[i].id) continue;
                if (standIns && std::string_view(other.name) == rows[i].name) continue;
                return twoParametersWithOneId(rows[i].name, other.name);
            }
        }
    }
    return true;
}

constexpr RowLists listsOf(LinkedRows linked) {
    return RowLists{linked.begin(), linked.size()};
}

}  // namespace registry_rows

// True when no two of the rows share an id and none takes the id of a row in the lists linked with
// them, so that the dispatch row found by an id is that parameter's own.
template <typename Row>
constexpr bool idsStandApart(TableSpan<Row> rows, LinkedRows linked = {}) {
    return registry_rows::idsApart(rows, registry_rows::listsOf(linked), false);
}

// The same for a deliverable's own rows, except that each may take the id of the row of its own
// name, which it stands in for.
template <typename Row>
constexpr bool ownIdsStandApart(TableSpan<Row> own, LinkedRows linked) {
    return registry_rows::idsApart(own, registry_rows::listsOf(linked), true);
}

// True when no two rows of the registry list that a deliverable composes of groups share an id, so
// that the SDK library finds each id once: each group against itself and the groups after it.
constexpr bool registryIdsStandApart(RowLists groups) {
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const RowLists later{groups.begin() + g + 1, groups.size() - g - 1};
        if (!registry_rows::idsApart(groups[g], later, false)) return false;
    }
    return true;
}

inline constexpr TableSpan<SdkParameterRow> sdkRowsBase = registry_rows::group(RegistryGroup::Base);
inline constexpr TableSpan<SdkParameterRow> sdkRowsCamera = registry_rows::group(RegistryGroup::Camera);
inline constexpr TableSpan<SdkParameterRow> sdkRowsDebug = registry_rows::group(RegistryGroup::Debug);
inline constexpr TableSpan<SdkParameterRow> sdkRowsImageWindow =
    registry_rows::group(RegistryGroup::ImageWindow);
inline constexpr TableSpan<SdkParameterRow> sdkRowsOutputAndSimulator =
    registry_rows::group(RegistryGroup::OutputAndSimulator);
inline constexpr TableSpan<SdkParameterRow> sdkRowsLut = registry_rows::group(RegistryGroup::Lut);
inline constexpr TableSpan<SdkParameterRow> sdkRowsColourLutValues =
    registry_rows::group(RegistryGroup::ColourLutValues);
inline constexpr TableSpan<SdkParameterRow> sdkRowsProcessing =
    registry_rows::group(RegistryGroup::Processing);
inline constexpr TableSpan<SdkParameterRow> sdkRowsLutEnable = registry_rows::group(RegistryGroup::LutEnable);
inline constexpr TableSpan<SdkParameterRow> sdkRowsRgbWhiteBalance =
    registry_rows::group(RegistryGroup::RgbWhiteBalance);
inline constexpr TableSpan<SdkParameterRow> sdkRowsGreyLutValue =
    registry_rows::group(RegistryGroup::GreyLutValue);

}  // namespace orbi::common
