// The parameter-information tree of a line-scan applet, port 0: the fixed categories from the node
// rows, then the sections both models share.
#include "applets/line/fg_zo_wrapper_impl.h"
#include "applets/line/line_node_table.h"

namespace orbi::line {

namespace {

constexpr std::int32_t PORT = 0;

}  // namespace

bool builds(const LineNodeRow& row, const LineTreeProfile& profile) {
    switch (row.presence) {
        case Presence::Rgb:
            return profile.rgb;
        case Presence::Grey:
            return !profile.rgb;
        default:
            return true;
    }
}

const EnumTable* entriesOf(const LineNodeRow& row, const LineTreeProfile& profile) {
    switch (row.entries) {
        case Entries::PixelFormats:
            return &profile.pixelFormats;
        case Entries::OutputFormats:
            return &profile.outputFormats;
        default:
            return row.node.entries;
    }
}

void buildLineTree(ParameterInfoTable& table, ParameterNodeIndex& index, const LineTreeProfile& profile) {
    common::CategoryMaker categories(table, &lineCategoryInfo, LineCategory::Count);
    common::EnumerationsMade enumerations;
    index.reserve(PORT, lineNodeRows().size());
    for (const LineNodeRow& row : lineNodeRows()) {
        if (!builds(row, profile)) continue;
        common::NodeDescription description = row.node;
        description.entries = entriesOf(row, profile);
        index.file(PORT, description.id,
                   common::addParameterNode(table, categories.get(row.category), description, enumerations));
    }
}

void FgZoWrapperImpl::buildParameterInfo() {
    buildLineTree(parameterInfoTable(), nodeIndex, definition_.tree);
    buildSwitchableSections();
}

}  // namespace orbi::line
