/*
 * Assembles the Bayer applet's definition from tables: design ranges, SDK parameter rows, start-up
 * default steps, saved configuration keys, info texts, image-path and trigger constants. core()
 * fills a CoreProfile that area::areaDefinition expands, and definition() then overrides the
 * applet-specific fields. The result is built on the first call and kept for the rest of the
 * process. The uniqueness of the SDK parameter ids is checked at compile time by the
 * static_assert, so a duplicate row fails the build.
 */
#include "deliverables/Velmora/velmora_tables.h"

#include <cstddef>
#include <cstdint>

#include "applets/area/area_config_lists.h"
#include "applets/common/design_start_values.h"
#include "deliverables/Velmora/node_rows.h"

// Image and icon bytes come from elsewhere with C linkage; definition() pairs each with its size.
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
// The range runs from the green to the blue coefficient, in the same green-first order as the
// white-balance rows and defaults.
constexpr area::DesignRange bayerWhiteBalance{DesignParam::Device1_Process0_Bayer_White_GreenCoefficient,
                                              DesignParam::Device1_Process0_Bayer_White_BlueCoefficient};

// clang-format off
constexpr area::DesignRange designList[] = {
    common::designRangeImage, common::designRangeColourLut, bayerInit,
    common::designRangeControl, bayerWhiteBalance, common::designRangeTrigger,
};
// clang-format on

constexpr common::TableSpan<common::DesignStartValue> designStarts[] = {
    common::spanOf(common::designStartValues),
};

// The rows are spliced between the processing and trigger rows of sdkParameters, so their ids take
// part in the uniqueness check.
constexpr area::SdkParameterRow whiteBalanceRows[] = {
    common::describedRow(common::FG_SCALINGFACTOR_GREEN, "Green gain of the Bayer white balancing."),
    common::describedRow(common::FG_SCALINGFACTOR_RED, "Red gain of the Bayer white balancing."),
    common::describedRow(common::FG_SCALINGFACTOR_BLUE, "Blue gain of the Bayer white balancing."),
};

// clang-format off
constexpr area::TableSpan<area::SdkParameterRow> sdkParameters[] = {
    area::sdkRowsBase,    area::sdkRowsDebug,
    area::sdkRowsCamera,  area::sdkRowsImageWindow, area::sdkRowsOutputAndSimulator,
    area::sdkRowsLut,     area::sdkRowsColourLutValues,
    area::sdkRowsProcessing, area::spanOf(whiteBalanceRows),
    area::sdkRowsTrigger,
};
// clang-format on
static_assert(common::registryIdsStandApart(area::spanOf(sdkParameters)), "two parameters with one id");

// namedProfile in core() takes the applet's name from here.
constexpr common::AppletNames names{"Velmora"};

// The formats at start: BayerGR8 in, FG_COL24 out.
constexpr std::int32_t startPixelFormat = 785;
// Both start values feed the start-up steps and the CoreProfile, so the applied defaults and the
// profile agree.
constexpr std::int32_t startFormat = 2;

// Start-up defaults and the configuration section: the setter calls in order and the keys in file
// order; loading applies the trigger's mode, state and rate after the pulse-form generators whose
// timing they depend on.
constexpr area::DefaultStep defaultHead[] = {
    area::startValue(common::FG_TIMEOUT),
    area::startValue(common::FG_DEBUGFILE),
    {common::FG_PIXELFORMAT, startPixelFormat},
    area::startValue(common::FG_CXP_TRIGGER_PACKET_MODE),
};
// In defaults it comes right after defaultImageHead, so the format is set once the image window's
// head steps have run.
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
    area::defaultWhiteBalanceGreenFirst,
    area::defaultTriggerTiming,
    area::defaultTriggerStart,
    area::defaultTriggerOutputs,
};
// Keys are written in this file order, with trigger start before trigger timing, while defaults
// apply timing before start.
const area::TableSpan<area::SavedKey> savedKeys[] = {
    area::savedTimeout,
    common::savedDebug,
    area::savedPixelFormat,
    area::savedWindow,
    common::savedOutputAndSimulator,
    common::savedLut,
    area::savedWhiteBalanceGreenFirst,
    area::savedTriggerStart,
    area::savedTriggerTiming,
    area::savedTriggerOutputs,
};
// clang-format on

