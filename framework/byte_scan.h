// Looking through short texts eight characters at a time: keys, values and lines of the text file
// formats are a few words long, where a library call costs more than the work it does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orbi::textfile {

// Whether a word read by loadWord holds the first character in its lowest byte.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr bool kLittleEndianWords = true;
#else
constexpr bool kLittleEndianWords = false;
#endif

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

constexpr std::uint64_t kByteLows = 0x7F7F7F7F7F7F7F7Full;

// The high bit of every one of the eight characters of word that is c, and of no other: unlike
// the flags of holdsByte, every flag is a true one, so that flags can be kept to a part of the word.
inline std::uint64_t byteFlags(std::uint64_t word, char c) {
    const std::uint64_t x = word ^ (kByteOnes * static_cast<unsigned char>(c));
    return ~(((x & kByteLows) + kByteLows) | x | kByteLows);
}

// The bits of the first count characters of a word read by loadWord (all of them from eight on).
inline std::uint64_t firstBytes(std::size_t count) {
    if (count >= 8) return ~std::uint64_t{0};
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return count == 0 ? 0 : ~std::uint64_t{0} << (64 - 8 * count);
#else
    return (std::uint64_t{1} << (8 * count)) - 1;
#endif
}

// Index of the first character of a word read by loadWord that has a flag of byteFlags; flags is
// not zero.
inline std::size_t firstFlagged(std::uint64_t flags) {
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    return static_cast<std::size_t>(__builtin_ctzll(flags)) / 8;
#else
    std::size_t index = 0;
    while ((flags & firstBytes(index + 1)) == 0) ++index;
    return index;
#endif
}

// Bits 0 to 15 tell, in order, which of the sixteen characters at text are one of cs; the words
// version is what processors without sixteen-character compares use.
template <char... cs>
inline std::uint32_t charsMaskWords(const char* text) {
    std::uint32_t mask = 0;
    for (std::size_t half = 0; half < 2; ++half) {
        const std::uint64_t flags = (byteFlags(loadWord(text + 8 * half), cs) | ...);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        // The flag of character i, at bit 8 i + 7, lands on bit 56 + i: the products of the
        // flags reach the top byte once each, and carry nothing into it.
        mask |= static_cast<std::uint32_t>((flags * 0x0002040810204081ull) >> 56) << (8 * half);
#else
        for (std::size_t i = 0; i < 8; ++i) {
            if ((flags & firstBytes(i + 1) & ~firstBytes(i)) != 0) mask |= std::uint32_t{1} << (8 * half + i);
        }
#endif
    }
    return mask;
}

template <char... cs>
inline std::uint32_t charsMask(const char* text) {
#if defined(__SSE2__)
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    __m128i hits = _mm_setzero_si128();
    ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(cs)))), ...);
    return static_cast<std::uint32_t>(_mm_movemask_epi8(hits));
#else
    return charsMaskWords<cs...>(text);
#endif
}

// The bits of the first count characters of a mask of charsMask (all of them from sixteen on).
inline std::uint32_t firstChars(std::size_t count) {
    return count >= 16 ? 0xFFFFu : (std::uint32_t{1} << count) - 1;
}

// Index of the lowest bit of a mask that is not zero.
inline std::size_t lowestBit(std::uint32_t mask) {
#if defined(__GNUC__)
    return static_cast<std::size_t>(__builtin_ctz(mask));
#else
    std::size_t index = 0;
    while ((mask >> index & 1) == 0) ++index;
    return index;
#endif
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
