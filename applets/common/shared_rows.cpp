// Dispatch rows of the SDK-parameter families that the area-scan and line-scan models share, one
// group per family and handler file. A row without handlers answers ERR_NOT_IMPLEMENTED.
#include "applets/common/applet_core.h"

namespace orbi::common {

namespace {

// clang-format off
const DispatchRow sharedRows[] = {
    // The SDK library's own parameters and the ones the dispatcher answers itself
    ORBI_ROW_ANSWERED(FG_APC_STOP_TIMEOUT, SdkOwn),
    ORBI_ROW_ANSWERED(FG_NR_OF_DMAS, SdkOwn),
    ORBI_ROW_ANSWERED(FG_NR_OF_CAMS, SdkOwn),
    ORBI_ROW_ANSWERED(FG_NR_OF_PROCESSES, ProcessCount),
    ORBI_ROW_ANSWERED(FG_DMA_PORT, SdkOwn),
    ORBI_ROW_ANSWERED(FG_CAM_PORT, SdkOwn),
    ORBI_ROW_ANSWERED(FG_TRANSFER_LEN, SdkOwn),
    ORBI_ROW_ANSWERED(FG_PARAM_DESCR, Description),

    // Board status, timeout and applet information
    ORBI_ROW_RW(FG_TIMEOUT, Int32, AppletCore),
    ORBI_ROW_RO(FG_CAMSTATUS, Int32, AppletCore),
    ORBI_ROW_RO(FG_CAMSTATUS_EXTENDED, Int32, AppletCore),
    ORBI_ROW_RO(FG_PIXELDEPTH, Int32, AppletCore),
    ORBI_ROW_RO(FG_APPLET_ID, String, AppletCore),
    ORBI_ROW_RO(FG_APPLET_BUILD_TIME, String, AppletCore),
    ORBI_ROW_RO(FG_APPLET_VERSION, Int32, AppletCore),
    ORBI_ROW_RO(FG_APPLET_REVISION, Int32, AppletCore),
    ORBI_ROW_RO(FG_DMASTATUS, Int32, AppletCore),
    ORBI_ROW_RO(FG_HAP_FILE, String, AppletCore),
    ORBI_ROW_RO(FG_FILLLEVEL, Int32, AppletCore),
    ORBI_ROW_RO(FG_OVERFLOW, Int32, AppletCore),
    ORBI_ROW_RO(FG_SYSTEMMONITOR_FPGA_TEMPERATURE, Double, AppletCore),
    ORBI_ROW_RO(FG_SYSTEMMONITOR_FPGA_VCC_INT, Double, AppletCore),
    ORBI_ROW_RO(FG_SYSTEMMONITOR_FPGA_VCC_AUX, Double, AppletCore),
    ORBI_ROW_RO(FG_SYSTEMMONITOR_FPGA_DNA, Int64, AppletCore),
    ORBI_ROW_RO_ARRAY(FG_SYSTEMMONITOR_CHANNEL_CURRENT, DoubleArray, AppletCore),
    ORBI_ROW_RO_ARRAY(FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, DoubleArray, AppletCore),
    ORBI_ROW_RO_ARRAY(FG_SYSTEMMONITOR_CHANNEL_STATE, Int32Array, AppletCore),
    ORBI_ROW_RO(FG_SYSTEMMONITOR_FPGA_VCC_BRAM, Double, AppletCore),
    ORBI_ROW_RO(FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH, Int32, AppletCore),
    ORBI_ROW_RO(FG_SYSTEMMONITOR_CURRENT_LINK_SPEED, Double, AppletCore),
    ORBI_ROW_RO(FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE, Int32, AppletCore),
    ORBI_ROW_RO(FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE, Int32, AppletCore),
    ORBI_ROW_RO(FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE, Int32, AppletCore),
    ORBI_ROW_RO(FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT, Int32, AppletCore),
    ORBI_ROW_RO(FG_ALTERNATIVE_BOARD_DETECTION, Int32, AppletCore),

    // Output format, bit shift and image selector
    ORBI_ROW_RW(FG_FORMAT, Int32, AppletCore),
    ORBI_ROW_RW(FG_BITALIGNMENT, Int32, AppletCore),
    ORBI_ROW_RW(FG_IMG_SELECT_PERIOD, Int32, AppletCore),
    ORBI_ROW_RW(FG_IMG_SELECT, Int32, AppletCore),
    ORBI_ROW_RW(FG_CUSTOM_BIT_SHIFT_RIGHT, Int32, AppletCore),

    // Image window, geometry and pixel format
    ORBI_ROW_RW(FG_PIXELFORMAT, Int32, AppletCore),
    ORBI_ROW_RW(FG_VANTAGEPOINT, Int32, AppletCore),
    ORBI_ROW_RW(FG_SENSORWIDTH, Int32, AppletCore),
    ORBI_ROW_RW(FG_SENSORHEIGHT, Int32, AppletCore),
    ORBI_ROW_RW(FG_WIDTH, Int32, AppletCore),
    ORBI_ROW_RW(FG_HEIGHT, Int32, AppletCore),
    ORBI_ROW_RW(FG_XOFFSET, Int32, AppletCore),
    ORBI_ROW_RW(FG_YOFFSET, Int32, AppletCore),

    // CXP trigger packet mode
    ORBI_ROW_RW(FG_CXP_TRIGGER_PACKET_MODE, Int32, AppletCore),

    // Camera simulator
    ORBI_ROW_RW(FG_CAMERASIMULATOR_ENABLE, Int32, AppletCore),
    ORBI_ROW_RO(FG_CAMERASIMULATOR_PASSIVE, Int32, AppletCore),
    ORBI_ROW_RO(FG_CAMERASIMULATOR_ACTIVE, Int32, AppletCore),
    ORBI_ROW_RW(FG_CAMERASIMULATOR_WIDTH, Int32, AppletCore),
    ORBI_ROW_RW(FG_CAMERASIMULATOR_LINE_GAP, Int32, AppletCore),
    ORBI_ROW_RW(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, Double, AppletCore),
    ORBI_ROW_RW(FG_CAMERASIMULATOR_HEIGHT, Int32, AppletCore),
    ORBI_ROW_RW(FG_CAMERASIMULATOR_FRAME_GAP, Int32, AppletCore),
    ORBI_ROW_RW(FG_CAMERASIMULATOR_PATTERN, Int32, AppletCore),
    ORBI_ROW_RW(FG_CAMERASIMULATOR_ROLL, Int32, AppletCore),
    ORBI_ROW_RW(FG_CAMERASIMULATOR_SELECT_MODE, Int32, AppletCore),
    ORBI_ROW_RW(FG_CAMERASIMULATOR_LINERATE, Double, AppletCore),
    ORBI_ROW_RW(FG_CAMERASIMULATOR_FRAMERATE, Double, AppletCore),
    ORBI_ROW_RW(FG_CAMERASIMULATOR_TRIGGER_MODE, Int32, AppletCore),
    ORBI_ROW_RW(FG_CAMERASIMULATOR_PATTERN_OFFSET, Int32, AppletCore),

    // Lookup table and processing
    ORBI_ROW_RW(FG_LUT_TYPE, Int32, AppletCore),
    ORBI_ROW_RW(FG_LUT_SAVE_FILE, String, AppletCore),
    ORBI_ROW_RW(FG_LUT_CUSTOM_FILE, String, AppletCore),
    ORBI_ROW_RW(FG_PROCESSING_GAIN, Double, AppletCore),
    ORBI_ROW_RW(FG_PROCESSING_GAMMA, Double, AppletCore),
    ORBI_ROW_RW(FG_PROCESSING_OFFSET, Double, AppletCore),
    ORBI_ROW_RW(FG_PROCESSING_INVERT, Int32, AppletCore),
    ORBI_ROW_RO(FG_LUT_IMPLEMENTATION_TYPE, Int32, AppletCore),
    ORBI_ROW_RO(FG_LUT_IN_BITS, Int32, AppletCore),
    ORBI_ROW_RO(FG_LUT_OUT_BITS, Int32, AppletCore),
    ORBI_ROW_RW_ARRAY(FG_LUT_VALUE_RED, Int32Array, AppletCore),
    ORBI_ROW_RW_ARRAY(FG_LUT_VALUE_GREEN, Int32Array, AppletCore),
    ORBI_ROW_RW_ARRAY(FG_LUT_VALUE_BLUE, Int32Array, AppletCore),
    ORBI_ROW_RW(FG_LUT_ENABLE, Int32, AppletCore),
    ORBI_ROW_RW_ARRAY(FG_LUT_VALUE, Int32Array, AppletCore),

    // White balance
    ORBI_ROW_RW(FG_SCALINGFACTOR_RED, Double, AppletCore),
    ORBI_ROW_RW(FG_SCALINGFACTOR_BLUE, Double, AppletCore),
    ORBI_ROW_RW(FG_SCALINGFACTOR_GREEN, Double, AppletCore),

    // Debug image injection
    ORBI_ROW_RW(FG_DEBUGFILE, String, AppletCore),
    ORBI_ROW_RW(FG_DEBUGSOURCE, Int32, AppletCore),
    ORBI_ROW_RW(FG_DEBUGINENABLE, Int32, AppletCore),
    ORBI_ROW_RW(FG_DEBUGINSERT, Int32, AppletCore),
    ORBI_ROW_RW(FG_DEBUGOUTENABLE, Int32, AppletCore),
    ORBI_ROW_RO(FG_DEBUGSOURCENAME, String, AppletCore),
    ORBI_ROW_RO(FG_DEBUGOUTXPOS, Int32, AppletCore),
    ORBI_ROW_RO(FG_DEBUGOUTYPOS, Int32, AppletCore),
    ORBI_ROW_RO(FG_DEBUGOUTPIXEL, Int32, AppletCore),
    ORBI_ROW_RW(FG_DEBUGWRITEPIXEL, Int64, AppletCore),
    ORBI_ROW_RW(FG_DEBUGWRITEFLAG, Int32, AppletCore),
    ORBI_ROW_RO(FG_DEBUGREADY, Int32, AppletCore),
    ORBI_ROW_RW(FG_DEBUGSAVECONFIG, String, AppletCore),
};
// clang-format on

}  // namespace

TableSpan<DispatchRow> sharedDispatchRows() {
    return spanOf(sharedRows);
}

}  // namespace orbi::common
