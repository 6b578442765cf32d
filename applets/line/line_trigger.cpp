// The line trigger of the line-scan applets: how ExSync pulses are made (grabber controlled or from
// an external input, gated or not), their period, exposure, delay and polarity, and the line trigger
// input with its debouncing and downscaling. Times are microseconds, written to the design as they
// are.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "applets/common/setter.h"
#include "applets/line/fg_zo_wrapper_impl.h"
#include "applets/line/line_enums.h"
#include "applets/line/trigger_inputs.h"

namespace orbi::line {

using common::commit;
using common::outValue;
using common::refuse;
using common::within;

namespace {

// Microseconds, like every time here. This is the exposure ceiling in every mode; the
// grabber-controlled modes lower it further to the cached period. With a period of 200 the ceiling
// is 200; with a period of 2000 it stays 1048.568.
constexpr double maximumExposure = 1048.568;

// One row per line trigger mode: the design's mode and the access of the trigger input's nodes.
struct LineTriggerMode {
    // The SDK value of the mode. The values are 1, 2, 6 and 5, not contiguous, so rows are found
    // by search rather than by index.
    std::int32_t value;
    // Written to the design's LineTriggerMode parameter in place of the SDK value.
    std::uint32_t design;
    // Passed to setNodeAccess for each node of lineInputNodes. The two grabber-controlled rows use
    // 1 and the two external rows use 7.
    std::int32_t access;
};
constexpr LineTriggerMode lineTriggerModes[] = {
    {1, 0, 1},  // grabber controlled
    {2, 1, 7},  // external trigger
    {6, 2, 1},  // grabber controlled, gated
    {5, 3, 7},  // external trigger, gated
};

// True for exactly the rows whose access is 1. It decides whether the exposure is capped by the
// line period.
bool grabberControlled(std::int32_t mode) {
    return mode == 1 || mode == 6;
}

// The line trigger's input A.
const FgZoWrapperImpl::InputSource lineTriggerInput{
    lineTriggerInputTable, DesignParam::Device1_Process0_Trigger_Trigger_LineTrgInSourceA, 0, 0,
    DesignParam::Device1_Process0_Trigger_InputSignal_LineTrgInSourceA_Input_Select};

// The nodes of the line trigger input that follow the mode, in their order.
constexpr common::SdkParameterId lineInputNodes[] = {
    FG_LINETRIGGERINSRC, FG_LINETRIGGERINPOLARITY, FG_LINETRIGGERDEBOUNCING,
    FG_LINE_DOWNSCALE,   FG_LINE_DOWNSCALEINIT,    FG_SHAFTENCODERON,
};

}  // namespace

// --- Mode, period and exposure.

std::int32_t FgZoWrapperImpl::set_FG_LINETRIGGERMODE(std::int32_t value, bool throwOnError) {
    // Linear search by SDK value; each value occurs in only one row.
    const auto* row = std::find_if(std::begin(lineTriggerModes), std::end(lineTriggerModes),
                                   [&](const LineTriggerMode& m) { return m.value == value; });
    // An unknown mode is refused before the cache, the design or any node access is touched.
    if (row == std::end(lineTriggerModes)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    const std::int32_t result =
        commitWrite(cached_FG_LINETRIGGERMODE, value,
                    DesignParam::Device1_Process0_Trigger_Trigger_LineTriggerMode, row->design, throwOnError);
    // If the write fails, node access and the exposure range keep their previous state.
    if (result != 0) return result;
    // The nodes follow the mode the design runs.
    for (common::SdkParameterId id : lineInputNodes) setNodeAccess(id, row->access);
    // The shaft encoder's nodes follow the mode only while the encoder is on. Otherwise this call
    // leaves their access unchanged.
    if (cached_FG_SHAFTENCODERON == FG_ON) {
        for (common::SdkParameterId id : shaftEncoderNodes) setNodeAccess(id, row->access);
    }
    // The exposure maximum depends on the mode. Switching from 2 to 1 with a period of 200 lowers
    // the maximum from 1048.568 to 200. The cached exposure itself is not rechecked.
    refreshRange_FG_LINEEXPOSURE();
    return 0;
}

void FgZoWrapperImpl::get_FG_LINETRIGGERMODE(std::int32_t* out) {
    // Getters return the cache; nothing is read back from the design.
    outValue(out) = cached_FG_LINETRIGGERMODE;
}

std::int32_t FgZoWrapperImpl::set_FG_LINEPERIODE(double value, bool throwOnError) {
    if (!within(value, MIN_EXSYNC_TIME_US, MAX_LINE_PERIOD_US)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    const std::int32_t result =
        commitWrite(cached_FG_LINEPERIODE, value, DesignParam::Device1_Process0_Trigger_Trigger_ExsyncPeriod,
                    throwOnError);
    // The ranges are refreshed only after a successful write, so they always reflect the period in
    // the cache.
    if (result != 0) return result;
    // The period bounds both the exposure (in grabber-controlled modes) and the delay, so both
    // maxima move together.
    refreshRange_FG_LINEEXPOSURE();
    refreshRange_FG_LINETRIGGERDELAY();
    return 0;
}

void FgZoWrapperImpl::get_FG_LINEPERIODE(double* out) {
    outValue(out) = cached_FG_LINEPERIODE;
}

std::int32_t FgZoWrapperImpl::set_FG_LINEEXPOSURE(double value, bool throwOnError) {
    // The same rule as refreshRange_FG_LINEEXPOSURE, so the node maximum and this check agree.
    const double limit = grabberControlled(cached_FG_LINETRIGGERMODE)
                             ? std::min(cached_FG_LINEPERIODE, maximumExposure)
                             : maximumExposure;
    if (!within(value, MIN_EXSYNC_TIME_US, limit)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    const std::int32_t result =
        commitWrite(cached_FG_LINEEXPOSURE, value,
                    DesignParam::Device1_Process0_Trigger_Trigger_ExsyncExposure, throwOnError);
    if (result == 0) refreshRange_FG_LINEEXPOSURE();
    return result;
}

void FgZoWrapperImpl::get_FG_LINEEXPOSURE(double* out) {
    outValue(out) = cached_FG_LINEEXPOSURE;
}

std::int32_t FgZoWrapperImpl::set_FG_LINETRIGGERDELAY(double value, bool throwOnError) {
    // The delay is bounded by the period cached now. A later, shorter period lowers only the node
    // maximum; it does not change a delay already set.
    if (!within(value, 0.0, cached_FG_LINEPERIODE)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_LINETRIGGERDELAY, value,
                       DesignParam::Device1_Process0_Trigger_Trigger_Exsync2Delay, throwOnError);
}

void FgZoWrapperImpl::get_FG_LINETRIGGERDELAY(double* out) {
    outValue(out) = cached_FG_LINETRIGGERDELAY;
}

// A period that a configuration file put in the cache unchecked may be 0 or negative (or not a
// number); the maxima never drop below the smallest normal double.
void FgZoWrapperImpl::refreshRange_FG_LINEEXPOSURE() {
    double maximum = maximumExposure;
    if (grabberControlled(cached_FG_LINETRIGGERMODE)) {
        maximum = std::min(cached_FG_LINEPERIODE, maximumExposure);
        // The negated comparison also catches NaN. std::min(NaN, 1048.568) returns NaN, and NaN >
        // DBL_MIN is false, so the maximum becomes DBL_MIN.
        if (!(maximum > DBL_MIN)) maximum = DBL_MIN;
    }
    setNodeMaximum(FG_LINEEXPOSURE, maximum);
}

void FgZoWrapperImpl::refreshRange_FG_LINETRIGGERDELAY() {
    const double period = cached_FG_LINEPERIODE;
    // A NaN or non-positive period fails the comparison and yields DBL_MIN, the same rule as for
    // the exposure.
    setNodeMaximum(FG_LINETRIGGERDELAY, period > DBL_MIN ? period : DBL_MIN);
}

// --- ExSync output.

std::int32_t FgZoWrapperImpl::set_FG_EXSYNCON(std::int32_t value, bool throwOnError) {
    return setSwitch(cached_FG_EXSYNCON, value, DesignParam::Device1_Process0_Trigger_Trigger_ExsyncEnable,
                     throwOnError);
}

void FgZoWrapperImpl::get_FG_EXSYNCON(std::int32_t* out) {
    outValue(out) = cached_FG_EXSYNCON;
}

std::int32_t FgZoWrapperImpl::set_FG_EXSYNCPOLARITY(std::int32_t value, bool throwOnError) {
    return setOutputPolarity(cached_FG_EXSYNCPOLARITY, value,
                             DesignParam::Device1_Process0_Trigger_Trigger_ExsyncPolarity, throwOnError);
}

void FgZoWrapperImpl::get_FG_EXSYNCPOLARITY(std::int32_t* out) {
    outValue(out) = cached_FG_EXSYNCPOLARITY;
}

// --- Line trigger input.

std::int32_t FgZoWrapperImpl::set_FG_LINETRIGGERINSRC(std::int32_t value, bool throwOnError) {
    // Writes both the source A parameter and the input select code through setInputSource.
    return setInputSource(cached_FG_LINETRIGGERINSRC, value, lineTriggerInput, throwOnError);
}

void FgZoWrapperImpl::get_FG_LINETRIGGERINSRC(std::int32_t* out) {
    outValue(out) = cached_FG_LINETRIGGERINSRC;
}

std::int32_t FgZoWrapperImpl::set_FG_LINETRIGGERINPOLARITY(std::int32_t value, bool throwOnError) {
    // Unlike an output polarity, this value goes to the design as is, without activeLowFlag.
    if (!inputPolarityTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_LINETRIGGERINPOLARITY, value,
                       DesignParam::Device1_Process0_Trigger_Trigger_LineTrgInPolarity, throwOnError);
}

void FgZoWrapperImpl::get_FG_LINETRIGGERINPOLARITY(std::int32_t* out) {
    outValue(out) = cached_FG_LINETRIGGERINPOLARITY;
}

std::int32_t FgZoWrapperImpl::set_FG_LINETRIGGERDEBOUNCING(double value, bool throwOnError) {
    if (!within(value, MIN_DEBOUNCE_US, MAX_DEBOUNCE_US)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // Two design writes share one commit: the debouncing time, then the prescaler period. For
    // 0.112 µs, 0.112 × 125 / 3 ≈ 4.67, and lround gives 5.
    return commit(*this, cached_FG_LINETRIGGERDEBOUNCING, value, throwOnError, [&] {
        set_Device1_Process0_Trigger_Trigger_LineTrgDebouncingTime(&value, 0, VALUE_TYPE_DOUBLE, true);
        // The prescaler counts 24 ns units, rounded to the nearest.
        writeDesignUInt32(DesignParam::Device1_Process1_Trigger_Inputs_Debounce8_Prescale_Period,
                          static_cast<std::uint32_t>(std::lround(value * 125.0 / 3.0)));
    });
}

void FgZoWrapperImpl::get_FG_LINETRIGGERDEBOUNCING(double* out) {
    outValue(out) = cached_FG_LINETRIGGERDEBOUNCING;
}

std::int32_t FgZoWrapperImpl::set_FG_LINE_DOWNSCALE(std::int32_t value, bool throwOnError) {
    // Zero and negative factors are refused; MAX_LINE_DOWNSCALE is the upper bound.
    if (!within(value, 1, MAX_LINE_DOWNSCALE)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_LINE_DOWNSCALE, value,
                       DesignParam::Device1_Process0_Trigger_Trigger_LineTrgDownscaler, throwOnError);
}

void FgZoWrapperImpl::get_FG_LINE_DOWNSCALE(std::int32_t* out) {
    outValue(out) = cached_FG_LINE_DOWNSCALE;
}

std::int32_t FgZoWrapperImpl::set_FG_LINE_DOWNSCALEINIT(std::int32_t value, bool throwOnError) {
    // Uses the same bounds as the downscale factor.
    if (!within(value, 1, MAX_LINE_DOWNSCALE)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_LINE_DOWNSCALEINIT, value,
                       DesignParam::Device1_Process0_Trigger_Trigger_LineTrgPhase, throwOnError);
}

void FgZoWrapperImpl::get_FG_LINE_DOWNSCALEINIT(std::int32_t* out) {
    outValue(out) = cached_FG_LINE_DOWNSCALEINIT;
}

// --- Output polarities and input sources.

std::int32_t FgZoWrapperImpl::setOutputPolarity(std::int32_t& cached, std::int32_t value, DesignParam param,
                                                bool throwOnError) {
    if (!outputPolarityTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // The cache keeps the SDK value, while the design receives only activeLowFlag(value).
    return commitWrite(cached, value, param, activeLowFlag(value), throwOnError);
}

std::int32_t FgZoWrapperImpl::setInputSource(std::int32_t& cached, std::int32_t value,
                                             const InputSource& input, bool throwOnError) {
    // Each input brings its own table of accepted sources.
    if (!input.sources.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached, value, throwOnError, [&] {
        // For lineTriggerInput both constants are 0, so only the select code written next varies
        // with the value.
        writeDesignUInt32(input.source, value == TRGINSOFTWARE ? input.fromSoftware : input.fromInput);
        // The select code is derived from the SDK source value by inputSelectCode.
        writeDesignUInt32(input.select, inputSelectCode(value));
    });
}

}  // namespace orbi::line
