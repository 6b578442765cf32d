// Signal routing of the line-scan applets: the camera trigger, the board and front outputs, the
// signal analysers and the custom signal events each take a source signal and a polarity, written
// to the design together as a select value and an invert flag; the digital outputs set GPO 3 and 7
// to fixed levels; the analysers' readings come from the design.
#include <cstdint>

#include "applets/common/setter.h"
#include "applets/line/fg_zo_wrapper_impl.h"
#include "applets/line/line_enums.h"
#include "applets/line/trigger_inputs.h"

namespace orbi::line {

using common::commit;
using common::commitRestoring;
using common::outValue;
using common::refuse;
using common::within;

namespace {

constexpr std::int32_t GND = 4;
constexpr std::int32_t VCC = 5;

struct SignalSelect {
    std::int32_t code;
    std::int32_t select;
};
// Every signal but GND and VCC, with the design's select value.
constexpr SignalSelect signalSelects[] = {
    {2000, 1},  {2001, 2},  {2002, 3},  {2007, 4},  {2008, 5},  {1001, 21}, {1011, 22},
    {1021, 23}, {1031, 24}, {1041, 25}, {1051, 26}, {1061, 27}, {1071, 28}, {1081, 29},
    {1091, 30}, {1101, 31}, {1111, 32}, {2100, 33}, {2101, 34}, {2102, 35}, {2103, 36},
};

using Member = std::int32_t FgZoWrapperImpl::*;

// One destination: its values, its design parameters and the signals it takes. The camera trigger
// keeps no applied values; its getters answer the cached ones.
struct Route {
    Member cachedSource;
    Member cachedPolarity;
    // The setters store into the cached members. The applied members are written only by
    // writeRoute, after both design writes have returned. The camera trigger's row leaves both
    // applied members null, so every reader falls back to the cached value.
    Member appliedSource;
    Member appliedPolarity;
    DesignParam select;
    DesignParam invert;
    // setSource checks a source against this table before anything is stored or written. The
    // camera trigger and the outputs use outputSourceTable; the analysers and the events use
    // eventSignalSourceTable.
    const EnumTable& sources;
};

// Builds a Route by pasting name into the four member names and path into the two design parameter
// names. For example, ORBI_ROUTE(TRIGGEROUT_GPO_0, OutputMapping_SelectGPO_Select0, t) takes
// cached_FG_TRIGGEROUT_GPO_0_SOURCE and
// Device1_Process1_Trigger_OutputMapping_SelectGPO_Select0_SelectSignal_Select.
#define ORBI_ROUTE(name, path, table)                                                                     \
    Route {                                                                                               \
        &FgZoWrapperImpl::cached_FG_##name##_SOURCE, &FgZoWrapperImpl::cached_FG_##name##_POLARITY,       \
            &FgZoWrapperImpl::applied_FG_##name##_SOURCE, &FgZoWrapperImpl::applied_FG_##name##_POLARITY, \
            DesignParam::Device1_Process1_Trigger_##path##_SelectSignal_Select,                           \
            DesignParam::Device1_Process1_Trigger_##path##_Polarity_Invert, table                         \
    }

// The enumerators index routes directly. Their order must match the order of the rows below, so a
// new destination needs an enumerator and a row at the same position.
enum RouteIndex : std::size_t {
    CAMERA_TRIGGER,
    GPO_0,
    GPO_1,
    GPO_2,
    GPO_3,
    GPO_4,
    GPO_5,
    GPO_6,
    GPO_7,
    FRONT_GPO_0,
    FRONT_GPO_1,
    ANALYZER_0,
    ANALYZER_1,
    EVENT_0,
    EVENT_1,
};

// The camera trigger's row is written out by hand because its applied members are null and its
// design parameters do not follow the macro's path pattern.
const Route routes[] = {
    {&FgZoWrapperImpl::cached_FG_TRIGGERCAMERA_SOURCE, &FgZoWrapperImpl::cached_FG_TRIGGERCAMERA_POLARITY,
     nullptr, nullptr,
     DesignParam::Device1_Process1_Trigger_OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select,
     DesignParam::Device1_Process1_Trigger_OutputMapping_CamTrigger0_SelectTrigger_Polarity_Invert,
     outputSourceTable},
    ORBI_ROUTE(TRIGGEROUT_GPO_0, OutputMapping_SelectGPO_Select0, outputSourceTable),
    ORBI_ROUTE(TRIGGEROUT_GPO_1, OutputMapping_SelectGPO_Select1, outputSourceTable),
    ORBI_ROUTE(TRIGGEROUT_GPO_2, OutputMapping_SelectGPO_Select2, outputSourceTable),
    ORBI_ROUTE(TRIGGEROUT_GPO_3, OutputMapping_SelectGPO_Select3, outputSourceTable),
    ORBI_ROUTE(TRIGGEROUT_GPO_4, OutputMapping_SelectGPO_Select4, outputSourceTable),
    ORBI_ROUTE(TRIGGEROUT_GPO_5, OutputMapping_SelectGPO_Select5, outputSourceTable),
    ORBI_ROUTE(TRIGGEROUT_GPO_6, OutputMapping_SelectGPO_Select6, outputSourceTable),
    ORBI_ROUTE(TRIGGEROUT_GPO_7, OutputMapping_SelectGPO_Select7, outputSourceTable),
    ORBI_ROUTE(TRIGGEROUT_FRONT_GPO_0, OutputMapping_SelectFrontGPO_Select0, outputSourceTable),
    ORBI_ROUTE(TRIGGEROUT_FRONT_GPO_1, OutputMapping_SelectFrontGPO_Select1, outputSourceTable),
    ORBI_ROUTE(SIGNAL_ANALYZER_0, Analyzer_Analyzer0_Select, eventSignalSourceTable),
    ORBI_ROUTE(SIGNAL_ANALYZER_1, Analyzer_Analyzer1_Select, eventSignalSourceTable),
    ORBI_ROUTE(CUSTOM_SIGNAL_EVENT_0, Events_SelectCustomSignalEvent0, eventSignalSourceTable),
    ORBI_ROUTE(CUSTOM_SIGNAL_EVENT_1, Events_SelectCustomSignalEvent1, eventSignalSourceTable),
};
#undef ORBI_ROUTE

// The value as the design holds it: the applied one where the route keeps it.
std::int32_t shown(const FgZoWrapperImpl& w, Member cached, Member applied) {
    // Every getter uses this, and each setter uses it for the half it does not change, so a route
    // that keeps applied values always pairs the new half with what the design last received.
    return applied != nullptr ? w.*applied : w.*cached;
}

// Writes source and polarity to the design; the applied values change only when both went through.
void writeRoute(FgZoWrapperImpl& w, const Route& r, std::int32_t source, std::int32_t polarity) {
    // triggerSourceToSelectValue either fills both values or throws. For example, source 1011 with
    // FG_LOW gives select 22 and invert 1.
    std::int32_t select = 0;
    std::int32_t invert = 0;
    FgZoWrapperImpl::triggerSourceToSelectValue(&select, &invert, source, polarity);
    // Select is written before invert, so between the two writes the design holds the new select
    // with the old invert flag.
    w.writeDesignUInt32(r.select, static_cast<std::uint32_t>(select));
    w.writeDesignUInt32(r.invert, static_cast<std::uint32_t>(invert));
    if (r.appliedSource != nullptr) {
        w.*r.appliedSource = source;
        w.*r.appliedPolarity = polarity;
    }
}

// What puts a route's own values back as they are now, cached and applied; the design goes back
// from its record.
auto restoreOf(FgZoWrapperImpl& w, RouteIndex index) {
    // The lambda captures the current values at the moment restoreOf is called, so it must be
    // built before the change runs. For the camera trigger, shown returns the cached values and
    // the lambda puts back only those.
    const Route& r = routes[index];
    return [&w, &r, source = w.*r.cachedSource, polarity = w.*r.cachedPolarity,
            appliedSource = shown(w, r.cachedSource, r.appliedSource),
            appliedPolarity = shown(w, r.cachedPolarity, r.appliedPolarity)] {
        w.*r.cachedSource = source;
        w.*r.cachedPolarity = polarity;
        if (r.appliedSource != nullptr) {
            w.*r.appliedSource = appliedSource;
            w.*r.appliedPolarity = appliedPolarity;
        }
    };
}

// An unknown code is refused before commit, so neither the cached value nor the design is touched.
// Otherwise commit gets the cached member, the new value and a write that pairs the new source
// with the polarity currently shown.
std::int32_t setSource(FgZoWrapperImpl& w, RouteIndex index, std::int32_t value, bool throwOnError) {
    const Route& r = routes[index];
    if (!r.sources.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(w, w.*r.cachedSource, value, throwOnError,
                  [&] { writeRoute(w, r, value, shown(w, r.cachedPolarity, r.appliedPolarity)); });
}

// Every route's polarity is checked against outputPolarityTable, including the analysers and the
// events. For a GND or VCC source, the new polarity is stored but does not change what is written.
std::int32_t setPolarity(FgZoWrapperImpl& w, RouteIndex index, std::int32_t value, bool throwOnError) {
    const Route& r = routes[index];
    if (!outputPolarityTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(w, w.*r.cachedPolarity, value, throwOnError,
                  [&] { writeRoute(w, r, shown(w, r.cachedSource, r.appliedSource), value); });
}

// This answers the applied value where the route keeps one, so it reflects the last completed
// design write, not merely the last request.
void getSource(FgZoWrapperImpl& w, RouteIndex index, std::int32_t* out) {
    outValue(out) = shown(w, routes[index].cachedSource, routes[index].appliedSource);
}

void getPolarity(FgZoWrapperImpl& w, RouteIndex index, std::int32_t* out) {
    outValue(out) = shown(w, routes[index].cachedPolarity, routes[index].appliedPolarity);
}

}  // namespace

// invert is cleared first so that it is defined on every path out, including the GND branch.
void FgZoWrapperImpl::triggerSourceToSelectValue(std::int32_t* select, std::int32_t* invert,
                                                 std::int32_t source, std::int32_t polarity) {
    *invert = 0;
    // VCC gives select 0 with invert 1, and GND gives select 0 with invert 0.
    if (source == GND || source == VCC) {
        // Fixed levels ignore the polarity.
        *select = 0;
        *invert = source == VCC ? 1 : 0;
        return;
    }
    // Searches the 21 rows in order and stops at the first one whose code matches.
    for (const SignalSelect& s : signalSelects) {
        if (s.code == source) {
            *select = s.select;
            *invert = polarity == FG_LOW ? 1 : 0;
            return;
        }
    }
    // Reached only when the source is neither a fixed level nor listed in signalSelects, for
    // example a code accepted by a route's table but missing from the rows above.
    throwError(ERR_INTERNAL);
}

// The four handlers of each destination.
#define ORBI_ROUTE_HANDLERS(name, index)                                                            \
    std::int32_t FgZoWrapperImpl::set_FG_##name##_SOURCE(std::int32_t value, bool throwOnError) {   \
        return setSource(*this, index, value, throwOnError);                                        \
    }                                                                                               \
    void FgZoWrapperImpl::get_FG_##name##_SOURCE(std::int32_t* out) {                               \
        getSource(*this, index, out);                                                               \
    }                                                                                               \
    std::int32_t FgZoWrapperImpl::set_FG_##name##_POLARITY(std::int32_t value, bool throwOnError) { \
        return setPolarity(*this, index, value, throwOnError);                                      \
    }                                                                                               \
    void FgZoWrapperImpl::get_FG_##name##_POLARITY(std::int32_t* out) {                             \
        getPolarity(*this, index, out);                                                             \
    }

