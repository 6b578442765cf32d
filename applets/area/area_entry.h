// What the generic Std_entry needs of an area-scan deliverable, made from its definition.
#pragma once

#include "applets/area/area_info.h"
#include "framework/deliverable.h"

namespace orbi::area {

// Built from areaAppletDefinition() on first use.
const DeliverableDescription& areaDeliverableDescription();

}  // namespace orbi::area
