// Trigger input: source and polarity, debounce, input downscale, pulse multiplication, the trigger
// queue and its fill level, and the input statistics.
#include "applets/area/fg_zo_wrapper_impl.h"
#include "applets/area/node_table.h"
#include "applets/area/trigger_design.h"
#include "applets/area/trigger_limits.h"
#include "applets/area/trigger_ticks.h"
#include "applets/common/setter.h"

namespace orbi::area {

using namespace trigger;
using common::commit;
using common::outValue;
using common::refuse;
using common::within;

namespace {

// Queue switched off: the generator passes every pulse (no minimum period) one at a time.
constexpr std::uint32_t UNLIMITED_PERIOD = 10;

// The queue switch with the minimum period and queue depth that go with it.
void writeTriggerQueue(FgZoWrapperImpl& w, bool on) {
    // Switching on restores the cached minimum period through reapplyTriggerRate, replacing the
    // UNLIMITED_PERIOD that switching off wrote, and opens the full depth of 2040.
    if (on) {
        w.reapplyTriggerRate();
        w.writeDesignUInt32(QueueFullValue, QUEUE_CAPACITY);
    } else {
        w.writeDesignUInt32(MinimumPeriod, UNLIMITED_PERIOD);
        w.writeDesignUInt32(QueueFullValue, SINGLE_PULSE);
    }
    // The switch itself is written last, after the period and depth that go with it.
    w.writeDesignUInt32(QueueEnabled, on ? 1 : 0);
}

}  // namespace

std::int32_t FgZoWrapperImpl::set_FG_TRIGGERIN_SRC(std::int32_t value, bool throwOnError) {
    // The table check comes before any write, so a refused value changes neither the cache nor the
    // design.
    if (!triggerInputSourceTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // The cache keeps the SDK value, so the getter returns what was set, while the design receives
    // its select code.
    return commitWrite(cached_FG_TRIGGERIN_SRC, value, InputSelect, common::inputSelectCode(value),
                       throwOnError);
}

void FgZoWrapperImpl::get_FG_TRIGGERIN_SRC(std::int32_t* out) {
    outValue(out) = cached_FG_TRIGGERIN_SRC;
}

std::int32_t FgZoWrapperImpl::set_FG_TRIGGERIN_POLARITY(std::int32_t value, bool throwOnError) {
    if (!polarityTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_TRIGGERIN_POLARITY, value, InputInvert, throwOnError);
}

void FgZoWrapperImpl::get_FG_TRIGGERIN_POLARITY(std::int32_t* out) {
    outValue(out) = cached_FG_TRIGGERIN_POLARITY;
}

std::int32_t FgZoWrapperImpl::set_FG_TRIGGERIN_DEBOUNCE(double value, bool throwOnError) {
    // The range 0.048..1.512 µs is checked in microseconds; debounceUnits converts using the
    // running definition's tickNs.
    if (!within(value, MIN_DEBOUNCE_US, MAX_DEBOUNCE_US)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached_FG_TRIGGERIN_DEBOUNCE, value, throwOnError, [&] {
        writeDesignUInt32(Debounce, static_cast<std::uint32_t>(
                                        debounceUnits(value, definition().trigger.tickNs, MAX_DEBOUNCE_US)));
    });
}

void FgZoWrapperImpl::get_FG_TRIGGERIN_DEBOUNCE(double* out) {
    double& result = outValue(out);
    // The getter reads the design and converts the units back, so it reports the value the design
    // holds rather than the cache.
    result = debounceMicroseconds(readDesignUInt32(Debounce), definition().trigger.tickNs);
}

std::int32_t FgZoWrapperImpl::set_FG_TRIGGERIN_DOWNSCALE(std::int32_t value, bool throwOnError) {
    const auto n = static_cast<std::uint32_t>(value);
    const auto phase = static_cast<std::uint32_t>(cached_FG_TRIGGERIN_DOWNSCALE_PHASE);
    // The unsigned casts make a negative value huge, so it fails the MAX_INPUT_DOWNSCALE bound;
    // for example -1 becomes 4294967295. The downscale must also exceed the cached phase, so phase
    // 2 requires at least 3.
    if (n < phase + 1 || n > MAX_INPUT_DOWNSCALE) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    const std::int32_t result =
        commitWrite(cached_FG_TRIGGERIN_DOWNSCALE, value, InputDownscale, n, throwOnError);
    // After a successful write the phase node's maximum becomes n - 1.
    if (result == 0) refreshRange_FG_TRIGGERIN_DOWNSCALE_PHASE();
    return result;
}

void FgZoWrapperImpl::get_FG_TRIGGERIN_DOWNSCALE(std::int32_t* out) {
    outValue(out) = cached_FG_TRIGGERIN_DOWNSCALE;
}

std::int32_t FgZoWrapperImpl::set_FG_TRIGGERIN_DOWNSCALE_PHASE(std::int32_t value, bool throwOnError) {
    const auto p = static_cast<std::uint32_t>(value);
    // The phase must be at most the cached downscale minus one, and a negative phase casts to a
    // huge unsigned value and is refused.
    if (p > static_cast<std::uint32_t>(cached_FG_TRIGGERIN_DOWNSCALE) - 1)
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    const std::int32_t result =
        commitWrite(cached_FG_TRIGGERIN_DOWNSCALE_PHASE, value, InputSelectedPulse, p + 1, throwOnError);
    // After a successful write the downscale node's minimum becomes phase + 1, keeping both node
    // ranges in step with the checks above.
    if (result == 0) refreshRange_FG_TRIGGERIN_DOWNSCALE();
    return result;
}

void FgZoWrapperImpl::get_FG_TRIGGERIN_DOWNSCALE_PHASE(std::int32_t* out) {
    outValue(out) = cached_FG_TRIGGERIN_DOWNSCALE_PHASE;
}

void FgZoWrapperImpl::refreshRange_FG_TRIGGERIN_DOWNSCALE() {
    setNodeMinimum(FG_TRIGGERIN_DOWNSCALE,
                   static_cast<double>(static_cast<std::uint32_t>(cached_FG_TRIGGERIN_DOWNSCALE_PHASE) + 1));
}

void FgZoWrapperImpl::refreshRange_FG_TRIGGERIN_DOWNSCALE_PHASE() {
    setNodeMaximum(FG_TRIGGERIN_DOWNSCALE_PHASE,
                   static_cast<double>(static_cast<std::uint32_t>(cached_FG_TRIGGERIN_DOWNSCALE) - 1));
}

std::int32_t FgZoWrapperImpl::set_FG_TRIGGER_MULTIPLY_PULSES(std::int32_t value, bool throwOnError) {
    const auto m = static_cast<std::uint32_t>(value);
    // In unsigned arithmetic this accepts exactly 1..65535. Zero wraps to 4294967295 and is
    // refused, and so is any negative value.
    if (m - 1 > MAX_MULTIPLY_PULSES - 1) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // The previous count is captured before commit so that writeSequence picks its write order
    // from the old and new counts.
    const auto old = static_cast<std::uint32_t>(cached_FG_TRIGGER_MULTIPLY_PULSES);
    // The selected pulse never exceeds the downscale between the two writes.
    const auto writeSequence = [&](std::uint32_t from, std::uint32_t to) {
        // When growing from 2 to 4, the downscale becomes 4 before the selected pulse does. When
        // shrinking from 4 to 2, the selected pulse drops to 2 before the downscale.
        if (from < to) {
            writeDesignUInt32(SequenceDownscale, to);
            writeDesignUInt32(SequenceSelectedPulse, to);
        } else {
            writeDesignUInt32(SequenceSelectedPulse, to);
            writeDesignUInt32(SequenceDownscale, to);
        }
    };
    return commit(*this, cached_FG_TRIGGER_MULTIPLY_PULSES, value, throwOnError, [&] {
        writeSequence(old, m);
        // The generator downscale is cleared after both sequence writes.
        writeDesignUInt32(ClearGeneratorDownscale, MODE_CLEAR);
    });
}

void FgZoWrapperImpl::get_FG_TRIGGER_MULTIPLY_PULSES(std::int32_t* out) {
    outValue(out) = cached_FG_TRIGGER_MULTIPLY_PULSES;
}

void FgZoWrapperImpl::applyTriggerQueue() {
    writeTriggerQueue(*this, cached_FG_TRIGGERQUEUE_MODE == FG_ON);
}

// A queue mode changed in the generator mode never reached the design; one that did not change
// leaves the design's queue as the other modes expect it.
void FgZoWrapperImpl::applyTriggerQueueMissingFromDesign() {
    // This writes only when the cached mode and the held QueueEnabled disagree, so an unchanged
    // queue mode costs no writes.
    if ((cached_FG_TRIGGERQUEUE_MODE == FG_ON) != (heldUInt32(QueueEnabled) != 0)) applyTriggerQueue();
}

std::int32_t FgZoWrapperImpl::set_FG_TRIGGERQUEUE_MODE(std::int32_t value, bool throwOnError) {
    if (!onOffTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // The generator mode has no queue; leaving it writes the switch the design lacks (step Q).
    const std::int32_t result = commit(*this, cached_FG_TRIGGERQUEUE_MODE, value, throwOnError, [&] {
        // In the generator mode the value is only cached; step Q writes it when the mode is left.
        if (cached_FG_AREATRIGGERMODE != ATM_GENERATOR) applyTriggerQueue();
    });
    // After success, the software trigger node's maximum follows the queue mode: 2040 with the
    // queue on, 1 with it off.
    if (result == 0) refreshRange_FG_SENDSOFTWARETRIGGER();
    return result;
}

void FgZoWrapperImpl::get_FG_TRIGGERQUEUE_MODE(std::int32_t* out) {
    outValue(out) = cached_FG_TRIGGERQUEUE_MODE;
}

void FgZoWrapperImpl::refreshRange_FG_SENDSOFTWARETRIGGER() {
    setNodeMaximum(FG_SENDSOFTWARETRIGGER,
                   cached_FG_TRIGGERQUEUE_MODE == FG_ON ? QUEUE_CAPACITY : SINGLE_PULSE);
}

void FgZoWrapperImpl::get_FG_TRIGGERQUEUE_FILLLEVEL(std::int32_t* out) {
    std::int32_t& result = outValue(out);
    // The generator mode and an asynchronous stop both report 0 without reading the design.
    if (cached_FG_AREATRIGGERMODE == ATM_GENERATOR || cached_FG_TRIGGERSTATE == TS_ASYNC_STOP) {
        result = 0;
        return;
    }
    // When the full bit is set, the result is the capacity of 2040 whatever QueueValue holds.
    if ((readDesignUInt32(QueueStatus) & STATUS_QUEUE_FULL) != 0) {
        result = static_cast<std::int32_t>(QUEUE_CAPACITY);
        return;
    }
    // A nonzero count is returned as read. An empty queue reports 1 if MaximumReached is 0 and 0
    // otherwise.
    const std::uint32_t queued = readDesignUInt32(QueueValue);
    if (queued != 0) {
        result = static_cast<std::int32_t>(queued);
        return;
    }
    // An empty queue with a pulse still in the generator.
    result = readDesignUInt32(MaximumReached) == 0 ? 1 : 0;
}

std::int32_t FgZoWrapperImpl::set_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD(std::int32_t value,
                                                                                bool throwOnError) {
    if (!within(value, MIN_QUEUE_THRESHOLD, MAX_QUEUE_THRESHOLD))
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, value, OnLevel, throwOnError);
}

void FgZoWrapperImpl::get_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD(std::int32_t* out) {
    outValue(out) = cached_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD;
}

std::int32_t FgZoWrapperImpl::set_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD(std::int32_t value,
                                                                                 bool throwOnError) {
    if (!within(value, MIN_QUEUE_THRESHOLD, MAX_QUEUE_THRESHOLD))
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, value, OffLevel, throwOnError);
}

void FgZoWrapperImpl::get_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD(std::int32_t* out) {
    outValue(out) = cached_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD;
}

std::int32_t FgZoWrapperImpl::set_FG_TRIGGERIN_STATS_SOURCE(std::int32_t value, bool throwOnError) {
    if (!triggerInputSourceTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // Uses the same source table and select codes as the trigger input, but writes its own design
    // path.
    return commitWrite(cached_FG_TRIGGERIN_STATS_SOURCE, value, StatisticsSelect,
                       common::inputSelectCode(value), throwOnError);
}

void FgZoWrapperImpl::get_FG_TRIGGERIN_STATS_SOURCE(std::int32_t* out) {
    outValue(out) = cached_FG_TRIGGERIN_STATS_SOURCE;
}

std::int32_t FgZoWrapperImpl::set_FG_TRIGGERIN_STATS_POLARITY(std::int32_t value, bool throwOnError) {
    if (!polarityTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_TRIGGERIN_STATS_POLARITY, value, StatisticsInvert, throwOnError);
}

void FgZoWrapperImpl::get_FG_TRIGGERIN_STATS_POLARITY(std::int32_t* out) {
    outValue(out) = cached_FG_TRIGGERIN_STATS_POLARITY;
}

void FgZoWrapperImpl::get_FG_TRIGGERIN_STATS_PULSECOUNT(std::int32_t* out) {
    std::int32_t& result = outValue(out);
    // The 32-bit count is cast to int32, so counts above 2147483647 come out negative.
    result = static_cast<std::int32_t>(readDesignUInt32(ReadPulses));
}

std::int32_t FgZoWrapperImpl::set_FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR(std::int32_t value, bool throwOnError) {
    if (!applyTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // MODE_CLEAR is written for any accepted value; the value itself is only cached.
    return commitWrite(cached_FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, value, ClearPulses, MODE_CLEAR,
                       throwOnError);
}

void FgZoWrapperImpl::get_FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR(std::int32_t* out) {
    outValue(out) = cached_FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR;
}

void FgZoWrapperImpl::get_FG_TRIGGERIN_STATS_FREQUENCY(double* out) {
    double& result = outValue(out);
    // The measured period in ticks becomes a frequency through frequencyOfPeriod with the
    // definition's tickNs.
    result = frequencyOfPeriod(readDesignUInt32(ReadPeriod), definition().trigger.tickNs);
}

// The longest period measured is the lowest frequency.
void FgZoWrapperImpl::get_FG_TRIGGERIN_STATS_MINFREQUENCY(double* out) {
    double& result = outValue(out);
    result = frequencyOfPeriod(readDesignUInt32(ReadMax), definition().trigger.tickNs);
}

void FgZoWrapperImpl::get_FG_TRIGGERIN_STATS_MAXFREQUENCY(double* out) {
    double& result = outValue(out);
    // ReadMin is the shortest period measured, so it yields the highest frequency.
    result = frequencyOfPeriod(readDesignUInt32(ReadMin), definition().trigger.tickNs);
}

std::int32_t FgZoWrapperImpl::set_FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR(std::int32_t value,
                                                                           bool throwOnError) {
    // The SDK value only passes the table check and is cached. The design write depends on what
    // ClearMinMax holds: 0 is written as 1, and any nonzero value as 0.
    if (!applyTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // The design clears on every change of the value, so each call toggles it.
    return commit(*this, cached_FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, value, throwOnError,
                  [&] { writeDesignUInt32(ClearMinMax, readDesignUInt32(ClearMinMax) == 0 ? 1 : 0); });
}

void FgZoWrapperImpl::get_FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR(std::int32_t* out) {
    outValue(out) = cached_FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR;
}

void FgZoWrapperImpl::get_FG_GPI(std::int32_t* out) {
    std::int32_t& result = outValue(out);
    // The raw input status word is returned as read, cast to int32.
    result = static_cast<std::int32_t>(readDesignUInt32(InputStatus));
}

void FgZoWrapperImpl::get_FG_FRONT_GPI(std::int32_t* out) {
    std::int32_t& result = outValue(out);
    result = static_cast<std::int32_t>(readDesignUInt32(FrontInputStatus));
}

}  // namespace orbi::area
