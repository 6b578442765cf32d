// The parameter-information tree: the records the SDK library reads directly, the table that owns
// them per port, and the index through which setters reach a node by port and SDK parameter id.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "framework/block_arena.h"

enum ParameterInfoKind : std::int32_t {
    NODE_CATEGORY = 0,
    NODE_UINT32 = 1,
    NODE_ENUMERATION = 3,
    NODE_STRING = 5,
    NODE_DOUBLE = 6,
    NODE_UINT32_ARRAY = 7,
    NODE_DOUBLE_ARRAY = 8,
    NODE_UINT64 = 9,
    NODE_INT32 = 11,
    NODE_INT64 = 12,
    // Same value block as NODE_UINT32_ARRAY; no applet creates one.
    NODE_UINT32_ARRAY_13 = 13,
};

struct ParameterInfoNode;

// One enumeration entry as its creator gives it; the table copies the texts.
struct ParameterInfoEntry {
    const char* displayName;
    std::int32_t value;
    const char* constantName;  // null for none
};

// Node access flags: 1 readable, 2 writable and 4, which most writable parameters carry as well.
constexpr std::int32_t ACCESS_READ = 1;
constexpr std::int32_t ACCESS_READ_WRITE = 3;
constexpr std::int32_t ACCESS_FULL = 7;  // readable, writable and 4

// Value blocks by kind. The comments give the byte offset inside the node of the 32-bit layout
// that the SDK library reads; words a kind does not list are kept zero.
struct CategoryBlock {
    std::int32_t childCount;       // 32
    ParameterInfoNode** children;  // 36: childCount entries (room for more), null while empty
    std::int32_t nextChildIndex;   // 40
    std::int32_t unused44[2];      // 44
    std::int32_t zero52;           // 52
};

template <typename T>
struct Int32RangeBlock {
    T min;                  // 32
    T max;                  // 36
    T inc;                  // 40
    std::uint32_t value;    // 44: never set
    std::int32_t unused48;  // 48
    std::int32_t zero52;    // 52
};

template <typename T>
struct Int64RangeBlock {
    T min;  // 32
    T max;  // 40
    T inc;  // 48
};

struct DoubleRangeBlock {
    double min;    // 32
    double max;    // 40
    double inc;    // 48
    double value;  // 56: never set
};

struct EnumerationBlock {
    std::int32_t entryCount;    // 32
    char** entryNames;          // 36: display names
    std::int32_t* entryValues;  // 40
    std::int32_t unused44[2];   // 44
    char** entrySymbols;        // 52: constant names ("FG_ON"), null where none was given
};

struct StringBlock {
    std::int32_t zero32;       // 32
    char* fileFilter;          // 36: "*.lut", "*.tcf", ... or null
    std::int32_t zero40;       // 40
    std::int32_t unused44[2];  // 44
    std::int32_t zero52;       // 52
};

struct UInt32ArrayBlock {
    std::uint32_t min;             // 32
    std::uint32_t max;             // 36
    std::int32_t elementCount;     // 40
    std::uint32_t* elementValues;  // 44: always null
    std::uint32_t value;           // 48: equal to min
    std::int32_t zero52;           // 52
};

struct DoubleArrayBlock {
    double min;                 // 32
    double max;                 // 40
    std::int32_t elementCount;  // 48
    double* elementValues;      // 52: always null
    double value;               // 56: equal to min
};

union ParameterInfoValue {
    CategoryBlock category;                      // NODE_CATEGORY
    Int32RangeBlock<std::uint32_t> uint32Range;  // NODE_UINT32
    Int32RangeBlock<std::int32_t> int32Range;    // NODE_INT32
    Int64RangeBlock<std::uint64_t> uint64Range;  // NODE_UINT64
    Int64RangeBlock<std::int64_t> int64Range;    // NODE_INT64
    DoubleRangeBlock doubleRange;                // NODE_DOUBLE
    EnumerationBlock enumeration;                // NODE_ENUMERATION
    StringBlock string;                          // NODE_STRING
    UInt32ArrayBlock uint32Array;                // NODE_UINT32_ARRAY, NODE_UINT32_ARRAY_13
    DoubleArrayBlock doubleArray;                // NODE_DOUBLE_ARRAY
    std::int32_t words[8];
};

