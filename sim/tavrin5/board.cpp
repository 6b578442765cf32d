/*
 * Builds a simulated board's parameter store from a parsed design plus a fixed frame-grabber
 * table, and the C-layout info tree that Fg_getParameterInfo hands out. The Board constructor
 * numbers design parameters consecutively from kFirstDesignId in description order, appends the
 * frame-grabber parameters with their fixed ids, then indexes the list by id and name. InfoTree
 * walks that list once, putting frame-grabber parameters under one category and design parameters
 * under "Design" or a section per path prefix. The tree owns every node, string and array it
 * points to, so they live as long as the tree.
 */
#include "sim/tavrin5/board.h"

#include <cstring>

#include "sim/tavrin5/tavrin5.h"

namespace tavrin5 {

using morvik::ParamType;

const std::vector<OwnParameter>& ownParameters() {
    // Built on the first call and shared by all boards; these ids are fixed and do not depend on
    // the design.
    static const std::vector<OwnParameter> table = {
        {"FG_TIMEOUT", 600, ParamType::U32, true, 1000000, 1, 0x7fffffff},
        {"FG_APC_STOP_TIMEOUT", 601, ParamType::U32, true, 5, 0, 0x7fffffff},
        {"FG_NR_OF_DMAS", 3050, ParamType::U32, false, 1, 0, 0xffffffff},
        {"FG_NR_OF_CAMS", 3060, ParamType::U32, false, 1, 0, 0xffffffff},
        {"FG_NR_OF_PROCESSES", 3070, ParamType::U32, false, 1, 0, 0xffffffff},
        {"FG_DMA_PORT", 3080, ParamType::U32, false, 0, 0, 0xffffffff},
        {"FG_CAM_PORT", 3090, ParamType::U32, false, 0, 0, 0xffffffff},
        {"FG_TRANSFER_LEN", 5210, ParamType::U64, false, 0, 0, ~0ull},
        {"FG_DMASTATUS", 24092, ParamType::U32, false, 0, 0, 0xffffffff},
    };
    return table;
}

Board::Board(std::uint32_t index, const morvik::Design& design) : boardIndex(index) {
    // Consecutive ids in description order give the same design the same ids on every board.
    std::int32_t nextId = kFirstDesignId;
    for (const morvik::ParameterRecord& record : design.parameters) {
        Parameter p;
        p.name = record.path;
        p.id = nextId++;
        p.type = record.type;
        p.writable = record.writable;
        p.length = record.length;
        p.min = record.min;
        p.max = record.max;
        p.value = record.initial;
        p.text = record.text;
        p.entries = record.entries;
        // A length above 0 makes an array whose elements all start at the record's initial value;
        // length 0 is a scalar.
        if (record.length > 0) {
            p.elements.assign(record.length, record.initial);
        }
        parameters.push_back(std::move(p));
    }
    for (const OwnParameter& own : ownParameters()) {
        Parameter p;
        p.name = own.name;
        p.id = own.id;
        p.type = own.type;
        p.writable = own.writable;
        // own hides the parameter from Fg_getParameterIdByName and subjects it to the DMA-index
        // check in typed calls.
        p.own = true;
        p.min = own.min;
        p.max = own.max;
        p.value = own.initial;
        parameters.push_back(std::move(p));
    }
    // The indexes hold positions, and parameters is not resized afterwards, so pointers from byId
    // and byName stay valid. A duplicate id or name keeps the later position.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        idIndex[parameters[i].id] = i;
        nameIndex[parameters[i].name] = i;
    }
    tree = std::make_unique<InfoTree>(parameters);
}

Parameter* Board::byId(std::int32_t id) {
    const auto it = idIndex.find(id);
    return it == idIndex.end() ? nullptr : &parameters[it->second];
}

Parameter* Board::byName(const std::string& name) {
    const auto it = nameIndex.find(name);
    return it == nameIndex.end() ? nullptr : &parameters[it->second];
}

namespace {

// The category of a design path: its first two components ("Device1_Process0"), or none.
std::string categoryOf(const std::string& path) {
    // E.g. "Device1_Process0_Gain" finds underscores at 7 and 16 and gives "Device1_Process0";
    // "Gain_x" has only one underscore and gives "".
    const std::size_t first = path.find('_');
    const std::size_t second = first == std::string::npos ? first : path.find('_', first + 1);
    return second == std::string::npos ? std::string() : path.substr(0, second);
}

}  // namespace

InfoTree::InfoTree(const std::vector<Parameter>& parameters) {
    // New top-level categories go to the front, so "Design" ends up ahead of "Frame grabber" in
    // the top-level list.
    ParameterInfoNode* own = category(nullptr, "Frame grabber");
    ParameterInfoNode* design = category(nullptr, "Design");
    std::map<std::string, ParameterInfoNode*> sections;
    for (const Parameter& p : parameters) {
        if (p.own) {
            leaf(own, p);
            continue;
        }
        const std::string section = categoryOf(p.name);
        ParameterInfoNode* parent = design;
        if (!section.empty()) {
            // A section's category is created for the first parameter in it, so sections appear
            // under Design in first-seen order.
            ParameterInfoNode*& node = sections[section];
            if (node == nullptr) {
                node = category(design, section);
            }
            parent = node;
        }
        leaf(parent, p);
    }
    // Children arrays hold exactly childCount entries; the lists are complete now.
    for (auto& [parent, list] : children_) {
        parent->value.category.childCount = static_cast<std::int32_t>(list.size());
        parent->value.category.children = list.empty() ? nullptr : list.data();
    }
}

char* InfoTree::copy(const std::string& text) {
    // Each copy is owned by strings_; the character buffer does not move when strings_ grows.
    auto buffer = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(buffer.get(), text.c_str(), text.size() + 1);
    strings_.push_back(std::move(buffer));
    return strings_.back().get();
}

