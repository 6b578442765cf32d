/*
 * Builds, per port, a tree of parameter description nodes: categories with no parent form that
 * port's top-level list, and each category keeps a growable array of child categories and leaves.
 * Leaves are typed scalars, arrays, strings or enumerations. Each node, text and array comes from
 * the port's BlockArena and is freed only when resetPort releases that arena, so replaced texts
 * and outgrown arrays stay readable until then. Every change takes the write lock and calls
 * changed(); topLevel and nodeCount take a shared lock. NodeIdTable is an open-addressing map from
 * id to node, and ParameterNodeIndex looks nodes up by port and id.
 */
#include "framework/parameter_info.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "framework/error_codes.h"
#include "framework/xml_text.h"

namespace {

// Null-safe, so newLeaf can refuse a missing parent and a non-category parent with one test.
bool isCategory(const ParameterInfoNode* node) {
    return node != nullptr && node->kind == NODE_CATEGORY;
}

// Room for the children array of childCount entries: none while empty, then a power of two of at
// least kFirstChildren, so that appending grows the array geometrically without storing a capacity
// in the node (whose words the SDK library reads).
constexpr std::int32_t kFirstChildren = 4;
// Example: a count of 0 gives 0, 3 gives 4, 4 gives 4, and 5 gives 8 (4 doubled once). linkChild
// grows the array exactly when the count equals this value, that is, when the array is full.
std::int32_t childCapacity(std::int32_t childCount) {
    if (childCount <= 0) return 0;
    std::int32_t capacity = kFirstChildren;
    while (capacity < childCount) capacity *= 2;
    return capacity;
}

// The scalar kinds differ only in which value block carries min, max and inc; a null node (refused
// by newLeaf) passes through so that every add function keeps one return path.
template <typename Block, typename T>
ParameterInfoNode* withRange(ParameterInfoNode* node, Block ParameterInfoValue::*block, T min, T max, T inc) {
    // Only the block that the member pointer names is written; the other value words keep whatever
    // newNode or an earlier call left there.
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
        // Later range setters do not reset this current value.
        array.value = min;
    }
    return node;
}

// A count of 0 gives null rather than an allocation, so an enumeration with no entries has null
// arrays.
template <typename T>
T* newZeroedArray(orbi::memory::BlockArena& memory, std::int32_t count) {
    if (count == 0) return nullptr;
    // T is often a pointer type: arrays of node and text pointers are meant.
    constexpr std::size_t element = sizeof(T);  // NOLINT(bugprone-sizeof-expression)
    // Refuses a count whose byte size would wrap around size_t, so the arena is never asked for a
    // truncated size.
    if (static_cast<std::size_t>(count) > static_cast<std::size_t>(-1) / element) throw std::bad_alloc();
    const std::size_t size = element * static_cast<std::size_t>(count);
    void* array = memory.allocate(size);
    // Zeroing makes every pointer entry null and every integer entry 0 until it is set.
    std::memset(array, 0, size);
    return static_cast<T*>(array);
}

// text after its notes, padded with zeros to whole pieces; null when memory is exhausted. Only
// node names are checked for XML_TEXT_NODE_NAME.
char* keepText(orbi::memory::BlockArena& memory, const char* text, bool nodeName) noexcept {
    // The length must fit the uint32 field of the notes even after padding by one more piece;
    // otherwise the text is refused with null.
    const std::size_t length = std::strlen(text);
    if (length > UINT32_MAX - kKeptTextPiece) return nullptr;
    // Always at least one byte more than the length, for the terminator. For a piece of P bytes, a
    // length of P-1 gives P and a length of exactly P gives 2P.
    const std::size_t padded = (length / kKeptTextPiece + 1) * kKeptTextPiece;
    // The notes and the text share one allocation, the notes directly in front, so a reader can
    // step back from the returned pointer to find them.
    auto* notes = static_cast<char*>(memory.tryAllocate(sizeof(KeptTextNotes) + padded));
    if (notes == nullptr) return nullptr;
    const KeptTextNotes kept{static_cast<std::uint32_t>(length), xmlTextTraits(text, length, nodeName)};
    std::memcpy(notes, &kept, sizeof kept);
    char* copy = notes + sizeof kept;
    // The last piece zeroed first, as one word, then the text and its terminator over its start.
    std::memset(copy + padded - kKeptTextPiece, 0, kKeptTextPiece);
    std::memcpy(copy, text, length + 1);
    // The caller gets the text, not the notes.
    return copy;
}

}  // namespace

