// Trigger outputs: the camera's trigger and GPO lines, the board's GPO and front GPO outputs, the
// output statistics and event, and the missing-camera-frame monitor.
#include "applets/area/fg_zo_wrapper_impl.h"
#include "applets/area/node_table.h"
#include "applets/area/trigger_design.h"
#include "applets/area/trigger_sources.h"
#include "applets/common/setter.h"

namespace orbi::area {

using namespace trigger;
using common::commitRestoring;
using common::outValue;
using common::refuse;

namespace {

// One output: its cached value and the design's select and inversion; board outputs also report
// through their entry of triggerOutSourceCodes (-1 for the camera lines, which report the cache).
struct Output {
    // Member pointer to this output's cached SDK value; setOutput commits the caller's code into
    // it, and the camera lines' getter reads it back unchanged.
    std::int32_t FgZoWrapperImpl::*cached;
    // Design parameter that receives the select value of the input the (possibly remapped) code
    // stands for.
    DesignParam select;
    // Design parameter that receives 1 for an inverted code and 0 otherwise, so one input can
    // drive the output at either polarity.
    DesignParam invert;
    // Slot in triggerOutSourceCodes: 0-7 for the board outputs, 8 and 9 for the front outputs, -1
    // for the camera lines and the camera trigger.
    std::int32_t reportIndex;
};

// Pastes a path suffix onto the common prefix of the trigger-output design parameters.
#define ORBI_DESIGN(path) DesignParam::Device1_Process1_Trigger_TriggerOutput_##path
// Camera line n: its select and polarity sit under CameraControl0, and it has no report slot.
#define ORBI_CAMERA_OUTPUT(n)                                            \
    Output {                                                             \
        &FgZoWrapperImpl::cached_FG_TRIGGERCAMERA_GPO##n,                \
            ORBI_DESIGN(CameraControl0_Select##n##_Select_Select_Value), \
            ORBI_DESIGN(CameraControl0_Select##n##_Polarity_Invert), -1  \
    }
// Board output n reports through slot n of triggerOutSourceCodes.
#define ORBI_BOARD_OUTPUT(n)                                           \
    Output {                                                           \
        &FgZoWrapperImpl::cached_FG_TRIGGEROUT_SELECT_GPO_##n,         \
            ORBI_DESIGN(SelectOutput_Select##n##_Select_Select_Value), \
            ORBI_DESIGN(SelectOutput_Select##n##_Polarity_Invert), n   \
    }
// Front output n reports through slot 8 + n, after the eight board outputs' slots.
#define ORBI_FRONT_OUTPUT(n)                                                    \
    Output {                                                                    \
        &FgZoWrapperImpl::cached_FG_TRIGGEROUT_SELECT_FRONT_GPO_##n,            \
            ORBI_DESIGN(SelectFrontOutput_Select##n##_Select_Select_Value),     \
            ORBI_DESIGN(SelectFrontOutput_Select##n##_Polarity_Invert), 8 + (n) \
    }

// The camera lines 0-7, the camera trigger, the board outputs 0-7, the front outputs 0 and 1.
const Output outputs[] = {
    ORBI_CAMERA_OUTPUT(0),
    ORBI_CAMERA_OUTPUT(1),
    ORBI_CAMERA_OUTPUT(2),
    ORBI_CAMERA_OUTPUT(3),
    ORBI_CAMERA_OUTPUT(4),
    ORBI_CAMERA_OUTPUT(5),
    ORBI_CAMERA_OUTPUT(6),
    ORBI_CAMERA_OUTPUT(7),
    {&FgZoWrapperImpl::cached_FG_TRIGGERCAMERA_OUT_SELECT,
     ORBI_DESIGN(CameraControl0_SelectTrigger_Select_Select_Value),
     ORBI_DESIGN(CameraControl0_SelectTrigger_Polarity_Invert), -1},
    ORBI_BOARD_OUTPUT(0),
    ORBI_BOARD_OUTPUT(1),
    ORBI_BOARD_OUTPUT(2),
    ORBI_BOARD_OUTPUT(3),
    ORBI_BOARD_OUTPUT(4),
    ORBI_BOARD_OUTPUT(5),
    ORBI_BOARD_OUTPUT(6),
    ORBI_BOARD_OUTPUT(7),
    ORBI_FRONT_OUTPUT(0),
    ORBI_FRONT_OUTPUT(1),
};
#undef ORBI_FRONT_OUTPUT
#undef ORBI_BOARD_OUTPUT
#undef ORBI_CAMERA_OUTPUT
#undef ORBI_DESIGN

// Positions in outputs[], to which the handlers add an offset; for example, GPO_0 + 3 = 12 is
// board output 3. These must stay in step with the array's order.
enum OutputIndex : std::int32_t { CAMERA_GPO0 = 0, CAMERA_TRIGGER = 8, GPO_0 = 9, FRONT_GPO_0 = 17 };

// Checks the code against signalSourceTable, then commits it to the cache while the first lambda
// updates the report slot and writes the select and inversion. The second lambda puts the report
// slot back to its old value.
std::int32_t setOutput(FgZoWrapperImpl& w, const Output& o, std::int32_t value, bool throwOnError) {
    // A refused code returns before the cache, the report slot or the design is touched.
    if (!signalSourceTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // A board output reports the pulse-form generators by their camera-A codes; the design input
    // and inversion are the same either way.
    const auto code = o.reportIndex < 0 ? static_cast<std::uint32_t>(value)
                                        : remapTriggerOutSource(static_cast<std::uint32_t>(value));
    // For a board output the slot stores the remapped code, not the caller's value: 2 is stored as
    // 52, and 7 as 61.
    std::int32_t* report = o.reportIndex < 0 ? nullptr : &w.triggerOutSourceCodes[o.reportIndex];
    // Captured before the commit so that the second lambda can restore it; camera outputs have no
    // slot, so for them the value goes unused.
    const std::int32_t oldReport = report != nullptr ? *report : 0;
    return commitRestoring(
        w, w.*o.cached, value, throwOnError,
        [&] {
            // The report slot changes first, and the design writes follow with the same code.
            if (report != nullptr) *report = static_cast<std::int32_t>(code);
            // Code 61, or its partner 51, gives select 1; a code missing from the pair table
            // writes select 0.
            w.writeDesignUInt32(o.select, triggerSourceToSelectValue(code));
            // Writes 1 for code 61 and 0 for code 51, which is how the two codes differ in the
            // design.
            w.writeDesignUInt32(o.invert, isInvertedTriggerSource(code));
        },
        [&] {
            if (report != nullptr) *report = oldReport;
        });
}

// Camera lines report the caller's value as cached; board and front outputs report their slot, so
// setting 3 on a board output reads back 53.
void getOutput(FgZoWrapperImpl& w, const Output& o, std::int32_t* out) {
    outValue(out) = o.reportIndex < 0 ? w.*o.cached : w.triggerOutSourceCodes[o.reportIndex];
}

}  // namespace

// Defines each set_/get_ pair by forwarding to the shared helpers with that output's row of
// outputs[].
#define ORBI_OUTPUT_HANDLERS(name, index)                                             \
    std::int32_t FgZoWrapperImpl::set_##name(std::int32_t value, bool throwOnError) { \
        return setOutput(*this, outputs[index], value, throwOnError);                 \
    }                                                                                 \
    void FgZoWrapperImpl::get_##name(std::int32_t* out) {                             \
        getOutput(*this, outputs[index], out);                                        \
    }
// Each index must select the row whose cached member carries the parameter's own name.
ORBI_OUTPUT_HANDLERS(FG_TRIGGERCAMERA_GPO0, CAMERA_GPO0 + 0)
ORBI_OUTPUT_HANDLERS(FG_TRIGGERCAMERA_GPO1, CAMERA_GPO0 + 1)
ORBI_OUTPUT_HANDLERS(FG_TRIGGERCAMERA_GPO2, CAMERA_GPO0 + 2)
ORBI_OUTPUT_HANDLERS(FG_TRIGGERCAMERA_GPO3, CAMERA_GPO0 + 3)
ORBI_OUTPUT_HANDLERS(FG_TRIGGERCAMERA_GPO4, CAMERA_GPO0 + 4)
ORBI_OUTPUT_HANDLERS(FG_TRIGGERCAMERA_GPO5, CAMERA_GPO0 + 5)
ORBI_OUTPUT_HANDLERS(FG_TRIGGERCAMERA_GPO6, CAMERA_GPO0 + 6)
ORBI_OUTPUT_HANDLERS(FG_TRIGGERCAMERA_GPO7, CAMERA_GPO0 + 7)
ORBI_OUTPUT_HANDLERS(FG_TRIGGERCAMERA_OUT_SELECT, CAMERA_TRIGGER)
ORBI_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_GPO_0, GPO_0 + 0)
ORBI_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_GPO_1, GPO_0 + 1)
ORBI_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_GPO_2, GPO_0 + 2)
ORBI_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_GPO_3, GPO_0 + 3)
ORBI_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_GPO_4, GPO_0 + 4)
ORBI_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_GPO_5, GPO_0 + 5)
ORBI_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_GPO_6, GPO_0 + 6)
ORBI_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_GPO_7, GPO_0 + 7)
ORBI_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_FRONT_GPO_0, FRONT_GPO_0 + 0)
ORBI_OUTPUT_HANDLERS(FG_TRIGGEROUT_SELECT_FRONT_GPO_1, FRONT_GPO_0 + 1)
#undef ORBI_OUTPUT_HANDLERS

