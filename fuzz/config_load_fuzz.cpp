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

namespace {

// Started once, outside the inputs, and never closed: the library stays loaded for the life of
// the process, so that what it keeps until then is neither taken for a leak of the first input nor
// left behind by an unloaded library at exit.
tavrin5::host::Board*& board() {
    static tavrin5::host::Board* started = nullptr;
    return started;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    board() = tavrin5::host::Board::open(tavrin5::host::libraryBeside("Velmora"), 0, 0).release();
    if (board() == nullptr) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavrin5::host::Board* b = board();
    static const std::string input = orbi::fuzz::inputPath("config_load", ".tcf");
    static const std::string output = orbi::fuzz::inputPath("config_load_saved", ".tcf");
    if (!orbi::fuzz::writeInput(input, data, size)) return 0;
    b->fn().Fg_loadConfig(b->handle(), input.c_str());
    if (b->fn().Fg_saveConfig(b->handle(), output.c_str()) != 0) std::abort();
    return 0;
}
