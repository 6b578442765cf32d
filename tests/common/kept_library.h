// An applet library on the simulated board as the SDK library holds one, and boards started on it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "sim/tavrin5/host.h"
#include "sim/tavrin5/sim_control.h"

namespace orbi::test {

// Loaded once by path and never unloaded, as the SDK library keeps an applet library: its
// process-wide services (logging) live until the process ends, after the static destructors.
// Null, and the test failed, when it cannot be loaded; a later call tries again.
inline std::shared_ptr<tavrin5::host::AppletLibrary> keptLibrary(const std::string& path) {
    static auto* libraries = new std::map<std::string, std::shared_ptr<tavrin5::host::AppletLibrary>>;
    std::shared_ptr<tavrin5::host::AppletLibrary>& library = (*libraries)[path];
    if (library == nullptr) {
        std::string error;
        library = tavrin5::host::AppletLibrary::open(path, &error);
        EXPECT_NE(nullptr, library) << path << ": " << error;
    }
    return library;
}

// Std_entry on the library; fails the test when it does not start.
inline std::unique_ptr<tavrin5::host::Board> startedBoard(
    const std::shared_ptr<tavrin5::host::AppletLibrary>& library, std::uint32_t boardIndex,
    std::int32_t flags) {
    const std::string path = library != nullptr ? library->path() : "(not loaded)";
    std::int32_t error = 12345;
    std::unique_ptr<tavrin5::host::Board> board =
        tavrin5::host::Board::open(library, boardIndex, flags, &error);
    EXPECT_NE(nullptr, board) << path << ": Std_entry failed with " << error;
    EXPECT_EQ(0, error) << path;
    return board;
}

// A deliverable, named by the test's parameter, started on board 0 of a fresh simulated board.
class StartedDeliverable : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        tavrin5_sim_reset();
        board = startedBoard(keptLibrary(tavrin5::host::libraryBeside(GetParam())), 0, 0);
        ASSERT_NE(nullptr, board);
    }
    void TearDown() override { board.reset(); }

    // The red or the only lookup table of the deliverable.
    std::string lutValues() const {
        return board->id("FG_LUT_VALUE_RED") > 0 ? "FG_LUT_VALUE_RED" : "FG_LUT_VALUE";
    }

    std::unique_ptr<tavrin5::host::Board> board;
};

}  // namespace orbi::test
