#include "deliverables/Velmora/velmora_tables.h"

#include <cstddef>
#include <cstdint>

#include "applets/area/area_config_lists.h"
#include "deliverables/Velmora/node_rows.h"

extern "C" const std::uint8_t velmora_image[];
extern "C" const std::size_t velmora_image_size;
extern "C" const std::uint8_t velmora_icon[];
extern "C" const std::size_t velmora_icon_size;

namespace orbi::velmora {

namespace {

using area::DesignParam;

// Bayer phase initialisation and white balance of the Bayer design.
constexpr area::DesignRange bayerInit{DesignParam::Device1_Process0_Bayer_White_BayerInit,
                                      DesignParam::Device1_Process0_Bayer_Bayer_BayerInit};
constexpr area::DesignRange bayerWhiteBalance{DesignParam::Device1_Process0_Bayer_White_GreenCoefficient,
                                              DesignParam::Device1_Process0_Bayer_White_BlueCoefficient};

// clang-format off
constexpr area::DesignRange designList[] = {
    common::designRangeImage, common::designRangeColourLut, bayerInit,
    common::designRangeControl, bayerWhiteBalance, common::designRangeTrigger,
};
// clang-format on

const area::SdkParameterRow whiteBalanceRows[] = {
    {"FG_SCALINGFACTOR_GREEN", 13030, "Green gain of the Bayer white balancing."},
    {"FG_SCALINGFACTOR_RED", 13000, "Red gain of the Bayer white balancing."},
    {"FG_SCALINGFACTOR_BLUE", 13010, "Blue gain of the Bayer white balancing."},
};

// clang-format off
const area::TableSpan<area::SdkParameterRow> sdkParameters[] = {
    area::spanOf(area::sdkRowsBase),    area::spanOf(area::sdkRowsDebug),
    area::spanOf(area::sdkRowsCamera),  area::spanOf(area::sdkRowsImageWindow), area::spanOf(area::sdkRowsOutputAndSimulator),
    area::spanOf(area::sdkRowsLut),     area::spanOf(area::sdkRowsColourLutValues),
    area::spanOf(area::sdkRowsProcessing), area::spanOf(whiteBalanceRows),
    area::spanOf(area::sdkRowsTrigger),
};
// clang-format on

const area::EnumNameRow formatNames[] = {
    {"BayerGR8", 785},  {"BayerGR10", 786}, {"BayerGR12", 787}, {"BayerGR14", 788}, {"BayerRG8", 801},
    {"BayerRG10", 802}, {"BayerRG12", 803}, {"BayerRG14", 804}, {"BayerGB8", 817},  {"BayerGB10", 818},
    {"BayerGB12", 819}, {"BayerGB14", 820}, {"BayerBG8", 833},  {"BayerBG10", 834}, {"BayerBG12", 835},
    {"BayerBG14", 836}, {"FG_COL24", 2},    {"FG_COL30", 5},    {"FG_COL36", 7},    {"FG_COL42", 9},
    {"FG_COL48", 6},
};

const area::TableSpan<area::EnumNameRow> enumNames[] = {area::spanOf(area::areaEnumNames),
                                                        area::spanOf(formatNames)};

// Three colour tables, 14 bits in and out.
const common::LutShape lutShape{
    &common::colourLutRoutines(),
    3,        // channels
    14,       // in bits
    14,       // out bits
    16384.0,  // largest gain
    false,    // the processing parameters also follow FG_LUT_ENABLE
    {DesignParam::Device1_Process0_LookupTable_R_LUTcontent,
     DesignParam::Device1_Process0_LookupTable_G_LUTcontent,
     DesignParam::Device1_Process0_LookupTable_B_LUTcontent},
};

// Start-up defaults and the configuration section: the setter calls in order, the keys in file
// order, and the same keys in the order of loading, where the trigger's rate, mode and state follow
// the pulse-form generators whose timing they depend on.
const area::DefaultStep defaultHead[] = {
    {common::FG_TIMEOUT, 1000000},
    {common::FG_DEBUGFILE, 0, ""},
    {common::FG_PIXELFORMAT, 785},  // BayerGR8
    {common::FG_CXP_TRIGGER_PACKET_MODE, 0},
};
const area::DefaultStep defaultFormat[] = {{common::FG_FORMAT, 2}};  // FG_COL24

// clang-format off
const area::TableSpan<area::DefaultStep> defaults[] = {
    area::spanOf(defaultHead),
    area::spanOf(area::defaultImageHead),
    area::spanOf(defaultFormat),
    area::spanOf(area::defaultImageTail),
    area::spanOf(area::defaultLutType),
    area::spanOf(area::defaultWhiteBalanceGreenFirst),
    area::spanOf(area::defaultTriggerTiming),
    area::spanOf(area::defaultTriggerStart),
    area::spanOf(area::defaultTriggerOutputs),
};
const area::TableSpan<area::SavedKey> savedKeys[] = {
    area::spanOf(area::savedTimeout),
    area::spanOf(area::savedDebug),
    area::spanOf(area::savedPixelFormat),
    area::spanOf(area::savedImage),
    area::spanOf(area::savedLut),
    area::spanOf(area::savedWhiteBalanceGreenFirst),
    area::spanOf(area::savedTriggerStart),
    area::spanOf(area::savedTriggerTiming),
    area::spanOf(area::savedTriggerOutputs),
};
const area::TableSpan<area::SavedKey> applyOrder[] = {
    area::spanOf(area::savedTimeout),
    area::spanOf(area::savedDebug),
    area::spanOf(area::savedPixelFormat),
    area::spanOf(area::savedImage),
    area::spanOf(area::savedLut),
    area::spanOf(area::savedWhiteBalanceGreenFirst),
    area::spanOf(area::savedTriggerTiming),
    area::spanOf(area::savedTriggerStart),
    area::spanOf(area::savedTriggerOutputs),
};
// clang-format on

}  // namespace

const area::AreaAppletDefinition& definition() {
    static const area::AreaAppletDefinition velmora{
        {
            "Velmora",
            "orbi.wrapper.Velmora",
            "Velmora.hap",
            area::spanOf(designList),
            area::spanOf(sdkParameters),
            {nullptr, 0},  // own dispatch rows
            lutShape,
            14,   // FG_PIXELDEPTH
            785,  // BayerGR8
            2,    // FG_COL24
        },
        area::spanOf(area::areaEventRows),
        {
            // clang-format off
            "Capsetta with support of Vantrex technology, 14 bit image processing (per color component), "
            "white balancing and lookup table for one CoaXPress Bayer area scan camera with 1 port (12.5 Gbps) "
            "and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).",
            // clang-format on
            area::areaInfoCategory,
            "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cxp,lag=1",
            area::areaShortVersion,
            "2.1.2.5.20180718.125502",
            "3c9e7a10-5b42-4d8f-9e61-0a7d2c4b8f15",
            "b81f4d26-07ac-4e93-8b5d-6e2f90c1a374",
        },
        area::spanOf(enumNames),
        0,
        10,
        {velmora_image, velmora_image_size},
        {velmora_icon, velmora_icon_size},
        &velmoraNodeTable,
        {999999999.9999999, 999.9999999999999, true},
        {0x4000,
         0xffff,
         {0x4000, 0x4000},
         3,
         true,
         14,
         8e-9,
         999.9999999999999,
         0x20010,
         {DesignParam::Device1_Process0_Bayer_White_RedCoefficient,
          DesignParam::Device1_Process0_Bayer_White_GreenCoefficient,
          DesignParam::Device1_Process0_Bayer_White_BlueCoefficient}},
        // Trigger: tick in ns, rate limits in Hz, pause after a software trigger pulse in ns.
        {8.0, 0.0291038304567337, 12500000.0, 80},
        {area::spanOf(defaults), area::spanOf(savedKeys), area::spanOf(applyOrder)},
    };
    return velmora;
}

}  // namespace orbi::velmora