// A negative count becomes 0, so the table has no ports and every port check fails. All per-port
// vectors get the same size, which the bounds checks below rely on.
ParameterInfoTable::ParameterInfoTable(std::int32_t portCount)
    : portCount_(portCount < 0 ? 0 : portCount),
      topLevelHeads_(portCount_, nullptr),
      portMemory_(portCount_),
      portNodeCounts_(portCount_, 0),
      portLocked_(portCount_, false) {}

ParameterInfoTable::~ParameterInfoTable() = default;

// A locked port refuses new nodes but still lets existing nodes be changed; only resetPort unlocks
// it.
bool ParameterInfoTable::acceptsNodes(std::int32_t port) const {
    return port >= 0 && port < portCount_ && !portLocked_[port];
}

// Does no bounds check: both callers test acceptsNodes first. The count kept here counts nodes
// ever made on the port since its last reset.
ParameterInfoNode* ParameterInfoTable::newNode(std::int32_t port) {
    // value-initialised: every word zero
    auto* node = new (portMemory_[port].allocate(sizeof(ParameterInfoNode))) ParameterInfoNode();
    node->port = port;
    ++portNodeCounts_[port];
    return node;
}

// Null stays null, so optional texts such as the unit can be left out. Running out of memory
// throws, unlike keepText, which returns null.
char* ParameterInfoTable::copyString(std::int32_t port, const char* text, bool nodeName) {
    if (text == nullptr) return nullptr;
    char* copy = keepText(portMemory_[port], text, nodeName);
    if (copy == nullptr) throw std::bad_alloc();
    return copy;
}

// The array outgrown is left to the port's memory: the SDK library may still be reading it.
void ParameterInfoTable::linkChild(ParameterInfoNode* parent, ParameterInfoNode* child) {
    // Example: a parent with 4 children is full (childCapacity(4) is 4), so an 8-slot array is
    // taken, the 4 pointers are copied, and the new child goes to index 4. The new array comes
    // from the child's port memory.
    CategoryBlock& block = parent->value.category;
    const std::int32_t count = block.childCount;
    if (count == childCapacity(count)) {
        const std::int32_t capacity = count == 0 ? kFirstChildren : count * 2;
        auto* grown = newZeroedArray<ParameterInfoNode*>(portMemory_[child->port], capacity);
        for (std::int32_t i = 0; i < count; ++i) grown[i] = block.children[i];
        block.children = grown;
    }
    // indexInParent comes from a separate counter rather than from the slot, and nothing shown
    // here ever lowers that counter.
    child->indexInParent = block.nextChildIndex++;
    block.children[count] = child;
    block.childCount = count + 1;
}

// A null parent makes a top-level category on the given port; a non-null parent must be a
// category. Returns null when the port is out of range or locked.
ParameterInfoNode* ParameterInfoTable::addCategory(std::int32_t port, ParameterInfoNode* parent,
                                                   const char* displayName) {
    WriteLock lock(lock_);
    if (!acceptsNodes(port)) return nullptr;
    if (parent != nullptr && !isCategory(parent)) return nullptr;
    changed();
    ParameterInfoNode* node = newNode(port);
    node->kind = NODE_CATEGORY;
    node->displayName = copyString(port, displayName);
    // Top-level categories are pushed at the head, so topLevel returns the newest one first and
    // nextTopLevel leads to older ones. Their depth stays 0 from the zeroed node.
    if (parent == nullptr) {
        ParameterInfoNode*& head = topLevelHeads_[port];
        node->nextTopLevel = head;
        if (head != nullptr) head->prevTopLevel = node;
        head = node;
    } else {
        node->depth = parent->depth + 1;
        // The parent's display name is copied into this port's memory, so the child keeps it even
        // when the parent belongs to another port's arena.
        node->parentName = copyString(port, parent->displayName);
        linkChild(parent, node);
    }
    return node;
}

