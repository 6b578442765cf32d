#include "framework/xml_builder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/fg_zo_wrapper.h"
#include "framework/xml_text.h"

namespace {

constexpr char kDirectRegisterAccess[] = "Direct Register Access";
constexpr char kReplacementCharacter[] = "\xEF\xBF\xBD";

// Windows-1252 characters of the bytes 0x80 to 0x9F; the five bytes it leaves undefined keep
// their own code point, as the platform's conversion does.
constexpr char32_t kWindows1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The document being written, in memory of its own that is neither zeroed nor moved but when it
// runs out (then it grows to twice its size), so that each piece costs one bounds check and one
// copy. The memory is handed over at the end, not copied.
class Sink {
public:
    explicit Sink(std::size_t capacity) { grow(capacity); }
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    // Room for at least length more bytes.
    void reserve(std::size_t length) {
        if (length > capacity_ - used_) grow(length);
    }
    // Where at least length more bytes can be written in place; commit() takes what was written.
    char* room(std::size_t length) {
        reserve(length);
        return buffer_.get() + used_;
    }
    void commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }

    // The text with a zero after it. The memory is not cut down to it: a smaller block of a size
    // the allocator maps afresh would cost the next document its pages again.
    XmlText finish() {
        *room(1) = '\0';
        return XmlText(std::move(buffer_), used_);
    }

private:
    static constexpr std::size_t kLargest = std::numeric_limits<std::size_t>::max();

    void grow(std::size_t length) {
        if (length > kLargest - used_) throw std::bad_alloc();
        const std::size_t doubled = capacity_ > kLargest / 2 ? kLargest : capacity_ * 2;
        const std::size_t capacity = std::max({doubled, used_ + length, std::size_t{4096}});
        void* moved = std::realloc(buffer_.get(), capacity);
        if (moved == nullptr) throw std::bad_alloc();
        static_cast<void>(buffer_.release());  // realloc has taken it over
        buffer_.reset(static_cast<char*>(moved));
        capacity_ = capacity;
    }

    XmlText::Bytes buffer_;
    std::size_t used_ = 0;
    std::size_t capacity_ = 0;
};

// Pieces of the document. Each has a bound of the bytes it writes and a put() that writes it in
// place, so that a run of pieces costs one bounds check: write(out, pieces...).

// Literals: the length is known when compiling, so the copy is a few moves.
template <std::size_t N>
constexpr std::size_t bound(const char (&)[N]) {
    return N - 1;
}
template <std::size_t N>
char* put(char* to, const char (&text)[N]) {
    std::memcpy(to, text, N - 1);
    return to + N - 1;
}

std::size_t bound(std::string_view text) {
    return text.size();
}
char* put(char* to, std::string_view text) {
    if (!text.empty()) std::memcpy(to, text.data(), text.size());
    return to + text.size();
}

// A number in decimal.
struct Decimal {
    std::int64_t value;
};
constexpr std::size_t kDecimalChars = kXmlDecimalChars;
constexpr std::size_t bound(Decimal) {
    return kDecimalChars;
}
char* put(char* to, Decimal number) {
    return putXmlDecimal(to, number.value);
}

// Like the general conversion with precision 12; infinities and NaN in the spelling of the XML
// Schema numeric types, which both the schema and the C readers accept.
struct Real {
    double value;
};
constexpr std::size_t kRealChars = 24;  // "-1.23456789012e-308"
constexpr int kRealDigits = 12;
constexpr std::size_t bound(Real) {
    return kRealChars;
}
char* put(char* to, Real number) {
    if (std::isnan(number.value)) return put(to, "NaN");
    if (std::isinf(number.value)) return number.value < 0 ? put(to, "-INF") : put(to, "INF");
    return std::to_chars(to, to + kRealChars, number.value, std::chars_format::general, kRealDigits).ptr;
}

// Text that may need escaping, scanned as it is written.
struct Escaped {
    std::string_view text;
};
// The longest form of one byte is an entity reference ("&quot;").
constexpr std::size_t kLongestEscape = 6;
std::size_t bound(Escaped text) {
    if (text.text.size() > std::numeric_limits<std::size_t>::max() / (2 * kLongestEscape))
        throw std::bad_alloc();
    return text.text.size() * kLongestEscape;
}
char* put(char* to, Escaped text);

