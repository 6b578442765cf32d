/*
 * Assembles the area-scan grey applet's definition from constant tables: design parameter ranges,
 * design start values, SDK parameter lists, start-up defaults and saved configuration keys. core()
 * gathers the design and parameter tables into a CoreProfile. definition() passes that profile to
 * areaDefinition, then sets the info texts, embedded image and icon, parameter tree, image-path
 * constants and trigger profile. Static asserts check the start values and parameter ids at
 * compile time. The finished definition is built on the first call to definition().
 */
#include "deliverables/Durnast/durnast_tables.h"

#include <cstddef>
#include <cstdint>

#include "applets/area/area_config_lists.h"
#include "applets/common/design_start_values.h"
#include "applets/grey/grey_lut.h"
#include "deliverables/Durnast/node_rows.h"

// Declared with C linkage so these names bind to plain C symbols; definition() pairs each array
// with its size for appletImage and icon.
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

// Each range runs from a first to a last design parameter; greyLut names the same parameter at
// both ends, so it covers that one parameter. The second static_assert checks ownDesignStartValues
// against this list, so removing the range that holds the debounce parameter stops the build.
constexpr area::DesignRange designList[] = {
    common::designRangeImage,
    greyLut,
    common::designRangeControl,
    common::designRangeTrigger,
};

// The grey design's debounce counts units of 18.75 ns.
constexpr common::DesignStartValue ownDesignStartValues[] = {
    {DesignParam::Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period, 53},
};
// Both checks run at compile time, so a bad start value fails the build rather than the applet; at
// 18.75 ns per count, the value 53 is 993.75 ns.
static_assert(common::startValuesFit(common::spanOf(ownDesignStartValues)),
              "a start value that reaches no design");
static_assert(common::startValuesListed(common::spanOf(ownDesignStartValues), area::spanOf(designList)),
              "a start value of a path the design lacks");
constexpr common::TableSpan<common::DesignStartValue> designStarts[] = {
    common::spanOf(common::designStartValues),
    common::spanOf(ownDesignStartValues),
};

// clang-format off
constexpr area::TableSpan<area::SdkParameterRow> sdkParameters[] = {
    area::sdkRowsBase,  area::sdkRowsCamera,  area::sdkRowsDebug,
    area::sdkRowsImageWindow, area::sdkRowsOutputAndSimulator, area::sdkRowsLut,     common::sdkRowsGreyLutValue,
    area::sdkRowsProcessing, area::sdkRowsTrigger,
};
// clang-format on
static_assert(common::registryIdsStandApart(area::spanOf(sdkParameters)), "two parameters with one id");

constexpr common::AppletNames names{"Durnast"};

// The formats at start: Mono8 in, FG_GRAY out.
constexpr std::int32_t startPixelFormat = 257;
// startPixelFormat and startFormat each feed both the default steps and core(), so the start-up
// setter calls and the profile's defaults cannot disagree.
constexpr std::int32_t startFormat = 3;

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

// clang-format off
const area::TableSpan<area::DefaultStep> defaults[] = {
    area::spanOf(defaultHead),
    area::defaultImageHead,
    area::spanOf(defaultFormat),
    common::defaultOutputAndSimulatorHead,
    area::defaultSelectMode,
    common::defaultOutputAndSimulatorTail,
    area::defaultLutType,
    area::defaultTriggerTiming,
    area::defaultTriggerStart,
    area::defaultTriggerOutputs,
};
// The saved list writes the trigger start group before the timing group, while defaults applies
// the timing group first.
const area::TableSpan<area::SavedKey> savedKeys[] = {
    area::savedTimeout,
    area::savedPixelFormat,
    common::savedDebug,
    area::savedWindow,
    common::savedOutputAndSimulator,
    common::savedLut,
    area::savedTriggerStart,
    area::savedTriggerTiming,
    area::savedTriggerOutputs,
};
// clang-format on

