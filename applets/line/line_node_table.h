// The fixed parameter-information tree of the line-scan applets as data: the categories and one
// row per SDK parameter node in build order. A row that only the RGB or only the grey applet
// has says so; the pixel and output formats come from the deliverable.
#pragma once

#include <cstddef>
#include <cstdint>

#include "applets/common/node_description.h"
#include "applets/common/table_span.h"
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

// Which deliverables build a row.
enum class Presence : std::uint8_t { Both, Rgb, Grey };
// Where an enumeration row takes its entries from: its own table or the deliverable's formats.
enum class Entries : std::uint8_t { Row, PixelFormats, OutputFormats };

struct LineNodeRow {
    LineCategory category;
    Presence presence;
    Entries entries;
    common::NodeDescription node;
};

// Every row of both deliverables in build order.
common::TableSpan<LineNodeRow> lineNodeRows();

// Whether the deliverable builds the row, and the entries its enumeration gets.
bool builds(const LineNodeRow& row, const LineTreeProfile& profile);
const EnumTable* entriesOf(const LineNodeRow& row, const LineTreeProfile& profile);

// Builds the fixed tree on port 0 and files every parameter node under its id.
void buildLineTree(ParameterInfoTable& table, ParameterNodeIndex& index, const LineTreeProfile& profile);

}  // namespace orbi::line