// Each line defines the source and polarity setters and getters of one destination. All four
// forward to the shared helpers with that destination's RouteIndex.
ORBI_ROUTE_HANDLERS(TRIGGERCAMERA, CAMERA_TRIGGER)
ORBI_ROUTE_HANDLERS(TRIGGEROUT_GPO_0, GPO_0)
ORBI_ROUTE_HANDLERS(TRIGGEROUT_GPO_1, GPO_1)
ORBI_ROUTE_HANDLERS(TRIGGEROUT_GPO_2, GPO_2)
ORBI_ROUTE_HANDLERS(TRIGGEROUT_GPO_3, GPO_3)
ORBI_ROUTE_HANDLERS(TRIGGEROUT_GPO_4, GPO_4)
ORBI_ROUTE_HANDLERS(TRIGGEROUT_GPO_5, GPO_5)
ORBI_ROUTE_HANDLERS(TRIGGEROUT_GPO_6, GPO_6)
ORBI_ROUTE_HANDLERS(TRIGGEROUT_GPO_7, GPO_7)
ORBI_ROUTE_HANDLERS(TRIGGEROUT_FRONT_GPO_0, FRONT_GPO_0)
ORBI_ROUTE_HANDLERS(TRIGGEROUT_FRONT_GPO_1, FRONT_GPO_1)
ORBI_ROUTE_HANDLERS(SIGNAL_ANALYZER_0, ANALYZER_0)
ORBI_ROUTE_HANDLERS(SIGNAL_ANALYZER_1, ANALYZER_1)
ORBI_ROUTE_HANDLERS(CUSTOM_SIGNAL_EVENT_0, EVENT_0)
ORBI_ROUTE_HANDLERS(CUSTOM_SIGNAL_EVENT_1, EVENT_1)
#undef ORBI_ROUTE_HANDLERS