// Leaves always need a category parent; they are never top level. The caller must already hold the
// write lock, and every add function takes it before calling here.
ParameterInfoNode* ParameterInfoTable::newLeaf(std::int32_t kind, ParameterInfoNode* parent,
                                               const char* displayName, const char* name, std::int32_t access,
                                               std::int32_t rangeKind, std::int32_t visible, const char* unit,
                                               std::int32_t id, std::int32_t port) {
    // Linking under a node of another kind would overwrite its value block.
    if (!acceptsNodes(port) || !isCategory(parent)) return nullptr;
    changed();
    ParameterInfoNode* node = newNode(port);
    node->kind = kind;
    node->displayName = copyString(port, displayName);
    // Only the name is copied as a node name, so only it is checked for the XML node-name trait.
    node->name = copyString(port, name, true);
    node->unit = copyString(port, unit);
    node->access = access;
    node->rangeKind = rangeKind;
    node->visible = visible;
    node->id = id;
    linkChild(parent, node);
    return node;
}

// Each scalar add follows the same steps: lock, create and link the leaf, then fill its range
// block; a refused leaf returns null and nothing is written.
ParameterInfoNode* ParameterInfoTable::addUInt32(ParameterInfoNode* parent, const char* displayName,
                                                 const char* name, std::uint32_t min, std::uint32_t max,
                                                 std::uint32_t inc, std::int32_t access,
                                                 std::int32_t rangeKind, std::int32_t visible,
                                                 const char* unit, std::int32_t id, std::int32_t port) {
    WriteLock lock(lock_);
    return withRange(
        newLeaf(NODE_UINT32, parent, displayName, name, access, rangeKind, visible, unit, id, port),
        &ParameterInfoValue::uint32Range, min, max, inc);
}

ParameterInfoNode* ParameterInfoTable::addInt32(ParameterInfoNode* parent, const char* displayName,
                                                const char* name, std::int32_t min, std::int32_t max,
                                                std::int32_t inc, std::int32_t access, std::int32_t rangeKind,
                                                std::int32_t visible, const char* unit, std::int32_t id,
                                                std::int32_t port) {
    WriteLock lock(lock_);
    return withRange(
        newLeaf(NODE_INT32, parent, displayName, name, access, rangeKind, visible, unit, id, port),
        &ParameterInfoValue::int32Range, min, max, inc);
}

ParameterInfoNode* ParameterInfoTable::addUInt64(ParameterInfoNode* parent, const char* displayName,
                                                 const char* name, std::uint64_t min, std::uint64_t max,
                                                 std::uint64_t inc, std::int32_t access,
                                                 std::int32_t rangeKind, std::int32_t visible,
                                                 const char* unit, std::int32_t id, std::int32_t port) {
    WriteLock lock(lock_);
    return withRange(
        newLeaf(NODE_UINT64, parent, displayName, name, access, rangeKind, visible, unit, id, port),
        &ParameterInfoValue::uint64Range, min, max, inc);
}

ParameterInfoNode* ParameterInfoTable::addInt64(ParameterInfoNode* parent, const char* displayName,
                                                const char* name, std::int64_t min, std::int64_t max,
                                                std::int64_t inc, std::int32_t access, std::int32_t rangeKind,
                                                std::int32_t visible, const char* unit, std::int32_t id,
                                                std::int32_t port) {
    WriteLock lock(lock_);
    return withRange(
        newLeaf(NODE_INT64, parent, displayName, name, access, rangeKind, visible, unit, id, port),
        &ParameterInfoValue::int64Range, min, max, inc);
}

ParameterInfoNode* ParameterInfoTable::addDouble(ParameterInfoNode* parent, const char* displayName,
                                                 const char* name, double min, double max, double inc,
                                                 std::int32_t access, std::int32_t rangeKind,
                                                 std::int32_t visible, const char* unit, std::int32_t id,
                                                 std::int32_t port) {
    WriteLock lock(lock_);
    return withRange(
        newLeaf(NODE_DOUBLE, parent, displayName, name, access, rangeKind, visible, unit, id, port),
        &ParameterInfoValue::doubleRange, min, max, inc);
}

ParameterInfoNode* ParameterInfoTable::addEnumeration(ParameterInfoNode* parent, const char* displayName,
                                                      const char* name, std::int32_t entryCount,
                                                      std::int32_t access, std::int32_t rangeKind,
                                                      std::int32_t visible, const char* unit, std::int32_t id,
                                                      std::int32_t port) {
    // A negative count is refused before locking, and the node is not created. A count of 0 is
    // accepted and leaves the three arrays null.
    if (entryCount < 0) return nullptr;
    WriteLock lock(lock_);
    ParameterInfoNode* node =
        newLeaf(NODE_ENUMERATION, parent, displayName, name, access, rangeKind, visible, unit, id, port);
    if (node != nullptr) {
        EnumerationBlock& block = node->value.enumeration;
        orbi::memory::BlockArena& memory = portMemory_[port];
        // The three arrays are sized from the same count, and the setters below index all three
        // with one index; names and symbols stay null until set.
        block.entryNames = newZeroedArray<char*>(memory, entryCount);
        block.entrySymbols = newZeroedArray<char*>(memory, entryCount);
        block.entryValues = newZeroedArray<std::int32_t>(memory, entryCount);
        block.entryCount = entryCount;
    }
    return node;
}

