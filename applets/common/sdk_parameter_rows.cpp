// SDK-parameter rows that the area-scan and line-scan applets share, in list order within each
// group; each deliverable's list is a sequence of groups.
#include "applets/common/sdk_parameter_rows.h"

namespace orbi::common {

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

// Image geometry and buffer state.
// clang-format off
const SdkParameterRow sdkRowsImageWindow[] = {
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
};

// Output format, camera simulator and image selector.
const SdkParameterRow sdkRowsOutputAndSimulator[] = {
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

// The lookup-table switch of the RGB designs.
const SdkParameterRow sdkRowsLutEnable[] = {
    {"FG_LUT_ENABLE", 12030, "Switch the LUT and processing functionality on or off."},
};

// White balance of the RGB designs, gains in the order red, blue, green.
const SdkParameterRow sdkRowsRgbWhiteBalance[] = {
    {"FG_SCALINGFACTOR_RED", 13000, "Red gain of the Rgb white balancing."},
    {"FG_SCALINGFACTOR_BLUE", 13010, "Blue gain of the Rgb white balancing."},
    {"FG_SCALINGFACTOR_GREEN", 13030, "Green gain of the Rgb white balancing."},
};

// The one table of the grey designs.
const SdkParameterRow sdkRowsGreyLutValue[] = {
    {"FG_LUT_VALUE", 300001, "Field with LUT Values."},
};

}  // namespace orbi::common
