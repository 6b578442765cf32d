#include "applets/area/parameter_tree.h"

#include "applets/area/fg_zo_wrapper_impl.h"

using orbi::area::FgZoWrapperImpl;
#include "framework/error_codes.h"

namespace orbi::area {

namespace {

constexpr std::int32_t PORT = 0;

ParameterInfoNode* addRow(ParameterInfoTable& table, ParameterInfoNode* parent, const NodeRow& row,
                          const NodeTableVariant& variant, common::EnumerationsMade& enumerations) {
    const EnumTable* entries =
        row.kind == NODE_ENUMERATION ? &enumTableOf(row.enumeration, variant) : nullptr;
    const common::NodeDescription description{row.kind,       row.displayName, row.sdkName, row.id,
                                              row.access,     row.rangeKind,   row.limits,  row.unit,
                                              row.fileFilter, entries};
    return common::addParameterNode(table, parent, description, enumerations);
}

}  // namespace

void buildFixedTree(ParameterInfoTable& table, ParameterNodeIndex& index, const NodeTableVariant& variant) {
    common::CategoryMaker categories(table, &categoryInfo, Category::None);
    common::EnumerationsMade enumerations;
    const std::vector<NodeRow> rows = nodeRows(variant);
    index.reserve(PORT, rows.size());
    for (const NodeRow& row : rows) {
        ParameterInfoNode* node = addRow(table, categories.get(row.category), row, variant, enumerations);
        index.file(PORT, row.id, node);
    }
}

}  // namespace orbi::area

void FgZoWrapperImpl::buildParameterInfo() {
    orbi::area::buildFixedTree(parameterInfoTable(), nodeIndex, *definition().nodeTable);
    buildSwitchableSections();
}
