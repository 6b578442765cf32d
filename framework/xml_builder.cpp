#include "framework/xml_builder.h"

#include <cmath>
#include <cstddef>
#include <cstring>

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

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence of a character that XML allows at text[i], or 0.
std::size_t utf8SequenceLength(const std::string& text, std::size_t i) {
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

std::string textOf(const char* text) {
    return text == nullptr ? std::string() : std::string(text);
}

// Like the general conversion with precision 12; infinities and NaN in the spelling of the XML
// Schema numeric types, which both the schema and the C readers accept.
std::string formatFloat(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    return orbi::textfile::formatDouble(value);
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
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            std::size_t length = utf8SequenceLength(text, i);
            if (length != 0) {
                out.append(text, i, length);
                i += length;
            } else {
                appendUtf8(out, c < 0xA0 ? kWindows1252[c - 0x80] : char32_t(c));
                ++i;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "&quot;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                    out += kReplacementCharacter;
                else
                    out += static_cast<char>(c);
        }
        ++i;
    }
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

XmlCategory* XmlCategory::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::string XmlCategory::feature(std::size_t index) const {
    return index < features_.size() ? features_[index] : std::string();
}

XmlCategory* XmlCategory::findChild(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child.get();
    }
    return nullptr;
}

XmlCategory* XmlCategory::addChild(const std::string& name) {
    children_.push_back(std::make_unique<XmlCategory>(name));
    return children_.back().get();
}

void XmlElementWriter::writeDescription(const ParameterInfoNode& node) {
    if (node.displayName != nullptr && node.displayName[0] != '\0') {
        out_ += "<Description>" + escapeXml(node.displayName) + "</Description>\n";
    }
}

void XmlElementWriter::writeRegisterCommon(const ParameterInfoNode& node, std::int32_t length) {
    namespace tf = orbi::textfile;
    if (node.id != 0) out_ += "<Address>" + tf::formatInt(node.id) + "</Address>\n";
    out_ += "<Length>" + tf::formatInt(length) + "</Length>\n";
    out_ += std::string("<AccessMode>") + accessModeText(node.access) + "</AccessMode>\n";
    out_ += "<pPort>DevicePort</pPort>\n";
}

void XmlElementWriter::writeInteger(const ParameterInfoNode& node, std::int64_t /*value*/, std::int64_t min,
                                    std::int64_t max, std::int64_t inc) {
    namespace tf = orbi::textfile;
    std::string name = escapeXml(textOf(node.name));
    out_ += "<IntReg Name=\"" + name + "_Reg\">\n";
    writeRegisterCommon(node, 4);
    out_ += "<Sign>Signed</Sign>\n<Endianess>LittleEndian</Endianess>\n</IntReg>\n";
    out_ += "<Integer Name='" + name + "'>\n";
    writeDescription(node);
    out_ += "<pValue>" + name + "_Reg</pValue>\n";
    out_ += "<Min>" + tf::formatInt(min) + "</Min>\n";
    out_ += "<Max>" + tf::formatInt(max) + "</Max>\n";
    if (inc != 0) out_ += "<Inc>" + tf::formatInt(inc) + "</Inc>\n";
    out_ += "</Integer>";
}

void XmlElementWriter::writeFloat(const ParameterInfoNode& node, double /*value*/, double min, double max,
                                  double /*inc*/) {
    std::string name = escapeXml(textOf(node.name));
    out_ += "<FloatReg Name=\"" + name + "_Reg\">\n";
    writeRegisterCommon(node, 8);
    out_ += "<Endianess>LittleEndian</Endianess>\n</FloatReg>\n";
    out_ += "<Float Name=\"" + name + "\">\n";
    writeDescription(node);
    out_ += "<pValue>" + name + "_Reg</pValue>\n";
    out_ += "<Min>" + formatFloat(min) + "</Min>\n";
    out_ += "<Max>" + formatFloat(max) + "</Max>\n";
    out_ += "</Float>";
}

void XmlElementWriter::writeString(const ParameterInfoNode& node) {
    out_ += "<StringReg Name=\"" + escapeXml(textOf(node.name)) + "\">\n";
    writeDescription(node);
    writeRegisterCommon(node, 4096);
    out_ += "</StringReg>";
}

void XmlElementWriter::writeEnumeration(const ParameterInfoNode& node, std::int64_t /*value*/,
                                        const std::map<std::int32_t, std::string>& entries) {
    namespace tf = orbi::textfile;
    std::string name = escapeXml(textOf(node.name));
    out_ += "<Enumeration Name='" + name + "'>\n";
    writeDescription(node);
    for (const auto& [value, symbol] : entries) {
        out_ += "<EnumEntry Name=\"" + escapeXml(symbol) + "\">\n";
        out_ += "<Value>" + tf::formatInt(value) + "</Value>\n</EnumEntry>\n";
    }
    out_ += "<pValue>" + name + "_Reg</pValue>\n</Enumeration>\n\n";
    out_ += "<IntReg Name=\"" + name + "_Reg\">\n";
    writeRegisterCommon(node, 4);
    out_ += "<Sign>Unsigned</Sign>\n<Endianess>LittleEndian</Endianess>\n</IntReg>";
}

struct ParameterInfoBuilderXML::Private {
    ParameterInfoTable* table;
    std::string appletName;
    std::int32_t port;
    XmlCategory root{"Root"};
};

