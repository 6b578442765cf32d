// The tree nodes of the shared parameters (shared_parameters.h), one list per category, each in the
// tree order that both models keep. A model expands a list where that category's rows stand in its
// tree; a deliverable's own limits are edits in its overlay (deliverables/<Name>/node_rows.cpp).
//
// N(maker, category, name, display, ...)   one node (ORBI_NODE below): the row maker of
//                                           common::rows, the category, the parameter, its display
//                                           name, then the maker's arguments after the id (access,
//                                           range kind, limits...)
// Rows are separated by commas, so that a list stands as one element run in an initializer.
// A fact that differs between the models is written ORBI_AREA_OR_LINE(area, line); each model
// defines that macro to pick its own.
#pragma once

#include "applets/common/shared_limits.h"

// The one expansion of a node row, for these lists and a model's own rows alike: the row maker's
// call, with the category taken from the model's category enumeration, which each model names C,
// and the parameter's name and id both taken from its row, so that a misspelt name or another
// parameter's id does not compile. The id is looked up where the row stands: the expanding file
// sees the shared ids (common) and its model's own.
#define ORBI_NODE(maker, cat, name, display, ...) maker(C::cat, display, #name, name, __VA_ARGS__)

// clang-format off
#define ORBI_SHARED_COAXPRESS_NODES(N) \
    N(formatsRow, CoaXPress, FG_PIXELFORMAT, "Pixel Format", FULL, common::Entries::PixelFormats), \
    N(enumRow, CoaXPress, FG_CXP_TRIGGER_PACKET_MODE, "CXP Trigger Packet Mode", FULL, 1, common::cxpTriggerPacketModeTable)

#define ORBI_SHARED_SENSOR_GEOMETRY_NODES(N) \
    N(enumRow, SensorGeometry, FG_VANTAGEPOINT, "Vantage Point", RW, 1, common::vantagePointTable), \
    N(uint32Row, SensorGeometry, FG_SENSORWIDTH, "Sensor Width", RW, 2, ORBI_AREA_OR_LINE(16, 4), \
      ORBI_AREA_OR_LINE(16384, 65536), 1, "pixel"), \
    N(uint32Row, SensorGeometry, FG_SENSORHEIGHT, "Sensor Height", RW, 2, ORBI_AREA_OR_LINE(4, 1), \
      ORBI_AREA_OR_LINE(65535, 8388607), 1, "pixel")

#define ORBI_SHARED_ROI_NODES(N) \
    N(uint32Row, Roi, FG_WIDTH, "Width", RW, 2, ORBI_AREA_OR_LINE(16, 4), ORBI_AREA_OR_LINE(16384, 65536), \
      ORBI_AREA_OR_LINE(8, 4), "pixel"), \
    N(uint32Row, Roi, FG_HEIGHT, "Height", RW, 2, ORBI_AREA_OR_LINE(4, 1), ORBI_AREA_OR_LINE(65535, 8388607), 1, \
      "pixel"), \
    N(uint32Row, Roi, FG_XOFFSET, "XOffset", RW, 2, 0, ORBI_AREA_OR_LINE(16368, 65532), ORBI_AREA_OR_LINE(8, 4), \
      "pixel"), \
    N(uint32Row, Roi, FG_YOFFSET, "YOffset", RW, 2, 0, ORBI_AREA_OR_LINE(65534, 8388606), 1, "pixel")

#define ORBI_SHARED_OVERFLOW_NODES(N) \
    N(uint32Row, Overflow, FG_FILLLEVEL, "Buffer fill level", R, 1, 0, 100, 1, "%"), \
    N(uint32Row, Overflow, FG_OVERFLOW, "Buffer overflow", R, 1, 0, 1, 1, "")

#define ORBI_SHARED_IMAGE_SELECTOR_NODES(N) \
    N(uint32Row, ImageSelector, FG_IMG_SELECT_PERIOD, "Image select period", FULL, 1, \
      common::IMG_SELECT_PERIOD_MINIMUM, common::IMG_SELECT_PERIOD_MAXIMUM, 1, "image"), \
    N(uint32Row, ImageSelector, FG_IMG_SELECT, "Image select", FULL, 1, 0, common::IMG_SELECT_MAXIMUM, 1, "image")

