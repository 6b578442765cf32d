// GenICam GenApi 1.0 register description of one port's parameter-information tree: every visible
// node of a written kind becomes a register on "DevicePort" at the address of its SDK parameter id
// and, for most kinds, a feature pointing to it, grouped by category below "Root".
#pragma once

#include <cstdint>
#include <string>

#include "framework/parameter_info.h"

class FgZoWrapper;

// The text passed through unchanged but for the XML special characters, which become entity
// references. Bytes that do not form UTF-8 are taken as Windows-1252 characters and written as
// UTF-8, and control characters that XML 1.0 does not allow become U+FFFD, so the document
// stays well-formed whatever the tree holds.
std::string escapeXml(const std::string& text);
// Keeps ASCII letters everywhere and digits and underscores except at position 0 of the input.
std::string toXmlName(const std::string& text);

class ParameterInfoBuilderXML {
public:
    ParameterInfoBuilderXML(ParameterInfoTable* table, FgZoWrapper* wrapper, std::int32_t port);
    // Test and benchmark seam (the wrapper form delegates here): builds from a tree without a wrapper.
    ParameterInfoBuilderXML(ParameterInfoTable* table, const char* appletName, std::int32_t port);
    virtual ~ParameterInfoBuilderXML();
    ParameterInfoBuilderXML(const ParameterInfoBuilderXML&) = delete;
    ParameterInfoBuilderXML& operator=(const ParameterInfoBuilderXML&) = delete;

    // Writes the document into out in one pass over the tree, reusing out's memory; the table's
    // reading lock is held meanwhile. Out is left empty when the build throws.
    void build(std::string& out);

private:
    struct Private;

    Private* d;
};