// A text of the tree with the notes the table keeps: a plain one is copied in whole pieces (the
// table pads it), any other is escaped.
struct Kept {
    const char* text;
    KeptTextNotes notes;
    explicit Kept(const char* kept) : text(kept), notes(keptTextNotes(kept)) {}
    bool plain() const { return (notes.xmlTraits & XML_TEXT_PLAIN) != 0; }
    std::string_view view() const { return {text, notes.length}; }
};
std::size_t bound(const Kept& text) {
    return text.plain() ? text.notes.length + kKeptTextPiece : bound(Escaped{text.view()});
}
// Most texts are names of a few words: copied in the table's whole pieces, they take a few moves
// instead of a call (Velmora's first document: 13.6 us against 18.2 us with a call per text).
inline char* put(char* to, const Kept& text) {
    if (!text.plain()) return put(to, Escaped{text.view()});
    for (std::size_t i = 0; i < text.notes.length; i += kKeptTextPiece)
        std::memcpy(to + i, text.text + i, kKeptTextPiece);
    return to + text.notes.length;
}

// The access mode of a node: "RW", "RO", "WO" or nothing, copied as two bytes.
struct AccessMode {
    std::int32_t access;
};
constexpr std::size_t bound(AccessMode) {
    return 2;
}
char* put(char* to, AccessMode mode) {
    constexpr char kModes[4][3] = {"", "RO", "WO", "RW"};
    const std::int32_t index = ((mode.access & 1) != 0 ? 1 : 0) | ((mode.access & 2) != 0 ? 2 : 0);
    std::memcpy(to, kModes[index], 2);
    return to + (index == 0 ? 0 : 2);
}

// A register's address element, left out for SDK parameter id 0.
struct Address {
    std::int32_t id;
};
constexpr std::size_t bound(Address) {
    return sizeof "<Address></Address>\n" + kDecimalChars;
}
char* put(char* to, Address address) {
    if (address.id == 0) return to;
    return put(put(put(to, "<Address>"), Decimal{address.id}), "</Address>\n");
}

template <typename... Pieces>
void write(Sink& out, const Pieces&... pieces) {
    char* to = out.room((bound(pieces) + ...));
    ((to = put(to, pieces)), ...);
    out.commit(to);
}

char* putUtf8(char* to, char32_t c) {
    if (c < 0x80) {
        *to++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *to++ = static_cast<char>(0xC0 | (c >> 6));
        *to++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *to++ = static_cast<char>(0xE0 | (c >> 12));
        *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *to++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return to;
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence of a character that XML allows at text[i], or 0.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
    auto at = [&](std::size_t k) -> unsigned char { return i + k < text.size() ? text[i + k] : 0; };
    unsigned char b0 = at(0), b1 = at(1);
    if (b0 >= 0xC2 && b0 <= 0xDF) return isContinuation(b1) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        unsigned char low = b0 == 0xE0 ? 0xA0 : 0x80, high = b0 == 0xED ? 0x9F : 0xBF;
        if (b1 < low || b1 > high || !isContinuation(at(2))) return 0;
        // U+FFFE and U+FFFF are not XML characters.
        if (b0 == 0xEF && b1 == 0xBF && at(2) >= 0xBE) return 0;
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        unsigned char low = b0 == 0xF0 ? 0x90 : 0x80, high = b0 == 0xF4 ? 0x8F : 0xBF;
        return (b1 >= low && b1 <= high && isContinuation(at(2)) && isContinuation(at(3))) ? 4 : 0;
    }
    return 0;
}

const char* entityOf(char c) {
    switch (c) {
        case '"':
            return "&quot;";
        case '&':
            return "&amp;";
        case '\'':
            return "&apos;";
        case '<':
            return "&lt;";
        default:
            return "&gt;";
    }
}