// One node of the tree, shared with the SDK library: member order and widths are fixed, and on a
// 32-bit target every offset is pinned below (88 bytes). Nodes, their strings and arrays are owned by
// the table and live until their port is reset.
struct ParameterInfoNode {
    std::int32_t kind;
    std::int32_t indexInParent;
    char* displayName;
    char* name;           // SDK parameter name; null on a category
    std::int32_t access;  // 1 readable, 2 writable, 4
    std::int32_t rangeKind;
    std::int32_t visible;
    std::int32_t id;
    ParameterInfoValue value;
    ParameterInfoNode* nextTopLevel;  // next older top-level node of the port
    ParameterInfoNode* prevTopLevel;  // next newer top-level node of the port
    std::int32_t depth;               // categories only
    char* parentName;                 // categories with a parent: copy of the parent's displayName
    char* unit;
    std::int32_t port;
};

// What the table notes about every text it keeps (the node's displayName, name, parentName and unit,
// a string's file filter, an entry's symbol), in the bytes just before the text: its length and
// xmlTextTraits, so that writing the tree out walks no text again. The text is followed by zeros
// up to a multiple of kKeptTextPiece bytes, so that it can be copied in whole pieces.
struct KeptTextNotes {
    std::uint32_t length;
    std::uint32_t xmlTraits;
};
constexpr std::size_t kKeptTextPiece = 16;

// The notes of a text that a node of a ParameterInfoTable points to.
inline KeptTextNotes keptTextNotes(const char* text) {
    KeptTextNotes notes;
    std::memcpy(&notes, text - sizeof notes, sizeof notes);
    return notes;
}

class ParameterInfoTable {
public:
    explicit ParameterInfoTable(std::int32_t portCount);
    ~ParameterInfoTable();
    ParameterInfoTable(const ParameterInfoTable&) = delete;
    ParameterInfoTable& operator=(const ParameterInfoTable&) = delete;

    // Every constructor returns the new node, or null when the port is out of range or locked,
    // when a leaf gets no parent, or when the parent is not a category.
    ParameterInfoNode* addCategory(std::int32_t port, ParameterInfoNode* parent, const char* displayName);
    ParameterInfoNode* addUInt32(ParameterInfoNode* parent, const char* displayName, const char* name,
                                 std::uint32_t min, std::uint32_t max, std::uint32_t inc, std::int32_t access,
                                 std::int32_t rangeKind, std::int32_t visible, const char* unit,
                                 std::int32_t id, std::int32_t port);
    ParameterInfoNode* addInt32(ParameterInfoNode* parent, const char* displayName, const char* name,
                                std::int32_t min, std::int32_t max, std::int32_t inc, std::int32_t access,
                                std::int32_t rangeKind, std::int32_t visible, const char* unit,
                                std::int32_t id, std::int32_t port);
    ParameterInfoNode* addUInt64(ParameterInfoNode* parent, const char* displayName, const char* name,
                                 std::uint64_t min, std::uint64_t max, std::uint64_t inc, std::int32_t access,
                                 std::int32_t rangeKind, std::int32_t visible, const char* unit,
                                 std::int32_t id, std::int32_t port);
    ParameterInfoNode* addInt64(ParameterInfoNode* parent, const char* displayName, const char* name,
                                std::int64_t min, std::int64_t max, std::int64_t inc, std::int32_t access,
                                std::int32_t rangeKind, std::int32_t visible, const char* unit,
                                std::int32_t id, std::int32_t port);
    ParameterInfoNode* addDouble(ParameterInfoNode* parent, const char* displayName, const char* name,
                                 double min, double max, double inc, std::int32_t access,
                                 std::int32_t rangeKind, std::int32_t visible, const char* unit,
                                 std::int32_t id, std::int32_t port);
    // Entries start with null names and symbols and value 0; fill them with setEnumEntry.
    // A negative entryCount is refused (null).
    ParameterInfoNode* addEnumeration(ParameterInfoNode* parent, const char* displayName, const char* name,
                                      std::int32_t entryCount, std::int32_t access, std::int32_t rangeKind,
                                      std::int32_t visible, const char* unit, std::int32_t id,
                                      std::int32_t port);
    ParameterInfoNode* addString(ParameterInfoNode* parent, const char* displayName, const char* name,
                                 const char* fileFilter, std::int32_t access, std::int32_t rangeKind,
                                 std::int32_t visible, const char* unit, std::int32_t id, std::int32_t port);
    // The increment is accepted for symmetry with the scalar kinds and not stored.
    ParameterInfoNode* addUInt32Array(ParameterInfoNode* parent, const char* displayName, const char* name,
                                      std::int32_t elementCount, std::uint32_t min, std::uint32_t max,
                                      std::uint32_t inc, std::int32_t access, std::int32_t rangeKind,
                                      std::int32_t visible, const char* unit, std::int32_t id,
                                      std::int32_t port);
    ParameterInfoNode* addUInt32Array13(ParameterInfoNode* parent, const char* displayName, const char* name,
                                        std::int32_t elementCount, std::uint32_t min, std::uint32_t max,
                                        std::uint32_t inc, std::int32_t access, std::int32_t rangeKind,
                                        std::int32_t visible, const char* unit, std::int32_t id,
                                        std::int32_t port);
    ParameterInfoNode* addDoubleArray(ParameterInfoNode* parent, const char* displayName, const char* name,
                                      std::int32_t elementCount, double min, double max, double inc,
                                      std::int32_t access, std::int32_t rangeKind, std::int32_t visible,
                                      const char* unit, std::int32_t id, std::int32_t port);

