// Configuration files as a loader meets them: the header checks, then every key reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/config_file.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Computed on the first input only, so every later input overwrites the same file.
    static const std::string path = orbi::fuzz::inputPath("config", ".tcf");
    // An input whose file could not be written whole is skipped rather than read from a partial
    // copy.
    if (!orbi::fuzz::writeInput(path, data, size)) return 0;
    const char* kPath = path.c_str();

    Fg_ConfigFileParser parser(nullptr, kPath, true);
    char text[Fg_ConfigFileParser::kValueBufferSize];
    for (const char* key : {"Hersteller", "Typ", "Version"}) parser.parseKeyFromLine(key, text, sizeof text);
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    double real = 0;
    parser.parseIntKeyFromHeader("AktivePort", &i32);
    // The empty and one-letter keys sit beside real port keys so that lookups of unusual keys are
    // reached too.
    for (const char* key : {"FG_WIDTH", "FG_FRAMESPERSEC", "FG_DEBUGFILE", "A", ""}) {
        // Each key goes through every integer width and the double reader, so every typed reader
        // meets the same line.
        parser.parseIntKeyFromPort(0, key, &i32);
        parser.parseIntKeyFromPort(0, key, &i64);
        parser.parseIntKeyFromPort(0, key, &u64);
        parser.parseDoubleKeyFromPort(0, key, &real);
        parser.parseKeyFromPort(0, key, text, sizeof text);
        // Port 1 and an 8-byte size pass another section number and a limit that longer values
        // exceed.
        parser.parseKeyFromPort(1, key, text, 8);
    }
    return 0;
}