// The escaped form of the character that is no plain byte at text[i]; i moves past it.
char* putSpecial(char* to, std::string_view text, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const XmlByteClass kind = kXmlByteClasses.of[c];
    if (kind == kXmlHigh) {
        const std::size_t length = utf8SequenceLength(text, i);
        if (length != 0) {
            std::memcpy(to, text.data() + i, length);
            i += length;
            return to + length;
        }
        ++i;
        return putUtf8(to, c < 0xA0 ? kWindows1252[c - 0x80] : char32_t(c));
    }
    ++i;
    return put(to, kind == kXmlEntity ? std::string_view(entityOf(static_cast<char>(c)))
                                      : std::string_view(kReplacementCharacter));
}

// escapeXml in place: runs of plain bytes are copied whole.
char* put(char* to, Escaped escaped) {
    const std::string_view text = escaped.text;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t plain = xmlPlainLength(text.data() + i, text.size() - i);
        if (plain != 0) std::memcpy(to, text.data() + i, plain);
        to += plain;
        i += plain;
        if (i < text.size()) to = putSpecial(to, text, i);
    }
    return to;
}

}  // namespace

std::string escapeXml(const std::string& text) {
    Sink sink(0);
    write(sink, Escaped{text});
    const XmlText escaped = sink.finish();
    return std::string(escaped.view());
}

namespace {

// toXmlName of the length bytes at text, written to out (room for length bytes); returns the
// length of the name.
std::size_t cleanXmlName(const char* text, std::size_t length, char* out) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (isXmlNameCharacter(text[i], i == 0)) out[kept++] = text[i];
    }
    return kept;
}

}  // namespace

std::string toXmlName(const std::string& text) {
    std::string out(text.size(), '\0');
    out.resize(cleanXmlName(text.data(), text.size(), out.data()));
    return out;
}

namespace {

// Where the features of one tree category go: categories of the same cleaned display name share a
// document category, made when its first feature is written.
struct Holder {
    const ParameterInfoNode* node = nullptr;  // null at top level
    bool directRegisterAccess = false;
    std::size_t category = static_cast<std::size_t>(-1);
};

constexpr std::size_t kNoFeature = static_cast<std::size_t>(-1);

struct DocumentCategory {
    std::size_t nameStart;  // in the build's category names
    std::size_t nameLength;
    std::uint32_t hash;
    std::size_t firstFeature = kNoFeature;
    std::size_t lastFeature = kNoFeature;
};

struct Feature {
    const char* name;
    std::size_t next;
};

// The entries of an enumeration as they are written: in value order, of entries that share a
// value the last one given, entries without a symbol left out. Its arrays serve every
// enumeration of a build.
struct EntryOrder {
    static constexpr std::int32_t kNoEntry = -1;
    // The first count are written; there is always room for one more, so that the entries can be
    // taken from the slots without a branch on each.
    std::vector<std::int32_t> indices;
    std::size_t count = 0;
    std::vector<std::int32_t> slots;  // entry index by value, from the lowest value on; kNoEntry between uses
    std::vector<std::uint64_t> keys;  // entryKey of each entry, for values spread wide
    // Trigger outputs choose among the same sources, so an enumeration often repeats the values
    // of one before it: the last order worked out in this build for entries that all have a
    // symbol, with a copy of their values, is taken again for the same values.
    std::vector<std::int32_t> orderedValues;
    std::vector<std::int32_t> ordered;

    void startBuild() { orderedValues.clear(); }
    void collect(const EnumerationBlock& block);
    bool takeOrdered(const EnumerationBlock& block);
    void orderByValue(const EnumerationBlock& block, std::int32_t low, std::int32_t high);
    const std::int32_t* begin() const { return indices.data(); }
    const std::int32_t* end() const { return indices.data() + count; }
};

// Of the first and the last eight bytes and the length: names of a document differ there, and
// names that do not are still told apart by comparing them.
std::uint32_t hashOf(std::string_view name) {
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    std::uint64_t head = 0, tail = 0;
    std::memcpy(&head, name.data(), std::min(name.size(), kWord));
    if (name.size() > kWord) std::memcpy(&tail, name.data() + name.size() - kWord, kWord);
    const std::uint64_t mixed = (head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xC2B2AE3D27D4EB4Full) ^
                                (name.size() * 0x165667B19E3779F9ull);
    return static_cast<std::uint32_t>(mixed >> 32);
}

// A document has a few dozen categories: their names and the table that finds them by name are
// made once per build, not one string and one map node per category.
constexpr std::size_t kFirstCategories = 64;
constexpr std::size_t kFirstCategoryNameBytes = 1024;
constexpr char kRoot[] = "Root";

}  // namespace

