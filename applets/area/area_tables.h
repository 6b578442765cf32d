// Row types of the area-scan applet tables and the definition through which a deliverable hands
// its tables and constants to the applet model. The model reads only these rows; a difference
// between deliverables is a different row, span or constant.
#pragma once

#include <cstddef>
#include <cstdint>

#include "applets/area/design_info.h"
#include "applets/common/applet_core.h"
#include "applets/common/config_engine.h"
#include "applets/common/design_catalogue.h"
#include "applets/common/table_span.h"

namespace orbi::area {

struct NodeTableVariant;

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

// A named internal event: the SDK event name and the design path under which the runtime lists it.
struct EventRow {
    const char* sdkName;
    const char* designPath;
};

// An enumeration name that Info resolves to its value.
struct EnumNameRow {
    const char* name;
    std::int32_t value;
};

struct ByteBlock {
    const std::uint8_t* data;
    std::size_t size;
};

// Constant texts of Info, by code.
struct AreaInfoTexts {
    const char* description;       // 0x1000
    const char* category;          // 0x1010
    const char* tags;              // 0x1020
    const char* shortVersion;      // 0x1060
    const char* buildVersion;      // 0x1070
    const char* firstIdentifier;   // 0x413
    const char* secondIdentifier;  // 0x414
};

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
    const NodeTableVariant* nodeTable;
    DesignInfoStartValues designInfoStart;

    // Start-up defaults and the configuration section.
    common::ConfigLists configLists;
};

// Identity that every deliverable shares.
constexpr const char* areaVendorName = "Orbisk GmbH";
constexpr const char* areaVersion = "2.5";
constexpr std::int32_t areaLoadAppletId = 0;
constexpr const char* areaInfoCategory = "Capsetta:Area";
constexpr const char* areaShortVersion = "2.1.2.5";

// Shared rows (area_sdk_parameters.cpp); the sizes are part of the declarations so that a span
// of them is a constant.
extern const SdkParameterRow sdkRowsBase[31];
extern const SdkParameterRow sdkRowsCamera[2];
extern const SdkParameterRow sdkRowsDebug[13];
extern const SdkParameterRow sdkRowsImage[30];
extern const SdkParameterRow sdkRowsLut[4];
extern const SdkParameterRow sdkRowsColourLutValues[3];
extern const SdkParameterRow sdkRowsProcessing[6];
extern const SdkParameterRow sdkRowsTrigger[69];

// The 32 named internal events of every area-scan design (area_events.cpp).
extern const EventRow areaEventRows[32];

// Enumeration names that every area-scan applet resolves through Info (area_enum_names.cpp).
extern const EnumNameRow areaEnumNames[95];

}  // namespace orbi::area
