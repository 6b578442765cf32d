// What the line-scan deliverables list: Ombrelt's SDK parameters in list order, and Kivvel's
// derived from them by what the grey applet leaves out, adds and moves.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace line_test {

using NameAndId = std::pair<std::string, std::int32_t>;

// Built on the first call and returned by reference, so kivvelParameters and parametersOf both
// start from these same rows. Each pair is a parameter name and its id. The row order is the order
// the exports are expected to list them, so moving a row changes what the tests expect.
inline const std::vector<NameAndId>& ombreltParameters() {
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe. Later calls reuse the same vector.
    static const std::vector<NameAndId> rows = {
        {"FG_TIMEOUT", 600},
        {"FG_APPLET_VERSION", 24020},
        {"FG_APPLET_REVISION", 24030},
        {"FG_APPLET_ID", 24010},
        {"FG_APPLET_BUILD_TIME", 24011},
        {"FG_HAP_FILE", 24108},
        {"FG_DMASTATUS", 24092},
        {"FG_CAMSTATUS", 2000},
        {"FG_CAMSTATUS_EXTENDED", 2050},
        {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 200341},
        {"FG_SYSTEMMONITOR_FPGA_VCC_INT", 200342},
        {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", 200343},
        {"FG_SYSTEMMONITOR_FPGA_VCC_BRAM", 200372},
        {"FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 200373},
        {"FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", 200374},
        {"FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", 200375},
        {"FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", 200376},
        {"FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", 200377},
        {"FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", 200378},
        {"FG_ALTERNATIVE_BOARD_DETECTION", 200381},
        {"FG_SYSTEMMONITOR_FPGA_DNA", 200349},
        {"FG_SYSTEMMONITOR_CHANNEL_CURRENT", 200350},
        {"FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", 200351},
        {"FG_SYSTEMMONITOR_CHANNEL_STATE", 200353},
        {"FG_TRANSFER_LEN", 5210},
        {"FG_NR_OF_PROCESSES", 3070},
        {"FG_NR_OF_DMAS", 3050},
        {"FG_NR_OF_CAMS", 3060},
        {"FG_DMA_PORT", 3080},
        {"FG_CAM_PORT", 3090},
        {"FG_APC_STOP_TIMEOUT", 601},
        {"FG_PIXELFORMAT", 200368},
        {"FG_CXP_TRIGGER_PACKET_MODE", 200369},
        {"FG_VANTAGEPOINT", 300112},
        {"FG_SENSORWIDTH", 200220},
        {"FG_SENSORHEIGHT", 200221},
        {"FG_WIDTH", 100},
        {"FG_HEIGHT", 200},
        {"FG_XOFFSET", 300},
        {"FG_YOFFSET", 400},
        {"FG_FILLLEVEL", 110086},
        {"FG_OVERFLOW", 110087},
        {"FG_DEBUGSOURCE", 900001},
        {"FG_DEBUGSOURCENAME", 900006},
        {"FG_DEBUGINENABLE", 900002},
        {"FG_DEBUGFILE", 900000},
        {"FG_DEBUGINSERT", 900003},
        {"FG_DEBUGWRITEPIXEL", 900010},
        {"FG_DEBUGWRITEFLAG", 900011},
        {"FG_DEBUGOUTENABLE", 900004},
        {"FG_DEBUGOUTXPOS", 900007},
        {"FG_DEBUGOUTYPOS", 900008},
        {"FG_DEBUGOUTPIXEL", 900009},
        {"FG_DEBUGREADY", 900012},
        {"FG_DEBUGSAVECONFIG", 900013},
        {"FG_FORMAT", 700},
        {"FG_BITALIGNMENT", 4010},
        {"FG_PIXELDEPTH", 4000},
        {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396},
        {"FG_CAMERASIMULATOR_ENABLE", 30099},
        {"FG_CAMERASIMULATOR_WIDTH", 30102},
        {"FG_CAMERASIMULATOR_LINE_GAP", 30105},
        {"FG_CAMERASIMULATOR_HEIGHT", 200322},
        {"FG_CAMERASIMULATOR_FRAME_GAP", 200325},
        {"FG_CAMERASIMULATOR_PATTERN", 200326},
        {"FG_CAMERASIMULATOR_PATTERN_OFFSET", 200356},
        {"FG_CAMERASIMULATOR_ROLL", 200327},
        {"FG_CAMERASIMULATOR_SELECT_MODE", 200328},
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106},
        {"FG_CAMERASIMULATOR_LINERATE", 200329},
        {"FG_CAMERASIMULATOR_FRAMERATE", 200352},
        {"FG_CAMERASIMULATOR_TRIGGER_MODE", 200355},
        {"FG_CAMERASIMULATOR_ACTIVE", 30101},
        {"FG_CAMERASIMULATOR_PASSIVE", 30100},
        {"FG_IMG_SELECT_PERIOD", 25110},
        {"FG_IMG_SELECT", 25111},
        {"FG_SCALINGFACTOR_RED", 13000},
        {"FG_SCALINGFACTOR_BLUE", 13010},
        {"FG_SCALINGFACTOR_GREEN", 13030},
        {"FG_LUT_ENABLE", 12030},
        {"FG_LUT_TYPE", 110017},
        {"FG_LUT_IMPLEMENTATION_TYPE", 300006},
        {"FG_LUT_IN_BITS", 300007},
        {"FG_LUT_OUT_BITS", 300008},
        {"FG_LUT_VALUE_RED", 300009},
        {"FG_LUT_VALUE_GREEN", 300010},
        {"FG_LUT_VALUE_BLUE", 300011},
        {"FG_LUT_CUSTOM_FILE", 300000},
        {"FG_LUT_SAVE_FILE", 110021},
        {"FG_PROCESSING_OFFSET", 300004},
        {"FG_PROCESSING_GAIN", 300002},
        {"FG_PROCESSING_GAMMA", 300003},
        {"FG_PROCESSING_INVERT", 300005},
        {"FG_LINETRIGGERMODE", 8102},
        {"FG_EXSYNCON", 8300},
        {"FG_LINETRIGGERINSRC", 8112},
        {"FG_LINETRIGGERINPOLARITY", 8115},
        {"FG_LINETRIGGERDEBOUNCING", 110063},
        {"FG_LINE_DOWNSCALE", 24040},
        {"FG_LINE_DOWNSCALEINIT", 24050},
        {"FG_SHAFTENCODERON", 9110},
        {"FG_SHAFTENCODERMODE", 110065},
        {"FG_SHAFTENCODERINSRC", 9100},
        {"FG_SHAFTENCODERLEADING", 9120},
        {"FG_SHAFTENCODER_COMPENSATION_ENABLE", 200370},
        {"FG_SHAFTENCODER_COMPENSATION_COUNT", 200371},
        {"FG_LINEPERIODE", 96},
        {"FG_LINEEXPOSURE", 10030},
        {"FG_EXSYNCPOLARITY", 8420},
        {"FG_LINETRIGGERDELAY", 8900},
        {"FG_IMGTRIGGERMODE", 8104},
        {"FG_IMGTRIGGERON", 8106},
        {"FG_FLASHON", 8600},
        {"FG_IMGTRIGGER_ASYNC_HEIGHT", 110067},
        {"FG_IMGTRIGGER_IS_BUSY", 110066},
        {"FG_IMGTRIGGERINSRC", 8113},
        {"FG_IMGTRIGGERINPOLARITY", 8116},
        {"FG_IMGTRIGGERGATEDELAY", 8118},
        {"FG_IMGTRIGGERDEBOUNCING", 110064},
        {"FG_FLASH_POLARITY", 24060},
        {"FG_STROBEPULSEDELAY", 8700},
        {"FG_SENDSOFTWARETRIGGER", 8800},
        {"FG_SETSOFTWARETRIGGER", 8801},
        {"FG_TRIGGERCAMERA_SOURCE", 200338},
        {"FG_TRIGGERCAMERA_POLARITY", 200354},
        {"FG_TRIGGEROUT_GPO_0_SOURCE", 200384},
        {"FG_TRIGGEROUT_GPO_0_POLARITY", 200410},
        {"FG_TRIGGEROUT_GPO_1_SOURCE", 200385},
        {"FG_TRIGGEROUT_GPO_1_POLARITY", 200411},
        {"FG_TRIGGEROUT_GPO_2_SOURCE", 200386},
        {"FG_TRIGGEROUT_GPO_2_POLARITY", 200412},
        {"FG_TRIGGEROUT_GPO_3_SOURCE", 200387},
        {"FG_TRIGGEROUT_GPO_3_POLARITY", 200413},
        {"FG_TRIGGEROUT_GPO_4_SOURCE", 200388},
        {"FG_TRIGGEROUT_GPO_4_POLARITY", 200414},
        {"FG_TRIGGEROUT_GPO_5_SOURCE", 200389},
        {"FG_TRIGGEROUT_GPO_5_POLARITY", 200415},
        {"FG_TRIGGEROUT_GPO_6_SOURCE", 200390},
        {"FG_TRIGGEROUT_GPO_6_POLARITY", 200416},
        {"FG_TRIGGEROUT_GPO_7_SOURCE", 200391},
        {"FG_TRIGGEROUT_GPO_7_POLARITY", 200417},
        {"FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", 200392},
        {"FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", 200418},
        {"FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", 200393},
        {"FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", 200419},
        {"FG_DIGIO_OUTPUT", 14020},
        {"FG_DIGIO_INPUT", 14010},
        {"FG_SIGNAL_ANALYZER_0_SOURCE", 200420},
        {"FG_SIGNAL_ANALYZER_0_POLARITY", 200421},
        {"FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", 200422},
        {"FG_SIGNAL_ANALYZER_0_PERIOD_MAX", 200423},
        {"FG_SIGNAL_ANALYZER_0_PERIOD_MIN", 200424},
        {"FG_SIGNAL_ANALYZER_0_PULSE_COUNT", 200425},
        {"FG_SIGNAL_ANALYZER_1_SOURCE", 200430},
        {"FG_SIGNAL_ANALYZER_1_POLARITY", 200431},
        {"FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", 200432},
        {"FG_SIGNAL_ANALYZER_1_PERIOD_MAX", 200433},
        {"FG_SIGNAL_ANALYZER_1_PERIOD_MIN", 200434},
        {"FG_SIGNAL_ANALYZER_1_PULSE_COUNT", 200435},
        {"FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", 200439},
        {"FG_SIGNAL_ANALYZER_CLEAR", 200438},
        {"FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", 200440},
        {"FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 200441},
        {"FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", 200442},
        {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443},
    };
    // The reference stays valid for the rest of the program, because it points at the static above
    // and not at a temporary.
    return rows;
}

// Without white balance, the lookup-table switch and the channel tables, with the grey table after
// the lookup-table widths, and with the debug parameters right after the camera link parameters.
inline std::vector<NameAndId> kivvelParameters() {
    // A fresh vector is built on every call, so a caller may change the result without touching
    // ombreltParameters.
    std::vector<NameAndId> rows;
    // The rows are walked in Ombrelt's order, so every kept row keeps its relative position until
    // the rotate below.
    for (const NameAndId& row : ombreltParameters()) {
        const std::string& n = row.first;
        // rfind(prefix, 0) only looks for a match starting at position 0, so it works as a prefix
        // test. This line drops seven rows: FG_SCALINGFACTOR_RED, _BLUE and _GREEN, FG_LUT_ENABLE,
        // and FG_LUT_VALUE_RED, _GREEN and _BLUE.
        if (n.rfind("FG_SCALINGFACTOR_", 0) == 0 || n == "FG_LUT_ENABLE" || n.rfind("FG_LUT_VALUE_", 0) == 0)
            continue;
        // The kept row is pushed before the grey table is added. This makes FG_LUT_VALUE follow
        // FG_LUT_OUT_BITS directly, ahead of FG_LUT_CUSTOM_FILE, in the place where the dropped
        // channel tables stood.
        rows.push_back(row);
        // emplace_back builds the pair from the literal and the id. One row is added where seven
        // were dropped, so Kivvel's list is six rows shorter than Ombrelt's.
        if (n == "FG_LUT_OUT_BITS") rows.emplace_back("FG_LUT_VALUE", 300001);
    }
    // The three iterators are taken only after the loop has finished, so no later push_back can
    // invalidate them. All three names must be in rows, and in the order FG_VANTAGEPOINT, then
    // FG_DEBUGSOURCE, then FG_FORMAT, because std::rotate needs camera <= first <= last.
    const auto first =
        std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.first == "FG_DEBUGSOURCE"; });
    const auto last =
        std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.first == "FG_FORMAT"; });
    const auto camera =
        std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.first == "FG_VANTAGEPOINT"; });
    // The 13 debug rows, FG_DEBUGSOURCE through FG_DEBUGSAVECONFIG, move to start at camera. The 9
    // rows FG_VANTAGEPOINT through FG_OVERFLOW then follow them. The result reads
    // FG_CXP_TRIGGER_PACKET_MODE, the debug block, FG_VANTAGEPOINT … FG_OVERFLOW, FG_FORMAT, and
    // the size does not change.
    std::rotate(camera, first, last);
    // The vector is returned by value, so each call rebuilds and reorders it from the Ombrelt
    // rows.
    return rows;
}