struct ParameterInfoBuilderXML::Private {
    ParameterInfoTable* table;
    std::string appletName;
    std::int32_t port;

    // Per build: categories by first feature (0 is "Root", found by no name), their cleaned names
    // back to back, an open-addressed table of their indices by name (0 for a free slot), and
    // their features as chains in one array.
    std::vector<DocumentCategory> categories;
    std::string categoryNames;
    std::vector<std::uint32_t> categorySlots;
    std::vector<Feature> features;
    EntryOrder entryOrder;

    XmlText writeDocument(const ParameterInfoNode* topLevel, std::size_t nodeCount);
    void startBuild(std::size_t nodeCount);
    void writeNodes(Sink& out, const ParameterInfoNode* first, Holder& holder);
    void writeNode(Sink& out, const ParameterInfoNode& node, Holder& holder);
    void addFeature(Holder& holder, const char* name);
    std::size_t categoryNamed(const char* displayName);
    void growCategorySlots();
    std::string_view nameOf(const DocumentCategory& category) const {
        return {categoryNames.data() + category.nameStart, category.nameLength};
    }
    void writeCategory(Sink& out, const DocumentCategory& category, bool withChildren);
};

namespace {

void writeDescription(Sink& out, const ParameterInfoNode& node) {
    if (node.displayName == nullptr) return;
    const Kept description(node.displayName);
    if (description.notes.length != 0) write(out, "<Description>", description, "</Description>\n");
}

// Names reach the writers only when they are node names, so they need no escaping.
void writeInteger(Sink& out, const ParameterInfoNode& node, const Kept& name, std::int64_t min,
                  std::int64_t max, std::int64_t inc) {
    write(out, "<IntReg Name=\"", name, "_Reg\">\n", Address{node.id}, "<Length>4</Length>\n<AccessMode>",
          AccessMode{node.access},
          "</AccessMode>\n<pPort>DevicePort</pPort>\n"
          "<Sign>Signed</Sign>\n<Endianess>LittleEndian</Endianess>\n</IntReg>\n<Integer Name='",
          name, "'>\n");
    writeDescription(out, node);
    if (inc != 0) {
        write(out, "<pValue>", name, "_Reg</pValue>\n<Min>", Decimal{min}, "</Min>\n<Max>", Decimal{max},
              "</Max>\n<Inc>", Decimal{inc}, "</Inc>\n</Integer>\n\r");
    } else {
        write(out, "<pValue>", name, "_Reg</pValue>\n<Min>", Decimal{min}, "</Min>\n<Max>", Decimal{max},
              "</Max>\n</Integer>\n\r");
    }
}

void writeFloat(Sink& out, const ParameterInfoNode& node, const Kept& name, double min, double max) {
    write(out, "<FloatReg Name=\"", name, "_Reg\">\n", Address{node.id}, "<Length>8</Length>\n<AccessMode>",
          AccessMode{node.access},
          "</AccessMode>\n<pPort>DevicePort</pPort>\n"
          "<Endianess>LittleEndian</Endianess>\n</FloatReg>\n<Float Name=\"",
          name, "\">\n");
    writeDescription(out, node);
    write(out, "<pValue>", name, "_Reg</pValue>\n<Min>", Real{min}, "</Min>\n<Max>", Real{max},
          "</Max>\n</Float>\n\r");
}

void writeString(Sink& out, const ParameterInfoNode& node, const Kept& name) {
    write(out, "<StringReg Name=\"", name, "\">\n");
    writeDescription(out, node);
    write(out, Address{node.id}, "<Length>4096</Length>\n<AccessMode>", AccessMode{node.access},
          "</AccessMode>\n<pPort>DevicePort</pPort>\n</StringReg>\n\r");
}

// An entry's value and index in one number that sorts as the pair does.
std::uint64_t entryKey(std::int32_t value, std::int32_t index) {
    const std::uint32_t biased = static_cast<std::uint32_t>(value) ^ 0x80000000u;
    return (std::uint64_t{biased} << 32) | static_cast<std::uint32_t>(index);
}
std::int32_t valueOf(std::uint64_t key) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(key >> 32) ^ 0x80000000u);
}
std::int32_t indexOf(std::uint64_t key) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(key));
}