// The lookup-table rows every deliverable has; the tables themselves and the switch are offered
// below for the deliverables that have them.
#define ORBI_SHARED_LOOKUP_TABLE_NODES(N) \
    N(enumRow, AppletProperties, FG_LUT_IMPLEMENTATION_TYPE, "LUT Implementation Type", R, 1, \
      common::lutImplementationTable), \
    N(uint32Row, AppletProperties, FG_LUT_IN_BITS, "LUT In Bits", R, 1, 0, 0, 0, "bit"), \
    N(uint32Row, AppletProperties, FG_LUT_OUT_BITS, "LUT Out Bits", R, 1, 0, 0, 0, "bit"), \
    N(enumRow, LookupTable, FG_LUT_TYPE, "Type", FULL, 1, common::lutTypeTable), \
    N(stringRow, LookupTable, FG_LUT_CUSTOM_FILE, "Load File", FULL, 1, "*.lut"), \
    N(stringRow, LookupTable, FG_LUT_SAVE_FILE, "Save File", FULL, 1, "*.lut")

#define ORBI_SHARED_PROCESSING_NODES(N) \
    N(doubleRow, Processing, FG_PROCESSING_OFFSET, "Offset", FULL, 1, common::PROCESSING_OFFSET_MINIMUM, \
      common::PROCESSING_OFFSET_MAXIMUM, EPS), \
    N(doubleRow, Processing, FG_PROCESSING_GAIN, "Gain", FULL, 1, 0.0, common::PROCESSING_GAIN_MAXIMUM, EPS), \
    N(doubleRow, Processing, FG_PROCESSING_GAMMA, "Gamma", FULL, 1, common::PROCESSING_GAMMA_MINIMUM, \
      common::PROCESSING_GAMMA_MAXIMUM, EPS), \
    N(enumRow, Processing, FG_PROCESSING_INVERT, "Invert", FULL, 1, common::onOffTable)

#define ORBI_SHARED_OUTPUT_FORMAT_NODES(N) \
    N(formatsRow, OutputFormat, FG_FORMAT, "Output Format", RW, common::Entries::OutputFormats), \
    N(enumRow, OutputFormat, FG_BITALIGNMENT, "Alignment", FULL, 1, common::bitAlignmentTable), \
    N(uint32Row, OutputFormat, FG_PIXELDEPTH, "Pixel Depth", R, 1, 0, 128, 1, "bit"), \
    N(uint32Row, OutputFormat, FG_CUSTOM_BIT_SHIFT_RIGHT, "Bit Shift Right", FULL, 2, 0, 15, 1, "bit")

#define ORBI_SHARED_CAMERA_SIMULATOR_NODES(N) \
    N(enumRow, CameraSimulator, FG_CAMERASIMULATOR_ENABLE, "Image Source", FULL, 1, common::imageSourceTable), \
    N(uint32Row, CameraSimulator, FG_CAMERASIMULATOR_WIDTH, "Width", FULL, 2, 1, 131088, 1, "pixel"), \
    N(uint32Row, CameraSimulator, FG_CAMERASIMULATOR_LINE_GAP, "Line Gap", FULL, 2, 0, 131088, 1, "pixel"), \
    N(uint32Row, CameraSimulator, FG_CAMERASIMULATOR_HEIGHT, "Height", FULL, 2, 1, 65536, 1, "pixel"), \
    N(uint32Row, CameraSimulator, FG_CAMERASIMULATOR_FRAME_GAP, "Frame Gap", FULL, 2, 0, 65536, 1, "pixel"), \
    N(enumRow, CameraSimulator, FG_CAMERASIMULATOR_PATTERN, "Pattern", FULL, 1, common::simulatorPatternTable), \
    N(uint32Row, CameraSimulator, FG_CAMERASIMULATOR_PATTERN_OFFSET, "Pattern Offset", FULL, 2, 0, \
      common::PATTERN_OFFSET_MAXIMUM, 1, "pixel value"), \
    N(enumRow, CameraSimulator, FG_CAMERASIMULATOR_ROLL, "Roll", FULL, 1, common::onOffTable), \
    N(enumRow, CameraSimulator, FG_CAMERASIMULATOR_SELECT_MODE, "Speed Mode", FULL, 1, \
      common::simulatorSpeedModeTable), \
    N(doubleRow, CameraSimulator, FG_CAMERASIMULATOR_PIXEL_FREQUENCY, "Pixel Frequency", FULL, 2, 0.0, 4000.0, EPS, \
      "MHz"), \
    N(doubleRow, CameraSimulator, FG_CAMERASIMULATOR_LINERATE, "Line Rate", FULL, 2, 0.1, 10000000.0, EPS, "Hz"), \
    N(doubleRow, CameraSimulator, FG_CAMERASIMULATOR_FRAMERATE, "Framerate", FULL, 2, 0.1, 10000000.0, EPS, "Hz"), \
    N(enumRow, CameraSimulator, FG_CAMERASIMULATOR_TRIGGER_MODE, "Trigger Mode", FULL, 1, \
      common::simulatorTriggerModeTable), \
    N(uint32Row, CameraSimulator, FG_CAMERASIMULATOR_ACTIVE, "Active Parts", R, 1, ORBI_AREA_OR_LINE(4, 1), 2000, 1, \
      "pixel"), \
    N(uint32Row, CameraSimulator, FG_CAMERASIMULATOR_PASSIVE, "Passive Parts", R, 1, ORBI_AREA_OR_LINE(4, 1), 2000, \
      1, "pixel")