common::CoreProfile core() {
    // Start from the profile built for the applet name, then point it at this file's tables.
    common::CoreProfile c = common::namedProfile(names);
    c.designRanges = area::spanOf(designList);
    c.designStarts = area::spanOf(designStarts);
    c.sdkParameters = area::spanOf(sdkParameters);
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
        "Capsetta with support of Vantrex technology, 16 bit image processing, lookup table for one CoaXPress "
        "Gray area scan camera with 1 port (12.5 Gbps) and supported transfer speed of CXP-1 (1.250 Gbps) to "
        "CXP-6 (6.250 Gbps).";
    // clang-format on
    t.category = area::areaInfoCategory;
    t.tags = "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cxp,lag=1";
    t.shortVersion = area::areaShortVersion;
    t.buildVersion = "2.1.2.5.20180718.125548";
    t.firstIdentifier = "0e5b8c27-d493-4a1f-b6c0-7f21e9d48a3b";
    t.secondIdentifier = "92c6f0a1-4b7e-45d8-8a39-c5e1076bd3e7";
    return t;
}();

// pixelFrequencyMaximum is simulatorMaxPixelRate divided by 10^6 (1280000000.0 / 10^6 = 1280.0),
// and imagePath's simulatorPixelFrequencyFixed repeats 1280.0, so the three values change
// together.
constexpr area::DesignInfoStartValues designInfoStart = [] {
    area::DesignInfoStartValues v{};
    v.simulatorMaxPixelRate = 1280000000.0;
    v.pixelFrequencyMaximum = 1280.0;
    v.hasBayerOrder = false;
    return v;
}();

// The grey design has no white balance; its gain paths are never written.
constexpr common::AppletCore::ImagePathConstants imagePath = [] {
    common::AppletCore::ImagePathConstants c{};
    // horizontalCap 0x10000 (65536) and verticalCap 0xffff (65535) equal the FG_WIDTH and
    // FG_HEIGHT maxima in the node rows' limit edits.
    c.horizontalCap = 0x10000;
    c.verticalCap = 0xffff;
    c.sensorWidthMaximum[0] = 0x10000;
    c.sensorWidthMaximum[1] = 0xc000;
    c.pixelColourClass = 1;
    c.bayerPhase = false;
    c.outputShiftBits = 16;
    // 6.25e-9 s is the same 6.25 ns as TRIGGER_TICK_NS.
    c.simulatorClockPeriod = 6.25e-9;
    c.simulatorPixelFrequencyFixed = 1280.0;
    // 0x20000 is 131072, the maximum that the node rows give FG_CAMERASIMULATOR_WIDTH and
    // FG_CAMERASIMULATOR_LINE_GAP.
    c.simulatorWidthCap = 0x20000;
    c.whiteBalance[0] = DesignParam::Device1_Process0_WhiteBalance_White_RedCoefficient;
    c.whiteBalance[1] = DesignParam::Device1_Process0_WhiteBalance_White_GreenCoefficient;
    c.whiteBalance[2] = DesignParam::Device1_Process0_WhiteBalance_White_BlueCoefficient;
    return c;
}();

// A 6.25 ns trigger clock.
constexpr area::TriggerProfile trigger = [] {
    area::TriggerProfile t{};
    t.tickNs = TRIGGER_TICK_NS;
    // These rates equal the FG_TRIGGER_FRAMESPERSECOND limits written out in the node rows, so
    // both places must be edited together.
    t.minimumRate = 0.03725290298461914;
    t.maximumRate = 15999999.999999998;
    t.pulsePauseNs = 60;
    return t;
}();

}  // namespace

const area::AreaAppletDefinition& definition() {
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe; every call returns the same object.
    static const area::AreaAppletDefinition durnast = [] {
        area::AreaAppletDefinition d = area::areaDefinition(core());
        d.infoTexts = infoTexts;
        // 0 marks a grey applet, as the grey line-scan applet notes; the colour applets set 1.
        d.infoColourCapability = 0;
        d.infoProcessingChannels = 9;
        d.appletImage = {durnast_image, durnast_image_size};
        d.icon = {durnast_icon, durnast_icon_size};
        // The tree overlay from node_rows.cpp, whose pulse-form steps also follow TRIGGER_TICK_NS.
        d.nodeTable = &durnastNodeTable;
        d.designInfoStart = designInfoStart;
        d.imagePath = imagePath;
        d.trigger = trigger;
        d.configLists.defaults = area::spanOf(defaults);
        d.configLists.saved = area::spanOf(savedKeys);
        return d;
    }();
    return durnast;
}

}  // namespace orbi::durnast
