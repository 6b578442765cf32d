// Velmora's fixed parameter-information tree, in build order; the other area-scan deliverables
// give their differences to it (deliverables/<Name>/node_rows.cpp).
#include "applets/area/node_table.h"
#include "applets/common/sdk_ids.h"
#include "applets/common/shared_parameters.h"

namespace orbi::area {

namespace {

using C = Category;
using E = EnumRef;

using namespace common::rows;

const CategoryInfo categories[] = {
    {"", C::None},
    {"CoaXPress", C::None},
    {"Sensor Geometry", C::None},
    {"ROI", C::None},
    {"Trigger", C::None},
    {"Trigger Input", C::Trigger},
    {"External", C::TriggerInput},
    {"Software Trigger", C::TriggerInput},
    {"Statistics", C::TriggerInput},
    {"Sequencer", C::Trigger},
    {"Queue", C::Trigger},
    {"Pulse Form Generator 0", C::Trigger},
    {"Pulse Form Generator 1", C::Trigger},
    {"Pulse Form Generator 2", C::Trigger},
    {"Pulse Form Generator 3", C::Trigger},
    {"Camera Out Signal Mapping", C::Trigger},
    {"Digital Output", C::Trigger},
    {"Statistics", C::DigitalOutput},
    {"Output Event", C::Trigger},
    {"Overflow", C::None},
    {"Image Selector", C::None},
    {"White Balance", C::None},
    {"Lookup Table", C::None},
    {"Applet Properties", C::LookupTable},
    {"Processing", C::None},
    {"Output Format", C::None},
    {"Camera Simulator", C::None},
    {"Miscellaneous", C::None},
    {"Debug", C::Miscellaneous},
    {"Input", C::Debug},
    {"Output", C::Debug},
};
static_assert(sizeof(categories) / sizeof(categories[0]) == static_cast<std::size_t>(Category::Count));

// The four rows of pulse-form generator g.
#define PULSE_FORM_GENERATOR(g, cat, firstId)                                                               \
    uint32Row(cat, "Downscale", "FG_TRIGGER_PULSEFORMGEN" #g "_DOWNSCALE", firstId, FULL, 2, 1, 7, 1),      \
        uint32Row(cat, "Phase", "FG_TRIGGER_PULSEFORMGEN" #g "_DOWNSCALE_PHASE", (firstId) + 1, FULL, 2, 0, \
                  6, 1),                                                                                    \
        doubleRow(cat, "Delay", "FG_TRIGGER_PULSEFORMGEN" #g "_DELAY", (firstId) + 2, FULL, 1, 0.0,         \
                  34000000.0, 0.008, MICROSECONDS),                                                         \
        doubleRow(cat, "Signal Width", "FG_TRIGGER_PULSEFORMGEN" #g "_WIDTH", (firstId) + 3, FULL, 1, 1.0,  \
                  68000000.0, 0.008, MICROSECONDS)

// The shared parameters' nodes, from their rows.
#define ORBI_AREA_OR_LINE(area, line) area
#define ORBI_AREA_Uint32 uint32Row
#define ORBI_AREA_Double doubleRow
#define ORBI_AREA_NODE(cat, maker, name, display, access, rangeKind, min, max, inc, unit) \
    ORBI_AREA_##maker(C::cat, display, #name, common::name, access, rangeKind, min, max, inc, unit)
#define ORBI_AREA_ENUM_NODE(cat, name, display, access, areaEnum, lineTable) \
    enumRow(C::cat, display, #name, common::name, access, 1, E::areaEnum)

const NodeRow rows[] = {
    enumRow(C::CoaXPress, "Pixel Format", "FG_PIXELFORMAT", 200368, FULL, 1, E::PixelFormat),
    enumRow(C::CoaXPress, "CXP Trigger Packet Mode", "FG_CXP_TRIGGER_PACKET_MODE", 200369, FULL, 1,
            E::CxpTriggerPacketMode),

    enumRow(C::SensorGeometry, "Vantage Point", "FG_VANTAGEPOINT", 300112, RW, 1, E::VantagePoint),
    uint32Row(C::SensorGeometry, "Sensor Width", "FG_SENSORWIDTH", 200220, RW, 2, 16, 16384, 1, "pixel"),
    uint32Row(C::SensorGeometry, "Sensor Height", "FG_SENSORHEIGHT", 200221, RW, 2, 4, 65535, 1, "pixel"),

    uint32Row(C::Roi, "Width", "FG_WIDTH", 100, RW, 2, 16, 16384, 8, "pixel"),
    uint32Row(C::Roi, "Height", "FG_HEIGHT", 200, RW, 2, 4, 65535, 1, "pixel"),
    uint32Row(C::Roi, "XOffset", "FG_XOFFSET", 300, RW, 2, 0, 16368, 8, "pixel"),
    uint32Row(C::Roi, "YOffset", "FG_YOFFSET", 400, RW, 2, 0, 65534, 1, "pixel"),

    doubleRow(C::External, "Input Debounce", "FG_TRIGGERIN_DEBOUNCE", 300204, FULL, 1, 0.048, 1.512, 0.024,
              MICROSECONDS),
    uint32Row(C::External, "Digital Input at GPI", "FG_GPI", 140100, R, 1, 0, 255, 1),
    uint32Row(C::External, "Digital Input at Front GPI", "FG_FRONT_GPI", 200382, R, 1, 0, 15, 1),
    enumRow(C::External, "Source", "FG_TRIGGERIN_SRC", 8110, FULL, 1, E::TriggerInputSource),
    enumRow(C::External, "Polarity", "FG_TRIGGERIN_POLARITY", 8116, FULL, 1, E::Polarity),
    uint32Row(C::External, "Input Downscale", "FG_TRIGGERIN_DOWNSCALE", 300205, FULL, 2, 1, 2147483647, 1),
    uint32Row(C::External, "Downscale Phase", "FG_TRIGGERIN_DOWNSCALE_PHASE", 300206, FULL, 2, 0, 4294967294u,
              1),

    uint32Row(C::SoftwareTrigger, "Send Pulses", "FG_SENDSOFTWARETRIGGER", 8800, FULL, 2, 1, 1, 1, "pulses"),
    enumRow(C::SoftwareTrigger, "Software Trigger Busy", "FG_SOFTWARETRIGGER_IS_BUSY", 110075, R, 1,
            E::BusyFlag),
    uint32Row(C::SoftwareTrigger, "Software Trigger Queue Filllevel", "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL",
              8802, R, 2, 0, 2040, 1, "pulses"),

    enumRow(C::InputStatistics, "Statistics Source", "FG_TRIGGERIN_STATS_SOURCE", 200398, FULL, 1,
            E::TriggerInputSource),
    enumRow(C::InputStatistics, "Statistics Polarity", "FG_TRIGGERIN_STATS_POLARITY", 200399, FULL, 1,
            E::Polarity),
    uint32Row(C::InputStatistics, "Input Pulses", "FG_TRIGGERIN_STATS_PULSECOUNT", 300207, R, 1, 0, 65535, 1,
              "pulses"),
    enumRow(C::InputStatistics, "Clear Pulse Count", "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", 300208, FULL, 1,
            E::Apply),
    doubleRow(C::InputStatistics, "Current Frequency", "FG_TRIGGERIN_STATS_FREQUENCY", 300209, R, 1, 0.0,
              125000000.0, EPS, "Hz"),
    doubleRow(C::InputStatistics, "Minimum Frequency", "FG_TRIGGERIN_STATS_MINFREQUENCY", 300210, R, 1, 0.0,
              125000000.0, EPS, "Hz"),
    doubleRow(C::InputStatistics, "Maximum Frequency", "FG_TRIGGERIN_STATS_MAXFREQUENCY", 300211, R, 1, 0.0,
              125000000.0, EPS, "Hz"),
    enumRow(C::InputStatistics, "Clear MinMax Frequency", "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", 300212,
            FULL, 1, E::Apply),

    uint32Row(C::Sequencer, "Upscale Trigger Pulses", "FG_TRIGGER_MULTIPLY_PULSES", 300213, FULL, 1, 1, 65535,
              1),

    enumRow(C::Queue, "Queue Mode", "FG_TRIGGERQUEUE_MODE", 300214, FULL, 1, E::OnOff),
    uint32Row(C::Queue, "Filllevel", "FG_TRIGGERQUEUE_FILLLEVEL", 300215, R, 1, 0, 2040, 1, "pulses"),
    uint32Row(C::Queue, "Queue Fill Level Event On Threshold",
              "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 300240, FULL, 1, 2, 2047, 1, "pulses"),
    uint32Row(C::Queue, "Queue Fill Level Event Off Threshold",
              "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 300241, FULL, 1, 2, 2047, 1, "pulses"),

    PULSE_FORM_GENERATOR(0, C::PulseFormGenerator0, 300216),
    PULSE_FORM_GENERATOR(1, C::PulseFormGenerator1, 300220),
    PULSE_FORM_GENERATOR(2, C::PulseFormGenerator2, 300224),
    PULSE_FORM_GENERATOR(3, C::PulseFormGenerator3, 300228),

    enumRow(C::CameraOutSignalMapping, "Camera Trigger Out Mapping", "FG_TRIGGERCAMERA_OUT_SELECT", 200338,
            FULL, 1, E::SignalSource),
    enumRow(C::CameraOutSignalMapping, "Camera GPO0 Mapping", "FG_TRIGGERCAMERA_GPO0", 200330, FULL, 1,
            E::SignalSource),
    enumRow(C::CameraOutSignalMapping, "Camera GPO1 Mapping", "FG_TRIGGERCAMERA_GPO1", 200331, FULL, 1,
            E::SignalSource),
    enumRow(C::CameraOutSignalMapping, "Camera GPO2 Mapping", "FG_TRIGGERCAMERA_GPO2", 200332, FULL, 1,
            E::SignalSource),
    enumRow(C::CameraOutSignalMapping, "Camera GPO3 Mapping", "FG_TRIGGERCAMERA_GPO3", 200333, FULL, 1,
            E::SignalSource),
    enumRow(C::CameraOutSignalMapping, "Camera GPO4 Mapping", "FG_TRIGGERCAMERA_GPO4", 200334, FULL, 1,
            E::SignalSource),
    enumRow(C::CameraOutSignalMapping, "Camera GPO5 Mapping", "FG_TRIGGERCAMERA_GPO5", 200335, FULL, 1,
            E::SignalSource),
    enumRow(C::CameraOutSignalMapping, "Camera GPO6 Mapping", "FG_TRIGGERCAMERA_GPO6", 200336, FULL, 1,
            E::SignalSource),
    enumRow(C::CameraOutSignalMapping, "Camera GPO7 Mapping", "FG_TRIGGERCAMERA_GPO7", 200337, FULL, 1,
            E::SignalSource),

    enumRow(C::OutputStatistics, "Trigger Exceeded Period Limits", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS",
            300202, R, 1, E::YesNo),
    enumRow(C::OutputStatistics, "Clear Exceeded Period Limits Register",
            "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", 300203, FULL, 1, E::Apply),
    enumRow(C::OutputStatistics, "Source", "FG_TRIGGEROUT_STATS_SOURCE", 300236, FULL, 1, E::PulseGenerator),
    uint32Row(C::OutputStatistics, "Pulse Count", "FG_TRIGGEROUT_STATS_PULSECOUNT", 300237, R, 1, 0, 65535, 1,
              "pulses"),
    enumRow(C::OutputStatistics, "Clear pulse counter", "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", 300238, FULL,
            1, E::Apply),
    enumRow(C::OutputStatistics, "Missing Camera Frame Response", "FG_MISSING_CAMERA_FRAME_RESPONSE", 300248,
            R, 1, E::YesNo),
    enumRow(C::OutputStatistics, "Clear Frame Response Register", "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR",
            300249, FULL, 1, E::Apply),

    enumRow(C::DigitalOutput, "Output GPO 0", "FG_TRIGGEROUT_SELECT_GPO_0", 200384, FULL, 1, E::SignalSource),
    enumRow(C::DigitalOutput, "Output GPO 1", "FG_TRIGGEROUT_SELECT_GPO_1", 200385, FULL, 1, E::SignalSource),
    enumRow(C::DigitalOutput, "Output GPO 2", "FG_TRIGGEROUT_SELECT_GPO_2", 200386, FULL, 1, E::SignalSource),
    enumRow(C::DigitalOutput, "Output GPO 3", "FG_TRIGGEROUT_SELECT_GPO_3", 200387, FULL, 1, E::SignalSource),
    enumRow(C::DigitalOutput, "Output GPO 4 (not available on Pontavel)", "FG_TRIGGEROUT_SELECT_GPO_4",
            200388, FULL, 1, E::SignalSource),
    enumRow(C::DigitalOutput, "Output GPO 5 (not available on Pontavel)", "FG_TRIGGEROUT_SELECT_GPO_5",
            200389, FULL, 1, E::SignalSource),
    enumRow(C::DigitalOutput, "Output GPO 6 (not available on Pontavel)", "FG_TRIGGEROUT_SELECT_GPO_6",
            200390, FULL, 1, E::SignalSource),
    enumRow(C::DigitalOutput, "Output GPO 7 (not available on Pontavel)", "FG_TRIGGEROUT_SELECT_GPO_7",
            200391, FULL, 1, E::SignalSource),
    enumRow(C::DigitalOutput, "Output Front GPO 0", "FG_TRIGGEROUT_SELECT_FRONT_GPO_0", 200392, FULL, 1,
            E::SignalSource),
    enumRow(C::DigitalOutput, "Output Front GPO 1", "FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 200393, FULL, 1,
            E::SignalSource),

    enumRow(C::OutputEvent, "Output Event Select", "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242, FULL, 1,
            E::PulseGenerator),

    enumRow(C::Trigger, "Area Trigger Mode", "FG_AREATRIGGERMODE", 300200, FULL, 1, E::AreaTriggerMode),
    enumRow(C::Trigger, "Trigger State", "FG_TRIGGERSTATE", 300201, FULL, 1, E::TriggerState),
    doubleRow(C::Trigger, "Frames/Sec", "FG_TRIGGER_FRAMESPERSECOND", 90, FULL, 2, 0.0291038304567337,
              12500000.0, EPS, "Hz"),

    ORBI_SHARED_OVERFLOW_NODES(ORBI_AREA_NODE, ORBI_AREA_ENUM_NODE),

    ORBI_SHARED_IMAGE_SELECTOR_NODES(ORBI_AREA_NODE, ORBI_AREA_ENUM_NODE),

    doubleRow(C::WhiteBalance, "Green Gain", "FG_SCALINGFACTOR_GREEN", 13030, FULL, 1, 0.0, 3.9990234375,
              0.0009765625),
    doubleRow(C::WhiteBalance, "Red Gain", "FG_SCALINGFACTOR_RED", 13000, FULL, 1, 0.0, 3.9990234375,
              0.0009765625),
    doubleRow(C::WhiteBalance, "Blue Gain", "FG_SCALINGFACTOR_BLUE", 13010, FULL, 1, 0.0, 3.9990234375,
              0.0009765625),

    enumRow(C::AppletProperties, "LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", 300006, R, 1,
            E::LutImplementation),
    uint32Row(C::AppletProperties, "LUT In Bits", "FG_LUT_IN_BITS", 300007, R, 1, 0, 0, 0, "bit"),
    uint32Row(C::AppletProperties, "LUT Out Bits", "FG_LUT_OUT_BITS", 300008, R, 1, 0, 0, 0, "bit"),

    enumRow(C::LookupTable, "Type", "FG_LUT_TYPE", 110017, FULL, 1, E::LutType),
    uint32ArrayRow(C::LookupTable, "Red LUT Values", "FG_LUT_VALUE_RED", 300009, FULL, 1, 16384, 0, 16383, 1),
    uint32ArrayRow(C::LookupTable, "Green LUT Values", "FG_LUT_VALUE_GREEN", 300010, FULL, 1, 16384, 0, 16383,
                   1),
    uint32ArrayRow(C::LookupTable, "Blue LUT Values", "FG_LUT_VALUE_BLUE", 300011, FULL, 1, 16384, 0, 16383,
                   1),
    stringRow(C::LookupTable, "Load File", "FG_LUT_CUSTOM_FILE", 300000, FULL, 1, "*.lut"),
    stringRow(C::LookupTable, "Save File", "FG_LUT_SAVE_FILE", 110021, FULL, 1, "*.lut"),

    doubleRow(C::Processing, "Offset", "FG_PROCESSING_OFFSET", 300004, FULL, 1, -1.0, 1.0, EPS),
    doubleRow(C::Processing, "Gain", "FG_PROCESSING_GAIN", 300002, FULL, 1, 0.0, 16384.0, EPS),
    doubleRow(C::Processing, "Gamma", "FG_PROCESSING_GAMMA", 300003, FULL, 1, -1000.0, 1000.0, EPS),
    enumRow(C::Processing, "Invert", "FG_PROCESSING_INVERT", 300005, FULL, 1, E::OnOff),

    enumRow(C::OutputFormat, "Output Format", "FG_FORMAT", 700, RW, 1, E::OutputFormat),
    enumRow(C::OutputFormat, "Alignment", "FG_BITALIGNMENT", 4010, FULL, 1, E::BitAlignment),
    uint32Row(C::OutputFormat, "Pixel Depth", "FG_PIXELDEPTH", 4000, R, 1, 0, 128, 1, "bit"),
    uint32Row(C::OutputFormat, "Bit Shift Right", "FG_CUSTOM_BIT_SHIFT_RIGHT", 200396, FULL, 2, 0, 15, 1,
              "bit"),

    ORBI_SHARED_CAMERA_SIMULATOR_NODES(ORBI_AREA_NODE, ORBI_AREA_ENUM_NODE),

    enumRow(C::DebugInput, "Debug Input Mode", "FG_DEBUGINENABLE", 900002, FULL, 1, E::OnOff),
    stringRow(C::DebugInput, "Debug File", "FG_DEBUGFILE", 900000, FULL, 1, ""),
    enumRow(C::DebugInput, "Debug Insert Image", "FG_DEBUGINSERT", 900003, FULL, 1, E::Apply),
    uint64Row(C::DebugInput, "Debug Write Pixel", "FG_DEBUGWRITEPIXEL", 900010, FULL, 2, 0, MAX_57_BITS, 1),
    enumRow(C::DebugInput, "Debug Write Flag", "FG_DEBUGWRITEFLAG", 900011, FULL, 1, E::DebugWriteFlag),
    enumRow(C::DebugInput, "Debug Write Ready", "FG_DEBUGREADY", 900012, R, 1, E::YesNo),

    enumRow(C::DebugOutput, "Debug Output Mode", "FG_DEBUGOUTENABLE", 900004, FULL, 1, E::OnOff),
    uint32Row(C::DebugOutput, "Debug Output XPosition", "FG_DEBUGOUTXPOS", 900007, R, 1, 16, 16384, 1,
              "pixel"),
    uint32Row(C::DebugOutput, "Debug Output YPosition", "FG_DEBUGOUTYPOS", 900008, R, 1, 4, 65535, 1,
              "pixel"),
    uint32Row(C::DebugOutput, "Debug Output Pixel", "FG_DEBUGOUTPIXEL", 900009, R, 2, 0, 4294967295u, 1,
              "pixel"),

    uint32Row(C::Debug, "Debug Source", "FG_DEBUGSOURCE", 900001, FULL, 2, 0, 10, 1),
    stringRow(C::Debug, "Debug Source Name", "FG_DEBUGSOURCENAME", 900006, R, 1, ""),
    stringRow(C::Debug, "Debug Save Config", "FG_DEBUGSAVECONFIG", 900013, FULL, 1, "*.tcf"),

    uint32Row(C::Miscellaneous, "Timeout", "FG_TIMEOUT", 600, FULL, 1, 2, 2147483646, 1, "seconds"),
    uint32Row(C::Miscellaneous, "Applet version", "FG_APPLET_VERSION", 24020, R, 1, 0, 0, 0),
    uint32Row(C::Miscellaneous, "Applet revision", "FG_APPLET_REVISION", 24030, R, 1, 0, 0, 0),
    stringRow(C::Miscellaneous, "Applet Id", "FG_APPLET_ID", 24010, R, 1, ""),
    stringRow(C::Miscellaneous, "Build Time", "FG_APPLET_BUILD_TIME", 24011, R, 1, ""),
    stringRow(C::Miscellaneous, "HAP file", "FG_HAP_FILE", 24108, R, 1, "*.hap"),
    uint32Row(C::Miscellaneous, "DMA Status", "FG_DMASTATUS", 24092, R, 1, 0, 0, 0),
    uint32Row(C::Miscellaneous, "Camera Status", "FG_CAMSTATUS", 2000, R, 1, 0, 1, 1),
    uint32Row(C::Miscellaneous, "Camera Status Extended", "FG_CAMSTATUS_EXTENDED", 2050, R, 1, 0, 255, 1),
    doubleRow(C::Miscellaneous, "FGPA Temperature", "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 200341, R, 1, 0.0,
              1000.0, 0.0, "Celsius"),
    doubleRow(C::Miscellaneous, "FGPA Vcc Int", "FG_SYSTEMMONITOR_FPGA_VCC_INT", 200342, R, 1, -1000.0,
              1000.0, 0.0, "V"),
    doubleRow(C::Miscellaneous, "FGPA Vcc Aux", "FG_SYSTEMMONITOR_FPGA_VCC_AUX", 200343, R, 1, -1000.0,
              1000.0, 0.0, "V"),
    doubleRow(C::Miscellaneous, "FGPA Vcc BRAM", "FG_SYSTEMMONITOR_FPGA_VCC_BRAM", 200372, R, 1, -1000.0,
              1000.0, 0.0, "V"),
    uint32Row(C::Miscellaneous, "Current Link Width", "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 200373, R, 1, 0,
              15, 0, "lanes"),
    doubleRow(C::Miscellaneous, "Current Link Speed", "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", 200374, R, 1,
              0.0, 1000.0, 0.0, "GB/s"),
    enumRow(C::Miscellaneous, "PCIe Link Gen 2 Capable", "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", 200375, R,
            1, E::YesNo),
    enumRow(C::Miscellaneous, "PCIe Link Partner Gen 2 Capable",
            "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", 200376, R, 1, E::YesNo),
    uint32Row(C::Miscellaneous, "PCIe Trained Payload Size", "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE",
              200377, R, 1, 0, 15, 0, "byte"),
    enumRow(C::Miscellaneous, "Extension Connector Present", "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT",
            200378, R, 1, E::YesNo),
    enumRow(C::Miscellaneous, "Alternative Board Detection", "FG_ALTERNATIVE_BOARD_DETECTION", 200381, R, 1,
            E::OnOff),
    uint64Row(C::Miscellaneous, "FPGA DNA", "FG_SYSTEMMONITOR_FPGA_DNA", 200349, R, 1, 0, MAX_57_BITS, 0),
    doubleArrayRow(C::Miscellaneous, "Channel Current", "FG_SYSTEMMONITOR_CHANNEL_CURRENT", 200350, R, 1, 1,
                   -100000.0, 100000.0, 0.0, "A"),
    doubleArrayRow(C::Miscellaneous, "Channel Voltage", "FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", 200351, R, 1, 1,
                   -100000.0, 100000.0, 0.0, "V"),
    uint32ArrayRow(C::Miscellaneous, "Channel State", "FG_SYSTEMMONITOR_CHANNEL_STATE", 200353, R, 1, 1, 0,
                   100000, 1),
};

#undef PULSE_FORM_GENERATOR
#undef ORBI_AREA_OR_LINE
#undef ORBI_AREA_Uint32
#undef ORBI_AREA_Double
#undef ORBI_AREA_NODE
#undef ORBI_AREA_ENUM_NODE

}  // namespace

const CategoryInfo& categoryInfo(Category category) {
    return categories[static_cast<std::size_t>(category)];
}

TableSpan<NodeRow> baseNodeRows() {
    return spanOf(rows);
}

}  // namespace orbi::area