common::CoreProfile core() {
    // The profile named after the applet; the assignments below override its fields.
    common::CoreProfile c = common::namedProfile(names);
    c.designRanges = area::spanOf(designList);
    c.designStarts = area::spanOf(designStarts);
    c.sdkParameters = area::spanOf(sdkParameters);
    c.ownRows = area::bayerPixelFormatRows;
    // 14 output bits, the same as pixelDepth and imagePath.outputShiftBits.
    c.lutShape = common::colourLutShape(14, false);  // 14 bits out
    c.pixelDepth = 14;
    c.defaultPixelFormat = startPixelFormat;
    c.defaultFormat = startFormat;
    return c;
}

// Immediately invoked lambda, so the texts are fixed at compile time; t{} value-initialises every
// field not set here.
constexpr common::InfoTexts infoTexts = [] {
    common::InfoTexts t{};
    // clang-format off
    t.description =
        "Capsetta with support of Vantrex technology, 14 bit image processing (per color component), "
        "white balancing and lookup table for one CoaXPress Bayer area scan camera with 1 port (12.5 Gbps) "
        "and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).";
    // clang-format on
    t.category = area::areaInfoCategory;
    // The tags are comma-separated key=value pairs.
    t.tags = "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cxp,lag=1";
    t.shortVersion = area::areaShortVersion;
    t.buildVersion = "2.1.2.5.20180718.125502";
    t.firstIdentifier = "3c9e7a10-5b42-4d8f-9e61-0a7d2c4b8f15";
    t.secondIdentifier = "b81f4d26-07ac-4e93-8b5d-6e2f90c1a374";
    return t;
}();

// Fields not set here keep their value-initialised state from v{}.
constexpr area::DesignInfoStartValues designInfoStart = [] {
    area::DesignInfoStartValues v{};
    v.simulatorMaxPixelRate = 999999999.9999999;
    v.pixelFrequencyMaximum = 999.9999999999999;
    v.hasBayerOrder = true;
    return v;
}();

constexpr common::AppletCore::ImagePathConstants imagePath = [] {
    common::AppletCore::ImagePathConstants c{};
    c.horizontalCap = 0x4000;
    c.verticalCap = 0xffff;
    c.sensorWidthMaximum[0] = 0x4000;
    c.sensorWidthMaximum[1] = 0x4000;
    c.pixelColourClass = 3;
    c.bayerPhase = true;
    c.outputShiftBits = 14;
    c.simulatorClockPeriod = 8e-9;
    c.simulatorPixelFrequencyFixed = 999.9999999999999;
    c.simulatorWidthCap = 0x20010;
    // This array is ordered red, green, blue: index 0 is red, unlike the green-first order of the
    // white-balance rows and defaults.
    c.whiteBalance[0] = DesignParam::Device1_Process0_Bayer_White_RedCoefficient;
    c.whiteBalance[1] = DesignParam::Device1_Process0_Bayer_White_GreenCoefficient;
    c.whiteBalance[2] = DesignParam::Device1_Process0_Bayer_White_BlueCoefficient;
    return c;
}();

// An 8 ns trigger clock.
constexpr area::TriggerProfile trigger = [] {
    // Fields not set here stay value-initialised.
    area::TriggerProfile t{};
    t.tickNs = area::STANDARD_TICK_NS;
    t.minimumRate = 0.0291038304567337;
    t.maximumRate = 12500000.0;
    t.pulsePauseNs = 80;
    return t;
}();

}  // namespace

// The function-local static is initialised once, thread-safely under C++11 rules. Every call
// returns the same object.
const area::AreaAppletDefinition& definition() {
    static const area::AreaAppletDefinition velmora = [] {
        // areaDefinition expands the core profile into the generic area-scan definition; each
        // assignment below replaces one of its fields.
        area::AreaAppletDefinition d = area::areaDefinition(core());
        d.infoTexts = infoTexts;
        d.infoColourCapability = 0;
        d.infoProcessingChannels = 10;
        d.appletImage = {velmora_image, velmora_image_size};
        d.icon = {velmora_icon, velmora_icon_size};
        // velmoraNodeTable has static storage, so the pointer stays valid for the whole process.
        d.nodeTable = &velmoraNodeTable;
        d.designInfoStart = designInfoStart;
        d.imagePath = imagePath;
        d.trigger = trigger;
        d.configLists.defaults = area::spanOf(defaults);
        d.configLists.saved = area::spanOf(savedKeys);
        return d;
    }();
    return velmora;
}

}  // namespace orbi::velmora