// Values spread over at most this many per entry (and a few more) are put in order by placing
// each entry at its value, in one pass: the entry values of a design are small and close.
constexpr std::int64_t kSpanPerEntry = 4;
constexpr std::int64_t kSmallSpan = 64;

void EntryOrder::orderByValue(const EnumerationBlock& block, std::int32_t low, std::int32_t high) {
    std::int32_t* kept = indices.data();
    const std::int64_t span = std::int64_t{high} - low + 1;
    if (span <= kSmallSpan + kSpanPerEntry * static_cast<std::int64_t>(count)) {
        const auto used = static_cast<std::size_t>(span);
        if (slots.size() < used) slots.resize(used, kNoEntry);
        // Given in index order, so a later entry of the same value takes the slot.
        for (std::size_t k = 0; k < count; ++k)
            slots[static_cast<std::size_t>(block.entryValues[kept[k]] - low)] = kept[k];
        count = 0;
        for (std::size_t v = 0; v < used; ++v) {
            kept[count] = slots[v];
            count += slots[v] != kNoEntry ? 1 : 0;
            slots[v] = kNoEntry;
        }
        return;
    }
    keys.clear();
    for (std::size_t k = 0; k < count; ++k) keys.push_back(entryKey(block.entryValues[kept[k]], kept[k]));
    std::sort(keys.begin(), keys.end());
    count = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (k + 1 < keys.size() && valueOf(keys[k + 1]) == valueOf(keys[k])) continue;
        kept[count++] = indexOf(keys[k]);
    }
}

void EntryOrder::collect(const EnumerationBlock& block) {
    const auto entries = static_cast<std::size_t>(block.entryCount);
    if (indices.size() <= entries) indices.resize(entries + 1);
    std::int32_t* kept = indices.data();
    count = 0;
    bool increasing = true;
    std::int32_t low = std::numeric_limits<std::int32_t>::max();
    std::int32_t high = std::numeric_limits<std::int32_t>::min();
    for (std::int32_t i = 0; i < block.entryCount; ++i) {
        if (block.entrySymbols[i] == nullptr) continue;
        const std::int32_t value = block.entryValues[i];
        increasing = increasing && (count == 0 || value > high);
        low = std::min(low, value);
        high = std::max(high, value);
        kept[count++] = i;
    }
    if (increasing) return;
    const bool everySymbol = count == entries;
    if (everySymbol && takeOrdered(block)) return;
    orderByValue(block, low, high);
    if (!everySymbol) return;
    orderedValues.assign(block.entryValues, block.entryValues + entries);
    ordered.assign(begin(), end());
}

bool EntryOrder::takeOrdered(const EnumerationBlock& block) {
    const auto entries = static_cast<std::size_t>(block.entryCount);
    if (orderedValues.size() != entries ||
        std::memcmp(orderedValues.data(), block.entryValues, entries * sizeof(std::int32_t)) != 0)
        return false;
    std::copy(ordered.begin(), ordered.end(), indices.begin());
    count = ordered.size();
    return true;
}

void writeEnumeration(Sink& out, const ParameterInfoNode& node, const Kept& name, EntryOrder& order) {
    const EnumerationBlock& block = node.value.enumeration;
    order.collect(block);
    write(out, "<Enumeration Name='", name, "'>\n");
    writeDescription(out, node);
    for (const std::int32_t i : order) {
        write(out, "<EnumEntry Name=\"", Kept(block.entrySymbols[i]), "\">\n<Value>",
              Decimal{block.entryValues[i]}, "</Value>\n</EnumEntry>\n");
    }
    write(out, "<pValue>", name, "_Reg</pValue>\n</Enumeration>\n\n<IntReg Name=\"", name, "_Reg\">\n",
          Address{node.id}, "<Length>4</Length>\n<AccessMode>", AccessMode{node.access},
          "</AccessMode>\n<pPort>DevicePort</pPort>\n"
          "<Sign>Unsigned</Sign>\n<Endianess>LittleEndian</Endianess>\n</IntReg>\n\r");
}

