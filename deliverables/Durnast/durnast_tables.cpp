#include "deliverables/Durnast/durnast_tables.h"

#include <cstddef>
#include <cstdint>

#include "applets/grey/grey_lut.h"

#include "applets/area/area_config_lists.h"
#include "deliverables/Durnast/node_rows.h"

extern "C" const std::uint8_t durnast_image[];
extern "C" const std::size_t durnast_image_size;
extern "C" const std::uint8_t durnast_icon[];
extern "C" const std::size_t durnast_icon_size;

namespace orbi::durnast {

namespace {

using area::DesignParam;

// The single lookup table of the grey design.
constexpr area::DesignRange greyLut{DesignParam::Device1_Process0_LookupTable_LookupTable_LUTcontent,
                                    DesignParam::Device1_Process0_LookupTable_LookupTable_LUTcontent};

constexpr area::DesignRange designList[] = {
    common::designRangeImage,
    greyLut,
    common::designRangeControl,
    common::designRangeTrigger,
};

// clang-format off
const area::TableSpan<area::SdkParameterRow> sdkParameters[] = {
    area::spanOf(area::sdkRowsBase),  area::spanOf(area::sdkRowsCamera),  area::spanOf(area::sdkRowsDebug),
    area::spanOf(area::sdkRowsImageWindow), area::spanOf(area::sdkRowsOutputAndSimulator), area::spanOf(area::sdkRowsLut),     area::spanOf(common::sdkRowsGreyLutValue),
    area::spanOf(area::sdkRowsProcessing), area::spanOf(area::sdkRowsTrigger),
};
// clang-format on

const area::EnumNameRow formatNames[] = {
    {"Mono8", 257}, {"Mono10", 258},   {"Mono12", 259},   {"Mono14", 260},   {"Mono16", 261},
    {"FG_GRAY", 3}, {"FG_GRAY10", 21}, {"FG_GRAY12", 22}, {"FG_GRAY14", 23}, {"FG_GRAY16", 1},
};

const area::TableSpan<area::EnumNameRow> enumNames[] = {area::spanOf(area::areaEnumNames),
                                                        area::spanOf(formatNames)};

// The pixel format has no Bayer order here.
const common::DispatchRow ownRows[] = {
    ORBI_ROW_RW(FG_PIXELFORMAT, Int32, common::AppletCore),
};

// One grey table, 16 bits in and out.
const common::LutShape lutShape{
    &grey::greyLutRoutines(),
    1,        // channels
    16,       // in bits
    16,       // out bits
    65536.0,  // largest gain
    false,    // the processing parameters also follow FG_LUT_ENABLE
    {DesignParam::Device1_Process0_LookupTable_LookupTable_LUTcontent},
};

// Start-up defaults and the configuration section: the setter calls in order, the keys in file
// order, and the same keys in the order of loading, where the trigger's rate, mode and state follow
// the pulse-form generators whose timing they depend on.
const area::DefaultStep defaultHead[] = {
    {common::FG_TIMEOUT, 1000000},
    {common::FG_PIXELFORMAT, 257},  // Mono8
    {common::FG_CXP_TRIGGER_PACKET_MODE, 0},
    {common::FG_DEBUGFILE, 0, ""},
};
const area::DefaultStep defaultFormat[] = {{common::FG_FORMAT, 3}};  // FG_GRAY

// clang-format off
const area::TableSpan<area::DefaultStep> defaults[] = {
    area::spanOf(defaultHead),
    area::spanOf(area::defaultImageHead),
    area::spanOf(defaultFormat),
    area::spanOf(area::defaultImageTail),
    area::spanOf(area::defaultLutType),
    area::spanOf(area::defaultTriggerTiming),
    area::spanOf(area::defaultTriggerStart),
    area::spanOf(area::defaultTriggerOutputs),
};
const area::TableSpan<area::SavedKey> savedKeys[] = {
    area::spanOf(area::savedTimeout),
    area::spanOf(area::savedPixelFormat),
    area::spanOf(area::savedDebug),
    area::spanOf(area::savedImage),
    area::spanOf(area::savedLut),
    area::spanOf(area::savedTriggerStart),
    area::spanOf(area::savedTriggerTiming),
    area::spanOf(area::savedTriggerOutputs),
};
const area::TableSpan<area::SavedKey> applyOrder[] = {
    area::spanOf(area::savedTimeout),
    area::spanOf(area::savedPixelFormat),
    area::spanOf(area::savedDebug),
    area::spanOf(area::savedImage),
    area::spanOf(area::savedLut),
    area::spanOf(area::savedTriggerTiming),
    area::spanOf(area::savedTriggerStart),
    area::spanOf(area::savedTriggerOutputs),
};
// clang-format on

}  // namespace

const area::AreaAppletDefinition& definition() {
    static const area::AreaAppletDefinition durnast{
        {
            "Durnast",
            "orbi.wrapper.Durnast",
            "Durnast.hap",
            area::spanOf(designList),
            area::spanOf(sdkParameters),
            area::spanOf(ownRows),
            lutShape,
            16,   // FG_PIXELDEPTH
            257,  // Mono8
            3,    // FG_GRAY
        },
        area::spanOf(area::areaEventRows),
        {
            // clang-format off
            "Capsetta with support of Vantrex technology, 16 bit image processing, lookup table for one CoaXPress "
            "Gray area scan camera with 1 port (12.5 Gbps) and supported transfer speed of CXP-1 (1.250 Gbps) to "
            "CXP-6 (6.250 Gbps).",
            // clang-format on
            area::areaInfoCategory,
            "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cxp,lag=1",
            area::areaShortVersion,
            "2.1.2.5.20180718.125548",
            "0e5b8c27-d493-4a1f-b6c0-7f21e9d48a3b",
            "92c6f0a1-4b7e-45d8-8a39-c5e1076bd3e7",
        },
        area::spanOf(enumNames),
        0,
        9,
        {durnast_image, durnast_image_size},
        {durnast_icon, durnast_icon_size},
        &durnastNodeTable,
        {1280000000.0, 1280.0, false},
        // The grey design has no white balance; its gain paths are never written.
        {0x10000,
         0xffff,
         {0x10000, 0xc000},
         1,
         false,
         16,
         6.25e-9,
         1280.0,
         0x20000,
         {DesignParam::Device1_Process0_WhiteBalance_White_RedCoefficient,
          DesignParam::Device1_Process0_WhiteBalance_White_GreenCoefficient,
          DesignParam::Device1_Process0_WhiteBalance_White_BlueCoefficient}},
        // Trigger: tick in ns, rate limits in Hz, pause after a software trigger pulse in ns.
        {6.25, 0.03725290298461914, 15999999.999999998, 60},
        {area::spanOf(defaults), area::spanOf(savedKeys), area::spanOf(applyOrder)},
    };
    return durnast;
}

}  // namespace orbi::durnast
