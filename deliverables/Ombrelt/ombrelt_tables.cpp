#include "deliverables/Ombrelt/ombrelt_tables.h"

#include <cstddef>
#include <cstdint>

#include "applets/common/enum_tables.h"
#include "applets/line/line_config_lists.h"

extern "C" const std::uint8_t ombrelt_image[];
extern "C" const std::size_t ombrelt_image_size;
extern "C" const std::uint8_t ombrelt_icon[];
extern "C" const std::size_t ombrelt_icon_size;

namespace orbi::ombrelt {

namespace {

using common::DesignParam;

constexpr line::DesignRange designList[] = {
    {DesignParam::Device1_Process0_Buffer_0_SensorWidth, DesignParam::Device1_Process0_Buffer_0_YLength},
    {DesignParam::Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamAddressWidth,
     DesignParam::Device1_Process0_LookupTable_B_LUTcontent},
    common::designRangeLineImageTrigger,
    {DesignParam::Device1_Process0_AppletProperties_AppletUid,
     DesignParam::Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number},
    {DesignParam::Device1_Process0_WhiteBalance_White_RedCoefficient,
     DesignParam::Device1_Process0_WhiteBalance_White_GreenCoefficient},
    {DesignParam::Device1_Process0_LookupTable_EnableLUT_Value,
     DesignParam::Device1_Process0_LookupTable_EnableLUT_Value},
    common::designRangeLineTrigger,
};

// clang-format off
const line::TableSpan<line::SdkParameterRow> sdkParameters[] = {
    line::spanOf(common::sdkRowsBase),       line::spanOf(common::sdkRowsCamera),
    line::spanOf(common::sdkRowsImageWindow), line::spanOf(common::sdkRowsDebug),
    line::spanOf(common::sdkRowsOutputAndSimulator), line::spanOf(common::sdkRowsRgbWhiteBalance),
    line::spanOf(common::sdkRowsLutEnable),  line::spanOf(common::sdkRowsLut),
    line::spanOf(common::sdkRowsColourLutValues), line::spanOf(common::sdkRowsProcessing),
    line::spanOf(line::sdkRowsLineTrigger),
};

const auto& pixelFormatRows = common::rgbPixelFormatRows;

// clang-format on

const line::TableSpan<line::EnumNameRow> enumNames[] = {line::spanOf(line::lineEnumNames)};

// Three colour tables, 14 bits in and 16 out.
const common::LutShape lutShape{
    &common::colourLutRoutines(),
    3,        // channels
    14,       // in bits
    16,       // out bits
    16384.0,  // largest gain
    true,     // the processing parameters also follow FG_LUT_ENABLE
    {common::DesignParam::Device1_Process0_LookupTable_R_LUTcontent,
     common::DesignParam::Device1_Process0_LookupTable_G_LUTcontent,
     common::DesignParam::Device1_Process0_LookupTable_B_LUTcontent},
};

// Start-up defaults and the configuration section.
const line::DefaultStep defaultPixelFormat[] = {{common::FG_PIXELFORMAT, 1025}};
const line::DefaultStep defaultFormat[] = {{common::FG_FORMAT, 2}};
// clang-format off
const line::TableSpan<line::DefaultStep> defaults[] = {
    line::spanOf(line::defaultTimeout),   line::spanOf(defaultPixelFormat),
    line::spanOf(line::defaultPacketMode), line::spanOf(line::defaultWindow),
    line::spanOf(line::defaultDebugFile), line::spanOf(defaultFormat),
    line::spanOf(line::defaultImageTail), line::spanOf(line::defaultColour),
    line::spanOf(line::defaultTrigger),
};
const line::TableSpan<line::SavedKey> savedKeys[] = {
    line::spanOf(line::savedHead),  line::spanOf(line::savedWindow), line::spanOf(line::savedDebug),
    line::spanOf(line::savedImage), line::spanOf(line::savedColour), line::spanOf(line::savedTrigger),
};
const line::TableSpan<line::SavedKey> applyOrder[] = {
    line::spanOf(line::savedHead),  line::spanOf(line::savedWindow), line::spanOf(line::savedDebug),
    line::spanOf(line::applyImage), line::spanOf(line::savedColour), line::spanOf(line::savedTrigger),
};
// clang-format on

}  // namespace

const line::LineAppletDefinition& definition() {
    static const line::LineAppletDefinition ombrelt{
        {
            "Ombrelt",
            "orbi.wrapper.Ombrelt",
            "Ombrelt.hap",
            line::spanOf(designList),
            line::spanOf(sdkParameters),
            {nullptr, 0},  // own dispatch rows
            lutShape,
            16,    // FG_PIXELDEPTH
            1025,  // RGB8
            2,     // FG_COL24
        },
        {
            // clang-format off
            "Capsetta with support of Vantrex technology, 16 bit image processing (per color component), "
            "white balancing and lookup table(up to 14 Bit) for one CoaXPress RGB line scan camera with 1 port "
            "(25 Gbps) and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).",
            // clang-format on
            line::lineInfoCategory,
            "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cxp,lag=1",
            line::lineShortVersion,
            "2.1.2.5.20180718.125800",
            "8b41f0d6-2c7e-4a93-b15d-e06a9f3c7d28",
            "c2d5e871-43a9-4f06-9b1e-a7f38d6c0e52",
        },
        line::spanOf(enumNames),
        1,   // colour
        10,  // processing channels
        {ombrelt_image, ombrelt_image_size},
        {ombrelt_icon, ombrelt_icon_size},
        {true, common::enumTable(pixelFormatRows), common::colorOutputFormatTable},
        // Image path: the line window has no cap of its own below the Y mirror (the geometry setters
        // bound it at 0x7fffff lines); the simulator runs on an 8 ns clock.
        {0x10000,
         0xffffffff,
         {0x10000, 0x4000},
         4,
         false,
         16,
         8e-9,
         line::linePixelFrequencyMaximum,
         0x20010,
         {DesignParam::Device1_Process0_WhiteBalance_White_RedCoefficient,
          DesignParam::Device1_Process0_WhiteBalance_White_GreenCoefficient,
          DesignParam::Device1_Process0_WhiteBalance_White_BlueCoefficient}},
        {line::spanOf(defaults), line::spanOf(savedKeys), line::spanOf(applyOrder)},
    };
    return ombrelt;
}

}  // namespace orbi::ombrelt