void writeHeader(Sink& out, const std::string& appletName) {
    write(out, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n<RegisterDescription\nModelName=\"",
          Escaped{appletName},
          "\"\n"
          "VendorName=\"Orbisk\"\n"
          "StandardNameSpace=\"None\"\n"
          "SchemaMajorVersion=\"1\"\n"
          "SchemaMinorVersion=\"0\"\n"
          "SchemaSubMinorVersion=\"1\"\n"
          "MajorVersion=\"1\"\n"
          "MinorVersion=\"0\"\n"
          "SubMinorVersion=\"0\"\n"
          "ProductGuid=\"0\"\n"
          "VersionGuid=\"0\"\n"
          "xmlns=\"http://www.genicam.org/GenApi/Version_1_0\"\n"
          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
          "xsi:schemaLocation=\"http://www.genicam.org/GenApi/Version_1_0 GenApiSchema_Version_1_0.xsd\">\n");
}

// The document's size, taken from the tree before it is written, so that its memory is had once:
// a buffer grown by doubling ends up to twice the document, and one that is larger than the
// allocator keeps for reuse is mapped afresh, page by page, at every build. Each kind's bytes
// around its texts and numbers, counted from the pieces it writes.
constexpr std::size_t kIntegerFrame = 176 + 70;
constexpr std::size_t kFloatFrame = 158 + 56;
constexpr std::size_t kStringFrame = 20 + 88;
constexpr std::size_t kEnumerationFrame = 22 + 199;
constexpr std::size_t kEntryFrame = 49;
constexpr std::size_t kAddressFrame = sizeof "<Address></Address>\n" - 1;
constexpr std::size_t kDescriptionFrame = sizeof "<Description></Description>\n" - 1;
constexpr std::size_t kFeatureFrame = sizeof "<pFeature></pFeature>\n" - 1;
constexpr std::size_t kCategoryFrame = 64;
// The header, the root category, the port and what a last piece may ask beyond what it writes.
constexpr std::size_t kDocumentFrame = 4096;

std::size_t sizeOf(const Kept& text) {
    return text.plain() ? text.notes.length : bound(Escaped{text.view()});
}
// Every number a node writes is a 32-bit value: "-2147483648" is the longest.
constexpr std::size_t kInt32Chars = 11;
std::size_t sizeOf(Decimal) {
    return kInt32Chars;
}
std::size_t sizeOf(Real number) {
    return bound(number);
}

// At least the bytes a node adds to the document, its feature in its category included.
std::size_t sizeOfNode(const ParameterInfoNode& node) {
    if (node.visible == 0 || node.name == nullptr) return 0;
    const Kept name(node.name);
    if ((name.notes.xmlTraits & XML_TEXT_NODE_NAME) == 0) return 0;
    const ParameterInfoValue& v = node.value;
    std::size_t size = kAddressFrame + sizeOf(Decimal{node.id}) + kFeatureFrame + name.notes.length;
    if (node.displayName != nullptr) size += kDescriptionFrame + sizeOf(Kept(node.displayName));
    switch (node.kind) {
        case NODE_UINT32:
            return size + kIntegerFrame + std::size_t{3} * name.notes.length +
                   sizeOf(Decimal{v.uint32Range.min}) + sizeOf(Decimal{v.uint32Range.max}) +
                   sizeOf(Decimal{v.uint32Range.inc});
        case NODE_INT32:
            return size + kIntegerFrame + std::size_t{3} * name.notes.length +
                   sizeOf(Decimal{v.int32Range.min}) + sizeOf(Decimal{v.int32Range.max}) +
                   sizeOf(Decimal{v.int32Range.inc});
        case NODE_DOUBLE:
            return size + kFloatFrame + std::size_t{3} * name.notes.length + sizeOf(Real{v.doubleRange.min}) +
                   sizeOf(Real{v.doubleRange.max});
        case NODE_STRING:
            return size + kStringFrame + name.notes.length;
        case NODE_ENUMERATION: {
            size += kEnumerationFrame + std::size_t{3} * name.notes.length;
            const EnumerationBlock& block = v.enumeration;
            for (std::int32_t i = 0; i < block.entryCount; ++i) {
                if (block.entrySymbols[i] == nullptr) continue;
                size +=
                    kEntryFrame + sizeOf(Kept(block.entrySymbols[i])) + sizeOf(Decimal{block.entryValues[i]});
            }
            return size;
        }
        default:
            return 0;
    }
}

