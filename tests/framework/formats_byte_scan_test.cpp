// The word-at-a-time scans against their plain definitions, at every length and position around the
// eight-character words they read.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "framework/byte_scan.h"

namespace {

namespace tf = orbi::textfile;

TEST(ByteScan, FindsTheFirstCharacterAtEveryPosition) {
    for (std::size_t length = 0; length <= 24; ++length) {
        for (std::size_t at = 0; at <= length; ++at) {
            SCOPED_TRACE("length " + std::to_string(length) + " at " + std::to_string(at));
            // '\x0A' among characters one above and one below it, and a second one after the first
            std::string text(length, '\x0B');
            for (std::size_t i = 0; i < length; i += 2) text[i] = '\x09';
            if (at < length) text[at] = '\n';
            if (at + 3 < length) text[at + 3] = '\n';
            const char* found = tf::findByte(text.data(), text.data() + length, '\n');
            EXPECT_EQ(static_cast<std::size_t>(found - text.data()), at);
        }
    }
}

TEST(ByteScan, ComparesEveryCharacterOfEveryLength) {
    for (std::size_t length = 0; length <= 24; ++length) {
        const std::string text = std::string("FG_KEY_0123456789ABCDEFGH").substr(0, length);
        EXPECT_TRUE(tf::sameBytes(text.data(), text.data(), length));
        for (std::size_t at = 0; at < length; ++at) {
            SCOPED_TRACE("length " + std::to_string(length) + " at " + std::to_string(at));
            std::string other = text;
            other[at] = static_cast<char>(other[at] ^ 0x80);
            EXPECT_FALSE(tf::sameBytes(text.data(), other.data(), length));
        }
    }
}

TEST(ByteScan, MasksTellEveryCharacterOfSixteen) {
    // Both forms of the mask against a character-by-character test, on texts of the characters
    // looked for, their neighbours and bytes with the high bit set, and a tail that must not count.
    const char alphabet[] = {'\n', '\x0B', '\x09', '=', '<', '>', ';', '\'', '\0', 'E', 'D', '\x80', '\xBD'};
    std::mt19937 random(16);
    for (int round = 0; round < 2000; ++round) {
        char text[32];
        for (char& c : text) c = alphabet[random() % sizeof alphabet];
        std::uint32_t expectedEnds = 0;
        std::uint32_t expectedMarks = 0;
        for (std::size_t i = 0; i < 16; ++i) {
            if (text[i] == '=' || text[i] == ';' || text[i] == '\'') expectedEnds |= std::uint32_t{1} << i;
            if (text[i] == '\0' || text[i] == 'E') expectedMarks |= std::uint32_t{1} << i;
        }
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ((tf::charsMask<'=', ';', '\''>(text)), expectedEnds);
        EXPECT_EQ((tf::charsMaskWords<'=', ';', '\''>(text)), expectedEnds);
        EXPECT_EQ((tf::charsMask<'\0', 'E'>(text)), expectedMarks);
        EXPECT_EQ((tf::charsMaskWords<'\0', 'E'>(text)), expectedMarks);
        if (expectedEnds != 0) {
            const std::size_t first = tf::lowestBit(expectedEnds);
            EXPECT_TRUE(text[first] == '=' || text[first] == ';' || text[first] == '\'');
            EXPECT_EQ(expectedEnds & tf::firstChars(first), 0u);
        }
    }
    EXPECT_EQ(tf::firstChars(0), 0u);
    EXPECT_EQ(tf::firstChars(16), 0xFFFFu);
    EXPECT_EQ(tf::firstChars(40), 0xFFFFu);
}

TEST(ByteScan, WordFlagsAreExactAndKeptToTheFirstCharacters) {
    for (std::size_t length = 0; length <= 8; ++length) {
        for (std::size_t at = 0; at < 8; ++at) {
            SCOPED_TRACE("length " + std::to_string(length) + " at " + std::to_string(at));
            // A match followed by the character one above it, which a borrow would flag as well.
            char text[8];
            std::memset(text, 'x', sizeof text);
            text[at] = '=';
            if (at + 1 < 8) text[at + 1] = '>';
            const std::uint64_t flags = tf::byteFlags(tf::loadWord(text), '=');
            EXPECT_EQ(tf::firstFlagged(flags), at);
            EXPECT_EQ((flags & tf::firstBytes(length)) != 0, at < length);
            char kept[8] = {};
            std::memcpy(kept, text, length);
            EXPECT_EQ(tf::loadWord(text) & tf::firstBytes(length), tf::loadWord(kept));
        }
    }
}

}  // namespace
