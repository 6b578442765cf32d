// Settings files are outside input: load arbitrary bytes with both flag combinations, then read
// back every section's keys and values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "support/ini_settings.h"

namespace {

void exercise(const std::string& path, bool caseSensitive, const std::string& sample) {
    orbi::tools::IniSettings settings(true, caseSensitive);
    settings.set("seed::key", "value");
    if (!settings.load(path, true, caseSensitive)) return;
    settings.load(path, false, !caseSensitive);
    for (const std::string& section : {std::string("seed"), sample}) {
        for (const std::string& key : settings.keysOfSection(section)) {
            bool found = false;
            const std::string value = settings.get(section + "::" + key, &found);
            if (!found) __builtin_trap();  // a listed key must be readable
        }
    }
    settings.get(sample);
    settings.set(sample, sample);

    orbi::tools::IniSettings flat(false, caseSensitive);
    flat.load(path, false, true);
    flat.get(sample);
    if (!flat.keysOfSection(sample).empty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = orbi::fuzz::inputPath("settings", ".ini");
    if (!orbi::fuzz::writeInput(path, data, size)) return 0;

    // A short prefix of the input doubles as a section name and key to look up.
    const std::string sample(reinterpret_cast<const char*>(data), size < 16 ? size : 16);
    exercise(path, true, sample);
    exercise(path, false, sample);
    return 0;
}
