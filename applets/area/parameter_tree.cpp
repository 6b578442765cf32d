/*
 * Fills the wrapper's parameter-information table and node index at start-up: first the fixed tree
 * from the deliverable's overlaid rows, then the switchable sections.
 */
#include "applets/area/parameter_tree.h"

#include "applets/area/fg_zo_wrapper_impl.h"

using orbi::area::FgZoWrapperImpl;

namespace orbi::area {

void buildFixedTree(ParameterInfoTable& table, ParameterNodeIndex& index, const AreaTreeOverlay& overlay) {
    common::buildTreeRows(table, index, nodeRows(overlay), overlay, &categoryInfo, Category::None);
}

}  // namespace orbi::area

void FgZoWrapperImpl::buildParameterInfo() {
    orbi::area::buildFixedTree(parameterInfoTable(), nodeIndex, *definition().nodeTable);
    buildSwitchableSections();
}
