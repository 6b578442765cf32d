// The GenApi document as parties we did not write see it: the schema validator of libxml2 with the
// GenApi 1.0 schema that the distribution's GenICam library carries, and that library's own reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/xml_builder.h"
#include "tests/framework/formats_genapi_check.h"
#include "tests/framework/formats_sample_tree.h"
#include "tests/framework/formats_test_files.h"

using formats_test::ScratchFile;
using formats_test::writeBytes;

namespace {

// Every kind the builder writes, enumerations sharing entry names, a hidden node, and the
// categories it leaves out.
void fillLargeTree(ParameterInfoTable& table) {
    formats_test::fillSampleTree(table);
    ParameterInfoNode* switches = table.addCategory(0, nullptr, "Switches & Modes");
    for (int k = 0; k < 2; ++k) {
        ParameterInfoNode* e = table.addEnumeration(
            switches, k ? "Flash" : "Lamp", k ? "FG_FLASH" : "FG_LAMP", 2, 7, 1, 1, nullptr, 300 + k, 0);
        table.setEnumEntry(e, 0, "On", 1, "FG_ON");
        table.setEnumEntry(e, 1, "Off", k ? 5 : 0, "FG_OFF");
    }
    ParameterInfoNode* registers = table.addCategory(0, nullptr, "Direct Register Access");
    table.addUInt32(registers, "R", "DRA_R", 0, 1, 1, 3, 1, 1, "", 1000001, 0);
    ParameterInfoNode* direct = table.addCategory(0, nullptr, "Direct ZO Access");
    table.addInt32(direct, "Offset", "DZOA_Device1_Offset", -100, 100, 2, 3, 1, 1, "", 2000005, 0);
    table.addDouble(direct, "Gain", "DZOA_Device1_Gain", -1e300, 1e300, 0, 3, 1, 1, "", 2000006, 0);
}

const std::vector<std::string> kLargeTreeAsRead = {
    "category Root",
    "category DirectZOAccess",
    "feature DirectZOAccess DZOA_Device1_Offset integer -100 100 2 Offset",
    "feature DirectZOAccess DZOA_Device1_Gain float -1e+300 1e+300 - Gain",
    "category SwitchesModes",
    "feature SwitchesModes FG_LAMP enumeration - - - Lamp",
    "entry FG_LAMP FG_ON 1",
    "entry FG_LAMP FG_OFF 0",
    "feature SwitchesModes FG_FLASH enumeration - - - Flash",
    "entry FG_FLASH FG_ON 1",
    "entry FG_FLASH FG_OFF 5",
    "category Trigger",
    "feature Trigger FG_CURRENT float 0.5 1000000 - Current in \xC2\xB5"
    "A",
    "feature Trigger FG_DEBUGFILE string - - - Debug file",
    "category Image",
    "feature Image FG_WIDTH integer 32 4096 32 Width",
    "feature Image FG_OFFSET integer -5 5 1 Offset <signed>",
    "feature Image FG_FORMAT enumeration - - - Format",
    "entry FG_FORMAT FG_A 0",
    "entry FG_FORMAT FG_B 1",
    "entry FG_FORMAT FG_C 2",
};

std::string writeDocument(void (*fill)(ParameterInfoTable&), const ScratchFile& file) {
    ParameterInfoTable table(1);
    fill(table);
    std::string xml;
    ParameterInfoBuilderXML builder(&table, "Velmora", 0);
    builder.build(xml);
    writeBytes(file.path(), xml);
    return xml;
}

// The GenICam reader lists enumeration entries in its own order, so its lines are compared sorted.
std::vector<std::string> sorted(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST(GenApiDocument, ValidatesAgainstTheGenApiSchema) {
    if (!formats_test::haveSchemaTools()) GTEST_SKIP() << formats_test::kSchemaToolsMissing;
    ScratchFile xml(".xml");
    writeDocument(fillLargeTree, xml);
    formats_test::expectValidGenApi(xml.path());
}

TEST(GenApiDocument, TheGenicamLibraryReadsBackEveryFeature) {
#if !defined(ORBI_GENAPI_READER)
    GTEST_SKIP() << "built without the GenICam library";
#endif
    ScratchFile xml(".xml");
    writeDocument(fillLargeTree, xml);
    int status = 0;
    std::vector<std::string> lines = sorted(formats_test::readWithGenicamLibrary(xml.path(), &status));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(lines, sorted(kLargeTreeAsRead));
}

// Texts the builder keeps although the schema refuses them, because readers take them as meant:
// a register without address (id 0), an access mode of neither read nor write, and categories
// whose display names leave an empty or digit-led name.
void fillSchemaOutliers(ParameterInfoTable& table) {
    ParameterInfoNode* nameless = table.addCategory(0, nullptr, "!!!");
    table.addUInt32(nameless, "No address", "FG_NOADDRESS", 0, 10, 1, 4, 1, 1, "", 0, 0);
    ParameterInfoNode* digit = table.addCategory(0, nullptr, "_2nd");
    table.addEnumeration(digit, "Empty", "FG_NOENTRIES", 0, 3, 1, 1, "", 7, 0);
}

TEST(GenApiDocument, TextsOutsideTheSchemaAreStillReadAsMeant) {
#if !defined(ORBI_GENAPI_READER)
    GTEST_SKIP() << "built without the GenICam library";
#endif
    ScratchFile xml(".xml");
    std::string text = writeDocument(fillSchemaOutliers, xml);
    ASSERT_NE(text.find("<AccessMode></AccessMode>"), std::string::npos);
    ASSERT_NE(text.find("<Category Name=''  >"), std::string::npos);
    int status = 0;
    EXPECT_EQ(sorted(formats_test::readWithGenicamLibrary(xml.path(), &status)),
              sorted({"category Root", "category 2nd", "feature 2nd FG_NOENTRIES enumeration - - - Empty",
                      "category ", "feature  FG_NOADDRESS integer 0 10 1 No address"}));
    EXPECT_EQ(status, 0);
}

}  // namespace
