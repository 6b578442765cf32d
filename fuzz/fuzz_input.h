// The readers under fuzzing take a file name, so every input goes to a file first: one per fuzzer
// and thread under the temporary folder, outside the working tree the fuzzers run from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/platform/os.h"

namespace orbi::fuzz {

inline std::string inputPath(const std::string& name, const std::string& extension) {
    return (std::filesystem::temp_directory_path() /
            ("orbi_fuzz_" + name + "_" + std::to_string(os::currentThreadId()) + extension))
        .string();
}

// False when the file could not be written whole; the input is then skipped.
inline bool writeInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

}  // namespace orbi::fuzz
