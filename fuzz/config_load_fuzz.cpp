// Configuration files as an applet loads them: the header checks, every key of the applet's
// section, its setters and the restore of refused values, on a board started once with its
// defaults. Every input is followed by a save, which must succeed whatever the load did.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz/fuzz_input.h"
#include "sim/tavrin5/host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::unique_ptr<tavrin5::host::Board> board =
        tavrin5::host::Board::open(tavrin5::host::libraryBeside("Velmora"), 0, 0);
    if (board == nullptr) std::abort();
    static const std::string input = orbi::fuzz::inputPath("config_load", ".tcf");
    static const std::string output = orbi::fuzz::inputPath("config_load_saved", ".tcf");
    if (!orbi::fuzz::writeInput(input, data, size)) return 0;
    board->fn().Fg_loadConfig(board->handle(), input.c_str());
    if (board->fn().Fg_saveConfig(board->handle(), output.c_str()) != 0) std::abort();
    return 0;
}
