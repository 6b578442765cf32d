#include "framework/parameter_info.h"

#include <cstring>
#include <memory>
#include <new>

#include "framework/error_codes.h"

namespace {

char* copyString(const char* text) {
    if (text == nullptr) return nullptr;
    std::size_t size = std::strlen(text) + 1;
    char* copy = new char[size];
    std::memcpy(copy, text, size);
    return copy;
}

char* copyStringNoThrow(const char* text) {
    std::size_t size = std::strlen(text) + 1;
    char* copy = new (std::nothrow) char[size];
    if (copy != nullptr) std::memcpy(copy, text, size);
    return copy;
}

bool isCategory(const ParameterInfoNode* node) {
    return node != nullptr && node->kind == NODE_CATEGORY;
}

// Appends child to parent's children, reallocating the array to the exact new size so that the
// SDK library always sees childCount entries.
void linkChild(ParameterInfoNode* parent, ParameterInfoNode* child) {
    CategoryBlock& block = parent->value.category;
    auto* grown = new ParameterInfoNode*[block.childCount + 1];
    for (std::int32_t i = 0; i < block.childCount; ++i) grown[i] = block.children[i];
    child->indexInParent = block.nextChildIndex++;
    grown[block.childCount++] = child;
    delete[] block.children;
    block.children = grown;
}

// The scalar kinds differ only in which value block carries min, max and inc; a null node (refused
// by newLeaf) passes through so that every add function keeps one return path.
template <typename Block, typename T>
ParameterInfoNode* withRange(ParameterInfoNode* node, Block ParameterInfoValue::*block, T min, T max, T inc) {
    if (node != nullptr) {
        Block& range = node->value.*block;
        range.min = min;
        range.max = max;
        range.inc = inc;
    }
    return node;
}

// Array kinds store no increment; their current value starts at min.
template <typename Block, typename T>
ParameterInfoNode* withArray(ParameterInfoNode* node, Block ParameterInfoValue::*block,
                             std::int32_t elementCount, T min, T max) {
    if (node != nullptr) {
        Block& array = node->value.*block;
        array.min = min;
        array.max = max;
        array.elementCount = elementCount;
        array.value = min;
    }
    return node;
}

void freeNode(ParameterInfoNode* node) {
    delete[] node->displayName;
    delete[] node->parentName;
    delete[] node->name;
    delete[] node->unit;
    switch (node->kind) {
        case NODE_CATEGORY:
            delete[] node->value.category.children;
            break;
        case NODE_ENUMERATION: {
            EnumerationBlock& block = node->value.enumeration;
            for (std::int32_t i = 0; i < block.entryCount; ++i) {
                delete[] block.entryNames[i];
                delete[] block.entrySymbols[i];
            }
            delete[] block.entryNames;
            delete[] block.entrySymbols;
            delete[] block.entryValues;
            break;
        }
        case NODE_STRING:
            delete[] node->value.string.fileFilter;
            break;
        default:
            break;
    }
    delete node;
}

}  // namespace

ParameterInfoTable::ParameterInfoTable(std::int32_t portCount)
    : portCount_(portCount < 0 ? 0 : portCount),
      topLevelHeads_(portCount_, nullptr),
      portNodes_(portCount_),
      portLocked_(portCount_, false) {
    for (std::int32_t port = 0; port < portCount_; ++port) resetPort(port);
}

ParameterInfoTable::~ParameterInfoTable() {
    for (std::int32_t port = 0; port < portCount_; ++port) freePortNodes(port);
}

bool ParameterInfoTable::acceptsNodes(std::int32_t port) const {
    return port >= 0 && port < portCount_ && !portLocked_[port];
}

ParameterInfoNode* ParameterInfoTable::newNode(std::int32_t port) {
    auto node = std::make_unique<ParameterInfoNode>();  // value-initialised: every word zero
    node->port = port;
    portNodes_[port].push_back(node.get());
    return node.release();
}

ParameterInfoNode* ParameterInfoTable::addCategory(std::int32_t port, ParameterInfoNode* parent,
                                                   const char* displayName) {
    if (!acceptsNodes(port)) return nullptr;
    if (parent != nullptr && !isCategory(parent)) return nullptr;
    ParameterInfoNode* node = newNode(port);
    node->kind = NODE_CATEGORY;
    node->displayName = copyString(displayName);
    if (parent == nullptr) {
        ParameterInfoNode*& head = topLevelHeads_[port];
        node->nextTopLevel = head;
        if (head != nullptr) head->prevTopLevel = node;
        head = node;
    } else {
        node->depth = parent->depth + 1;
        node->parentName = copyString(parent->displayName);
        linkChild(parent, node);
    }
    return node;
}

