// The registry rows of the SDK parameters that the area-scan and line-scan applets share, from
// their rows in shared_parameters.h, and the groups each deliverable's list is a sequence of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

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

// True when no two of a model's own rows share an id and none takes the id of a shared row, so that
// the dispatch row found by an id is that parameter's own.
constexpr bool idsStandAlone(TableSpan<SdkParameterRow> own) {
    for (std::size_t i = 0; i < own.size(); ++i) {
        for (std::size_t j = i + 1; j < own.size(); ++j) {
            if (own[i].id == own[j].id) return false;
        }
        for (const SdkParameterRow& shared : registry_rows::rows) {
            if (own[i].id == shared.id) return false;
        }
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
