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
    for (; end - begin >= 8; begin += 8) {
        const std::uint64_t found = holdsByte(loadWord(begin), c);
        if (found == 0) continue;
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        // The first character is the lowest byte, and the lowest flag is always a true one.
        return begin + __builtin_ctzll(found) / 8;
#else
        break;
#endif
    }
    while (begin != end && *begin != c) ++begin;
    return begin;
}

inline std::uint32_t loadHalfWord(const char* text) {
    std::uint32_t half = 0;
    std::memcpy(&half, text, 4);
    return half;
}

// True when the length characters at a and b are the same. The last word is compared where it
// ends with the text, over characters already compared when the length is no multiple of eight.
inline bool sameBytes(const char* a, const char* b, std::size_t length) {
    if (length >= 8) {
        for (std::size_t at = 0; at + 8 < length; at += 8) {
            if (loadWord(a + at) != loadWord(b + at)) return false;
        }
        return loadWord(a + length - 8) == loadWord(b + length - 8);
    }
    if (length >= 4) {
        return loadHalfWord(a) == loadHalfWord(b) &&
               loadHalfWord(a + length - 4) == loadHalfWord(b + length - 4);
    }
    for (; length != 0; --length, ++a, ++b) {
        if (*a != *b) return false;
    }
    return true;
}

}  // namespace orbi::textfile
