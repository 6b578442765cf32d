#include "tests/e2e/export_table.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

template <typename T>
T readAt(const Bytes& file, std::uint64_t offset) {
    if (offset > file.size() || sizeof(T) > file.size() - offset) {
        throw std::runtime_error("offset beyond the end of the file");
    }
    T value;
    std::memcpy(&value, file.data() + offset, sizeof value);
    return value;
}

std::string stringAt(const Bytes& file, std::uint64_t offset) {
    std::string text;
    while (true) {
        const char c = readAt<char>(file, offset++);
        if (c == '\0') {
            return text;
        }
        text += c;
    }
}

// ELF, both classes, little-endian. Field offsets differ by class; the logic does not.
std::set<std::string> elfExports(const Bytes& file) {
    const bool is64 = readAt<std::uint8_t>(file, 4) == 2;
    const std::uint64_t sectionTable = is64 ? readAt<std::uint64_t>(file, 0x28) : readAt<std::uint32_t>(file, 0x20);
    const std::uint16_t sectionSize = readAt<std::uint16_t>(file, is64 ? 0x3A : 0x2E);
    const std::uint16_t sectionCount = readAt<std::uint16_t>(file, is64 ? 0x3C : 0x30);
    struct Section {
        std::uint32_t type;
        std::uint64_t offset;
        std::uint64_t size;
        std::uint32_t link;
        std::uint64_t entrySize;
    };
    auto section = [&](std::uint32_t index) {
        const std::uint64_t at = sectionTable + std::uint64_t{index} * sectionSize;
        if (is64) {
            return Section{readAt<std::uint32_t>(file, at + 4), readAt<std::uint64_t>(file, at + 0x18),
                           readAt<std::uint64_t>(file, at + 0x20), readAt<std::uint32_t>(file, at + 0x28),
                           readAt<std::uint64_t>(file, at + 0x38)};
        }
        return Section{readAt<std::uint32_t>(file, at + 4), readAt<std::uint32_t>(file, at + 0x10),
                       readAt<std::uint32_t>(file, at + 0x14), readAt<std::uint32_t>(file, at + 0x18),
                       readAt<std::uint32_t>(file, at + 0x24)};
    };
    constexpr std::uint32_t dynamicSymbols = 11;
    std::set<std::string> names;
    for (std::uint32_t i = 0; i < sectionCount; ++i) {
        const Section symbols = section(i);
        if (symbols.type != dynamicSymbols || symbols.entrySize == 0) {
            continue;
        }
        const Section strings = section(symbols.link);
        for (std::uint64_t at = symbols.offset; at + symbols.entrySize <= symbols.offset + symbols.size;
             at += symbols.entrySize) {
            const std::uint32_t name = readAt<std::uint32_t>(file, at);
            const std::uint8_t info = readAt<std::uint8_t>(file, at + (is64 ? 4 : 12));
            const std::uint16_t sectionIndex = readAt<std::uint16_t>(file, at + (is64 ? 6 : 14));
            const unsigned binding = info >> 4;
            const bool global = binding == 1 || binding == 2;
            if (global && sectionIndex != 0) {
                names.insert(stringAt(file, strings.offset + name));
            }
        }
    }
    return names;
}

std::set<std::string> peExports(const Bytes& file) {
    const std::uint32_t header = readAt<std::uint32_t>(file, 0x3C);
    if (readAt<std::uint32_t>(file, header) != 0x00004550u) {
        throw std::runtime_error("no PE signature");
    }
    const std::uint16_t sectionCount = readAt<std::uint16_t>(file, header + 6);
    const std::uint16_t optionalSize = readAt<std::uint16_t>(file, header + 20);
    const std::uint64_t optional = header + 24;
    const bool plus = readAt<std::uint16_t>(file, optional) == 0x20B;
    const std::uint32_t exportRva = readAt<std::uint32_t>(file, optional + (plus ? 112 : 96));
    const std::uint64_t sections = optional + optionalSize;
    auto fileOffset = [&](std::uint32_t rva) -> std::uint64_t {
        for (std::uint16_t i = 0; i < sectionCount; ++i) {
            const std::uint64_t at = sections + std::uint64_t{i} * 40;
            const std::uint32_t virtualSize = readAt<std::uint32_t>(file, at + 8);
            const std::uint32_t virtualAddress = readAt<std::uint32_t>(file, at + 12);
            const std::uint32_t rawOffset = readAt<std::uint32_t>(file, at + 20);
            if (rva >= virtualAddress && rva - virtualAddress < virtualSize) {
                return std::uint64_t{rawOffset} + (rva - virtualAddress);
            }
        }
        throw std::runtime_error("address outside every section");
    };
    std::set<std::string> names;
    if (exportRva == 0) {
        return names;
    }
    const std::uint64_t directory = fileOffset(exportRva);
    const std::uint32_t nameCount = readAt<std::uint32_t>(file, directory + 24);
    const std::uint64_t nameTable = fileOffset(readAt<std::uint32_t>(file, directory + 32));
    for (std::uint32_t i = 0; i < nameCount; ++i) {
        names.insert(stringAt(file, fileOffset(readAt<std::uint32_t>(file, nameTable + std::uint64_t{i} * 4))));
    }
    return names;
}

}  // namespace

std::set<std::string> exportedNames(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot open " + path);
    }
    const Bytes file((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (file.size() >= 4 && file[0] == 0x7F && file[1] == 'E' && file[2] == 'L' && file[3] == 'F') {
        return elfExports(file);
    }
    if (file.size() >= 2 && file[0] == 'M' && file[1] == 'Z') {
        return peExports(file);
    }
    throw std::runtime_error(path + " is neither ELF nor PE");
}
