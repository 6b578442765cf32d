// Looking through short texts eight characters at a time: keys, values and lines of the text file
// formats are a few words long, where a library call costs more than the work it does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orbi::textfile {

constexpr std::uint64_t kByteOnes = 0x0101010101010101ull;
constexpr std::uint64_t kByteHighs = 0x8080808080808080ull;

inline std::uint64_t loadWord(const char* text) {
    std::uint64_t word = 0;
    std::memcpy(&word, text, 8);
    return word;
}

// Not zero when one of the eight characters of word is c.
inline std::uint64_t holdsByte(std::uint64_t word, char c) {
    const std::uint64_t matches = word ^ (kByteOnes * static_cast<unsigned char>(c));
    return (matches - kByteOnes) & ~matches & kByteHighs;
}

// First c in [begin, end), or end.
inline const char* findByte(const char* begin, const char* end, char c) {
    while (end - begin >= 8 && holdsByte(loadWord(begin), c) == 0) begin += 8;
    while (begin != end && *begin != c) ++begin;
    return begin;
}

// True when the length characters at a and b are the same.
inline bool sameBytes(const char* a, const char* b, std::size_t length) {
    for (; length >= 8; length -= 8, a += 8, b += 8) {
        if (loadWord(a) != loadWord(b)) return false;
    }
    for (; length != 0; --length, ++a, ++b) {
        if (*a != *b) return false;
    }
    return true;
}

}  // namespace orbi::textfile
