#include "framework/xml_text.h"

#include <cstring>

namespace {

constexpr bool isAsciiLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Letters, digits and the underscore: what a node name is made of.
struct NameCharacters {
    bool of[256] = {};
    constexpr NameCharacters() {
        for (int c = 0; c < 256; ++c) {
            const auto byte = static_cast<unsigned char>(c);
            of[c] = isAsciiLetter(byte) || (byte >= '0' && byte <= '9') || byte == '_';
        }
    }
};
constexpr NameCharacters kNameCharacters;

}  // namespace

std::uint32_t xmlTextTraits(const char* text, std::size_t length, bool nodeName) {
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    std::size_t i = 0;
    for (; i + kWord <= length; i += kWord) {
        std::uint64_t word;
        std::memcpy(&word, text + i, kWord);
        if (xmlMayNeedEscaping(word)) return 0;
    }
    for (; i < length; ++i) {
        if (kXmlByteClasses.of[static_cast<unsigned char>(text[i])] != kXmlPlain) return 0;
    }
    if (!nodeName || length == 0 || !isAsciiLetter(static_cast<unsigned char>(text[0])))
        return XML_TEXT_PLAIN;
    for (i = 0; i < length; ++i) {
        if (kNameCharacters.of[static_cast<unsigned char>(text[i])] == 0) return XML_TEXT_PLAIN;
    }
    return XML_TEXT_PLAIN | XML_TEXT_NODE_NAME;
}

namespace {

// The digits of magnitude, which ends at end; returns end.
template <typename Unsigned>
char* putDigitsBefore(char* end, Unsigned magnitude) {
    char* at = end;
    for (; magnitude >= 100; magnitude /= 100) {
        at -= 2;
        std::memcpy(at, kXmlDigitPairs + 2 * std::size_t{magnitude % 100}, 2);
    }
    if (magnitude >= 10)
        std::memcpy(at - 2, kXmlDigitPairs + 2 * std::size_t{magnitude}, 2);
    else
        at[-1] = static_cast<char>('0' + magnitude);
    return end;
}

}  // namespace

char* putXmlLargeDecimal(char* to, std::uint64_t magnitude) {
    // Most values fit 32 bits: their digits are counted by comparisons that do not wait for each
    // other and written with 32-bit divisions.
    if (magnitude <= UINT32_MAX) {
        std::size_t digits = 3;
        for (const std::uint32_t power :
             {1000u, 10000u, 100000u, 1000000u, 10000000u, 100000000u, 1000000000u})
            digits += magnitude >= power ? 1 : 0;
        return putDigitsBefore(to + digits, static_cast<std::uint32_t>(magnitude));
    }
    std::size_t digits = 10;
    for (std::uint64_t power = 10000000000ull; digits < 20 && magnitude >= power; power *= 10) ++digits;
    return putDigitsBefore(to + digits, magnitude);
}
