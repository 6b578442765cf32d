// A model's fixed parameter-information tree as rows, and the overlay through which a deliverable
// makes the model's rows its own: rows removed, rows placed after an anchor, limits changed, and
// the deliverable's pixel and output formats. Both models build their trees through these.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "applets/common/node_description.h"
#include "applets/common/sdk_ids.h"
#include "applets/common/table_span.h"
#include "framework/error_codes.h"
#include "framework/parameter_info.h"

namespace orbi::common {

// Where an enumeration takes its entries from: its own table or the deliverable's formats.
enum class Entries : std::uint8_t { Row, PixelFormats, OutputFormats };

// One parameter node of the tree and the category that holds it.
template <typename Category>
struct TreeRow {
    Category category;
    NodeDescription node;
    Entries entries;
};

// Row makers, one per node kind, so that each row names only what its kind uses.
namespace rows {

template <typename C>
constexpr TreeRow<C> row(C c, ParameterInfoKind kind, const char* display, const char* name, std::int32_t id,
                         std::int32_t access, std::int32_t rangeKind, NodeLimits limits, const char* unit,
                         const char* filter = nullptr, const EnumTable* table = nullptr,
                         Entries entries = Entries::Row) {
    return {c, {kind, display, name, id, access, rangeKind, limits, unit, filter, table}, entries};
}

template <typename C>
constexpr TreeRow<C> enumRow(C c, const char* display, const char* name, std::int32_t id, std::int32_t access,
                             std::int32_t rangeKind, const EnumTable& table) {
    return row(c, NODE_ENUMERATION, display, name, id, access, rangeKind, {}, "", nullptr, &table);
}
// An enumeration of the deliverable's pixel or output formats.
template <typename C>
constexpr TreeRow<C> formatsRow(C c, const char* display, const char* name, std::int32_t id,
                                std::int32_t access, Entries entries) {
    return row(c, NODE_ENUMERATION, display, name, id, access, 1, {}, "", nullptr, nullptr, entries);
}
template <typename C>
constexpr TreeRow<C> uint32Row(C c, const char* display, const char* name, std::int32_t id,
                               std::int32_t access, std::int32_t rangeKind, std::uint64_t min,
                               std::uint64_t max, std::uint64_t inc, const char* unit = "") {
    return row(c, NODE_UINT32, display, name, id, access, rangeKind, {min, max, inc, 0, 0, 0, 0}, unit);
}
template <typename C>
constexpr TreeRow<C> uint64Row(C c, const char* display, const char* name, std::int32_t id,
                               std::int32_t access, std::int32_t rangeKind, std::uint64_t min,
                               std::uint64_t max, std::uint64_t inc, const char* unit = "") {
    return row(c, NODE_UINT64, display, name, id, access, rangeKind, {min, max, inc, 0, 0, 0, 0}, unit);
}
// The signed kinds keep their limits as two's complement.
template <typename C>
constexpr TreeRow<C> int32Row(C c, const char* display, const char* name, std::int32_t id,
                              std::int32_t access, std::int32_t rangeKind, std::int32_t min, std::int32_t max,
                              std::int32_t inc, const char* unit = "") {
    const auto bits = [](std::int32_t v) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v));
    };
    return row(c, NODE_INT32, display, name, id, access, rangeKind,
               {bits(min), bits(max), bits(inc), 0, 0, 0, 0}, unit);
}
template <typename C>
constexpr TreeRow<C> int64Row(C c, const char* display, const char* name, std::int32_t id,
                              std::int32_t access, std::int32_t rangeKind, std::int64_t min, std::int64_t max,
                              std::int64_t inc, const char* unit = "") {
    const auto bits = [](std::int64_t v) { return static_cast<std::uint64_t>(v); };
    return row(c, NODE_INT64, display, name, id, access, rangeKind,
               {bits(min), bits(max), bits(inc), 0, 0, 0, 0}, unit);
}
template <typename C>
constexpr TreeRow<C> doubleRow(C c, const char* display, const char* name, std::int32_t id,
                               std::int32_t access, std::int32_t rangeKind, double min, double max,
                               double inc, const char* unit = "") {
    return row(c, NODE_DOUBLE, display, name, id, access, rangeKind, {0, 0, 0, min, max, inc, 0}, unit);
}
template <typename C>
constexpr TreeRow<C> stringRow(C c, const char* display, const char* name, std::int32_t id,
                               std::int32_t access, std::int32_t rangeKind, const char* filter) {
    return row(c, NODE_STRING, display, name, id, access, rangeKind, {}, "", filter);
}
template <typename C>
constexpr TreeRow<C> uint32ArrayRow(C c, const char* display, const char* name, std::int32_t id,
                                    std::int32_t access, std::int32_t rangeKind, std::int32_t count,
                                    std::uint64_t min, std::uint64_t max, std::uint64_t inc,
                                    const char* unit = "") {
    return row(c, NODE_UINT32_ARRAY, display, name, id, access, rangeKind, {min, max, inc, 0, 0, 0, count},
               unit);
}
template <typename C>
constexpr TreeRow<C> doubleArrayRow(C c, const char* display, const char* name, std::int32_t id,
                                    std::int32_t access, std::int32_t rangeKind, std::int32_t count,
                                    double min, double max, double inc, const char* unit = "") {
    return row(c, NODE_DOUBLE_ARRAY, display, name, id, access, rangeKind, {0, 0, 0, min, max, inc, count},
               unit);
}

}  // namespace rows

