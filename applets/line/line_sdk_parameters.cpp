// SDK-parameter rows that only the line-scan applets have, in list order: line trigger, ExSync and
// shaft encoder; image trigger, flash and software trigger; camera trigger and trigger outputs;
// digital I/O; signal analysers; custom signal events.
#include "applets/line/line_tables.h"

namespace orbi::line {

// clang-format off
namespace {

const SdkParameterRow rows[] = {
    {"FG_LINETRIGGERMODE", 8102, "This parameter selects the operation mode for the Exsync signal generation. The source for the external trigger input can be selected via the parameters SourceA and SourceB. Grabber_Controlled: Exsync is generated periodically by the internal signal generator. ASync_Trigger: Each external trigger signal from a peripheral device is used to generate an ExSync based on the defined exposure time. Grabber_Controlled_Gated: Exsync is generated periodically by the internal signal generator during the acquisition of a frame. Extern_Trigger_Gated: An external trigger signal from a peripheral device is used to generate the ExSync during the acquisition of a frame only."},
    {"FG_EXSYNCON", 8300, "Enables or disables the ExSync output to the camera. Please make sure that the camera is expecting this signal and interprets it in the expected way. The polarity of this signal is relevant for proper functionality."},
    {"FG_LINETRIGGERINSRC", 8112, "Trigger input signal source for the ExSync generation. This signal is also interpreted as source A when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger."},
    {"FG_LINETRIGGERINPOLARITY", 8115, "The parameter defines the polarity of the external input trigger signal encoder source A and source B. When set to LowActive, the Exsync generator starts on a falling edge of the signal specified by the parameter FG_IMGTRIGGERINSRC. Otherwise, the Exsync generation starts on a rising edge. This is only relevant if the TriggerMode is set to Extern_Trigger."},
    {"FG_LINETRIGGERDEBOUNCING", 110063, "This parameter specifies the debouncing time of the input line trigger, events, IO forwarwards and analyzers. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out."},
    {"FG_LINE_DOWNSCALE", 24040, "Downscale factor of the trigger input signal. Specifies the number of external input trigger signals, which are needed to generate a single Exsync. This is only relevant if the TriggerMode is set to an external ASync_trigger mode."},
    {"FG_LINE_DOWNSCALEINIT", 24050, "Phase of the downscaling with respect to the image gate. Specifies the number of external input trigger signals, which are needed to generate the first Exsync of a frame. This is only relevant if the TriggerMode is set to ASync_Trigger_Gated."},
    {"FG_SHAFTENCODERON", 9110, "Switch shaft encoder filter enable switch. Specifies whether a single trigger input (off = A only) is used for the Exsync generation, or the signals A and B (on)."},
    {"FG_SHAFTENCODERMODE", 110065, "Select the shaft encoder mode. Filter_x1: Exsync is generated for a forward rotation of the shaft encoder in single resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA. Filter_x2: Exsync is generated for a forward rotation of the shaft encoder in double resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA and a rising edge of LineTrgInSourceB. Filter_x4: Exsync is generated for a forward rotation of the shaft encoder in quad resolution, i.e., a trigger pulse for a rising and a falling edge of LineTrgInSourceA and a rising and a falling edge of LineTrgInSourceB."},
    {"FG_SHAFTENCODERINSRC", 9100, "Trigger input signal source for the ExSync generation. This signal is also interpreted as source B when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger."},
    {"FG_SHAFTENCODERLEADING", 9120, "Defines the leading signal / direction for the shadt encoder. A foreward movement is defined by a rising edge of signal A before signal B if the parameter is set to Signal_AB. Source_A: Forward is defined by A before B. Source_B: Forward is defined by B before A."},
    {"FG_SHAFTENCODER_COMPENSATION_ENABLE", 200370, "Enables or disables the shaft encoder rollback compensation. Is relevant in case of a shaft encoder AB configuration. If switched to ON, in case of shaft encoder backward movement the operator counts how many shaft encoder steps the shaft encoder moves backwards. When the shaft encoder moves forwards again, this number of shaft encoder steps (now forward direction) is not transmitted as external trigger signals. Only after the transportation belt is back to the place where the backward movement started, the shaft encoder steps (forward direction) are transmitted as external trigger signals again. If switched to OFF, the operator simply doesn't transmit any trigger signals as long as the transportation belt moves backwards. As soon as the transport belt starts to move forwards again, the operator transmits the shaft encoder steps (forward direction) as trigger signals."},
    {"FG_SHAFTENCODER_COMPENSATION_COUNT", 200371, "Read or write the current compensation count. Value 0 refers to no compensation. You can reset the compensator by writing 0 to the parameter. Is based on a 20bit counter enabling a backward movement of up to 1048576 steps."},
    {"FG_LINEPERIODE", 96, "Length of the ExSync period. It defines the line frequency when using the grabber controlled mode to send a trigger signal to the connected camera. Note that the value of the line period needs to be greater than the line delay."},
    {"FG_LINEEXPOSURE", 10030, "Length of the ExSync signal pulse. This parameter specifies the pulse width of the Exsync signal, which can be used by many cameras as externaly defined exposure time. By this it is possible to adjust the exposure time during runtime via software, even while grabbing."},
    {"FG_EXSYNCPOLARITY", 8420, "Polarity of the ExSync output signal. Adjusts the polarity of the Exsync signal genarator to the polarity accepted by the connected camera. Use LowActive, if the camera starts exposure on a falling edge, otherwise use HighActive."},
    {"FG_LINETRIGGERDELAY", 8900, "Delay of the ExSync signal with respect to the trigger input signal. Specifies the delay of the generated Exsync signal, with respect to an external trigger input. The resulting Exsync2 signal is a delayed clone of the Exsync. Polarity, period, etc. are the same as for Exsync. Note that the line delay needs to be less than the line period even for external trigger modes where the internal line period is not used."},
    {"FG_IMGTRIGGERMODE", 8104, "Trigger mode to the image generation. An image trigger can define the start and length of an image. FreeRun: All incoming lines received from camera are accepted. Image size is defined by ROI. ASync_External_Trigger: At the rising edge of an accepted image trigger input signal, a new frame is started and incoming lines are appended to an image up to ROI-Height. A new rising edge of the image trigger is only accepted after the current frame is finished. Gated_External_Trigger: In gated mode, the input signal active state defines the height of the resulting frame. ROI-Height is the maximum height. _Multibuffer modes can handle a certain number of lines for multiple frames of ROI size."},
    {"FG_IMGTRIGGERON", 8106, "Enable or disable the image trigger module. The off state corresponds to FreeRun."},
    {"FG_FLASHON", 8600, "Switch the flash signal on or off. The pulse width of the flash signal is equal to one line period. This will give a signal between the first Exsync rising edge and the following. A single Trigger is fired for a full frame. Flash Delay->Image Trigger will delay this by a given number of Exsync's."},
    {"FG_IMGTRIGGER_ASYNC_HEIGHT", 110067, "Total image height in lines in case of multi buffer mode. Only relevant if a Multibuffer image trigger mode is used."},
    {"FG_IMGTRIGGER_IS_BUSY", 110066, "Using this readonly value it is possible to check if the image trigger is busy. This means that a image is currently acquired. During this time an additional image trigger will be ignored."},
    {"FG_IMGTRIGGERINSRC", 8113, "Image trigger input signal source. Specifies the signal source which is used to trigger the image acquisition. This is only relevant if the Image Trigger Mode is set to Extern/Gate."},
    {"FG_IMGTRIGGERINPOLARITY", 8116, "Polarity of the image trigger input."},
    {"FG_IMGTRIGGERGATEDELAY", 8118, "Delay of the image gate in lines with respect to ExSync. The image trigger will be delayed by a defined number of lines."},
    {"FG_IMGTRIGGERDEBOUNCING", 110064, "This parameter specifies the debouncing time of the input image trigger. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out."},
    {"FG_FLASH_POLARITY", 24060, "Defines the generated Flash signal polarity."},
    {"FG_STROBEPULSEDELAY", 8700, "Delay of the flash signal in lines with respect to the image trigger input signal with respect to ExSync."},
    {"FG_SENDSOFTWARETRIGGER", 8800, "Generates a software trigger pulse when applied (=1). Setting this parameter to 1 will generate a software trigger. This is only relevant if the TriggerMode is set to an external trigger mode and Image Trigger Source is set to SoftwareTrigger."},
    {"FG_SETSOFTWARETRIGGER", 8801, "Turn software trigger signal on or off. With this parameter a software gate can be produced in case of an extern gated image trigger mode."},
    {"FG_TRIGGERCAMERA_SOURCE", 200338, "Select the camera trigger source signal"},
    {"FG_TRIGGERCAMERA_POLARITY", 200354, "Camera trigger signal polarity"},
    {"FG_TRIGGEROUT_GPO_0_SOURCE", 200384, "Select the signal source for GPO 0 output"},
    {"FG_TRIGGEROUT_GPO_0_POLARITY", 200410, "GPO 0 signal polarity. Ignored if source is VCC or GND."},
    {"FG_TRIGGEROUT_GPO_1_SOURCE", 200385, "Select the signal source for GPO 1 output"},
    {"FG_TRIGGEROUT_GPO_1_POLARITY", 200411, "GPO 1 signal polarity. Ignored if source is VCC or GND."},
    {"FG_TRIGGEROUT_GPO_2_SOURCE", 200386, "Select the signal source for GPO 2 output"},
    {"FG_TRIGGEROUT_GPO_2_POLARITY", 200412, "GPO 2 signal polarity. Ignored if source is VCC or GND."},
    {"FG_TRIGGEROUT_GPO_3_SOURCE", 200387, "Select the signal source for GPO 3 output"},
    {"FG_TRIGGEROUT_GPO_3_POLARITY", 200413, "GPO 3 signal polarity. Ignored if source is VCC or GND."},
    {"FG_TRIGGEROUT_GPO_4_SOURCE", 200388, "Select the signal source for GPO 4 output"},
    {"FG_TRIGGEROUT_GPO_4_POLARITY", 200414, "GPO 4 signal polarity. Ignored if source is VCC or GND."},
    {"FG_TRIGGEROUT_GPO_5_SOURCE", 200389, "Select the signal source for GPO 5 output"},
    {"FG_TRIGGEROUT_GPO_5_POLARITY", 200415, "GPO 5 signal polarity. Ignored if source is VCC or GND."},
    {"FG_TRIGGEROUT_GPO_6_SOURCE", 200390, "Select the signal source for GPO 6 output"},
    {"FG_TRIGGEROUT_GPO_6_POLARITY", 200416, "GPO 6 signal polarity. Ignored if source is VCC or GND."},
    {"FG_TRIGGEROUT_GPO_7_SOURCE", 200391, "Select the signal source for GPO 7 output"},
    {"FG_TRIGGEROUT_GPO_7_POLARITY", 200417, "GPO 7 signal polarity. Ignored if source is VCC or GND."},
    {"FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", 200392, "Select the signal source for front GPO 0 output"},
    {"FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", 200418, "Front GPO 0 signal polarity. Ignored if source is VCC or GND."},
    {"FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", 200393, "Select the signal source for front GPO 1 output"},
    {"FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", 200419, "Front GPO 1 signal polarity. Ignored if source is VCC or GND."},
    {"FG_DIGIO_OUTPUT", 14020, "Set the output values on output number 3 and 7. This is a 2 bit value. One bit for each output. Bit 0 of the parameter refers to the value at output 3, while bit 1 refers to output 7. The parameter will overwrite parameters FG_TRIGGEROUT_GPO_0_SOURCE and FG_TRIGGEROUT_GPO_7_SOURCE. If these parameters are not set to VCC or GND this parameter will return value -1 as it cannot represent the value as a bitmask."},
    {"FG_DIGIO_INPUT", 14010, "Read the current state of all digital inputs. You can read the current state of these inputs using this parameter. LSB Bit 0 of the read value represents input 0, bit 1 represents input 1 and so on. Bits 0 to 7 use GPI 0 to 7. Front GPI 0 to 3 are represented by bits 8 to 11."},
    {"FG_SIGNAL_ANALYZER_0_SOURCE", 200420, "Select the signal source analyzer module 0"},
    {"FG_SIGNAL_ANALYZER_0_POLARITY", 200421, "Select the signal analyzer module 0 polarity"},
    {"FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", 200422, "Will return the last meassured period of the selected souce and polarity."},
    {"FG_SIGNAL_ANALYZER_0_PERIOD_MAX", 200423, "Will return the maximum meassured period of the selected souce and polarity after reset."},
    {"FG_SIGNAL_ANALYZER_0_PERIOD_MIN", 200424, "Will return the minimum meassured period of the selected souce and polarity after reset."},
    {"FG_SIGNAL_ANALYZER_0_PULSE_COUNT", 200425, "Returns the number of rising edges e.g. pulses of the selected source and polarity after reset."},
    {"FG_SIGNAL_ANALYZER_1_SOURCE", 200430, "Select the signal source analyzer module 0"},
    {"FG_SIGNAL_ANALYZER_1_POLARITY", 200431, "Select the signal analyzer module 0 polarity"},
    {"FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", 200432, "Will return the last meassured period of the selected souce and polarity."},
    {"FG_SIGNAL_ANALYZER_1_PERIOD_MAX", 200433, "Will return the maximum meassured period of the selected souce and polarity after reset."},
    {"FG_SIGNAL_ANALYZER_1_PERIOD_MIN", 200434, "Will return the minimum meassured period of the selected souce and polarity after reset."},
    {"FG_SIGNAL_ANALYZER_1_PULSE_COUNT", 200435, "Returns the number of rising edges e.g. pulses of the selected source and polarity after reset."},
    {"FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", 200439, "Use this read only parameter to check the difference of the signal analyzer 0 and 1 pulse counter values (Analyzer 0 - Analyzer 1 value). This can be used to check for trigger lost signals if analyzer 0 will count the exsyc pulses and analyzer 1 the returned camera lines. In this case the difference is between 0 and 1 for sinle line cameras with no extra delay."},
    {"FG_SIGNAL_ANALYZER_CLEAR", 200438, "Clear all measurement results. "},
    {"FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", 200440, "Select the signal source for the custom signal event 0"},
    {"FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 200441, "Select the signal polarity for the custom signal event 0"},
    {"FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", 200442, "Select the signal source for the custom signal event 1"},
    {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443, "Select the signal polarity for the custom signal event 1"},
};

}  // namespace

const TableSpan<SdkParameterRow> sdkRowsLineTrigger = spanOf(rows);
// clang-format on

}  // namespace orbi::line
