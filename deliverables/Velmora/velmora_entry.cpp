// The Bayer applet's tables behind the library's Std_entry and Info.
#include "applets/area/area_info.h"
#include "deliverables/Velmora/velmora_tables.h"

const orbi::area::AreaAppletDefinition& orbi::area::areaAppletDefinition() {
    return velmora::definition();
}