// --- Digital I/O.

std::int32_t FgZoWrapperImpl::set_FG_DIGIO_OUTPUT(std::int32_t value, bool throwOnError) {
    // The range is checked before anything is stored, so a refused value leaves both outputs and
    // the cached value unchanged.
    if (!within(value, MIN_DIGIO_OUTPUT, MAX_DIGIO_OUTPUT)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // Both outputs' own values go back with the design when the second fails.
    return commitRestoring(
        *this, cached_FG_DIGIO_OUTPUT, value, throwOnError,
        [&] {
            // -1 leaves both outputs to their signals.
            if (value < 0) return;
            // Bit 0 drives GPO 3 and bit 1 drives GPO 7. For example, value 2 puts GND on GPO 3
            // and VCC on GPO 7. Passing true makes a failure throw instead of returning a code, so
            // a failure leaves the change lambda.
            set_FG_TRIGGEROUT_GPO_3_SOURCE((value & 1) != 0 ? VCC : GND, true);
            set_FG_TRIGGEROUT_GPO_7_SOURCE((value & 2) != 0 ? VCC : GND, true);
        },
        [gpo3 = restoreOf(*this, GPO_3), gpo7 = restoreOf(*this, GPO_7)] {
            gpo3();
            gpo7();
        });
}

// The levels the design holds on GPO 3 (bit 0) and GPO 7 (bit 1); -1 while either carries a signal.
void FgZoWrapperImpl::get_FG_DIGIO_OUTPUT(std::int32_t* out) {
    std::int32_t& answer = outValue(out);
    // Maps VCC to 1, GND to 0 and any routed signal to -1.
    const auto level = [](std::int32_t source) { return source == VCC ? 1 : source == GND ? 0 : -1; };
    const std::int32_t gpo3 = level(applied_FG_TRIGGEROUT_GPO_3_SOURCE);
    const std::int32_t gpo7 = level(applied_FG_TRIGGEROUT_GPO_7_SOURCE);
    // For example, GPO 3 at VCC and GPO 7 at GND give 1 | (0 << 1) = 1. Both at VCC give 3.
    answer = gpo3 < 0 || gpo7 < 0 ? -1 : gpo3 | (gpo7 << 1);
}

void FgZoWrapperImpl::get_FG_DIGIO_INPUT(std::int32_t* out) {
    std::int32_t& answer = outValue(out);
    // The status word is cast to int32, so a word with bit 31 set reads as negative.
    answer = static_cast<std::int32_t>(
        readDesignUInt32(DesignParam::Device1_Process1_Trigger_Inputs_InputStatus_Status));
}

// --- Signal analysers.

namespace {

// Reads the parameter as a double through getDesign at index 0. answer is assigned only after
// getDesign returns.
void readPeriod(FgZoWrapperImpl& w, DesignParam param, double* out) {
    double& answer = outValue(out);
    double value = 0.0;
    w.getDesign(param, &value, 0, VALUE_TYPE_DOUBLE, true);
    answer = value;
}

// The unsigned 32-bit counter is cast to int32, so counts of 2^31 or more read as negative.
void readCount(FgZoWrapperImpl& w, DesignParam param, std::int32_t* out) {
    std::int32_t& answer = outValue(out);
    answer = static_cast<std::int32_t>(w.readDesignUInt32(param));
}

}  // namespace

// Each analyser getter differs only in the design parameter it hands to readPeriod or readCount.
void FgZoWrapperImpl::get_FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT(double* out) {
    readPeriod(*this, DesignParam::Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodCurrent, out);
}
void FgZoWrapperImpl::get_FG_SIGNAL_ANALYZER_0_PERIOD_MAX(double* out) {
    readPeriod(*this, DesignParam::Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodMax, out);
}
void FgZoWrapperImpl::get_FG_SIGNAL_ANALYZER_0_PERIOD_MIN(double* out) {
    readPeriod(*this, DesignParam::Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodMin, out);
}
void FgZoWrapperImpl::get_FG_SIGNAL_ANALYZER_0_PULSE_COUNT(std::int32_t* out) {
    readCount(*this, DesignParam::Device1_Process1_Trigger_Analyzer_Analyzer0_PulseCountSignal_Status, out);
}
void FgZoWrapperImpl::get_FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT(double* out) {
    readPeriod(*this, DesignParam::Device1_Process1_Trigger_Analyzer_Analyzer1_PeriodCurrent, out);
}
void FgZoWrapperImpl::get_FG_SIGNAL_ANALYZER_1_PERIOD_MAX(double* out) {
    readPeriod(*this, DesignParam::Device1_Process1_Trigger_Analyzer_Analyzer1_PeriodMax, out);
}
void FgZoWrapperImpl::get_FG_SIGNAL_ANALYZER_1_PERIOD_MIN(double* out) {
    readPeriod(*this, DesignParam::Device1_Process1_Trigger_Analyzer_Analyzer1_PeriodMin, out);
}
void FgZoWrapperImpl::get_FG_SIGNAL_ANALYZER_1_PULSE_COUNT(std::int32_t* out) {
    readCount(*this, DesignParam::Device1_Process1_Trigger_Analyzer_Analyzer1_PulseCountSignal_Status, out);
}

// The design counts the difference in 33 bits, two's complement.
void FgZoWrapperImpl::get_FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE(std::int64_t* out) {
    std::int64_t& answer = outValue(out);
    std::uint64_t raw = 0;
    getDesign(DesignParam::Device1_Process1_Trigger_Analyzer_Difference_Status, &raw, 0, VALUE_TYPE_INT64,
              true);
    // Bit 32 is the sign. When it is set, all upper bits become ones; otherwise the upper bits of
    // raw are kept. For example, raw 0x1FFFFFFFF gives -1 and raw 0x5 gives 5.
    const std::uint64_t low = raw & 0xffffffffu;
    const std::uint64_t high =
        (raw & (std::uint64_t{1} << 32)) != 0 ? 0xffffffff00000000u : raw & 0xffffffff00000000u;
    answer = static_cast<std::int64_t>(high | low);
}

std::int32_t FgZoWrapperImpl::set_FG_SIGNAL_ANALYZER_CLEAR(std::int32_t value, bool throwOnError) {
    // FG_APPLY is the only accepted value.
    if (value != FG_APPLY) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached_FG_SIGNAL_ANALYZER_CLEAR, value, throwOnError, [&] {
        // Writing 1 and then 0 gives the design a pulse and leaves the parameter at 0 afterwards.
        writeDesignUInt32(DesignParam::Device1_Process1_Trigger_Analyzer_Clear_Value, 1);
        writeDesignUInt32(DesignParam::Device1_Process1_Trigger_Analyzer_Clear_Value, 0);
    });
}

void FgZoWrapperImpl::get_FG_SIGNAL_ANALYZER_CLEAR(std::int32_t* out) {
    // Answers the cached value; nothing is read from the design.
    outValue(out) = cached_FG_SIGNAL_ANALYZER_CLEAR;
}

}  // namespace orbi::line
