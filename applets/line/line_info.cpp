/*
 * Answers Info queries for a line-scan applet. It gathers the definition's name, texts,
 * enumeration names, the tree's pixel and output formats and the other descriptive fields into an
 * InfoDefinition. It then passes that to the shared appletInfo with the query's arguments.
 */
#include "applets/line/line_info.h"

#include "applets/line/line_node_table.h"

namespace orbi::line {

std::int32_t lineInfo(const LineAppletDefinition& definition, std::int32_t code, std::int32_t index,
                      std::int32_t subIndex, void* value, const char** pointer) {
    // The fields are given by position, so their order must follow InfoDefinition's own order.
    const common::InfoDefinition info{definition.core.appletName,
                                      definition.infoTexts,
                                      definition.enumNames,
                                      definition.tree->pixelFormats,
                                      definition.tree->outputFormats,
                                      definition.infoColourCapability,
                                      0,
                                      definition.infoProcessingChannels,
                                      definition.appletImage,
                                      definition.icon};
    return common::appletInfo(info, code, index, subIndex, value, pointer);
}

}  // namespace orbi::line