// A deliverable's change of a row's limits; only the fields named in `fields` change. Integer
// rows take the values as whole numbers.
struct LimitEdit {
    enum Field : std::uint8_t { MIN = 1, MAX = 2, INC = 4, COUNT = 8 };
    SdkParameterId id;
    std::uint8_t fields;
    double min;
    double max;
    double inc;
    std::int32_t elementCount;
};
constexpr LimitEdit setRange(SdkParameterId id, double min, double max, double inc) {
    return {id, LimitEdit::MIN | LimitEdit::MAX | LimitEdit::INC, min, max, inc, 0};
}
constexpr LimitEdit setMinMax(SdkParameterId id, double min, double max) {
    return {id, LimitEdit::MIN | LimitEdit::MAX, min, max, 0, 0};
}
constexpr LimitEdit setMax(SdkParameterId id, double max) {
    return {id, LimitEdit::MAX, 0, max, 0, 0};
}
constexpr LimitEdit setStep(SdkParameterId id, double inc) {
    return {id, LimitEdit::INC, 0, 0, inc, 0};
}
constexpr LimitEdit setElements(SdkParameterId id, std::int32_t count, double min, double max, double inc) {
    return {id, LimitEdit::MIN | LimitEdit::MAX | LimitEdit::INC | LimitEdit::COUNT, min, max, inc, count};
}

// Applies the edit to the node's limits; a value an integer row cannot take throws ERR_INTERNAL.
void applyLimits(NodeDescription& node, const LimitEdit& edit);

// The row of parameter `id` built right after the row of parameter `after`: the deliverable's own
// row, or (row null) the model's row of that id, moved when the deliverable already builds it.
template <typename Category>
struct RowPlacement {
    SdkParameterId after;
    SdkParameterId id;
    const TreeRow<Category>* row;
};

// What a model offers: the rows every one of its deliverables builds, in build order, and the rows
// that only some of them place.
template <typename Category>
struct TreeModel {
    TableSpan<TreeRow<Category>> base;
    TableSpan<TreeRow<Category>> optional;
};

// What makes a deliverable's tree its own. An overlay that names a row the tree does not have
// throws ERR_INTERNAL (-2031), so that start-up fails instead of building another tree.
template <typename Category>
struct TreeOverlay {
    EnumTable pixelFormats;
    EnumTable outputFormats;
    TableSpan<SdkParameterId> removed;             // applied first
    TableSpan<RowPlacement<Category>> placements;  // applied in order, after the removals
    TableSpan<LimitEdit> limitEdits;
};

namespace detail {

template <typename Row>
const Row* rowWithId(TableSpan<Row> rows, std::int32_t id) {
    for (const Row& row : rows) {
        if (row.node.id == id) return &row;
    }
    return nullptr;
}

// Finds rows by id, looking on from the row found last: an overlay names its rows in tree order,
// so each search is short. An id stands for one row only (no tree holds an id twice).
template <typename Row>
class RowFinder {
public:
    explicit RowFinder(std::vector<Row>& rows) : rows_(rows) {}

    typename std::vector<Row>::iterator find(std::int32_t id) {
        const std::size_t count = rows_.size();
        std::size_t i = last_;
        for (std::size_t looked = 0; looked < count; ++looked, ++i) {
            if (i >= count) i = 0;
            if (rows_[i].node.id == id) {
                last_ = i;
                return rows_.begin() + static_cast<std::ptrdiff_t>(i);
            }
        }
        return rows_.end();
    }

