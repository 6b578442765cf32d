// A deliverable's rows: the model's with the deliverable's overlay applied.
#include "applets/area/node_table.h"

namespace orbi::area {

std::vector<NodeRow> nodeRows(const AreaTreeOverlay& overlay) {
    return common::overlaidRows(areaTreeModel(), overlay);
}

}  // namespace orbi::area
