/*
 * Assembles the RGB line-scan applet's definition from constant tables: design parameter ranges,
 * the common and line-scan design start values, SDK parameter lists, start-up defaults and saved
 * configuration keys. core() gathers the design and parameter tables into a CoreProfile with a
 * 16-bit colour lookup-table shape. definition() hands that profile to lineDefinition, then sets
 * the info texts, embedded image and icon, parameter tree and image-path constants. The definition
 * is built on the first call to definition().
 */
#include "deliverables/Ombrelt/ombrelt_tables.h"

#include <cstddef>
#include <cstdint>

#include "applets/common/design_start_values.h"
#include "applets/common/enum_tables.h"
#include "applets/line/line_config_lists.h"
#include "deliverables/Ombrelt/node_rows.h"

extern "C" const std::uint8_t ombrelt_image[];
extern "C" const std::size_t ombrelt_image_size;
extern "C" const std::uint8_t ombrelt_icon[];
extern "C" const std::size_t ombrelt_icon_size;

namespace orbi::ombrelt {

namespace {

using common::DesignParam;

// The white-balance entry spans from the red to the green coefficient, and the lookup-table switch
// is a single parameter. The buffer range reaches through the blue lookup table's content.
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

constexpr common::TableSpan<common::DesignStartValue> designStarts[] = {
    common::spanOf(common::designStartValues),
    common::spanOf(common::lineScanDesignStartValues),
};

// clang-format off
constexpr line::TableSpan<line::SdkParameterRow> sdkParameters[] = {
    common::sdkRowsBase,       common::sdkRowsCamera,
    common::sdkRowsImageWindow, common::sdkRowsDebug,
    common::sdkRowsOutputAndSimulator, common::sdkRowsRgbWhiteBalance,
    common::sdkRowsLutEnable,  common::sdkRowsLut,
    common::sdkRowsColourLutValues, common::sdkRowsProcessing,
    line::sdkRowsLineTrigger,
};
// clang-format on
static_assert(common::registryIdsStandApart(line::spanOf(sdkParameters)), "two parameters with one id");

constexpr common::AppletNames names{"Ombrelt"};

// The formats at start: RGB8 in, FG_COL24 out.
constexpr std::int32_t startPixelFormat = 1025;
// Both start formats feed the default steps and core(), so the setter calls and the profile
// defaults stay equal.
constexpr std::int32_t startFormat = 2;

// Start-up defaults and the configuration section.
const line::DefaultStep defaultPixelFormat[] = {{common::FG_PIXELFORMAT, startPixelFormat}};
const line::DefaultStep defaultFormat[] = {{common::FG_FORMAT, startFormat}};
// clang-format off
const line::TableSpan<line::DefaultStep> defaults[] = {
    line::defaultTimeout,   line::spanOf(defaultPixelFormat),
    line::defaultPacketMode, line::defaultWindow,
    line::defaultDebugFile, line::spanOf(defaultFormat),
    common::defaultOutputAndSimulatorHead, line::defaultSelectMode,
    common::defaultOutputAndSimulatorTail, line::defaultColour,
    line::defaultLutType, line::defaultTrigger,
};
// Here the window comes before debug, the same order as in defaults and the reverse of the grey
// line-scan applet.
const line::TableSpan<line::SavedKey> savedKeys[] = {
    line::savedHead,  line::savedWindow, common::savedDebug,
    common::savedOutputAndSimulator, line::savedColour, common::savedLut, line::savedTrigger,
};
// clang-format on

common::CoreProfile core() {
    common::CoreProfile c = common::namedProfile(names);
    c.designRanges = line::spanOf(designList);
    c.designStarts = line::spanOf(designStarts);
    c.sdkParameters = line::spanOf(sdkParameters);
    c.lutShape = common::colourLutShape(16, true);  // 16 bits out, processing behind the switch
    c.pixelDepth = 16;
    c.defaultPixelFormat = startPixelFormat;
    c.defaultFormat = startFormat;
    return c;
}

constexpr common::InfoTexts infoTexts = [] {
    common::InfoTexts t{};
    // clang-format off
    t.description =
        "Capsetta with support of Vantrex technology, 16 bit image processing (per color component), "
        "white balancing and lookup table(up to 14 Bit) for one CoaXPress RGB line scan camera with 1 port "
        "(25 Gbps) and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).";
    // clang-format on
    t.category = line::lineInfoCategory;
    t.tags = "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cxp,lag=1";
    t.shortVersion = line::lineShortVersion;
    t.buildVersion = "2.1.2.5.20180718.125800";
    t.firstIdentifier = "8b41f0d6-2c7e-4a93-b15d-e06a9f3c7d28";
    t.secondIdentifier = "c2d5e871-43a9-4f06-9b1e-a7f38d6c0e52";
    return t;
}();

// The line window has no cap of its own below the Y mirror (the geometry setters bound it at
// 0x7fffff lines); the simulator runs on an 8 ns clock.
constexpr common::AppletCore::ImagePathConstants imagePath = [] {
    common::AppletCore::ImagePathConstants c{};
    c.horizontalCap = 0x10000;
    c.verticalCap = 0xffffffff;
    c.sensorWidthMaximum[0] = 0x10000;
    c.sensorWidthMaximum[1] = 0x4000;
    // pixelColourClass is 4 in the RGB applets and 1 in the grey ones.
    c.pixelColourClass = 4;
    c.bayerPhase = false;
    c.outputShiftBits = 16;
    c.simulatorClockPeriod = 8e-9;
    c.simulatorPixelFrequencyFixed = line::linePixelFrequencyMaximum;
    c.simulatorWidthCap = 0x20010;
    c.whiteBalance[0] = DesignParam::Device1_Process0_WhiteBalance_White_RedCoefficient;
    c.whiteBalance[1] = DesignParam::Device1_Process0_WhiteBalance_White_GreenCoefficient;
    c.whiteBalance[2] = DesignParam::Device1_Process0_WhiteBalance_White_BlueCoefficient;
    return c;
}();

}  // namespace

const line::LineAppletDefinition& definition() {
    // Built once, thread-safely, on the first call; every call returns the same object.
    static const line::LineAppletDefinition ombrelt = [] {
        line::LineAppletDefinition d = line::lineDefinition(core());
        d.infoTexts = infoTexts;
        d.infoColourCapability = 1;  // colour
        // 10 here and in the RGB area applet, against 9 in the grey applets.
        d.infoProcessingChannels = 10;
        d.appletImage = {ombrelt_image, ombrelt_image_size};
        d.icon = {ombrelt_icon, ombrelt_icon_size};
        // Points at the overlay in this applet's node_rows.cpp.
        d.tree = &ombreltNodeTable;
        d.imagePath = imagePath;
        d.configLists.defaults = line::spanOf(defaults);
        d.configLists.saved = line::spanOf(savedKeys);
        return d;
    }();
    return ombrelt;
}

}  // namespace orbi::ombrelt
