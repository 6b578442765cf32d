#include "framework/xml_text.h"

#include <cstring>

std::uint32_t xmlTextTraits(const char* text, std::size_t length, bool nodeName) {
    // Any word that may need escaping settles it: a tab or a line end in it is escaped to itself.
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    std::size_t i = 0;
    for (; i + kWord <= length; i += kWord) {
        if (xmlMayNeedEscaping(orbi::textfile::loadWord(text + i))) return 0;
    }
    for (; i < length; ++i) {
        if (kXmlByteClasses.of[static_cast<unsigned char>(text[i])] != kXmlPlain) return 0;
    }
    if (!nodeName || length == 0) return XML_TEXT_PLAIN;
    for (i = 0; i < length; ++i) {
        if (!isXmlNameCharacter(text[i], i == 0)) return XML_TEXT_PLAIN;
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
        std::memcpy(at, orbi::textfile::kDigitPairs + 2 * static_cast<std::size_t>(magnitude % 100), 2);
    }
    if (magnitude >= 10)
        std::memcpy(at - 2, orbi::textfile::kDigitPairs + 2 * static_cast<std::size_t>(magnitude), 2);
    else
        at[-1] = static_cast<char>('0' + magnitude);
    return end;
}

// of[n] is ten to the n-th.
struct PowersOfTen {
    std::uint64_t of[20] = {};
    constexpr PowersOfTen() {
        std::uint64_t power = 1;
        for (std::uint64_t& entry : of) {
            entry = power;
            power *= 10;  // past the last entry it wraps, unused
        }
    }
};
constexpr PowersOfTen kPowersOfTen;

}  // namespace

char* putXmlLargeDecimal(char* to, std::uint64_t magnitude) {
    // The digit count from the bit length, which gives it or one less, and one comparison.
    const auto bits = static_cast<std::size_t>(64 - __builtin_clzll(magnitude));
    const std::size_t guess = bits * 1233 >> 12;  // 1233 / 4096 is just above log10(2)
    const std::size_t digits = guess + (magnitude >= kPowersOfTen.of[guess] ? 1 : 0);
    // Most values fit 32 bits, whose divisions are cheaper.
    if (magnitude <= UINT32_MAX) return putDigitsBefore(to + digits, static_cast<std::uint32_t>(magnitude));
    return putDigitsBefore(to + digits, magnitude);
}