ParameterInfoNode* ParameterInfoTable::newLeaf(std::int32_t kind, ParameterInfoNode* parent,
                                               const char* displayName, const char* name, std::int32_t access,
                                               std::int32_t rangeKind, std::int32_t visible, const char* unit,
                                               std::int32_t id, std::int32_t port) {
    // Linking under a node of another kind would overwrite its value block.
    if (!acceptsNodes(port) || !isCategory(parent)) return nullptr;
    ParameterInfoNode* node = newNode(port);
    node->kind = kind;
    node->displayName = copyString(displayName);
    node->name = copyString(name);
    node->unit = copyString(unit);
    node->access = access;
    node->rangeKind = rangeKind;
    node->visible = visible;
    node->id = id;
    linkChild(parent, node);
    return node;
}

ParameterInfoNode* ParameterInfoTable::addUInt32(ParameterInfoNode* parent, const char* displayName,
                                                 const char* name, std::uint32_t min, std::uint32_t max,
                                                 std::uint32_t inc, std::int32_t access,
                                                 std::int32_t rangeKind, std::int32_t visible,
                                                 const char* unit, std::int32_t id, std::int32_t port) {
    return withRange(
        newLeaf(NODE_UINT32, parent, displayName, name, access, rangeKind, visible, unit, id, port),
        &ParameterInfoValue::uint32Range, min, max, inc);
}

ParameterInfoNode* ParameterInfoTable::addInt32(ParameterInfoNode* parent, const char* displayName,
                                                const char* name, std::int32_t min, std::int32_t max,
                                                std::int32_t inc, std::int32_t access, std::int32_t rangeKind,
                                                std::int32_t visible, const char* unit, std::int32_t id,
                                                std::int32_t port) {
    return withRange(
        newLeaf(NODE_INT32, parent, displayName, name, access, rangeKind, visible, unit, id, port),
        &ParameterInfoValue::int32Range, min, max, inc);
}

ParameterInfoNode* ParameterInfoTable::addUInt64(ParameterInfoNode* parent, const char* displayName,
                                                 const char* name, std::uint64_t min, std::uint64_t max,
                                                 std::uint64_t inc, std::int32_t access,
                                                 std::int32_t rangeKind, std::int32_t visible,
                                                 const char* unit, std::int32_t id, std::int32_t port) {
    return withRange(
        newLeaf(NODE_UINT64, parent, displayName, name, access, rangeKind, visible, unit, id, port),
        &ParameterInfoValue::uint64Range, min, max, inc);
}

ParameterInfoNode* ParameterInfoTable::addInt64(ParameterInfoNode* parent, const char* displayName,
                                                const char* name, std::int64_t min, std::int64_t max,
                                                std::int64_t inc, std::int32_t access, std::int32_t rangeKind,
                                                std::int32_t visible, const char* unit, std::int32_t id,
                                                std::int32_t port) {
    return withRange(
        newLeaf(NODE_INT64, parent, displayName, name, access, rangeKind, visible, unit, id, port),
        &ParameterInfoValue::int64Range, min, max, inc);
}

ParameterInfoNode* ParameterInfoTable::addDouble(ParameterInfoNode* parent, const char* displayName,
                                                 const char* name, double min, double max, double inc,
                                                 std::int32_t access, std::int32_t rangeKind,
                                                 std::int32_t visible, const char* unit, std::int32_t id,
                                                 std::int32_t port) {
    return withRange(
        newLeaf(NODE_DOUBLE, parent, displayName, name, access, rangeKind, visible, unit, id, port),
        &ParameterInfoValue::doubleRange, min, max, inc);
}

ParameterInfoNode* ParameterInfoTable::addEnumeration(ParameterInfoNode* parent, const char* displayName,
                                                      const char* name, std::int32_t entryCount,
                                                      std::int32_t access, std::int32_t rangeKind,
                                                      std::int32_t visible, const char* unit, std::int32_t id,
                                                      std::int32_t port) {
    if (entryCount < 0) return nullptr;
    ParameterInfoNode* node =
        newLeaf(NODE_ENUMERATION, parent, displayName, name, access, rangeKind, visible, unit, id, port);
    if (node != nullptr) {
        // The count is stored last: freeing a node walks entryCount entries of both name arrays.
        EnumerationBlock& block = node->value.enumeration;
        block.entryNames = new char*[entryCount]();
        block.entrySymbols = new char*[entryCount]();
        block.entryValues = new std::int32_t[entryCount]();
        block.entryCount = entryCount;
    }
    return node;
}

