#include "framework/xml_builder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/fg_zo_wrapper.h"
#include "framework/text_file.h"

namespace {

constexpr char kGenApiNamespace[] = "http://www.genicam.org/GenApi/Version_1_0";
constexpr char kSchemaInstanceNamespace[] = "http://www.w3.org/2001/XMLSchema-instance";
constexpr char kDirectRegisterAccess[] = "Direct Register Access";
constexpr char kReplacementCharacter[] = "\xEF\xBF\xBD";

// Windows-1252 characters of the bytes 0x80 to 0x9F; the five bytes it leaves undefined keep
// their own code point, as the platform's conversion does.
constexpr char32_t kWindows1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The document being written, in memory of its own that is neither zeroed nor moved but when it
// runs out (then it doubles), so that each piece costs one bounds check and one copy. The text is
// handed over once, at the end.
class Sink {
public:
    explicit Sink(std::size_t capacity) { grow(capacity); }
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    void append(const char* bytes, std::size_t length) {
        if (length > capacity_ - used_) grow(length);
        std::memcpy(buffer_.get() + used_, bytes, length);
        used_ += length;
    }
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
    void finish(std::string& text) const { text.assign(buffer_.get(), used_); }

private:
    void grow(std::size_t length) {
        const std::size_t capacity = std::max({capacity_ * 2, used_ + length, std::size_t{4096}});
        std::unique_ptr<char[]> grown(new char[capacity]);
        if (used_ != 0) std::memcpy(grown.get(), buffer_.get(), used_);
        buffer_ = std::move(grown);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    std::size_t capacity_ = 0;
};

void appendUtf8(Sink& out, char32_t c) {
    char bytes[3];
    std::size_t length = 0;
    if (c < 0x80) {
        bytes[length++] = static_cast<char>(c);
    } else if (c < 0x800) {
        bytes[length++] = static_cast<char>(0xC0 | (c >> 6));
        bytes[length++] = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        bytes[length++] = static_cast<char>(0xE0 | (c >> 12));
        bytes[length++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes[length++] = static_cast<char>(0x80 | (c & 0x3F));
    }
    out.append(bytes, length);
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

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// A name the schema accepts for a node: a letter, then letters, digits and underscores. Category
// pFeature lines carry names through toXmlName, so only such names point back to their element.
bool isNodeName(const char* name) {
    if (name == nullptr || !isAsciiLetter(name[0])) return false;
    for (const char* c = name; *c != '\0'; ++c) {
        if (!isAsciiLetter(*c) && !isAsciiDigit(*c) && *c != '_') return false;
    }
    return true;
}

void appendText(Sink& out, std::string_view text) {
    out.append(text.data(), text.size());
}

// Literals: the length is known when compiling, so the copy is a few moves.
template <std::size_t N>
void appendText(Sink& out, const char (&text)[N]) {
    out.append(text, N - 1);
}

void appendInt(Sink& out, std::int64_t value) {
    constexpr std::size_t kDigits = 24;
    char* to = out.room(kDigits);
    out.commit(std::to_chars(to, to + kDigits, value).ptr);
}

// Like the general conversion with precision 12; infinities and NaN in the spelling of the XML
// Schema numeric types, which both the schema and the C readers accept.
void appendFloat(Sink& out, double value) {
    if (std::isnan(value)) return appendText(out, "NaN");
    if (std::isinf(value)) return appendText(out, value < 0 ? "-INF" : "INF");
    char buffer[orbi::textfile::kNumberChars];
    appendText(out, orbi::textfile::formatDouble(value, buffer));
}

// How escaping treats each byte: copied, an entity, a character XML forbids, or part of a
// character beyond ASCII.
enum ByteClass : unsigned char { kPlain, kEntity, kForbidden, kHigh };

struct ByteClasses {
    ByteClass of[256] = {};
    constexpr ByteClasses() {
        for (int c = 0; c < 0x20; ++c) of[c] = kForbidden;
        of[static_cast<unsigned char>('\t')] = of[static_cast<unsigned char>('\n')] =
            of[static_cast<unsigned char>('\r')] = kPlain;
        for (char c : {'"', '&', '\'', '<', '>'}) of[static_cast<unsigned char>(c)] = kEntity;
        for (int c = 0x80; c < 0x100; ++c) of[c] = kHigh;
    }
};
constexpr ByteClasses kByteClasses;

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

// The escaped form of the character that is no plain byte at text[i]; the index after it.
std::size_t appendSpecial(Sink& out, std::string_view text, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const ByteClass kind = kByteClasses.of[c];
    if (kind == kHigh) {
        const std::size_t length = utf8SequenceLength(text, i);
        if (length != 0) {
            out.append(text.data() + i, length);
            return i + length;
        }
        appendUtf8(out, c < 0xA0 ? kWindows1252[c - 0x80] : char32_t(c));
    } else {
        appendText(out, kind == kEntity ? entityOf(static_cast<char>(c)) : kReplacementCharacter);
    }
    return i + 1;
}

constexpr std::uint64_t kEveryByte(unsigned char c) {
    return std::uint64_t{c} * 0x0101010101010101ull;
}

// True when a byte of word may need escaping: a byte below 0x20 (the plain tab and line ends
// included), beyond ASCII, or one of the five that have an entity.
bool mayNeedEscaping(std::uint64_t word) {
    constexpr std::uint64_t kHigh = kEveryByte(0x80);
    constexpr std::uint64_t kOne = kEveryByte(0x01);
    constexpr std::uint64_t kQuote = kEveryByte('"'), kAmpersand = kEveryByte('&'),
                            kApostrophe = kEveryByte('\''), kLess = kEveryByte('<'),
                            kGreater = kEveryByte('>');
    auto hasZero = [](std::uint64_t x) { return (x - kOne) & ~x & kHigh; };
    const std::uint64_t found = ((word - kEveryByte(0x20)) & ~word & kHigh) | (word & kHigh) |
                                hasZero(word ^ kQuote) | hasZero(word ^ kAmpersand) |
                                hasZero(word ^ kApostrophe) | hasZero(word ^ kLess) |
                                hasZero(word ^ kGreater);
    return found != 0;
}

// Length of the run of plain bytes that text starts with, eight bytes at a time where it can.
std::size_t plainRun(const char* text, std::size_t size) {
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    std::size_t i = 0;
    for (; i + kWord <= size; i += kWord) {
        std::uint64_t word;
        std::memcpy(&word, text + i, kWord);
        if (mayNeedEscaping(word)) break;
    }
    while (i < size && kByteClasses.of[static_cast<unsigned char>(text[i])] == kPlain) ++i;
    return i;
}

// escapeXml appended to out: runs of plain bytes are copied whole.
void appendEscaped(Sink& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t plain = plainRun(text.data() + i, text.size() - i);
        out.append(text.data() + i, plain);
        i += plain;
        if (i < text.size()) i = appendSpecial(out, text, i);
    }
}

const char* accessModeText(std::int32_t access) {
    bool readable = (access & 1) != 0, writable = (access & 2) != 0;
    if (readable && writable) return "RW";
    if (readable) return "RO";
    if (writable) return "WO";
    return "";
}

}  // namespace

std::string escapeXml(const std::string& text) {
    Sink sink(text.size());
    appendEscaped(sink, text);
    std::string out;
    sink.finish(out);
    return out;
}

std::string toXmlName(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (isAsciiLetter(c) || (i > 0 && (isAsciiDigit(c) || c == '_'))) out += c;
    }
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
    std::string_view name;
    std::size_t firstFeature = kNoFeature;
    std::size_t lastFeature = kNoFeature;
};

struct Feature {
    const char* name;
    std::size_t next;
};

}  // namespace

