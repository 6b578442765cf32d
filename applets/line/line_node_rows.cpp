// The fixed parameter-information tree of the line-scan applets, in build order: the shared
// categories from their lists (shared_nodes.h) around the model's own trigger and I/O rows.
#include "applets/common/enum_tables.h"
#include "applets/common/sdk_ids.h"
#include "applets/common/shared_nodes.h"
#include "applets/line/line_enums.h"
#include "applets/line/line_node_table.h"

namespace orbi::line {

namespace {

using C = LineCategory;
using common::EnumTable;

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

// Short row makers for the model's own rows, which mostly take range kind 1.
constexpr LineNodeRow en(C c, const char* display, const char* name, std::int32_t id, std::int32_t access,
                         const EnumTable& table) {
    return enumRow(c, display, name, id, access, 1, table);
}
constexpr LineNodeRow u32(C c, const char* display, const char* name, std::int32_t id, std::int32_t access,
                          std::int32_t rangeKind, std::uint64_t min, std::uint64_t max, std::uint64_t inc,
                          const char* unit = "") {
    return uint32Row(c, display, name, id, access, rangeKind, min, max, inc, unit);
}
constexpr LineNodeRow dbl(C c, const char* display, const char* name, std::int32_t id, std::int32_t access,
                          std::int32_t rangeKind, double min, double max, double inc, const char* unit = "") {
    return doubleRow(c, display, name, id, access, rangeKind, min, max, inc, unit);
}

// The source and polarity of one signal output.
#define ORBI_OUTPUT(cat, label, base)                                                                   \
    en(cat, label " Source", "FG_TRIGGEROUT_" #base "_SOURCE", FG_TRIGGEROUT_##base##_SOURCE, FULL,     \
       outputSourceTable),                                                                              \
        en(cat, label " Polarity", "FG_TRIGGEROUT_" #base "_POLARITY", FG_TRIGGEROUT_##base##_POLARITY, \
           FULL, outputPolarityTable)

// The readings of signal analyser n.
#define ORBI_ANALYZER(n, firstId)                                                                           \
    en(C::SignalAnalyzer, "Signal Analyzer " #n " Source", "FG_SIGNAL_ANALYZER_" #n "_SOURCE", firstId,     \
       FULL, eventSignalSourceTable),                                                                       \
        en(C::SignalAnalyzer, "Signal Analyzer " #n " Polarity", "FG_SIGNAL_ANALYZER_" #n "_POLARITY",      \
           (firstId) + 1, FULL, outputPolarityTable),                                                       \
        dbl(C::SignalAnalyzer, "Signal Analyzer " #n " Current Period",                                     \
            "FG_SIGNAL_ANALYZER_" #n "_PERIOD_CURRENT", (firstId) + 2, R, 1, 0.008, 34359738.36, 0.008,     \
            MICROSECONDS),                                                                                  \
        dbl(C::SignalAnalyzer, "Signal Analyzer " #n " Max Period", "FG_SIGNAL_ANALYZER_" #n "_PERIOD_MAX", \
            (firstId) + 3, R, 1, 0.008, 34359738.36, 0.008, MICROSECONDS),                                  \
        dbl(C::SignalAnalyzer, "Signal Analyzer " #n " Min Period", "FG_SIGNAL_ANALYZER_" #n "_PERIOD_MIN", \
            (firstId) + 4, R, 1, 0.008, 34359738.36, 0.008, MICROSECONDS),                                  \
        u32(C::SignalAnalyzer, "Signal Analyzer " #n " Pulse Count",                                        \
            "FG_SIGNAL_ANALYZER_" #n "_PULSE_COUNT", (firstId) + 5, R, 1, 0, MAX_32_BITS, 1, MICROSECONDS)

// The shared parameters' nodes, from their lists.
#define ORBI_AREA_OR_LINE(area, line) line

const LineNodeRow rows[] = {
    ORBI_SHARED_COAXPRESS_NODES(ORBI_SHARED_NODE),
    ORBI_SHARED_SENSOR_GEOMETRY_NODES(ORBI_SHARED_NODE),
    ORBI_SHARED_ROI_NODES(ORBI_SHARED_NODE),

    en(C::Camera, "Camera Trigger Source", "FG_TRIGGERCAMERA_SOURCE", 200338, FULL, outputSourceTable),
    en(C::Camera, "Camera Trigger Output Polarity", "FG_TRIGGERCAMERA_POLARITY", 200354, FULL,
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
    int32Row(C::Gpo, "Legacy Digital Output", "FG_DIGIO_OUTPUT", 14020, FULL, 1, -1, 3, 1),

    u32(C::Gpi, "Digital Input", "FG_DIGIO_INPUT", 14010, R, 1, 0, 4095, 1),

    en(C::EventSource, "Custom Signal Event 0 Source", "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", 200440, FULL,
       eventSignalSourceTable),
    en(C::EventSource, "Custom Signal Event 0 Polarity", "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 200441, FULL,
       outputPolarityTable),
    en(C::EventSource, "Custom Signal Event 1 Source", "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", 200442, FULL,
       eventSignalSourceTable),
    en(C::EventSource, "Custom Signal Event 1 Polarity", "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443, FULL,
       outputPolarityTable),

    u32(C::Downscale, "Downscale", "FG_LINE_DOWNSCALE", 24040, RW, 1, 1, 255, 1, "pulses"),
    u32(C::Downscale, "Phase", "FG_LINE_DOWNSCALEINIT", 24050, RW, 1, 1, 255, 1, "pulses"),
    en(C::LineTriggerInput, "Source A", "FG_LINETRIGGERINSRC", 8112, FULL, lineTriggerInputTable),
    en(C::LineTriggerInput, "Input Polarity", "FG_LINETRIGGERINPOLARITY", 8115, FULL, inputPolarityTable),
    dbl(C::LineTriggerInput, "Debouncing Time", "FG_LINETRIGGERDEBOUNCING", 110063, FULL, 1, 0.008, 30.0,
        0.008, MICROSECONDS),

    en(C::ShaftEncoder, "Enable", "FG_SHAFTENCODERON", 9110, FULL, common::onOffTable),
    en(C::ShaftEncoder, "Shaft Encoder Mode", "FG_SHAFTENCODERMODE", 110065, FULL, shaftEncoderModeTable),
    en(C::ShaftEncoder, "Source B", "FG_SHAFTENCODERINSRC", 9100, FULL, lineTriggerInputTable),
    en(C::ShaftEncoder, "Leading Signal", "FG_SHAFTENCODERLEADING", 9120, FULL, shaftEncoderLeadingTable),
    en(C::ShaftEncoder, "Compensation Enable", "FG_SHAFTENCODER_COMPENSATION_ENABLE", 200370, FULL,
       common::onOffTable),
    u32(C::ShaftEncoder, "Compensation Count", "FG_SHAFTENCODER_COMPENSATION_COUNT", 200371, FULL, 1, 0,
        1048575, 1, "pulses"),

    dbl(C::ExSyncOutput, "Period", "FG_LINEPERIODE", 96, FULL, 1, 0.512, 2097.144, 0.008, MICROSECONDS),
    dbl(C::ExSyncOutput, "Exposure Time", "FG_LINEEXPOSURE", 10030, FULL, 2, 0.512, 1048.0, 0.008,
        MICROSECONDS),
    en(C::ExSyncOutput, "Polarity", "FG_EXSYNCPOLARITY", 8420, FULL, outputPolarityTable),
    dbl(C::ExSyncOutput, "Delay->Exsync", "FG_LINETRIGGERDELAY", 8900, FULL, 2, 0.0, 1048.568, 0.008,
        MICROSECONDS),

    en(C::LineTrigger, "Line Trigger Mode", "FG_LINETRIGGERMODE", 8102, RW, lineTriggerModeTable),
    en(C::LineTrigger, "Exsync Enable", "FG_EXSYNCON", 8300, FULL, common::onOffTable),

    en(C::Flash, "Flash Polarity", "FG_FLASH_POLARITY", 24060, FULL, outputPolarityTable),
    en(C::SoftwareTrigger, "Software Trigger Pulse", "FG_SENDSOFTWARETRIGGER", 8800, FULL,
       common::applyTable),
    en(C::SoftwareTrigger, "Software Trigger State", "FG_SETSOFTWARETRIGGER", 8801, FULL,
       outputPolarityTable),
    en(C::ImageTriggerInput, "Source", "FG_IMGTRIGGERINSRC", 8113, FULL, imageTriggerInputTable),
    en(C::ImageTriggerInput, "Polarity", "FG_IMGTRIGGERINPOLARITY", 8116, FULL, inputPolarityTable),
    u32(C::ImageTriggerInput, "Gate Delay", "FG_IMGTRIGGERGATEDELAY", 8118, RW, 1, 0, 65535, 1, "lines"),
    dbl(C::ImageTriggerInput, "Debouncing Time", "FG_IMGTRIGGERDEBOUNCING", 110064, FULL, 1, 0.008, 30.0,
        0.008, MICROSECONDS),
    u32(C::ImageTriggerInput, "Flash Delay->Image Trigger", "FG_STROBEPULSEDELAY", 8700, RW, 1, 0, 65535, 1,
        "lines"),

    en(C::ImageTrigger, "Mode", "FG_IMGTRIGGERMODE", 8104, RW, imageTriggerModeTable),
    en(C::ImageTrigger, "Image Trigger Enable", "FG_IMGTRIGGERON", 8106, FULL, common::onOffTable),
    en(C::ImageTrigger, "Flash Enable", "FG_FLASHON", 8600, FULL, common::onOffTable),
    u32(C::ImageTrigger, "Async Image Trigger Height", "FG_IMGTRIGGER_ASYNC_HEIGHT", 110067, RW, 1, 1,
        16777216, 1, "lines"),
    en(C::ImageTrigger, "Image Trigger is Busy", "FG_IMGTRIGGER_IS_BUSY", 110066, R, common::busyFlagTable),

    ORBI_ANALYZER(0, 200420),
    ORBI_ANALYZER(1, 200430),
    int64Row(C::SignalAnalyzer, "Signal Analyzer Pulse Count Difference",
             "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", 200439, R, 1, -4294967296LL, 4294967295LL, 1,
             MICROSECONDS),
    en(C::SignalAnalyzer, "Signal Analyzer Clear", "FG_SIGNAL_ANALYZER_CLEAR", 200438, FULL,
       common::applyTable),

    ORBI_SHARED_OVERFLOW_NODES(ORBI_SHARED_NODE),
    ORBI_SHARED_IMAGE_SELECTOR_NODES(ORBI_SHARED_NODE),
    ORBI_SHARED_LOOKUP_TABLE_NODES(ORBI_SHARED_NODE),
    ORBI_SHARED_PROCESSING_NODES(ORBI_SHARED_NODE),
    ORBI_SHARED_OUTPUT_FORMAT_NODES(ORBI_SHARED_NODE),
    ORBI_SHARED_CAMERA_SIMULATOR_NODES(ORBI_SHARED_NODE),
    ORBI_SHARED_DEBUG_NODES(ORBI_SHARED_NODE),
    ORBI_SHARED_MISCELLANEOUS_NODES(ORBI_SHARED_NODE),
};

const LineNodeRow optionalRows[] = {ORBI_SHARED_OPTIONAL_NODES(ORBI_SHARED_NODE)};

const common::TreeModel<LineCategory> model{common::spanOf(rows), common::spanOf(optionalRows)};

#undef ORBI_OUTPUT
#undef ORBI_ANALYZER
#undef ORBI_AREA_OR_LINE

}  // namespace

const LineCategoryInfo& lineCategoryInfo(LineCategory category) {
    return categories[static_cast<std::size_t>(category)];
}

const common::TreeModel<LineCategory>& lineTreeModel() {
    return model;
}

}  // namespace orbi::line