ParameterInfoNode* ParameterInfoTable::addString(ParameterInfoNode* parent, const char* displayName,
                                                 const char* name, const char* fileFilter,
                                                 std::int32_t access, std::int32_t rangeKind,
                                                 std::int32_t visible, const char* unit, std::int32_t id,
                                                 std::int32_t port) {
    ParameterInfoNode* node =
        newLeaf(NODE_STRING, parent, displayName, name, access, rangeKind, visible, unit, id, port);
    if (node != nullptr) node->value.string.fileFilter = copyString(fileFilter);
    return node;
}

ParameterInfoNode* ParameterInfoTable::addUInt32Array(ParameterInfoNode* parent, const char* displayName,
                                                      const char* name, std::int32_t elementCount,
                                                      std::uint32_t min, std::uint32_t max,
                                                      std::uint32_t /*inc*/, std::int32_t access,
                                                      std::int32_t rangeKind, std::int32_t visible,
                                                      const char* unit, std::int32_t id, std::int32_t port) {
    return withArray(
        newLeaf(NODE_UINT32_ARRAY, parent, displayName, name, access, rangeKind, visible, unit, id, port),
        &ParameterInfoValue::uint32Array, elementCount, min, max);
}

ParameterInfoNode* ParameterInfoTable::addUInt32Array13(
    ParameterInfoNode* parent, const char* displayName, const char* name, std::int32_t elementCount,
    std::uint32_t min, std::uint32_t max, std::uint32_t inc, std::int32_t access, std::int32_t rangeKind,
    std::int32_t visible, const char* unit, std::int32_t id, std::int32_t port) {
    ParameterInfoNode* node = addUInt32Array(parent, displayName, name, elementCount, min, max, inc, access,
                                             rangeKind, visible, unit, id, port);
    if (node != nullptr) node->kind = NODE_UINT32_ARRAY_13;
    return node;
}

ParameterInfoNode* ParameterInfoTable::addDoubleArray(ParameterInfoNode* parent, const char* displayName,
                                                      const char* name, std::int32_t elementCount, double min,
                                                      double max, double /*inc*/, std::int32_t access,
                                                      std::int32_t rangeKind, std::int32_t visible,
                                                      const char* unit, std::int32_t id, std::int32_t port) {
    return withArray(
        newLeaf(NODE_DOUBLE_ARRAY, parent, displayName, name, access, rangeKind, visible, unit, id, port),
        &ParameterInfoValue::doubleArray, elementCount, min, max);
}

std::int32_t ParameterInfoTable::setEnumEntry(ParameterInfoNode* node, std::int32_t index,
                                              const char* displayName, std::int32_t value,
                                              const char* symbol) {
    if (node == nullptr || node->kind != NODE_ENUMERATION || index < 0 ||
        index >= node->value.enumeration.entryCount || displayName == nullptr) {
        return ERR_INVALID_ARGUMENT;
    }
    EnumerationBlock& block = node->value.enumeration;
    delete[] block.entryNames[index];
    delete[] block.entrySymbols[index];
    block.entryNames[index] = nullptr;
    block.entrySymbols[index] = nullptr;
    block.entryNames[index] = copyStringNoThrow(displayName);
    if (block.entryNames[index] == nullptr) return ERR_NOT_ENOUGH_MEMORY;
    block.entryValues[index] = value;
    block.entrySymbols[index] = copyString(symbol);
    return 0;
}

std::int32_t ParameterInfoTable::setCategoryName(ParameterInfoNode* node, const char* name) {
    if (!isCategory(node)) return ERR_INVALID_ARGUMENT;
    char* copy = copyString(name);
    delete[] node->name;
    node->name = copy;
    return 0;
}

ParameterInfoNode* ParameterInfoTable::topLevel(std::int32_t port) const {
    if (port < 0 || port >= portCount_) return nullptr;
    return topLevelHeads_[port];
}

void ParameterInfoTable::resetPort(std::int32_t port) {
    if (port < 0 || port >= portCount_) return;
    freePortNodes(port);
    topLevelHeads_[port] = nullptr;
    portLocked_[port] = false;
}

void ParameterInfoTable::lockPort(std::int32_t port) {
    if (port >= 0 && port < portCount_) portLocked_[port] = true;
}

void ParameterInfoTable::freePortNodes(std::int32_t port) {
    for (ParameterInfoNode* node : portNodes_[port]) freeNode(node);
    portNodes_[port].clear();
}

ParameterInfoNode* ParameterNodeIndex::find(std::int32_t port, std::int32_t id) const {
    auto byPort = ports_.find(port);
    if (byPort == ports_.end()) return nullptr;
    auto byId = byPort->second.find(id);
    return byId == byPort->second.end() ? nullptr : byId->second;
}

ParameterInfoNode& ParameterNodeIndex::at(std::int32_t port, std::int32_t id) const {
    ParameterInfoNode* node = find(port, id);
    if (node == nullptr) throw static_cast<std::int32_t>(ERR_INTERNAL);
    return *node;
}
