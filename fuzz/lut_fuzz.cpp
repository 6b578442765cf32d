// LUT files as the lookup-table handlers read them: three channels, or one grey channel.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/lut_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Outside the working tree: the fuzzers run from the repository's root.
    static const std::string path =
        std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/fuzz_lut_input.lut";
    const char* kPath = path.c_str();
    std::FILE* file = std::fopen(kPath, "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    LutFile lut;
    LutChannel red, green, blue, grey;
    lut.readRgbLut(kPath, red, green, blue, 16384);
    lut.readLutChannel(kPath, grey, "[gray]", 65536);
    lut.close();
    return 0;
}
