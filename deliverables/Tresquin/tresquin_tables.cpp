/*
 * Assembles the RGB area-scan applet's definition from constant tables: design parameter ranges,
 * the common design start values, SDK parameter lists, start-up defaults and saved configuration
 * keys. core() gathers the design and parameter tables into a CoreProfile with a 16-bit colour
 * lookup-table shape. definition() passes that profile to areaDefinition, then sets the info
 * texts, image and icon, tree overlay, design info start values, image-path constants and an 8 ns
 * trigger profile. The result is built on the first call to definition().
 */
#include "deliverables/Tresquin/tresquin_tables.h"

#include <cstddef>
#include <cstdint>

#include "applets/area/area_config_lists.h"
#include "applets/common/design_start_values.h"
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

// Unlike the grey area applet, the colour lookup table comes from the shared designRangeColourLut
// rather than a local one-parameter range.
constexpr area::DesignRange designList[] = {
    common::designRangeImage, common::designRangeColourLut, common::designRangeControl,
    lutEnableAndWhiteBalance, common::designRangeTrigger,
};

// Only the common start values; this design has no start values of its own.
constexpr common::TableSpan<common::DesignStartValue> designStarts[] = {
    common::spanOf(common::designStartValues),
};

// clang-format off
constexpr area::TableSpan<area::SdkParameterRow> sdkParameters[] = {
    area::sdkRowsBase,    area::sdkRowsCamera,
    area::sdkRowsDebug,   area::sdkRowsImageWindow, area::sdkRowsOutputAndSimulator,
    common::sdkRowsLutEnable,        area::sdkRowsLut,
    area::sdkRowsColourLutValues, area::sdkRowsProcessing,
    common::sdkRowsRgbWhiteBalance,     area::sdkRowsTrigger,
};
// clang-format on
static_assert(common::registryIdsStandApart(area::spanOf(sdkParameters)), "two parameters with one id");

constexpr common::AppletNames names{"Tresquin"};

// The formats at start: RGB8 in, FG_COL24 out.
constexpr std::int32_t startPixelFormat = 1025;
// Both start formats feed the default steps and core(), so the setter calls and the profile
// defaults stay equal.
constexpr std::int32_t startFormat = 2;

// Start-up defaults and the configuration section: the setter calls in order and the keys in file
// order; loading applies the trigger's mode, state and rate after the pulse-form generators whose
// timing they depend on.
constexpr area::DefaultStep defaultHead[] = {
    area::startValue(common::FG_TIMEOUT),
    {common::FG_PIXELFORMAT, startPixelFormat},
    area::startValue(common::FG_CXP_TRIGGER_PACKET_MODE),
    area::startValue(common::FG_DEBUGFILE),
};
const area::DefaultStep defaultFormat[] = {{common::FG_FORMAT, startFormat}};
// In defaults this step sits right before the lookup-table type, so the switch is set before the
// table's type; the saved keys keep the same order.
constexpr area::DefaultStep lutEnableDefault[] = {area::startValue(common::FG_LUT_ENABLE)};

// clang-format off
const area::TableSpan<area::DefaultStep> defaults[] = {
    area::spanOf(defaultHead),
    area::defaultImageHead,
    area::spanOf(defaultFormat),
    common::defaultOutputAndSimulatorHead,
    area::defaultSelectMode,
    common::defaultOutputAndSimulatorTail,
    area::spanOf(lutEnableDefault),
    area::defaultLutType,
    area::defaultWhiteBalanceRedFirst,
    area::defaultTriggerTiming,
    area::defaultTriggerStart,
    area::defaultTriggerOutputs,
};
// Saved in the same group order as defaults, except that the trigger start group comes before the
// timing group.
const area::TableSpan<area::SavedKey> savedKeys[] = {
    area::savedTimeout,
    area::savedPixelFormat,
    common::savedDebug,
    area::savedWindow,
    common::savedOutputAndSimulator,
    area::savedLutEnable,
    common::savedLut,
    area::savedWhiteBalanceRedFirst,
    area::savedTriggerStart,
    area::savedTriggerTiming,
    area::savedTriggerOutputs,
};
// clang-format on

