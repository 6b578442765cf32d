// How XML text treats each byte. The document writer escapes by these classes, and the
// parameter-information tree notes for every text it keeps whether the text can be written as it
// is, so that writing the document walks no text a second time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "framework/byte_scan.h"
#include "framework/text_file.h"

// Copied, an entity, a character XML forbids, or part of a character beyond ASCII.
enum XmlByteClass : unsigned char { kXmlPlain, kXmlEntity, kXmlForbidden, kXmlHigh };

struct XmlByteClasses {
    XmlByteClass of[256] = {};
    constexpr XmlByteClasses() {
        for (int c = 0; c < 0x20; ++c) of[c] = kXmlForbidden;
        of[static_cast<unsigned char>('\t')] = of[static_cast<unsigned char>('\n')] =
            of[static_cast<unsigned char>('\r')] = kXmlPlain;
        for (char c : {'"', '&', '\'', '<', '>'}) of[static_cast<unsigned char>(c)] = kXmlEntity;
        for (int c = 0x80; c < 0x100; ++c) of[c] = kXmlHigh;
    }
};
inline constexpr XmlByteClasses kXmlByteClasses;

// Every byte is plain: the text goes into the document unchanged.
constexpr std::uint32_t XML_TEXT_PLAIN = 1;
// A letter, then letters, digits and underscores: a name the schema accepts for a node (and plain).
constexpr std::uint32_t XML_TEXT_NODE_NAME = 2;

// True when a byte of word may need escaping: a byte below 0x20 (the plain tab and line ends
// included), beyond ASCII, or one of the five that have an entity.
inline bool xmlMayNeedEscaping(std::uint64_t word) {
    using orbi::textfile::holdsByte;
    using orbi::textfile::kByteHighs;
    using orbi::textfile::kByteOnes;
    const std::uint64_t found = ((word - kByteOnes * 0x20) & ~word & kByteHighs) | (word & kByteHighs) |
                                holdsByte(word, '"') | holdsByte(word, '&') | holdsByte(word, '\'') |
                                holdsByte(word, '<') | holdsByte(word, '>');
    return found != 0;
}

// Length of the run of plain bytes that the length bytes at text start with, eight at a time
// where it can.
inline std::size_t xmlPlainLength(const char* text, std::size_t length) {
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    std::size_t i = 0;
    for (; i + kWord <= length; i += kWord) {
        if (xmlMayNeedEscaping(orbi::textfile::loadWord(text + i))) break;
    }
    while (i < length && kXmlByteClasses.of[static_cast<unsigned char>(text[i])] == kXmlPlain) ++i;
    return i;
}

// Letters, digits and the underscore: what a node name is made of; it starts with a letter.
struct XmlNameCharacters {
    bool of[256] = {};
    bool start[256] = {};
    constexpr XmlNameCharacters() {
        for (int c = 0; c < 256; ++c) {
            start[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            of[c] = start[c] || (c >= '0' && c <= '9') || c == '_';
        }
    }
};
inline constexpr XmlNameCharacters kXmlNameCharacters;

// Whether c may stand in a node name, at its start when first.
inline bool isXmlNameCharacter(char c, bool first) {
    const auto byte = static_cast<unsigned char>(c);
    return first ? kXmlNameCharacters.start[byte] : kXmlNameCharacters.of[byte];
}

// XML_TEXT_PLAIN when it holds for the length bytes at text, eight bytes at a time; with
// nodeName, XML_TEXT_NODE_NAME as well when that holds. Tabs and line ends may be taken as not
// plain: such texts are escaped, which leaves them as they are.
std::uint32_t xmlTextTraits(const char* text, std::size_t length, bool nodeName);

// Decimal numbers as std::to_chars writes them. Most numbers of a document are small (entry
// values, flags, limits), so those are written with one or two stores and no call.
constexpr std::size_t kXmlDecimalChars = 20;  // "-9223372036854775808"

// The digits of a magnitude of 100 or more at to; returns the end.
char* putXmlLargeDecimal(char* to, std::uint64_t magnitude);

// The value at to, which has room for kXmlDecimalChars bytes; returns the end.
inline char* putXmlDecimal(char* to, std::int64_t value) {
    auto magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        *to++ = '-';
        magnitude = 0 - magnitude;
    }
    if (magnitude < 10) {
        *to = static_cast<char>('0' + magnitude);
        return to + 1;
    }
    if (magnitude < 100) {
        std::memcpy(to, orbi::textfile::kDigitPairs + 2 * magnitude, 2);
        return to + 2;
    }
    return putXmlLargeDecimal(to, magnitude);
}
