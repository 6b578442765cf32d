// The camera simulator: a test-pattern source of programmable size and timing that can replace the
// camera. Its timing is set by pixel frequency, by line rate or by frame rate (the select mode);
// the mode decides which timing parameters are writable and which design parameters carry them.
#include "applets/common/camera_simulator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

#include "applets/common/applet_core.h"
#include "applets/common/design_info.h"
#include "applets/common/setter.h"
#include "applets/common/shared_limits.h"
#include "framework/text_file.h"

namespace orbi::common {

namespace {

// The mode values index the per-mode columns of the access table in
// set_FG_CAMERASIMULATOR_SELECT_MODE, so they must stay 0, 1 and 2.
constexpr std::int32_t MODE_PIXEL_FREQUENCY = 0;
constexpr std::int32_t MODE_LINE_RATE = 1;
constexpr std::int32_t MODE_FRAME_RATE = 2;

// Widths and line gaps are rounded up to whole cycles of eight pixels, and the rate bounds add one
// cycle of gap to every line.
constexpr std::uint32_t CYCLE_PIXELS = 8;        // pixels carried by one active cycle
// In pixel-frequency mode a sequence is always 2000 cycles, of which the active cycles carry
// pixels and the rest are passive.
constexpr std::uint32_t SEQUENCE_CYCLES = 2000;  // cycles of a pixel-frequency sequence
// 0x10000 is 65536 lines; applyHeight, acceptsStored and the height and frame-gap bounds all use
// it.
constexpr std::uint64_t HEIGHT_CAP = 0x10000;    // height plus frame gap
constexpr double MINIMUM_RATE = 0.1;             // Hz, of the line and the frame rate

// A bound lowered by a candidate from the timing; a negative, non-finite or huge candidate never
// lowers it.
std::uint32_t lowered(std::uint32_t bound, double candidate) {
    // The negated test also rejects NaN, which fails both comparisons. Bound 4096 with candidate
    // 1000.7 becomes 1000, since the cast truncates; candidate -3 leaves 4096.
    if (!(candidate >= 0.0 && candidate < 4294967296.0)) return bound;
    return std::min(bound, static_cast<std::uint32_t>(candidate));
}

// A quotient of the timing; a zero divisor means design or cached values that describe no timing.
double quotient(double numerator, double divisor) {
    // The setters compute their bounds inside try blocks, so this throw becomes refuseCurrent
    // there; in a range refresh, quietly swallows it.
    if (divisor == 0.0) throwError(ERR_INTERNAL);
    return numerator / divisor;
}

// Cycles of a period, to the nearest whole cycle (halves up); the periods here are positive.
std::uint32_t nearestCycles(double cycles) {
    // 2.5 rounds to 3 and 2.49 to 2.
    return static_cast<std::uint32_t>(std::floor(cycles + 0.5));
}

// The rates that a sequence of cycles gives, as the getters report them.
double lineRateOf(std::uint32_t sequence, double clockPeriod) {
    return quotient(1.0, sequence * clockPeriod);
}
double frameRateOf(std::uint64_t height, std::uint32_t sequence, double clockPeriod) {
    return quotient(1.0, static_cast<double>(height) * sequence * clockPeriod);
}

// The sequence of a rate between the lowest rate and high: the nearest whole cycles, unless the
// rate they give (rateOf) lies below the lowest rate; then the one below, so that the getter and a
// saved file stay within what the setter takes. The lowest rate is no whole sequence, so its nearest
// can lie up to half a cycle beyond it; the highest is the shortest whole sequence, which no rate
// below it rounds past.
template <typename RateOf>
std::uint32_t sequenceWithin(double cycles, double high, RateOf&& rateOf) {
    // If the cycles for 0.1 Hz came to 1000.6, the nearest sequence 1001 would give about 0.09996
    // Hz, below the minimum, so 1000 is taken, giving about 0.10006 Hz, as long as that stays at
    // or under high. A nearest below 2 is returned as is, so below is never 0.
    const std::uint32_t nearest = nearestCycles(cycles);
    if (nearest < 2 || !(rateOf(nearest) < MINIMUM_RATE)) return nearest;
    const std::uint32_t below = nearest - 1;
    return rateOf(below) <= high ? below : nearest;
}

std::uint64_t roundUpToCycle(std::uint32_t pixels) {
    // 1 becomes 8, 8 stays 8 and 9 becomes 16; the sum is taken in 64 bits so a value near the
    // 32-bit limit does not wrap.
    return (std::uint64_t{pixels} + CYCLE_PIXELS - 1) / CYCLE_PIXELS * CYCLE_PIXELS;
}

// Active cycles of a pixel frequency (MHz), to the nearest cycle; 0 for a frequency that the
// setter refuses: outside 0 to 4000 MHz, below one active cycle, where the repeat divisor does not
// exist, or above the sequence, where it would be 0.
std::uint32_t activeCycles(double frequency, double clockPeriod) {
    if (!within(frequency, 0.0, 4000.0)) return 0;
    // The added 0.5 makes the truncation below round to the nearest cycle. With a clock period of
    // 4e-9, 100 MHz gives 100 * 1e6 * 2000 * 4e-9 / 8 = 100, plus 0.5, so 100 active cycles.
    const double cycles = frequency * 1000000.0 * SEQUENCE_CYCLES * clockPeriod / CYCLE_PIXELS + 0.5;
    // Below 1 would give 0 active cycles; the upper bound 2001 lets values that truncate to 2000
    // through, and the check after the cast refuses exactly 2001, the one value that truncates
    // above 2000.
    if (!within(cycles, 1.0, SEQUENCE_CYCLES + 1.0)) return 0;
    const auto active = static_cast<std::uint32_t>(cycles);
    return active <= SEQUENCE_CYCLES ? active : 0;
}

// The pixel-frequency parameters, by CameraSimulator::TimingPart.
constexpr DesignParam timingParams[] = {
    DesignParam::Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number,
    DesignParam::Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor,
    DesignParam::Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth,
};
constexpr auto ACTIVE_PIXELS = CameraSimulator::TimingPart::ActivePixels;
constexpr auto REPEAT_DIVISOR = CameraSimulator::TimingPart::RepeatDivisor;
constexpr auto SEQUENCE_LENGTH = CameraSimulator::TimingPart::SequenceLength;

// The TimingPart value is used directly as the index, so timingParams must list its parameters in
// enumerator order.
DesignParam timingParam(CameraSimulator::TimingPart part) {
    return timingParams[static_cast<std::size_t>(part)];
}

// The current values of the simulator as its getters report them.
struct Simulator {
    std::uint32_t width;
    std::uint32_t lineGap;
    std::uint32_t height;
    std::uint32_t frameGap;
};

// A range refresh: its failure is not the caller's.
template <typename Action>
void quietly(Action&& action) {
    // Any exception is swallowed, including one thrown by setNodeMaximum itself.
    try {
        action();
    } catch (...) {
        // The node keeps its limit.
    }
}

// What puts a simulator set's sizes back as they were before it.
auto restoreOf(CameraSimulator& simulator) {
    // The sizes are copied when restoreOf is called, which happens while the arguments are
    // evaluated, before commitRestoring runs the apply step; the simulator is held by reference
    // and must outlive the returned lambda.
    return [&simulator, size = simulator.applied()] { simulator.restoreApplied(size); };
}

}  // namespace

// --- The simulator's own state.

CameraSimulator::CameraSimulator(DesignPort& design, const ImagePathConstants& constants)
    : design_(design), constants_(constants) {}

// Resets applied_ to the start sizes and the remembered frame rate to its start value; nothing is
// written to the design here.
void CameraSimulator::start(double maxPixelRate) {
    applied_.width = START_SIMULATOR_WIDTH;
    applied_.lineGap = START_SIMULATOR_LINE_GAP;
    applied_.height = START_SIMULATOR_HEIGHT;
    applied_.frameGap = START_SIMULATOR_FRAME_GAP;
    maxPixelRate_ = maxPixelRate;
    lastFrameRate_ = START_SIMULATOR_FRAME_RATE;
}

void CameraSimulator::applyWidth(std::uint32_t width, std::uint32_t gap) {
    // Width 1000 with gap 5 becomes w 1000 and g 8; the design then receives 126 cycles for the
    // image width and 125 for the line-gap number.
    const std::uint64_t w = roundUpToCycle(width);
    const std::uint64_t g = roundUpToCycle(gap);
    // The cap is checked on the rounded sum before any write, so a refused size changes neither
    // the design nor applied_.
    if (w + g > constants_.simulatorWidthCap) throwError(ERR_OUT_OF_RANGE);
    design_.writeDesignUInt32(DesignParam::Device1_Process0_CameraSimulator_Size_ImageWidth,
                              static_cast<std::uint32_t>((w + g) / CYCLE_PIXELS));
    design_.writeDesignUInt32(DesignParam::Device1_Process0_CameraSimulator_LineGap_Number,
                              static_cast<std::uint32_t>(w / CYCLE_PIXELS));
    // applied_ takes the rounded values and is updated only after both writes, so a throwing write
    // leaves it as it was; a width of 1001 is kept as 1008.
    applied_.width = static_cast<std::uint32_t>(w);
    applied_.lineGap = static_cast<std::uint32_t>(g);
}

void CameraSimulator::applyHeight(std::uint32_t height, std::uint32_t gap) {
    // Height and gap are summed in 64 bits and not rounded: height 1024 with gap 16 writes 1040 as
    // the image height and 1024 as the frame-gap number.
    const std::uint64_t lines = std::uint64_t{height} + gap;
    if (lines > HEIGHT_CAP) throwError(ERR_OUT_OF_RANGE);
    design_.writeDesignUInt32(DesignParam::Device1_Process0_CameraSimulator_Size_ImageHeight,
                              static_cast<std::uint32_t>(lines));
    design_.writeDesignUInt32(DesignParam::Device1_Process0_CameraSimulator_FrameGap_Number, height);
    applied_.frameGap = gap;
    applied_.height = height;
}

void CameraSimulator::writeTiming(TimingPart part, std::uint32_t value) {
    design_.writeDesignUInt32(timingParam(part), value);
}

std::uint32_t CameraSimulator::readTiming(TimingPart part) {
    return design_.readDesignUInt32(timingParam(part));
}

// Checks a stored value against fixed limits only, not against the bounds that depend on the
// current sizes and mode; an id that is not a simulator size or timing parameter gives nullopt
// rather than false.
std::optional<bool> CameraSimulator::acceptsStored(SdkParameterId id, double value) const {
    const double widthCap = constants_.simulatorWidthCap;
    const double heightCap = HEIGHT_CAP;
    switch (id) {
        case FG_CAMERASIMULATOR_WIDTH:
            return within(value, 1.0, widthCap);
        case FG_CAMERASIMULATOR_LINE_GAP:
            return within(value, 0.0, widthCap);
        case FG_CAMERASIMULATOR_HEIGHT:
            return within(value, 1.0, heightCap);
        case FG_CAMERASIMULATOR_FRAME_GAP:
            return within(value, 0.0, heightCap);
        case FG_CAMERASIMULATOR_PIXEL_FREQUENCY:
            // A pixel frequency is accepted exactly when activeCycles would let the setter program
            // it.
            return activeCycles(value, constants_.simulatorClockPeriod) != 0;
        case FG_CAMERASIMULATOR_LINERATE:
        case FG_CAMERASIMULATOR_FRAMERATE:
            // Both rates are checked against the wide range up to maxPixelRate_, not the width-
            // and height-dependent bounds the setters apply.
            return within(value, MINIMUM_RATE, maxPixelRate_);
        default:
            return std::nullopt;
    }
}

// --- Handlers.

namespace {

Simulator reported(AppletCore& core) {
    // Reads through the getters, so the gaps are the mode-dependent values they report: the line
    // gap is 0 outside pixel-frequency mode and the frame gap 0 in frame-rate mode. The height is
    // the cached one, the width the applied one.
    Simulator s{};
    std::int32_t v = 0;
    core.get_FG_CAMERASIMULATOR_WIDTH(&v);
    s.width = static_cast<std::uint32_t>(v);
    core.get_FG_CAMERASIMULATOR_LINE_GAP(&v);
    s.lineGap = static_cast<std::uint32_t>(v);
    core.get_FG_CAMERASIMULATOR_HEIGHT(&v);
    s.height = static_cast<std::uint32_t>(v);
    core.get_FG_CAMERASIMULATOR_FRAME_GAP(&v);
    s.frameGap = static_cast<std::uint32_t>(v);
    return s;
}

double reportedLineRate(AppletCore& core) {
    double rate = 0.0;
    core.get_FG_CAMERASIMULATOR_LINERATE(&rate);
    return rate;
}

double reportedFrameRate(AppletCore& core) {
    double rate = 0.0;
    core.get_FG_CAMERASIMULATOR_FRAMERATE(&rate);
    return rate;
}

// Largest width the simulator's timing and caps allow beside the line gap.
std::uint32_t widthBound(AppletCore& core, std::int32_t mode) {
    const Simulator s = reported(core);
    const double rate = core.cameraSimulator().maxPixelRate();
    // The cap's room beside the line gap is the starting bound in every mode.
    std::uint32_t bound = room(core.imagePathConstants().simulatorWidthCap, s.lineGap);
    if (mode == MODE_LINE_RATE) {
        // In line-rate mode a line holds the maximum rate over the line rate in pixels, less the
        // gap and one cycle: rate 1000000 at 1000 lines per second with no gap allows 1000 - 0 - 8
        // = 992.
        bound = lowered(bound, quotient(rate, reportedLineRate(core)) - s.lineGap - CYCLE_PIXELS);
    } else if (mode == MODE_FRAME_RATE) {
        // In frame-rate mode the pixels per line are the maximum rate over height times frame
        // rate: rate 1000000, height 100 and 10 frames per second give 1000 pixels, so again 992.
        bound = lowered(bound, quotient(rate, s.height * reportedFrameRate(core)) - s.lineGap - CYCLE_PIXELS);
    }
    return bound;
}

std::uint32_t lineGapBound(AppletCore& core, std::int32_t mode) {
    // In frame-rate mode the line gap may only be 0.
    if (mode == MODE_FRAME_RATE) return 0;
    const Simulator s = reported(core);
    std::uint32_t bound = room(core.imagePathConstants().simulatorWidthCap, s.width);
    if (mode == MODE_LINE_RATE) {
        // The same line budget as widthBound, with the width in place of the gap.
        bound = lowered(bound, quotient(core.cameraSimulator().maxPixelRate(), reportedLineRate(core)) -
                                   s.width - CYCLE_PIXELS);
    }
    return bound;
}

std::uint32_t heightBound(AppletCore& core, std::int32_t mode) {
    const Simulator s = reported(core);
    std::uint32_t bound = room(HEIGHT_CAP, s.frameGap);
    if (mode == MODE_FRAME_RATE) {
        // The line is counted as the width plus one cycle, in 64 bits so it cannot wrap before the
        // conversion.
        const double lineCycles = static_cast<double>(std::uint64_t{s.width} + CYCLE_PIXELS);
        // Lines that fit the maximum rate at the current frame rate: rate 1000000, width 992 and
        // 10 frames per second allow 1000000 / (1000 * 10) = 100.
        bound = lowered(
            bound, quotient(core.cameraSimulator().maxPixelRate(), lineCycles * reportedFrameRate(core)));
    }
    return bound;
}

std::uint32_t frameGapBound(AppletCore& core, std::int32_t mode) {
    // A frame gap is writable in pixel-frequency mode only; the other modes bound it to 0.
    return mode == MODE_PIXEL_FREQUENCY ? room(HEIGHT_CAP, reported(core).height) : 0;
}

// Highest line rate: one line of the reported width and a cycle of gap at the maximum pixel rate.
double lineRateBound(AppletCore& core) {
    // Rate 1000000 with width 992 allows 1000000 / 1000 = 1000 lines per second.
    return quotient(core.cameraSimulator().maxPixelRate(),
                    static_cast<double>(std::uint64_t{reported(core).width} + CYCLE_PIXELS));
}

// Highest frame rate for a height.
double frameRateBound(AppletCore& core, std::uint32_t height) {
    const std::uint64_t lineCycles = std::uint64_t{reported(core).width} + CYCLE_PIXELS;
    // A height of 0 makes the divisor 0, so quotient throws ERR_INTERNAL.
    return quotient(core.cameraSimulator().maxPixelRate(), static_cast<double>(lineCycles) * height);
}

}  // namespace

// --- Pattern and source.

std::int32_t AppletCore::set_FG_CAMERASIMULATOR_ENABLE(std::int32_t value, bool throwOnError) {
    // Only values listed for the enumeration pass; the value goes to the design's source select
    // unchanged.
    if (!acceptsEnumValue(FG_CAMERASIMULATOR_ENABLE, value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_CAMERASIMULATOR_ENABLE, value,
                       DesignParam::Device1_Process0_CameraSimulator_Enable_SelectSource, throwOnError);
}

void AppletCore::get_FG_CAMERASIMULATOR_ENABLE(std::int32_t* out) {
    outValue(out) = cached_FG_CAMERASIMULATOR_ENABLE;
}

std::int32_t AppletCore::set_FG_CAMERASIMULATOR_PATTERN(std::int32_t value, bool throwOnError) {
    if (!acceptsEnumValue(FG_CAMERASIMULATOR_PATTERN, value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached_FG_CAMERASIMULATOR_PATTERN, value, throwOnError, [&] {
        constexpr std::int32_t HORIZONTAL = 1;
        constexpr std::int32_t VERTICAL = 2;
        constexpr std::int32_t DIAGONAL = 3;
        // Horizontal sets the X enable, vertical sets the Y divisor to 256 and diagonal does both;
        // any other accepted value clears the X enable and sets the divisor to 1.
        writeDesignUInt32(DesignParam::Device1_Process0_CameraSimulator_EnableX_Enable_Value,
                          value == HORIZONTAL || value == DIAGONAL ? 1 : 0);
        writeDesignUInt32(DesignParam::Device1_Process0_CameraSimulator_Y_Divisor,
                          value == VERTICAL || value == DIAGONAL ? 256 : 1);
    });
}

void AppletCore::get_FG_CAMERASIMULATOR_PATTERN(std::int32_t* out) {
    outValue(out) = cached_FG_CAMERASIMULATOR_PATTERN;
}

std::int32_t AppletCore::set_FG_CAMERASIMULATOR_PATTERN_OFFSET(std::int32_t value, bool throwOnError) {
    // The cast turns a negative value into a large unsigned one, so -1 becomes 4294967295 and is
    // refused by the same comparison.
    if (static_cast<std::uint32_t>(value) > PATTERN_OFFSET_MAXIMUM) {
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    }
    return commitWrite(cached_FG_CAMERASIMULATOR_PATTERN_OFFSET, value,
                       DesignParam::Device1_Process0_CameraSimulator_Offset_Value, throwOnError);
}

void AppletCore::get_FG_CAMERASIMULATOR_PATTERN_OFFSET(std::int32_t* out) {
    outValue(out) = cached_FG_CAMERASIMULATOR_PATTERN_OFFSET;
}

std::int32_t AppletCore::set_FG_CAMERASIMULATOR_ROLL(std::int32_t value, bool throwOnError) {
    if (!acceptsEnumValue(FG_CAMERASIMULATOR_ROLL, value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // Roll 1 writes a frame divisor of 256; every other accepted value writes 1.
    return commitWrite(cached_FG_CAMERASIMULATOR_ROLL, value,
                       DesignParam::Device1_Process0_CameraSimulator_Frame_Divisor, value == 1 ? 256 : 1,
                       throwOnError);
}

void AppletCore::get_FG_CAMERASIMULATOR_ROLL(std::int32_t* out) {
    outValue(out) = cached_FG_CAMERASIMULATOR_ROLL;
}

std::int32_t AppletCore::set_FG_CAMERASIMULATOR_TRIGGER_MODE(std::int32_t value, bool throwOnError) {
    if (!acceptsEnumValue(FG_CAMERASIMULATOR_TRIGGER_MODE, value)) {
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    }
    return commit(*this, cached_FG_CAMERASIMULATOR_TRIGGER_MODE, value, throwOnError, [&] {
        constexpr std::int32_t FREE_RUN = 0;
        constexpr std::int32_t TRIGGERS_LINE = 8;
        // Free run (0) writes 1 to the free-run select and 2 to the valve mode; value 8 writes 0
        // and 1; any other accepted value writes 0 and 2.
        writeDesignUInt32(DesignParam::Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select,
                          value == FREE_RUN ? 1 : 0);
        writeDesignUInt32(DesignParam::Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode,
                          value == TRIGGERS_LINE ? 1 : 2);
    });
}

void AppletCore::get_FG_CAMERASIMULATOR_TRIGGER_MODE(std::int32_t* out) {
    outValue(out) = cached_FG_CAMERASIMULATOR_TRIGGER_MODE;
}

// --- Size.

std::int32_t AppletCore::set_FG_CAMERASIMULATOR_WIDTH(std::int32_t value, bool throwOnError) {
    std::uint32_t bound = 0;
    std::uint32_t gap = 0;
    // The bound and the gap are read inside try so that a failing read or a zero divisor turns
    // into refuseCurrent rather than escaping. The gap is the reported one, so it is 0 outside
    // pixel-frequency mode.
    try {
        bound = widthBound(*this, cached_FG_CAMERASIMULATOR_SELECT_MODE);
        gap = reported(*this).lineGap;
    } catch (...) {
        return refuseCurrent(throwOnError);
    }
    // value < 1 is tested before the cast so a negative width cannot wrap into range.
    if (value < 1 || static_cast<std::uint32_t>(value) > bound) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    const std::int32_t result = commit(*this, cached_FG_CAMERASIMULATOR_WIDTH, value, throwOnError, [&] {
        simulator_.applyWidth(static_cast<std::uint32_t>(value), gap);
    });
    // Ranges are refreshed only after a successful commit; the width feeds the line-gap, height,
    // line-rate and frame-rate bounds.
    if (result == 0) {
        refreshRange_FG_CAMERASIMULATOR_LINE_GAP();
        refreshRange_FG_CAMERASIMULATOR_HEIGHT();
        refreshRange_FG_CAMERASIMULATOR_LINERATE();
        refreshRange_FG_CAMERASIMULATOR_FRAMERATE();
    }
    return result;
}

void AppletCore::get_FG_CAMERASIMULATOR_WIDTH(std::int32_t* out) {
    // Reports the width as applyWidth rounded it, not the value set.
    outValue(out) = static_cast<std::int32_t>(simulator_.applied().width);
}

std::int32_t AppletCore::set_FG_CAMERASIMULATOR_LINE_GAP(std::int32_t value, bool throwOnError) {
    std::uint32_t bound = 0;
    std::uint32_t width = 0;
    try {
        bound = lineGapBound(*this, cached_FG_CAMERASIMULATOR_SELECT_MODE);
        width = reported(*this).width;
    } catch (...) {
        return refuseCurrent(throwOnError);
    }
    // A negative gap becomes a large unsigned value here and is refused.
    if (static_cast<std::uint32_t>(value) > bound) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    const std::int32_t result = commit(*this, cached_FG_CAMERASIMULATOR_LINE_GAP, value, throwOnError, [&] {
        simulator_.applyWidth(width, static_cast<std::uint32_t>(value));
    });
    if (result == 0) refreshRange_FG_CAMERASIMULATOR_WIDTH();
    return result;
}

void AppletCore::get_FG_CAMERASIMULATOR_LINE_GAP(std::int32_t* out) {
    // The applied gap is kept outside pixel-frequency mode but reported as 0, matching the gap 0
    // that the other modes program.
    outValue(out) = cached_FG_CAMERASIMULATOR_SELECT_MODE == MODE_PIXEL_FREQUENCY
                        ? static_cast<std::int32_t>(simulator_.applied().lineGap)
                        : 0;
}

std::int32_t AppletCore::set_FG_CAMERASIMULATOR_HEIGHT(std::int32_t value, bool throwOnError) {
    // The mode is read once so that the bound and the apply step agree on it.
    const std::int32_t mode = cached_FG_CAMERASIMULATOR_SELECT_MODE;
    std::uint32_t bound = 0;
    std::uint32_t gap = 0;
    try {
        bound = heightBound(*this, mode);
        gap = reported(*this).frameGap;
    } catch (...) {
        return refuseCurrent(throwOnError);
    }
    if (value < 1 || static_cast<std::uint32_t>(value) > bound) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // The nested frame-rate set is called with throwOnError true, so a rate that no longer fits
    // the new height throws out of the apply step; the snapshot from restoreOf was taken before
    // applyHeight.
    const std::int32_t result = commitRestoring(
        *this, cached_FG_CAMERASIMULATOR_HEIGHT, value, throwOnError,
        [&] {
            simulator_.applyHeight(static_cast<std::uint32_t>(value), gap);
            // The frame rate keeps its value with the new height.
            if (mode == MODE_FRAME_RATE)
                set_FG_CAMERASIMULATOR_FRAMERATE(cached_FG_CAMERASIMULATOR_FRAMERATE, true);
        },
        restoreOf(simulator_));
    if (result == 0) {
        refreshRange_FG_CAMERASIMULATOR_WIDTH();
        refreshRange_FG_CAMERASIMULATOR_FRAME_GAP();
        refreshRange_FG_CAMERASIMULATOR_FRAMERATE();
    }
    return result;
}

void AppletCore::get_FG_CAMERASIMULATOR_HEIGHT(std::int32_t* out) {
    // Height is answered from the cache, whereas width comes from applied_.
    outValue(out) = cached_FG_CAMERASIMULATOR_HEIGHT;
}

std::int32_t AppletCore::set_FG_CAMERASIMULATOR_FRAME_GAP(std::int32_t value, bool throwOnError) {
    std::uint32_t bound = 0;
    std::uint32_t height = 0;
    try {
        bound = frameGapBound(*this, cached_FG_CAMERASIMULATOR_SELECT_MODE);
        height = reported(*this).height;
    } catch (...) {
        return refuseCurrent(throwOnError);
    }
    if (static_cast<std::uint32_t>(value) > bound) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    const std::int32_t result = commit(*this, cached_FG_CAMERASIMULATOR_FRAME_GAP, value, throwOnError, [&] {
        simulator_.applyHeight(height, static_cast<std::uint32_t>(value));
    });
    if (result == 0) refreshRange_FG_CAMERASIMULATOR_HEIGHT();
    return result;
}

void AppletCore::get_FG_CAMERASIMULATOR_FRAME_GAP(std::int32_t* out) {
    // Reported as 0 in frame-rate mode, where the setters program no frame gap.
    outValue(out) = cached_FG_CAMERASIMULATOR_SELECT_MODE == MODE_FRAME_RATE
                        ? 0
                        : static_cast<std::int32_t>(simulator_.applied().frameGap);
}

// --- Timing.

double AppletCore::simulatorPixelFrequency(std::int32_t mode) {
    const ImagePathConstants& constants = imagePathConstants();
    // Outside pixel-frequency mode the frequency is the fixed constant.
    if (mode != MODE_PIXEL_FREQUENCY) return constants.simulatorPixelFrequencyFixed;
    const std::uint32_t active = simulator_.readTiming(ACTIVE_PIXELS);
    // Active cycles times eight pixels over a 2000-cycle sequence, per clock period, in MHz: 100
    // active cycles with a period of 4e-9 give 800 / 2000 / 4e-9 / 1e6 = 100.
    return active * static_cast<double>(CYCLE_PIXELS) / SEQUENCE_CYCLES / constants.simulatorClockPeriod /
           1000000.0;
}

double AppletCore::simulatorLineRate(std::int32_t mode) {
    const double period = imagePathConstants().simulatorClockPeriod;
    const std::uint64_t width = simulator_.applied().width;
    // The formula follows the mode argument, but the gap follows the mode in force.
    const std::uint64_t gap =
        cached_FG_CAMERASIMULATOR_SELECT_MODE == MODE_PIXEL_FREQUENCY ? simulator_.applied().lineGap : 0;
    switch (mode) {
        case MODE_PIXEL_FREQUENCY:
            return quotient(simulatorPixelFrequency(MODE_PIXEL_FREQUENCY) * 1000000.0,
                            static_cast<double>(width + gap));
        case MODE_LINE_RATE:
            return lineRateOf(simulator_.readTiming(SEQUENCE_LENGTH), period);
        case MODE_FRAME_RATE:
            // In frame-rate mode a line is the width's cycles with no gap: width 1000 and period
            // 4e-9 give 8 / 4e-6 = 2000000 lines per second.
            return quotient(static_cast<double>(CYCLE_PIXELS), static_cast<double>(width) * period);
        default:
            throwError(ERR_NOT_SUPPORTED);
    }
}

double AppletCore::simulatorFrameRate(std::int32_t mode) {
    const double period = imagePathConstants().simulatorClockPeriod;
    const std::uint64_t width = simulator_.applied().width;
    const std::int32_t selected = cached_FG_CAMERASIMULATOR_SELECT_MODE;
    const std::uint64_t lineGap = selected == MODE_PIXEL_FREQUENCY ? simulator_.applied().lineGap : 0;
    // The height comes from the cache, converted through uint32 so that the sums below are
    // unsigned 64-bit.
    const std::uint64_t height = static_cast<std::uint32_t>(cached_FG_CAMERASIMULATOR_HEIGHT);
    const std::uint64_t frameGap = selected == MODE_FRAME_RATE ? 0 : simulator_.applied().frameGap;
    switch (mode) {
        case MODE_PIXEL_FREQUENCY:
            // Pixel rate over total pixels per frame, gaps included: 100 MHz with width 1000,
            // height 1000 and no gaps gives 100 frames per second.
            return quotient(simulatorPixelFrequency(MODE_PIXEL_FREQUENCY) * 1000000.0,
                            static_cast<double>(width + lineGap) * static_cast<double>(height + frameGap));
        case MODE_LINE_RATE:
            return quotient(simulatorLineRate(MODE_LINE_RATE), static_cast<double>(height + frameGap));
        case MODE_FRAME_RATE:
            // No frame gap enters in frame-rate mode; the sequence is per line and the height
            // multiplies it back.
            return frameRateOf(height, simulator_.readTiming(SEQUENCE_LENGTH), period);
        default:
            throwError(ERR_NOT_SUPPORTED);
    }
}

std::int32_t AppletCore::set_FG_CAMERASIMULATOR_PIXEL_FREQUENCY(double value, bool throwOnError) {
    // Computed before commit; 0 stands for every out-of-range case, so one test covers them all.
    const std::uint32_t active = activeCycles(value, imagePathConstants().simulatorClockPeriod);
    if (active == 0) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached_FG_CAMERASIMULATOR_PIXEL_FREQUENCY, value, throwOnError, [&] {
        simulator_.writeTiming(ACTIVE_PIXELS, active);
        // The repeat divisor is an integer quotient: 100 active cycles give 20, 300 give 6.
        simulator_.writeTiming(REPEAT_DIVISOR, SEQUENCE_CYCLES / active);
        simulator_.writeTiming(SEQUENCE_LENGTH, SEQUENCE_CYCLES);
        // The resulting frame rate is remembered so that a later switch into frame-rate mode
        // starts from it, unless a file is being applied.
        simulator_.setLastFrameRate(reportedFrameRate(*this));
    });
}

void AppletCore::get_FG_CAMERASIMULATOR_PIXEL_FREQUENCY(double* out) {
    double& answer = outValue(out);
    answer = simulatorPixelFrequency(cached_FG_CAMERASIMULATOR_SELECT_MODE);
}

std::int32_t AppletCore::set_FG_CAMERASIMULATOR_LINERATE(double value, bool throwOnError) {
    double bound = 0.0;
    std::uint32_t width = 0;
    try {
        // The bound and the width are read inside try, as in the size setters, so a failing read
        // is refused with the current state.
        bound = lineRateBound(*this);
        width = reported(*this).width;
    } catch (...) {
        return refuseCurrent(throwOnError);
    }
    if (!within(value, MINIMUM_RATE, bound)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    const double period = imagePathConstants().simulatorClockPeriod;
    // Cycles per line for the rate: 1000 lines per second with a period of 4e-9 give 250000
    // cycles, which sequenceWithin keeps unless the rate they give falls below the minimum.
    const auto sequence =
        sequenceWithin(1.0 / (value * period), bound, [&](std::uint32_t n) { return lineRateOf(n, period); });
    const std::int32_t result = commitRestoring(
        *this, cached_FG_CAMERASIMULATOR_LINERATE, value, throwOnError,
        [&] {
            simulator_.writeTiming(SEQUENCE_LENGTH, sequence);
            simulator_.writeTiming(ACTIVE_PIXELS, 1);
            // Line-rate timing is programmed with no line gap; the cached gap is left untouched.
            simulator_.applyWidth(width, 0);
            simulator_.setLastFrameRate(reportedFrameRate(*this));
        },
        restoreOf(simulator_));
    if (result == 0) {
        // The width and line-gap bounds depend on the line rate, so they are refreshed after a
        // successful set.
        refreshRange_FG_CAMERASIMULATOR_WIDTH();
        refreshRange_FG_CAMERASIMULATOR_LINE_GAP();
    }
    return result;
}

void AppletCore::get_FG_CAMERASIMULATOR_LINERATE(double* out) {
    double& answer = outValue(out);
    answer = simulatorLineRate(cached_FG_CAMERASIMULATOR_SELECT_MODE);
}

std::int32_t AppletCore::set_FG_CAMERASIMULATOR_FRAMERATE(double value, bool throwOnError) {
    // The height is taken from the cache once, so the bound, the sequence and the applied height
    // all use the same value.
    const auto height = static_cast<std::uint32_t>(cached_FG_CAMERASIMULATOR_HEIGHT);
    double bound = 0.0;
    std::uint32_t width = 0;
    try {
        bound = frameRateBound(*this, height);
        width = reported(*this).width;
    } catch (...) {
        return refuseCurrent(throwOnError);
    }
    if (!within(value, MINIMUM_RATE, bound)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    const double period = imagePathConstants().simulatorClockPeriod;
    // The sequence is per line: 10 frames per second, a period of 4e-9 and height 1000 give
    // 25000000 / 1000 = 25000 cycles.
    const auto sequence = sequenceWithin(1.0 / (value * period) / static_cast<double>(height), bound,
                                         [&](std::uint32_t n) { return frameRateOf(height, n, period); });
    const std::int32_t result = commitRestoring(
        *this, cached_FG_CAMERASIMULATOR_FRAMERATE, value, throwOnError,
        [&] {
            simulator_.writeTiming(SEQUENCE_LENGTH, sequence);
            simulator_.writeTiming(ACTIVE_PIXELS, 1);
            simulator_.applyWidth(width, 0);
            // The height is re-applied with no frame gap, as frame-rate mode programs none.
            simulator_.applyHeight(height, 0);
            // Remembers the rate the rounded sequence actually gives: 1 / (1000 * 25000 * 4e-9) =
            // 10 for the example above.
            simulator_.setLastFrameRate(simulatorFrameRate(MODE_FRAME_RATE));
        },
        restoreOf(simulator_));
    if (result == 0) {
        refreshRange_FG_CAMERASIMULATOR_WIDTH();
        refreshRange_FG_CAMERASIMULATOR_HEIGHT();
    }
    return result;
}

void AppletCore::get_FG_CAMERASIMULATOR_FRAMERATE(double* out) {
    double& answer = outValue(out);
    answer = simulatorFrameRate(cached_FG_CAMERASIMULATOR_SELECT_MODE);
}

void AppletCore::get_FG_CAMERASIMULATOR_ACTIVE(std::int32_t* out) {
    std::int32_t& answer = outValue(out);
    answer = 0;
    // Outside pixel-frequency mode both the active and the passive count read 0.
    if (cached_FG_CAMERASIMULATOR_SELECT_MODE != MODE_PIXEL_FREQUENCY) return;
    answer = static_cast<std::int32_t>(simulator_.readTiming(ACTIVE_PIXELS));
}

void AppletCore::get_FG_CAMERASIMULATOR_PASSIVE(std::int32_t* out) {
    std::int32_t& answer = outValue(out);
    answer = 0;
    if (cached_FG_CAMERASIMULATOR_SELECT_MODE != MODE_PIXEL_FREQUENCY) return;
    // Passive cycles fill the rest of the 2000-cycle sequence: 100 active leave 1900.
    answer = static_cast<std::int32_t>(SEQUENCE_CYCLES - simulator_.readTiming(ACTIVE_PIXELS));
}

// --- Select mode.

std::int32_t AppletCore::set_FG_CAMERASIMULATOR_SELECT_MODE(std::int32_t value, bool throwOnError) {
    if (!acceptsEnumValue(FG_CAMERASIMULATOR_SELECT_MODE, value))
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // A file saved at the highest frame rate holds it in twelve digits, which may lie just above it.
    const auto loadedFrameRate = [&] {
        const double rate = cached_FG_CAMERASIMULATOR_FRAMERATE;
        const double bound =
            frameRateBound(*this, static_cast<std::uint32_t>(cached_FG_CAMERASIMULATOR_HEIGHT));
        // Clamps only when the rate exceeds the bound and both print the same in the file's
        // format; any other rate passes unchanged and may still be refused.
        return rate > bound && textfile::formatDouble(rate) == textfile::formatDouble(bound) ? bound : rate;
    };
    const auto apply = [&] {
        // 0 selects pixel-frequency timing, 1 either rate mode.
        writeDesignUInt32(DesignParam::Device1_Process0_CameraSimulator_ControlPixelClock_Mode,
                          value == MODE_PIXEL_FREQUENCY ? 0 : 1);
        // The cached gaps, so that returning to pixel-frequency mode restores the user's values.
        simulator_.applyWidth(simulator_.applyingLoaded()
                                  ? static_cast<std::uint32_t>(cached_FG_CAMERASIMULATOR_WIDTH)
                                  : reported(*this).width,
                              static_cast<std::uint32_t>(cached_FG_CAMERASIMULATOR_LINE_GAP));
        // Sizes are applied before the timing, since the line-rate and frame-rate setters read the
        // width back from applied_.
        simulator_.applyHeight(static_cast<std::uint32_t>(cached_FG_CAMERASIMULATOR_HEIGHT),
                               static_cast<std::uint32_t>(cached_FG_CAMERASIMULATOR_FRAME_GAP));
        // Each timing set passes throwOnError true, so a refusal throws out of apply instead of
        // returning a code.
        if (value == MODE_PIXEL_FREQUENCY) {
            set_FG_CAMERASIMULATOR_PIXEL_FREQUENCY(cached_FG_CAMERASIMULATOR_PIXEL_FREQUENCY, true);
        } else if (value == MODE_LINE_RATE) {
            // The cached line rate is lowered to the current bound rather than refused when the
            // width has grown.
            set_FG_CAMERASIMULATOR_LINERATE(
                std::min(cached_FG_CAMERASIMULATOR_LINERATE, lineRateBound(*this)), true);
        } else {
            // While a file is applied its frame rate is used, otherwise the rate remembered from
            // the last timing set.
            set_FG_CAMERASIMULATOR_FRAMERATE(
                simulator_.applyingLoaded() ? loadedFrameRate() : simulator_.lastFrameRate(), true);
        }
    };
    // A mode whose sizes or timing do not fit leaves the simulator as it ran; the switch's own error
    // is the one reported.
    const std::int32_t result = commitRestoring(*this, cached_FG_CAMERASIMULATOR_SELECT_MODE, value,
                                                throwOnError, apply, restoreOf(simulator_));
    // A failed switch returns before any access or range changes.
    if (result != 0) return result;

    // Which timing parameters the mode lets the user write; changed only once the mode is in force.
    struct AccessRow {
        SdkParameterId id;
        std::int32_t access[3];  // per select mode
    };
    // Columns follow the mode values, so in line-rate mode the line rate and frame gap get 7 and
    // the pixel frequency, frame rate and line gap get 1.
    static constexpr AccessRow accessRows[] = {
        {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, {7, 1, 1}}, {FG_CAMERASIMULATOR_LINERATE, {1, 7, 1}},
        {FG_CAMERASIMULATOR_FRAMERATE, {1, 1, 7}},       {FG_CAMERASIMULATOR_LINE_GAP, {7, 1, 1}},
        {FG_CAMERASIMULATOR_FRAME_GAP, {7, 7, 1}},
    };
    for (const AccessRow& row : accessRows) setNodeAccess(row.id, row.access[value]);
    // All four size bounds depend on the mode, so each is refreshed once the new access is set.
    refreshRange_FG_CAMERASIMULATOR_WIDTH();
    refreshRange_FG_CAMERASIMULATOR_LINE_GAP();
    refreshRange_FG_CAMERASIMULATOR_HEIGHT();
    refreshRange_FG_CAMERASIMULATOR_FRAME_GAP();
    return 0;
}

void AppletCore::get_FG_CAMERASIMULATOR_SELECT_MODE(std::int32_t* out) {
    outValue(out) = cached_FG_CAMERASIMULATOR_SELECT_MODE;
}

// --- Range refreshes.

void AppletCore::refreshRange_FG_CAMERASIMULATOR_WIDTH() {
    quietly([&] {
        // If the bound cannot be computed, quietly leaves the old maximum in place.
        setNodeMaximum(FG_CAMERASIMULATOR_WIDTH, widthBound(*this, cached_FG_CAMERASIMULATOR_SELECT_MODE));
    });
}

void AppletCore::refreshRange_FG_CAMERASIMULATOR_LINE_GAP() {
    quietly([&] {
        setNodeMaximum(FG_CAMERASIMULATOR_LINE_GAP,
                       lineGapBound(*this, cached_FG_CAMERASIMULATOR_SELECT_MODE));
    });
}

void AppletCore::refreshRange_FG_CAMERASIMULATOR_HEIGHT() {
    quietly([&] {
        setNodeMaximum(FG_CAMERASIMULATOR_HEIGHT, heightBound(*this, cached_FG_CAMERASIMULATOR_SELECT_MODE));
    });
}

void AppletCore::refreshRange_FG_CAMERASIMULATOR_FRAME_GAP() {
    quietly([&] {
        setNodeMaximum(FG_CAMERASIMULATOR_FRAME_GAP,
                       frameGapBound(*this, cached_FG_CAMERASIMULATOR_SELECT_MODE));
    });
}

void AppletCore::refreshRange_FG_CAMERASIMULATOR_LINERATE() {
    quietly([&] {
        // The maximum is kept above 0: a bound of 0 becomes the smallest positive normal double.
        setNodeMaximum(FG_CAMERASIMULATOR_LINERATE,
                       std::max(lineRateBound(*this), std::numeric_limits<double>::min()));
    });
}

void AppletCore::refreshRange_FG_CAMERASIMULATOR_FRAMERATE() {
    quietly([&] {
        // The frame-rate bound uses the reported height, which is the cached one.
        setNodeMaximum(FG_CAMERASIMULATOR_FRAMERATE, std::max(frameRateBound(*this, reported(*this).height),
                                                              std::numeric_limits<double>::min()));
    });
}

}  // namespace orbi::common
