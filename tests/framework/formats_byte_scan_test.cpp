// The word-at-a-time scans against their plain definitions, at every length and position around the
// eight-character words they read.
#include <gtest/gtest.h>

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

}  // namespace