ParameterInfoBuilderXML::ParameterInfoBuilderXML(ParameterInfoTable* table, FgZoWrapper* wrapper,
                                                 std::int32_t port)
    : ParameterInfoBuilderXML(table, wrapper == nullptr ? nullptr : wrapper->getAppletName(), port) {}

ParameterInfoBuilderXML::ParameterInfoBuilderXML(ParameterInfoTable* table, const char* appletName,
                                                 std::int32_t port)
    : d(new Private{table, textOf(appletName), port}) {}

ParameterInfoBuilderXML::~ParameterInfoBuilderXML() {
    delete d;
}

void ParameterInfoBuilderXML::build(std::string& out) {
    std::string text;
    text.reserve(std::size_t{64} * 1024);
    text += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n";
    writeHeader(text);
    if (d->table != nullptr) writeNodes(text, d->table->topLevel(d->port), nullptr);
    writeCategory(text, d->root);
    text += "<Port Name=\"DevicePort\"></Port>\n</RegisterDescription>\n";
    out = std::move(text);
}

void ParameterInfoBuilderXML::writeHeader(std::string& out) {
    out += "<RegisterDescription\n";
    out += "ModelName=\"" + escapeXml(d->appletName) + "\"\n";
    out +=
        "VendorName=\"Orbisk\"\n"
        "StandardNameSpace=\"None\"\n"
        "SchemaMajorVersion=\"1\"\n"
        "SchemaMinorVersion=\"0\"\n"
        "SchemaSubMinorVersion=\"1\"\n"
        "MajorVersion=\"1\"\n"
        "MinorVersion=\"0\"\n"
        "SubMinorVersion=\"0\"\n"
        "ProductGuid=\"0\"\n"
        "VersionGuid=\"0\"\n";
    out += std::string("xmlns=\"") + kGenApiNamespace + "\"\n";
    out += std::string("xmlns:xsi=\"") + kSchemaInstanceNamespace + "\"\n";
    out += std::string("xsi:schemaLocation=\"") + kGenApiNamespace + " GenApiSchema_Version_1_0.xsd\">\n";
}

void ParameterInfoBuilderXML::writeNodes(std::string& out, const ParameterInfoNode* first,
                                         const ParameterInfoNode* holder) {
    for (const ParameterInfoNode* node = first; node != nullptr; node = node->nextTopLevel) {
        if (node->kind != NODE_CATEGORY) {
            writeNode(out, *node, holder);
            continue;
        }
        const CategoryBlock& block = node->value.category;
        for (std::int32_t i = 0; i < block.childCount; ++i) writeNodes(out, block.children[i], node);
    }
}

void ParameterInfoBuilderXML::writeNode(std::string& out, const ParameterInfoNode& node,
                                        const ParameterInfoNode* holder) {
    if (node.visible == 0 || !isNodeName(node.name)) return;
    std::string holderName = holder == nullptr ? std::string() : textOf(holder->displayName);
    if (holderName == kDirectRegisterAccess) return;
    XmlElementWriter writer(out);
    const ParameterInfoValue& v = node.value;
    switch (node.kind) {
        case NODE_UINT32:
            writer.writeInteger(node, 0, v.uint32Range.min, v.uint32Range.max, v.uint32Range.inc);
            break;
        case NODE_INT32:
            writer.writeInteger(node, 0, v.int32Range.min, v.int32Range.max, v.int32Range.inc);
            break;
        case NODE_ENUMERATION: {
            std::map<std::int32_t, std::string> entries;
            const EnumerationBlock& block = v.enumeration;
            for (std::int32_t i = 0; i < block.entryCount; ++i) {
                if (block.entrySymbols[i] != nullptr) entries[block.entryValues[i]] = block.entrySymbols[i];
            }
            writer.writeEnumeration(node, 0, entries);
            break;
        }
        case NODE_STRING:
            writer.writeString(node);
            break;
        case NODE_DOUBLE:
            writer.writeFloat(node, 0, v.doubleRange.min, v.doubleRange.max, 0);
            break;
        default:
            return;
    }
    addFeature(holderName, textOf(node.name));
    out += "\n\r";
}

void ParameterInfoBuilderXML::addFeature(const std::string& category, const std::string& feature) {
    std::string categoryName = toXmlName(category);
    XmlCategory* target = &d->root;
    if (!category.empty()) {
        target = d->root.findChild(categoryName);
        if (target == nullptr) target = d->root.addChild(categoryName);
    }
    target->addFeature(toXmlName(toXmlName(feature)));
}

void ParameterInfoBuilderXML::writeCategory(std::string& out, const XmlCategory& category) {
    out += "<Category Name='" + category.name() + "' ";
    if (category.name() == "Root") out += "NameSpace='Standard'";
    out += " >\n";
    for (std::size_t i = 0; i < category.childCount(); ++i) {
        out += "<pFeature>" + category.child(i)->name() + "</pFeature>\n";
    }
    for (std::size_t i = 0; i < category.featureCount(); ++i) {
        out += "<pFeature>" + category.feature(i) + "</pFeature>\n";
    }
    out += "</Category>\n";
    for (std::size_t i = 0; i < category.childCount(); ++i) writeCategory(out, *category.child(i));
}
