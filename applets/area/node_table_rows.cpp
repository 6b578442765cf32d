// The fixed parameter-information tree of the area-scan applets, in build order: the shared
// categories from their lists (shared_nodes.h) around the model's own trigger rows.
#include "applets/area/node_table.h"
#include "applets/common/sdk_ids.h"
#include "applets/common/shared_nodes.h"

namespace orbi::area {

namespace {

using C = Category;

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

// The shared parameters' nodes, from their lists.
#define ORBI_AREA_OR_LINE(area, line) area

const NodeRow rows[] = {
    ORBI_SHARED_COAXPRESS_NODES(ORBI_SHARED_NODE),
    ORBI_SHARED_SENSOR_GEOMETRY_NODES(ORBI_SHARED_NODE),
    ORBI_SHARED_ROI_NODES(ORBI_SHARED_NODE),

    doubleRow(C::External, "Input Debounce", "FG_TRIGGERIN_DEBOUNCE", 300204, FULL, 1, 0.048, 1.512, 0.024,
              MICROSECONDS),
    uint32Row(C::External, "Digital Input at GPI", "FG_GPI", 140100, R, 1, 0, 255, 1),
    uint32Row(C::External, "Digital Input at Front GPI", "FG_FRONT_GPI", 200382, R, 1, 0, 15, 1),
    enumRow(C::External, "Source", "FG_TRIGGERIN_SRC", 8110, FULL, 1, triggerInputSourceTable),
    enumRow(C::External, "Polarity", "FG_TRIGGERIN_POLARITY", 8116, FULL, 1, polarityTable),
    uint32Row(C::External, "Input Downscale", "FG_TRIGGERIN_DOWNSCALE", 300205, FULL, 2, 1, 2147483647, 1),
    uint32Row(C::External, "Downscale Phase", "FG_TRIGGERIN_DOWNSCALE_PHASE", 300206, FULL, 2, 0, 4294967294u,
              1),

    uint32Row(C::SoftwareTrigger, "Send Pulses", "FG_SENDSOFTWARETRIGGER", 8800, FULL, 2, 1, 1, 1, "pulses"),
    enumRow(C::SoftwareTrigger, "Software Trigger Busy", "FG_SOFTWARETRIGGER_IS_BUSY", 110075, R, 1,
            busyFlagTable),
    uint32Row(C::SoftwareTrigger, "Software Trigger Queue Filllevel", "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL",
              8802, R, 2, 0, 2040, 1, "pulses"),

    enumRow(C::InputStatistics, "Statistics Source", "FG_TRIGGERIN_STATS_SOURCE", 200398, FULL, 1,
            triggerInputSourceTable),
    enumRow(C::InputStatistics, "Statistics Polarity", "FG_TRIGGERIN_STATS_POLARITY", 200399, FULL, 1,
            polarityTable),
    uint32Row(C::InputStatistics, "Input Pulses", "FG_TRIGGERIN_STATS_PULSECOUNT", 300207, R, 1, 0, 65535, 1,
              "pulses"),
    enumRow(C::InputStatistics, "Clear Pulse Count", "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", 300208, FULL, 1,
            applyTable),
    doubleRow(C::InputStatistics, "Current Frequency", "FG_TRIGGERIN_STATS_FREQUENCY", 300209, R, 1, 0.0,
              125000000.0, EPS, "Hz"),
    doubleRow(C::InputStatistics, "Minimum Frequency", "FG_TRIGGERIN_STATS_MINFREQUENCY", 300210, R, 1, 0.0,
              125000000.0, EPS, "Hz"),
    doubleRow(C::InputStatistics, "Maximum Frequency", "FG_TRIGGERIN_STATS_MAXFREQUENCY", 300211, R, 1, 0.0,
              125000000.0, EPS, "Hz"),
    enumRow(C::InputStatistics, "Clear MinMax Frequency", "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", 300212,
            FULL, 1, applyTable),

    uint32Row(C::Sequencer, "Upscale Trigger Pulses", "FG_TRIGGER_MULTIPLY_PULSES", 300213, FULL, 1, 1, 65535,
              1),

    enumRow(C::Queue, "Queue Mode", "FG_TRIGGERQUEUE_MODE", 300214, FULL, 1, onOffTable),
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
            FULL, 1, signalSourceTable),
    enumRow(C::CameraOutSignalMapping, "Camera GPO0 Mapping", "FG_TRIGGERCAMERA_GPO0", 200330, FULL, 1,
            signalSourceTable),
    enumRow(C::CameraOutSignalMapping, "Camera GPO1 Mapping", "FG_TRIGGERCAMERA_GPO1", 200331, FULL, 1,
            signalSourceTable),
    enumRow(C::CameraOutSignalMapping, "Camera GPO2 Mapping", "FG_TRIGGERCAMERA_GPO2", 200332, FULL, 1,
            signalSourceTable),
    enumRow(C::CameraOutSignalMapping, "Camera GPO3 Mapping", "FG_TRIGGERCAMERA_GPO3", 200333, FULL, 1,
            signalSourceTable),
    enumRow(C::CameraOutSignalMapping, "Camera GPO4 Mapping", "FG_TRIGGERCAMERA_GPO4", 200334, FULL, 1,
            signalSourceTable),
    enumRow(C::CameraOutSignalMapping, "Camera GPO5 Mapping", "FG_TRIGGERCAMERA_GPO5", 200335, FULL, 1,
            signalSourceTable),
    enumRow(C::CameraOutSignalMapping, "Camera GPO6 Mapping", "FG_TRIGGERCAMERA_GPO6", 200336, FULL, 1,
            signalSourceTable),
    enumRow(C::CameraOutSignalMapping, "Camera GPO7 Mapping", "FG_TRIGGERCAMERA_GPO7", 200337, FULL, 1,
            signalSourceTable),

