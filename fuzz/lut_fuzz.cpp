// LUT files as the lookup-table handlers read them: three channels, or one grey channel.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/lut_file.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = orbi::fuzz::inputPath("lut", ".lut");
    if (!orbi::fuzz::writeInput(path, data, size)) return 0;
    const char* kPath = path.c_str();

    LutFile lut;
    LutChannel red, green, blue, grey;
    lut.readRgbLut(kPath, red, green, blue, 16384);
    lut.readLutChannel(kPath, grey, "[gray]", 65536);
    lut.close();
    return 0;
}
