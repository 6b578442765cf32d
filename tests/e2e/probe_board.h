// Opens the probe applet library on the simulated board as the SDK library would, and checks
// afterwards that nothing the test started is left open.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "sim/morvik/morvik_sim.h"
#include "sim/tavrin5/host.h"
#include "sim/tavrin5/sim_control.h"
#include "support/platform/os.h"
#include "tests/common/kept_library.h"

// Kept loaded like every applet library the SDK library opens.
inline std::shared_ptr<tavrin5::host::AppletLibrary> probe() {
    return orbi::test::keptLibrary(tavrin5::host::libraryBeside("Probelet"));
}

class ProbeTest : public ::testing::Test {
protected:
    void SetUp() override {
        tavrin5_sim_reset();
        orbi::os::unsetEnv("__ORBI_FORCE_EXTERNAL_HAP");
        orbi::os::unsetEnv("ORBI_ENABLE_DRA");
        boardsBefore = tavrin5_sim_openBoardCount();
        handlesBefore = morvik_sim_openHandleCount();
    }
    void TearDown() override {
        board.reset();
        orbi::os::unsetEnv("__ORBI_FORCE_EXTERNAL_HAP");
        orbi::os::unsetEnv("ORBI_ENABLE_DRA");
        EXPECT_EQ(tavrin5_sim_openBoardCount(), boardsBefore) << "board handle left open";
        EXPECT_EQ(morvik_sim_openHandleCount(), handlesBefore) << "runtime handle left open";
        tavrin5_sim_reset();
    }

    // Opens the board; fails the test when Std_entry refuses.
    tavrin5::host::Board& open(std::uint32_t boardIndex = 1, std::int32_t flags = 0) {
        board = orbi::test::startedBoard(probe(), boardIndex, flags);
        if (board == nullptr) {
            throw std::runtime_error("probe board did not open");
        }
        return *board;
    }

    std::unique_ptr<tavrin5::host::Board> board;
    std::int32_t boardsBefore = 0;
    std::int32_t handlesBefore = 0;
};