ParameterInfoNode* ParameterInfoTable::addString(ParameterInfoNode* parent, const char* displayName,
                                                 const char* name, const char* fileFilter,
                                                 std::int32_t access, std::int32_t rangeKind,
                                                 std::int32_t visible, const char* unit, std::int32_t id,
                                                 std::int32_t port) {
    WriteLock lock(lock_);
    ParameterInfoNode* node =
        newLeaf(NODE_STRING, parent, displayName, name, access, rangeKind, visible, unit, id, port);
    if (node != nullptr) node->value.string.fileFilter = copyString(port, fileFilter);
    return node;
}

// The increment is accepted but not stored: array blocks have no inc field.
ParameterInfoNode* ParameterInfoTable::addUInt32Array(ParameterInfoNode* parent, const char* displayName,
                                                      const char* name, std::int32_t elementCount,
                                                      std::uint32_t min, std::uint32_t max,
                                                      std::uint32_t /*inc*/, std::int32_t access,
                                                      std::int32_t rangeKind, std::int32_t visible,
                                                      const char* unit, std::int32_t id, std::int32_t port) {
    WriteLock lock(lock_);
    return withArray(
        newLeaf(NODE_UINT32_ARRAY, parent, displayName, name, access, rangeKind, visible, unit, id, port),
        &ParameterInfoValue::uint32Array, elementCount, min, max);
}

// Shares the uint32Array block with addUInt32Array and differs only in the kind stored on the
// node.
ParameterInfoNode* ParameterInfoTable::addUInt32Array13(
    ParameterInfoNode* parent, const char* displayName, const char* name, std::int32_t elementCount,
    std::uint32_t min, std::uint32_t max, std::uint32_t /*inc*/, std::int32_t access, std::int32_t rangeKind,
    std::int32_t visible, const char* unit, std::int32_t id, std::int32_t port) {
    WriteLock lock(lock_);
    return withArray(
        newLeaf(NODE_UINT32_ARRAY_13, parent, displayName, name, access, rangeKind, visible, unit, id, port),
        &ParameterInfoValue::uint32Array, elementCount, min, max);
}

ParameterInfoNode* ParameterInfoTable::addDoubleArray(ParameterInfoNode* parent, const char* displayName,
                                                      const char* name, std::int32_t elementCount, double min,
                                                      double max, double /*inc*/, std::int32_t access,
                                                      std::int32_t rangeKind, std::int32_t visible,
                                                      const char* unit, std::int32_t id, std::int32_t port) {
    WriteLock lock(lock_);
    return withArray(
        newLeaf(NODE_DOUBLE_ARRAY, parent, displayName, name, access, rangeKind, visible, unit, id, port),
        &ParameterInfoValue::doubleArray, elementCount, min, max);
}

// Checks both that the index is inside the enumeration's arrays and that the node's port can index
// portMemory_.
bool ParameterInfoTable::isEntryOf(const ParameterInfoNode* node, std::int32_t index) const {
    return node != nullptr && node->kind == NODE_ENUMERATION && index >= 0 &&
           index < node->value.enumeration.entryCount && node->port >= 0 && node->port < portCount_;
}

