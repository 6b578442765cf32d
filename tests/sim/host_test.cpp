/*
 * Tests the host wrapper that loads a simulated applet library, binds its exports by name and
 * opens boards through them. The fixture resets the simulator and records the open board and
 * runtime handle counts before each test. After the test it checks that both counts are unchanged,
 * so every test must close each board it opens. The tests cover export binding, typed parameter
 * round trips, range errors thrown as AccessError, a failed start and a library that cannot be
 * loaded.
 */
#include "sim/tavrin5/host.h"

#include <gtest/gtest.h>

#include "sim/morvik/morvik_sim.h"
#include "sim/tavrin5/sim_control.h"

namespace {

using tavrin5::host::AccessError;
using tavrin5::host::AppletLibrary;
using tavrin5::host::Board;

class Host : public ::testing::Test {
protected:
    void SetUp() override {
        tavrin5_sim_reset();
        boards = tavrin5_sim_openBoardCount();
        runtimes = morvik_sim_openHandleCount();
        std::string error;
        library = AppletLibrary::open(tavrin5::host::libraryBeside("sim_test_applet"), &error);
        ASSERT_TRUE(library) << error;
    }
    void TearDown() override {
        // Drops the fixture's reference to the library before the open counts are compared.
        library.reset();
        EXPECT_EQ(tavrin5_sim_openBoardCount(), boards);
        EXPECT_EQ(morvik_sim_openHandleCount(), runtimes);
        tavrin5_sim_reset();
    }
    std::shared_ptr<AppletLibrary> library;
    std::int32_t boards = 0;
    std::int32_t runtimes = 0;
};

TEST_F(Host, BindsTheExportsThatTheLibraryHas) {
    const std::vector<std::string> missing = library->missingExports();
    // The test applet defines only 8 of the 32 names, so 24 are reported missing.
    EXPECT_EQ(missing.size(), 32u - 8u);
    EXPECT_NE(library->exports().Std_entry, nullptr);
    // Info is one of the 32 names (index 23), but the test applet lacks it, so its pointer stays
    // null.
    EXPECT_EQ(library->exports().Info, nullptr);
    EXPECT_EQ(tavrin5::host::appletExportNames().size(), 32u);
    EXPECT_EQ(tavrin5::host::appletExportNames()[23], "Info");
    EXPECT_EQ(tavrin5::host::appletExportNames()[31], "Std_entry");
}

TEST_F(Host, DrivesABoardThroughTheExportsAndClosesIt) {
    std::int32_t error = -1;
    std::unique_ptr<Board> board = Board::open(library, 2, 0, &error);
    ASSERT_TRUE(board);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(tavrin5_sim_openBoardCount(), boards + 1);

    EXPECT_EQ(board->getUInt("Device1_Process0_Width"), 1024u);
    board->setUInt("Device1_Process0_Width", 640);
    // Reads board 2's value from the simulator's side, as text, to show the write reached that
    // board.
    EXPECT_EQ(tavrin5::sim::value(2, "Device1_Process0_Width"), "640");
    EXPECT_EQ(board->getInt("Device1_Process0_Mirror"), -1);
    EXPECT_EQ(board->getInt64("Device1_Process0_Offset"), -5);
    EXPECT_EQ(board->getUInt64("Device1_Process0_Counter"), 0x123456789u);
    board->setDouble("Device1_Process0_Gain", 2.25);
    EXPECT_EQ(board->getDouble("Device1_Process0_Gain"), 2.25);
    board->setString("Device1_Process0_File", "a.raw");
    EXPECT_EQ(board->getString("Device1_Process0_File"), "a.raw");
    std::string allocated;
    EXPECT_EQ(board->getAllocated("Device1_Process0_File", &allocated), 0);
    EXPECT_EQ(allocated, "a.raw");
    // getAllocated must leave no simulator string handed out.
    EXPECT_EQ(tavrin5_sim_handedOutStringCount(), 0);
    // Parameters can also be addressed by numeric id instead of by name.
    EXPECT_EQ(board->getUInt(600), 1000000u);

    try {
        // A width of 1 is outside the parameter's range, so setUInt throws with the simulator's
        // code, and lastError keeps that code afterwards.
        board->setUInt("Device1_Process0_Width", 1);
        ADD_FAILURE() << "no AccessError";
    } catch (const AccessError& e) {
        EXPECT_EQ(e.code(), TAVRIN5_SIM_ERR_OUT_OF_RANGE);
    }
    EXPECT_EQ(board->lastError(), TAVRIN5_SIM_ERR_OUT_OF_RANGE);
    EXPECT_THROW(board->getInt("Device1_Process0_Width"), AccessError);
    ASSERT_NE(board->parameterInfo(0), nullptr);

    // The record is kept before close so the test can confirm afterwards that close cleared its
    // wrapper.
    tavrin5::host::BoardRecord* record = board->handle();
    EXPECT_EQ(board->close(), 0);
    EXPECT_EQ(record->wrapper, nullptr);
    EXPECT_FALSE(board->isOpen());
    EXPECT_EQ(tavrin5_sim_openBoardCount(), boards);
}

TEST_F(Host, FailedStartGivesNoBoardAndTheCode) {
    // The injected code makes the next start fail, and open passes that code out through error.
    tavrin5_sim_failNextInit(-77);
    std::int32_t error = 0;
    EXPECT_FALSE(Board::open(library, 0, 0, &error));
    EXPECT_EQ(error, -77);
}

TEST_F(Host, UnloadableLibraryGivesAReason) {
    std::string error;
    EXPECT_FALSE(AppletLibrary::open(tavrin5::host::libraryBeside("NoSuchApplet"), &error));
    EXPECT_NE(error.find("NoSuchApplet"), std::string::npos);
    std::int32_t code = 0;
    // Board::open also takes a library path directly, and reports -1 when that library cannot be
    // loaded.
    EXPECT_FALSE(Board::open(tavrin5::host::libraryBeside("NoSuchApplet"), 0, 0, &code));
    EXPECT_EQ(code, -1);
}

}  // namespace