struct ParameterInfoBuilderXML::Private {
    ParameterInfoTable* table;
    std::string appletName;
    std::int32_t port;

    // Per build: categories by first feature (0 is "Root"), their features as chains in one array.
    std::vector<DocumentCategory> categories;
    std::unordered_map<std::string, std::size_t> categoryByName;
    std::vector<Feature> features;
    std::vector<std::pair<std::int32_t, std::int32_t>> entries;  // value, entry index

    void writeNodes(Sink& out, const ParameterInfoNode* first, Holder& holder);
    void writeNode(Sink& out, const ParameterInfoNode& node, Holder& holder);
    void addFeature(Holder& holder, const char* name);
    void writeCategory(Sink& out, const DocumentCategory& category, bool withChildren);
};

namespace {

void writeDescription(Sink& out, const ParameterInfoNode& node) {
    if (node.displayName == nullptr || node.displayName[0] == '\0') return;
    appendText(out, "<Description>");
    appendEscaped(out, node.displayName);
    appendText(out, "</Description>\n");
}

void writeRegisterCommon(Sink& out, const ParameterInfoNode& node, std::string_view length) {
    if (node.id != 0) {
        appendText(out, "<Address>");
        appendInt(out, node.id);
        appendText(out, "</Address>\n");
    }
    appendText(out, "<Length>");
    appendText(out, length);
    appendText(out, "</Length>\n<AccessMode>");
    appendText(out, accessModeText(node.access));
    appendText(out, "</AccessMode>\n<pPort>DevicePort</pPort>\n");
}

// Names reach here only when isNodeName accepts them, so they need no escaping.
void writeValueRegister(Sink& out, std::string_view name) {
    appendText(out, "<pValue>");
    appendText(out, name);
    appendText(out, "_Reg</pValue>\n");
}

void writeInteger(Sink& out, const ParameterInfoNode& node, std::string_view name, std::int64_t min,
                  std::int64_t max, std::int64_t inc) {
    appendText(out, "<IntReg Name=\"");
    appendText(out, name);
    appendText(out, "_Reg\">\n");
    writeRegisterCommon(out, node, "4");
    appendText(out, "<Sign>Signed</Sign>\n<Endianess>LittleEndian</Endianess>\n</IntReg>\n<Integer Name='");
    appendText(out, name);
    appendText(out, "'>\n");
    writeDescription(out, node);
    writeValueRegister(out, name);
    appendText(out, "<Min>");
    appendInt(out, min);
    appendText(out, "</Min>\n<Max>");
    appendInt(out, max);
    appendText(out, "</Max>\n");
    if (inc != 0) {
        appendText(out, "<Inc>");
        appendInt(out, inc);
        appendText(out, "</Inc>\n");
    }
    appendText(out, "</Integer>");
}

void writeFloat(Sink& out, const ParameterInfoNode& node, std::string_view name, double min, double max) {
    appendText(out, "<FloatReg Name=\"");
    appendText(out, name);
    appendText(out, "_Reg\">\n");
    writeRegisterCommon(out, node, "8");
    appendText(out, "<Endianess>LittleEndian</Endianess>\n</FloatReg>\n<Float Name=\"");
    appendText(out, name);
    appendText(out, "\">\n");
    writeDescription(out, node);
    writeValueRegister(out, name);
    appendText(out, "<Min>");
    appendFloat(out, min);
    appendText(out, "</Min>\n<Max>");
    appendFloat(out, max);
    appendText(out, "</Max>\n</Float>");
}

void writeString(Sink& out, const ParameterInfoNode& node, std::string_view name) {
    appendText(out, "<StringReg Name=\"");
    appendText(out, name);
    appendText(out, "\">\n");
    writeDescription(out, node);
    writeRegisterCommon(out, node, "4096");
    appendText(out, "</StringReg>");
}

// Literals copied in place; the length is known when compiling.
template <std::size_t N>
char* put(char* to, const char (&text)[N]) {
    std::memcpy(to, text, N - 1);
    return to + N - 1;
}

// One entry of an enumeration. Entries are the most frequent element of a document: a symbol that
// needs no escaping goes in with the entry's frame in one reserved piece.
void writeEntry(Sink& out, const char* symbol, std::int32_t value) {
    constexpr char kOpen[] = "<EnumEntry Name=\"";
    constexpr char kMiddle[] = "\">\n<Value>";
    constexpr char kClose[] = "</Value>\n</EnumEntry>\n";
    constexpr std::size_t kDigits = 12;
    const std::string_view text(symbol);
    const bool plain = plainRun(text.data(), text.size()) == text.size();
    char* to = out.room(sizeof kOpen + text.size() + sizeof kMiddle + kDigits + sizeof kClose);
    to = put(to, kOpen);
    if (!plain) {
        out.commit(to);
        appendEscaped(out, text);
        to = out.room(sizeof kMiddle + kDigits + sizeof kClose);
    } else if (!text.empty()) {
        std::memcpy(to, text.data(), text.size());
        to += text.size();
    }
    to = put(to, kMiddle);
    to = std::to_chars(to, to + kDigits, value).ptr;
    out.commit(put(to, kClose));
}

// Entries in value order; of entries that share a value the last one given counts, and entries
// without a symbol are left out.
void writeEnumeration(Sink& out, const ParameterInfoNode& node, std::string_view name,
                      std::vector<std::pair<std::int32_t, std::int32_t>>& entries) {
    const EnumerationBlock& block = node.value.enumeration;
    entries.clear();
    for (std::int32_t i = 0; i < block.entryCount; ++i) {
        if (block.entrySymbols[i] != nullptr) entries.emplace_back(block.entryValues[i], i);
    }
    if (!std::is_sorted(entries.begin(), entries.end())) std::sort(entries.begin(), entries.end());
    appendText(out, "<Enumeration Name='");
    appendText(out, name);
    appendText(out, "'>\n");
    writeDescription(out, node);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (k + 1 < entries.size() && entries[k + 1].first == entries[k].first) continue;
        writeEntry(out, block.entrySymbols[entries[k].second], entries[k].first);
    }
    writeValueRegister(out, name);
    appendText(out, "</Enumeration>\n\n<IntReg Name=\"");
    appendText(out, name);
    appendText(out, "_Reg\">\n");
    writeRegisterCommon(out, node, "4");
    appendText(out, "<Sign>Unsigned</Sign>\n<Endianess>LittleEndian</Endianess>\n</IntReg>");
}

