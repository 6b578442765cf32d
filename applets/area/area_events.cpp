// The named internal events of the area-scan designs: SDK event name and the design path under
// which the applet runtime lists the event.
#include "applets/area/area_tables.h"

namespace orbi::area {

namespace {

// Each row pairs the SDK event name with the design path of its source, 32 rows in all. Overflow
// comes from Process0 and every other event from Process1's trigger block. For trigger inputs 0 to
// 7 the rising edge maps to PinN and the falling edge to NotPinN under InputEvents_InputEvents.
// The four front inputs use FrontPinN and FrontNotPinN under InputFrontEvents. The queue
// fill-level threshold events map to the Cam0HysteresisOn and Cam0HysteresisOff paths.
const EventRow rows[] = {
    {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"},
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process1_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"},
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process1_Trigger_Monitoring_FVALEvents_Cam0_FrameEnd"},
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin0"},
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin0"},
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin1"},
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin1"},
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin2"},
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin2"},
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin3"},
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin3"},
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin4"},
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin4"},
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin5"},
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin5"},
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin6"},
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin6"},
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin7"},
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin7"},
    {"FG_TRIGGER_FRONT_GPI0_RISING",
     "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin0"},
    {"FG_TRIGGER_FRONT_GPI0_FALLING",
     "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin0"},
    {"FG_TRIGGER_FRONT_GPI1_RISING",
     "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin1"},
    {"FG_TRIGGER_FRONT_GPI1_FALLING",
     "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin1"},
    {"FG_TRIGGER_FRONT_GPI2_RISING",
     "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin2"},
    {"FG_TRIGGER_FRONT_GPI2_FALLING",
     "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin2"},
    {"FG_TRIGGER_FRONT_GPI3_RISING",
     "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin3"},
    {"FG_TRIGGER_FRONT_GPI3_FALLING",
     "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin3"},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0",
     "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0Override"},
    {"FG_MISSING_CAM0_FRAME_RESPONSE",
     "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON",
     "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOn"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_OFF",
     "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOff"},
    {"FG_TRIGGER_OUTPUT_CAM0", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent"},
};

}  // namespace

// areaDefinition assigns this span to the events of every definition it builds, so a row added
// here reaches each area-scan deliverable made through it. The rows sit in the unnamed namespace,
// so this span is their only outside reference.
const TableSpan<EventRow> areaEventRows = spanOf(rows);

}  // namespace orbi::area
