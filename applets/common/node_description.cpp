/*
 * Builds nodes of a ParameterInfoTable from NodeDescription rows, with one constructor call per
 * node kind, all on port 0 and visible. A null node from the table becomes ERR_INTERNAL, and an
 * out-of-memory result while filling enumeration entries becomes std::bad_alloc, so start-up stops
 * instead of leaving a partial tree. Enumerations are filled from their EnumTable.
 * EnumerationsMade remembers each table already filled, so a later enumeration over the same rows
 * shares the earlier node's entries.
 */
#include "applets/common/node_description.h"

#include <cstring>
#include <new>

#include "framework/error_codes.h"

namespace orbi::common {

// Linear scan over the rows; an empty table contains no value.
bool EnumTable::contains(std::int32_t value) const {
    for (const EnumTableEntry& row : *this) {
        if (row.value == value) return true;
    }
    return false;
}

ParameterInfoNode* created(ParameterInfoNode* node) {
    if (node == nullptr) throwError(ERR_INTERNAL);
    return node;
}

void setEntry(ParameterInfoTable& table, ParameterInfoNode* node, std::int32_t index, const char* displayName,
              std::int32_t value, const char* symbol) {
    if (table.setEnumEntry(node, index, displayName, value, symbol) == ERR_NOT_ENOUGH_MEMORY) {
        throw std::bad_alloc();
    }
}

namespace {

constexpr std::int32_t PORT = 0;
constexpr std::int32_t VISIBLE = 1;

// Entry names are kept to 255 characters.
constexpr std::size_t kMaxEntryName = 255;

void fillEntries(ParameterInfoTable& table, ParameterInfoNode* node, const EnumTable& entries,
                 EnumerationsMade& enumerations) {
    // A table already filled for an earlier node is shared rather than copied again; a refused
    // share is ERR_INTERNAL.
    if (const ParameterInfoNode* earlier = enumerations.madeFrom(entries)) {
        if (table.shareEnumEntries(node, earlier) != 0) throwError(ERR_INTERNAL);
        return;
    }
    if (table.setEnumEntries(node, entries.rows, static_cast<std::int32_t>(entries.count), kMaxEntryName) ==
        ERR_NOT_ENOUGH_MEMORY) {
        throw std::bad_alloc();
    }
    // Recorded only after the entries were set, so a fill that threw is never offered for sharing.
    enumerations.add(entries, node);
}

}  // namespace

const ParameterInfoNode* EnumerationsMade::madeFrom(const EnumTable& entries) const {
    for (const auto& [table, node] : made_) {
        // Tables match by identity, the same rows pointer and count, not by content: two arrays
        // with equal rows, or the same array with a different count, are filled separately.
        if (table.rows == entries.rows && table.count == entries.count) return node;
    }
    return nullptr;
}

void EnumerationsMade::add(const EnumTable& entries, const ParameterInfoNode* node) {
    made_.emplace_back(entries, node);
}

ParameterInfoNode* addParameterNode(ParameterInfoTable& table, ParameterInfoNode* parent,
                                    const NodeDescription& s, EnumerationsMade& enumerations) {
    const NodeLimits& l = s.limits;
    const auto u32 = [](std::uint64_t v) { return static_cast<std::uint32_t>(v); };
    // i32 reads the low 32 bits as two's complement: a minimum of -5 stored as 2^64 - 5 has low
    // bits 0xFFFFFFFB and comes back as -5.
    const auto i32 = [](std::uint64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); };
    // i64 reinterprets all 64 bits, so 2^64 - 5 is -5 again.
    const auto i64 = [](std::uint64_t v) { return static_cast<std::int64_t>(v); };
    switch (s.kind) {
        case NODE_UINT32:
            return created(table.addUInt32(parent, s.displayName, s.sdkName, u32(l.min), u32(l.max),
                                           u32(l.inc), s.access, s.rangeKind, VISIBLE, s.unit, s.id, PORT));
        case NODE_INT32:
            return created(table.addInt32(parent, s.displayName, s.sdkName, i32(l.min), i32(l.max),
                                          i32(l.inc), s.access, s.rangeKind, VISIBLE, s.unit, s.id, PORT));
        case NODE_UINT64:
            return created(table.addUInt64(parent, s.displayName, s.sdkName, l.min, l.max, l.inc, s.access,
                                           s.rangeKind, VISIBLE, s.unit, s.id, PORT));
        case NODE_INT64:
            return created(table.addInt64(parent, s.displayName, s.sdkName, i64(l.min), i64(l.max),
                                          i64(l.inc), s.access, s.rangeKind, VISIBLE, s.unit, s.id, PORT));
        case NODE_DOUBLE:
            // The double kinds read dmin, dmax and dinc; the integer members are not used here.
            return created(table.addDouble(parent, s.displayName, s.sdkName, l.dmin, l.dmax, l.dinc, s.access,
                                           s.rangeKind, VISIBLE, s.unit, s.id, PORT));
        case NODE_STRING:
            return created(table.addString(parent, s.displayName, s.sdkName, s.fileFilter, s.access,
                                           s.rangeKind, VISIBLE, s.unit, s.id, PORT));
        case NODE_UINT32_ARRAY:
            return created(table.addUInt32Array(parent, s.displayName, s.sdkName, l.elementCount, u32(l.min),
                                                u32(l.max), u32(l.inc), s.access, s.rangeKind, VISIBLE,
                                                s.unit, s.id, PORT));
        case NODE_DOUBLE_ARRAY:
            return created(table.addDoubleArray(parent, s.displayName, s.sdkName, l.elementCount, l.dmin,
                                                l.dmax, l.dinc, s.access, s.rangeKind, VISIBLE, s.unit, s.id,
                                                PORT));
        case NODE_ENUMERATION: {
            // An enumeration without a table is refused before any node is added to the tree.
            if (s.entries == nullptr) throwError(ERR_INTERNAL);
            // The node is created with its entry count first, then filled or shared by
            // fillEntries.
            ParameterInfoNode* node = created(table.addEnumeration(
                parent, s.displayName, s.sdkName, static_cast<std::int32_t>(s.entries->count), s.access,
                s.rangeKind, VISIBLE, s.unit, s.id, PORT));
            fillEntries(table, node, *s.entries, enumerations);
            return node;
        }
        default:
            // A kind with no case here is ERR_INTERNAL.
            throwError(ERR_INTERNAL);
    }
}

}  // namespace orbi::common
