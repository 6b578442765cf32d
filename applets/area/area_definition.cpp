#include "applets/area/area_config_lists.h"
#include "applets/area/area_tables.h"

namespace orbi::area {

AreaAppletDefinition areaDefinition(const CoreProfile& core) {
    static const TableSpan<EnumNameRow> enumNames[] = {areaEnumNames};
    AreaAppletDefinition d{};
    d.core = core;
    d.events = areaEventRows;
    d.enumNames = spanOf(enumNames);
    // The trigger's mode, state and rate depend on the pulse-form generators' timing.
    d.configLists.appliedAfter = {savedTriggerStart, savedTriggerTiming};
    return d;
}

}  // namespace orbi::area
