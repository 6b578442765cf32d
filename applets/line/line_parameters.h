// The SDK parameters that only the line-scan model has, one row each in registry order, in the
// form of the shared rows (shared_parameters.h, which explains the columns). Their ids, registry
// rows, dispatch rows, handler declarations and cached members with start values are derived
// from these rows by the expansions of parameter_expansion.h. A few carry the id of an area-scan
// parameter under another name.
#pragma once

#include "applets/common/dispatch_row.h"
#include "applets/common/parameter_expansion.h"

// clang-format off
// Source and polarity of the board's GPO n.
#define ORBI_LINE_OUTPUT(X, n, source) \
    X(FG_TRIGGEROUT_GPO_##n##_SOURCE, 200384 + (n), Int32, RW, std::int32_t, source, Trigger, \
      "Select the signal source for GPO " #n " output") \
    X(FG_TRIGGEROUT_GPO_##n##_POLARITY, 200410 + (n), Int32, RW, std::int32_t, 1, Trigger, \
      "GPO " #n " signal polarity. Ignored if source is VCC or GND.")

// Each X row gives, in order, the parameter's name, id, value type, access, C++ type, start value,
// group and help text. A row added here reaches the id constants, registry rows, dispatch rows,
// handlers and cached members together. Its id must differ from every shared registry id, or the
// static_assert in line_sdk_parameters.cpp fails to compile. For example, ORBI_LINE_OUTPUT(X, 3,
// 5) expands to FG_TRIGGEROUT_GPO_3_SOURCE with id 200384 + 3 = 200387 and start value 5, then
// FG_TRIGGEROUT_GPO_3_POLARITY with id 200413 and start value 1. The eight calls therefore fill
// ids 200384 to 200391 and 200410 to 200417.
#define ORBI_LINE_PARAMETERS(X) \
    X(FG_LINETRIGGERMODE, 8102, Int32, RW, std::int32_t, 1, Trigger, \
      "This parameter selects the operation mode for the Exsync signal generation. The source for the external trigger input can be selected via the parameters SourceA and SourceB. Grabber_Controlled: Exsync is generated periodically by the internal signal generator. ASync_Trigger: Each external trigger signal from a peripheral device is used to generate an ExSync based on the defined exposure time. Grabber_Controlled_Gated: Exsync is generated periodically by the internal signal generator during the acquisition of a frame. Extern_Trigger_Gated: An external trigger signal from a peripheral device is used to generate the ExSync during the acquisition of a frame only.") \
    X(FG_EXSYNCON, 8300, Int32, RW, std::int32_t, 1, Trigger, \
      "Enables or disables the ExSync output to the camera. Please make sure that the camera is expecting this signal and interprets it in the expected way. The polarity of this signal is relevant for proper functionality.") \
    X(FG_LINETRIGGERINSRC, 8112, Int32, RW, std::int32_t, 1, Trigger, \
      "Trigger input signal source for the ExSync generation. This signal is also interpreted as source A when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger.") \
    X(FG_LINETRIGGERINPOLARITY, 8115, Int32, RW, std::int32_t, 0, Trigger, \
      "The parameter defines the polarity of the external input trigger signal encoder source A and source B. When set to LowActive, the Exsync generator starts on a falling edge of the signal specified by the parameter FG_IMGTRIGGERINSRC. Otherwise, the Exsync generation starts on a rising edge. This is only relevant if the TriggerMode is set to Extern_Trigger.") \
    X(FG_LINETRIGGERDEBOUNCING, 110063, Double, RW, double, 0.112, Trigger, \
      "This parameter specifies the debouncing time of the input line trigger, events, IO forwarwards and analyzers. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out.") \
    X(FG_LINE_DOWNSCALE, 24040, Int32, RW, std::int32_t, 1, Trigger, \
      "Downscale factor of the trigger input signal. Specifies the number of external input trigger signals, which are needed to generate a single Exsync. This is only relevant if the TriggerMode is set to an external ASync_trigger mode.") \
    X(FG_LINE_DOWNSCALEINIT, 24050, Int32, RW, std::int32_t, 1, Trigger, \
      "Phase of the downscaling with respect to the image gate. Specifies the number of external input trigger signals, which are needed to generate the first Exsync of a frame. This is only relevant if the TriggerMode is set to ASync_Trigger_Gated.") \
    X(FG_SHAFTENCODERON, 9110, Int32, RW, std::int32_t, 0, Trigger, \
      "Switch shaft encoder filter enable switch. Specifies whether a single trigger input (off = A only) is used for the Exsync generation, or the signals A and B (on).") \
    X(FG_SHAFTENCODERMODE, 110065, Int32, RW, std::int32_t, 1, Trigger, \
      "Select the shaft encoder mode. Filter_x1: Exsync is generated for a forward rotation of the shaft encoder in single resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA. Filter_x2: Exsync is generated for a forward rotation of the shaft encoder in double resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA and a rising edge of LineTrgInSourceB. Filter_x4: Exsync is generated for a forward rotation of the shaft encoder in quad resolution, i.e., a trigger pulse for a rising and a falling edge of LineTrgInSourceA and a rising and a falling edge of LineTrgInSourceB.") \
    X(FG_SHAFTENCODERINSRC, 9100, Int32, RW, std::int32_t, 2, Trigger, \
      "Trigger input signal source for the ExSync generation. This signal is also interpreted as source B when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger.") \
    X(FG_SHAFTENCODERLEADING, 9120, Int32, RW, std::int32_t, 0, Trigger, \
      "Defines the leading signal / direction for the shadt encoder. A foreward movement is defined by a rising edge of signal A before signal B if the parameter is set to Signal_AB. Source_A: Forward is defined by A before B. Source_B: Forward is defined by B before A.") \
    X(FG_SHAFTENCODER_COMPENSATION_ENABLE, 200370, Int32, RW, std::int32_t, 1, Trigger, \
      "Enables or disables the shaft encoder rollback compensation. Is relevant in case of a shaft encoder AB configuration. If switched to ON, in case of shaft encoder backward movement the operator counts how many shaft encoder steps the shaft encoder moves backwards. When the shaft encoder moves forwards again, this number of shaft encoder steps (now forward direction) is not transmitted as external trigger signals. Only after the transportation belt is back to the place where the backward movement started, the shaft encoder steps (forward direction) are transmitted as external trigger signals again. If switched to OFF, the operator simply doesn't transmit any trigger signals as long as the transportation belt moves backwards. As soon as the transport belt starts to move forwards again, the operator transmits the shaft encoder steps (forward direction) as trigger signals.") \
    X(FG_SHAFTENCODER_COMPENSATION_COUNT, 200371, Int32, RW, std::int32_t, 0, Trigger, \
      "Read or write the current compensation count. Value 0 refers to no compensation. You can reset the compensator by writing 0 to the parameter. Is based on a 20bit counter enabling a backward movement of up to 1048576 steps.") \
    X(FG_LINEPERIODE, 96, Double, RW, double, 200.0, Trigger, \
      "Length of the ExSync period. It defines the line frequency when using the grabber controlled mode to send a trigger signal to the connected camera. Note that the value of the line period needs to be greater than the line delay.") \
    X(FG_LINEEXPOSURE, 10030, Double, RW, double, 19.0, Trigger, \
      "Length of the ExSync signal pulse. This parameter specifies the pulse width of the Exsync signal, which can be used by many cameras as externaly defined exposure time. By this it is possible to adjust the exposure time during runtime via software, even while grabbing.") \
    X(FG_EXSYNCPOLARITY, 8420, Int32, RW, std::int32_t, 1, Trigger, \
      "Polarity of the ExSync output signal. Adjusts the polarity of the Exsync signal genarator to the polarity accepted by the connected camera. Use LowActive, if the camera starts exposure on a falling edge, otherwise use HighActive.") \
    X(FG_LINETRIGGERDELAY, 8900, Double, RW, double, 0.0, Trigger, \
      "Delay of the ExSync signal with respect to the trigger input signal. Specifies the delay of the generated Exsync signal, with respect to an external trigger input. The resulting Exsync2 signal is a delayed clone of the Exsync. Polarity, period, etc. are the same as for Exsync. Note that the line delay needs to be less than the line period even for external trigger modes where the internal line period is not used.") \
    X(FG_IMGTRIGGERMODE, 8104, Int32, RW, std::int32_t, 0, Trigger, \
      "Trigger mode to the image generation. An image trigger can define the start and length of an image. FreeRun: All incoming lines received from camera are accepted. Image size is defined by ROI. ASync_External_Trigger: At the rising edge of an accepted image trigger input signal, a new frame is started and incoming lines are appended to an image up to ROI-Height. A new rising edge of the image trigger is only accepted after the current frame is finished. Gated_External_Trigger: In gated mode, the input signal active state defines the height of the resulting frame. ROI-Height is the maximum height. _Multibuffer modes can handle a certain number of lines for multiple frames of ROI size.") \
    X(FG_IMGTRIGGERON, 8106, Int32, RW, std::int32_t, 1, Trigger, \
      "Enable or disable the image trigger module. The off state corresponds to FreeRun.") \
    X(FG_FLASHON, 8600, Int32, RW, std::int32_t, 1, Trigger, \
      "Switch the flash signal on or off. The pulse width of the flash signal is equal to one line period. This will give a signal between the first Exsync rising edge and the following. A single Trigger is fired for a full frame. Flash Delay->Image Trigger will delay this by a given number of Exsync's.") \
    X(FG_IMGTRIGGER_ASYNC_HEIGHT, 110067, Int32, RW, std::int32_t, 1024, Trigger, \
      "Total image height in lines in case of multi buffer mode. Only relevant if a Multibuffer image trigger mode is used.") \
    X(FG_IMGTRIGGER_IS_BUSY, 110066, Int32, RO, std::int32_t, 0, Trigger, \
      "Using this readonly value it is possible to check if the image trigger is busy. This means that a image is currently acquired. During this time an additional image trigger will be ignored.") \
    X(FG_IMGTRIGGERINSRC, 8113, Int32, RW, std::int32_t, 0, Trigger, \
      "Image trigger input signal source. Specifies the signal source which is used to trigger the image acquisition. This is only relevant if the Image Trigger Mode is set to Extern/Gate.") \
    X(FG_IMGTRIGGERINPOLARITY, 8116, Int32, RW, std::int32_t, 0, Trigger, "Polarity of the image trigger input.") \
    X(FG_IMGTRIGGERGATEDELAY, 8118, Int32, RW, std::int32_t, 0, Trigger, \
      "Delay of the image gate in lines with respect to ExSync. The image trigger will be delayed by a defined number of lines.") \
    X(FG_IMGTRIGGERDEBOUNCING, 110064, Double, RW, double, 0.112, Trigger, \
      "This parameter specifies the debouncing time of the input image trigger. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out.") \
    X(FG_FLASH_POLARITY, 24060, Int32, RW, std::int32_t, 1, Trigger, "Defines the generated Flash signal polarity.") \
    X(FG_STROBEPULSEDELAY, 8700, Int32, RW, std::int32_t, 0, Trigger, \
      "Delay of the flash signal in lines with respect to the image trigger input signal with respect to ExSync.") \
    X(FG_SENDSOFTWARETRIGGER, 8800, Int32, RW, std::int32_t, 1, Trigger, \
      "Generates a software trigger pulse when applied (=1). Setting this parameter to 1 will generate a software trigger. This is only relevant if the TriggerMode is set to an external trigger mode and Image Trigger Source is set to SoftwareTrigger.") \
    X(FG_SETSOFTWARETRIGGER, 8801, Int32, RW, std::int32_t, 0, Trigger, \
      "Turn software trigger signal on or off. With this parameter a software gate can be produced in case of an extern gated image trigger mode.") \
    X(FG_TRIGGERCAMERA_SOURCE, 200338, Int32, RW, std::int32_t, 2000, Trigger, \
      "Select the camera trigger source signal") \
    X(FG_TRIGGERCAMERA_POLARITY, 200354, Int32, RW, std::int32_t, 1, Trigger, "Camera trigger signal polarity") \
    ORBI_LINE_OUTPUT(X, 0, 2002) \
    ORBI_LINE_OUTPUT(X, 1, 2001) \
    ORBI_LINE_OUTPUT(X, 2, 2000) \
    ORBI_LINE_OUTPUT(X, 3, 5) \
    ORBI_LINE_OUTPUT(X, 4, 5) \
    ORBI_LINE_OUTPUT(X, 5, 5) \
    ORBI_LINE_OUTPUT(X, 6, 5) \
    ORBI_LINE_OUTPUT(X, 7, 5) \
    X(FG_TRIGGEROUT_FRONT_GPO_0_SOURCE, 200392, Int32, RW, std::int32_t, 2002, Trigger, \
      "Select the signal source for front GPO 0 output") \
    X(FG_TRIGGEROUT_FRONT_GPO_0_POLARITY, 200418, Int32, RW, std::int32_t, 1, Trigger, \
      "Front GPO 0 signal polarity. Ignored if source is VCC or GND.") \
    X(FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, 200393, Int32, RW, std::int32_t, 2001, Trigger, \
      "Select the signal source for front GPO 1 output") \
    X(FG_TRIGGEROUT_FRONT_GPO_1_POLARITY, 200419, Int32, RW, std::int32_t, 1, Trigger, \
      "Front GPO 1 signal polarity. Ignored if source is VCC or GND.") \
    X(FG_DIGIO_OUTPUT, 14020, Int32, RW, std::int32_t, 3, Trigger, \
      "Set the output values on output number 3 and 7. This is a 2 bit value. One bit for each output. Bit 0 of the parameter refers to the value at output 3, while bit 1 refers to output 7. The parameter will overwrite parameters FG_TRIGGEROUT_GPO_0_SOURCE and FG_TRIGGEROUT_GPO_7_SOURCE. If these parameters are not set to VCC or GND this parameter will return value -1 as it cannot represent the value as a bitmask.") \
    X(FG_DIGIO_INPUT, 14010, Int32, RO, std::int32_t, 0, Trigger, \
      "Read the current state of all digital inputs. You can read the current state of these inputs using this parameter. LSB Bit 0 of the read value represents input 0, bit 1 represents input 1 and so on. Bits 0 to 7 use GPI 0 to 7. Front GPI 0 to 3 are represented by bits 8 to 11.") \
    X(FG_SIGNAL_ANALYZER_0_SOURCE, 200420, Int32, RW, std::int32_t, 2000, Trigger, \
      "Select the signal source analyzer module 0") \
    X(FG_SIGNAL_ANALYZER_0_POLARITY, 200421, Int32, RW, std::int32_t, 1, Trigger, \
      "Select the signal analyzer module 0 polarity") \
    X(FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT, 200422, Double, RO, double, 0, Trigger, \
      "Will return the last meassured period of the selected souce and polarity.") \
    X(FG_SIGNAL_ANALYZER_0_PERIOD_MAX, 200423, Double, RO, double, 0, Trigger, \
      "Will return the maximum meassured period of the selected souce and polarity after reset.") \
    X(FG_SIGNAL_ANALYZER_0_PERIOD_MIN, 200424, Double, RO, double, 0, Trigger, \
      "Will return the minimum meassured period of the selected souce and polarity after reset.") \
    X(FG_SIGNAL_ANALYZER_0_PULSE_COUNT, 200425, Int32, RO, std::int32_t, 0, Trigger, \
      "Returns the number of rising edges e.g. pulses of the selected source and polarity after reset.") \
    X(FG_SIGNAL_ANALYZER_1_SOURCE, 200430, Int32, RW, std::int32_t, 2100, Trigger, \
      "Select the signal source analyzer module 0") \
    X(FG_SIGNAL_ANALYZER_1_POLARITY, 200431, Int32, RW, std::int32_t, 1, Trigger, \
      "Select the signal analyzer module 0 polarity") \
    X(FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT, 200432, Double, RO, double, 0, Trigger, \
      "Will return the last meassured period of the selected souce and polarity.") \
    X(FG_SIGNAL_ANALYZER_1_PERIOD_MAX, 200433, Double, RO, double, 0, Trigger, \
      "Will return the maximum meassured period of the selected souce and polarity after reset.") \
    X(FG_SIGNAL_ANALYZER_1_PERIOD_MIN, 200434, Double, RO, double, 0, Trigger, \
      "Will return the minimum meassured period of the selected souce and polarity after reset.") \
    X(FG_SIGNAL_ANALYZER_1_PULSE_COUNT, 200435, Int32, RO, std::int32_t, 0, Trigger, \
      "Returns the number of rising edges e.g. pulses of the selected source and polarity after reset.") \
    X(FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE, 200439, Int64, RO, std::int64_t, 0, Trigger, \
      "Use this read only parameter to check the difference of the signal analyzer 0 and 1 pulse counter values (Analyzer 0 - Analyzer 1 value). This can be used to check for trigger lost signals if analyzer 0 will count the exsyc pulses and analyzer 1 the returned camera lines. In this case the difference is between 0 and 1 for sinle line cameras with no extra delay.") \
    X(FG_SIGNAL_ANALYZER_CLEAR, 200438, Int32, RW, std::int32_t, 1, Trigger, "Clear all measurement results. ") \
    X(FG_CUSTOM_SIGNAL_EVENT_0_SOURCE, 200440, Int32, RW, std::int32_t, 2000, Trigger, \
      "Select the signal source for the custom signal event 0") \
    X(FG_CUSTOM_SIGNAL_EVENT_0_POLARITY, 200441, Int32, RW, std::int32_t, 1, Trigger, \
      "Select the signal polarity for the custom signal event 0") \
    X(FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, 200442, Int32, RW, std::int32_t, 2002, Trigger, \
      "Select the signal source for the custom signal event 1") \
    X(FG_CUSTOM_SIGNAL_EVENT_1_POLARITY, 200443, Int32, RW, std::int32_t, 1, Trigger, \
      "Select the signal polarity for the custom signal event 1")
// clang-format on

ORBI_LINE_PARAMETERS(ORBI_ROW_COLUMNS)
ORBI_LINE_PARAMETERS(ORBI_ROW_FORM)

namespace orbi::line {

// This expansion stands inside orbi::line, unlike the two above, so each row's id constant becomes
// a name of this namespace. The handlers in line_trigger.cpp and lineInputNodes can then name
// FG_LINETRIGGERINSRC and the others unqualified.
ORBI_LINE_PARAMETERS(ORBI_ID_CONSTANT)

}  // namespace orbi::line