void writeHeader(Sink& out, const std::string& appletName) {
    appendText(out, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n<RegisterDescription\nModelName=\"");
    appendEscaped(out, appletName);
    appendText(out,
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
               "VersionGuid=\"0\"\n");
    appendText(out, "xmlns=\"");
    appendText(out, kGenApiNamespace);
    appendText(out, "\"\nxmlns:xsi=\"");
    appendText(out, kSchemaInstanceNamespace);
    appendText(out, "\"\nxsi:schemaLocation=\"");
    appendText(out, kGenApiNamespace);
    appendText(out, " GenApiSchema_Version_1_0.xsd\">\n");
}

// A first guess of the document's size, so that it is seldom moved while it grows.
constexpr std::size_t kBytesPerNode = 1024;
constexpr std::size_t kDocumentFrame = 2048;

}  // namespace

ParameterInfoBuilderXML::ParameterInfoBuilderXML(ParameterInfoTable* table, FgZoWrapper* wrapper,
                                                 std::int32_t port)
    : ParameterInfoBuilderXML(table, wrapper == nullptr ? nullptr : wrapper->getAppletName(), port) {}

ParameterInfoBuilderXML::ParameterInfoBuilderXML(ParameterInfoTable* table, const char* appletName,
                                                 std::int32_t port)
    : d(new Private{
          table, appletName == nullptr ? std::string() : std::string(appletName), port, {}, {}, {}, {}}) {}

