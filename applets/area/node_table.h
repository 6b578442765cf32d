// The fixed parameter-information tree of the area-scan applets as data: the categories, one row
// per SDK parameter node in build order, and the enumeration tables whose rows become the entries
// of the enumeration nodes and are the values the setters accept. A deliverable makes the rows its
// own with an overlay (deliverables/<Name>/node_rows.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "applets/area/area_parameters.h"
#include "applets/common/enum_tables.h"
#include "applets/common/node_description.h"
#include "applets/common/table_span.h"
#include "applets/common/tree_rows.h"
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

// The area-scan model's own tables (node_table_enums.cpp). The pixel and output formats differ
// between the deliverables and come with the overlay.
extern const EnumTable areaTriggerModeTable;
extern const EnumTable triggerStateTable;
extern const EnumTable polarityTable;
extern const EnumTable pulseGeneratorTable;
extern const EnumTable signalSourceTable;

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

using NodeRow = common::TreeRow<Category>;
using AreaTreeOverlay = common::TreeOverlay<Category>;
using AreaRowPlacement = common::RowPlacement<Category>;

// The model's rows: those every area-scan deliverable builds, in build order, and those a
// deliverable may place with its overlay.
const common::TreeModel<Category>& areaTreeModel();

// The deliverable's rows in build order: the model's with the overlay applied. An overlay that
// names a row the tree does not have throws ERR_INTERNAL (-2031).
std::vector<NodeRow> nodeRows(const AreaTreeOverlay& overlay);

}  // namespace orbi::area
