// Configuration files as an applet loads them: the header checks, every key of the applet's
// section, its setters and the restore of refused values, on boards of an area and of both
// line-scan applets, each started once with its defaults. Every input goes to each board (the one
// it names loads it, the others stop at its header) and is followed by a save on each, which must
// succeed whatever the load did.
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
constexpr const char* applets[] = {"Velmora", "Ombrelt", "Kivvel"};
constexpr std::size_t appletCount = sizeof applets / sizeof applets[0];

tavrin5::host::Board** boards() {
    static tavrin5::host::Board* started[appletCount] = {};
    return started;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (std::size_t i = 0; i < appletCount; ++i) {
        // One board index per applet: the simulated SDK keeps each board's design apart.
        boards()[i] = tavrin5::host::Board::open(tavrin5::host::libraryBeside(applets[i]),
                                                 static_cast<std::uint32_t>(i), 0)
                          .release();
        if (boards()[i] == nullptr) std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string input = orbi::fuzz::inputPath("config_load", ".tcf");
    static const std::string output = orbi::fuzz::inputPath("config_load_saved", ".tcf");
    if (!orbi::fuzz::writeInput(input, data, size)) return 0;
    for (std::size_t i = 0; i < appletCount; ++i) {
        tavrin5::host::Board* b = boards()[i];
        b->fn().Fg_loadConfig(b->handle(), input.c_str());
        if (b->fn().Fg_saveConfig(b->handle(), output.c_str()) != 0) std::abort();
    }
    return 0;
}
