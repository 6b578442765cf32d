/*
 * Writes a deliverable's limit edit into a tree node: only the fields flagged in the edit change,
 * double kinds take the values as they are, and integer kinds take them as whole numbers.
 */
#include "applets/common/tree_rows.h"

#include <cmath>

namespace orbi::common {

namespace {

std::uint64_t wholeNumber(double value) {
    // The negated test also rejects NaN, and the bound is the largest double below 2^64, so the
    // cast cannot overflow; a negative value such as -1.0 throws as well.
    if (!(value >= 0.0) || value > 18446744073709549568.0 || std::floor(value) != value)
        throwError(ERR_INTERNAL);
    return static_cast<std::uint64_t>(value);
}

}  // namespace

void applyLimits(NodeDescription& node, const LimitEdit& edit) {
    const bool isDouble = node.kind == NODE_DOUBLE || node.kind == NODE_DOUBLE_ARRAY;
    NodeLimits& l = node.limits;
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
    // The element count is written for any node kind.
    if (edit.fields & LimitEdit::COUNT) l.elementCount = edit.elementCount;
}

}  // namespace orbi::common
