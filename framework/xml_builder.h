// GenICam GenApi 1.0 register description of one port's parameter-information tree: every visible
// node of a written kind becomes a register on "DevicePort" at the address of its SDK parameter id
// and, for most kinds, a feature pointing to it, grouped by category below "Root".
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/parameter_info.h"

class FgZoWrapper;

// The text passed through unchanged but for the XML special characters, which become entity
// references. Bytes that do not form UTF-8 are taken as Windows-1252 characters and written as
// UTF-8, and control characters that XML 1.0 does not allow become U+FFFD, so the document
// stays well-formed whatever the tree holds.
std::string escapeXml(const std::string& text);
// Keeps ASCII letters everywhere and digits and underscores except at position 0 of the input.
std::string toXmlName(const std::string& text);

// A document as the builder wrote it, in the memory it was written in: size() bytes and a zero
// after them. Empty when default-constructed.
class XmlText {
public:
    struct Free {
        void operator()(char* bytes) const { std::free(bytes); }
    };
    using Bytes = std::unique_ptr<char, Free>;

    XmlText() = default;
    XmlText(Bytes bytes, std::size_t size) : bytes_(std::move(bytes)), size_(size) {}

    const char* data() const { return bytes_ ? bytes_.get() : ""; }
    std::size_t size() const { return size_; }
    std::string_view view() const { return {data(), size_}; }

private:
    Bytes bytes_;
    std::size_t size_ = 0;
};

class ParameterInfoBuilderXML {
public:
    ParameterInfoBuilderXML(ParameterInfoTable* table, FgZoWrapper* wrapper, std::int32_t port);
    // Test and benchmark seam (the wrapper form delegates here): builds from a tree without a wrapper.
    ParameterInfoBuilderXML(ParameterInfoTable* table, const char* appletName, std::int32_t port);
    virtual ~ParameterInfoBuilderXML();
    ParameterInfoBuilderXML(const ParameterInfoBuilderXML&) = delete;
    ParameterInfoBuilderXML& operator=(const ParameterInfoBuilderXML&) = delete;

    // Writes the document in one pass over the tree; the table's reading lock is held meanwhile.
    XmlText build();
    // The same, copied into out. Out is left empty when the build throws.
    void build(std::string& out);

private:
    struct Private;

    std::unique_ptr<Private> d;
};