ParameterInfoNode* InfoTree::node(std::int32_t kind, ParameterInfoNode* parent,
                                  const std::string& displayName) {
    nodes_.push_back(std::make_unique<ParameterInfoNode>());
    ParameterInfoNode* n = nodes_.back().get();
    // Zeroing leaves every field not set below at 0 or null, e.g. depth 0 and a null parentName
    // for top-level nodes.
    std::memset(static_cast<void*>(n), 0, sizeof *n);
    n->kind = kind;
    n->displayName = copy(displayName);
    if (parent != nullptr) {
        // Siblings are numbered 0, 1, 2 in the order they are added, from the parent's running
        // counter.
        n->indexInParent = parent->value.category.nextChildIndex++;
        children_[parent].push_back(n);
    }
    return n;
}

ParameterInfoNode* InfoTree::category(ParameterInfoNode* parent, const std::string& name) {
    ParameterInfoNode* n = node(NODE_CATEGORY, parent, name);
    // Creates an empty list, so a category without children still gets childCount 0 and a null
    // array.
    children_[n];
    if (parent == nullptr) {
        n->nextTopLevel = head_;
        if (head_ != nullptr) {
            head_->prevTopLevel = n;
        }
        head_ = n;
    } else {
        // A child category sits one level below its parent and carries its own copy of the
        // parent's display name.
        n->depth = parent->depth + 1;
        n->parentName = copy(parent->displayName);
    }
    return n;
}

void InfoTree::leaf(ParameterInfoNode* parent, const Parameter& p) {
    static const struct {
        ParamType type;
        bool array;
        std::int32_t kind;
    } kinds[] = {
        {ParamType::U32, false, NODE_UINT32},         {ParamType::I32, false, NODE_INT32},
        {ParamType::U64, false, NODE_UINT64},         {ParamType::I64, false, NODE_INT64},
        {ParamType::Double, false, NODE_DOUBLE},      {ParamType::String, false, NODE_STRING},
        {ParamType::U32, true, NODE_UINT32_ARRAY},    {ParamType::U64, true, NODE_UINT32_ARRAY_13},
        {ParamType::Double, true, NODE_DOUBLE_ARRAY},
    };
    // Any type and array pair missing from the table, e.g. an I32 array, falls back to
    // NODE_UINT32.
    std::int32_t kind = NODE_UINT32;
    for (const auto& k : kinds) {
        if (k.type == p.type && k.array == (p.length > 0)) {
            kind = k.kind;
        }
    }
    // Any entries make the node an enumeration, whatever the type.
    if (!p.entries.empty()) {
        kind = NODE_ENUMERATION;
    }
    ParameterInfoNode* n = node(kind, parent, p.name);
    n->name = copy(p.name);
    n->access = p.writable ? 7 : 1;
    n->rangeKind = 1;
    n->visible = 1;
    n->id = p.id;
    n->unit = copy("");
    NodeValue& v = n->value;
    switch (kind) {
        case NODE_UINT32:
            v.uint32Range = {
                static_cast<std::uint32_t>(p.min), static_cast<std::uint32_t>(p.max), 1, 0, 0, 0};
            break;
        case NODE_INT32:
            v.int32Range = {static_cast<std::int32_t>(morvik::asSigned(p.min)),
                            static_cast<std::int32_t>(morvik::asSigned(p.max)),
                            1,
                            0,
                            0,
                            0};
            break;
        case NODE_UINT64:
            v.uint64Range = {p.min, p.max, 1};
            break;
        case NODE_INT64:
            // Signed kinds reinterpret the raw limits through asSigned.
            v.int64Range = {morvik::asSigned(p.min), morvik::asSigned(p.max), 1};
            break;
        case NODE_DOUBLE:
            v.doubleRange = {morvik::asDouble(p.min), morvik::asDouble(p.max), 0.0, 0.0};
            break;
        case NODE_DOUBLE_ARRAY:
            v.doubleArray = {morvik::asDouble(p.min), morvik::asDouble(p.max),
                             static_cast<std::int32_t>(p.length), nullptr, morvik::asDouble(p.min)};
            break;
        case NODE_UINT32_ARRAY:
        case NODE_UINT32_ARRAY_13: {
            // Kind 13 has the 32-bit block; 64-bit limits saturate.
            const auto cut = [](morvik::Raw r) {
                return static_cast<std::uint32_t>(r > 0xffffffffu ? 0xffffffffu : r);
            };
            v.uint32Array = {cut(p.min), cut(p.max), static_cast<std::int32_t>(p.length),
                             nullptr,    cut(p.min), 0};
            break;
        }
        case NODE_ENUMERATION:
            enumeration(n, p.entries);
            break;
        default:
            break;  // strings: no file filter
    }
}

// Entries in description order; no entry has a constant name.
void InfoTree::enumeration(ParameterInfoNode* n, const std::vector<morvik::EnumEntry>& entries) {
    // leaf calls this only when entries is non-empty, so count is at least 1. Each name points
    // into strings_.
    const std::size_t count = entries.size();
    nameLists_.push_back(std::make_unique<char*[]>(count));
    valueLists_.push_back(std::make_unique<std::int32_t[]>(count));
    for (std::size_t i = 0; i < count; ++i) {
        nameLists_.back()[i] = copy(entries[i].name);
        valueLists_.back()[i] = entries[i].value;
    }
    EnumerationBlock& block = n->value.enumeration;
    block.entryCount = static_cast<std::int32_t>(count);
    block.entryNames = nameLists_.back().get();
    block.entryValues = valueLists_.back().get();
    block.entrySymbols = nullptr;
}

}  // namespace tavrin5