#define ORBI_SHARED_DEBUG_NODES(N) \
    N(enumRow, DebugInput, FG_DEBUGINENABLE, "Debug Input Mode", FULL, 1, common::onOffTable), \
    N(stringRow, DebugInput, FG_DEBUGFILE, "Debug File", FULL, 1, ""), \
    N(enumRow, DebugInput, FG_DEBUGINSERT, "Debug Insert Image", FULL, 1, common::applyTable), \
    N(uint64Row, DebugInput, FG_DEBUGWRITEPIXEL, "Debug Write Pixel", FULL, 2, 0, MAX_57_BITS, 1), \
    N(enumRow, DebugInput, FG_DEBUGWRITEFLAG, "Debug Write Flag", FULL, 1, common::debugWriteFlagTable), \
    N(enumRow, DebugInput, FG_DEBUGREADY, "Debug Write Ready", R, 1, common::yesNoTable), \
    N(enumRow, DebugOutput, FG_DEBUGOUTENABLE, "Debug Output Mode", FULL, 1, common::onOffTable), \
    N(uint32Row, DebugOutput, FG_DEBUGOUTXPOS, "Debug Output XPosition", R, 1, ORBI_AREA_OR_LINE(16, 4), \
      ORBI_AREA_OR_LINE(16384, 65536), 1, "pixel"), \
    N(uint32Row, DebugOutput, FG_DEBUGOUTYPOS, "Debug Output YPosition", R, 1, ORBI_AREA_OR_LINE(4, 1), \
      ORBI_AREA_OR_LINE(65535, 8388607), 1, "pixel"), \
    N(uint32Row, DebugOutput, FG_DEBUGOUTPIXEL, "Debug Output Pixel", R, 2, 0, 4294967295u, 1, "pixel"), \
    N(uint32Row, Debug, FG_DEBUGSOURCE, "Debug Source", FULL, 2, 0, 10, 1), \
    N(stringRow, Debug, FG_DEBUGSOURCENAME, "Debug Source Name", R, 1, ""), \
    N(stringRow, Debug, FG_DEBUGSAVECONFIG, "Debug Save Config", FULL, 1, "*.tcf")