// At least the bytes the nodes from first on add, their categories included.
std::size_t sizeOfNodes(const ParameterInfoNode* first) {
    std::size_t size = 0;
    for (const ParameterInfoNode* node = first; node != nullptr; node = node->nextTopLevel) {
        if (node->kind != NODE_CATEGORY) {
            size += sizeOfNode(*node);
            continue;
        }
        // The category's element and its feature in the root, both with its name.
        if (node->displayName != nullptr)
            size += kCategoryFrame + std::size_t{2} * Kept(node->displayName).notes.length;
        const CategoryBlock& block = node->value.category;
        for (std::int32_t i = 0; i < block.childCount; ++i) size += sizeOfNodes(block.children[i]);
    }
    return size;
}

}  // namespace

ParameterInfoBuilderXML::ParameterInfoBuilderXML(ParameterInfoTable* table, FgZoWrapper* wrapper,
                                                 std::int32_t port)
    : ParameterInfoBuilderXML(table, wrapper == nullptr ? nullptr : wrapper->getAppletName(), port) {}

ParameterInfoBuilderXML::ParameterInfoBuilderXML(ParameterInfoTable* table, const char* appletName,
                                                 std::int32_t port)
    : d(new Private{
          table, appletName == nullptr ? std::string() : std::string(appletName), port, {}, {}, {}, {}, {}}) {
}

ParameterInfoBuilderXML::~ParameterInfoBuilderXML() = default;

XmlText ParameterInfoBuilderXML::build() {
    if (d->table == nullptr) return d->writeDocument(nullptr, 0);
    // Held until the category lists are written too: they name the nodes by the tree's own texts.
    auto reading = d->table->lockForReading();
    return d->writeDocument(reading.topLevel(d->port), reading.nodeCount(d->port));
}

void ParameterInfoBuilderXML::build(std::string& text) {
    text.clear();
    const XmlText built = build();
    text.assign(built.data(), built.size());
}

XmlText ParameterInfoBuilderXML::Private::writeDocument(const ParameterInfoNode* topLevel,
                                                        std::size_t nodeCount) {
    startBuild(nodeCount);
    Sink out(sizeOfNodes(topLevel) + kDocumentFrame);
    writeHeader(out, appletName);
    Holder topHolder;
    writeNodes(out, topLevel, topHolder);
    writeCategory(out, categories[0], true);
    write(out, "<Port Name=\"DevicePort\"></Port>\n</RegisterDescription>\n");
    return out.finish();
}

void ParameterInfoBuilderXML::Private::startBuild(std::size_t nodeCount) {
    categoryNames.reserve(kFirstCategoryNameBytes);
    categoryNames.assign(kRoot);
    categories.reserve(kFirstCategories);
    categories.assign(1, DocumentCategory{0, categoryNames.size(), 0});
    categorySlots.assign(2 * kFirstCategories, 0);
    features.clear();
    features.reserve(nodeCount);
    entryOrder.startBuild();
}

void ParameterInfoBuilderXML::Private::writeNodes(Sink& out, const ParameterInfoNode* first, Holder& holder) {
    for (const ParameterInfoNode* node = first; node != nullptr; node = node->nextTopLevel) {
        if (node->kind != NODE_CATEGORY) {
            writeNode(out, *node, holder);
            continue;
        }
        Holder inner;
        inner.node = node;
        inner.directRegisterAccess =
            node->displayName != nullptr &&
            Kept(node->displayName).view() == std::string_view(kDirectRegisterAccess);
        const CategoryBlock& block = node->value.category;
        for (std::int32_t i = 0; i < block.childCount; ++i) writeNodes(out, block.children[i], inner);
    }
}

