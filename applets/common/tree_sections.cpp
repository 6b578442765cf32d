/*
 * Builds the two switchable categories of the parameter-information tree on port 0: one node per
 * runtime register, and copies of chosen design nodes from the SDK library's own tree.
 * buildRegisterSection queries a RegisterQueries source register by register and adds an unsigned
 * node, 32 or 64 bits wide, for each named, addressable register. buildDirectParameterSection
 * first places every wanted design node in one walk of the SDK tree with placeDesignNodes. It then
 * recreates each node's category chain under its top category, sharing one copy per SDK category,
 * and copies the node with copyDesignNode. AppletCore::buildSwitchableSections runs the register
 * section first, and only when direct register access is enabled; the direct section runs only
 * when the registry lists direct ids.
 */
#include "applets/common/tree_sections.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "applets/common/node_description.h"
#include "applets/common/parameter_registry.h"
#include "framework/design_registers.h"
#include "framework/runtime_imports.h"

namespace orbi::common {

// Width 12 gives (1 << 12) - 1 = 4095, width 32 gives 0xffffffff, and a zero or negative width
// gives 0.
std::uint64_t registerMaximum(std::int32_t width) {
    // Shifting a 64-bit one by 64 is undefined; a full register is every bit set.
    if (width <= 0) return 0;
    if (width >= 64) return ~std::uint64_t{0};
    return (std::uint64_t{1} << width) - 1;
}

namespace {

// Every category and node of both sections is created and filed under this port.
constexpr std::int32_t PORT = 0;
// Visibility given to every register node.
constexpr std::int32_t VISIBLE = 1;

// A design node of the SDK tree and its categories, outermost first.
struct DesignNodePlace {
    // Stays null until the walk meets the id; only placed entries reach the returned map.
    const ParameterInfoNode* node = nullptr;
    // Built by walking parentOf upwards and inserting at the front, so a node in category B under
    // A under the root gets [root, A, B].
    std::vector<const ParameterInfoNode*> path;
};

// Places the design nodes of the wanted ids in one walk of the SDK tree, following the SDK library's
// own walk: categories only, top-level chain included; the first node of an id is its node. The
// walk ends once every id is placed.
std::map<std::int32_t, DesignNodePlace> placeDesignNodes(const ParameterInfoNode* root,
                                                         std::set<std::int32_t> wanted) {
    // parentOf records, for each category reached, its enclosing category, or null for a top-level
    // one; the path of a placed node is read back from it.
    std::map<std::int32_t, DesignNodePlace> places;
    std::map<const ParameterInfoNode*, const ParameterInfoNode*> parentOf;
    std::vector<const ParameterInfoNode*> stack{root};
    parentOf[root] = nullptr;
    // Stops early once every wanted id is erased; ids never met are simply absent from the result.
    while (!wanted.empty() && !stack.empty()) {
        const ParameterInfoNode* c = stack.back();
        stack.pop_back();
        // A root that is not a category ends the walk with nothing placed.
        if (c == nullptr || c->kind != NODE_CATEGORY) continue;
        const CategoryBlock& block = c->value.category;
        // A null children array is treated as having no children, whatever childCount says.
        for (std::int32_t i = 0; i < block.childCount && block.children != nullptr; ++i) {
            const ParameterInfoNode* child = block.children[i];
            if (child == nullptr) continue;
            if (child->kind == NODE_CATEGORY) {
                parentOf[child] = c;
                stack.push_back(child);
            } else if (wanted.erase(child->id) != 0) {
                DesignNodePlace& place = places[child->id];
                place.node = child;
                // Every category on this chain has a parentOf entry by now, so the lookup always
                // ends at a top-level null.
                for (const ParameterInfoNode* p = c; p != nullptr; p = parentOf[p])
                    place.path.insert(place.path.begin(), p);
            }
        }
        // Pushed after the children and so popped first, the next top-level category is handled
        // before any nested one; this order decides which node counts as first for a repeated id.
        const ParameterInfoNode* next = c->nextTopLevel;
        if (next != nullptr && next->kind == NODE_CATEGORY) {
            // A top-level sibling takes c's parent, which for the chain is null, so it stays
            // outermost.
            parentOf[next] = parentOf[c];
            stack.push_back(next);
        }
    }
    return places;
}

ParameterInfoNode* copyDesignNode(ParameterInfoTable& table, ParameterInfoNode* parent,
                                  const ParameterInfoNode& d, std::int32_t id) {
    // A null design name gives just the prefix; a null display name gives an empty one.
    const std::string name = std::string(directParameterPrefix) + (d.name != nullptr ? d.name : "");
    const char* display = d.displayName != nullptr ? d.displayName : "";
    const ParameterInfoValue& v = d.value;
    // Each numeric kind takes its min, max and increment from the union member of its own type;
    // all copies keep the design's access, range kind, visibility and unit.
    switch (d.kind) {
        case NODE_UINT32:
            return table.addUInt32(parent, display, name.c_str(), v.uint32Range.min, v.uint32Range.max,
                                   v.uint32Range.inc, d.access, d.rangeKind, d.visible, d.unit, id, PORT);
        case NODE_INT32:
            return table.addInt32(parent, display, name.c_str(), v.int32Range.min, v.int32Range.max,
                                  v.int32Range.inc, d.access, d.rangeKind, d.visible, d.unit, id, PORT);
        case NODE_UINT64:
            return table.addUInt64(parent, display, name.c_str(), v.uint64Range.min, v.uint64Range.max,
                                   v.uint64Range.inc, d.access, d.rangeKind, d.visible, d.unit, id, PORT);
        case NODE_INT64:
            return table.addInt64(parent, display, name.c_str(), v.int64Range.min, v.int64Range.max,
                                  v.int64Range.inc, d.access, d.rangeKind, d.visible, d.unit, id, PORT);
        case NODE_DOUBLE:
            return table.addDouble(parent, display, name.c_str(), v.doubleRange.min, v.doubleRange.max,
                                   v.doubleRange.inc, d.access, d.rangeKind, d.visible, d.unit, id, PORT);
        case NODE_STRING:
            return table.addString(parent, display, name.c_str(), v.string.fileFilter, d.access, d.rangeKind,
                                   d.visible, d.unit, id, PORT);
        // The entry arrays are checked one by one: a missing name becomes "", a missing value 0,
        // and a missing symbol null.
        case NODE_ENUMERATION: {
            const EnumerationBlock& e = v.enumeration;
            ParameterInfoNode* node =
                created(table.addEnumeration(parent, display, name.c_str(), e.entryCount, d.access,
                                             d.rangeKind, d.visible, d.unit, id, PORT));
            for (std::int32_t i = 0; i < e.entryCount; ++i) {
                const char* entryName = e.entryNames != nullptr ? e.entryNames[i] : nullptr;
                setEntry(table, node, i, entryName != nullptr ? entryName : "",
                         e.entryValues != nullptr ? e.entryValues[i] : 0,
                         e.entrySymbols != nullptr ? e.entrySymbols[i] : nullptr);
            }
            return node;
        }
        // Any other kind makes no node and returns null.
        default:
            return nullptr;
    }
}

}  // namespace

// The category is made even when the runtime reports no registers, leaving an empty section.
void buildRegisterSection(ParameterInfoTable& table, ParameterNodeIndex& index, RegisterQueries& registers) {
    ParameterInfoNode* category = created(table.addCategory(PORT, nullptr, "Direct Register Access"));
    const std::int32_t count = registers.count();
    // Register indices run from 1 to count inclusive.
    for (std::int32_t i = 1; i <= count; ++i) {
        const char* registerName = registers.name(i);
        // A register without a name gets no node, and the registry lists no parameter for it.
        if (registerName == nullptr || *registerName == '\0') continue;
        const std::string name = registerName;
        // The id comes from a lookup by name, not from the loop index.
        const std::int32_t registerId = registers.id(name.c_str());
        if (!registerIdAddressable(registerId)) continue;  // as the registry, which lists no parameter for it
        const std::int32_t width = registers.width(registerId);
        // A writable register gets full access; any other gets read-only access.
        const std::int32_t access = registers.writable(registerId) ? ACCESS_FULL : ACCESS_READ;
        const std::string sdkName = directRegisterPrefix + name;
        // A register named R of 12 bits shows as "R (12)".
        const std::string display = name + " (" + std::to_string(width) + ")";
        // The node id is the register id shifted by DIRECT_REGISTER_ID_BASE, and the node is filed
        // under that id.
        const std::int32_t id = registerId + DIRECT_REGISTER_ID_BASE;
        const std::uint64_t max = registerMaximum(width);
        // Up to 32 bits the maximum fits the 32-bit node, so the cast loses nothing; a 40-bit
        // register gets a 64-bit node with maximum 2^40 - 1.
        ParameterInfoNode* node =
            width <= 32
                ? table.addUInt32(category, display.c_str(), sdkName.c_str(), 0,
                                  static_cast<std::uint32_t>(max), 1, access, 1, VISIBLE, nullptr, id, PORT)
                : table.addUInt64(category, display.c_str(), sdkName.c_str(), 0, max, 1, access, 1, VISIBLE,
                                  nullptr, id, PORT);
        index.file(PORT, id, created(node));
    }
}

void buildDirectParameterSection(ParameterInfoTable& table, ParameterNodeIndex& index,
                                 const std::map<std::string, std::int32_t, std::less<>>& directParameterIds,
                                 const ParameterInfoNode* sdkRoot) {
    // Made before the null check, so a missing SDK tree still leaves the empty category.
    ParameterInfoNode* top = created(table.addCategory(PORT, nullptr, "Direct ZO Access"));
    if (sdkRoot == nullptr) return;
    std::set<std::int32_t> designIds;
    // The map values are design id plus DIRECT_PARAMETER_ID_BASE; subtracting gives the ids the
    // walk searches for, and the set drops any duplicates.
    for (const auto& entry : directParameterIds) designIds.insert(entry.second - DIRECT_PARAMETER_ID_BASE);
    const std::map<std::int32_t, DesignNodePlace> places = placeDesignNodes(sdkRoot, std::move(designIds));
    std::map<const ParameterInfoNode*, ParameterInfoNode*> copies;
    // The map iterates in name order, so the copied categories appear in the order their first
    // direct name sorts.
    for (const auto& [directName, id] : directParameterIds) {
        const auto place = places.find(id - DIRECT_PARAMETER_ID_BASE);
        // An id the walk did not find gets no node.
        if (place == places.end()) continue;
        const ParameterInfoNode* design = place->second.node;
        // A placed node of a kind that isDirectDesignKind rejects is skipped, as are its
        // categories.
        if (!isDirectDesignKind(design->kind)) continue;
        ParameterInfoNode* parent = top;
        for (const ParameterInfoNode* sdkCategory : place->second.path) {
            // copies maps each SDK category to its one copy, so two designs in the same SDK
            // category land under the same copied category.
            auto copy = copies.find(sdkCategory);
            if (copy == copies.end()) {
                const char* display = sdkCategory->displayName != nullptr ? sdkCategory->displayName : "";
                ParameterInfoNode* made = created(table.addCategory(PORT, parent, display));
                // The copy keeps the SDK category's internal name beside its display name.
                table.setCategoryName(made, sdkCategory->name);
                copy = copies.emplace(sdkCategory, made).first;
            }
            parent = copy->second;
        }
        // Filed under the direct id, not the design id.
        index.file(PORT, id, created(copyDesignNode(table, parent, *design, id)));
    }
}

// Each query passes the applet handle given at construction straight to the runtime.
std::int32_t RuntimeRegisters::count() {
    return morvik_registerCount(handle_);
}
const char* RuntimeRegisters::name(std::int32_t index) {
    return morvik_registerName(handle_, index);
}
std::int32_t RuntimeRegisters::id(const char* name) {
    return morvik_registerId(handle_, name);
}
std::int32_t RuntimeRegisters::width(std::int32_t id) {
    return morvik_registerWidth(handle_, id);
}
bool RuntimeRegisters::writable(std::int32_t id) {
    // Any non-zero answer from the runtime counts as writable.
    return morvik_registerWritable(handle_, id) != 0;
}

}  // namespace orbi::common

#include "applets/common/applet_core.h"

namespace orbi::common {

void AppletCore::buildSwitchableSections() {
    ParameterInfoTable& table = parameterInfoTable();
    // The register section is built only when the flag is set, and always before the
    // direct-parameter section.
    if (enableDirectRegisterAccess) {
        RuntimeRegisters registers(appletHandle());
        buildRegisterSection(table, nodeIndex, registers);
    }
    if (!registry.directParameterIds.empty()) {
        buildDirectParameterSection(table, nodeIndex, registry.directParameterIds, sdkGetParameterInfo());
    }
}

}  // namespace orbi::common
