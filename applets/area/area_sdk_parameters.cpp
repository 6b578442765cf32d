// SDK-parameter rows that the area-scan applets share, in list order within each group.
#include "applets/area/area_tables.h"

namespace orbi::area {

// Identity, board status and the SDK library's own parameters (empty descriptions).
// clang-format off
const SdkParameterRow sdkRowsBase[] = {
    {"FG_TIMEOUT", 600,
     "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
    {"FG_APPLET_VERSION", 24020, "Returns the applet version."},
    {"FG_APPLET_REVISION", 24030, "Returns the applet revision."},
    {"FG_APPLET_ID", 24010, "Returns the applet id."},
    {"FG_APPLET_BUILD_TIME", 24011, "Returns the timestamp, the hardware applet file has been generated."},
    {"FG_HAP_FILE", 24108, "The name of the Hardware-Applet (HAP) file on which this Capsetta is based."},
    {"FG_DMASTATUS", 24092, "Returns the status of the DMA transmission."},
    {"FG_CAMSTATUS", 2000,
     "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest."},
    {"FG_CAMSTATUS_EXTENDED", 2050,
     "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB"},
    {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 200341, "Returns the current FPGA die temperature."},
    {"FG_SYSTEMMONITOR_FPGA_VCC_INT", 200342, "Returns the current FPGA internal Vcc."},
    {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", 200343, "Returns the current FPGA auxiliary Vcc."},
    {"FG_SYSTEMMONITOR_FPGA_VCC_BRAM", 200372, "Returns the current FPGA BRAM Vcc."},
    {"FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 200373, "Returns the current PCIe link width."},
    {"FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", 200374,
     "Returns the current PCIe link speed in Gibibyte (2^30 byte)."},
    {"FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", 200375,
     "Information if the PCIe link is generation 2 capable."},
    {"FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", 200376,
     "Information if the PCIe link partner is generation 2 capable."},
    {"FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", 200377, "Returns the PCIe trained payload size."},
    {"FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", 200378,
     "Information if the extension connector is present."},
    {"FG_ALTERNATIVE_BOARD_DETECTION", 200381,
     "Indicates if the grabber is configured for an alternative PCIe board detection algorithm."},
    {"FG_SYSTEMMONITOR_FPGA_DNA", 200349, "Returns the FPGA DNA."},
    {"FG_SYSTEMMONITOR_CHANNEL_CURRENT", 200350, "Returns the Channel Current."},
    {"FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", 200351, "Returns the Channel Voltage."},
    {"FG_SYSTEMMONITOR_CHANNEL_STATE", 200353, "Returns the Channel State."},
    {"FG_TRANSFER_LEN", 5210, ""},
    {"FG_NR_OF_PROCESSES", 3070, ""},
    {"FG_NR_OF_DMAS", 3050, ""},
    {"FG_NR_OF_CAMS", 3060, ""},
    {"FG_DMA_PORT", 3080, ""},
    {"FG_CAM_PORT", 3090, ""},
    {"FG_APC_STOP_TIMEOUT", 601, ""},
};
// clang-format on

// Camera link parameters; their place in the list differs between the designs.
// clang-format off
const SdkParameterRow sdkRowsCamera[] = {
    {"FG_PIXELFORMAT", 200368, "Camera pixel format according to Pixel Format Naming Convention (PFNC)."},
    {"FG_CXP_TRIGGER_PACKET_MODE", 200369,
     "Allows to send trigger rising edges only. Used for extreme trigger rates. This parameter can violate the CXP standard."},
};
// clang-format on

// Debug image injection.
const SdkParameterRow sdkRowsDebug[] = {
    {"FG_DEBUGSOURCE", 900001, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGSOURCENAME", 900006, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGINENABLE", 900002, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGFILE", 900000, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGINSERT", 900003, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGWRITEPIXEL", 900010, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGWRITEFLAG", 900011, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGOUTENABLE", 900004, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGOUTXPOS", 900007, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGOUTYPOS", 900008, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGOUTPIXEL", 900009, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGREADY", 900012, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGSAVECONFIG", 900013, "Debug-Interface, Internal Use ONLY."},
};

// Image geometry, output format, camera simulator and image selector.
// clang-format off
const SdkParameterRow sdkRowsImage[] = {
    {"FG_VANTAGEPOINT", 300112,
     "Vantage point. Use for mirroring. If VantagePoint is set to TopRight or BottomRight Width + XOffset must be smaller than SensorWidth. If VantagePoint is set to BottomLeft or BottomRight the Height + YOffset must be smaller than SensorHeight."},
    {"FG_SENSORWIDTH", 200220,
     "Sensor width in selected tap geometry. Value is ignored if vantage point = Top-Left. Available DRAM and SensorHeight limit the maximum SensorWidth."},
    {"FG_SENSORHEIGHT", 200221,
     "Sensor Height in selected tap geometry. Value is ignored if vantage point = TopLeft. Available DRAM and SensorWidth limit the maximum SensorHeight."},
    {"FG_WIDTH", 100,
     "Image width of the acquisition ROI. If VantagePoint is set to TopRight or BottomRight the With + XOffset must be smaller than the SensorWidth."},
    {"FG_HEIGHT", 200,
     "Image height of the acquisition ROI. If VantagePoint is set to BottomLeft or BottomRight the Height + YOffset must be smaller than the SensorHeight."},
    {"FG_XOFFSET", 300,
     "X-offset of the acquisition ROI. If VantagePoint is set to TopRight or BottomRight the With + XOffset must be smaller than the SensorWidth."},
    {"FG_YOFFSET", 400,
     "Y-offset of the acquisition ROI.If VantagePoint is set to BottomLeft or BottomRight the Height + YOffset must be smaller than the SensorHeight."},
    {"FG_FILLLEVEL", 110086, "Fill level of the buffers."},
    {"FG_OVERFLOW", 110087, "Signals if the image buffer is in overflow state."},
    {"FG_FORMAT", 700, "Pixel format of the output image."},
    {"FG_BITALIGNMENT", 4010, "Defines if the output data are right aligned or left aligned."},
    {"FG_PIXELDEPTH", 4000, "Internal processing bit depth of the applet."},
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396, "Define a custom right bit shift. Set FG_BITALIGNEMENT to custom."},
    {"FG_CAMERASIMULATOR_ENABLE", 30099,
     "Use internal frame generator or Camera input. Only 8 bit as pixel format is supported correctly."},
    {"FG_CAMERASIMULATOR_WIDTH", 30102,
     "Image width of camera simulator. Width is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value."},
    {"FG_CAMERASIMULATOR_LINE_GAP", 30105,
     "Gap between lines of camera simulator. Value is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value."},
    {"FG_CAMERASIMULATOR_HEIGHT", 200322, "Image height of camera simulator."},
    {"FG_CAMERASIMULATOR_FRAME_GAP", 200325, "Line Gap between frames of camera simulator."},
    {"FG_CAMERASIMULATOR_PATTERN", 200326, "Camera simulator pattern selector."},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", 200356,
     "Adds the defined value as an offset to the generated patterns."},
    {"FG_CAMERASIMULATOR_ROLL", 200327, "Select rolling or static pattern."},
    {"FG_CAMERASIMULATOR_SELECT_MODE", 200328, "Select input parameter for speed control."},
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106, "Defines the pixel frequency of the camera simulator."},
    {"FG_CAMERASIMULATOR_LINERATE", 200329, "Defines the line rate of the camera simulator."},
    {"FG_CAMERASIMULATOR_FRAMERATE", 200352, "Camera simulator framerate."},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", 200355, "Select the trigger module to trigger the camera simulator."},
    {"FG_CAMERASIMULATOR_ACTIVE", 30101, "Active parts for frequency generation."},
    {"FG_CAMERASIMULATOR_PASSIVE", 30100, "Passive part for frequency generation."},
    {"FG_IMG_SELECT_PERIOD", 25110,
     "Select the length of an image sequence. Only a single image of the sequence is grabbed."},
    {"FG_IMG_SELECT", 25111, "Defines which image in a sequence is grabbed."},
};
// clang-format on

// Lookup-table mode and widths.
const SdkParameterRow sdkRowsLut[] = {
    {"FG_LUT_TYPE", 110017, "Enables the LUT to be load with custom values or use the applet's processor."},
    {"FG_LUT_IMPLEMENTATION_TYPE", 300006, "Type of LUT implementation."},
    {"FG_LUT_IN_BITS", 300007, "Pixel bit depth at LUT input."},
    {"FG_LUT_OUT_BITS", 300008, "Pixel bit depth at LUT output."},
};

// The channel tables of the colour designs.
const SdkParameterRow sdkRowsColourLutValues[] = {
    {"FG_LUT_VALUE_RED", 300009, "Field with red LUT Values."},
    {"FG_LUT_VALUE_GREEN", 300010, "Field with green LUT Values."},
    {"FG_LUT_VALUE_BLUE", 300011, "Field with blue LUT Values."},
};

// Lookup-table files and processing.
const SdkParameterRow sdkRowsProcessing[] = {
    {"FG_LUT_CUSTOM_FILE", 300000, "Filename with custom lookup table values."},
    {"FG_LUT_SAVE_FILE", 110021, "Save current LUT configuration."},
    {"FG_PROCESSING_OFFSET", 300004, "Offset correction value. Available when LUT functionality is enabled."},
    {"FG_PROCESSING_GAIN", 300002, "Gain correction value. Available when LUT functionality is enabled."},
    {"FG_PROCESSING_GAMMA", 300003, "Gamma correction value. Available when LUT functionality is enabled."},
    {"FG_PROCESSING_INVERT", 300005, "Invert output. Available when LUT functionality is enabled."},
};

// Area trigger system and trigger outputs.
// clang-format off
const SdkParameterRow sdkRowsTrigger[] = {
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
// clang-format on

}  // namespace orbi::area
