// The parameter-information tree of a line-scan applet, port 0: the fixed categories from the node
// rows, then the sections both models share.
#include "applets/line/fg_zo_wrapper_impl.h"
#include "applets/line/line_node_table.h"

namespace orbi::line {

std::vector<LineNodeRow> lineNodeRows(const LineTreeOverlay& overlay) {
    return common::overlaidRows(lineTreeModel(), overlay);
}

void buildLineTree(ParameterInfoTable& table, ParameterNodeIndex& index, const LineTreeOverlay& overlay) {
    common::buildTreeRows(table, index, lineNodeRows(overlay), overlay, &lineCategoryInfo,
                          LineCategory::Count);
}

void FgZoWrapperImpl::buildParameterInfo() {
    buildLineTree(parameterInfoTable(), nodeIndex, *definition_.tree);
    buildSwitchableSections();
}

}  // namespace orbi::line
