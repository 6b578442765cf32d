/*
 * Reads a shared library into memory whole and walks its headers by hand to answer linking
 * questions: which names an ELF or PE file exports, a PE file's export ordinals and import counts
 * per module, and whether an ELF file asks for symbolic binding. Every header field goes through
 * readAt, which checks bounds against the loaded bytes, so a truncated or malformed file ends in
 * std::runtime_error rather than a read past the end. The public functions at the bottom pick the
 * format by its magic bytes; Elf and Pe only locate tables, and the free functions interpret them.
 */
#include "tests/e2e/export_table.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

template <typename T>
T readAt(const Bytes& file, std::uint64_t offset) {
    // The check is written as a subtraction so that offset plus size cannot wrap: with a 10-byte
    // file, a 4-byte read at offset 8 fails because 4 exceeds 10 minus 8.
    if (offset > file.size() || sizeof(T) > file.size() - offset) {
        throw std::runtime_error("offset beyond the end of the file");
    }
    T value;
    // memcpy reads unaligned fields without undefined behaviour; the bytes are taken in host byte
    // order.
    std::memcpy(&value, file.data() + offset, sizeof value);
    return value;
}

std::string stringAt(const Bytes& file, std::uint64_t offset) {
    std::string text;
    while (true) {
        // A string with no terminating zero before the end of the file throws through readAt
        // instead of running on.
        const char c = readAt<char>(file, offset++);
        if (c == '\0') {
            return text;
        }
        text += c;
    }
}

// ELF, both classes, little-endian. Field offsets differ by class; the logic does not.
class Elf {
public:
    struct Section {
        std::uint32_t type;
        std::uint64_t offset;
        std::uint64_t size;
        std::uint32_t link;
        std::uint64_t entrySize;
    };
    static constexpr std::uint32_t dynamicSymbols = 11;
    static constexpr std::uint32_t dynamicSection = 6;

    // Header fields as the ELF standard places them: byte 4 is the class (2 for 64-bit), followed
    // by the section header table offset, entry size and count at class-dependent positions. The
    // object keeps a reference to the bytes, so they must outlive it.
    explicit Elf(const Bytes& file)
        : file_(file),
          is64_(readAt<std::uint8_t>(file, 4) == 2),
          sectionTable_(is64_ ? readAt<std::uint64_t>(file, 0x28) : readAt<std::uint32_t>(file, 0x20)),
          sectionSize_(readAt<std::uint16_t>(file, is64_ ? 0x3A : 0x2E)),
          sectionCount_(readAt<std::uint16_t>(file, is64_ ? 0x3C : 0x30)) {}

    bool is64() const { return is64_; }
    std::uint16_t sectionCount() const { return sectionCount_; }
    Section section(std::uint32_t index) const {
        // Entries are spaced by the entry size the header states, not by a fixed size.
        const std::uint64_t at = sectionTable_ + std::uint64_t{index} * sectionSize_;
        if (is64_) {
            // sh_type, sh_offset, sh_size, sh_link and sh_entsize; in the 32-bit layout below,
            // offset and size are 4-byte words widened to 64 bits.
            return Section{readAt<std::uint32_t>(file_, at + 4), readAt<std::uint64_t>(file_, at + 0x18),
                           readAt<std::uint64_t>(file_, at + 0x20), readAt<std::uint32_t>(file_, at + 0x28),
                           readAt<std::uint64_t>(file_, at + 0x38)};
        }
        return Section{readAt<std::uint32_t>(file_, at + 4), readAt<std::uint32_t>(file_, at + 0x10),
                       readAt<std::uint32_t>(file_, at + 0x14), readAt<std::uint32_t>(file_, at + 0x18),
                       readAt<std::uint32_t>(file_, at + 0x24)};
    }
    // A word of the class's width (tags and values of the dynamic section).
    std::uint64_t word(std::uint64_t offset) const {
        return is64_ ? readAt<std::uint64_t>(file_, offset) : readAt<std::uint32_t>(file_, offset);
    }

private:
    const Bytes& file_;
    bool is64_;
    std::uint64_t sectionTable_;
    std::uint16_t sectionSize_;
    std::uint16_t sectionCount_;
};