std::int32_t FgZoWrapperImpl::set_FG_TRIGGEROUT_STATS_SOURCE(std::int32_t value, bool throwOnError) {
    // Accepts only pulseGeneratorTable codes, not the wider signalSourceTable, and writes the code
    // without the board-output remapping.
    if (!pulseGeneratorTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // Stores the code in the cache and writes it as a uint32 to OutputStatisticsSelect.
    return commitWrite(cached_FG_TRIGGEROUT_STATS_SOURCE, value, OutputStatisticsSelect, throwOnError);
}

void FgZoWrapperImpl::get_FG_TRIGGEROUT_STATS_SOURCE(std::int32_t* out) {
    outValue(out) = cached_FG_TRIGGEROUT_STATS_SOURCE;
}

// Read from the design at each call; no cache is kept for the count.
void FgZoWrapperImpl::get_FG_TRIGGEROUT_STATS_PULSECOUNT(std::int32_t* out) {
    std::int32_t& result = outValue(out);
    result = static_cast<std::int32_t>(readDesignUInt32(OutputReadPulses));
}

std::int32_t FgZoWrapperImpl::set_FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR(std::int32_t value,
                                                                       bool throwOnError) {
    // Only applyTable values are accepted.
    if (!applyTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // The design receives MODE_CLEAR, not value, while the cache still records value.
    return commitWrite(cached_FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, value, OutputClearPulses, MODE_CLEAR,
                       throwOnError);
}

// Reports the last accepted value, not a design read.
void FgZoWrapperImpl::get_FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR(std::int32_t* out) {
    outValue(out) = cached_FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR;
}

std::int32_t FgZoWrapperImpl::set_FG_TRIGGER_OUTPUT_EVENT_SELECT(std::int32_t value, bool throwOnError) {
    // Same table and write path as the statistics source, aimed at OutputEventSelect.
    if (!pulseGeneratorTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached_FG_TRIGGER_OUTPUT_EVENT_SELECT, value, OutputEventSelect, throwOnError);
}

void FgZoWrapperImpl::get_FG_TRIGGER_OUTPUT_EVENT_SELECT(std::int32_t* out) {
    outValue(out) = cached_FG_TRIGGER_OUTPUT_EVENT_SELECT;
}

void FgZoWrapperImpl::get_FG_MISSING_CAMERA_FRAME_RESPONSE(std::int32_t* out) {
    std::int32_t& result = outValue(out);
    // Reads QueueStatus live and reduces the STATUS_FRAME_MISSING bit to 0 or 1; other status bits
    // are ignored.
    result = (readDesignUInt32(QueueStatus) & STATUS_FRAME_MISSING) != 0 ? 1 : 0;
}

std::int32_t FgZoWrapperImpl::set_FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR(std::int32_t value,
                                                                         bool throwOnError) {
    if (!applyTable.contains(value)) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    // Writes MODE_CLEAR to ClearMissingFrame, the same shape as the pulse-count clear.
    return commitWrite(cached_FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, value, ClearMissingFrame, MODE_CLEAR,
                       throwOnError);
}

void FgZoWrapperImpl::get_FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR(std::int32_t* out) {
    outValue(out) = cached_FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR;
}

}  // namespace orbi::area