    // 0; -500 when the display name cannot be copied (the entry is then left without name and
    // symbol); -2070 when node is not an enumeration or index is not one of its entries.
    std::int32_t setEnumEntry(ParameterInfoNode* node, std::int32_t index, const char* displayName,
                              std::int32_t value, const char* symbol);
    // Entries 0 to count - 1 at once, each display name cut to nameLimit characters; the answers of
    // setEnumEntry, where -500 leaves the entries before the failed one set.
    std::int32_t setEnumEntries(ParameterInfoNode* node, const ParameterInfoEntry* entries,
                                std::int32_t count, std::size_t nameLimit);
    // Gives node the entries of from, an enumeration of the same port with as many entries: the values
    // copied, the texts shared, as no text is changed in place and all live as long as the port.
    // 0, or -2070 when the two are not such a pair.
    std::int32_t shareEnumEntries(ParameterInfoNode* node, const ParameterInfoNode* from);

    // Gives a category an SDK name (the table keeps its own copy; null clears it). 0, or -2070 when
    // node is not a category.
    std::int32_t setCategoryName(ParameterInfoNode* node, const char* name);

    // What setters change on a node after start-up: its access and, by kind, its limits. 0, or
    // -2070 when node is null or not of the kind the function names.
    std::int32_t setAccess(ParameterInfoNode* node, std::int32_t access);
    std::int32_t setUInt32Range(ParameterInfoNode* node, std::uint32_t min, std::uint32_t max,
                                std::uint32_t inc);
    std::int32_t setInt32Range(ParameterInfoNode* node, std::int32_t min, std::int32_t max, std::int32_t inc);
    std::int32_t setUInt64Range(ParameterInfoNode* node, std::uint64_t min, std::uint64_t max,
                                std::uint64_t inc);
    std::int32_t setInt64Range(ParameterInfoNode* node, std::int64_t min, std::int64_t max, std::int64_t inc);
    std::int32_t setDoubleRange(ParameterInfoNode* node, double min, double max, double inc);
    std::int32_t setUInt32Max(ParameterInfoNode* node, std::uint32_t max);
    std::int32_t setDoubleMax(ParameterInfoNode* node, double max);
    // One limit of a node of any scalar kind, the value converted to that kind; -2070 for a node of
    // another kind.
    std::int32_t setLimit(ParameterInfoNode* node, bool maximum, double limit);

    // Newest top-level node of the port; null for an unknown or empty port.
    ParameterInfoNode* topLevel(std::int32_t port) const;
    void resetPort(std::int32_t port);
    void lockPort(std::int32_t port);
    std::int32_t portCount() const { return portCount_; }
    // Nodes of the port, 0 for an unknown port.
    std::size_t nodeCount(std::int32_t port) const;

    // Counts the changes of the tree: every add, entry, name, limit, access, reset and lock moves
    // it on, so a copy made from the tree is current while the count has not moved.
    std::uint64_t generation() const { return generation_.load(std::memory_order_acquire); }
    // Held while the nodes are read outside the SDK library (the XML document): the table's own
    // changes wait for it, so no reader sees a node half changed or a port half reset. Its look-ups
    // take no second shared lock: with a writer waiting, a second one never comes on Windows.
    class Reading {
    public:
        ParameterInfoNode* topLevel(std::int32_t port) const { return table_.topLevelUnlocked(port); }
        std::size_t nodeCount(std::int32_t port) const { return table_.nodeCountUnlocked(port); }

