// SDK-parameter rows that the area-scan applets share, in list order within each group.
#include "applets/area/area_tables.h"

namespace orbi::area {

// Area trigger system and trigger outputs.
// clang-format off
namespace {

const SdkParameterRow rows[] = {
    {"FG_AREATRIGGERMODE", 300200, "Trigger mode for the area trigger signal generation."},
    {"FG_TRIGGERSTATE", 300201, "State of the trigger system."},
    {"FG_TRIGGER_FRAMESPERSECOND", 90, "Base frequency (=frame rate) of the trigger output."},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", 300202,
     "The trigger input signal frequency exceeds the allowed output frequency."},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", 300203, "Clear the exceeded period limits register."},
    {"FG_TRIGGERIN_DEBOUNCE", 300204, "Set the debounce time for trigger input signals."},
    {"FG_GPI", 140100, "Current input signal levels of all GPI inputs (Bitmask)."},
    {"FG_FRONT_GPI", 200382, "Current input signal levels of all Front GPI inputs (Bitmask)."},
    {"FG_TRIGGERIN_SRC", 8110, "Select the trigger input source for external trigger mode."},
    {"FG_TRIGGERIN_POLARITY", 8116, "Polarity of the trigger input signal."},
    {"FG_TRIGGERIN_DOWNSCALE", 300205, "Downscale of the trigger input signals."},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", 300206, "Select the pulse index for each downscale series."},
    {"FG_SENDSOFTWARETRIGGER", 8800, "Add pulses to trigger queue."},
    {"FG_SOFTWARETRIGGER_IS_BUSY", 110075,
     "Check if the trigger system is still processing software trigger pulses."},
    {"FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", 8802, "Number of pulses in queue which have to be processed."},
    {"FG_TRIGGERIN_STATS_SOURCE", 200398, "Select the trigger input source for statistics."},
    {"FG_TRIGGERIN_STATS_POLARITY", 200399, "Polarity of the trigger input signal for statistics."},
    {"FG_TRIGGERIN_STATS_PULSECOUNT", 300207, "Pulse count of input."},
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", 300208, "Clear the input signal pulse counter."},
    {"FG_TRIGGERIN_STATS_FREQUENCY", 300209, "Current Frequency of the input pulses."},
    {"FG_TRIGGERIN_STATS_MINFREQUENCY", 300210, "The detected minimum input frequency."},
    {"FG_TRIGGERIN_STATS_MAXFREQUENCY", 300211, "The detected maximum input frequency."},
    {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", 300212, "Clear minimum and maximum frequency measurement."},
    {"FG_TRIGGER_MULTIPLY_PULSES", 300213,
     "Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by FG_TRIGGER_FRAMESPERSEC."},
    {"FG_TRIGGERQUEUE_MODE", 300214,
     "Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC."},
    {"FG_TRIGGERQUEUE_FILLLEVEL", 300215, "Filllevel of trigger queue."},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 300240,
     "Set the threshold for generating a queue fill level ON event."},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 300241,
     "Set the threshold for generating a queue fill level OFF event."},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 300216, "Downscale factor of the pulse form generator input."},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", 300217, "Select the pulse index for each downscale series."},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", 300218, "Delay between the input and the output."},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 300219, "Signal Output Width."},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", 300220, "Downscale factor of the pulse form generator input."},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", 300221, "Select the pulse index for each downscale series."},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", 300222, "Delay between the input and the output."},
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", 300223, "Signal Output Width."},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", 300224, "Downscale factor of the pulse form generator input."},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", 300225, "Select the pulse index for each downscale series."},
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY", 300226, "Delay between the input and the output."},
    {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", 300227, "Signal Output Width."},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", 300228, "Downscale factor of the pulse form generator input."},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", 300229, "Select the pulse index for each downscale series."},
    {"FG_TRIGGER_PULSEFORMGEN3_DELAY", 300230, "Delay between the input and the output."},
    {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", 300231, "Signal Output Width."},
    {"FG_TRIGGERCAMERA_OUT_SELECT", 200338, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO0", 200330, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO1", 200331, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO2", 200332, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO3", 200333, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO4", 200334, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO5", 200335, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO6", 200336, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO7", 200337, "Select the output source."},
    {"FG_TRIGGEROUT_SELECT_GPO_0", 200384, "Select the output source for this GPO."},
    {"FG_TRIGGEROUT_SELECT_GPO_1", 200385, "Select the output source for this GPO."},
    {"FG_TRIGGEROUT_SELECT_GPO_2", 200386, "Select the output source for this GPO."},
    {"FG_TRIGGEROUT_SELECT_GPO_3", 200387, "Select the output source for this GPO."},
    {"FG_TRIGGEROUT_SELECT_GPO_4", 200388, "Select the output source for this GPO."},
    {"FG_TRIGGEROUT_SELECT_GPO_5", 200389, "Select the output source for this GPO."},
    {"FG_TRIGGEROUT_SELECT_GPO_6", 200390, "Select the output source for this GPO."},
    {"FG_TRIGGEROUT_SELECT_GPO_7", 200391, "Select the output source for this GPO."},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", 200392, "Select the output source for this Front GPO."},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 200393, "Select the output source for this Front GPO."},
    {"FG_TRIGGEROUT_STATS_SOURCE", 300236, "Select the pulse form generator which has to be analyzed."},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT", 300237, "Pulse count."},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", 300238, "Clear pulse counter."},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE", 300248, "Frame grabber received no frame for trigger pulse."},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249, "Clear Missing Camera Frame Response Register."},
    {"FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242, "Select the pulse form generator for event monitoring."},
};

}  // namespace

const TableSpan<SdkParameterRow> sdkRowsTrigger = spanOf(rows);
// clang-format on

}  // namespace orbi::area
