// The fixed parameter-information tree of the area-scan applets as data: the categories, one row
// per SDK parameter node in build order, and the enumeration tables whose rows become the entries
// of the enumeration nodes and are the values the setters accept. The rows are Velmora's; a
// deliverable gives its differences as a NodeTableVariant (deliverables/<Name>/node_rows.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "applets/common/enum_tables.h"
#include "applets/common/node_description.h"
#include "applets/common/table_span.h"
#include "framework/parameter_info.h"

namespace orbi::area {

using common::applyTable;
using common::bitAlignmentTable;
using common::busyFlagTable;
using common::colorOutputFormatTable;
using common::cxpTriggerPacketModeTable;
using common::debugWriteFlagTable;
using common::EnumTable;
using common::enumTable;
using common::EnumTableEntry;
using common::imageSourceTable;
using common::lutImplementationTable;
using common::lutTypeTable;
using common::onOffTable;
using common::simulatorPatternTable;
using common::simulatorSpeedModeTable;
using common::simulatorTriggerModeTable;
using common::spanOf;
using common::TableSpan;
using common::triggerInputSourceTable;
using common::vantagePointTable;
using common::yesNoTable;

// The shared tables (node_table_enums.cpp). pixelFormatTable and outputFormatTable differ between
// the deliverables and come with the variant.
extern const EnumTable areaTriggerModeTable;
extern const EnumTable triggerStateTable;
extern const EnumTable polarityTable;
extern const EnumTable pulseGeneratorTable;
extern const EnumTable signalSourceTable;

// Which table an enumeration row takes its entries from.
enum class EnumRef : std::uint8_t {
    None,
    YesNo,
    OnOff,
    Apply,
    DebugWriteFlag,
    CxpTriggerPacketMode,
    VantagePoint,
    BitAlignment,
    ImageSource,
    SimulatorPattern,
    SimulatorSpeedMode,
    SimulatorTriggerMode,
    LutType,
    LutImplementation,
    AreaTriggerMode,
    TriggerState,
    Polarity,
    BusyFlag,
    PulseGenerator,
    TriggerInputSource,
    SignalSource,
    PixelFormat,   // the deliverable's
    OutputFormat,  // the deliverable's
};

// Categories of the fixed tree; each names its parent (None at top level).
enum class Category : std::uint8_t {
    None,
    CoaXPress,
    SensorGeometry,
    Roi,
    Trigger,
    TriggerInput,
    External,
    SoftwareTrigger,
    InputStatistics,
    Sequencer,
    Queue,
    PulseFormGenerator0,
    PulseFormGenerator1,
    PulseFormGenerator2,
    PulseFormGenerator3,
    CameraOutSignalMapping,
    DigitalOutput,
    OutputStatistics,
    OutputEvent,
    Overflow,
    ImageSelector,
    WhiteBalance,
    LookupTable,
    AppletProperties,
    Processing,
    OutputFormat,
    CameraSimulator,
    Miscellaneous,
    Debug,
    DebugInput,
    DebugOutput,
    Count
};

struct CategoryInfo {
    const char* displayName;
    Category parent;
};
const CategoryInfo& categoryInfo(Category category);

using common::NodeLimits;

struct NodeRow {
    Category category;
    ParameterInfoKind kind;
    const char* displayName;
    const char* sdkName;
    std::int32_t id;
    std::int32_t access;
    std::int32_t rangeKind;
    NodeLimits limits;
    const char* unit;        // "" when the parameter has none
    const char* fileFilter;  // NODE_STRING
    EnumRef enumeration;     // NODE_ENUMERATION
};

// Row makers, so that the tables read like the lists they come from.
constexpr NodeRow enumRow(Category c, const char* display, const char* name, std::int32_t id,
                          std::int32_t access, std::int32_t rangeKind, EnumRef table) {
    return {c, NODE_ENUMERATION, display, name, id, access, rangeKind, {}, "", nullptr, table};
}
constexpr NodeRow uint32Row(Category c, const char* display, const char* name, std::int32_t id,
                            std::int32_t access, std::int32_t rangeKind, std::uint32_t min, std::uint32_t max,
                            std::uint32_t inc, const char* unit = "") {
    return {c,    NODE_UINT32, display,      name, id, access, rangeKind, {min, max, inc, 0, 0, 0, 0},
            unit, nullptr,     EnumRef::None};
}
constexpr NodeRow uint64Row(Category c, const char* display, const char* name, std::int32_t id,
                            std::int32_t access, std::int32_t rangeKind, std::uint64_t min, std::uint64_t max,
                            std::uint64_t inc, const char* unit = "") {
    return {c,    NODE_UINT64, display,      name, id, access, rangeKind, {min, max, inc, 0, 0, 0, 0},
            unit, nullptr,     EnumRef::None};
}
constexpr NodeRow doubleRow(Category c, const char* display, const char* name, std::int32_t id,
                            std::int32_t access, std::int32_t rangeKind, double min, double max, double inc,
                            const char* unit = "") {
    return {c,    NODE_DOUBLE, display,      name, id, access, rangeKind, {0, 0, 0, min, max, inc, 0},
            unit, nullptr,     EnumRef::None};
}
constexpr NodeRow stringRow(Category c, const char* display, const char* name, std::int32_t id,
                            std::int32_t access, std::int32_t rangeKind, const char* filter) {
    return {c, NODE_STRING, display, name, id, access, rangeKind, {}, "", filter, EnumRef::None};
}
constexpr NodeRow uint32ArrayRow(Category c, const char* display, const char* name, std::int32_t id,
                                 std::int32_t access, std::int32_t rangeKind, std::int32_t count,
                                 std::uint32_t min, std::uint32_t max, std::uint32_t inc,
                                 const char* unit = "") {
    return {
        c,    NODE_UINT32_ARRAY, display,      name, id, access, rangeKind, {min, max, inc, 0, 0, 0, count},
        unit, nullptr,           EnumRef::None};
}
constexpr NodeRow doubleArrayRow(Category c, const char* display, const char* name, std::int32_t id,
                                 std::int32_t access, std::int32_t rangeKind, std::int32_t count, double min,
                                 double max, double inc, const char* unit = "") {
    return {
        c,    NODE_DOUBLE_ARRAY, display,      name, id, access, rangeKind, {0, 0, 0, min, max, inc, count},
        unit, nullptr,           EnumRef::None};
}

// A deliverable's change of a row's limits; only the fields named in `fields` change. Integer
// rows take the values as whole numbers.
struct LimitEdit {
    enum Field : std::uint8_t { MIN = 1, MAX = 2, INC = 4, COUNT = 8 };
    const char* sdkName;
    std::uint8_t fields;
    double min;
    double max;
    double inc;
    std::int32_t elementCount;
};
constexpr LimitEdit setRange(const char* name, double min, double max, double inc) {
    return {name, LimitEdit::MIN | LimitEdit::MAX | LimitEdit::INC, min, max, inc, 0};
}
constexpr LimitEdit setMinMax(const char* name, double min, double max) {
    return {name, LimitEdit::MIN | LimitEdit::MAX, min, max, 0, 0};
}
constexpr LimitEdit setMax(const char* name, double max) {
    return {name, LimitEdit::MAX, 0, max, 0, 0};
}
constexpr LimitEdit setStep(const char* name, double inc) {
    return {name, LimitEdit::INC, 0, 0, inc, 0};
}
constexpr LimitEdit setElements(const char* name, std::int32_t count, double min, double max, double inc) {
    return {name, LimitEdit::MIN | LimitEdit::MAX | LimitEdit::INC | LimitEdit::COUNT, min, max, inc, count};
}

// A row the deliverable has besides Velmora's, or one of Velmora's it builds at another place
// (row null: the row named sdkName moves), placed right after the row named `after`.
struct RowPlacement {
    const char* after;
    const char* sdkName;
    const NodeRow* row;
};

struct NodeTableVariant {
    EnumTable pixelFormatTable;
    EnumTable outputFormatTable;
    TableSpan<const char*> removed;      // SDK names of Velmora's rows the deliverable does not have
    TableSpan<RowPlacement> placements;  // applied in order, after the removals
    TableSpan<LimitEdit> limitEdits;
};

// Velmora's rows in build order.
TableSpan<NodeRow> baseNodeRows();

// The deliverable's rows in build order: Velmora's with the variant applied. A variant that names
// a row the table does not have throws ERR_INTERNAL (-2031).
std::vector<NodeRow> nodeRows(const NodeTableVariant& variant);

const EnumTable& enumTableOf(EnumRef ref, const NodeTableVariant& variant);

}  // namespace orbi::area
