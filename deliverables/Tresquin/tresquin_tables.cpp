#include "deliverables/Tresquin/tresquin_tables.h"

#include <cstddef>
#include <cstdint>

#include "applets/area/area_config_lists.h"
#include "deliverables/Tresquin/node_rows.h"

extern "C" const std::uint8_t tresquin_image[];
extern "C" const std::size_t tresquin_image_size;
extern "C" const std::uint8_t tresquin_icon[];
extern "C" const std::size_t tresquin_icon_size;

namespace orbi::tresquin {

namespace {

using area::DesignParam;

// Lookup-table switch and white balance of the RGB design.
constexpr area::DesignRange lutEnableAndWhiteBalance{
    DesignParam::Device1_Process0_LookupTable_EnableLUT_Value,
    DesignParam::Device1_Process0_WhiteBalance_White_GreenCoefficient};

constexpr area::DesignRange designList[] = {
    common::designRangeImage, common::designRangeColourLut, common::designRangeControl,
    lutEnableAndWhiteBalance, common::designRangeTrigger,
};

// clang-format off
const area::TableSpan<area::SdkParameterRow> sdkParameters[] = {
    area::spanOf(area::sdkRowsBase),    area::spanOf(area::sdkRowsCamera),
    area::spanOf(area::sdkRowsDebug),   area::spanOf(area::sdkRowsImageWindow), area::spanOf(area::sdkRowsOutputAndSimulator),
    area::spanOf(common::sdkRowsLutEnable),        area::spanOf(area::sdkRowsLut),
    area::spanOf(area::sdkRowsColourLutValues), area::spanOf(area::sdkRowsProcessing),
    area::spanOf(common::sdkRowsRgbWhiteBalance),     area::spanOf(area::sdkRowsTrigger),
};
// clang-format on

// clang-format off
const area::EnumNameRow formatNames[] = {
    {"RGB8", 1025}, {"RGB10", 1026}, {"RGB12", 1027}, {"RGB14", 1028}, {"RGB16", 1029},
    {"FG_COL24", 2}, {"FG_COL30", 5}, {"FG_COL36", 7}, {"FG_COL42", 9}, {"FG_COL48", 6},
};
// clang-format on

const area::TableSpan<area::EnumNameRow> enumNames[] = {area::spanOf(area::areaEnumNames),
                                                        area::spanOf(formatNames)};

// The pixel format has no Bayer order here.
const common::DispatchRow ownRows[] = {
    ORBI_ROW_RW(FG_PIXELFORMAT, Int32, common::AppletCore),
};

// Three colour tables, 14 bits in and 16 out.
const common::LutShape lutShape{
    &common::colourLutRoutines(),
    3,        // channels
    14,       // in bits
    16,       // out bits
    16384.0,  // largest gain
    true,     // the processing parameters also follow FG_LUT_ENABLE
    {DesignParam::Device1_Process0_LookupTable_R_LUTcontent,
     DesignParam::Device1_Process0_LookupTable_G_LUTcontent,
     DesignParam::Device1_Process0_LookupTable_B_LUTcontent},
};

// Start-up defaults and the configuration section: the setter calls in order, the keys in file
// order, and the same keys in the order of loading, where the trigger's rate, mode and state follow
// the pulse-form generators whose timing they depend on.
const area::DefaultStep defaultHead[] = {
    {common::FG_TIMEOUT, 1000000},
    {common::FG_PIXELFORMAT, 1025},  // RGB8
    {common::FG_CXP_TRIGGER_PACKET_MODE, 0},
    {common::FG_DEBUGFILE, 0, ""},
};
const area::DefaultStep defaultFormat[] = {{common::FG_FORMAT, 2}};  // FG_COL24
const area::DefaultStep lutEnableDefault[] = {{common::FG_LUT_ENABLE, 0}};

// clang-format off
const area::TableSpan<area::DefaultStep> defaults[] = {
    area::spanOf(defaultHead),
    area::spanOf(area::defaultImageHead),
    area::spanOf(defaultFormat),
    area::spanOf(area::defaultImageTail),
    area::spanOf(lutEnableDefault),
    area::spanOf(area::defaultLutType),
    area::spanOf(area::defaultWhiteBalanceRedFirst),
    area::spanOf(area::defaultTriggerTiming),
    area::spanOf(area::defaultTriggerStart),
    area::spanOf(area::defaultTriggerOutputs),
};
const area::TableSpan<area::SavedKey> savedKeys[] = {
    area::spanOf(area::savedTimeout),
    area::spanOf(area::savedPixelFormat),
    area::spanOf(area::savedDebug),
    area::spanOf(area::savedImage),
    area::spanOf(area::savedLutEnable),
    area::spanOf(area::savedLut),
    area::spanOf(area::savedWhiteBalanceRedFirst),
    area::spanOf(area::savedTriggerStart),
    area::spanOf(area::savedTriggerTiming),
    area::spanOf(area::savedTriggerOutputs),
};
const area::TableSpan<area::SavedKey> applyOrder[] = {
    area::spanOf(area::savedTimeout),
    area::spanOf(area::savedPixelFormat),
    area::spanOf(area::savedDebug),
    area::spanOf(area::savedImage),
    area::spanOf(area::savedLutEnable),
    area::spanOf(area::savedLut),
    area::spanOf(area::savedWhiteBalanceRedFirst),
    area::spanOf(area::savedTriggerTiming),
    area::spanOf(area::savedTriggerStart),
    area::spanOf(area::savedTriggerOutputs),
};
// clang-format on

}  // namespace

const area::AreaAppletDefinition& definition() {
    static const area::AreaAppletDefinition tresquin{
        {
            "Tresquin",
            "orbi.wrapper.Tresquin",
            "Tresquin.hap",
            area::spanOf(designList),
            area::spanOf(sdkParameters),
            area::spanOf(ownRows),
            lutShape,
            16,    // FG_PIXELDEPTH
            1025,  // RGB8
            2,     // FG_COL24
        },
        area::spanOf(area::areaEventRows),
        {
            // clang-format off
            "Capsetta with support of Vantrex technology, 16 bit image processing (per color component), "
            "white balancing and lookup table(up to 14 Bit) for one CoaXPress RGB area scan camera with 1 port "
            "(25 Gbps) and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).",
            // clang-format on
            area::areaInfoCategory,
            "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cxp,lag=1",
            area::areaShortVersion,
            "2.1.2.5.20180718.125633",
            "6d02e5b8-9f31-47c6-a2e8-13bc57f940d6",
            "f4a7c913-2e68-4b05-9d7f-80e6b3a21c59",
        },
        area::spanOf(enumNames),
        1,
        10,
        {tresquin_image, tresquin_image_size},
        {tresquin_icon, tresquin_icon_size},
        &tresquinNodeTable,
        {999999999.9999999, 999.9999999999999, false},
        {0x10000,
         0xffff,
         {0x10000, 0x4000},
         4,
         false,
         16,
         8e-9,
         999.9999999999999,
         0x20010,
         {DesignParam::Device1_Process0_WhiteBalance_White_RedCoefficient,
          DesignParam::Device1_Process0_WhiteBalance_White_GreenCoefficient,
          DesignParam::Device1_Process0_WhiteBalance_White_BlueCoefficient}},
        // Trigger: tick in ns, rate limits in Hz, pause after a software trigger pulse in ns.
        {8.0, 0.0291038304567337, 12500000.0, 80},
        {area::spanOf(defaults), area::spanOf(savedKeys), area::spanOf(applyOrder)},
    };
    return tresquin;
}

}  // namespace orbi::tresquin
