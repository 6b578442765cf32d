// A deliverable's rows: Velmora's with the deliverable's differences applied.
#include "applets/area/node_table.h"

#include <cmath>
#include <cstring>

#include "framework/error_codes.h"

namespace orbi::area {

namespace {

std::vector<NodeRow>::iterator findRow(std::vector<NodeRow>& rows, const char* sdkName) {
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if (std::strcmp(it->sdkName, sdkName) == 0) return it;
    }
    throwError(ERR_INTERNAL);
}

std::uint64_t wholeNumber(double value) {
    if (!(value >= 0.0) || value > 18446744073709549568.0 || std::floor(value) != value)
        throwError(ERR_INTERNAL);
    return static_cast<std::uint64_t>(value);
}

void applyLimits(NodeRow& row, const LimitEdit& edit) {
    const bool isDouble = row.kind == NODE_DOUBLE || row.kind == NODE_DOUBLE_ARRAY;
    NodeLimits& l = row.limits;
    if (edit.fields & LimitEdit::MIN) {
        if (isDouble)
            l.dmin = edit.min;
        else
            l.min = wholeNumber(edit.min);
    }
    if (edit.fields & LimitEdit::MAX) {
        if (isDouble)
            l.dmax = edit.max;
        else
            l.max = wholeNumber(edit.max);
    }
    if (edit.fields & LimitEdit::INC) {
        if (isDouble)
            l.dinc = edit.inc;
        else
            l.inc = wholeNumber(edit.inc);
    }
    if (edit.fields & LimitEdit::COUNT) l.elementCount = edit.elementCount;
}

}  // namespace

std::vector<NodeRow> nodeRows(const NodeTableVariant& variant) {
    const TableSpan<NodeRow> base = baseNodeRows();
    std::vector<NodeRow> rows(base.begin(), base.end());

    for (const char* removed : variant.removed) rows.erase(findRow(rows, removed));

    for (const RowPlacement& placement : variant.placements) {
        NodeRow row;
        if (placement.row != nullptr) {
            row = *placement.row;
        } else {
            auto moved = findRow(rows, placement.sdkName);
            row = *moved;
            rows.erase(moved);
        }
        rows.insert(findRow(rows, placement.after) + 1, row);
    }

    for (const LimitEdit& edit : variant.limitEdits) applyLimits(*findRow(rows, edit.sdkName), edit);
    return rows;
}

}  // namespace orbi::area
