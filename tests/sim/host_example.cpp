// Loads a deliverable as the SDK does, starts board 0 and writes and reads a parameter.
#include <cstdint>
#include <cstdio>
#include <string>

#include "sim/tavrin5/host.h"

int main() {
    using namespace tavrin5::host;
    std::string why;
    const auto library = AppletLibrary::open(libraryBeside("Velmora"), &why);  // binds the 32 exports
    if (!library) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    std::int32_t error = 0;
    const auto board = Board::open(library, 0, 0, &error);  // Std_entry(0, &error, 0)
    if (!board) {
        std::fprintf(stderr, "Std_entry failed: %d\n", error);
        return 1;
    }
    const std::int32_t width = board->id("FG_WIDTH");  // Fg_getParameterIdByName
    std::uint32_t value = 0;
    if (board->set(width, std::uint32_t{512}) != 0 || board->get(width, &value) != 0) return 1;
    // Each export can be called as the SDK calls it, with the SDK's board record.
    const std::int32_t count = board->fn().Fg_getNrOfParameter(board->handle());
    std::printf("FG_WIDTH = %u, one of %d parameters\n", static_cast<unsigned>(value), count);
    return board->close() == 0 ? 0 : 1;  // Fg_FreeGrabber
}