    enumRow(C::OutputStatistics, "Trigger Exceeded Period Limits", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS",
            300202, R, 1, yesNoTable),
    enumRow(C::OutputStatistics, "Clear Exceeded Period Limits Register",
            "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", 300203, FULL, 1, applyTable),
    enumRow(C::OutputStatistics, "Source", "FG_TRIGGEROUT_STATS_SOURCE", 300236, FULL, 1,
            pulseGeneratorTable),
    uint32Row(C::OutputStatistics, "Pulse Count", "FG_TRIGGEROUT_STATS_PULSECOUNT", 300237, R, 1, 0, 65535, 1,
              "pulses"),
    enumRow(C::OutputStatistics, "Clear pulse counter", "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", 300238, FULL,
            1, applyTable),
    enumRow(C::OutputStatistics, "Missing Camera Frame Response", "FG_MISSING_CAMERA_FRAME_RESPONSE", 300248,
            R, 1, yesNoTable),
    enumRow(C::OutputStatistics, "Clear Frame Response Register", "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR",
            300249, FULL, 1, applyTable),

    enumRow(C::DigitalOutput, "Output GPO 0", "FG_TRIGGEROUT_SELECT_GPO_0", 200384, FULL, 1,
            signalSourceTable),
    enumRow(C::DigitalOutput, "Output GPO 1", "FG_TRIGGEROUT_SELECT_GPO_1", 200385, FULL, 1,
            signalSourceTable),
    enumRow(C::DigitalOutput, "Output GPO 2", "FG_TRIGGEROUT_SELECT_GPO_2", 200386, FULL, 1,
            signalSourceTable),
    enumRow(C::DigitalOutput, "Output GPO 3", "FG_TRIGGEROUT_SELECT_GPO_3", 200387, FULL, 1,
            signalSourceTable),
    enumRow(C::DigitalOutput, "Output GPO 4 (not available on Pontavel)", "FG_TRIGGEROUT_SELECT_GPO_4",
            200388, FULL, 1, signalSourceTable),
    enumRow(C::DigitalOutput, "Output GPO 5 (not available on Pontavel)", "FG_TRIGGEROUT_SELECT_GPO_5",
            200389, FULL, 1, signalSourceTable),
    enumRow(C::DigitalOutput, "Output GPO 6 (not available on Pontavel)", "FG_TRIGGEROUT_SELECT_GPO_6",
            200390, FULL, 1, signalSourceTable),
    enumRow(C::DigitalOutput, "Output GPO 7 (not available on Pontavel)", "FG_TRIGGEROUT_SELECT_GPO_7",
            200391, FULL, 1, signalSourceTable),
    enumRow(C::DigitalOutput, "Output Front GPO 0", "FG_TRIGGEROUT_SELECT_FRONT_GPO_0", 200392, FULL, 1,
            signalSourceTable),
    enumRow(C::DigitalOutput, "Output Front GPO 1", "FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 200393, FULL, 1,
            signalSourceTable),

    enumRow(C::OutputEvent, "Output Event Select", "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242, FULL, 1,
            pulseGeneratorTable),

    enumRow(C::Trigger, "Area Trigger Mode", "FG_AREATRIGGERMODE", 300200, FULL, 1, areaTriggerModeTable),
    enumRow(C::Trigger, "Trigger State", "FG_TRIGGERSTATE", 300201, FULL, 1, triggerStateTable),
    doubleRow(C::Trigger, "Frames/Sec", "FG_TRIGGER_FRAMESPERSECOND", 90, FULL, 2, 0.0291038304567337,
              12500000.0, EPS, "Hz"),

    ORBI_SHARED_OVERFLOW_NODES(ORBI_SHARED_NODE),
    ORBI_SHARED_IMAGE_SELECTOR_NODES(ORBI_SHARED_NODE),
    ORBI_SHARED_LOOKUP_TABLE_NODES(ORBI_SHARED_NODE),
    ORBI_SHARED_PROCESSING_NODES(ORBI_SHARED_NODE),
    ORBI_SHARED_OUTPUT_FORMAT_NODES(ORBI_SHARED_NODE),
    ORBI_SHARED_CAMERA_SIMULATOR_NODES(ORBI_SHARED_NODE),
    ORBI_SHARED_DEBUG_NODES(ORBI_SHARED_NODE),
    ORBI_SHARED_MISCELLANEOUS_NODES(ORBI_SHARED_NODE),
};

const NodeRow optionalRows[] = {ORBI_SHARED_OPTIONAL_NODES(ORBI_SHARED_NODE)};

const common::TreeModel<Category> model{spanOf(rows), spanOf(optionalRows)};

#undef PULSE_FORM_GENERATOR
#undef ORBI_AREA_OR_LINE

}  // namespace

const CategoryInfo& categoryInfo(Category category) {
    return categories[static_cast<std::size_t>(category)];
}

const common::TreeModel<Category>& areaTreeModel() {
    return model;
}

}  // namespace orbi::area