    typename std::vector<Row>::iterator operator()(std::int32_t id) {
        const auto found = find(id);
        if (found == rows_.end()) throwError(ERR_INTERNAL);
        return found;
    }

private:
    std::vector<Row>& rows_;
    std::size_t last_ = 0;
};

}  // namespace detail

// The deliverable's rows in build order: the model's base rows with the overlay applied.
template <typename Category>
std::vector<TreeRow<Category>> overlaidRows(const TreeModel<Category>& model,
                                            const TreeOverlay<Category>& overlay) {
    using Row = TreeRow<Category>;
    std::vector<Row> rows(model.base.begin(), model.base.end());
    detail::RowFinder<Row> findRow(rows);
    for (const SdkParameterId removed : overlay.removed) rows.erase(findRow(removed));

    for (const RowPlacement<Category>& placement : overlay.placements) {
        Row row{};
        if (placement.row != nullptr) {
            if (placement.row->node.id != placement.id) throwError(ERR_INTERNAL);
            row = *placement.row;
        } else if (const auto built = findRow.find(placement.id); built != rows.end()) {
            row = *built;
            rows.erase(built);
        } else if (const Row* offered = detail::rowWithId(model.optional, placement.id)) {
            row = *offered;
        } else {
            throwError(ERR_INTERNAL);
        }
        rows.insert(findRow(placement.after) + 1, row);
    }

    for (const LimitEdit& edit : overlay.limitEdits) applyLimits(findRow(edit.id)->node, edit);
    return rows;
}

// The entries of an enumeration row in this deliverable.
template <typename Category>
const EnumTable* entriesOf(const TreeRow<Category>& row, const TreeOverlay<Category>& overlay) {
    switch (row.entries) {
        case Entries::PixelFormats:
            return &overlay.pixelFormats;
        case Entries::OutputFormats:
            return &overlay.outputFormats;
        default:
            return row.node.entries;
    }
}

// Builds the rows on port 0, each under its category (made when its first row is due), and files
// every parameter node under its id. infoOf(category) gives a category's display name and parent;
// a parent equal to top stands for the top level.
template <typename Category, typename InfoOf>
void buildTreeRows(ParameterInfoTable& table, ParameterNodeIndex& index,
                   const std::vector<TreeRow<Category>>& rows, const TreeOverlay<Category>& overlay,
                   InfoOf infoOf, Category top) {
    constexpr std::int32_t PORT = 0;
    CategoryMaker categories(table, infoOf, top);
    EnumerationsMade enumerations;
    index.reserve(PORT, rows.size());
    for (const TreeRow<Category>& row : rows) {
        NodeDescription node = row.node;
        node.entries = entriesOf(row, overlay);
        index.file(PORT, node.id, addParameterNode(table, categories.get(row.category), node, enumerations));
    }
}

// The enumeration rows of a model's base by id, sorted once, so that a setter finds the entries
// it accepts in O(log n).
template <typename Category>
class EnumerationRows {
public:
    explicit EnumerationRows(TableSpan<TreeRow<Category>> base) {
        for (const TreeRow<Category>& row : base) {
            if (row.node.kind == NODE_ENUMERATION) rows_.emplace_back(row.node.id, &row);
        }
        std::sort(rows_.begin(), rows_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }

    // The entries the deliverable's enumeration `id` accepts; null when it builds no enumeration
    // of that id.
    const EnumTable* entries(const TreeModel<Category>& model, const TreeOverlay<Category>& overlay,
                             std::int32_t id) const {
        const TreeRow<Category>* row = builtRow(model, overlay, id);
        if (row == nullptr || row->node.kind != NODE_ENUMERATION) return nullptr;
        return entriesOf(*row, overlay);
    }

private:
    const TreeRow<Category>* builtRow(const TreeModel<Category>& model, const TreeOverlay<Category>& overlay,
                                      std::int32_t id) const {
        for (const RowPlacement<Category>& placement : overlay.placements) {
            if (placement.id != id) continue;
            if (placement.row != nullptr) return placement.row;
            if (const TreeRow<Category>* offered = detail::rowWithId(model.optional, id)) return offered;
        }
        for (const SdkParameterId removed : overlay.removed) {
            if (removed == id) return nullptr;
        }
        const auto found =
            std::lower_bound(rows_.begin(), rows_.end(), id,
                             [](const auto& entry, std::int32_t key) { return entry.first < key; });
        return found != rows_.end() && found->first == id ? found->second : nullptr;
    }

    std::vector<std::pair<std::int32_t, const TreeRow<Category>*>> rows_;
};

}  // namespace orbi::common
