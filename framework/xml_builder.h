// GenICam GenApi 1.0 register description of one port's parameter-information tree: every visible
// node of a written kind becomes a register on "DevicePort" at the address of its SDK parameter id
// and, for most kinds, a feature pointing to it, grouped by category below "Root".
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/parameter_info.h"

class FgZoWrapper;

// The text passed through unchanged but for the XML special characters, which become entity
// references. Bytes that do not form UTF-8 are taken as Windows-1252 characters and written as
// UTF-8, and control characters that XML 1.0 does not allow become U+FFFD, so the document
// stays well-formed whatever the tree holds.
std::string escapeXml(const std::string& text);
// Keeps ASCII letters everywhere and digits and underscores except at position 0 of the input.
std::string toXmlName(const std::string& text);

class XmlCategory {
public:
    explicit XmlCategory(std::string name) : name_(std::move(name)) {}
    XmlCategory(const XmlCategory&) = delete;
    XmlCategory& operator=(const XmlCategory&) = delete;

    const std::string& name() const { return name_; }
    std::size_t childCount() const { return children_.size(); }
    XmlCategory* child(std::size_t index) const;
    std::size_t featureCount() const { return features_.size(); }
    std::string feature(std::size_t index) const;
    bool hasChild(const std::string& name) const { return findChild(name) != nullptr; }
    XmlCategory* findChild(const std::string& name) const;
    // The new category is owned by this one and appended to its children.
    XmlCategory* addChild(const std::string& name);
    void addFeature(const std::string& name) { features_.push_back(name); }

private:
    std::string name_;
    std::vector<std::unique_ptr<XmlCategory>> children_;
    std::vector<std::string> features_;
};

class XmlElementWriter {
public:
    explicit XmlElementWriter(std::string& out) : out_(out) {}

    void writeInteger(const ParameterInfoNode& node, std::int64_t value, std::int64_t min, std::int64_t max,
                      std::int64_t inc);
    void writeFloat(const ParameterInfoNode& node, double value, double min, double max, double inc);
    void writeString(const ParameterInfoNode& node);
    // entries: entry value -> symbol
    void writeEnumeration(const ParameterInfoNode& node, std::int64_t value,
                          const std::map<std::int32_t, std::string>& entries);
    void writeRegisterCommon(const ParameterInfoNode& node, std::int32_t length);

private:
    void writeDescription(const ParameterInfoNode& node);

    std::string& out_;
};

class ParameterInfoBuilderXML {
public:
    ParameterInfoBuilderXML(ParameterInfoTable* table, FgZoWrapper* wrapper, std::int32_t port);
    // Test and benchmark seam (the wrapper form delegates here): builds from a tree without a wrapper.
    ParameterInfoBuilderXML(ParameterInfoTable* table, const char* appletName, std::int32_t port);
    virtual ~ParameterInfoBuilderXML();
    ParameterInfoBuilderXML(const ParameterInfoBuilderXML&) = delete;
    ParameterInfoBuilderXML& operator=(const ParameterInfoBuilderXML&) = delete;

    void build(std::string& out);

private:
    struct Private;

    void writeHeader(std::string& out);
    void writeNodes(std::string& out, const ParameterInfoNode* first, const ParameterInfoNode* holder);
    void writeNode(std::string& out, const ParameterInfoNode& node, const ParameterInfoNode* holder);
    void addFeature(const std::string& category, const std::string& feature);
    void writeCategory(std::string& out, const XmlCategory& category);

    Private* d;
};