#define ORBI_SHARED_MISCELLANEOUS_NODES(N) \
    N(uint32Row, Miscellaneous, FG_TIMEOUT, "Timeout", FULL, 1, common::TIMEOUT_MINIMUM, common::TIMEOUT_MAXIMUM, 1, \
      "seconds"), \
    N(uint32Row, Miscellaneous, FG_APPLET_VERSION, "Applet version", R, 1, 0, 0, 0), \
    N(uint32Row, Miscellaneous, FG_APPLET_REVISION, "Applet revision", R, 1, 0, 0, 0), \
    N(stringRow, Miscellaneous, FG_APPLET_ID, "Applet Id", R, 1, ""), \
    N(stringRow, Miscellaneous, FG_APPLET_BUILD_TIME, "Build Time", R, 1, ""), \
    N(stringRow, Miscellaneous, FG_HAP_FILE, "HAP file", R, 1, "*.hap"), \
    N(uint32Row, Miscellaneous, FG_DMASTATUS, "DMA Status", R, 1, 0, 0, 0), \
    N(uint32Row, Miscellaneous, FG_CAMSTATUS, "Camera Status", R, 1, 0, 1, 1), \
    N(uint32Row, Miscellaneous, FG_CAMSTATUS_EXTENDED, "Camera Status Extended", R, 1, 0, 255, 1), \
    N(doubleRow, Miscellaneous, FG_SYSTEMMONITOR_FPGA_TEMPERATURE, "FGPA Temperature", R, 1, 0.0, 1000.0, 0.0, \
      "Celsius"), \
    N(doubleRow, Miscellaneous, FG_SYSTEMMONITOR_FPGA_VCC_INT, "FGPA Vcc Int", R, 1, -1000.0, 1000.0, 0.0, "V"), \
    N(doubleRow, Miscellaneous, FG_SYSTEMMONITOR_FPGA_VCC_AUX, "FGPA Vcc Aux", R, 1, -1000.0, 1000.0, 0.0, "V"), \
    N(doubleRow, Miscellaneous, FG_SYSTEMMONITOR_FPGA_VCC_BRAM, "FGPA Vcc BRAM", R, 1, -1000.0, 1000.0, 0.0, "V"), \
    N(uint32Row, Miscellaneous, FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH, "Current Link Width", R, 1, 0, 15, 0, "lanes"), \
    N(doubleRow, Miscellaneous, FG_SYSTEMMONITOR_CURRENT_LINK_SPEED, "Current Link Speed", R, 1, 0.0, 1000.0, 0.0, \
      "GB/s"), \
    N(enumRow, Miscellaneous, FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE, "PCIe Link Gen 2 Capable", R, 1, \
      common::yesNoTable), \
    N(enumRow, Miscellaneous, FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE, "PCIe Link Partner Gen 2 Capable", R, \
      1, common::yesNoTable), \
    N(uint32Row, Miscellaneous, FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE, "PCIe Trained Payload Size", R, 1, 0, \
      15, 0, "byte"), \
    N(enumRow, Miscellaneous, FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT, "Extension Connector Present", R, 1, \
      common::yesNoTable), \
    N(enumRow, Miscellaneous, FG_ALTERNATIVE_BOARD_DETECTION, "Alternative Board Detection", R, 1, \
      common::onOffTable), \
    N(uint64Row, Miscellaneous, FG_SYSTEMMONITOR_FPGA_DNA, "FPGA DNA", R, 1, 0, MAX_57_BITS, 0), \
    N(doubleArrayRow, Miscellaneous, FG_SYSTEMMONITOR_CHANNEL_CURRENT, "Channel Current", R, 1, 1, -100000.0, \
      100000.0, 0.0, "A"), \
    N(doubleArrayRow, Miscellaneous, FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, "Channel Voltage", R, 1, 1, -100000.0, \
      100000.0, 0.0, "V"), \
    N(uint32ArrayRow, Miscellaneous, FG_SYSTEMMONITOR_CHANNEL_STATE, "Channel State", R, 1, 1, 0, 100000, 1)

// The categories that close both models' trees, after the model's own trigger rows, in tree order.
#define ORBI_SHARED_CLOSING_NODES(N) \
    ORBI_SHARED_OVERFLOW_NODES(N), ORBI_SHARED_IMAGE_SELECTOR_NODES(N), ORBI_SHARED_LOOKUP_TABLE_NODES(N), \
    ORBI_SHARED_PROCESSING_NODES(N), ORBI_SHARED_OUTPUT_FORMAT_NODES(N), ORBI_SHARED_CAMERA_SIMULATOR_NODES(N), \
    ORBI_SHARED_DEBUG_NODES(N), ORBI_SHARED_MISCELLANEOUS_NODES(N)

// Nodes of shared parameters that only some deliverables build; a deliverable places them with its
// overlay. The white-balance gains stand in registry order.
#define ORBI_SHARED_OPTIONAL_NODES(N) \
    N(doubleRow, WhiteBalance, FG_SCALINGFACTOR_RED, "Red Gain", FULL, 1, 0.0, \
      common::WHITE_BALANCE_GAIN_MAXIMUM, common::WHITE_BALANCE_GAIN_STEP), \
    N(doubleRow, WhiteBalance, FG_SCALINGFACTOR_BLUE, "Blue Gain", FULL, 1, 0.0, \
      common::WHITE_BALANCE_GAIN_MAXIMUM, common::WHITE_BALANCE_GAIN_STEP), \
    N(doubleRow, WhiteBalance, FG_SCALINGFACTOR_GREEN, "Green Gain", FULL, 1, 0.0, \
      common::WHITE_BALANCE_GAIN_MAXIMUM, common::WHITE_BALANCE_GAIN_STEP), \
    N(enumRow, LookupTable, FG_LUT_ENABLE, "Enabled", FULL, 1, common::onOffTable), \
    N(uint32ArrayRow, LookupTable, FG_LUT_VALUE_RED, "Red LUT Values", FULL, 1, 16384, 0, 65535, 1), \
    N(uint32ArrayRow, LookupTable, FG_LUT_VALUE_GREEN, "Green LUT Values", FULL, 1, 16384, 0, 65535, 1), \
    N(uint32ArrayRow, LookupTable, FG_LUT_VALUE_BLUE, "Blue LUT Values", FULL, 1, 16384, 0, 65535, 1), \
    N(uint32ArrayRow, LookupTable, FG_LUT_VALUE, "LUT Values", FULL, 1, 65536, 0, 65535, 1)
// clang-format on
