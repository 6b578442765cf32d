// The fixed parameter-information tree of the area-scan applets, in build order: the shared
// categories from their lists (shared_nodes.h) around the model's own trigger rows.
#include "applets/area/node_table.h"
#include "applets/area/trigger_limits.h"
#include "applets/common/sdk_ids.h"
#include "applets/common/shared_nodes.h"

namespace orbi::area {

namespace {

using C = Category;

using namespace common;
using namespace common::rows;

// The array is indexed directly by a Category's value, so its entries must stay in the enum's
// order. For example, C::External is 6, and its entry here is the seventh, named External with
// parent TriggerInput. Display names need not be unique: the two Statistics entries differ only in
// parent, TriggerInput for InputStatistics and DigitalOutput for OutputStatistics. Every parent
// listed sits at a lower index than its child. The None entry at index 0 has an empty name and is
// the parent of every top-level category.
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
// With 31 enumerators before Count, the array must hold exactly 31 entries. This catches an entry
// added to or dropped from either side. It does not catch two entries swapped, which would still
// compile and give categoryInfo the wrong name and parent for both.
static_assert(sizeof(categories) / sizeof(categories[0]) == static_cast<std::size_t>(Category::Count));

// The four rows of pulse-form generator g.
#define PULSE_FORM_GENERATOR(g)                                                                            \
    ORBI_NODE(uint32Row, PulseFormGenerator##g, FG_TRIGGER_PULSEFORMGEN##g##_DOWNSCALE, "Downscale", FULL, \
              2, 1, MAX_PULSE_FORM_DOWNSCALE, 1),                                                          \
        ORBI_NODE(uint32Row, PulseFormGenerator##g, FG_TRIGGER_PULSEFORMGEN##g##_DOWNSCALE_PHASE, "Phase", \
                  FULL, 2, 0, MAX_PULSE_FORM_DOWNSCALE - 1, 1),                                            \
        ORBI_NODE(doubleRow, PulseFormGenerator##g, FG_TRIGGER_PULSEFORMGEN##g##_DELAY, "Delay", FULL, 1,  \
                  MIN_PULSE_FORM_DELAY_US, MAX_PULSE_FORM_DELAY_US, STANDARD_TICK_US, MICROSECONDS),       \
        ORBI_NODE(doubleRow, PulseFormGenerator##g, FG_TRIGGER_PULSEFORMGEN##g##_WIDTH, "Signal Width",    \
                  FULL, 1, MIN_PULSE_FORM_WIDTH_US, MAX_PULSE_FORM_WIDTH_US, STANDARD_TICK_US, MICROSECONDS)

// The mapping of the camera's GPO n.
#define CAMERA_GPO_MAPPING(n)                                                                                \
    ORBI_NODE(enumRow, CameraOutSignalMapping, FG_TRIGGERCAMERA_GPO##n, "Camera GPO" #n " Mapping", FULL, 1, \
              signalSourceTable)

// The shared parameters' nodes, from their lists.
#define ORBI_AREA_OR_LINE(area, line) area

// Build order is the shared CoaXPress, sensor-geometry and ROI lists, then the area model's
// trigger rows, then the shared closing list. Ranges follow the signals: FG_GPI's 0 to 255 is
// eight bits for GPI 0 to 7, and FG_FRONT_GPI's 0 to 15 is four bits for front GPI 0 to 3. Send
// Pulses' 1 to 1 and the input downscale phase's 0 to 4294967294 are starting limits, which the
// wrapper's refreshRange handlers move to follow the partner's cached value. Each
// PULSE_FORM_GENERATOR(g) adds four rows, and each CAMERA_GPO_MAPPING(n) adds one.
const NodeRow rows[] = {
    ORBI_SHARED_COAXPRESS_NODES(ORBI_NODE),
    ORBI_SHARED_SENSOR_GEOMETRY_NODES(ORBI_NODE),
    ORBI_SHARED_ROI_NODES(ORBI_NODE),

    ORBI_NODE(doubleRow, External, FG_TRIGGERIN_DEBOUNCE, "Input Debounce", FULL, 1, MIN_DEBOUNCE_US,
              MAX_DEBOUNCE_US, DEBOUNCE_STEP_US, MICROSECONDS),
    ORBI_NODE(uint32Row, External, FG_GPI, "Digital Input at GPI", R, 1, 0, 255, 1),
    ORBI_NODE(uint32Row, External, FG_FRONT_GPI, "Digital Input at Front GPI", R, 1, 0, 15, 1),
    ORBI_NODE(enumRow, External, FG_TRIGGERIN_SRC, "Source", FULL, 1, triggerInputSourceTable),
    ORBI_NODE(enumRow, External, FG_TRIGGERIN_POLARITY, "Polarity", FULL, 1, polarityTable),
    ORBI_NODE(uint32Row, External, FG_TRIGGERIN_DOWNSCALE, "Input Downscale", FULL, 2, 1, MAX_INPUT_DOWNSCALE,
              1),
    ORBI_NODE(uint32Row, External, FG_TRIGGERIN_DOWNSCALE_PHASE, "Downscale Phase", FULL, 2, 0, 4294967294u,
              1),

    ORBI_NODE(uint32Row, SoftwareTrigger, FG_SENDSOFTWARETRIGGER, "Send Pulses", FULL, 2, 1, 1, 1, "pulses"),
    ORBI_NODE(enumRow, SoftwareTrigger, FG_SOFTWARETRIGGER_IS_BUSY, "Software Trigger Busy", R, 1,
              busyFlagTable),
    ORBI_NODE(uint32Row, SoftwareTrigger, FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL,
              "Software Trigger Queue Filllevel", R, 2, 0, 2040, 1, "pulses"),

    ORBI_NODE(enumRow, InputStatistics, FG_TRIGGERIN_STATS_SOURCE, "Statistics Source", FULL, 1,
              triggerInputSourceTable),
    ORBI_NODE(enumRow, InputStatistics, FG_TRIGGERIN_STATS_POLARITY, "Statistics Polarity", FULL, 1,
              polarityTable),
    ORBI_NODE(uint32Row, InputStatistics, FG_TRIGGERIN_STATS_PULSECOUNT, "Input Pulses", R, 1, 0, 65535, 1,
              "pulses"),
    ORBI_NODE(enumRow, InputStatistics, FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, "Clear Pulse Count", FULL, 1,
              applyTable),
    ORBI_NODE(doubleRow, InputStatistics, FG_TRIGGERIN_STATS_FREQUENCY, "Current Frequency", R, 1, 0.0,
              125000000.0, EPS, "Hz"),
    ORBI_NODE(doubleRow, InputStatistics, FG_TRIGGERIN_STATS_MINFREQUENCY, "Minimum Frequency", R, 1, 0.0,
              125000000.0, EPS, "Hz"),
    ORBI_NODE(doubleRow, InputStatistics, FG_TRIGGERIN_STATS_MAXFREQUENCY, "Maximum Frequency", R, 1, 0.0,
              125000000.0, EPS, "Hz"),
    ORBI_NODE(enumRow, InputStatistics, FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, "Clear MinMax Frequency",
              FULL, 1, applyTable),

    ORBI_NODE(uint32Row, Sequencer, FG_TRIGGER_MULTIPLY_PULSES, "Upscale Trigger Pulses", FULL, 1, 1,
              MAX_MULTIPLY_PULSES, 1),

    ORBI_NODE(enumRow, Queue, FG_TRIGGERQUEUE_MODE, "Queue Mode", FULL, 1, onOffTable),
    ORBI_NODE(uint32Row, Queue, FG_TRIGGERQUEUE_FILLLEVEL, "Filllevel", R, 1, 0, 2040, 1, "pulses"),
    ORBI_NODE(uint32Row, Queue, FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD,
              "Queue Fill Level Event On Threshold", FULL, 1, MIN_QUEUE_THRESHOLD, MAX_QUEUE_THRESHOLD, 1,
              "pulses"),
    ORBI_NODE(uint32Row, Queue, FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD,
              "Queue Fill Level Event Off Threshold", FULL, 1, MIN_QUEUE_THRESHOLD, MAX_QUEUE_THRESHOLD, 1,
              "pulses"),

    PULSE_FORM_GENERATOR(0),
    PULSE_FORM_GENERATOR(1),
    PULSE_FORM_GENERATOR(2),
    PULSE_FORM_GENERATOR(3),

    ORBI_NODE(enumRow, CameraOutSignalMapping, FG_TRIGGERCAMERA_OUT_SELECT, "Camera Trigger Out Mapping",
              FULL, 1, signalSourceTable),
    CAMERA_GPO_MAPPING(0),
    CAMERA_GPO_MAPPING(1),
    CAMERA_GPO_MAPPING(2),
    CAMERA_GPO_MAPPING(3),
    CAMERA_GPO_MAPPING(4),
    CAMERA_GPO_MAPPING(5),
    CAMERA_GPO_MAPPING(6),
    CAMERA_GPO_MAPPING(7),

    ORBI_NODE(enumRow, OutputStatistics, FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, "Trigger Exceeded Period Limits",
              R, 1, yesNoTable),
    ORBI_NODE(enumRow, OutputStatistics, FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR,
              "Clear Exceeded Period Limits Register", FULL, 1, applyTable),
    ORBI_NODE(enumRow, OutputStatistics, FG_TRIGGEROUT_STATS_SOURCE, "Source", FULL, 1, pulseGeneratorTable),
    ORBI_NODE(uint32Row, OutputStatistics, FG_TRIGGEROUT_STATS_PULSECOUNT, "Pulse Count", R, 1, 0, 65535, 1,
              "pulses"),
    ORBI_NODE(enumRow, OutputStatistics, FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, "Clear pulse counter", FULL, 1,
              applyTable),
    ORBI_NODE(enumRow, OutputStatistics, FG_MISSING_CAMERA_FRAME_RESPONSE, "Missing Camera Frame Response", R,
              1, yesNoTable),
    ORBI_NODE(enumRow, OutputStatistics, FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR,
              "Clear Frame Response Register", FULL, 1, applyTable),

    ORBI_NODE(enumRow, DigitalOutput, FG_TRIGGEROUT_SELECT_GPO_0, "Output GPO 0", FULL, 1, signalSourceTable),
    ORBI_NODE(enumRow, DigitalOutput, FG_TRIGGEROUT_SELECT_GPO_1, "Output GPO 1", FULL, 1, signalSourceTable),
    ORBI_NODE(enumRow, DigitalOutput, FG_TRIGGEROUT_SELECT_GPO_2, "Output GPO 2", FULL, 1, signalSourceTable),
    ORBI_NODE(enumRow, DigitalOutput, FG_TRIGGEROUT_SELECT_GPO_3, "Output GPO 3", FULL, 1, signalSourceTable),
    ORBI_NODE(enumRow, DigitalOutput, FG_TRIGGEROUT_SELECT_GPO_4, "Output GPO 4 (not available on Pontavel)",
              FULL, 1, signalSourceTable),
    ORBI_NODE(enumRow, DigitalOutput, FG_TRIGGEROUT_SELECT_GPO_5, "Output GPO 5 (not available on Pontavel)",
              FULL, 1, signalSourceTable),
    ORBI_NODE(enumRow, DigitalOutput, FG_TRIGGEROUT_SELECT_GPO_6, "Output GPO 6 (not available on Pontavel)",
              FULL, 1, signalSourceTable),
    ORBI_NODE(enumRow, DigitalOutput, FG_TRIGGEROUT_SELECT_GPO_7, "Output GPO 7 (not available on Pontavel)",
              FULL, 1, signalSourceTable),
    ORBI_NODE(enumRow, DigitalOutput, FG_TRIGGEROUT_SELECT_FRONT_GPO_0, "Output Front GPO 0", FULL, 1,
              signalSourceTable),
    ORBI_NODE(enumRow, DigitalOutput, FG_TRIGGEROUT_SELECT_FRONT_GPO_1, "Output Front GPO 1", FULL, 1,
              signalSourceTable),

    ORBI_NODE(enumRow, OutputEvent, FG_TRIGGER_OUTPUT_EVENT_SELECT, "Output Event Select", FULL, 1,
              pulseGeneratorTable),

    ORBI_NODE(enumRow, Trigger, FG_AREATRIGGERMODE, "Area Trigger Mode", FULL, 1, areaTriggerModeTable),
    ORBI_NODE(enumRow, Trigger, FG_TRIGGERSTATE, "Trigger State", FULL, 1, triggerStateTable),
    ORBI_NODE(doubleRow, Trigger, FG_TRIGGER_FRAMESPERSECOND, "Frames/Sec", FULL, 2, 0.0291038304567337,
              12500000.0, EPS, "Hz"),

    ORBI_SHARED_CLOSING_NODES(ORBI_NODE),
};

// These rows are kept outside the build order. A deliverable's overlay may place them, and
// nodeRows applies that overlay to produce the deliverable's own rows. A row left unplaced here is
// never built for that deliverable.
const NodeRow optionalRows[] = {ORBI_SHARED_OPTIONAL_NODES(ORBI_NODE)};

// The model holds spans over the two static arrays, so it stays valid for the whole run.
// acceptsEnumValue builds its enumeration lookup from the model's base once, in a function-local
// static, and passes the model again on each call together with the deliverable's node table.
const common::TreeModel<Category> model{spanOf(rows), spanOf(optionalRows)};

#undef PULSE_FORM_GENERATOR
#undef CAMERA_GPO_MAPPING
#undef ORBI_AREA_OR_LINE

}  // namespace

// Precondition: category is one of the enum's values below Category::Count, since the cast value
// indexes the categories array directly with no check.
const CategoryInfo& categoryInfo(Category category) {
    // The returned reference points to a static-storage entry, so callers such as buildTreeRows,
    // which receives this function by address, may keep it.
    return categories[static_cast<std::size_t>(category)];
}

// nodeRows, acceptsEnumValue and the overlay helpers reach the file-local model only through this
// accessor.
const common::TreeModel<Category>& areaTreeModel() {
    // Every call returns the same namespace-scope object, so references and spans taken from it
    // stay stable.
    return model;
}

}  // namespace orbi::area
