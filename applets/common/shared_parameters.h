// The SDK parameters that the area-scan and line-scan models share, one row each, in registry
// order within each registry group. Everything else about them is derived from these rows: the
// id enumerators (sdk_ids.h), the registry rows (sdk_parameter_rows.h), the dispatch rows
// (shared_rows.cpp), the handler declarations and the cached members with their start values
// (applet_core.h). Their tree nodes stand in shared_nodes.h.
//
// X(name, id, form, handlers, type, start, group, description)
//   form      how the value travels (ValueForm)
//   handlers  ANSWERED (the dispatcher answers it), RO, RW, RO_ARRAY or RW_ARRAY
//   type      the value's C++ type (char for a string, the element record for an array)
//   start     a read-write parameter's cached value before any setter
//   group     the registry group that lists it (RegistryGroup), None for no registry row
#pragma once

#include "applets/common/parameter_expansion.h"

// clang-format off
#define ORBI_SHARED_PARAMETERS(X) \
    X(FG_TIMEOUT, 600, Int32, RW, std::int32_t, 1000000, Base, \
      "Internal framegrabber image timeout. This is independend of the runtime timeout value.") \
    X(FG_APPLET_VERSION, 24020, Int32, RO, std::int32_t, 0, Base, "Returns the applet version.") \
    X(FG_APPLET_REVISION, 24030, Int32, RO, std::int32_t, 0, Base, "Returns the applet revision.") \
    X(FG_APPLET_ID, 24010, String, RO, char, "", Base, "Returns the applet id.") \
    X(FG_APPLET_BUILD_TIME, 24011, String, RO, char, "", Base, \
      "Returns the timestamp, the hardware applet file has been generated.") \
    X(FG_HAP_FILE, 24108, String, RO, char, "", Base, \
      "The name of the Hardware-Applet (HAP) file on which this Capsetta is based.") \
    X(FG_DMASTATUS, 24092, Int32, RO, std::int32_t, 0, Base, "Returns the status of the DMA transmission.") \
    X(FG_CAMSTATUS, 2000, Int32, RO, std::int32_t, 0, Base, \
      "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest.") \
    X(FG_CAMSTATUS_EXTENDED, 2050, Int32, RO, std::int32_t, 0, Base, \
      "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB") \
    X(FG_SYSTEMMONITOR_FPGA_TEMPERATURE, 200341, Double, RO, double, 0, Base, \
      "Returns the current FPGA die temperature.") \
    X(FG_SYSTEMMONITOR_FPGA_VCC_INT, 200342, Double, RO, double, 0, Base, "Returns the current FPGA internal Vcc.") \
    X(FG_SYSTEMMONITOR_FPGA_VCC_AUX, 200343, Double, RO, double, 0, Base, "Returns the current FPGA auxiliary Vcc.") \
    X(FG_SYSTEMMONITOR_FPGA_VCC_BRAM, 200372, Double, RO, double, 0, Base, "Returns the current FPGA BRAM Vcc.") \
    X(FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH, 200373, Int32, RO, std::int32_t, 0, Base, \
      "Returns the current PCIe link width.") \
    X(FG_SYSTEMMONITOR_CURRENT_LINK_SPEED, 200374, Double, RO, double, 0, Base, \
      "Returns the current PCIe link speed in Gibibyte (2^30 byte).") \
    X(FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE, 200375, Int32, RO, std::int32_t, 0, Base, \
      "Information if the PCIe link is generation 2 capable.") \
    X(FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE, 200376, Int32, RO, std::int32_t, 0, Base, \
      "Information if the PCIe link partner is generation 2 capable.") \
    X(FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE, 200377, Int32, RO, std::int32_t, 0, Base, \
      "Returns the PCIe trained payload size.") \
    X(FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT, 200378, Int32, RO, std::int32_t, 0, Base, \
      "Information if the extension connector is present.") \
    X(FG_ALTERNATIVE_BOARD_DETECTION, 200381, Int32, RO, std::int32_t, 0, Base, \
      "Indicates if the grabber is configured for an alternative PCIe board detection algorithm.") \
    X(FG_SYSTEMMONITOR_FPGA_DNA, 200349, Int64, RO, std::uint64_t, 0, Base, "Returns the FPGA DNA.") \
    X(FG_SYSTEMMONITOR_CHANNEL_CURRENT, 200350, DoubleArray, RO_ARRAY, PortValue, 0, Base, \
      "Returns the Channel Current.") \
    X(FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, 200351, DoubleArray, RO_ARRAY, PortValue, 0, Base, \
      "Returns the Channel Voltage.") \
    X(FG_SYSTEMMONITOR_CHANNEL_STATE, 200353, Int32Array, RO_ARRAY, PortState, 0, Base, \
      "Returns the Channel State.") \
    X(FG_TRANSFER_LEN, 5210, SdkOwn, ANSWERED, void, 0, Base, "") \
    X(FG_NR_OF_PROCESSES, 3070, ProcessCount, ANSWERED, void, 0, Base, "") \
    X(FG_NR_OF_DMAS, 3050, SdkOwn, ANSWERED, void, 0, Base, "") \
    X(FG_NR_OF_CAMS, 3060, SdkOwn, ANSWERED, void, 0, Base, "") \
    X(FG_DMA_PORT, 3080, SdkOwn, ANSWERED, void, 0, Base, "") \
    X(FG_CAM_PORT, 3090, SdkOwn, ANSWERED, void, 0, Base, "") \
    X(FG_APC_STOP_TIMEOUT, 601, SdkOwn, ANSWERED, void, 0, Base, "") \
    \
    X(FG_PIXELFORMAT, 200368, Int32, RW, std::int32_t, 0, Camera, \
      "Camera pixel format according to Pixel Format Naming Convention (PFNC).") \
    X(FG_CXP_TRIGGER_PACKET_MODE, 200369, Int32, RW, std::int32_t, 0, Camera, \
      "Allows to send trigger rising edges only. Used for extreme trigger rates. This parameter can violate the CXP standard.") \
    \
    X(FG_DEBUGSOURCE, 900001, Int32, RW, std::int32_t, 0, Debug, "Debug-Interface, Internal Use ONLY.") \
    X(FG_DEBUGSOURCENAME, 900006, String, RO, char, "", Debug, "Debug-Interface, Internal Use ONLY.") \
    X(FG_DEBUGINENABLE, 900002, Int32, RW, std::int32_t, 0, Debug, "Debug-Interface, Internal Use ONLY.") \
    X(FG_DEBUGFILE, 900000, String, RW, char, "", Debug, "Debug-Interface, Internal Use ONLY.") \
    X(FG_DEBUGINSERT, 900003, Int32, RW, std::int32_t, 1, Debug, "Debug-Interface, Internal Use ONLY.") \
    X(FG_DEBUGWRITEPIXEL, 900010, Int64, RW, std::uint64_t, 0, Debug, "Debug-Interface, Internal Use ONLY.") \
    X(FG_DEBUGWRITEFLAG, 900011, Int32, RW, std::int32_t, 0, Debug, "Debug-Interface, Internal Use ONLY.") \
    X(FG_DEBUGOUTENABLE, 900004, Int32, RW, std::int32_t, 0, Debug, "Debug-Interface, Internal Use ONLY.") \
    X(FG_DEBUGOUTXPOS, 900007, Int32, RO, std::int32_t, 0, Debug, "Debug-Interface, Internal Use ONLY.") \
    X(FG_DEBUGOUTYPOS, 900008, Int32, RO, std::int32_t, 0, Debug, "Debug-Interface, Internal Use ONLY.") \
    X(FG_DEBUGOUTPIXEL, 900009, Int32, RO, std::int32_t, 0, Debug, "Debug-Interface, Internal Use ONLY.") \
    X(FG_DEBUGREADY, 900012, Int32, RO, std::int32_t, 0, Debug, "Debug-Interface, Internal Use ONLY.") \
    X(FG_DEBUGSAVECONFIG, 900013, String, RW, char, "", Debug, "Debug-Interface, Internal Use ONLY.") \
    \
    X(FG_VANTAGEPOINT, 300112, Int32, RW, std::int32_t, 0, ImageWindow, \
      "Vantage point. Use for mirroring. If VantagePoint is set to TopRight or BottomRight Width + XOffset must be smaller than SensorWidth. If VantagePoint is set to BottomLeft or BottomRight the Height + YOffset must be smaller than SensorHeight.") \
    X(FG_SENSORWIDTH, 200220, Int32, RW, std::int32_t, 1024, ImageWindow, \
      "Sensor width in selected tap geometry. Value is ignored if vantage point = Top-Left. Available DRAM and SensorHeight limit the maximum SensorWidth.") \
    X(FG_SENSORHEIGHT, 200221, Int32, RW, std::int32_t, 1024, ImageWindow, \
      "Sensor Height in selected tap geometry. Value is ignored if vantage point = TopLeft. Available DRAM and SensorWidth limit the maximum SensorHeight.") \
    X(FG_WIDTH, 100, Int32, RW, std::int32_t, 1024, ImageWindow, \
      "Image width of the acquisition ROI. If VantagePoint is set to TopRight or BottomRight the With + XOffset must be smaller than the SensorWidth.") \
    X(FG_HEIGHT, 200, Int32, RW, std::int32_t, 1024, ImageWindow, \
      "Image height of the acquisition ROI. If VantagePoint is set to BottomLeft or BottomRight the Height + YOffset must be smaller than the SensorHeight.") \
    X(FG_XOFFSET, 300, Int32, RW, std::int32_t, 0, ImageWindow, \
      "X-offset of the acquisition ROI. If VantagePoint is set to TopRight or BottomRight the With + XOffset must be smaller than the SensorWidth.") \
    X(FG_YOFFSET, 400, Int32, RW, std::int32_t, 0, ImageWindow, \
      "Y-offset of the acquisition ROI.If VantagePoint is set to BottomLeft or BottomRight the Height + YOffset must be smaller than the SensorHeight.") \
    X(FG_FILLLEVEL, 110086, Int32, RO, std::int32_t, 0, ImageWindow, "Fill level of the buffers.") \
    X(FG_OVERFLOW, 110087, Int32, RO, std::int32_t, 0, ImageWindow, "Signals if the image buffer is in overflow state.") \
    \
    X(FG_FORMAT, 700, Int32, RW, std::int32_t, 0, OutputAndSimulator, "Pixel format of the output image.") \
    X(FG_BITALIGNMENT, 4010, Int32, RW, std::int32_t, 1, OutputAndSimulator, \
      "Defines if the output data are right aligned or left aligned.") \
    X(FG_PIXELDEPTH, 4000, Int32, RO, std::int32_t, 0, OutputAndSimulator, "Internal processing bit depth of the applet.") \
    X(FG_CUSTOM_BIT_SHIFT_RIGHT, 200396, Int32, RW, std::int32_t, 0, OutputAndSimulator, \
      "Define a custom right bit shift. Set FG_BITALIGNEMENT to custom.") \
    X(FG_CAMERASIMULATOR_ENABLE, 30099, Int32, RW, std::int32_t, 0, OutputAndSimulator, \
      "Use internal frame generator or Camera input. Only 8 bit as pixel format is supported correctly.") \
    X(FG_CAMERASIMULATOR_WIDTH, 30102, Int32, RW, std::int32_t, 1024, OutputAndSimulator, \
      "Image width of camera simulator. Width is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value.") \
    X(FG_CAMERASIMULATOR_LINE_GAP, 30105, Int32, RW, std::int32_t, 0, OutputAndSimulator, \
      "Gap between lines of camera simulator. Value is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value.") \
    X(FG_CAMERASIMULATOR_HEIGHT, 200322, Int32, RW, std::int32_t, 1024, OutputAndSimulator, \
      "Image height of camera simulator.") \
    X(FG_CAMERASIMULATOR_FRAME_GAP, 200325, Int32, RW, std::int32_t, 0, OutputAndSimulator, \
      "Line Gap between frames of camera simulator.") \
    X(FG_CAMERASIMULATOR_PATTERN, 200326, Int32, RW, std::int32_t, 3, OutputAndSimulator, \
      "Camera simulator pattern selector.") \
    X(FG_CAMERASIMULATOR_PATTERN_OFFSET, 200356, Int32, RW, std::int32_t, 0, OutputAndSimulator, \
      "Adds the defined value as an offset to the generated patterns.") \
    X(FG_CAMERASIMULATOR_ROLL, 200327, Int32, RW, std::int32_t, 1, OutputAndSimulator, "Select rolling or static pattern.") \
    X(FG_CAMERASIMULATOR_SELECT_MODE, 200328, Int32, RW, std::int32_t, 2, OutputAndSimulator, \
      "Select input parameter for speed control.") \
    X(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 30106, Double, RW, double, 40.0, OutputAndSimulator, \
      "Defines the pixel frequency of the camera simulator.") \
    X(FG_CAMERASIMULATOR_LINERATE, 200329, Double, RW, double, 10240.0, OutputAndSimulator, \
      "Defines the line rate of the camera simulator.") \
    X(FG_CAMERASIMULATOR_FRAMERATE, 200352, Double, RW, double, 10.0, OutputAndSimulator, "Camera simulator framerate.") \
    X(FG_CAMERASIMULATOR_TRIGGER_MODE, 200355, Int32, RW, std::int32_t, 0, OutputAndSimulator, \
      "Select the trigger module to trigger the camera simulator.") \
    X(FG_CAMERASIMULATOR_ACTIVE, 30101, Int32, RO, std::int32_t, 0, OutputAndSimulator, \
      "Active parts for frequency generation.") \
    X(FG_CAMERASIMULATOR_PASSIVE, 30100, Int32, RO, std::int32_t, 0, OutputAndSimulator, \
      "Passive part for frequency generation.") \
    X(FG_IMG_SELECT_PERIOD, 25110, Int32, RW, std::int32_t, 1, OutputAndSimulator, \
      "Select the length of an image sequence. Only a single image of the sequence is grabbed.") \
    X(FG_IMG_SELECT, 25111, Int32, RW, std::int32_t, 0, OutputAndSimulator, "Defines which image in a sequence is grabbed.") \
    \
    X(FG_LUT_TYPE, 110017, Int32, RW, std::int32_t, 3, Lut, \
      "Enables the LUT to be load with custom values or use the applet's processor.") \
    X(FG_LUT_IMPLEMENTATION_TYPE, 300006, Int32, RO, std::int32_t, 0, Lut, "Type of LUT implementation.") \
    X(FG_LUT_IN_BITS, 300007, Int32, RO, std::int32_t, 0, Lut, "Pixel bit depth at LUT input.") \
    X(FG_LUT_OUT_BITS, 300008, Int32, RO, std::int32_t, 0, Lut, "Pixel bit depth at LUT output.") \
    \
    X(FG_LUT_VALUE_RED, 300009, Int32Array, RW_ARRAY, LutElement, 0, ColourLutValues, "Field with red LUT Values.") \
    X(FG_LUT_VALUE_GREEN, 300010, Int32Array, RW_ARRAY, LutElement, 0, ColourLutValues, "Field with green LUT Values.") \
    X(FG_LUT_VALUE_BLUE, 300011, Int32Array, RW_ARRAY, LutElement, 0, ColourLutValues, "Field with blue LUT Values.") \
    \
    X(FG_LUT_CUSTOM_FILE, 300000, String, RW, char, "", Processing, "Filename with custom lookup table values.") \
    X(FG_LUT_SAVE_FILE, 110021, String, RW, char, "", Processing, "Save current LUT configuration.") \
    X(FG_PROCESSING_OFFSET, 300004, Double, RW, double, 0.0, Processing, \
      "Offset correction value. Available when LUT functionality is enabled.") \
    X(FG_PROCESSING_GAIN, 300002, Double, RW, double, 1.0, Processing, \
      "Gain correction value. Available when LUT functionality is enabled.") \
    X(FG_PROCESSING_GAMMA, 300003, Double, RW, double, 1.0, Processing, \
      "Gamma correction value. Available when LUT functionality is enabled.") \
    X(FG_PROCESSING_INVERT, 300005, Int32, RW, std::int32_t, 0, Processing, \
      "Invert output. Available when LUT functionality is enabled.") \
    \
    X(FG_LUT_ENABLE, 12030, Int32, RW, std::int32_t, 0, LutEnable, "Switch the LUT and processing functionality on or off.") \
    \
    X(FG_SCALINGFACTOR_RED, 13000, Double, RW, double, 1.0, RgbWhiteBalance, "Red gain of the Rgb white balancing.") \
    X(FG_SCALINGFACTOR_BLUE, 13010, Double, RW, double, 1.0, RgbWhiteBalance, "Blue gain of the Rgb white balancing.") \
    X(FG_SCALINGFACTOR_GREEN, 13030, Double, RW, double, 1.0, RgbWhiteBalance, "Green gain of the Rgb white balancing.") \
    \
    X(FG_LUT_VALUE, 300001, Int32Array, RW_ARRAY, LutElement, 0, GreyLutValue, "Field with LUT Values.") \
    \
    X(FG_PARAM_DESCR, 24114, Description, ANSWERED, void, 0, None, "")
// clang-format on

ORBI_SHARED_PARAMETERS(ORBI_ROW_COLUMNS)
