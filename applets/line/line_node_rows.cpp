// The fixed parameter-information tree of the line-scan applets, in build order.
#include "applets/common/enum_tables.h"
#include "applets/common/sdk_ids.h"
#include "applets/common/shared_parameters.h"
#include "applets/line/line_enums.h"
#include "applets/line/line_node_table.h"

namespace orbi::line {

namespace {

using C = LineCategory;
using common::EnumTable;
using common::NodeLimits;
using common::NodeSpec;

using namespace common::rows;
constexpr std::uint64_t MAX_32_BITS = 4294967295ull;

const LineCategoryInfo categories[] = {
    {"CoaXPress", C::Count},
    {"Sensor Geometry", C::Count},
    {"ROI", C::Count},
    {"Digital I/O", C::Count},
    {"Camera", C::DigitalIo},
    {"GPO", C::DigitalIo},
    {"GPI", C::DigitalIo},
    {"Event Source", C::DigitalIo},
    {"Line Trigger / ExSync", C::Count},
    {"Line Trigger Input", C::LineTrigger},
    {"Downscale", C::LineTriggerInput},
    {"Shaft Encoder A/B Filter", C::LineTrigger},
    {"ExSync Output", C::LineTrigger},
    {"Image Trigger / Flash", C::Count},
    {"Image Trigger Input", C::ImageTrigger},
    {"Flash", C::ImageTriggerInput},
    {"Software Trigger", C::ImageTriggerInput},
    {"Signal Analyzer", C::Count},
    {"Overflow", C::Count},
    {"Image Selector", C::Count},
    {"White Balance", C::Count},
    {"Lookup Table", C::Count},
    {"Applet Properties", C::LookupTable},
    {"Processing", C::Count},
    {"Output Format", C::Count},
    {"Camera Simulator", C::Count},
    {"Miscellaneous", C::Count},
    {"Debug", C::Miscellaneous},
    {"Input", C::Debug},
    {"Output", C::Debug},
};
static_assert(sizeof(categories) / sizeof(categories[0]) == static_cast<std::size_t>(C::Count));

// Row makers, so that the table reads like the lists it comes from.
LineNodeRow node(C c, ParameterInfoKind kind, const char* display, const char* name, std::int32_t id,
                 std::int32_t access, std::int32_t rangeKind, NodeLimits limits, const char* unit,
                 const char* filter = nullptr, const EnumTable* table = nullptr,
                 Entries entries = Entries::Row) {
    return {c, Presence::Both, entries,
            NodeSpec{kind, display, name, id, access, rangeKind, limits, unit, filter, table}};
}
LineNodeRow en(C c, const char* display, const char* name, std::int32_t id, std::int32_t access,
               const EnumTable& table) {
    return node(c, NODE_ENUMERATION, display, name, id, access, 1, {}, "", nullptr, &table);
}
LineNodeRow formats(C c, const char* display, const char* name, std::int32_t id, std::int32_t access,
                    Entries entries) {
    return node(c, NODE_ENUMERATION, display, name, id, access, 1, {}, "", nullptr, nullptr, entries);
}
LineNodeRow u32(C c, const char* display, const char* name, std::int32_t id, std::int32_t access,
                std::int32_t rangeKind, std::uint64_t min, std::uint64_t max, std::uint64_t inc,
                const char* unit = "") {
    return node(c, NODE_UINT32, display, name, id, access, rangeKind, {min, max, inc, 0, 0, 0, 0}, unit);
}
LineNodeRow i32(C c, const char* display, const char* name, std::int32_t id, std::int32_t access,
                std::int32_t min, std::int32_t max, std::int32_t inc) {
    const auto bits = [](std::int32_t v) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v));
    };
    return node(c, NODE_INT32, display, name, id, access, 1, {bits(min), bits(max), bits(inc), 0, 0, 0, 0},
                "");
}
LineNodeRow u64(C c, const char* display, const char* name, std::int32_t id, std::int32_t access,
                std::int32_t rangeKind, std::uint64_t max, std::uint64_t inc) {
    return node(c, NODE_UINT64, display, name, id, access, rangeKind, {0, max, inc, 0, 0, 0, 0}, "");
}
LineNodeRow i64(C c, const char* display, const char* name, std::int32_t id, std::int64_t min,
                std::int64_t max, const char* unit) {
    return node(c, NODE_INT64, display, name, id, R, 1,
                {static_cast<std::uint64_t>(min), static_cast<std::uint64_t>(max), 1, 0, 0, 0, 0}, unit);
}
LineNodeRow dbl(C c, const char* display, const char* name, std::int32_t id, std::int32_t access,
                std::int32_t rangeKind, double min, double max, double inc, const char* unit = "") {
    return node(c, NODE_DOUBLE, display, name, id, access, rangeKind, {0, 0, 0, min, max, inc, 0}, unit);
}
LineNodeRow str(C c, const char* display, const char* name, std::int32_t id, std::int32_t access,
                const char* filter) {
    return node(c, NODE_STRING, display, name, id, access, 1, {}, "", filter);
}
LineNodeRow u32Array(C c, const char* display, const char* name, std::int32_t id, std::int32_t access,
                     std::int32_t count, std::uint64_t max, const char* unit = "") {
    return node(c, NODE_UINT32_ARRAY, display, name, id, access, 1, {0, max, 1, 0, 0, 0, count}, unit);
}
LineNodeRow dblArray(C c, const char* display, const char* name, std::int32_t id, double min, double max,
                     const char* unit) {
    return node(c, NODE_DOUBLE_ARRAY, display, name, id, R, 1, {0, 0, 0, min, max, 0.0, 1}, unit);
}
LineNodeRow rgb(LineNodeRow row) {
    row.presence = Presence::Rgb;
    return row;
}
LineNodeRow grey(LineNodeRow row) {
    row.presence = Presence::Grey;
    return row;
}

