// A deliverable's rows: Velmora's with the deliverable's differences applied.
#include "applets/area/node_table.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "framework/error_codes.h"

namespace orbi::area {

namespace {

// Finds rows by SDK name, looking on from the row found last: a variant names its rows in table
// order, so each search is short. A name stands for one row only (the tables hold no name twice).
class RowFinder {
public:
    explicit RowFinder(std::vector<NodeRow>& rows) : rows_(rows) {}

    std::vector<NodeRow>::iterator operator()(const char* sdkName) {
        const std::size_t count = rows_.size();
        std::size_t i = last_;
        for (std::size_t looked = 0; looked < count; ++looked, ++i) {
            if (i >= count) i = 0;
            if (std::strcmp(rows_[i].sdkName, sdkName) == 0) {
                last_ = i;
                return rows_.begin() + static_cast<std::ptrdiff_t>(i);
            }
        }
        throwError(ERR_INTERNAL);
    }

private:
    std::vector<NodeRow>& rows_;
    std::size_t last_ = 0;
};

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

    RowFinder findRow(rows);
    for (const char* removed : variant.removed) rows.erase(findRow(removed));

    for (const RowPlacement& placement : variant.placements) {
        NodeRow row;
        if (placement.row != nullptr) {
            row = *placement.row;
        } else {
            auto moved = findRow(placement.sdkName);
            row = *moved;
            rows.erase(moved);
        }
        rows.insert(findRow(placement.after) + 1, row);
    }

    for (const LimitEdit& edit : variant.limitEdits) applyLimits(*findRow(edit.sdkName), edit);
    return rows;
}

}  // namespace orbi::area