void ParameterInfoBuilderXML::Private::writeNode(Sink& out, const ParameterInfoNode& node, Holder& holder) {
    if (node.visible == 0 || node.name == nullptr || holder.directRegisterAccess) return;
    const Kept name(node.name);
    if ((name.notes.xmlTraits & XML_TEXT_NODE_NAME) == 0) return;
    const ParameterInfoValue& v = node.value;
    switch (node.kind) {
        case NODE_UINT32:
            writeInteger(out, node, name, v.uint32Range.min, v.uint32Range.max, v.uint32Range.inc);
            break;
        case NODE_INT32:
            writeInteger(out, node, name, v.int32Range.min, v.int32Range.max, v.int32Range.inc);
            break;
        case NODE_ENUMERATION:
            writeEnumeration(out, node, name, entryOrder);
            break;
        case NODE_STRING:
            writeString(out, node, name);
            break;
        case NODE_DOUBLE:
            writeFloat(out, node, name, v.doubleRange.min, v.doubleRange.max);
            break;
        default:
            return;
    }
    addFeature(holder, node.name);
}

void ParameterInfoBuilderXML::Private::addFeature(Holder& holder, const char* name) {
    if (holder.category == static_cast<std::size_t>(-1)) {
        const char* display = holder.node != nullptr ? holder.node->displayName : nullptr;
        holder.category = display == nullptr || *display == '\0' ? 0 : categoryNamed(display);
    }
    // A node name is its own cleaned name.
    DocumentCategory& category = categories[holder.category];
    features.push_back(Feature{name, kNoFeature});
    const std::size_t added = features.size() - 1;
    if (category.lastFeature == kNoFeature)
        category.firstFeature = added;
    else
        features[category.lastFeature].next = added;
    category.lastFeature = added;
}

// The document category of a tree category's display name, made when it is not there yet.
std::size_t ParameterInfoBuilderXML::Private::categoryNamed(const char* displayName) {
    const Kept display(displayName);
    const std::size_t start = categoryNames.size();
    categoryNames.resize(start + display.notes.length);
    const std::size_t length = cleanXmlName(display.text, display.notes.length, &categoryNames[start]);
    categoryNames.resize(start + length);
    const std::string_view name(categoryNames.data() + start, length);
    const std::uint32_t hash = hashOf(name);
    const std::size_t mask = categorySlots.size() - 1;
    std::size_t slot = hash & mask;
    for (; categorySlots[slot] != 0; slot = (slot + 1) & mask) {
        const DocumentCategory& known = categories[categorySlots[slot]];
        if (known.hash == hash && nameOf(known) == name) {
            categoryNames.resize(start);
            return categorySlots[slot];
        }
    }
    const std::size_t added = categories.size();
    if (added > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
    categories.push_back(DocumentCategory{start, length, hash});
    categorySlots[slot] = static_cast<std::uint32_t>(added);
    // At most half the slots taken keeps the probes short.
    if (2 * categories.size() > categorySlots.size()) growCategorySlots();
    return added;
}

void ParameterInfoBuilderXML::Private::growCategorySlots() {
    categorySlots.assign(2 * categorySlots.size(), 0);
    const std::size_t mask = categorySlots.size() - 1;
    for (std::size_t i = 1; i < categories.size(); ++i) {
        std::size_t slot = categories[i].hash & mask;
        while (categorySlots[slot] != 0) slot = (slot + 1) & mask;
        categorySlots[slot] = static_cast<std::uint32_t>(i);
    }
}

void ParameterInfoBuilderXML::Private::writeCategory(Sink& out, const DocumentCategory& category,
                                                     bool withChildren) {
    if (nameOf(category) == kRoot)
        write(out, "<Category Name='Root' NameSpace='Standard' >\n");
    else
        write(out, "<Category Name='", nameOf(category), "'  >\n");
    if (withChildren) {
        for (std::size_t i = 1; i < categories.size(); ++i)
            write(out, "<pFeature>", nameOf(categories[i]), "</pFeature>\n");
    }
    for (std::size_t f = category.firstFeature; f != kNoFeature; f = features[f].next)
        write(out, "<pFeature>", Kept(features[f].name), "</pFeature>\n");
    write(out, "</Category>\n");
    if (withChildren) {
        for (std::size_t i = 1; i < categories.size(); ++i) writeCategory(out, categories[i], false);
    }
}
