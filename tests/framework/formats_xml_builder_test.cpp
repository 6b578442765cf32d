/*
 * Checks the writer that turns a ParameterInfoTable of categories and typed parameters into a
 * GenApi register description, along with the number, name and escaping helpers it uses. Each test
 * fills a fresh table, runs ParameterInfoBuilderXML, and then either compares the whole text or
 * searches it for fragments that must or must not appear. Expected integers come from
 * std::to_string and expected floats from orbi::textfile::formatDouble. Expected enumeration entry
 * lists come from a std::map, so the builder's sorting by value and its handling of repeated
 * values are checked against an independent order. On glibc, one test also bounds the size of the
 * memory block that holds the finished document.
 */
#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "framework/text_file.h"
#include "framework/xml_builder.h"
#include "framework/xml_text.h"
#include "tests/framework/formats_sample_tree.h"

namespace {

// Uses the build overload that writes into an output string. Tests that need the XmlText returned
// by build() construct the builder themselves, and one of them compares both results byte for
// byte.
std::string buildXml(ParameterInfoTable& table, std::int32_t port = 0) {
    std::string out;
    ParameterInfoBuilderXML builder(&table, "Velmora", port);
    builder.build(out);
    return out;
}

// Fixed prologue expected before any node; only ModelName comes from the builder's argument. Its
// length also tells where the first node must begin.
constexpr char kHeader[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n"
    "<RegisterDescription\n"
    "ModelName=\"Velmora\"\n"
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
    "xsi:schemaLocation=\"http://www.genicam.org/GenApi/Version_1_0 GenApiSchema_Version_1_0.xsd\">\n";

// Shows the layout of each kind. An integer writes its IntReg before the Integer, an enumeration
// writes itself before its register, a string is a lone StringReg of length 4096, and a float
// pairs a FloatReg of length 8 with a Float that has no Inc. An empty description is left out, as
// is the Address of the id 0 enumeration. After the nodes come Root listing "Image Size" cleaned
// to ImageSize, one section per category with features in the order added, and finally the port.
TEST(ParameterInfoBuilderXML, WritesTheWholeDocumentOfASmallTree) {
    ParameterInfoTable table(1);
    ParameterInfoNode* image = table.addCategory(0, nullptr, "Image Size");
    table.addUInt32(image, "Width", "FG_WIDTH", 32, 4096, 32, 7, 2, 1, "pixel", 100, 0);
    ParameterInfoNode* mode = table.addEnumeration(image, "Mode", "FG_MODE", 2, 3, 1, 1, nullptr, 101, 0);
    table.setEnumEntry(mode, 0, "Off", 0, "FG_OFF");
    table.setEnumEntry(mode, 1, "On", 1, "FG_ON");
    table.addString(image, "", "FG_FILE", "*.tcf", 1, 1, 1, "", 102, 0);
    table.addDouble(image, "Frame rate", "FG_FRAMESPERSEC", 0.5, 1000, 0.1, 3, 1, 1, "fps", 103, 0);
    table.addString(image, "Debug file", "FG_DEBUGFILE", "x.raw", 3, 1, 1, "", 104, 0);
    ParameterInfoNode* zero = table.addEnumeration(image, "Zero", "FG_ZERO", 5, 3, 1, 1, nullptr, 0, 0);
    table.setEnumEntry(zero, 0, "Only", 5, "FG_ONLY");
    EXPECT_EQ(buildXml(table), std::string(kHeader) +
                                   "<IntReg Name=\"FG_WIDTH_Reg\">\n"
                                   "<Address>100</Address>\n"
                                   "<Length>4</Length>\n"
                                   "<AccessMode>RW</AccessMode>\n"
                                   "<pPort>DevicePort</pPort>\n"
                                   "<Sign>Signed</Sign>\n"
                                   "<Endianess>LittleEndian</Endianess>\n"
                                   "</IntReg>\n"
                                   "<Integer Name='FG_WIDTH'>\n"
                                   "<Description>Width</Description>\n"
                                   "<pValue>FG_WIDTH_Reg</pValue>\n"
                                   "<Min>32</Min>\n"
                                   "<Max>4096</Max>\n"
                                   "<Inc>32</Inc>\n"
                                   "</Integer>\n\r"
                                   "<Enumeration Name='FG_MODE'>\n"
                                   "<Description>Mode</Description>\n"
                                   "<EnumEntry Name=\"FG_OFF\">\n<Value>0</Value>\n</EnumEntry>\n"
                                   "<EnumEntry Name=\"FG_ON\">\n<Value>1</Value>\n</EnumEntry>\n"
                                   "<pValue>FG_MODE_Reg</pValue>\n"
                                   "</Enumeration>\n\n"
                                   "<IntReg Name=\"FG_MODE_Reg\">\n"
                                   "<Address>101</Address>\n"
                                   "<Length>4</Length>\n"
                                   "<AccessMode>RW</AccessMode>\n"
                                   "<pPort>DevicePort</pPort>\n"
                                   "<Sign>Unsigned</Sign>\n"
                                   "<Endianess>LittleEndian</Endianess>\n"
                                   "</IntReg>\n\r"
                                   "<StringReg Name=\"FG_FILE\">\n"
                                   "<Address>102</Address>\n"
                                   "<Length>4096</Length>\n"
                                   "<AccessMode>RO</AccessMode>\n"
                                   "<pPort>DevicePort</pPort>\n"
                                   "</StringReg>\n\r"
                                   "<FloatReg Name=\"FG_FRAMESPERSEC_Reg\">\n"
                                   "<Address>103</Address>\n"
                                   "<Length>8</Length>\n"
                                   "<AccessMode>RW</AccessMode>\n"
                                   "<pPort>DevicePort</pPort>\n"
                                   "<Endianess>LittleEndian</Endianess>\n"
                                   "</FloatReg>\n"
                                   "<Float Name=\"FG_FRAMESPERSEC\">\n"
                                   "<Description>Frame rate</Description>\n"
                                   "<pValue>FG_FRAMESPERSEC_Reg</pValue>\n"
                                   "<Min>0.5</Min>\n"
                                   "<Max>1000</Max>\n"
                                   "</Float>\n\r"
                                   "<StringReg Name=\"FG_DEBUGFILE\">\n"
                                   "<Description>Debug file</Description>\n"
                                   "<Address>104</Address>\n"
                                   "<Length>4096</Length>\n"
                                   "<AccessMode>RW</AccessMode>\n"
                                   "<pPort>DevicePort</pPort>\n"
                                   "</StringReg>\n\r"
                                   "<Enumeration Name='FG_ZERO'>\n"
                                   "<Description>Zero</Description>\n"
                                   "<EnumEntry Name=\"FG_ONLY\">\n<Value>5</Value>\n</EnumEntry>\n"
                                   "<pValue>FG_ZERO_Reg</pValue>\n"
                                   "</Enumeration>\n\n"
                                   "<IntReg Name=\"FG_ZERO_Reg\">\n"
                                   "<Length>4</Length>\n"
                                   "<AccessMode>RW</AccessMode>\n"
                                   "<pPort>DevicePort</pPort>\n"
                                   "<Sign>Unsigned</Sign>\n"
                                   "<Endianess>LittleEndian</Endianess>\n"
                                   "</IntReg>\n\r"
                                   "<Category Name='Root' NameSpace='Standard' >\n"
                                   "<pFeature>ImageSize</pFeature>\n"
                                   "</Category>\n"
                                   "<Category Name='ImageSize'  >\n"
                                   "<pFeature>FG_WIDTH</pFeature>\n"
                                   "<pFeature>FG_MODE</pFeature>\n"
                                   "<pFeature>FG_FILE</pFeature>\n"
                                   "<pFeature>FG_FRAMESPERSEC</pFeature>\n"
                                   "<pFeature>FG_DEBUGFILE</pFeature>\n"
                                   "<pFeature>FG_ZERO</pFeature>\n"
                                   "</Category>\n"
                                   "<Port Name=\"DevicePort\"></Port>\n"
                                   "</RegisterDescription>\n");
}

// One row of the per-kind table: add fills a fresh category named Cat, present lists fragments
// that must be found in the document, and absent lists fragments that must not.
struct NodeCase {
    const char* label;
    std::function<void(ParameterInfoTable&, ParameterInfoNode*)> add;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

// Each row builds its own tree and checks only fragments, so one kind's layout can change without
// touching the other rows.
TEST(ParameterInfoBuilderXML, WritesEachKindAsItsElements) {
    const NodeCase cases[] = {
        {"signed minimum",
         [](auto& t, auto* p) { t.addInt32(p, "S", "FG_S", -5, 5, 1, 3, 1, 1, "", 1, 0); },
         {"<Min>-5</Min>\n", "<Inc>1</Inc>\n", "<Sign>Signed</Sign>\n"},
         {}},
        {"unsigned maximum",
         [](auto& t, auto* p) { t.addUInt32(p, "U", "FG_U", 0, 4294967295u, 0, 3, 1, 1, "", 1, 0); },
         {"<Max>4294967295</Max>\n</Integer>"},
         {"<Inc>"}},
        {"id 0 has no address",
         [](auto& t, auto* p) { t.addUInt32(p, "U", "FG_U", 0, 1, 1, 3, 1, 1, "", 0, 0); },
         {"<IntReg Name=\"FG_U_Reg\">\n<Length>4</Length>\n"},
         {"<Address>"}},
        {"access modes",
         [](auto& t, auto* p) {
             // The fourth number selects the access mode: 1 is expected as RO, 2 as WO, and 4 as
             // an empty AccessMode element.
             t.addUInt32(p, "A", "FG_RO", 0, 1, 1, 1, 1, 1, "", 1, 0);
             t.addUInt32(p, "A", "FG_WO", 0, 1, 1, 2, 1, 1, "", 2, 0);
             t.addUInt32(p, "A", "FG_NONE", 0, 1, 1, 4, 1, 1, "", 3, 0);
         },
         {"<Address>1</Address>\n<Length>4</Length>\n<AccessMode>RO</AccessMode>",
          "<Address>2</Address>\n<Length>4</Length>\n<AccessMode>WO</AccessMode>",
          "<Address>3</Address>\n<Length>4</Length>\n<AccessMode></AccessMode>"},
         {}},
        {"description escaped or left out",
         [](auto& t, auto* p) {
             // All five XML special characters, each expected back as its entity inside
             // Description.
             t.addUInt32(p, "a<b & \"c\" 'd'", "FG_A", 0, 1, 1, 3, 1, 1, "", 1, 0);
             // A null description gives no Description element, so pValue follows the Integer tag
             // directly.
             t.addUInt32(p, nullptr, "FG_B", 0, 1, 1, 3, 1, 1, "", 2, 0);
         },
         {"<Description>a&lt;b &amp; &quot;c&quot; &apos;d&apos;</Description>\n",
          "<Integer Name='FG_B'>\n<pValue>"},
         {}},
        {"float limits",
         [](auto& t, auto* p) {
             t.addDouble(p, "F", "FG_F", 0.5, 1000000, 0.1, 3, 1, 1, "", 1, 0);
             // One third checks how many digits are kept (twelve significant); infinity is
             // expected as INF. Neither float writes Inc or Sign.
             t.addDouble(p, "G", "FG_G", 1.0 / 3.0, std::numeric_limits<double>::infinity(), 0, 3, 1, 1, "",
                         2, 0);
         },
         {"<FloatReg Name=\"FG_F_Reg\">\n<Address>1</Address>\n<Length>8</Length>\n",
          "<Min>0.5</Min>\n<Max>1000000</Max>\n</Float>\n\r", "<Min>0.333333333333</Min>\n<Max>INF</Max>\n"},
         {"<Inc>", "<Sign>"}},
        {"enumeration entries by value",
         [](auto& t, auto* p) {
             ParameterInfoNode* e = t.addEnumeration(p, "E", "FG_E", 5, 3, 1, 1, "", 1, 0);
             t.setEnumEntry(e, 0, "two", 2, "FG_TWO");
             t.setEnumEntry(e, 1, "zero", 0, "FG_ZERO");
             t.setEnumEntry(e, 2, "one", 1, "FG_ONE");
             // An entry with no symbol is dropped, so value 7 never appears.
             t.setEnumEntry(e, 3, "none", 7, nullptr);
             // Same value as index 2; the later call wins, so FG_ONE must be absent and the
             // entries come out ordered 0, 1, 2.
             t.setEnumEntry(e, 4, "again", 1, "FG_UNO");
         },
         {"<EnumEntry Name=\"FG_ZERO\">\n<Value>0</Value>\n</EnumEntry>\n"
          "<EnumEntry Name=\"FG_UNO\">\n<Value>1</Value>\n</EnumEntry>\n"
          "<EnumEntry Name=\"FG_TWO\">\n<Value>2</Value>\n</EnumEntry>\n<pValue>"},
         {"FG_ONE", "<Value>7</Value>"}},
        {"kinds without a writer and hidden nodes",
         [](auto& t, auto* p) {
             // Arrays, 64-bit integers, FG_HIDDEN (which differs only in the argument before the
             // unit) and a name containing '-' all produce nothing. With nothing written under it,
             // Cat gets neither a section nor a Root entry.
             t.addUInt32Array(p, "L", "FG_LUT", 4, 0, 3, 1, 3, 1, 1, "", 1, 0);
             t.addDoubleArray(p, "D", "FG_DARR", 4, 0, 3, 1, 3, 1, 1, "", 2, 0);
             t.addUInt64(p, "U", "FG_U64", 0, 3, 1, 3, 1, 1, "", 3, 0);
             t.addInt64(p, "I", "FG_I64", 0, 3, 1, 3, 1, 1, "", 4, 0);
             t.addUInt32(p, "H", "FG_HIDDEN", 0, 3, 1, 3, 1, 0, "", 5, 0);
             t.addUInt32(p, "N", "FG_BAD-NAME", 0, 3, 1, 3, 1, 1, "", 6, 0);
         },
         {"<Category Name='Root' NameSpace='Standard' >\n</Category>\n<Port"},
         {"FG_LUT", "FG_DARR", "FG_U64", "FG_I64", "FG_HIDDEN", "FG_BAD", "'Cat'"}},
    };
    for (const NodeCase& c : cases) {
        SCOPED_TRACE(c.label);
        ParameterInfoTable table(1);
        // A new table per row keeps one row's nodes out of another's document; every row hangs its
        // nodes under one top-level category.
        c.add(table, table.addCategory(0, nullptr, "Cat"));
        std::string xml = buildXml(table);
        for (const std::string& text : c.present) EXPECT_NE(xml.find(text), std::string::npos) << text;
        for (const std::string& text : c.absent) EXPECT_EQ(xml.find(text), std::string::npos) << text;
    }
}

// Compares putXmlDecimal with std::to_string on 0, both int64 limits, and, for each power of ten,
// the power, one below it, one below twice it, seven times it plus 3, and one below the next
// power, each with its negative. For example, power 1000 adds 1000, 999, 1999, 7003 and 9999.
TEST(ParameterInfoBuilderXML, IntegersOfEveryDigitCountAreWrittenAsToStringDoes) {
    std::vector<std::int64_t> values = {0, std::numeric_limits<std::int64_t>::max(),
                                        std::numeric_limits<std::int64_t>::min()};
    // Stopping at max/10 keeps 10 * power, the largest value formed, within int64. The last power
    // used is 10^17.
    for (std::int64_t power = 1; power <= std::numeric_limits<std::int64_t>::max() / 10; power *= 10) {
        for (const std::int64_t v : {power, power - 1, 2 * power - 1, 7 * power + 3, 10 * power - 1}) {
            values.push_back(v);
            values.push_back(-v);
        }
    }
    for (const std::int64_t v : values) {
        char text[kXmlDecimalChars];
        // The buffer is not assumed to be zero-terminated; the text is the span up to the returned
        // end pointer.
        const char* end = putXmlDecimal(text, v);
        EXPECT_EQ(std::string(text, static_cast<std::size_t>(end - text)), std::to_string(v)) << v;
    }
    // Through the document: the 32-bit limits of both integer kinds.
    ParameterInfoTable table(1);
    ParameterInfoNode* category = table.addCategory(0, nullptr, "Cat");
    // Through the builder, the int32 minimum must print with its sign and a negative Inc of -100
    // is written as given. The ids 123456789 and -7 must appear as Address values, so the id is
    // written as a signed number.
    table.addInt32(category, "S", "FG_S", std::numeric_limits<std::int32_t>::min(),
                   std::numeric_limits<std::int32_t>::max(), -100, 3, 1, 1, "", 123456789, 0);
    // The uint32 maximum must print as 4294967295, not as a negative number.
    table.addUInt32(category, "U", "FG_U", 10, std::numeric_limits<std::uint32_t>::max(), 99, 3, 1, 1, "", -7,
                    0);
    const std::string xml = buildXml(table);
    EXPECT_NE(xml.find("<Min>-2147483648</Min>\n<Max>2147483647</Max>\n<Inc>-100</Inc>"), std::string::npos);
    EXPECT_NE(xml.find("<Min>10</Min>\n<Max>4294967295</Max>\n<Inc>99</Inc>"), std::string::npos);
    EXPECT_NE(xml.find("<Address>123456789</Address>"), std::string::npos);
    EXPECT_NE(xml.find("<Address>-7</Address>"), std::string::npos);
}

// Each value is both the Min and the Max of its own Float, so one search checks both against
// formatDouble. The values cover signed zero, the smallest subnormal, huge magnitudes, and numbers
// around a change in digit count, such as 999999999999.5 next to 1e12.
TEST(ParameterInfoBuilderXML, FloatLimitsAreWrittenAsTheGeneralConversionWritesThem) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  -1.5,
                                  1e-5,
                                  3.9990234375,
                                  999999999999.0,
                                  999999999999.5,
                                  1e12,
                                  -1e12,
                                  1e15,
                                  123456789012345.0,
                                  9.5e18,
                                  1e300,
                                  -1e300,
                                  std::numeric_limits<double>::denorm_min()};
    // Powers from 1 to 1e12, each with the value one below it and seven times it plus 3, plus
    // their negatives.
    for (double power = 1; power < 1e13; power *= 10) {
        for (const double v : {power, power - 1, 7 * power + 3}) {
            values.push_back(v);
            values.push_back(-v);
        }
    }
    ParameterInfoTable table(1);
    ParameterInfoNode* category = table.addCategory(0, nullptr, "Cat");
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string name = "FG_F" + std::to_string(i);
        // The names FG_F0, FG_F1, ... and ids counted from 1 keep every node distinct and
        // addressed.
        table.addDouble(category, "F", name.c_str(), values[i], values[i], 0, 3, 1, 1, "",
                        static_cast<std::int32_t>(i + 1), 0);
    }
    const std::string xml = buildXml(table);
    for (const double v : values) {
        const std::string text = orbi::textfile::formatDouble(v);
        EXPECT_NE(xml.find("<Min>" + text + "</Min>\n<Max>" + text + "</Max>"), std::string::npos) << text;
    }
}

