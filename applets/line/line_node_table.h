// The fixed parameter-information tree of the line-scan applets as data: the categories and one
// row per SDK parameter node in build order. A deliverable makes the rows its own with an overlay
// (deliverables/<Name>/node_rows.cpp), which also gives its pixel and output formats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "applets/common/node_description.h"
#include "applets/common/table_span.h"
#include "applets/common/tree_rows.h"
#include "applets/line/line_tables.h"
#include "framework/applet_wrapper.h"

namespace orbi::line {

enum class LineCategory : std::uint8_t {
    CoaXPress,
    SensorGeometry,
    Roi,
    DigitalIo,
    Camera,
    Gpo,
    Gpi,
    EventSource,
    LineTrigger,
    LineTriggerInput,
    Downscale,
    ShaftEncoder,
    ExSyncOutput,
    ImageTrigger,
    ImageTriggerInput,
    Flash,
    SoftwareTrigger,
    SignalAnalyzer,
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

struct LineCategoryInfo {
    const char* displayName;
    LineCategory parent;  // Count at top level
};
const LineCategoryInfo& lineCategoryInfo(LineCategory category);

using LineNodeRow = common::TreeRow<LineCategory>;
using LineTreeOverlay = common::TreeOverlay<LineCategory>;
using LineRowPlacement = common::RowPlacement<LineCategory>;

// The model's rows: those every line-scan deliverable builds, in build order, and those a
// deliverable may place with its overlay.
const common::TreeModel<LineCategory>& lineTreeModel();

// The deliverable's rows in build order: the model's with the overlay applied. An overlay that
// names a row the tree does not have throws ERR_INTERNAL (-2031).
std::vector<LineNodeRow> lineNodeRows(const LineTreeOverlay& overlay);

// Builds the fixed tree on port 0 and files every parameter node under its id.
void buildLineTree(ParameterInfoTable& table, ParameterNodeIndex& index, const LineTreeOverlay& overlay);

}  // namespace orbi::line