// Texts replaced here stay in the port's memory until the port is reset: the SDK library may still
// be reading them. The symbol is kept with its notes, since the XML builder reads them.
std::int32_t ParameterInfoTable::setEntryUnlocked(ParameterInfoNode* node, std::int32_t index,
                                                  const ParameterInfoEntry& entry, std::size_t nameLimit) {
    // The caller holds the write lock and has checked the node and index with isEntryOf.
    EnumerationBlock& block = node->value.enumeration;
    orbi::memory::BlockArena& memory = portMemory_[node->port];
    // Both pointers are cleared first, so a failed allocation leaves the entry with null texts
    // rather than half old and half new ones.
    block.entryNames[index] = nullptr;
    block.entrySymbols[index] = nullptr;
    // The name is cut to nameLimit bytes; with a limit of 3, "Gain" is stored as "Gai".
    // setEnumEntry passes the largest size_t, so its names are never cut.
    const std::size_t nameLength = std::min(std::strlen(entry.displayName), nameLimit);
    char* name = memory.tryAllocateText(nameLength + 1);
    if (name == nullptr) return ERR_NOT_ENOUGH_MEMORY;
    std::memcpy(name, entry.displayName, nameLength);
    name[nameLength] = '\0';
    block.entryNames[index] = name;
    // The value is written only after the name is stored, so a failed name allocation leaves the
    // old value in place.
    block.entryValues[index] = entry.value;
    // Without a constant name, the symbol stays null, as cleared above.
    if (entry.constantName != nullptr) {
        char* symbol = keepText(memory, entry.constantName, false);
        if (symbol == nullptr) return ERR_NOT_ENOUGH_MEMORY;
        block.entrySymbols[index] = symbol;
    }
    return 0;
}

std::int32_t ParameterInfoTable::setEnumEntry(ParameterInfoNode* node, std::int32_t index,
                                              const char* displayName, std::int32_t value,
                                              const char* symbol) {
    WriteLock lock(lock_);
    // A null display name is refused, but a null symbol is allowed.
    if (!isEntryOf(node, index) || displayName == nullptr) return ERR_INVALID_ARGUMENT;
    changed();
    return setEntryUnlocked(node, index, {displayName, value, symbol}, static_cast<std::size_t>(-1));
}

// One lock for all entries: an enumeration has many, and they are set as the node is built.
std::int32_t ParameterInfoTable::setEnumEntries(ParameterInfoNode* node, const ParameterInfoEntry* entries,
                                                std::int32_t count, std::size_t nameLimit) {
    // An empty batch returns success without taking the lock or calling changed().
    if (count <= 0) return 0;
    WriteLock lock(lock_);
    // Checking only the last index is enough: if count-1 is inside the arrays, so is every index
    // from 0 up.
    if (!isEntryOf(node, count - 1) || entries == nullptr) return ERR_INVALID_ARGUMENT;
    // Every name is checked before anything changes, so a null name leaves all entries untouched.
    // A memory failure in the next loop, however, keeps the entries already set.
    for (std::int32_t i = 0; i < count; ++i) {
        if (entries[i].displayName == nullptr) return ERR_INVALID_ARGUMENT;
    }
    changed();
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t result = setEntryUnlocked(node, i, entries[i], nameLimit);
        if (result != 0) return result;
    }
    return 0;
}

// Copies the entry pointers, not the texts, so both nodes then read the same strings. Requiring
// the same port keeps those strings in one arena, which resetPort frees for both at once.
std::int32_t ParameterInfoTable::shareEnumEntries(ParameterInfoNode* node, const ParameterInfoNode* from) {
    WriteLock lock(lock_);
    if (node == nullptr || from == nullptr || node->kind != NODE_ENUMERATION ||
        from->kind != NODE_ENUMERATION || node->port != from->port || node->port < 0 ||
        node->port >= portCount_ ||
        node->value.enumeration.entryCount != from->value.enumeration.entryCount) {
        return ERR_INVALID_ARGUMENT;
    }
    changed();
    const EnumerationBlock& source = from->value.enumeration;
    EnumerationBlock& target = node->value.enumeration;
    for (std::int32_t i = 0; i < source.entryCount; ++i) {
        target.entryNames[i] = source.entryNames[i];
        target.entrySymbols[i] = source.entrySymbols[i];
        target.entryValues[i] = source.entryValues[i];
    }
    return 0;
}

// Sets the name field, not displayName; a null name clears it.
std::int32_t ParameterInfoTable::setCategoryName(ParameterInfoNode* node, const char* name) {
    WriteLock lock(lock_);
    if (!isCategory(node) || node->port < 0 || node->port >= portCount_) return ERR_INVALID_ARGUMENT;
    changed();
    node->name = copyString(node->port, name);
    return 0;
}

// The kind is tested before the lock is taken; the change and changed() then run under the lock.
template <typename Change>
std::int32_t ParameterInfoTable::changeNode(ParameterInfoNode* node, std::int32_t kind, Change change) {
    if (node == nullptr || node->kind != kind) return ERR_INVALID_ARGUMENT;
    WriteLock lock(lock_);
    change(node);
    changed();
    return 0;
}

