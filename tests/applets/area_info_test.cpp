// Info of the three area-scan deliverables, answered from their definitions.
#include "applets/area/area_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "applets/area/node_table.h"
#include "deliverables/Durnast/durnast_tables.h"
#include "deliverables/Tresquin/tresquin_tables.h"
#include "deliverables/Velmora/velmora_tables.h"
#include "framework/error_codes.h"

using namespace orbi::area;

namespace {

// One deliverable's expected answers. The hex notes name the info codes under which colour,
// channels and description are checked.
struct InfoCase {
    const char* name;
    const AreaAppletDefinition& (*definition)();
    std::int32_t colour;      // 0x350
    std::int32_t channels;    // 0x1260
    const char* description;  // 0x1000
    const char* tags;
    const char* buildVersion;
    const char* firstIdentifier;
    const char* secondIdentifier;
    // A format name this deliverable resolves to ownValue; foreignFormat is another deliverable's
    // name that it must reject.
    const char* ownFormat;  // an enumeration name of its own
    std::int32_t ownValue;
    const char* foreignFormat;  // one of another deliverable
    // How many names the 0x1100 lookup is checked with: every enumNames row plus both format
    // tables of the tree.
    std::size_t enumNames;
};

// clang-format off
const InfoCase infoCases[] = {
    {"Velmora", orbi::velmora::definition, 0, 10,
     "Capsetta with support of Vantrex technology, 14 bit image processing (per color component), white balancing and "
     "lookup table for one CoaXPress Bayer area scan camera with 1 port (12.5 Gbps) and supported transfer speed of "
     "CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).",
     "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cxp,lag=1",
     "2.1.2.5.20180718.125502", "3c9e7a10-5b42-4d8f-9e61-0a7d2c4b8f15", "b81f4d26-07ac-4e93-8b5d-6e2f90c1a374",
     "BayerGR8", 785, "RGB8", 116},
    {"Tresquin", orbi::tresquin::definition, 1, 10,
     "Capsetta with support of Vantrex technology, 16 bit image processing (per color component), white balancing and "
     "lookup table(up to 14 Bit) for one CoaXPress RGB area scan camera with 1 port (25 Gbps) and supported transfer "
     "speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).",
     "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cxp,lag=1",
     "2.1.2.5.20180718.125633", "6d02e5b8-9f31-47c6-a2e8-13bc57f940d6", "f4a7c913-2e68-4b05-9d7f-80e6b3a21c59", "RGB8",
     1025, "BayerGR8", 105},
    {"Durnast", orbi::durnast::definition, 0, 9,
     "Capsetta with support of Vantrex technology, 16 bit image processing, lookup table for one CoaXPress Gray area "
     "scan camera with 1 port (12.5 Gbps) and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).",
     "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cxp,lag=1",
     "2.1.2.5.20180718.125548", "0e5b8c27-d493-4a1f-b6c0-7f21e9d48a3b", "92c6f0a1-4b7e-45d8-8a39-c5e1076bd3e7",
     "Mono16", 261, "FG_COL24", 105},
};
// clang-format on

class AreaInfo : public ::testing::TestWithParam<InfoCase> {
protected:
    // Calls areaInfo on the current case's definition. value and pointer are the optional outputs
    // and stay null unless a test passes them.
    std::int32_t info(std::int32_t code, std::int32_t index = 0, std::int32_t subIndex = 0,
                      void* value = nullptr, const char** pointer = nullptr) {
        return areaInfo(GetParam().definition(), code, index, subIndex, value, pointer);
    }
    // Queries a text code and expects result 0. It returns the string the pointer output was set
    // to, or "<null>" when it stays null, so a mismatch prints readably.
    std::string text(std::int32_t code) {
        const char* pointer = nullptr;
        EXPECT_EQ(0, info(code, 0, 0, nullptr, &pointer));
        return pointer != nullptr ? pointer : "<null>";
    }
};

// Each constant code must return its answer as the result and leave both outputs alone, even with
// nonzero indices; the 77 and "untouched" sentinels reveal any write. Code 0x900 instead writes 0
// into value, while 0x999 and 0x1080 give ERR_NOT_IMPLEMENTED.
TEST_P(AreaInfo, ConstantAnswers) {
    const InfoCase& c = GetParam();
    const struct {
        std::int32_t code;
        std::int32_t result;
    } constants[] = {{0x350, c.colour}, {0x410, 0},       {0x415, 1}, {0x700, 1},    {0x750, 1},
                     {0x760, 1},        {0x800, 0x20001}, {0x870, 0}, {0x880, 1877}, {0x890, 0},
                     {0xa00, 0},        {0xb00, 1},       {0xc00, 0}, {0xd00, 0},    {0x1200, 1}};
    for (const auto& k : constants) {
        std::int32_t value = 77;
        const char* pointer = "untouched";
        EXPECT_EQ(k.result, info(k.code, 3, 4, &value, &pointer)) << std::hex << k.code;
        EXPECT_EQ(77, value) << std::hex << k.code;
        EXPECT_STREQ("untouched", pointer) << std::hex << k.code;
    }
    std::int32_t value = 77;
    EXPECT_EQ(0, info(0x900, 0, 0, &value));
    EXPECT_EQ(0, value);
    EXPECT_EQ(ERR_NOT_IMPLEMENTED, info(0x999, 0, 0, &value));
    EXPECT_EQ(ERR_NOT_IMPLEMENTED, info(0x1080));
}

// Index 0 is the only index these codes accept. Codes 0x1210, 0x1220 and 0x1250 ignore subIndex (5
// still gives 1), while 0x1230 and 0x1240 accept only subIndex 0.
TEST_P(AreaInfo, IndexedCapabilities) {
    const InfoCase& c = GetParam();
    EXPECT_EQ(c.channels, info(0x1260, 0));
    EXPECT_EQ(ERR_INVALID_ARGUMENT, info(0x1260, 1));
    for (std::int32_t code : {0x1210, 0x1220, 0x1250}) {
        EXPECT_EQ(1, info(code, 0, 5)) << std::hex << code;
        EXPECT_EQ(ERR_INVALID_ARGUMENT, info(code, 1)) << std::hex << code;
    }
    for (std::int32_t code : {0x1230, 0x1240}) {
        EXPECT_EQ(0, info(code, 0, 0)) << std::hex << code;
        EXPECT_EQ(ERR_INVALID_ARGUMENT, info(code, 0, 1)) << std::hex << code;
        EXPECT_EQ(ERR_INVALID_ARGUMENT, info(code, 1, 0)) << std::hex << code;
    }
}

// Texts come back through the pointer output. The family name and the version are shared by all
// three deliverables; the rest come from the case.
TEST_P(AreaInfo, Texts) {
    const InfoCase& c = GetParam();
    EXPECT_EQ(c.description, text(0x1000));
    EXPECT_EQ("Capsetta:Area", text(0x1010));
    EXPECT_EQ(c.tags, text(0x1020));
    EXPECT_EQ(c.name, text(0x1050));
    EXPECT_EQ("2.1.2.5", text(0x1060));
    EXPECT_EQ(c.buildVersion, text(0x1070));
    EXPECT_EQ(c.firstIdentifier, text(0x413));
    EXPECT_EQ(c.secondIdentifier, text(0x414));
}

// Code 0x411 returns the icon for every index pair tried: its address through pointer and its byte
// size through value, and the bytes start with the PNG signature. Code 0x412 does the same for the
// applet image, and it still returns 0 when both outputs are null.
TEST_P(AreaInfo, ImageAndIconBlocks) {
    const AreaAppletDefinition& definition = GetParam().definition();
    for (std::int32_t index : {0, 1, 7}) {
        std::int32_t size = 0;
        const char* address = nullptr;
        EXPECT_EQ(0, info(0x411, index, index, &size, &address));
        EXPECT_EQ(static_cast<std::int32_t>(definition.icon.size), size);
        ASSERT_EQ(reinterpret_cast<const char*>(definition.icon.data), address);
        EXPECT_EQ(0, std::memcmp(address, "\x89PNG\r\n\x1a\n", 8));
    }
    std::int32_t size = 0;
    const char* address = nullptr;
    EXPECT_EQ(0, info(0x412, 0, 0, &size, &address));
    EXPECT_EQ(static_cast<std::int32_t>(definition.appletImage.size), size);
    ASSERT_EQ(reinterpret_cast<const char*>(definition.appletImage.data), address);
    EXPECT_EQ(0, std::memcmp(address, "orbi-design 1", 13));
    EXPECT_EQ(0, info(0x412));
}

// Code 0x1100 takes the name through the value argument and returns its number. Matching is
// case-sensitive, and a null or empty name, or another deliverable's format, gives
// ERR_INVALID_ARGUMENT.
TEST_P(AreaInfo, EnumerationValuesByExactName) {
    const InfoCase& c = GetParam();
    auto value = [this](const char* name) { return info(0x1100, 0, 0, const_cast<char*>(name)); };
    EXPECT_EQ(4, value("ATM_SOFTWARE"));
    EXPECT_EQ(ERR_INVALID_ARGUMENT, value("atm_software"));
    EXPECT_EQ(2, value("PULSEGEN2"));
    EXPECT_EQ(19, value("TRGINSRC_FRONT_GPI_3"));
    EXPECT_EQ(43, value("NOT_BYPASS_FRONT_GPI_3"));
    EXPECT_EQ(c.ownValue, value(c.ownFormat));
    EXPECT_EQ(ERR_INVALID_ARGUMENT, value(c.foreignFormat));
    EXPECT_EQ(ERR_INVALID_ARGUMENT, info(0x1100, 0, 0, nullptr));
    EXPECT_EQ(ERR_INVALID_ARGUMENT, value(""));

    // Every name of the definition must resolve to the value of its own row. If two groups shared
    // a name with different values, one of them would fail here, and the final count ties the
    // lookup to exactly these rows.
    std::size_t names = 0;
    for (const TableSpan<EnumNameRow>& group : GetParam().definition().enumNames) {
        for (const EnumNameRow& row : group) {
            EXPECT_EQ(row.value, value(row.name)) << row.name;
            ++names;
        }
    }
    // The formats resolve by the constant names of the tree's enumeration entries.
    const orbi::area::AreaTreeOverlay& tree = *GetParam().definition().nodeTable;
    for (const orbi::area::EnumTable* formats : {&tree.pixelFormats, &tree.outputFormats}) {
        for (const orbi::area::EnumTableEntry& entry : *formats) {
            EXPECT_EQ(entry.value, value(entry.constantName)) << entry.constantName;
            ++names;
        }
    }
    EXPECT_EQ(c.enumNames, names);
}

// Before any start, both remembered values read as 0, and the calls still return 0 when the
// outputs are null.
TEST_P(AreaInfo, RememberedValuesBeforeAnyStart) {
    std::int32_t board = 99;
    EXPECT_EQ(0, info(0x1030, 0, 0, &board));
    EXPECT_EQ(0, board);
    // An int32 is written, not a pointer: the word after it stays.
    std::int32_t handle[2] = {99, 77};
    EXPECT_EQ(0, info(0x1040, 0, 0, handle));
    EXPECT_EQ(0, handle[0]);
    EXPECT_EQ(77, handle[1]);
    EXPECT_EQ(0, info(0x1030));
    EXPECT_EQ(0, info(0x1040));
}

// Each instance is named after its deliverable, so failures show which one broke.
INSTANTIATE_TEST_SUITE_P(Deliverables, AreaInfo, ::testing::ValuesIn(infoCases),
                         [](const ::testing::TestParamInfo<InfoCase>& info) { return info.param.name; });

}  // namespace