common::CoreProfile core() {
    common::CoreProfile c = common::namedProfile(names);
    c.designRanges = area::spanOf(designList);
    c.designStarts = area::spanOf(designStarts);
    c.sdkParameters = area::spanOf(sdkParameters);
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
        "white balancing and lookup table(up to 14 Bit) for one CoaXPress RGB area scan camera with 1 port "
        "(25 Gbps) and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).";
    // clang-format on
    t.category = area::areaInfoCategory;
    t.tags = "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cxp,lag=1";
    t.shortVersion = area::areaShortVersion;
    t.buildVersion = "2.1.2.5.20180718.125633";
    t.firstIdentifier = "6d02e5b8-9f31-47c6-a2e8-13bc57f940d6";
    t.secondIdentifier = "f4a7c913-2e68-4b05-9d7f-80e6b3a21c59";
    return t;
}();

constexpr area::DesignInfoStartValues designInfoStart = [] {
    area::DesignInfoStartValues v{};
    // pixelFrequencyMaximum is simulatorMaxPixelRate divided by 10^6, and imagePath's
    // simulatorPixelFrequencyFixed repeats it, so the three values change together.
    v.simulatorMaxPixelRate = 999999999.9999999;
    v.pixelFrequencyMaximum = 999.9999999999999;
    v.hasBayerOrder = false;
    return v;
}();

constexpr common::AppletCore::ImagePathConstants imagePath = [] {
    common::AppletCore::ImagePathConstants c{};
    c.horizontalCap = 0x10000;
    // 0xffff caps the height at 65535 lines, the FG_HEIGHT maximum in the node rows.
    c.verticalCap = 0xffff;
    c.sensorWidthMaximum[0] = 0x10000;
    c.sensorWidthMaximum[1] = 0x4000;
    c.pixelColourClass = 4;
    c.bayerPhase = false;
    c.outputShiftBits = 16;
    // 8e-9 s, the same 8 ns as the trigger clock below.
    c.simulatorClockPeriod = 8e-9;
    c.simulatorPixelFrequencyFixed = 999.9999999999999;
    c.simulatorWidthCap = 0x20010;
    c.whiteBalance[0] = DesignParam::Device1_Process0_WhiteBalance_White_RedCoefficient;
    c.whiteBalance[1] = DesignParam::Device1_Process0_WhiteBalance_White_GreenCoefficient;
    c.whiteBalance[2] = DesignParam::Device1_Process0_WhiteBalance_White_BlueCoefficient;
    return c;
}();

// An 8 ns trigger clock.
constexpr area::TriggerProfile trigger = [] {
    area::TriggerProfile t{};
    // This is the shared standard tick rather than the grey area applet's own 6.25 ns tick; this
    // applet's node rows set no pulse-form steps, so none of them depend on it.
    t.tickNs = area::STANDARD_TICK_NS;
    t.minimumRate = 0.0291038304567337;
    t.maximumRate = 12500000.0;
    t.pulsePauseNs = 80;
    return t;
}();

}  // namespace

const area::AreaAppletDefinition& definition() {
    // Built once, thread-safely, on the first call; every call returns the same object.
    static const area::AreaAppletDefinition tresquin = [] {
        area::AreaAppletDefinition d = area::areaDefinition(core());
        d.infoTexts = infoTexts;
        // 1 marks colour, as the RGB line-scan applet notes.
        d.infoColourCapability = 1;
        d.infoProcessingChannels = 10;
        d.appletImage = {tresquin_image, tresquin_image_size};
        d.icon = {tresquin_icon, tresquin_icon_size};
        d.nodeTable = &tresquinNodeTable;
        d.designInfoStart = designInfoStart;
        d.imagePath = imagePath;
        d.trigger = trigger;
        d.configLists.defaults = area::spanOf(defaults);
        d.configLists.saved = area::spanOf(savedKeys);
        return d;
    }();
    return tresquin;
}

}  // namespace orbi::tresquin