// Works on nodes of any kind and does not check the port or its lock.
std::int32_t ParameterInfoTable::setAccess(ParameterInfoNode* node, std::int32_t access) {
    if (node == nullptr) return ERR_INVALID_ARGUMENT;
    WriteLock lock(lock_);
    node->access = access;
    changed();
    return 0;
}

std::int32_t ParameterInfoTable::setUInt32Range(ParameterInfoNode* node, std::uint32_t min, std::uint32_t max,
                                                std::uint32_t inc) {
    return changeNode(node, NODE_UINT32, [&](ParameterInfoNode* n) {
        withRange(n, &ParameterInfoValue::uint32Range, min, max, inc);
    });
}

std::int32_t ParameterInfoTable::setInt32Range(ParameterInfoNode* node, std::int32_t min, std::int32_t max,
                                               std::int32_t inc) {
    return changeNode(node, NODE_INT32, [&](ParameterInfoNode* n) {
        withRange(n, &ParameterInfoValue::int32Range, min, max, inc);
    });
}

std::int32_t ParameterInfoTable::setUInt64Range(ParameterInfoNode* node, std::uint64_t min, std::uint64_t max,
                                                std::uint64_t inc) {
    return changeNode(node, NODE_UINT64, [&](ParameterInfoNode* n) {
        withRange(n, &ParameterInfoValue::uint64Range, min, max, inc);
    });
}

std::int32_t ParameterInfoTable::setInt64Range(ParameterInfoNode* node, std::int64_t min, std::int64_t max,
                                               std::int64_t inc) {
    return changeNode(node, NODE_INT64, [&](ParameterInfoNode* n) {
        withRange(n, &ParameterInfoValue::int64Range, min, max, inc);
    });
}

std::int32_t ParameterInfoTable::setDoubleRange(ParameterInfoNode* node, double min, double max, double inc) {
    return changeNode(node, NODE_DOUBLE, [&](ParameterInfoNode* n) {
        withRange(n, &ParameterInfoValue::doubleRange, min, max, inc);
    });
}

// Sets only max; min and inc stay as they are.
std::int32_t ParameterInfoTable::setUInt32Max(ParameterInfoNode* node, std::uint32_t max) {
    return changeNode(node, NODE_UINT32, [&](ParameterInfoNode* n) { n->value.uint32Range.max = max; });
}

std::int32_t ParameterInfoTable::setDoubleMax(ParameterInfoNode* node, double max) {
    return changeNode(node, NODE_DOUBLE, [&](ParameterInfoNode* n) { n->value.doubleRange.max = max; });
}

// Chooses the value block by the node's kind and converts the double to that block's type.
// Example: a limit of 3.7 stores 3 in a uint32 or int32 range, since the cast truncates toward
// zero. Kinds other than the five scalar ones are refused.
std::int32_t ParameterInfoTable::setLimit(ParameterInfoNode* node, bool maximum, double limit) {
    if (node == nullptr) return ERR_INVALID_ARGUMENT;
    auto set = [maximum](auto& range, auto value) { (maximum ? range.max : range.min) = value; };
    switch (node->kind) {
        case NODE_UINT32:
            return changeNode(node, NODE_UINT32, [&](ParameterInfoNode* n) {
                set(n->value.uint32Range, static_cast<std::uint32_t>(limit));
            });
        case NODE_INT32:
            return changeNode(node, NODE_INT32, [&](ParameterInfoNode* n) {
                set(n->value.int32Range, static_cast<std::int32_t>(limit));
            });
        case NODE_UINT64:
            return changeNode(node, NODE_UINT64, [&](ParameterInfoNode* n) {
                set(n->value.uint64Range, static_cast<std::uint64_t>(limit));
            });
        case NODE_INT64:
            return changeNode(node, NODE_INT64, [&](ParameterInfoNode* n) {
                set(n->value.int64Range, static_cast<std::int64_t>(limit));
            });
        case NODE_DOUBLE:
            return changeNode(node, NODE_DOUBLE,
                              [&](ParameterInfoNode* n) { set(n->value.doubleRange, limit); });
        default:
            return ERR_INVALID_ARGUMENT;
    }
}

