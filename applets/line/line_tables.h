// Row types of the line-scan applet tables and the definition through which a deliverable hands
// its tables and constants to the line-scan model. A difference between the RGB and the grey
// deliverable is a different row, span or constant.
#pragma once

#include <cstdint>

#include "applets/common/applet_core.h"
#include "applets/common/applet_tables.h"
#include "applets/common/config_engine.h"
#include "applets/common/node_description.h"
#include "applets/common/sdk_parameter_rows.h"
#include "applets/common/table_span.h"
#include "applets/line/line_parameters.h"

namespace orbi::common {
template <typename Category>
struct TreeOverlay;
}  // namespace orbi::common

namespace orbi::line {

enum class LineCategory : std::uint8_t;

using common::ByteBlock;
using common::CoreProfile;
using common::DesignParam;
using common::DesignRange;
using common::EnumNameRow;
using common::EnumTable;
using common::EnumTableEntry;
using common::EventRow;
using common::InfoTexts;
using common::SdkParameterRow;
using common::spanOf;
using common::TableSpan;

// Everything that makes a line-scan deliverable its own.
struct LineAppletDefinition {
    // Name, design list, parameter list, own dispatch rows and the constants of the shared
    // handlers; the applet name is also Info 0x1050.
    CoreProfile core;

    // Info.
    InfoTexts infoTexts;
    TableSpan<TableSpan<EnumNameRow>> enumNames;
    std::int32_t infoColourCapability;    // code 0x350
    std::int32_t infoProcessingChannels;  // code 0x1260, index 0
    ByteBlock appletImage;
    ByteBlock icon;

    // Parameter-information tree.
    const common::TreeOverlay<LineCategory>* tree;

    // The constants of the image path that the shared handlers and the line geometry read.
    common::AppletCore::ImagePathConstants imagePath;

    // Start-up defaults and the configuration section.
    common::ConfigLists configLists;
};

// Identity that every deliverable shares.
constexpr const char* lineInfoCategory = "Capsetta:Line";
constexpr const char* lineShortVersion = "2.1.2.5";

// The camera simulator's start values that the design-information reader gives.
constexpr double lineSimulatorMaxPixelRate = 999999999.9999999;  // pixels per second
constexpr double linePixelFrequencyMaximum = 999.9999999999999;  // MHz

// Rows only the line-scan applets have (line_parameters.h), seen as constants, so that a
// deliverable's registry list is checked against them.
inline constexpr SdkParameterRow lineRegistryRows[] = {ORBI_LINE_PARAMETERS(ORBI_REGISTRY_ROW)};
inline constexpr TableSpan<SdkParameterRow> sdkRowsLineTrigger = spanOf(lineRegistryRows);

// The 31 named internal events of both line-scan designs (line_events.cpp).
extern const TableSpan<EventRow> lineEventRows;

// Enumeration names both line-scan applets resolve through Info (line_enum_names.cpp); the pixel
// and output formats come with the deliverable.
extern const TableSpan<EnumNameRow> lineEnumNames;

// A definition holding what both line-scan deliverables share (the enumeration names) around the
// given profile; the deliverable fills in the rest.
LineAppletDefinition lineDefinition(const CoreProfile& core);

}  // namespace orbi::line
