// Builds the parameter-information tree of an area-scan applet, port 0: the fixed tree from the
// node table, then the "Direct Register Access" and "Direct ZO Access" sections that both models
// share (applets/common/tree_sections.h). Every parameter node is filed in the node index under
// port 0 and its id.
#pragma once

#include "applets/area/node_table.h"
#include "applets/common/tree_sections.h"
#include "framework/applet_wrapper.h"
#include "framework/parameter_info.h"

namespace orbi::area {

using common::buildDirectParameterSection;
using common::buildRegisterSection;
using common::RegisterQueries;

void buildFixedTree(ParameterInfoTable& table, ParameterNodeIndex& index, const AreaTreeOverlay& overlay);

}  // namespace orbi::area
