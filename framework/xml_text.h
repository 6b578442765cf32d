// How XML text treats each byte. The document writer escapes by these classes, and the
// parameter-information tree notes for every text it keeps whether the text can be written as it
// is, so that writing the document walks no text a second time.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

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

// Length of the run of plain bytes that the length bytes at text start with.
inline std::size_t xmlPlainLength(const char* text, std::size_t length) {
    std::size_t i = 0;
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

// XML_TEXT_PLAIN when it holds for the length bytes at text; with nodeName, XML_TEXT_NODE_NAME
// as well when that holds.
std::uint32_t xmlTextTraits(const char* text, std::size_t length, bool nodeName);

// Decimal numbers as std::to_chars writes them.
constexpr std::size_t kXmlDecimalChars = 20;  // "-9223372036854775808"

// The value at to, which has room for kXmlDecimalChars bytes; returns the end.
inline char* putXmlDecimal(char* to, std::int64_t value) {
    return std::to_chars(to, to + kXmlDecimalChars, value).ptr;
}
