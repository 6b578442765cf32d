// The SDK parameters that only the area-scan model has, one row each in registry order, in the
// form of the shared rows (shared_parameters.h, which explains the columns). Their ids, registry
// rows, dispatch rows, handler declarations and cached members with start values are derived
// from these rows by the expansions of parameter_expansion.h.
#pragma once

#include "applets/common/dispatch_row.h"
#include "applets/common/parameter_expansion.h"

// clang-format off
// Pulse-form generator g; its ids follow on from generator 0's in steps of four.
#define ORBI_AREA_PULSE_FORM_GENERATOR(X, g) \
    X(FG_TRIGGER_PULSEFORMGEN##g##_DOWNSCALE, 300216 + 4 * (g), Int32, RW, std::int32_t, 1, Trigger, \
      "Downscale factor of the pulse form generator input.") \
    X(FG_TRIGGER_PULSEFORMGEN##g##_DOWNSCALE_PHASE, 300217 + 4 * (g), Int32, RW, std::int32_t, 0, Trigger, \
      "Select the pulse index for each downscale series.") \
    X(FG_TRIGGER_PULSEFORMGEN##g##_DELAY, 300218 + 4 * (g), Double, RW, double, 0.0, Trigger, \
      "Delay between the input and the output.") \
    X(FG_TRIGGER_PULSEFORMGEN##g##_WIDTH, 300219 + 4 * (g), Double, RW, double, 4.0, Trigger, "Signal Output Width.")

// Camera trigger output n (CoaXPress GPO n).
#define ORBI_AREA_CAMERA_OUTPUT(X, n) \
    X(FG_TRIGGERCAMERA_GPO##n, 200330 + (n), Int32, RW, std::int32_t, 4, Trigger, "Select the output source.")

// The source of the board's GPO n.
#define ORBI_AREA_OUTPUT_SELECT(X, n, start) \
    X(FG_TRIGGEROUT_SELECT_GPO_##n, 200384 + (n), Int32, RW, std::int32_t, start, Trigger, \
      "Select the output source for this GPO.")

// One X(...) per parameter: name, id, value type, access, C++ type, start value, category and
// description. The row order is the registry order, and the saved trigger pieces list their keys
// in that same order. Ids are not contiguous. Generator g takes 300216+4g to 300219+4g, so
// generator 3 ends at 300231, before 300236. Camera output n is 200330+n, ending at 200337, before
// 200338. GPO n is 200384+n, ending at 200391, before the front GPOs at 200392. The GPO start
// values 60, 61, then 5, and front 60, 61, equal START_TRIGGER_OUT_SOURCE_CODES.
#define ORBI_AREA_PARAMETERS(X) \
    X(FG_AREATRIGGERMODE, 300200, Int32, RW, std::int32_t, 1, Trigger, \
      "Trigger mode for the area trigger signal generation.") \
    X(FG_TRIGGERSTATE, 300201, Int32, RW, std::int32_t, 2, Trigger, "State of the trigger system.") \
    X(FG_TRIGGER_FRAMESPERSECOND, 90, Double, RW, double, 8.0, Trigger, \
      "Base frequency (=frame rate) of the trigger output.") \
    X(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, 300202, Int32, RO, std::int32_t, 0, Trigger, \
      "The trigger input signal frequency exceeds the allowed output frequency.") \
    X(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, 300203, Int32, RW, std::int32_t, 1, Trigger, \
      "Clear the exceeded period limits register.") \
    X(FG_TRIGGERIN_DEBOUNCE, 300204, Double, RW, double, 1.0, Trigger, \
      "Set the debounce time for trigger input signals.") \
    X(FG_GPI, 140100, Int32, RO, std::int32_t, 0, Trigger, "Current input signal levels of all GPI inputs (Bitmask).") \
    X(FG_FRONT_GPI, 200382, Int32, RO, std::int32_t, 0, Trigger, \
      "Current input signal levels of all Front GPI inputs (Bitmask).") \
    X(FG_TRIGGERIN_SRC, 8110, Int32, RW, std::int32_t, 0, Trigger, \
      "Select the trigger input source for external trigger mode.") \
    X(FG_TRIGGERIN_POLARITY, 8116, Int32, RW, std::int32_t, 0, Trigger, "Polarity of the trigger input signal.") \
    X(FG_TRIGGERIN_DOWNSCALE, 300205, Int32, RW, std::int32_t, 1, Trigger, "Downscale of the trigger input signals.") \
    X(FG_TRIGGERIN_DOWNSCALE_PHASE, 300206, Int32, RW, std::int32_t, 0, Trigger, \
      "Select the pulse index for each downscale series.") \
    X(FG_SENDSOFTWARETRIGGER, 8800, Int32, RW, std::int32_t, 1, Trigger, "Add pulses to trigger queue.") \
    X(FG_SOFTWARETRIGGER_IS_BUSY, 110075, Int32, RO, std::int32_t, 0, Trigger, \
      "Check if the trigger system is still processing software trigger pulses.") \
    X(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, 8802, Int32, RO, std::int32_t, 0, Trigger, \
      "Number of pulses in queue which have to be processed.") \
    X(FG_TRIGGERIN_STATS_SOURCE, 200398, Int32, RW, std::int32_t, 0, Trigger, \
      "Select the trigger input source for statistics.") \
    X(FG_TRIGGERIN_STATS_POLARITY, 200399, Int32, RW, std::int32_t, 0, Trigger, \
      "Polarity of the trigger input signal for statistics.") \
    X(FG_TRIGGERIN_STATS_PULSECOUNT, 300207, Int32, RO, std::int32_t, 0, Trigger, "Pulse count of input.") \
    X(FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, 300208, Int32, RW, std::int32_t, 1, Trigger, \
      "Clear the input signal pulse counter.") \
    X(FG_TRIGGERIN_STATS_FREQUENCY, 300209, Double, RO, double, 0, Trigger, "Current Frequency of the input pulses.") \
    X(FG_TRIGGERIN_STATS_MINFREQUENCY, 300210, Double, RO, double, 0, Trigger, \
      "The detected minimum input frequency.") \
    X(FG_TRIGGERIN_STATS_MAXFREQUENCY, 300211, Double, RO, double, 0, Trigger, \
      "The detected maximum input frequency.") \
    X(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 300212, Int32, RW, std::int32_t, 1, Trigger, \
      "Clear minimum and maximum frequency measurement.") \
    X(FG_TRIGGER_MULTIPLY_PULSES, 300213, Int32, RW, std::int32_t, 1, Trigger, \
      "Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by FG_TRIGGER_FRAMESPERSEC.") \
    X(FG_TRIGGERQUEUE_MODE, 300214, Int32, RW, std::int32_t, 0, Trigger, \
      "Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC.") \
    X(FG_TRIGGERQUEUE_FILLLEVEL, 300215, Int32, RO, std::int32_t, 0, Trigger, "Filllevel of trigger queue.") \
    X(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 300240, Int32, RW, std::int32_t, 2047, Trigger, \
      "Set the threshold for generating a queue fill level ON event.") \
    X(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, 300241, Int32, RW, std::int32_t, 2, Trigger, \
      "Set the threshold for generating a queue fill level OFF event.") \
    ORBI_AREA_PULSE_FORM_GENERATOR(X, 0) \
    ORBI_AREA_PULSE_FORM_GENERATOR(X, 1) \
    ORBI_AREA_PULSE_FORM_GENERATOR(X, 2) \
    ORBI_AREA_PULSE_FORM_GENERATOR(X, 3) \
    X(FG_TRIGGERCAMERA_OUT_SELECT, 200338, Int32, RW, std::int32_t, 0, Trigger, "Select the output source.") \
    ORBI_AREA_CAMERA_OUTPUT(X, 0) \
    ORBI_AREA_CAMERA_OUTPUT(X, 1) \
    ORBI_AREA_CAMERA_OUTPUT(X, 2) \
    ORBI_AREA_CAMERA_OUTPUT(X, 3) \
    ORBI_AREA_CAMERA_OUTPUT(X, 4) \
    ORBI_AREA_CAMERA_OUTPUT(X, 5) \
    ORBI_AREA_CAMERA_OUTPUT(X, 6) \
    ORBI_AREA_CAMERA_OUTPUT(X, 7) \
    ORBI_AREA_OUTPUT_SELECT(X, 0, 60) \
    ORBI_AREA_OUTPUT_SELECT(X, 1, 61) \
    ORBI_AREA_OUTPUT_SELECT(X, 2, 5) \
    ORBI_AREA_OUTPUT_SELECT(X, 3, 5) \
    ORBI_AREA_OUTPUT_SELECT(X, 4, 5) \
    ORBI_AREA_OUTPUT_SELECT(X, 5, 5) \
    ORBI_AREA_OUTPUT_SELECT(X, 6, 5) \
    ORBI_AREA_OUTPUT_SELECT(X, 7, 5) \
    X(FG_TRIGGEROUT_SELECT_FRONT_GPO_0, 200392, Int32, RW, std::int32_t, 60, Trigger, \
      "Select the output source for this Front GPO.") \
    X(FG_TRIGGEROUT_SELECT_FRONT_GPO_1, 200393, Int32, RW, std::int32_t, 61, Trigger, \
      "Select the output source for this Front GPO.") \
    X(FG_TRIGGEROUT_STATS_SOURCE, 300236, Int32, RW, std::int32_t, 0, Trigger, \
      "Select the pulse form generator which has to be analyzed.") \
    X(FG_TRIGGEROUT_STATS_PULSECOUNT, 300237, Int32, RO, std::int32_t, 0, Trigger, "Pulse count.") \
    X(FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, 300238, Int32, RW, std::int32_t, 1, Trigger, "Clear pulse counter.") \
    X(FG_MISSING_CAMERA_FRAME_RESPONSE, 300248, Int32, RO, std::int32_t, 0, Trigger, \
      "Frame grabber received no frame for trigger pulse.") \
    X(FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, 300249, Int32, RW, std::int32_t, 1, Trigger, \
      "Clear Missing Camera Frame Response Register.") \
    X(FG_TRIGGER_OUTPUT_EVENT_SELECT, 300242, Int32, RW, std::int32_t, 0, Trigger, \
      "Select the pulse form generator for event monitoring.")
// clang-format on

ORBI_AREA_PARAMETERS(ORBI_ROW_COLUMNS)
ORBI_AREA_PARAMETERS(ORBI_ROW_FORM)

namespace orbi::area {

// The row list is expanded three times in this header with different column macros, and only this
// expansion lies inside orbi::area. Other files expand the same list for areaRegistryRows,
// areaRows and areaStartSteps, so a row added to ORBI_AREA_PARAMETERS appears in each of them. A
// row's start value becomes its entry in areaStartSteps, which startValue reads. The static_assert
// in area_sdk_parameters.cpp rejects, at compile time, an id already used by the shared registry
// rows.
ORBI_AREA_PARAMETERS(ORBI_ID_CONSTANT)

}  // namespace orbi::area
