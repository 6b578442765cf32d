// Each area-scan deliverable started through Std_entry on the simulated board: the tree it hands the
// SDK library, its GenApi XML as outside readers see it, and the switchable register and design
// sections.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sim/tavrin5/sim_control.h"
#include "tests/applets/area_board.h"
#include "tests/applets/enumeration_check.h"
#include "tests/applets/exported_parameters_check.h"
#include "tests/framework/formats_genapi_check.h"
#include "tests/framework/formats_test_files.h"

using namespace area_test;
using formats_test::ScratchFile;
using formats_test::writeBytes;

namespace {

// The first call with a null buffer asks only for the size; the second fills a buffer of that
// size. The string is then cut at the first NUL so no trailing zero bytes reach the file.
std::string xmlOf(Board& board) {
    std::uint32_t size = 0;
    EXPECT_EQ(board.fn().Fg_getParameterInfoXML(board.handle(), 0, nullptr, &size), 0);
    std::string xml(size, '\0');
    EXPECT_EQ(board.fn().Fg_getParameterInfoXML(board.handle(), 0, xml.data(), &size), 0);
    xml.resize(xml.find('\0'));
    return xml;
}

class AreaStartup : public ::testing::TestWithParam<std::string> {
protected:
    // Every test must leave the simulator with no board open, so a board that a test fails to
    // close shows up here.
    void TearDown() override { EXPECT_EQ(tavrin5_sim_openBoardCount(), 0); }
};

TEST_P(AreaStartup, StdEntryReturnsAStartedWrapper) {
    // Starts nonzero, so reading 0 afterwards proves openBoard wrote the error.
    std::int32_t error = 1;
    auto board = openBoard(GetParam(), &error);
    ASSERT_NE(board, nullptr) << error;
    EXPECT_EQ(error, 0);
    EXPECT_NE(board->handle()->wrapper, nullptr);
    EXPECT_NE(board->parameterInfo(0), nullptr);
    EXPECT_EQ(board->close(), 0);
}

// The list and the tree agree, and every listed parameter answers through the exports as its
// node says.
TEST_P(AreaStartup, ListedParametersAndTreeNodesAgreeAndAnswer) {
    auto board = openBoard(GetParam(), nullptr, 0);
    ASSERT_NE(board, nullptr);
    expectTreeAndListAgree(*board, {"FG_SENDSOFTWARETRIGGER"});
}

TEST_P(AreaStartup, EnumerationsTakeTheEntriesTheTreeShows) {
    auto board = openBoard(GetParam());
    ASSERT_NE(board, nullptr);
    expectEnumerationsTakeTheirEntries(*board);
}

TEST_P(AreaStartup, GenApiXmlValidatesAndReadsBack) {
    // The test is skipped, not failed, where the schema tools are absent.
    if (!formats_test::haveSchemaTools()) GTEST_SKIP() << formats_test::kSchemaToolsMissing;
    auto board = openBoard(GetParam());
    ASSERT_NE(board, nullptr);
    ScratchFile xml(".xml");
    writeBytes(xml.path(), xmlOf(*board));
    ASSERT_NO_FATAL_FAILURE(formats_test::expectValidGenApi(xml.path()));

#if defined(ORBI_GENAPI_READER)
    int status = 0;
    const std::vector<std::string> lines = formats_test::readWithGenicamLibrary(xml.path(), &status);
    ASSERT_EQ(status, 0);
    std::set<std::string> features;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string what, category, name;
        // Each line the reader prints is split into a kind, a category and a name. Any line of
        // kind "missing" fails the test.
        words >> what >> category >> name;
        EXPECT_NE(what, "missing") << line;
        if (what == "feature") features.insert(name);
    }
    // Every node of a kind the document carries is a feature a reader finds.
    forEachNode(board->parameterInfo(0), [&](const Node& n) {
        // Only these four node kinds are required to appear as features. All other kinds are
        // passed over.
        switch (n.kind) {
            case tavrin5::NODE_UINT32:
            case tavrin5::NODE_ENUMERATION:
            case tavrin5::NODE_STRING:
            case tavrin5::NODE_DOUBLE:
                EXPECT_EQ(features.count(n.name), 1u) << n.name;
                break;
            default:
                break;
        }
    });
#endif
}

