// Row types of the area-scan applet tables and the definition through which a deliverable hands
// its tables and constants to the applet model. The model reads only these rows; a difference
// between deliverables is a different row, span or constant.
#pragma once

#include <cstddef>
#include <cstdint>

#include "applets/area/area_parameters.h"
#include "applets/area/design_info.h"
#include "applets/area/trigger_ticks.h"
#include "applets/common/applet_core.h"
#include "applets/common/applet_tables.h"
#include "applets/common/config_engine.h"
#include "applets/common/design_catalogue.h"
#include "applets/common/sdk_parameter_rows.h"
#include "applets/common/table_span.h"

namespace orbi::common {
template <typename Category>
struct TreeOverlay;
}  // namespace orbi::common

namespace orbi::area {

enum class Category : std::uint8_t;

using common::DesignParam;
using common::DesignParamInfo;
using common::designParamInfo;
using common::DesignRange;
using common::DesignValueForm;
using common::spanOf;
using common::TableSpan;

using common::CoreProfile;
using common::LutShape;
using common::SdkParameterRow;

using common::ByteBlock;
using common::EnumNameRow;
using common::EventRow;
using AreaInfoTexts = common::InfoTexts;

// Everything that makes an area-scan deliverable its own.
struct AreaAppletDefinition {
    // Name, design list, parameter list, own dispatch rows and the constants of the shared
    // handlers; the applet name is also Info 0x1050.
    CoreProfile core;
    TableSpan<EventRow> events;

    // Info.
    AreaInfoTexts infoTexts;
    TableSpan<TableSpan<EnumNameRow>> enumNames;
    std::int32_t infoColourCapability;    // code 0x350
    std::int32_t infoProcessingChannels;  // code 0x1260, index 0
    ByteBlock appletImage;
    ByteBlock icon;

    // Parameter-information tree and the start values of the design-information reader.
    const common::TreeOverlay<Category>* nodeTable;
    DesignInfoStartValues designInfoStart;

    // Constants of the image geometry, output format, simulator and white balance.
    common::AppletCore::ImagePathConstants imagePath;
    // The trigger design's clock and the limits that follow from it.
    TriggerProfile trigger;
    // Start-up defaults and the configuration section.
    common::ConfigLists configLists;
};

// Identity that every deliverable shares.
constexpr const char* areaInfoCategory = "Capsetta:Area";
constexpr const char* areaShortVersion = "2.1.2.5";

// Rows both models share (applets/common/sdk_parameter_rows.h) and the area-scan model's own rows
// (area_parameters.h).
using common::sdkRowsBase;
using common::sdkRowsCamera;
using common::sdkRowsColourLutValues;
using common::sdkRowsDebug;
using common::sdkRowsImageWindow;
using common::sdkRowsLut;
using common::sdkRowsOutputAndSimulator;
using common::sdkRowsProcessing;
// Seen as constants, so that a deliverable's registry list and own rows are checked against them.
inline constexpr SdkParameterRow areaRegistryRows[] = {ORBI_AREA_PARAMETERS(ORBI_REGISTRY_ROW)};
inline constexpr TableSpan<SdkParameterRow> sdkRowsTrigger = spanOf(areaRegistryRows);

// The 32 named internal events of every area-scan design (area_events.cpp).
extern const TableSpan<EventRow> areaEventRows;

// Enumeration names that every area-scan applet resolves through Info (area_enum_names.cpp).
extern const TableSpan<EnumNameRow> areaEnumNames;

// The pixel-format row of a Bayer design: its setter also sets the Bayer order. A deliverable with
// Bayer lists it among its own rows; the others keep the shared setter.
extern const TableSpan<common::DispatchRow> bayerPixelFormatRows;

// A definition holding what every area-scan deliverable shares (events, enumeration names, the
// trigger lists applied last on loading) around the given profile; the deliverable fills in the rest.
AreaAppletDefinition areaDefinition(const CoreProfile& core);

}  // namespace orbi::area
