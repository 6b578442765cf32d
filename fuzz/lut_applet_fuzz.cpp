// LUT files as a started applet loads them: each input is the custom LUT file of a grey and of a
// colour deliverable on the simulated board, loaded through the export. A file is either taken,
// with every entry within the table's values, or refused as unreadable with the tables unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "sim/tavrin5/host.h"

namespace {

using tavrin5::host::Board;

constexpr std::int32_t FG_LUT_TYPE = 110017;
constexpr std::int32_t FG_LUT_CUSTOM_FILE = 300000;
constexpr std::int32_t FG_LUT_VALUE = 300001;
constexpr std::int32_t FG_LUT_VALUE_RED = 300009;
constexpr std::int32_t FG_LUT_VALUE_GREEN = 300010;
constexpr std::int32_t FG_LUT_VALUE_BLUE = 300011;
constexpr std::int32_t LUT_TYPE_CUSTOM = 0;
constexpr std::int32_t ERR_FILE_IO = -5001;

struct Applet {
    const char* library;
    std::uint32_t boardIndex;
    std::vector<std::int32_t> valueIds;
    std::uint32_t entries;
    std::uint32_t largest;
    // Started once, with the custom table type chosen, so that every file set is loaded. Never
    // closed: at exit the simulated SDK library's own records may be gone before this is.
    Board* board;

    Board& started() {
        if (board == nullptr) {
            board = Board::open(tavrin5::host::libraryBeside(library), boardIndex, 1).release();
            if (board == nullptr || board->set<std::int32_t>(FG_LUT_TYPE, LUT_TYPE_CUSTOM) != 0)
                __builtin_trap();
        }
        return *board;
    }

    std::vector<std::int32_t> tables() {
        std::vector<std::int32_t> all(valueIds.size() * entries);
        for (std::size_t c = 0; c < valueIds.size(); ++c) {
            tavrin5::host::ParameterArrayAccess block{2, 0, entries, all.data() + c * entries};
            if (started().getRaw(valueIds[c], &block, tavrin5::host::VALUE_TYPE_FIELD_RANGE) != 0)
                __builtin_trap();
        }
        return all;
    }
};

Applet applets[] = {
    {"Durnast", 1, {FG_LUT_VALUE}, 65536, 0xffff, nullptr},
    {"Velmora", 2, {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE}, 16384, 0x3fff, nullptr},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = orbi::fuzz::inputPath("lut_applet", ".lut");
    if (!orbi::fuzz::writeInput(path, data, size)) return 0;
    for (Applet& applet : applets) {
        Board& board = applet.started();
        const std::vector<std::int32_t> before = applet.tables();
        const std::int32_t result = board.set<std::string>(FG_LUT_CUSTOM_FILE, path);
        const std::vector<std::int32_t> after = applet.tables();
        if (result == ERR_FILE_IO) {
            if (after != before) __builtin_trap();
        } else if (result == 0) {
            for (std::int32_t v : after) {
                if (v < 0 || static_cast<std::uint32_t>(v) > applet.largest) __builtin_trap();
            }
        } else {
            __builtin_trap();
        }
    }
    return 0;
}