TEST_P(AreaStartup, RegisterAndDesignSectionsWithTheSwitchesOn) {
    // Both switches are set before openBoard, so the deliverable sees them while it builds its
    // tree.
    ScopedEnv registers("ORBI_ENABLE_DRA", "yes");
    ScopedEnv design("ORBI_ENABLE_DZOA", "On");
    auto board = openBoard(GetParam());
    ASSERT_NE(board, nullptr);
    const Node* root = board->parameterInfo(0);
    // The two sections are built last, so they head the list.
    ASSERT_STREQ(root->displayName, "Direct ZO Access");
    ASSERT_NE(root->nextTopLevel, nullptr);
    EXPECT_STREQ(root->nextTopLevel->displayName, "Direct Register Access");

    const Node* dra = topLevelCategory(root, "Direct Register Access");
    ASSERT_GT(dra->value.category.childCount, 0);
    for (std::int32_t i = 0; i < dra->value.category.childCount; ++i) {
        const Node& n = *dra->value.category.children[i];
        EXPECT_EQ(std::string(n.name).rfind("DRA_", 0), 0u) << n.name;
        EXPECT_GT(n.id, 1000000);
        // Looking a node's name up through the exports must give back that same node id.
        EXPECT_EQ(board->fn().Fg_getParameterIdByName(board->handle(), n.name), n.id) << n.name;
        EXPECT_EQ(n.unit, nullptr);
    }

    std::size_t designNodes = 0;
    bool readOne = false;
    forEachBelow(*topLevelCategory(root, "Direct ZO Access"), [&](const Node& n) {
        if (n.kind == tavrin5::NODE_CATEGORY) return;
        ++designNodes;
        EXPECT_EQ(std::string(n.name).rfind("DZOA_", 0), 0u) << n.name;
        EXPECT_GT(n.id, 2000000) << n.name;
        // Its id reaches the design parameter through the SDK library.
        if (!readOne && n.kind == tavrin5::NODE_UINT32) {
            std::uint32_t value = 0;
            EXPECT_EQ(board->get(n.id, &value), 0) << n.name;
            readOne = true;
        }
    });
    EXPECT_GT(designNodes, 0u);
    EXPECT_TRUE(readOne);

    // Without schema tools only this validation is left out; the node checks above still ran.
    if (formats_test::haveSchemaTools()) {
        ScratchFile xml(".xml");
        writeBytes(xml.path(), xmlOf(*board));
        formats_test::expectValidGenApi(xml.path());
    }
}

TEST_P(AreaStartup, PixelFrequencyMaximumIsLoweredAfterTheTree) {
    auto board = openBoard(GetParam());
    ASSERT_NE(board, nullptr);
    const Node* frequency = nullptr;
    forEachNode(board->parameterInfo(0), [&](const Node& n) {
        if (n.id == 30106 && n.kind == tavrin5::NODE_DOUBLE) frequency = &n;
    });
    ASSERT_NE(frequency, nullptr);
    // The frequency maximum is compared exactly: 1280.0 for Durnast, 999.9999999999999 for every
    // other deliverable.
    EXPECT_EQ(frequency->value.doubleRange.max, GetParam() == "Durnast" ? 1280.0 : 999.9999999999999);
    EXPECT_EQ(frequency->value.doubleRange.min, 0.0);
}

// Each deliverable name becomes the name of its test instance.
INSTANTIATE_TEST_SUITE_P(Area, AreaStartup, ::testing::ValuesIn(areaDeliverables()),
                         [](const auto& info) { return info.param; });

}  // namespace
