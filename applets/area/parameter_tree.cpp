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
    const common::NodeSpec spec{row.kind,      row.displayName, row.sdkName, row.id,         row.access,
                                row.rangeKind, row.limits,      row.unit,    row.fileFilter, entries};
    return common::addParameterNode(table, parent, spec, enumerations);
}

// Creates categories when their first member is due, parents first.
class CategoryMaker {
public:
    explicit CategoryMaker(ParameterInfoTable& table) : table_(table) {}

    ParameterInfoNode* get(Category category) {
        ParameterInfoNode*& node = nodes_[static_cast<std::size_t>(category)];
        if (node == nullptr) {
            const CategoryInfo& info = categoryInfo(category);
            ParameterInfoNode* parent = info.parent == Category::None ? nullptr : get(info.parent);
            node = common::created(table_.addCategory(PORT, parent, info.displayName));
        }
        return node;
    }

private:
    ParameterInfoTable& table_;
    ParameterInfoNode* nodes_[static_cast<std::size_t>(Category::Count)] = {};
};

}  // namespace

void buildFixedTree(ParameterInfoTable& table, ParameterNodeIndex& index, const NodeTableVariant& variant) {
    CategoryMaker categories(table);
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