    private:
        friend class ParameterInfoTable;
        explicit Reading(const ParameterInfoTable& table) : table_(table), lock_(table.lock_) {}
        const ParameterInfoTable& table_;
        std::shared_lock<std::shared_mutex> lock_;
    };
    Reading lockForReading() const { return Reading(*this); }

private:
    using WriteLock = std::unique_lock<std::shared_mutex>;

    bool acceptsNodes(std::int32_t port) const;
    ParameterInfoNode* topLevelUnlocked(std::int32_t port) const;
    std::size_t nodeCountUnlocked(std::int32_t port) const;
    ParameterInfoNode* newLeaf(std::int32_t kind, ParameterInfoNode* parent, const char* displayName,
                               const char* name, std::int32_t access, std::int32_t rangeKind,
                               std::int32_t visible, const char* unit, std::int32_t id, std::int32_t port);
    ParameterInfoNode* newNode(std::int32_t port);
    // nodeName: the text is a leaf's name, to be checked for XML_TEXT_NODE_NAME.
    char* copyString(std::int32_t port, const char* text, bool nodeName = false);
    bool isEntryOf(const ParameterInfoNode* node, std::int32_t index) const;
    std::int32_t setEntryUnlocked(ParameterInfoNode* node, std::int32_t index,
                                  const ParameterInfoEntry& entry, std::size_t nameLimit);
    void linkChild(ParameterInfoNode* parent, ParameterInfoNode* child);
    void changed() { generation_.fetch_add(1, std::memory_order_acq_rel); }
    template <typename Change>
    std::int32_t changeNode(ParameterInfoNode* node, std::int32_t kind, Change change);

    std::int32_t portCount_;
    std::vector<ParameterInfoNode*> topLevelHeads_;
    std::vector<orbi::memory::BlockArena> portMemory_;
    std::vector<std::size_t> portNodeCounts_;
    std::vector<bool> portLocked_;
    mutable std::shared_mutex lock_;
    std::atomic<std::uint64_t> generation_{0};
};

// The nodes of one port by SDK parameter id, in one array with open addressing: a tree files a few
// hundred ids at start-up, and a map would allocate for every one of them.
class NodeIdTable {
public:
    // A later node with the same id replaces the entry.
    void set(std::int32_t id, ParameterInfoNode* node);
    // Whether the id was filed; *node receives what it was filed with.
    bool get(std::int32_t id, ParameterInfoNode** node) const;
    std::size_t size() const { return size_; }
    // Room for count ids without growing on the way.
    void reserve(std::size_t count);

private:
    struct Slot {
        bool used;
        std::int32_t id;
        ParameterInfoNode* node;
    };
    std::size_t slotOf(std::int32_t id) const;
    void resize(std::size_t slotCount);

    std::vector<Slot> slots_;  // a power of two of them, at most half used
    std::size_t size_ = 0;
};

// nodeIndex: port -> SDK parameter id -> node. Owns no node. A pair that was never filed (or was
// filed with a null node) is never handed out as a node to write through: find() answers null and
// at() throws ERR_INTERNAL (-2031), the code for design data that is not as expected.
class ParameterNodeIndex {
public:
    using IdMap = NodeIdTable;
    using PortMap = std::map<std::int32_t, IdMap>;

    // A later node with the same port and id replaces the entry.
    void file(std::int32_t port, std::int32_t id, ParameterInfoNode* node) { ports_[port].set(id, node); }
    ParameterInfoNode* find(std::int32_t port, std::int32_t id) const;
    ParameterInfoNode& at(std::int32_t port, std::int32_t id) const;
    // Room for count more ids of the port, for a builder that knows how many it files.
    void reserve(std::int32_t port, std::size_t count) {
        IdMap& ids = ports_[port];
        ids.reserve(ids.size() + count);
    }
    void clear() { ports_.clear(); }
    const PortMap& ports() const { return ports_; }

private:
    PortMap ports_;
};