// The source and polarity of one signal output.
#define ORBI_OUTPUT(cat, label, base)                                                                      \
    en(cat, label " Source", "FG_TRIGGEROUT_" #base "_SOURCE", FG_TRIGGEROUT_##base##_SOURCE, W,           \
       outputSourceTable),                                                                                 \
        en(cat, label " Polarity", "FG_TRIGGEROUT_" #base "_POLARITY", FG_TRIGGEROUT_##base##_POLARITY, W, \
           outputPolarityTable)

// The readings of signal analyser n.
#define ORBI_ANALYZER(n, firstId)                                                                           \
    en(C::SignalAnalyzer, "Signal Analyzer " #n " Source", "FG_SIGNAL_ANALYZER_" #n "_SOURCE", firstId, W,  \
       eventSignalSourceTable),                                                                             \
        en(C::SignalAnalyzer, "Signal Analyzer " #n " Polarity", "FG_SIGNAL_ANALYZER_" #n "_POLARITY",      \
           (firstId) + 1, W, outputPolarityTable),                                                          \
        dbl(C::SignalAnalyzer, "Signal Analyzer " #n " Current Period",                                     \
            "FG_SIGNAL_ANALYZER_" #n "_PERIOD_CURRENT", (firstId) + 2, R, 1, 0.008, 34359738.36, 0.008,     \
            MICROSECONDS),                                                                                  \
        dbl(C::SignalAnalyzer, "Signal Analyzer " #n " Max Period", "FG_SIGNAL_ANALYZER_" #n "_PERIOD_MAX", \
            (firstId) + 3, R, 1, 0.008, 34359738.36, 0.008, MICROSECONDS),                                  \
        dbl(C::SignalAnalyzer, "Signal Analyzer " #n " Min Period", "FG_SIGNAL_ANALYZER_" #n "_PERIOD_MIN", \
            (firstId) + 4, R, 1, 0.008, 34359738.36, 0.008, MICROSECONDS),                                  \
        u32(C::SignalAnalyzer, "Signal Analyzer " #n " Pulse Count",                                        \
            "FG_SIGNAL_ANALYZER_" #n "_PULSE_COUNT", (firstId) + 5, R, 1, 0, MAX_32_BITS, 1, MICROSECONDS)

// The shared parameters' nodes, from their rows.
#define ORBI_AREA_OR_LINE(area, line) line
#define ORBI_LINE_Uint32 u32
#define ORBI_LINE_Double dbl
#define ORBI_LINE_NODE(cat, maker, name, display, access, rangeKind, min, max, inc, unit) \
    ORBI_LINE_##maker(C::cat, display, #name, common::name, access, rangeKind, min, max, inc, unit)
#define ORBI_LINE_ENUM_NODE(cat, name, display, access, areaEnum, lineTable) \
    en(C::cat, display, #name, common::name, access, common::lineTable)

const LineNodeRow rows[] = {
    formats(C::CoaXPress, "Pixel Format", "FG_PIXELFORMAT", 200368, W, Entries::PixelFormats),
    en(C::CoaXPress, "CXP Trigger Packet Mode", "FG_CXP_TRIGGER_PACKET_MODE", 200369, W,
       common::cxpTriggerPacketModeTable),

    en(C::SensorGeometry, "Vantage Point", "FG_VANTAGEPOINT", 300112, RW, common::vantagePointTable),
    rgb(u32(C::SensorGeometry, "Sensor Width", "FG_SENSORWIDTH", 200220, RW, 2, 4, 65536, 1, "pixel")),
    grey(u32(C::SensorGeometry, "Sensor Width", "FG_SENSORWIDTH", 200220, RW, 2, 8, 65536, 1, "pixel")),
    u32(C::SensorGeometry, "Sensor Height", "FG_SENSORHEIGHT", 200221, RW, 2, 1, 8388607, 1, "pixel"),

    rgb(u32(C::Roi, "Width", "FG_WIDTH", 100, RW, 2, 4, 65536, 4, "pixel")),
    grey(u32(C::Roi, "Width", "FG_WIDTH", 100, RW, 2, 8, 65536, 8, "pixel")),
    u32(C::Roi, "Height", "FG_HEIGHT", 200, RW, 2, 1, 8388607, 1, "pixel"),
    rgb(u32(C::Roi, "XOffset", "FG_XOFFSET", 300, RW, 2, 0, 65532, 4, "pixel")),
    grey(u32(C::Roi, "XOffset", "FG_XOFFSET", 300, RW, 2, 0, 65528, 8, "pixel")),
    u32(C::Roi, "YOffset", "FG_YOFFSET", 400, RW, 2, 0, 8388606, 1, "pixel"),

    en(C::Camera, "Camera Trigger Source", "FG_TRIGGERCAMERA_SOURCE", 200338, W, outputSourceTable),
    en(C::Camera, "Camera Trigger Output Polarity", "FG_TRIGGERCAMERA_POLARITY", 200354, W,
       outputPolarityTable),

    ORBI_OUTPUT(C::Gpo, "GPO 0", GPO_0),
    ORBI_OUTPUT(C::Gpo, "GPO 1", GPO_1),
    ORBI_OUTPUT(C::Gpo, "GPO 2", GPO_2),
    ORBI_OUTPUT(C::Gpo, "GPO 3", GPO_3),
    ORBI_OUTPUT(C::Gpo, "GPO 4", GPO_4),
    ORBI_OUTPUT(C::Gpo, "GPO 5", GPO_5),
    ORBI_OUTPUT(C::Gpo, "GPO 6", GPO_6),
    ORBI_OUTPUT(C::Gpo, "GPO 7", GPO_7),
    ORBI_OUTPUT(C::Gpo, "Front GPO 0", FRONT_GPO_0),
    ORBI_OUTPUT(C::Gpo, "Front GPO 1", FRONT_GPO_1),
    i32(C::Gpo, "Legacy Digital Output", "FG_DIGIO_OUTPUT", 14020, W, -1, 3, 1),

    u32(C::Gpi, "Digital Input", "FG_DIGIO_INPUT", 14010, R, 1, 0, 4095, 1),

    en(C::EventSource, "Custom Signal Event 0 Source", "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", 200440, W,
       eventSignalSourceTable),
    en(C::EventSource, "Custom Signal Event 0 Polarity", "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 200441, W,
       outputPolarityTable),
    en(C::EventSource, "Custom Signal Event 1 Source", "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", 200442, W,
       eventSignalSourceTable),
    en(C::EventSource, "Custom Signal Event 1 Polarity", "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443, W,
       outputPolarityTable),

    u32(C::Downscale, "Downscale", "FG_LINE_DOWNSCALE", 24040, RW, 1, 1, 255, 1, "pulses"),
    u32(C::Downscale, "Phase", "FG_LINE_DOWNSCALEINIT", 24050, RW, 1, 1, 255, 1, "pulses"),
    en(C::LineTriggerInput, "Source A", "FG_LINETRIGGERINSRC", 8112, W, lineTriggerInputTable),
    en(C::LineTriggerInput, "Input Polarity", "FG_LINETRIGGERINPOLARITY", 8115, W, inputPolarityTable),
    dbl(C::LineTriggerInput, "Debouncing Time", "FG_LINETRIGGERDEBOUNCING", 110063, W, 1, 0.008, 30.0, 0.008,
        MICROSECONDS),

    en(C::ShaftEncoder, "Enable", "FG_SHAFTENCODERON", 9110, W, common::onOffTable),
    en(C::ShaftEncoder, "Shaft Encoder Mode", "FG_SHAFTENCODERMODE", 110065, W, shaftEncoderModeTable),
    en(C::ShaftEncoder, "Source B", "FG_SHAFTENCODERINSRC", 9100, W, lineTriggerInputTable),
    en(C::ShaftEncoder, "Leading Signal", "FG_SHAFTENCODERLEADING", 9120, W, shaftEncoderLeadingTable),
    en(C::ShaftEncoder, "Compensation Enable", "FG_SHAFTENCODER_COMPENSATION_ENABLE", 200370, W,
       common::onOffTable),
    u32(C::ShaftEncoder, "Compensation Count", "FG_SHAFTENCODER_COMPENSATION_COUNT", 200371, W, 1, 0, 1048575,
        1, "pulses"),

    dbl(C::ExSyncOutput, "Period", "FG_LINEPERIODE", 96, W, 1, 0.512, 2097.144, 0.008, MICROSECONDS),
    dbl(C::ExSyncOutput, "Exposure Time", "FG_LINEEXPOSURE", 10030, W, 2, 0.512, 1048.0, 0.008, MICROSECONDS),
    en(C::ExSyncOutput, "Polarity", "FG_EXSYNCPOLARITY", 8420, W, outputPolarityTable),
    dbl(C::ExSyncOutput, "Delay->Exsync", "FG_LINETRIGGERDELAY", 8900, W, 2, 0.0, 1048.568, 0.008,
        MICROSECONDS),

    en(C::LineTrigger, "Line Trigger Mode", "FG_LINETRIGGERMODE", 8102, RW, lineTriggerModeTable),
    en(C::LineTrigger, "Exsync Enable", "FG_EXSYNCON", 8300, W, common::onOffTable),

    en(C::Flash, "Flash Polarity", "FG_FLASH_POLARITY", 24060, W, outputPolarityTable),
    en(C::SoftwareTrigger, "Software Trigger Pulse", "FG_SENDSOFTWARETRIGGER", 8800, W, common::applyTable),
    en(C::SoftwareTrigger, "Software Trigger State", "FG_SETSOFTWARETRIGGER", 8801, W, outputPolarityTable),
    en(C::ImageTriggerInput, "Source", "FG_IMGTRIGGERINSRC", 8113, W, imageTriggerInputTable),
    en(C::ImageTriggerInput, "Polarity", "FG_IMGTRIGGERINPOLARITY", 8116, W, inputPolarityTable),
    u32(C::ImageTriggerInput, "Gate Delay", "FG_IMGTRIGGERGATEDELAY", 8118, RW, 1, 0, 65535, 1, "lines"),
    dbl(C::ImageTriggerInput, "Debouncing Time", "FG_IMGTRIGGERDEBOUNCING", 110064, W, 1, 0.008, 30.0, 0.008,
        MICROSECONDS),
    u32(C::ImageTriggerInput, "Flash Delay->Image Trigger", "FG_STROBEPULSEDELAY", 8700, RW, 1, 0, 65535, 1,
        "lines"),

    en(C::ImageTrigger, "Mode", "FG_IMGTRIGGERMODE", 8104, RW, imageTriggerModeTable),
    en(C::ImageTrigger, "Image Trigger Enable", "FG_IMGTRIGGERON", 8106, W, common::onOffTable),
    en(C::ImageTrigger, "Flash Enable", "FG_FLASHON", 8600, W, common::onOffTable),
    u32(C::ImageTrigger, "Async Image Trigger Height", "FG_IMGTRIGGER_ASYNC_HEIGHT", 110067, RW, 1, 1,
        16777216, 1, "lines"),
    en(C::ImageTrigger, "Image Trigger is Busy", "FG_IMGTRIGGER_IS_BUSY", 110066, R, common::busyFlagTable),

    ORBI_ANALYZER(0, 200420),
    ORBI_ANALYZER(1, 200430),
    i64(C::SignalAnalyzer, "Signal Analyzer Pulse Count Difference",
        "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", 200439, -4294967296LL, 4294967295LL, MICROSECONDS),
    en(C::SignalAnalyzer, "Signal Analyzer Clear", "FG_SIGNAL_ANALYZER_CLEAR", 200438, W, common::applyTable),

    ORBI_SHARED_OVERFLOW_NODES(ORBI_LINE_NODE, ORBI_LINE_ENUM_NODE),

    ORBI_SHARED_IMAGE_SELECTOR_NODES(ORBI_LINE_NODE, ORBI_LINE_ENUM_NODE),

    rgb(dbl(C::WhiteBalance, "Red Gain", "FG_SCALINGFACTOR_RED", 13000, W, 1, 0.0, 3.9990234375,
            0.0009765625)),
    rgb(dbl(C::WhiteBalance, "Blue Gain", "FG_SCALINGFACTOR_BLUE", 13010, W, 1, 0.0, 3.9990234375,
            0.0009765625)),
    rgb(dbl(C::WhiteBalance, "Green Gain", "FG_SCALINGFACTOR_GREEN", 13030, W, 1, 0.0, 3.9990234375,
            0.0009765625)),

    en(C::AppletProperties, "LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", 300006, R,
       common::lutImplementationTable),
    u32(C::AppletProperties, "LUT In Bits", "FG_LUT_IN_BITS", 300007, R, 1, 0, 0, 0, "bit"),
    u32(C::AppletProperties, "LUT Out Bits", "FG_LUT_OUT_BITS", 300008, R, 1, 0, 0, 0, "bit"),
    rgb(en(C::LookupTable, "Enabled", "FG_LUT_ENABLE", 12030, W, common::onOffTable)),
    en(C::LookupTable, "Type", "FG_LUT_TYPE", 110017, W, common::lutTypeTable),
    rgb(u32Array(C::LookupTable, "Red LUT Values", "FG_LUT_VALUE_RED", 300009, W, 16384, 65535)),
    rgb(u32Array(C::LookupTable, "Green LUT Values", "FG_LUT_VALUE_GREEN", 300010, W, 16384, 65535)),
    rgb(u32Array(C::LookupTable, "Blue LUT Values", "FG_LUT_VALUE_BLUE", 300011, W, 16384, 65535)),
    grey(u32Array(C::LookupTable, "LUT Values", "FG_LUT_VALUE", 300001, W, 65536, 65535)),
    str(C::LookupTable, "Load File", "FG_LUT_CUSTOM_FILE", 300000, W, "*.lut"),
    str(C::LookupTable, "Save File", "FG_LUT_SAVE_FILE", 110021, W, "*.lut"),

    dbl(C::Processing, "Offset", "FG_PROCESSING_OFFSET", 300004, W, 1, -1.0, 1.0, EPS),
    rgb(dbl(C::Processing, "Gain", "FG_PROCESSING_GAIN", 300002, W, 1, 0.0, 16384.0, EPS)),
    grey(dbl(C::Processing, "Gain", "FG_PROCESSING_GAIN", 300002, W, 1, 0.0, 65536.0, EPS)),
    dbl(C::Processing, "Gamma", "FG_PROCESSING_GAMMA", 300003, W, 1, -1000.0, 1000.0, EPS),
    en(C::Processing, "Invert", "FG_PROCESSING_INVERT", 300005, W, common::onOffTable),

    formats(C::OutputFormat, "Output Format", "FG_FORMAT", 700, RW, Entries::OutputFormats),
    en(C::OutputFormat, "Alignment", "FG_BITALIGNMENT", 4010, W, common::bitAlignmentTable),
    u32(C::OutputFormat, "Pixel Depth", "FG_PIXELDEPTH", 4000, R, 1, 0, 128, 1, "bit"),
    u32(C::OutputFormat, "Bit Shift Right", "FG_CUSTOM_BIT_SHIFT_RIGHT", 200396, W, 2, 0, 15, 1, "bit"),

    ORBI_SHARED_CAMERA_SIMULATOR_NODES(ORBI_LINE_NODE, ORBI_LINE_ENUM_NODE),

    en(C::DebugInput, "Debug Input Mode", "FG_DEBUGINENABLE", 900002, W, common::onOffTable),
    str(C::DebugInput, "Debug File", "FG_DEBUGFILE", 900000, W, ""),
    en(C::DebugInput, "Debug Insert Image", "FG_DEBUGINSERT", 900003, W, common::applyTable),
    u64(C::DebugInput, "Debug Write Pixel", "FG_DEBUGWRITEPIXEL", 900010, W, 2, MAX_57_BITS, 1),
    en(C::DebugInput, "Debug Write Flag", "FG_DEBUGWRITEFLAG", 900011, W, common::debugWriteFlagTable),
    en(C::DebugInput, "Debug Write Ready", "FG_DEBUGREADY", 900012, R, common::yesNoTable),
    en(C::DebugOutput, "Debug Output Mode", "FG_DEBUGOUTENABLE", 900004, W, common::onOffTable),
    rgb(u32(C::DebugOutput, "Debug Output XPosition", "FG_DEBUGOUTXPOS", 900007, R, 1, 4, 65536, 1, "pixel")),
    grey(
        u32(C::DebugOutput, "Debug Output XPosition", "FG_DEBUGOUTXPOS", 900007, R, 1, 8, 65536, 1, "pixel")),
    u32(C::DebugOutput, "Debug Output YPosition", "FG_DEBUGOUTYPOS", 900008, R, 1, 1, 8388607, 1, "pixel"),
    u32(C::DebugOutput, "Debug Output Pixel", "FG_DEBUGOUTPIXEL", 900009, R, 2, 0, MAX_32_BITS, 1, "pixel"),
    u32(C::Debug, "Debug Source", "FG_DEBUGSOURCE", 900001, W, 2, 0, 10, 1),
    str(C::Debug, "Debug Source Name", "FG_DEBUGSOURCENAME", 900006, R, ""),
    str(C::Debug, "Debug Save Config", "FG_DEBUGSAVECONFIG", 900013, W, "*.tcf"),

    u32(C::Miscellaneous, "Timeout", "FG_TIMEOUT", 600, W, 1, 2, 2147483646, 1, "seconds"),
    u32(C::Miscellaneous, "Applet version", "FG_APPLET_VERSION", 24020, R, 1, 0, 0, 0),
    u32(C::Miscellaneous, "Applet revision", "FG_APPLET_REVISION", 24030, R, 1, 0, 0, 0),
    str(C::Miscellaneous, "Applet Id", "FG_APPLET_ID", 24010, R, ""),
    str(C::Miscellaneous, "Build Time", "FG_APPLET_BUILD_TIME", 24011, R, ""),
    str(C::Miscellaneous, "HAP file", "FG_HAP_FILE", 24108, R, "*.hap"),
    u32(C::Miscellaneous, "DMA Status", "FG_DMASTATUS", 24092, R, 1, 0, 0, 0),
    u32(C::Miscellaneous, "Camera Status", "FG_CAMSTATUS", 2000, R, 1, 0, 1, 1),
    u32(C::Miscellaneous, "Camera Status Extended", "FG_CAMSTATUS_EXTENDED", 2050, R, 1, 0, 255, 1),
    dbl(C::Miscellaneous, "FGPA Temperature", "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 200341, R, 1, 0.0, 1000.0,
        0.0, "Celsius"),
    dbl(C::Miscellaneous, "FGPA Vcc Int", "FG_SYSTEMMONITOR_FPGA_VCC_INT", 200342, R, 1, -1000.0, 1000.0, 0.0,
        "V"),
    dbl(C::Miscellaneous, "FGPA Vcc Aux", "FG_SYSTEMMONITOR_FPGA_VCC_AUX", 200343, R, 1, -1000.0, 1000.0, 0.0,
        "V"),
    dbl(C::Miscellaneous, "FGPA Vcc BRAM", "FG_SYSTEMMONITOR_FPGA_VCC_BRAM", 200372, R, 1, -1000.0, 1000.0,
        0.0, "V"),
    u32(C::Miscellaneous, "Current Link Width", "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 200373, R, 1, 0, 15, 0,
        "lanes"),
    dbl(C::Miscellaneous, "Current Link Speed", "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", 200374, R, 1, 0.0,
        1000.0, 0.0, "GB/s"),
    en(C::Miscellaneous, "PCIe Link Gen 2 Capable", "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", 200375, R,
       common::yesNoTable),
    en(C::Miscellaneous, "PCIe Link Partner Gen 2 Capable", "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE",
       200376, R, common::yesNoTable),
    u32(C::Miscellaneous, "PCIe Trained Payload Size", "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", 200377,
        R, 1, 0, 15, 0, "byte"),
    en(C::Miscellaneous, "Extension Connector Present", "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT",
       200378, R, common::yesNoTable),
    en(C::Miscellaneous, "Alternative Board Detection", "FG_ALTERNATIVE_BOARD_DETECTION", 200381, R,
       common::onOffTable),
    u64(C::Miscellaneous, "FPGA DNA", "FG_SYSTEMMONITOR_FPGA_DNA", 200349, R, 1, MAX_57_BITS, 0),
    dblArray(C::Miscellaneous, "Channel Current", "FG_SYSTEMMONITOR_CHANNEL_CURRENT", 200350, -100000.0,
             100000.0, "A"),
    dblArray(C::Miscellaneous, "Channel Voltage", "FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", 200351, -100000.0,
             100000.0, "V"),
    u32Array(C::Miscellaneous, "Channel State", "FG_SYSTEMMONITOR_CHANNEL_STATE", 200353, R, 1, 100000),
};

#undef ORBI_OUTPUT
#undef ORBI_ANALYZER
#undef ORBI_AREA_OR_LINE
#undef ORBI_LINE_Uint32
#undef ORBI_LINE_Double
#undef ORBI_LINE_NODE
#undef ORBI_LINE_ENUM_NODE

}  // namespace

const LineCategoryInfo& lineCategoryInfo(LineCategory category) {
    return categories[static_cast<std::size_t>(category)];
}

common::TableSpan<LineNodeRow> lineNodeRows() {
    return common::spanOf(rows);
}

}  // namespace orbi::line