// The returned head is used after the shared lock is released; topLevelUnlocked serves callers
// that already hold a lock.
ParameterInfoNode* ParameterInfoTable::topLevel(std::int32_t port) const {
    std::shared_lock lock(lock_);
    return topLevelUnlocked(port);
}

ParameterInfoNode* ParameterInfoTable::topLevelUnlocked(std::int32_t port) const {
    return port < 0 || port >= portCount_ ? nullptr : topLevelHeads_[port];
}

std::size_t ParameterInfoTable::nodeCount(std::int32_t port) const {
    std::shared_lock lock(lock_);
    return nodeCountUnlocked(port);
}

std::size_t ParameterInfoTable::nodeCountUnlocked(std::int32_t port) const {
    return port < 0 || port >= portCount_ ? 0 : portNodeCounts_[port];
}

// Releasing the arena frees every node, text and array of the port at once, so any pointer into
// that port is stale afterwards. The port is also unlocked and accepts nodes again.
void ParameterInfoTable::resetPort(std::int32_t port) {
    if (port < 0 || port >= portCount_) return;
    WriteLock lock(lock_);
    changed();
    portMemory_[port].release();
    portNodeCounts_[port] = 0;
    topLevelHeads_[port] = nullptr;
    portLocked_[port] = false;
}

// Only refuses further nodes; the setters still change existing ones.
void ParameterInfoTable::lockPort(std::int32_t port) {
    if (port < 0 || port >= portCount_) return;
    WriteLock lock(lock_);
    changed();
    portLocked_[port] = true;
}

// Needs a non-empty power-of-two slot array, so that mask works, and at least one unused slot, or
// the probe loop would never end; set keeps at most half the slots used. Returns either the id's
// slot or the first free slot on its probe path.
std::size_t NodeIdTable::slotOf(std::int32_t id) const {
    // Fibonacci hashing spreads the ids, which come in runs, over the array.
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = static_cast<std::size_t>(static_cast<std::uint32_t>(id) * 2654435769u) & mask;
    while (slots_[slot].used && slots_[slot].id != id) slot = (slot + 1) & mask;
    return slot;
}

// The new array is swapped in first, so slotOf probes the new size while the old entries are put
// back. The entry count does not change.
void NodeIdTable::resize(std::size_t slotCount) {
    std::vector<Slot> old(slotCount, Slot{false, 0, nullptr});
    old.swap(slots_);
    for (const Slot& s : old) {
        if (s.used) slots_[slotOf(s.id)] = s;
    }
}

// Starts at 16 slots and doubles until the slots are at least twice the count; example: a count of
// 9 gives 16, which is below 18, so 32.
void NodeIdTable::reserve(std::size_t count) {
    std::size_t slotCount = slots_.empty() ? 16 : slots_.size();
    while (slotCount < 2 * count) slotCount *= 2;
    if (slotCount != slots_.size()) resize(slotCount);
}

void NodeIdTable::set(std::int32_t id, ParameterInfoNode* node) {
    // Grows before inserting, so the load stays at most half. Example: 8 ids in 16 slots; adding a
    // ninth needs 18 slots, so the table is rehashed into 32.
    if (2 * (size_ + 1) > slots_.size()) reserve(size_ + 1);
    Slot& slot = slots_[slotOf(id)];
    // An id already present replaces its node without changing the count.
    if (!slot.used) ++size_;
    slot = Slot{true, id, node};
}

bool NodeIdTable::get(std::int32_t id, ParameterInfoNode** node) const {
    // An empty table has no mask to probe with, so it answers false before slotOf.
    if (slots_.empty()) return false;
    const Slot& slot = slots_[slotOf(id)];
    // On a miss the out parameter is not written.
    if (!slot.used) return false;
    *node = slot.node;
    return true;
}

// Null both for a port that has no table and for an id that port does not know.
ParameterInfoNode* ParameterNodeIndex::find(std::int32_t port, std::int32_t id) const {
    auto byPort = ports_.find(port);
    if (byPort == ports_.end()) return nullptr;
    ParameterInfoNode* node = nullptr;
    return byPort->second.get(id, &node) ? node : nullptr;
}

// For callers that treat a missing node as an internal error: it throws through throwError instead
// of returning null.
ParameterInfoNode& ParameterNodeIndex::at(std::int32_t port, std::int32_t id) const {
    ParameterInfoNode* node = find(port, id);
    if (node == nullptr) throwError(ERR_INTERNAL);
    return *node;
}