ParameterInfoBuilderXML::~ParameterInfoBuilderXML() {
    delete d;
}

void ParameterInfoBuilderXML::build(std::string& text) {
    text.clear();
    d->categories.assign(1, DocumentCategory{"Root"});
    d->categoryByName.clear();
    d->features.clear();
    try {
        Sink out(kDocumentFrame);
        writeHeader(out, d->appletName);
        if (d->table != nullptr) {
            auto reading = d->table->lockForReading();
            // Memory reserved but never written costs no more than its address range.
            out.reserve(reading.nodeCount(d->port) * kBytesPerNode + kDocumentFrame);
            Holder topLevel;
            d->writeNodes(out, reading.topLevel(d->port), topLevel);
        }
        d->writeCategory(out, d->categories[0], true);
        appendText(out, "<Port Name=\"DevicePort\"></Port>\n</RegisterDescription>\n");
        out.finish(text);
    } catch (...) {
        text.clear();
        throw;
    }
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
            node->displayName != nullptr && std::strcmp(node->displayName, kDirectRegisterAccess) == 0;
        const CategoryBlock& block = node->value.category;
        for (std::int32_t i = 0; i < block.childCount; ++i) writeNodes(out, block.children[i], inner);
    }
}

void ParameterInfoBuilderXML::Private::writeNode(Sink& out, const ParameterInfoNode& node, Holder& holder) {
    if (node.visible == 0 || !isNodeName(node.name) || holder.directRegisterAccess) return;
    const ParameterInfoValue& v = node.value;
    const std::string_view name(node.name);
    switch (node.kind) {
        case NODE_UINT32:
            writeInteger(out, node, name, v.uint32Range.min, v.uint32Range.max, v.uint32Range.inc);
            break;
        case NODE_INT32:
            writeInteger(out, node, name, v.int32Range.min, v.int32Range.max, v.int32Range.inc);
            break;
        case NODE_ENUMERATION:
            writeEnumeration(out, node, name, entries);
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
    appendText(out, "\n\r");
}

void ParameterInfoBuilderXML::Private::addFeature(Holder& holder, const char* name) {
    if (holder.category == static_cast<std::size_t>(-1)) {
        const char* display = holder.node != nullptr ? holder.node->displayName : nullptr;
        if (display == nullptr || *display == '\0') {
            holder.category = 0;
        } else {
            auto [place, added] = categoryByName.emplace(toXmlName(display), categories.size());
            if (added) categories.push_back(DocumentCategory{place->first});
            holder.category = place->second;
        }
    }
    // A node name that isNodeName accepts is its own cleaned name.
    DocumentCategory& category = categories[holder.category];
    features.push_back(Feature{name, kNoFeature});
    const std::size_t added = features.size() - 1;
    if (category.lastFeature == kNoFeature)
        category.firstFeature = added;
    else
        features[category.lastFeature].next = added;
    category.lastFeature = added;
}

void ParameterInfoBuilderXML::Private::writeCategory(Sink& out, const DocumentCategory& category,
                                                     bool withChildren) {
    appendText(out, "<Category Name='");
    appendText(out, category.name);
    appendText(out, category.name == "Root" ? "' NameSpace='Standard' >\n" : "'  >\n");
    if (withChildren) {
        for (std::size_t i = 1; i < categories.size(); ++i) {
            appendText(out, "<pFeature>");
            appendText(out, categories[i].name);
            appendText(out, "</pFeature>\n");
        }
    }
    for (std::size_t f = category.firstFeature; f != kNoFeature; f = features[f].next) {
        appendText(out, "<pFeature>");
        appendText(out, features[f].name);
        appendText(out, "</pFeature>\n");
    }
    appendText(out, "</Category>\n");
    if (withChildren) {
        for (std::size_t i = 1; i < categories.size(); ++i) writeCategory(out, categories[i], false);
    }
}