std::set<std::string> elfExports(const Bytes& file) {
    const Elf elf(file);
    std::set<std::string> names;
    for (std::uint32_t i = 0; i < elf.sectionCount(); ++i) {
        const Elf::Section symbols = elf.section(i);
        // Only dynamic symbol tables are read; a zero entry size is skipped because the inner loop
        // would never advance.
        if (symbols.type != Elf::dynamicSymbols || symbols.entrySize == 0) {
            continue;
        }
        // A symbol table's link field is the index of the string table that holds its names.
        const Elf::Section strings = elf.section(symbols.link);
        // The bound stops before a partial trailing entry.
        for (std::uint64_t at = symbols.offset; at + symbols.entrySize <= symbols.offset + symbols.size;
             at += symbols.entrySize) {
            const std::uint32_t name = readAt<std::uint32_t>(file, at);
            // st_info and st_shndx sit at 4 and 6 in a 64-bit symbol but at 12 and 14 in a 32-bit
            // one, where value and size come first.
            const std::uint8_t info = readAt<std::uint8_t>(file, at + (elf.is64() ? 4 : 12));
            const std::uint16_t sectionIndex = readAt<std::uint16_t>(file, at + (elf.is64() ? 6 : 14));
            const unsigned binding = info >> 4;
            // Global or weak binding is the high nibble of st_info; local symbols are left out,
            // and section index 0 marks an undefined symbol, which the library imports rather than
            // defines.
            const bool global = binding == 1 || binding == 2;
            if (global && sectionIndex != 0) {
                // The name is an offset into the linked string table; a name seen twice collapses
                // in the set.
                names.insert(stringAt(file, strings.offset + name));
            }
        }
    }
    return names;
}

bool elfBindsSymbolically(const Bytes& file) {
    constexpr std::uint64_t tagSymbolic = 16;  // DT_SYMBOLIC
    constexpr std::uint64_t tagFlags = 30;     // DT_FLAGS
    constexpr std::uint64_t flagSymbolic = 2;  // DF_SYMBOLIC
    const Elf elf(file);
    // Each dynamic entry is a tag followed by a value, both of the class's word width: 16 bytes
    // per entry in 64-bit files, 8 in 32-bit ones.
    const std::uint64_t entrySize = elf.is64() ? 16 : 8;
    for (std::uint32_t i = 0; i < elf.sectionCount(); ++i) {
        const Elf::Section dynamic = elf.section(i);
        if (dynamic.type != Elf::dynamicSection) {
            continue;
        }
        const std::uint64_t end = dynamic.offset + dynamic.size;
        for (std::uint64_t at = dynamic.offset; at + entrySize <= end; at += entrySize) {
            const std::uint64_t tag = elf.word(at);
            // The value starts halfway into the entry, right after the tag.
            const std::uint64_t value = elf.word(at + entrySize / 2);
            if (tag == 0) {
                break;  // DT_NULL ends the list
            }
            if (tag == tagSymbolic || (tag == tagFlags && (value & flagSymbolic) != 0)) {
                return true;
            }
        }
    }
    return false;
}

class Pe {
public:
    explicit Pe(const Bytes& file) : file_(file) {
        // The 4-byte field at 0x3C says where the PE headers begin; the PE signature must be there
        // or construction throws.
        const std::uint32_t header = readAt<std::uint32_t>(file, 0x3C);
        if (readAt<std::uint32_t>(file, header) != 0x00004550u) {
            throw std::runtime_error("no PE signature");
        }
        // The section count sits at +6 and the optional header size at +20 past the signature; the
        // optional header starts at +24, and the section table follows it.
        sectionCount_ = readAt<std::uint16_t>(file, header + 6);
        const std::uint16_t optionalSize = readAt<std::uint16_t>(file, header + 20);
        optional_ = header + 24;
        // 0x20B marks PE32+, whose wider optional header moves the data directories from 96 to 112
        // bytes in and makes import thunks 8 bytes.
        plus_ = readAt<std::uint16_t>(file, optional_) == 0x20B;
        sections_ = optional_ + optionalSize;
    }