#if UINTPTR_MAX == 0xFFFFFFFFu
// The 32-bit layout the SDK library reads.
#define ORBI_PIN(member, offset) static_assert(offsetof(ParameterInfoNode, member) == (offset), #member)
#define ORBI_PIN_BLOCK(block, type, member, offset) \
    static_assert(32 + offsetof(type, member) == (offset), #block "." #member)
ORBI_PIN(kind, 0);
ORBI_PIN(indexInParent, 4);
ORBI_PIN(displayName, 8);
ORBI_PIN(name, 12);
ORBI_PIN(access, 16);
ORBI_PIN(rangeKind, 20);
ORBI_PIN(visible, 24);
ORBI_PIN(id, 28);
ORBI_PIN(value, 32);
ORBI_PIN(nextTopLevel, 64);
ORBI_PIN(prevTopLevel, 68);
ORBI_PIN(depth, 72);
ORBI_PIN(parentName, 76);
ORBI_PIN(unit, 80);
ORBI_PIN(port, 84);
static_assert(sizeof(ParameterInfoNode) == 88, "ParameterInfoNode is 88 bytes");
static_assert(sizeof(ParameterInfoValue) == 32, "value block is 32 bytes");
ORBI_PIN_BLOCK(category, CategoryBlock, childCount, 32);
ORBI_PIN_BLOCK(category, CategoryBlock, children, 36);
ORBI_PIN_BLOCK(category, CategoryBlock, nextChildIndex, 40);
ORBI_PIN_BLOCK(category, CategoryBlock, zero52, 52);
ORBI_PIN_BLOCK(uint32Range, Int32RangeBlock<std::uint32_t>, min, 32);
ORBI_PIN_BLOCK(uint32Range, Int32RangeBlock<std::uint32_t>, max, 36);
ORBI_PIN_BLOCK(uint32Range, Int32RangeBlock<std::uint32_t>, inc, 40);
ORBI_PIN_BLOCK(uint32Range, Int32RangeBlock<std::uint32_t>, value, 44);
ORBI_PIN_BLOCK(uint32Range, Int32RangeBlock<std::uint32_t>, zero52, 52);
ORBI_PIN_BLOCK(int32Range, Int32RangeBlock<std::int32_t>, inc, 40);
ORBI_PIN_BLOCK(uint64Range, Int64RangeBlock<std::uint64_t>, min, 32);
ORBI_PIN_BLOCK(uint64Range, Int64RangeBlock<std::uint64_t>, max, 40);
ORBI_PIN_BLOCK(uint64Range, Int64RangeBlock<std::uint64_t>, inc, 48);
ORBI_PIN_BLOCK(int64Range, Int64RangeBlock<std::int64_t>, inc, 48);
ORBI_PIN_BLOCK(doubleRange, DoubleRangeBlock, min, 32);
ORBI_PIN_BLOCK(doubleRange, DoubleRangeBlock, max, 40);
ORBI_PIN_BLOCK(doubleRange, DoubleRangeBlock, inc, 48);
ORBI_PIN_BLOCK(doubleRange, DoubleRangeBlock, value, 56);
ORBI_PIN_BLOCK(enumeration, EnumerationBlock, entryCount, 32);
ORBI_PIN_BLOCK(enumeration, EnumerationBlock, entryNames, 36);
ORBI_PIN_BLOCK(enumeration, EnumerationBlock, entryValues, 40);
ORBI_PIN_BLOCK(enumeration, EnumerationBlock, entrySymbols, 52);
ORBI_PIN_BLOCK(string, StringBlock, zero32, 32);
ORBI_PIN_BLOCK(string, StringBlock, fileFilter, 36);
ORBI_PIN_BLOCK(string, StringBlock, zero40, 40);
ORBI_PIN_BLOCK(string, StringBlock, zero52, 52);
ORBI_PIN_BLOCK(uint32Array, UInt32ArrayBlock, min, 32);
ORBI_PIN_BLOCK(uint32Array, UInt32ArrayBlock, max, 36);
ORBI_PIN_BLOCK(uint32Array, UInt32ArrayBlock, elementCount, 40);
ORBI_PIN_BLOCK(uint32Array, UInt32ArrayBlock, elementValues, 44);
ORBI_PIN_BLOCK(uint32Array, UInt32ArrayBlock, value, 48);
ORBI_PIN_BLOCK(uint32Array, UInt32ArrayBlock, zero52, 52);
ORBI_PIN_BLOCK(doubleArray, DoubleArrayBlock, min, 32);
ORBI_PIN_BLOCK(doubleArray, DoubleArrayBlock, max, 40);
ORBI_PIN_BLOCK(doubleArray, DoubleArrayBlock, elementCount, 48);
ORBI_PIN_BLOCK(doubleArray, DoubleArrayBlock, elementValues, 52);
ORBI_PIN_BLOCK(doubleArray, DoubleArrayBlock, value, 56);
#undef ORBI_PIN_BLOCK
#undef ORBI_PIN
#endif
