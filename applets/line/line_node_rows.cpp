// The fixed parameter-information tree of the line-scan applets, in build order: the shared
// categories from their lists (shared_nodes.h) around the model's own trigger and I/O rows.
#include "applets/common/enum_tables.h"
#include "applets/common/sdk_ids.h"
#include "applets/common/shared_nodes.h"
#include "applets/line/line_enums.h"
#include "applets/line/line_limits.h"
#include "applets/line/line_node_table.h"

namespace orbi::line {

namespace {

using C = LineCategory;
using common::EnumTable;

using namespace common;
using namespace common::rows;
// The largest unsigned 32-bit value, 2^32 − 1. It is the upper bound of the analyser pulse-count
// rows.
constexpr std::uint64_t MAX_32_BITS = 4294967295ull;

// There is one entry per LineCategory, indexed by the enum's value, so this order must match the
// enum's order. Each entry gives a display name and a parent, and C::Count, which is no category,
// stands for no parent. For example, Downscale's parent is LineTriggerInput, whose parent is
// LineTrigger, which has none: three levels. Debug's Input and Output sit under Debug, which sits
// under Miscellaneous.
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
// This catches a category added to the enum without an entry here, or the reverse. It cannot catch
// two entries that are swapped.
static_assert(sizeof(categories) / sizeof(categories[0]) == static_cast<std::size_t>(C::Count));

// Short row makers for the model's own rows, which mostly take range kind 1.
constexpr LineNodeRow en(C c, const char* display, const char* name, std::int32_t id, std::int32_t access,
                         const EnumTable& table) {
    // en fixes the range kind at 1 for the model's own enumeration rows.
    return enumRow(c, display, name, id, access, 1, table);
}
// The unit defaults to empty, so rows with no unit, such as Digital Input, can leave it out.
constexpr LineNodeRow u32(C c, const char* display, const char* name, std::int32_t id, std::int32_t access,
                          std::int32_t rangeKind, std::uint64_t min, std::uint64_t max, std::uint64_t inc,
                          const char* unit = "") {
    return uint32Row(c, display, name, id, access, rangeKind, min, max, inc, unit);
}
// dbl takes its range kind explicitly because the ExSync exposure and delay rows use kind 2 while
// the other double rows use 1.
constexpr LineNodeRow dbl(C c, const char* display, const char* name, std::int32_t id, std::int32_t access,
                          std::int32_t rangeKind, double min, double max, double inc, const char* unit = "") {
    return doubleRow(c, display, name, id, access, rangeKind, min, max, inc, unit);
}

// The source and polarity of one signal output.
#define ORBI_OUTPUT(label, base)                                                                 \
    ORBI_NODE(en, Gpo, FG_TRIGGEROUT_##base##_SOURCE, label " Source", FULL, outputSourceTable), \
        ORBI_NODE(en, Gpo, FG_TRIGGEROUT_##base##_POLARITY, label " Polarity", FULL, outputPolarityTable)

// The readings of signal analyser n.
#define ORBI_ANALYZER(n)                                                                                    \
    ORBI_NODE(en, SignalAnalyzer, FG_SIGNAL_ANALYZER_##n##_SOURCE, "Signal Analyzer " #n " Source", FULL,   \
              eventSignalSourceTable),                                                                      \
        ORBI_NODE(en, SignalAnalyzer, FG_SIGNAL_ANALYZER_##n##_POLARITY, "Signal Analyzer " #n " Polarity", \
                  FULL, outputPolarityTable),                                                               \
        ORBI_NODE(dbl, SignalAnalyzer, FG_SIGNAL_ANALYZER_##n##_PERIOD_CURRENT,                             \
                  "Signal Analyzer " #n " Current Period", R, 1, 0.008, 34359738.36, 0.008, MICROSECONDS),  \
        ORBI_NODE(dbl, SignalAnalyzer, FG_SIGNAL_ANALYZER_##n##_PERIOD_MAX,                                 \
                  "Signal Analyzer " #n " Max Period", R, 1, 0.008, 34359738.36, 0.008, MICROSECONDS),      \
        ORBI_NODE(dbl, SignalAnalyzer, FG_SIGNAL_ANALYZER_##n##_PERIOD_MIN,                                 \
                  "Signal Analyzer " #n " Min Period", R, 1, 0.008, 34359738.36, 0.008, MICROSECONDS),      \
        ORBI_NODE(u32, SignalAnalyzer, FG_SIGNAL_ANALYZER_##n##_PULSE_COUNT,                                \
                  "Signal Analyzer " #n " Pulse Count", R, 1, 0, MAX_32_BITS, 1, MICROSECONDS)

// The shared parameters' nodes, from their lists.
#define ORBI_AREA_OR_LINE(area, line) line

// Rows in build order: first the shared CoaXPress, sensor-geometry and ROI nodes, then the model's
// digital I/O, line trigger, image trigger and signal analyser rows, and last the shared closing
// nodes. The model's rows follow the tree, not the load order of the saved keys. For example, the
// downscale rows come before Line Trigger Mode here but after it in savedTrigger.
// ORBI_AREA_OR_LINE, defined just above, keeps its second argument, so any shared list that uses
// it yields its line variant. Rows here with access R, such as the analyser readings and Digital
// Input, are W keys in the saved list.
const LineNodeRow rows[] = {
    ORBI_SHARED_COAXPRESS_NODES(ORBI_NODE),
    ORBI_SHARED_SENSOR_GEOMETRY_NODES(ORBI_NODE),
    ORBI_SHARED_ROI_NODES(ORBI_NODE),

    ORBI_NODE(en, Camera, FG_TRIGGERCAMERA_SOURCE, "Camera Trigger Source", FULL, outputSourceTable),
    ORBI_NODE(en, Camera, FG_TRIGGERCAMERA_POLARITY, "Camera Trigger Output Polarity", FULL,
              outputPolarityTable),

    ORBI_OUTPUT("GPO 0", GPO_0),
    ORBI_OUTPUT("GPO 1", GPO_1),
    ORBI_OUTPUT("GPO 2", GPO_2),
    ORBI_OUTPUT("GPO 3", GPO_3),
    ORBI_OUTPUT("GPO 4", GPO_4),
    ORBI_OUTPUT("GPO 5", GPO_5),
    ORBI_OUTPUT("GPO 6", GPO_6),
    ORBI_OUTPUT("GPO 7", GPO_7),
    ORBI_OUTPUT("Front GPO 0", FRONT_GPO_0),
    ORBI_OUTPUT("Front GPO 1", FRONT_GPO_1),
    ORBI_NODE(int32Row, Gpo, FG_DIGIO_OUTPUT, "Legacy Digital Output", FULL, 1, MIN_DIGIO_OUTPUT,
              MAX_DIGIO_OUTPUT, 1),

    ORBI_NODE(u32, Gpi, FG_DIGIO_INPUT, "Digital Input", R, 1, 0, 4095, 1),

    ORBI_NODE(en, EventSource, FG_CUSTOM_SIGNAL_EVENT_0_SOURCE, "Custom Signal Event 0 Source", FULL,
              eventSignalSourceTable),
    ORBI_NODE(en, EventSource, FG_CUSTOM_SIGNAL_EVENT_0_POLARITY, "Custom Signal Event 0 Polarity", FULL,
              outputPolarityTable),
    ORBI_NODE(en, EventSource, FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, "Custom Signal Event 1 Source", FULL,
              eventSignalSourceTable),
    ORBI_NODE(en, EventSource, FG_CUSTOM_SIGNAL_EVENT_1_POLARITY, "Custom Signal Event 1 Polarity", FULL,
              outputPolarityTable),

    ORBI_NODE(u32, Downscale, FG_LINE_DOWNSCALE, "Downscale", RW, 1, 1, MAX_LINE_DOWNSCALE, 1, "pulses"),
    ORBI_NODE(u32, Downscale, FG_LINE_DOWNSCALEINIT, "Phase", RW, 1, 1, MAX_LINE_DOWNSCALE, 1, "pulses"),
    ORBI_NODE(en, LineTriggerInput, FG_LINETRIGGERINSRC, "Source A", FULL, lineTriggerInputTable),
    ORBI_NODE(en, LineTriggerInput, FG_LINETRIGGERINPOLARITY, "Input Polarity", FULL, inputPolarityTable),
    ORBI_NODE(dbl, LineTriggerInput, FG_LINETRIGGERDEBOUNCING, "Debouncing Time", FULL, 1, MIN_DEBOUNCE_US,
              MAX_DEBOUNCE_US, 0.008, MICROSECONDS),

    ORBI_NODE(en, ShaftEncoder, FG_SHAFTENCODERON, "Enable", FULL, common::onOffTable),
    ORBI_NODE(en, ShaftEncoder, FG_SHAFTENCODERMODE, "Shaft Encoder Mode", FULL, shaftEncoderModeTable),
    ORBI_NODE(en, ShaftEncoder, FG_SHAFTENCODERINSRC, "Source B", FULL, lineTriggerInputTable),
    ORBI_NODE(en, ShaftEncoder, FG_SHAFTENCODERLEADING, "Leading Signal", FULL, shaftEncoderLeadingTable),
    ORBI_NODE(en, ShaftEncoder, FG_SHAFTENCODER_COMPENSATION_ENABLE, "Compensation Enable", FULL,
              common::onOffTable),
    ORBI_NODE(u32, ShaftEncoder, FG_SHAFTENCODER_COMPENSATION_COUNT, "Compensation Count", FULL, 1, 0,
              1048575, 1, "pulses"),

    ORBI_NODE(dbl, ExSyncOutput, FG_LINEPERIODE, "Period", FULL, 1, MIN_EXSYNC_TIME_US, MAX_LINE_PERIOD_US,
              0.008, MICROSECONDS),
    ORBI_NODE(dbl, ExSyncOutput, FG_LINEEXPOSURE, "Exposure Time", FULL, 2, 0.512, 1048.0, 0.008,
              MICROSECONDS),
    ORBI_NODE(en, ExSyncOutput, FG_EXSYNCPOLARITY, "Polarity", FULL, outputPolarityTable),
    ORBI_NODE(dbl, ExSyncOutput, FG_LINETRIGGERDELAY, "Delay->Exsync", FULL, 2, 0.0, 1048.568, 0.008,
              MICROSECONDS),

    ORBI_NODE(en, LineTrigger, FG_LINETRIGGERMODE, "Line Trigger Mode", RW, lineTriggerModeTable),
    ORBI_NODE(en, LineTrigger, FG_EXSYNCON, "Exsync Enable", FULL, common::onOffTable),

    ORBI_NODE(en, Flash, FG_FLASH_POLARITY, "Flash Polarity", FULL, outputPolarityTable),
    ORBI_NODE(en, SoftwareTrigger, FG_SENDSOFTWARETRIGGER, "Software Trigger Pulse", FULL,
              common::applyTable),
    ORBI_NODE(en, SoftwareTrigger, FG_SETSOFTWARETRIGGER, "Software Trigger State", FULL,
              outputPolarityTable),
    ORBI_NODE(en, ImageTriggerInput, FG_IMGTRIGGERINSRC, "Source", FULL, imageTriggerInputTable),
    ORBI_NODE(en, ImageTriggerInput, FG_IMGTRIGGERINPOLARITY, "Polarity", FULL, inputPolarityTable),
    ORBI_NODE(u32, ImageTriggerInput, FG_IMGTRIGGERGATEDELAY, "Gate Delay", RW, 1, 0, 65535, 1, "lines"),
    ORBI_NODE(dbl, ImageTriggerInput, FG_IMGTRIGGERDEBOUNCING, "Debouncing Time", FULL, 1, MIN_DEBOUNCE_US,
              MAX_DEBOUNCE_US, 0.008, MICROSECONDS),
    ORBI_NODE(u32, ImageTriggerInput, FG_STROBEPULSEDELAY, "Flash Delay->Image Trigger", RW, 1, 0, 65535, 1,
              "lines"),

    ORBI_NODE(en, ImageTrigger, FG_IMGTRIGGERMODE, "Mode", RW, imageTriggerModeTable),
    ORBI_NODE(en, ImageTrigger, FG_IMGTRIGGERON, "Image Trigger Enable", FULL, common::onOffTable),
    ORBI_NODE(en, ImageTrigger, FG_FLASHON, "Flash Enable", FULL, common::onOffTable),
    ORBI_NODE(u32, ImageTrigger, FG_IMGTRIGGER_ASYNC_HEIGHT, "Async Image Trigger Height", RW, 1, 1, 16777216,
              1, "lines"),
    ORBI_NODE(en, ImageTrigger, FG_IMGTRIGGER_IS_BUSY, "Image Trigger is Busy", R, common::busyFlagTable),

    ORBI_ANALYZER(0),
    ORBI_ANALYZER(1),
    ORBI_NODE(int64Row, SignalAnalyzer, FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE,
              "Signal Analyzer Pulse Count Difference", R, 1, -4294967296LL, 4294967295LL, 1, MICROSECONDS),
    ORBI_NODE(en, SignalAnalyzer, FG_SIGNAL_ANALYZER_CLEAR, "Signal Analyzer Clear", FULL,
              common::applyTable),

    ORBI_SHARED_CLOSING_NODES(ORBI_NODE),
};

// The shared optional nodes go in their own array, which the model receives separately from the
// fixed rows.
const LineNodeRow optionalRows[] = {ORBI_SHARED_OPTIONAL_NODES(ORBI_NODE)};

// The model holds spans over both arrays. Those arrays have static storage, so lineTreeModel can
// hand out a reference to the model for the program's life.
const common::TreeModel<LineCategory> model{common::spanOf(rows), common::spanOf(optionalRows)};

#undef ORBI_OUTPUT
#undef ORBI_ANALYZER
#undef ORBI_AREA_OR_LINE

}  // namespace

// The category must be a real one, because C::Count would index one entry past the end of
// categories and nothing here checks for it.
const LineCategoryInfo& lineCategoryInfo(LineCategory category) {
    return categories[static_cast<std::size_t>(category)];
}

// Returns the single model instance. acceptsEnumValue builds a static enumeration lookup from its
// base on first use, so the model must stay the same from then on.
const common::TreeModel<LineCategory>& lineTreeModel() {
    return model;
}

}  // namespace orbi::line