    bool plus() const { return plus_; }
    // The address of a data directory entry (0 exports, 1 imports); 0 when absent.
    std::uint32_t directory(std::uint32_t index) const {
        // Directory entries are 8 bytes, address then size; only the address is read, so an entry
        // with an address but zero size still counts as present.
        return readAt<std::uint32_t>(file_, optional_ + (plus_ ? 112 : 96) + std::uint64_t{index} * 8);
    }
    // Finds the 40-byte section header whose virtual range holds the address and adds the distance
    // to that section's raw data offset: address 0x2010 in a section at 0x2000 with raw offset
    // 0x600 gives 0x610.
    std::uint64_t fileOffset(std::uint32_t rva) const {
        for (std::uint16_t i = 0; i < sectionCount_; ++i) {
            const std::uint64_t at = sections_ + std::uint64_t{i} * 40;
            const std::uint32_t virtualSize = readAt<std::uint32_t>(file_, at + 8);
            const std::uint32_t virtualAddress = readAt<std::uint32_t>(file_, at + 12);
            const std::uint32_t rawOffset = readAt<std::uint32_t>(file_, at + 20);
            if (rva >= virtualAddress && rva - virtualAddress < virtualSize) {
                return std::uint64_t{rawOffset} + (rva - virtualAddress);
            }
        }
        throw std::runtime_error("address outside every section");
    }

private:
    const Bytes& file_;
    std::uint16_t sectionCount_ = 0;
    std::uint64_t optional_ = 0;
    std::uint64_t sections_ = 0;
    bool plus_ = false;
};

// Each exported name with its ordinal: the directory's ordinal base plus the name's entry in the
// ordinal table, which runs parallel to the name table.
std::map<std::string, std::uint32_t> peExports(const Bytes& file) {
    const Pe pe(file);
    std::map<std::string, std::uint32_t> ordinals;
    const std::uint32_t exportRva = pe.directory(0);
    if (exportRva == 0) {
        return ordinals;
    }
    const std::uint64_t directory = pe.fileOffset(exportRva);
    // Export directory fields: the ordinal base at +16, the number of names at +24, and the
    // addresses of the name table and the ordinal table at +32 and +36.
    const std::uint32_t base = readAt<std::uint32_t>(file, directory + 16);
    const std::uint32_t nameCount = readAt<std::uint32_t>(file, directory + 24);
    const std::uint64_t nameTable = pe.fileOffset(readAt<std::uint32_t>(file, directory + 32));
    const std::uint64_t ordinalTable = pe.fileOffset(readAt<std::uint32_t>(file, directory + 36));
    for (std::uint32_t i = 0; i < nameCount; ++i) {
        const std::string name =
            stringAt(file, pe.fileOffset(readAt<std::uint32_t>(file, nameTable + std::uint64_t{i} * 4)));
        // Name table entries are 4-byte addresses, ordinal table entries 2-byte indices biased by
        // the base: with base 1, index 23 gives ordinal 24. A repeated name keeps the later
        // ordinal.
        ordinals[name] = base + readAt<std::uint16_t>(file, ordinalTable + std::uint64_t{i} * 2);
    }
    return ordinals;
}

