/*
 * Assembles the grey line-scan applet's definition from constant tables: design parameter ranges,
 * the common and line-scan design start values, SDK parameter lists, start-up defaults and saved
 * configuration keys. core() gathers the design and parameter tables into a CoreProfile.
 * definition() hands that profile to lineDefinition, then sets the info texts, embedded image and
 * icon, parameter tree and image-path constants. The result is built on the first call to
 * definition(), and every later call returns that same object.
 */
#include "deliverables/Kivvel/kivvel_tables.h"

#include <cstddef>
#include <cstdint>

#include "applets/common/design_start_values.h"
#include "applets/common/enum_tables.h"
#include "applets/grey/grey_lut.h"
#include "applets/line/line_config_lists.h"
#include "deliverables/Kivvel/node_rows.h"

// C-linkage declarations; definition() pairs each array with its size.
extern "C" const std::uint8_t kivvel_image[];
extern "C" const std::size_t kivvel_image_size;
extern "C" const std::uint8_t kivvel_icon[];
extern "C" const std::size_t kivvel_icon_size;

namespace orbi::kivvel {

namespace {

using common::DesignParam;

// Each entry runs from a first to a last design parameter; the lookup-table entry names the same
// parameter at both ends, so it covers that one parameter.
constexpr line::DesignRange designList[] = {
    {DesignParam::Device1_Process0_Buffer_0_SensorWidth, DesignParam::Device1_Process0_Buffer_0_YLength},
    {DesignParam::Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamAddressWidth,
     DesignParam::Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth},
    {DesignParam::Device1_Process0_LookupTable_LookupTable_LUTcontent,
     DesignParam::Device1_Process0_LookupTable_LookupTable_LUTcontent},
    common::designRangeLineImageTrigger,
    {DesignParam::Device1_Process0_AppletProperties_AppletUid,
     DesignParam::Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number},
    common::designRangeLineTrigger,
};

// This applet has no start values of its own, only the common list and the line-scan list.
constexpr common::TableSpan<common::DesignStartValue> designStarts[] = {
    common::spanOf(common::designStartValues),
    common::spanOf(common::lineScanDesignStartValues),
};

// The debug parameters follow the camera link parameters directly.
// clang-format off
constexpr line::TableSpan<line::SdkParameterRow> sdkParameters[] = {
    common::sdkRowsBase,       common::sdkRowsCamera,
    common::sdkRowsDebug,      common::sdkRowsImageWindow,
    common::sdkRowsOutputAndSimulator, common::sdkRowsLut,
    common::sdkRowsGreyLutValue, common::sdkRowsProcessing,
    line::sdkRowsLineTrigger,
};
// clang-format on
static_assert(common::registryIdsStandApart(line::spanOf(sdkParameters)), "two parameters with one id");

constexpr common::AppletNames names{"Kivvel"};

// The formats at start: Mono8 in, FG_GRAY out.
constexpr std::int32_t startPixelFormat = 257;
// startPixelFormat and startFormat feed both the default steps and core(), keeping the setter
// calls and the profile defaults equal.
constexpr std::int32_t startFormat = 3;

// Start-up defaults and the configuration section: the debug file comes before the window.
const line::DefaultStep defaultPixelFormat[] = {{common::FG_PIXELFORMAT, startPixelFormat}};
const line::DefaultStep defaultFormat[] = {{common::FG_FORMAT, startFormat}};
// clang-format off
const line::TableSpan<line::DefaultStep> defaults[] = {
    line::defaultTimeout,   line::spanOf(defaultPixelFormat),
    line::defaultPacketMode, line::defaultDebugFile,
    line::defaultWindow,    line::spanOf(defaultFormat),
    common::defaultOutputAndSimulatorHead, line::defaultSelectMode,
    common::defaultOutputAndSimulatorTail, line::defaultLutType, line::defaultTrigger,
};
// As in defaults, the debug entry comes before the window entry.
const line::TableSpan<line::SavedKey> savedKeys[] = {
    line::savedHead,  common::savedDebug, line::savedWindow,
    common::savedOutputAndSimulator, common::savedLut, line::savedTrigger,
};
// clang-format on

common::CoreProfile core() {
    common::CoreProfile c = common::namedProfile(names);
    c.designRanges = line::spanOf(designList);
    c.designStarts = line::spanOf(designStarts);
    c.sdkParameters = line::spanOf(sdkParameters);
    // The grey shape with one table, where the colour applets use colourLutShape.
    c.lutShape = grey::greyLutShape();
    c.pixelDepth = 16;
    c.defaultPixelFormat = startPixelFormat;
    c.defaultFormat = startFormat;
    return c;
}

constexpr common::InfoTexts infoTexts = [] {
    common::InfoTexts t{};
    // clang-format off
    t.description =
        "Capsetta with support of Vantrex technology, 16 bit image processing, lookup table for one "
        "CoaXPress Gray line scan camera with 1 port (25 Gbps) and supported transfer speed of CXP-1 "
        "(1.250 Gbps) to CXP-6 (6.250 Gbps).";
    // clang-format on
    t.category = line::lineInfoCategory;
    t.tags = "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cxp,lag=1";
    t.shortVersion = line::lineShortVersion;
    t.buildVersion = "2.1.2.5.20180718.125719";
    t.firstIdentifier = "5e9a27c4-b086-4d1f-8c35-71f2d0ab6e94";
    t.secondIdentifier = "f81b3d60-9ac2-4e57-a4d8-26c0e9b7f13a";
    return t;
}();

// The grey design has no white balance; its gain paths are never written. The line window has no
// cap of its own below the Y mirror (the geometry setters bound it at 0x7fffff lines); the simulator
// runs on an 8 ns clock.
constexpr common::AppletCore::ImagePathConstants imagePath = [] {
    common::AppletCore::ImagePathConstants c{};
    c.horizontalCap = 0x10000;
    c.verticalCap = 0xffffffff;
    c.sensorWidthMaximum[0] = 0x10000;
    c.sensorWidthMaximum[1] = 0x8000;
    c.pixelColourClass = 1;
    c.bayerPhase = false;
    c.outputShiftBits = 16;
    c.simulatorClockPeriod = 8e-9;
    // The shared line-scan constant, also used by the RGB line applet, rather than a local number.
    c.simulatorPixelFrequencyFixed = line::linePixelFrequencyMaximum;
    c.simulatorWidthCap = 0x20010;
    c.whiteBalance[0] = DesignParam::Device1_Process0_WhiteBalance_White_RedCoefficient;
    c.whiteBalance[1] = DesignParam::Device1_Process0_WhiteBalance_White_GreenCoefficient;
    c.whiteBalance[2] = DesignParam::Device1_Process0_WhiteBalance_White_BlueCoefficient;
    return c;
}();

}  // namespace

const line::LineAppletDefinition& definition() {
    // Built once by a thread-safe function-local static initialiser; every call returns the same
    // object.
    static const line::LineAppletDefinition kivvel = [] {
        line::LineAppletDefinition d = line::lineDefinition(core());
        d.infoTexts = infoTexts;
        d.infoColourCapability = 0;  // grey
        d.infoProcessingChannels = 9;
        d.appletImage = {kivvel_image, kivvel_image_size};
        d.icon = {kivvel_icon, kivvel_icon_size};
        // The tree overlay from this applet's node_rows.cpp.
        d.tree = &kivvelNodeTable;
        d.imagePath = imagePath;
        d.configLists.defaults = line::spanOf(defaults);
        d.configLists.saved = line::spanOf(savedKeys);
        return d;
    }();
    return kivvel;
}

}  // namespace orbi::kivvel