// The expected list comes from std::map, which orders by value and keeps the symbol set last for a
// repeated value. In "close, out of order, repeated", 4 is given by FG_V1 and then FG_V5, and 5 by
// FG_V0 and then FG_V8, so the list runs 0, 4 (FG_V5), 5 (FG_V8), 9, 10, 20, 50, 63. The kMin and
// kMax rows put tight spreads at both ends of int32, and "wide" mixes both limits.
TEST(ParameterInfoBuilderXML, EntriesOfAnySpreadAreWrittenByValueTheLastOfAValueCounting) {
    struct Case {
        const char* label;
        std::vector<std::int32_t> values;
    };
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const Case cases[] = {
        {"increasing", {-3, 0, 1, 5, 900}},
        {"close, out of order, repeated", {5, 4, 50, 10, 20, 4, 0, 63, 5, 9}},
        {"close around the lowest value", {kMin + 2, kMin, kMin + 1, kMin}},
        {"close around the highest value", {kMax, kMax - 3, kMax - 1, kMax}},
        {"wide", {1000000, -7, 3, 1000000, kMin, kMax, 0, -7}},
        {"one", {42}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ParameterInfoTable table(1);
        const auto count = static_cast<std::int32_t>(c.values.size());
        ParameterInfoNode* e = table.addEnumeration(table.addCategory(0, nullptr, "Cat"), "E", "FG_E",
                                                    count + 1, 3, 1, 1, "", 1, 0);
        std::map<std::int32_t, std::string> expected;
        for (std::int32_t i = 0; i < count; ++i) {
            const std::string symbol = "FG_V" + std::to_string(i);
            table.setEnumEntry(e, i, "v", c.values[i], symbol.c_str());
            expected[c.values[i]] = symbol;
        }
        // An entry without a symbol is left out, whatever its value.
        table.setEnumEntry(e, count, "none", -1000, nullptr);
        std::string entries;
        for (const auto& [value, symbol] : expected) {
            entries += "<EnumEntry Name=\"" + symbol + "\">\n<Value>" + std::to_string(value) +
                       "</Value>\n</EnumEntry>\n";
        }
        const std::string xml = buildXml(table);
        EXPECT_NE(xml.find("<Description>E</Description>\n" + entries + "<pValue>"), std::string::npos)
            << xml;
    }
}

// Six enumerations share one table; most repeat the previous one's values, one differs in a single
// value, one lacks the last entry and one has a symbol missing. Each must still be written with
// its own symbols. In the third list, entry 1 has no symbol, so value 4 still comes from entry 4
// as FG_E2_4. In the sixth list, with no entry 4, value 4 is FG_E5_1.
TEST(ParameterInfoBuilderXML, EnumerationsRepeatingTheValuesOfOneBeforeAreWrittenByTheirOwnEntries) {
    struct List {
        std::vector<std::int32_t> values;
        std::int32_t withoutSymbol;  // index of an entry left without a symbol, or -1
    };
    const List lists[] = {
        {{5, 4, 50, 10, 4}, -1}, {{5, 4, 50, 10, 4}, -1}, {{5, 4, 50, 10, 4}, 1},
        {{5, 4, 50, 60, 4}, -1}, {{5, 4, 50, 10, 4}, -1}, {{5, 4, 50, 10}, -1},
    };
    ParameterInfoTable table(1);
    ParameterInfoNode* category = table.addCategory(0, nullptr, "Cat");
    std::vector<std::string> expected;
    for (std::size_t n = 0; n < std::size(lists); ++n) {
        const List& list = lists[n];
        const std::string name = "FG_E" + std::to_string(n);
        const auto count = static_cast<std::int32_t>(list.values.size());
        ParameterInfoNode* e = table.addEnumeration(category, "E", name.c_str(), count, 3, 1, 1, "",
                                                    static_cast<std::int32_t>(n + 1), 0);
        std::map<std::int32_t, std::string> byValue;
        for (std::int32_t i = 0; i < count; ++i) {
            const std::string symbol = name + "_" + std::to_string(i);
            const bool given = i != list.withoutSymbol;
            table.setEnumEntry(e, i, "v", list.values[i], given ? symbol.c_str() : nullptr);
            if (given) byValue[list.values[i]] = symbol;
        }
        std::string entries = "<Enumeration Name='" + name + "'>\n<Description>E</Description>\n";
        for (const auto& [value, symbol] : byValue) {
            entries += "<EnumEntry Name=\"" + symbol + "\">\n<Value>" + std::to_string(value) +
                       "</Value>\n</EnumEntry>\n";
        }
        expected.push_back(entries + "<pValue>");
    }
    // Twice from one builder: each build works its orders out afresh.
    ParameterInfoBuilderXML builder(&table, "Velmora", 0);
    for (int build = 0; build < 2; ++build) {
        // build() returns an XmlText whose view is searched; the second pass must find the same
        // fragments.
        const XmlText xml = builder.build();
        for (const std::string& entries : expected)
            EXPECT_NE(xml.view().find(entries), std::string::npos) << entries;
    }
}

// Entries are written from the state left by the last setEnumEntry call for each index. Index 1
// now holds value 4 with FG_NINE_BYT and index 3 has no symbol, so FG_EIGHT and FG_SIXTEEN_BYTES
// must be gone. The survivors sort by value as 2, 3, 4, and the symbol containing all five special
// characters is escaped inside the Name attribute.
TEST(ParameterInfoBuilderXML, TextsOfEveryLengthAndEntriesGivenAgainAreWrittenAsTheyAreNow) {
    ParameterInfoTable table(1);
    ParameterInfoNode* category = table.addCategory(0, nullptr, "Cat");
    ParameterInfoNode* e = table.addEnumeration(category, "E", "FG_E", 4, 3, 1, 1, "", 1, 0);
    // Symbols around whole eight-byte pieces, one to be escaped.
    table.setEnumEntry(e, 0, "a", 3, "FG_SEVEN");
    table.setEnumEntry(e, 1, "b", 1, "FG_EIGHT");
    table.setEnumEntry(e, 2, "c", 2, "FG_A<B>&C'D\"");
    table.setEnumEntry(e, 3, "d", 0, "FG_SIXTEEN_BYTES");
    // Given again: a new value and symbol, then a symbol taken away.
    table.setEnumEntry(e, 1, "b", 4, "FG_NINE_BYT");
    table.setEnumEntry(e, 3, "d", 0, nullptr);
    const std::string xml = buildXml(table);
    EXPECT_NE(
        xml.find("<Enumeration Name='FG_E'>\n<Description>E</Description>\n"
                 "<EnumEntry Name=\"FG_A&lt;B&gt;&amp;C&apos;D&quot;\">\n<Value>2</Value>\n</EnumEntry>\n"
                 "<EnumEntry Name=\"FG_SEVEN\">\n<Value>3</Value>\n</EnumEntry>\n"
                 "<EnumEntry Name=\"FG_NINE_BYT\">\n<Value>4</Value>\n</EnumEntry>\n<pValue>"),
        std::string::npos)
        << xml;
    EXPECT_EQ(xml.find("FG_EIGHT"), std::string::npos);
    EXPECT_EQ(xml.find("FG_SIXTEEN_BYTES"), std::string::npos);
    // The text handed over is the same document with a zero after it.
    const XmlText text = ParameterInfoBuilderXML(&table, "Velmora", 0).build();
    EXPECT_EQ(text.view(), xml);
    EXPECT_EQ(text.data()[text.size()], '\0');
    EXPECT_EQ(XmlText().view(), "");
    // Symbols of every length over a few whole pieces.
    constexpr std::int32_t kLongest = 3 * static_cast<std::int32_t>(kKeptTextPiece) + 1;
    // Added to the same table with id 2, so the earlier enumeration is built alongside it.
    ParameterInfoNode* lengths = table.addEnumeration(category, "L", "FG_L", kLongest, 3, 1, 1, "", 2, 0);
    std::string entries;
    for (std::int32_t length = 1; length <= kLongest; ++length) {
        const std::string symbol = "S" + std::string(static_cast<std::size_t>(length - 1), 'x');
        table.setEnumEntry(lengths, length - 1, "l", length, symbol.c_str());
        entries += "<EnumEntry Name=\"" + symbol + "\">\n<Value>" + std::to_string(length) +
                   "</Value>\n</EnumEntry>\n";
    }
    EXPECT_NE(buildXml(table).find("<Description>L</Description>\n" + entries + "<pValue>"),
              std::string::npos);
}

// toXmlName merges "Image Format" and "Image-Format!" into one ImageFormat section, and "2D
// Trigger" loses its leading digit to become DTrigger. Nested, though a child of Image Format, is
// listed directly under Root with its own section. The category named "Direct Register Access" is
// skipped together with its parameter, so neither the feature nor the cleaned name appears.
TEST(ParameterInfoBuilderXML, GroupsFeaturesBySanitisedCategoryAndSkipsDirectRegisterAccess) {
    ParameterInfoTable table(1);
    ParameterInfoNode* first = table.addCategory(0, nullptr, "Image Format");
    ParameterInfoNode* nested = table.addCategory(0, first, "Nested");
    ParameterInfoNode* second = table.addCategory(0, nullptr, "Image-Format!");
    ParameterInfoNode* registers = table.addCategory(0, nullptr, "Direct Register Access");
    ParameterInfoNode* newest = table.addCategory(0, nullptr, "2D Trigger");
    table.addUInt32(first, "A", "FG_A", 0, 1, 1, 3, 1, 1, "", 1, 0);
    table.addUInt32(nested, "N", "FG_N", 0, 1, 1, 3, 1, 1, "", 2, 0);
    table.addUInt32(second, "B", "FG_B", 0, 1, 1, 3, 1, 1, "", 3, 0);
    table.addUInt32(registers, "R", "DRA_REGISTER", 0, 1, 1, 3, 1, 1, "", 1000001, 0);
    table.addUInt32(newest, "T", "FG_T", 0, 1, 1, 3, 1, 1, "", 4, 0);
    std::string xml = buildXml(table);
    const std::string categories =
        "<Category Name='Root' NameSpace='Standard' >\n"
        "<pFeature>DTrigger</pFeature>\n<pFeature>ImageFormat</pFeature>\n<pFeature>Nested</pFeature>\n"
        "</Category>\n"
        "<Category Name='DTrigger'  >\n<pFeature>FG_T</pFeature>\n</Category>\n"
        "<Category Name='ImageFormat'  >\n<pFeature>FG_B</pFeature>\n<pFeature>FG_A</pFeature>\n</Category>\n"
        "<Category Name='Nested'  >\n<pFeature>FG_N</pFeature>\n</Category>\n";
    EXPECT_NE(xml.find(categories), std::string::npos) << xml;
    EXPECT_EQ(xml.find("DRA_REGISTER"), std::string::npos);
    EXPECT_EQ(xml.find("DirectRegisterAccess"), std::string::npos);
    // Newest top-level category first; the first node follows the header directly.
    EXPECT_EQ(xml.find("<IntReg Name=\"FG_T_Reg\">"), std::string(kHeader).size());
    // The newer Image-Format! is walked before Image Format, which puts FG_B ahead of FG_A in the
    // shared section. Inside Image Format, Nested was added before FG_A and is written before it.
    EXPECT_LT(xml.find("FG_B_Reg"), xml.find("FG_N_Reg"));
    EXPECT_LT(xml.find("FG_N_Reg"), xml.find("FG_A_Reg"));
}

// Each of the 300 categories appears twice, as "Group c" and "Group-c ", both cleaning to Groupc.
// The expected Root runs from Group299 down to Group0 and then the empty name from "!!!". Each
// section lists FG_Ac before FG_Bc because "Group c" is the newer of the pair.
TEST(ParameterInfoBuilderXML, ManyCategoriesKeepTheirOrderAndShareByCleanedName) {
    // Top-level categories are walked newest first, so the one added last opens the document.
    constexpr int kCategories = 300;
    ParameterInfoTable table(1);
    std::string expectedRoot = "<Category Name='Root' NameSpace='Standard' >\n";
    std::string expectedSections;
    // The expected text is built from the highest index down, matching the newest-first walk.
    for (int c = kCategories - 1; c >= 0; --c) {
        const std::string clean = "Group" + std::to_string(c);
        expectedRoot += "<pFeature>" + clean + "</pFeature>\n";
        expectedSections += "<Category Name='" + clean + "'  >\n<pFeature>FG_A" + std::to_string(c) +
                            "</pFeature>\n<pFeature>FG_B" + std::to_string(c) + "</pFeature>\n</Category>\n";
    }
    // The empty-named category still gets a Root entry and a section with Name=''.
    expectedRoot += "<pFeature></pFeature>\n";
    expectedSections += "<Category Name=''  >\n<pFeature>FG_BANG</pFeature>\n</Category>\n";
    // "!!!" cleans to nothing; it is added first, so walked last.
    table.addUInt32(table.addCategory(0, nullptr, "!!!"), "X", "FG_BANG", 0, 1, 1, 3, 1, 1, "", 1, 0);
    std::vector<ParameterInfoNode*> second;
    for (int c = 0; c < kCategories; ++c) {
        // "Group-7 " written after "Group 7" (older, walked later) still lands in "Group7".
        second.push_back(table.addCategory(0, nullptr, ("Group-" + std::to_string(c) + " ").c_str()));
        ParameterInfoNode* first = table.addCategory(0, nullptr, ("Group " + std::to_string(c)).c_str());
        table.addUInt32(first, "A", ("FG_A" + std::to_string(c)).c_str(), 0, 1, 1, 3, 1, 1, "", 2, 0);
    }
    // The B parameters are added only after every category exists, yet they must still follow
    // FG_Ac, so category walk order, not the order parameters were added, decides placement.
    for (int c = 0; c < kCategories; ++c)
        table.addUInt32(second[c], "B", ("FG_B" + std::to_string(c)).c_str(), 0, 1, 1, 3, 1, 1, "", 3, 0);
    const std::string xml = buildXml(table);
    EXPECT_NE(xml.find(expectedRoot + "</Category>\n" + expectedSections +
                       "<Port Name=\"DevicePort\"></Port>\n</RegisterDescription>\n"),
              std::string::npos)
        << xml.substr(xml.find("<Category Name='Root'"));
}

// Traced examples of toXmlName. "1st Value" becomes "stValue" and "12abc" becomes "2abc", so one
// leading digit is dropped; "_x_1" loses its leading underscore. Spaces, punctuation and byte 0xB5
// are removed, and "!!!" yields an empty name.
TEST(ParameterInfoBuilderXML, NamesAndTextsAreMadeFitForXml) {
    struct Case {
        std::string in, name;
    };
    for (const Case& c : {Case{"Direct ZO Access", "DirectZOAccess"},
                          {"1st Value", "stValue"},
                          {"12abc", "2abc"},
                          {"_x_1", "x_1"},
                          {"!!!", ""},
                          {"a\xB5z", "az"}}) {
        EXPECT_EQ(toXmlName(c.in), c.name) << c.in;
    }
    // For escapeXml, a lone byte that is not valid UTF-8 is converted as a single-byte character,
    // and valid two- and four-byte sequences pass through. A cut three-byte sequence is converted
    // byte by byte, control characters other than tab become U+FFFD, and the five special
    // characters become entities.
    for (const Case& c : {Case{"\xB5"
                               "A",
                               "\xC2\xB5"
                               "A"},  // Latin-1 micro sign
                          {"\xC2\xB5"
                           "A",
                           "\xC2\xB5"
                           "A"},                                     // already UTF-8
                          {"\x80", "\xE2\x82\xAC"},                  // Windows-1252 euro sign
                          {"\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},      // cut sequence
                          {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // four bytes
                          {"a\x01z\tq", "a\xEF\xBF\xBDz\tq"},        // control characters
                          {"<&>\"'", "&lt;&amp;&gt;&quot;&apos;"}}) {
        EXPECT_EQ(escapeXml(c.in), c.name) << c.in;
        // The same inside longer plain runs, at every place of an eight-byte word and beyond it.
        for (std::size_t before = 0; before < 18; ++before) {
            // Head and tail always total 23 bytes, so the case text starts at offsets 0 to 17 with
            // plain text on both sides.
            const std::string head(before, 'p'), tail(23 - before, 'q');
            EXPECT_EQ(escapeXml(head + c.in + tail), head + c.name + tail) << before << " " << c.in;
        }
    }
    // Letters, digits, spaces, tab and newline must come back unchanged.
    const std::string plain = "FG_TRIGGER_MODE 0123456789 (tab\there) line\nend";
    EXPECT_EQ(escapeXml(plain), plain);
    ParameterInfoTable table(1);
    // The shared sample tree goes through a real build, so a converted description must reach the
    // document as UTF-8.
    formats_test::fillSampleTree(table);
    std::string xml = buildXml(table);
    EXPECT_NE(xml.find("<Description>Current in \xC2\xB5"
                       "A</Description>"),
              std::string::npos);
}

// A category with no parameters yields no section and no Root entry, but the header, an empty
// Root, the port and the closing tag are still written.
TEST(ParameterInfoBuilderXML, ATreeOfCategoriesOnlyStillGivesACompleteDocument) {
    ParameterInfoTable table(1);
    table.addCategory(0, nullptr, "Empty");
    EXPECT_EQ(buildXml(table), std::string(kHeader) +
                                   "<Category Name='Root' NameSpace='Standard' >\n</Category>\n"
                                   "<Port Name=\"DevicePort\"></Port>\n</RegisterDescription>\n");
}

#if defined(__GLIBC__)
// The document's memory is taken once, at about its size: grown by doubling it would end up to
// twice the document, and memory much larger than the document costs its pages at every build.
TEST(ParameterInfoBuilderXML, DocumentMemoryIsSizedOnceToTheTree) {
    // Each case adds 2000 nodes, starting a new "Category <x>" every 100th node and otherwise
    // using table.topLevel(0). The cases cover numbers of every width, float ids from 1000000,
    // descriptions and category names that need escaping or cleaning, and strings without a
    // description, so the size estimate must hold for each.
    const struct {
        const char* label;
        std::function<void(ParameterInfoTable&, ParameterInfoNode*, int)> add;
    } cases[] = {
        {"integers of every width",
         [](auto& t, auto* p, int n) {
             // The int32 minimum as Min and n as Max, so the width of Max grows with n.
             t.addInt32(p, "Offset", ("FG_OFFSET_" + std::to_string(n)).c_str(), -2147483647 - 1, n, n % 3, 3,
                        1, 1, "", n + 1, 0);
         }},
        {"floats",
         [](auto& t, auto* p, int n) {
             t.addDouble(p, "Rate", ("FG_RATE_" + std::to_string(n)).c_str(), 1.0 / (n + 3), 1e6 + n, 0, 3, 1,
                         1, "", 1000000 + n, 0);
         }},
        {"enumerations",
         [](auto& t, auto* p, int n) {
             ParameterInfoNode* e = t.addEnumeration(
                 p, "Mode & more", ("FG_MODE_" + std::to_string(n)).c_str(), 6, 3, 1, 1, "", n, 0);
             for (int i = 0; i < 6; ++i)
                 t.setEnumEntry(e, i, "Entry", 5 - i, ("FG_ENTRY_" + std::to_string(i)).c_str());
         }},
        {"strings without a description",
         [](auto& t, auto* p, int n) {
             t.addString(p, nullptr, ("FG_FILE_" + std::to_string(n)).c_str(), "*.tcf", 3, 1, 1, "", n, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ParameterInfoTable table(1);
        for (int n = 0; n < 2000; ++n)
            c.add(table, n % 100 == 0 ? table.addCategory(0, nullptr, "Category <x>") : table.topLevel(0), n);
        const XmlText xml = ParameterInfoBuilderXML(&table, "Velmora", 0).build();
        // malloc_usable_size needs data() to point at the start of a malloc'd block. The bounds
        // require room for at least the terminating zero and less than a quarter plus 8192 bytes
        // beyond the text.
        const std::size_t memory = malloc_usable_size(const_cast<char*>(xml.data()));
        EXPECT_GT(memory, xml.size());
        EXPECT_LT(memory, xml.size() + xml.size() / 4 + 8192) << xml.size();
    }
}
#endif

}  // namespace