std::map<std::string, ImportedModule> peImports(const Bytes& file) {
    const Pe pe(file);
    std::map<std::string, ImportedModule> modules;
    const std::uint32_t importRva = pe.directory(1);
    if (importRva == 0) {
        return modules;
    }
    // Thunk width and the ordinal flag, the top bit of a thunk, follow PE32 versus PE32+.
    const std::uint64_t thunkSize = pe.plus() ? 8 : 4;
    const std::uint64_t ordinalFlag = pe.plus() ? 1ull << 63 : 1ull << 31;
    // Descriptors of 20 bytes: lookup table, time stamp, forwarder chain, name, address table.
    for (std::uint64_t at = pe.fileOffset(importRva);; at += 20) {
        const std::uint32_t lookup = readAt<std::uint32_t>(file, at);
        const std::uint32_t name = readAt<std::uint32_t>(file, at + 12);
        const std::uint32_t addresses = readAt<std::uint32_t>(file, at + 16);
        // The descriptor list ends with a zero descriptor; only its name and address table fields
        // are tested for that.
        if (name == 0 && addresses == 0) {
            break;
        }
        // Descriptors that name the same module add to one entry.
        ImportedModule& module = modules[stringAt(file, pe.fileOffset(name))];
        // The lookup table is walked when present; a descriptor whose lookup field is 0 falls back
        // to its import address table.
        for (std::uint64_t thunk = pe.fileOffset(lookup != 0 ? lookup : addresses);; thunk += thunkSize) {
            const std::uint64_t entry =
                pe.plus() ? readAt<std::uint64_t>(file, thunk) : readAt<std::uint32_t>(file, thunk);
            if (entry == 0) {
                break;
            }
            // The conditional chooses which counter to increment: a thunk with the ordinal flag
            // set imports by ordinal, any other non-zero thunk by name.
            ++((entry & ordinalFlag) != 0 ? module.byOrdinal : module.byName);
        }
    }
    return modules;
}

Bytes readFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot open " + path);
    }
    // One read of the whole file: a library with debug information runs to tens of megabytes,
    // which a byte-wise iterator takes seconds over in an unoptimised sanitizer build.
    stream.seekg(0, std::ios::end);
    const std::streamoff size = stream.tellg();
    stream.seekg(0, std::ios::beg);
    // tellg gives -1 on failure; the clamp turns that into an empty buffer instead of a huge
    // allocation.
    Bytes bytes(static_cast<std::size_t>(size > 0 ? size : 0));
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        throw std::runtime_error("cannot read " + path);
    }
    return bytes;
}

bool isElf(const Bytes& file) {
    return file.size() >= 4 && file[0] == 0x7F && file[1] == 'E' && file[2] == 'L' && file[3] == 'F';
}

bool isPe(const Bytes& file) {
    // Only the MZ stub is checked here; Pe's constructor then demands the PE signature and throws
    // without it.
    return file.size() >= 2 && file[0] == 'M' && file[1] == 'Z';
}

}  // namespace

std::set<std::string> exportedNames(const std::string& path) {
    const Bytes file = readFile(path);
    if (isElf(file)) {
        return elfExports(file);
    }
    if (isPe(file)) {
        std::set<std::string> names;
        // The ordinals are dropped and only the names kept.
        for (const auto& named : peExports(file)) {
            names.insert(named.first);
        }
        return names;
    }
    throw std::runtime_error(path + " is neither ELF nor PE");
}

std::map<std::string, std::uint32_t> exportOrdinals(const std::string& path) {
    const Bytes file = readFile(path);
    // Ordinals and imports are read from PE files only, so an ELF file throws here instead of
    // yielding an empty map.
    if (!isPe(file)) {
        throw std::runtime_error(path + " is no PE file");
    }
    return peExports(file);
}

std::map<std::string, ImportedModule> importedModules(const std::string& path) {
    const Bytes file = readFile(path);
    if (!isPe(file)) {
        throw std::runtime_error(path + " is no PE file");
    }
    return peImports(file);
}

bool bindsSymbolically(const std::string& path) {
    const Bytes file = readFile(path);
    // Symbolic binding is an ELF property; a PE file throws rather than answering false.
    if (!isElf(file)) {
        throw std::runtime_error(path + " is no ELF file");
    }
    return elfBindsSymbolically(file);
}
