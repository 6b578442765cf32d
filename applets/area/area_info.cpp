// Info of an area-scan applet: the shared answers over the deliverable's definition.
#include "applets/area/area_info.h"

#include "applets/area/node_table.h"

namespace orbi::area {

// Packs the definition into the shared InfoDefinition and hands the query to common::appletInfo;
// nothing area-specific is decided here.
std::int32_t areaInfo(const AreaAppletDefinition& definition, std::int32_t code, std::int32_t index,
                      std::int32_t subIndex, void* value, const char** pointer) {
    // Fields are given by position, so their order must follow InfoDefinition's members. nodeTable
    // is dereferenced and must be set before Info is called.
    const common::InfoDefinition info{definition.core.appletName,
                                      definition.infoTexts,
                                      definition.enumNames,
                                      definition.nodeTable->pixelFormats,
                                      definition.nodeTable->outputFormats,
                                      definition.infoColourCapability,
                                      1,
                                      definition.infoProcessingChannels,
                                      definition.appletImage,
                                      definition.icon};
    return common::appletInfo(info, code, index, subIndex, value, pointer);
}

}  // namespace orbi::area