// Only the exact string "Ombrelt" selects the Ombrelt rows. Any other string, a misspelled one
// included, gets Kivvel's list.
inline std::vector<NameAndId> parametersOf(const std::string& deliverable) {
    // Both arms of the conditional are vectors, so the result is a prvalue. The Ombrelt branch
    // therefore copies the static rows instead of returning a reference to them.
    return deliverable == "Ombrelt" ? ombreltParameters() : kivvelParameters();
}

// The SDK library's own parameters: listed, described empty, without a node.
inline bool isSdkOwn(const std::string& name) {
    // This is a linear search over the same seven names as sdkOwnParameters in
    // exported_parameters_check.h. Comparing std::string with const char* compares the characters,
    // not the pointers.
    for (const char* own : {"FG_TRANSFER_LEN", "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS", "FG_NR_OF_CAMS",
                            "FG_DMA_PORT", "FG_CAM_PORT", "FG_APC_STOP_TIMEOUT"}) {
        // The match is exact and case-sensitive; a name that only starts with one of these does
        // not count.
        if (name == own) return true;
    }
    // Any other name gives false, FG_PARAM_DESCR included, even though readOnlyIds treats that
    // parameter as refusing a write.
    return false;
}

// The parameters that refuse a write (-12), the same in both deliverables; FG_PARAM_DESCR among them.
inline const std::vector<std::int32_t>& readOnlyIds() {
    // The ids are kept in ascending order. All seven SDK-own ids (601, 3050, 3060, 3070, 3080,
    // 3090, 5210) are in it. None of the ids Kivvel drops (12030, 13000, 13010, 13030,
    // 300009–300011) appear here, which is why one list can serve both deliverables.
    static const std::vector<std::int32_t> ids = {
        601,    2000,   2050,   3050,   3060,   3070,   3080,   3090,   4000,   5210,   14010,
        24010,  24011,  24020,  24030,  24092,  24108,  24114,  30100,  30101,  110066, 110086,
        110087, 200341, 200342, 200343, 200349, 200350, 200351, 200353, 200372, 200373, 200374,
        200375, 200376, 200377, 200378, 200381, 200422, 200423, 200424, 200425, 200432, 200433,
        200434, 200435, 200439, 300006, 300007, 300008, 900006, 900007, 900008, 900009, 900012};
    // The reference points at the function-local static, which is built once and shared by every
    // caller.
    return ids;
}

}  // namespace line_test
