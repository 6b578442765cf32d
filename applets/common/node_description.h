// One parameter node of a fixed parameter-information tree as data, and its construction: the
// enumeration tables whose rows become an enumeration's entries (and are the values its setter
// accepts), the limits of the numeric kinds, and the constructor call for the node's kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "applets/common/table_span.h"
#include "framework/parameter_info.h"

namespace orbi::common {

// A row of an enumeration table is the entry the parameter-information table takes.
using EnumTableEntry = ParameterInfoEntry;

struct EnumTable : TableSpan<EnumTableEntry> {
    bool contains(std::int32_t value) const;
};

template <std::size_t N>
constexpr EnumTable enumTable(const EnumTableEntry (&rows)[N]) {
    return EnumTable{spanOf(rows)};
}

// Limits of a node: integer kinds use the integer members (the signed kinds as two's complement),
// the double kinds the double members; the array kinds also give their element count.
struct NodeLimits {
    std::uint64_t min;
    std::uint64_t max;
    std::uint64_t inc;
    double dmin;
    double dmax;
    double dinc;
    std::int32_t elementCount;
};

// The shorthands and values the node rows of both models are written with.
namespace rows {
constexpr std::int32_t R = ACCESS_READ;
constexpr std::int32_t RW = ACCESS_READ_WRITE;
constexpr std::int32_t FULL = ACCESS_FULL;
// The micro sign as the single byte of code page 1252 (and ISO 8859-1).
constexpr const char MICROSECONDS[] = "\xB5s";
// 2^-52, the increment of the continuous double parameters.
constexpr double EPS = 2.220446049250313e-16;
constexpr std::uint64_t MAX_57_BITS = 144115188075855871ull;
}  // namespace rows

// Everything the table's constructors take for one parameter node on port 0, visible.
struct NodeDescription {
    ParameterInfoKind kind;
    const char* displayName;
    const char* sdkName;
    std::int32_t id;
    std::int32_t access;
    std::int32_t rangeKind;
    NodeLimits limits;
    const char* unit;          // "" when the parameter has none
    const char* fileFilter;    // NODE_STRING
    const EnumTable* entries;  // NODE_ENUMERATION
};

// The table cannot refuse a node on the fresh port 0; if it does, the wrapper's setters would miss
// nodes they rely on, so start-up fails with ERR_INTERNAL instead.
ParameterInfoNode* created(ParameterInfoNode* node);
// An enumeration entry; an entry left without its name would reach the SDK library as a null
// text, so exhausted memory fails start-up instead.
void setEntry(ParameterInfoTable& table, ParameterInfoNode* node, std::int32_t index, const char* displayName,
              std::int32_t value, const char* symbol);

// The enumerations of one tree by the table they were made from: a later enumeration of the same
// table shares the first one's copies of the texts, since many list the same entries (every trigger
// output offers the same signal sources).
class EnumerationsMade {
public:
    const ParameterInfoNode* madeFrom(const EnumTable& entries) const;
    void add(const EnumTable& entries, const ParameterInfoNode* node);

private:
    std::vector<std::pair<EnumTable, const ParameterInfoNode*>> made_;
};

// Creates a tree's categories when their first member is due, parents first, so that a category
// without a node in this deliverable is not made at all. infoOf(category) gives the category's
// displayName and parent; a parent equal to top stands for the top level.
template <typename Category, typename InfoOf>
class CategoryMaker {
public:
    CategoryMaker(ParameterInfoTable& table, InfoOf infoOf, Category top)
        : table_(table), infoOf_(infoOf), top_(top) {}

    ParameterInfoNode* get(Category category) {
        ParameterInfoNode*& node = nodes_[static_cast<std::size_t>(category)];
        if (node == nullptr) {
            const auto& info = infoOf_(category);
            ParameterInfoNode* parent = info.parent == top_ ? nullptr : get(info.parent);
            node = created(table_.addCategory(0, parent, info.displayName));
        }
        return node;
    }

private:
    ParameterInfoTable& table_;
    InfoOf infoOf_;
    Category top_;
    ParameterInfoNode* nodes_[static_cast<std::size_t>(Category::Count)] = {};
};

// Creates the node under parent, with the entries of an enumeration; never null.
ParameterInfoNode* addParameterNode(ParameterInfoTable& table, ParameterInfoNode* parent,
                                    const NodeDescription& description, EnumerationsMade& enumerations);

}  // namespace orbi::common
