// Row types of the area-scan applet tables and the definition through which a deliverable hands
// its tables and constants to the applet model. The model reads only these rows; a difference
// between deliverables is a different row, span or constant.
#pragma once

#include <cstddef>
#include <cstdint>

#include "applets/area/area_design_catalogue.h"
#include "applets/area/design_info.h"

namespace orbi::area {

struct NodeTableVariant;

// A constant view of rows; built from a whole array so that the count comes from its type.
template <typename T>
struct TableSpan {
    const T* rows;
    std::size_t count;
    constexpr const T* begin() const { return rows; }
    constexpr const T* end() const { return rows + count; }
};

template <typename T, std::size_t N>
constexpr TableSpan<T> spanOf(const T (&rows)[N]) {
    return TableSpan<T>{rows, N};
}

// One SDK parameter of the applet's list.
struct SdkParameterRow {
    const char* name;
    std::int32_t id;
    const char* description;  // empty for the SDK library's own parameters
};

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

// Shape of the wrapper's lookup tables: channels x entries (colour 3 x 16384, grey 1 x 65536).
struct LutShape {
    std::int32_t channels;
    std::int32_t entries;
};

// Everything that makes an area-scan deliverable its own.
struct AreaAppletDefinition {
    const char* appletName;   // also the HAP file's base name and Info 0x1050
    const char* loggerName;   // "orbi.wrapper." followed by the applet name
    const char* hapFileName;  // the applet name followed by ".hap"

    // Design list: the fixed design paths in list order, as ranges of the catalogue.
    TableSpan<AreaDesignRange> designRanges;
    // SDK parameter list in registry order, as groups of rows.
    TableSpan<TableSpan<SdkParameterRow>> sdkParameters;
    TableSpan<EventRow> events;

    // Cached defaults that differ between the deliverables.
    std::int32_t defaultPixelFormat;
    std::int32_t defaultFormat;
    LutShape lutShape;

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
