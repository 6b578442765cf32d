// The key index against a plain scan of the file from its start, piece by piece: the same answers
// on files whose pieces, sections and keys make the scan's rules matter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "framework/config_file.h"
#include "framework/error_codes.h"
#include "framework/text_file.h"
#include "tests/framework/formats_test_files.h"

using formats_test::ScratchFile;
using formats_test::writeBytes;

namespace {

namespace tf = orbi::textfile;
using namespace std::string_literals;

std::vector<std::string> scannedPieces(const std::string& path) {
    std::vector<std::string> pieces;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::string piece;
    while (tf::readPiece(file, piece)) pieces.push_back(piece);
    std::fclose(file);
    return pieces;
}

bool isValueDelimiter(char c) {
    return c == '=' || c == ';' || c == '\'';
}

// The value after the first piece holding section, from the first piece that starts with key "=".
std::string scannedValue(const std::vector<std::string>& pieces, const std::string& section,
                         const std::string& key, bool* found) {
    bool inSection = false;
    for (const std::string& piece : pieces) {
        if (!inSection) {
            inSection = piece.find(section) != std::string::npos;
            continue;
        }
        if (piece.size() <= key.size() || piece.compare(0, key.size(), key) != 0 || piece[key.size()] != '=')
            continue;
        std::size_t begin = key.size();
        while (begin < piece.size() && isValueDelimiter(piece[begin])) ++begin;
        std::size_t end = begin;
        if (begin < piece.size() && piece[begin] != '\n') {
            while (end < piece.size() && !isValueDelimiter(piece[end])) ++end;
        }
        *found = true;
        return piece.substr(begin, end - begin);
    }
    *found = false;
    return tf::kMissingMarker;
}

std::string scannedLineValue(const std::vector<std::string>& pieces, const std::string& key, bool* found) {
    for (const std::string& piece : pieces) {
        if (piece.find(key) != std::string::npos) {
            *found = true;
            return tf::secondToken(piece, "='");
        }
    }
    *found = false;
    return tf::kMissingMarker;
}

TEST(ConfigKeyIndex, AnswersAsAScanFromTheStart) {
    const std::string longKey(250, 'K');
    const std::string files[] = {
        // a key in several sections: each port finds its own, a port without it the next one's
        "[Kamerasektion]\r\n\r\nAktivePort=0;\r\n\r\n"s + "[Port A]\r\nFG_W=1;\r\nFG_W=2;\r\n" +
            "[Port B]\r\nFG_W=3;\r\nFG_H=4;\r\n" + "[Port C]\r\nFG_X=5\r\n",
        // line ends: lone CR kept, CR CR LF, LF only, no end at the end
        "[Port A]\rFG_A=1;\r\nFG_B=2\r\r\nFG_C=3;\nFG_D=4",
        // pieces: a key line cut at 255 characters, a key that starts a continuation piece
        "[Port A]\r\n" + std::string(254, 'x') + "\r\nFG_A=" + std::string(300, 'a') + ";\r\n" +
            std::string(255, 'y') + "FG_B=7;\r\n" + longKey + "=9;\r\n",
        // keys holding "=" and empty keys, a section named inside a value, binary bytes
        "X='[Port A]';\r\n=0;\r\nA=B=1;\r\n[Port A]\r\n=5;\r\nA=B=2;\r\nFG_N=\0x;\r\nFG_E=Error;\r\n"
        "FG_Q='Error';\r\n"s,
        "",
        "\r\n\r\n",
    };
    const std::string sections[] = {"[Port A]", "[Port B]", "[Port C]", "[Kamerasektion]\n", "", "[Port Z]"};
    const std::string keys[] = {"FG_W", "FG_H", "FG_X",       "FG_A",  "FG_B", "FG_C",
                                "FG_D", "",     "A",          "A=B",   "FG_N", "FG_E",
                                "FG_Q", "X",    "AktivePort", longKey, "FG",   "FG_MISSING"};
    for (std::size_t f = 0; f < std::size(files); ++f) {
        SCOPED_TRACE("file " + std::to_string(f));
        ScratchFile file(".tcf");
        writeBytes(file.path(), files[f]);
        const std::vector<std::string> pieces = scannedPieces(file.path());
        Fg_ConfigFileParser parser(nullptr, file.c_str(), true);
        ASSERT_TRUE(parser.isOpen());
        for (const std::string& key : keys) {
            SCOPED_TRACE("key " + key.substr(0, 20));
            char value[Fg_ConfigFileParser::kValueBufferSize];
            bool found = false;
            std::string expected = scannedLineValue(pieces, key, &found);
            EXPECT_EQ(parser.parseKeyFromLine(key.c_str(), value, sizeof value),
                      found ? 0 : ERR_KEY_NOT_FOUND);
            EXPECT_STREQ(value, expected.c_str());
            for (const std::string& section : sections) {
                SCOPED_TRACE("section " + section);
                expected = scannedValue(pieces, section, key, &found);
                EXPECT_EQ(parser.parseKey(section.c_str(), key.c_str(), value, sizeof value),
                          found ? 0 : ERR_KEY_NOT_FOUND);
                EXPECT_STREQ(value, expected.c_str());
                std::int64_t number = -77;
                const bool missing = !found || std::strstr(expected.c_str(), tf::kMissingMarker) != nullptr;
                EXPECT_EQ(parser.parseIntKey(section.c_str(), key.c_str(), &number), missing ? -1 : 0);
            }
        }
    }
}

// A look-up of one kind, as the configuration loader and the tools make them.
struct LookUp {
    enum Kind { kPort, kSection, kLine } kind;
    std::int32_t port;    // for kPort
    std::string section;  // for kSection
    std::string key;
};

// Every answer of a parser against the scan, the look-ups made in the order given.
void expectScannedAnswers(const std::string& path, const std::vector<LookUp>& lookUps) {
    const std::vector<std::string> pieces = scannedPieces(path);
    Fg_ConfigFileParser parser(nullptr, path.c_str(), true);
    ASSERT_TRUE(parser.isOpen());
    for (const LookUp& lookUp : lookUps) {
        SCOPED_TRACE("key " + lookUp.key.substr(0, 20) + " section " + lookUp.section + " port " +
                     std::to_string(lookUp.port));
        char value[Fg_ConfigFileParser::kValueBufferSize];
        bool found = false;
        if (lookUp.kind == LookUp::kLine) {
            const std::string expected = scannedLineValue(pieces, lookUp.key, &found);
            EXPECT_EQ(parser.parseKeyFromLine(lookUp.key.c_str(), value, sizeof value),
                      found ? 0 : ERR_KEY_NOT_FOUND);
            EXPECT_STREQ(value, expected.c_str());
            continue;
        }
        const std::string section =
            lookUp.kind == LookUp::kPort ? Fg_ConfigFileParser::portSectionName(lookUp.port) : lookUp.section;
        const std::string expected = scannedValue(pieces, section, lookUp.key, &found);
        const std::int32_t result =
            lookUp.kind == LookUp::kPort
                ? parser.parseKeyFromPort(lookUp.port, lookUp.key.c_str(), value, sizeof value)
                : parser.parseKey(section.c_str(), lookUp.key.c_str(), value, sizeof value);
        EXPECT_EQ(result, found ? 0 : ERR_KEY_NOT_FOUND);
        EXPECT_STREQ(value, expected.c_str());
        if (lookUp.kind != LookUp::kPort) continue;
        // Typed reads give what the value's copy in a buffer gives, wherever they read it.
        const bool readable = found && std::strstr(expected.c_str(), tf::kMissingMarker) == nullptr;
        std::int32_t number = -77;
        double real = -77;
        EXPECT_EQ(parser.parseIntKeyFromPort(lookUp.port, lookUp.key.c_str(), &number), readable ? 0 : -1);
        EXPECT_EQ(parser.parseDoubleKeyFromPort(lookUp.port, lookUp.key.c_str(), &real), readable ? 0 : -1);
        if (!readable) continue;
        std::int32_t copiedNumber = -78;
        double copiedReal = -78;
        Fg_ConfigFileParser::getIntValue(expected.c_str(), &copiedNumber);
        Fg_ConfigFileParser::getDoubleValue(expected.c_str(), &copiedReal);
        EXPECT_EQ(number, copiedNumber);
        EXPECT_TRUE(real == copiedReal || (std::isnan(real) && std::isnan(copiedReal))) << real;
    }
}

TEST(ConfigKeyIndex, AnswersAsAScanInAnyOrderOfLookUps) {
    // Keys are mostly asked in the order of the file, which the index answers from the next line;
    // every other order, repeated and missing keys, and keys of other sections must give the scan's
    // answers all the same.
    const std::string file =
        "[Kamerasektion]\r\n\r\nConfigFileVersion=2.0;\r\n\r\n[Port A]\r\nFG_A=1;\r\nFG_AB=2;\r\n"
        "FG_B=3;\r\nFG_A=4;\r\n; FG_C=5;\r\nFG_C =6;\r\nFG_C=7\r\nFG_D=" +
        std::string(300, 'd') +
        ";\r\nFG_E=8\r\n\r\n[Port B]\r\nFG_A=9;\r\nFG_X\r\nFG_Y=15;\r\nFG_Z\nFG_W=16;\r\nFG_B=10;\r\n"
        "FG_F=11;\r\n"
        "FG_B=12;\rFG_G=13;\r\nFG_H=14;";
    const std::vector<std::string> keys = {"FG_A", "FG_AB", "FG_B", "FG_C", "FG_D",      "FG_E",
                                           "FG_F", "FG_G",  "FG_H", "FG_",  "FG_MISSING"};
    auto inPort = [&](std::int32_t port, const std::vector<std::string>& order) {
        std::vector<LookUp> lookUps;
        lookUps.reserve(order.size());
        for (const std::string& key : order) lookUps.push_back({LookUp::kPort, port, "", key});
        return lookUps;
    };
    std::vector<std::string> reversed(keys.rbegin(), keys.rend());
    // Each key asked twice in a row, then the same keys in the file order once more.
    std::vector<std::string> repeated;
    for (const std::string& key : keys) repeated.insert(repeated.end(), {key, key});
    repeated.insert(repeated.end(), keys.begin(), keys.end());
    const std::vector<std::vector<LookUp>> orders = {
        inPort(0, keys),
        inPort(0, reversed),
        inPort(0, repeated),
        inPort(1, keys),
        // keys that run over a line end, asked where the next line starts with them: no piece holds them
        inPort(1, {"FG_A", "FG_X\r\nFG_Y", "FG_X\nFG_Y", "FG_Y", "FG_Z\nFG_W", "FG_W"}),
        // the second port first, then the first: its keys come before the second port's lines
        [&] {
            std::vector<LookUp> both = inPort(1, keys);
            for (const LookUp& lookUp : inPort(0, keys)) both.push_back(lookUp);
            return both;
        }(),
        // a missing key first reads the whole file; keys in order after it
        inPort(0, {"FG_MISSING", "FG_A", "FG_AB", "FG_B", "FG_C", "FG_E"}),
        // a key from the middle first, then the keys before and after it
        inPort(0, {"FG_C", "FG_A", "FG_AB", "FG_B", "FG_D", "FG_E", "FG_F"}),
        // look-ups by content and by other sections between the keys of a port
        {{LookUp::kPort, 0, "", "FG_A"},
         {LookUp::kLine, 0, "", "FG_C"},
         {LookUp::kPort, 0, "", "FG_AB"},
         {LookUp::kSection, 0, "[Kamerasektion]\n", "ConfigFileVersion"},
         {LookUp::kPort, 0, "", "FG_B"},
         {LookUp::kSection, 0, "FG_A=4", "FG_C"},
         {LookUp::kPort, 0, "", "FG_C"},
         {LookUp::kLine, 0, "", "FG_H"},
         {LookUp::kPort, 0, "", "FG_D"},
         {LookUp::kPort, 1, "", "FG_G"},
         {LookUp::kPort, 0, "", "FG_E"}},
    };
    ScratchFile scratch(".tcf");
    writeBytes(scratch.path(), file);
    for (std::size_t o = 0; o < orders.size(); ++o) {
        SCOPED_TRACE("order " + std::to_string(o));
        expectScannedAnswers(scratch.path(), orders[o]);
    }
}

TEST(ConfigKeyIndex, ManyKeysInAndOutOfOrder) {
    // Enough keys that the index grows while it is read, some of them twice.
    std::string file = "[Port A]\r\n";
    std::vector<std::string> keys;
    for (int i = 0; i < 3000; ++i) {
        keys.push_back("K" + std::to_string(i * 7919 % 3001));
        file += keys.back() + "=" + std::to_string(i) + ";\r\n";
        if (i % 500 == 0) file += keys.back() + "=again;\r\n";
    }
    ScratchFile scratch(".tcf");
    writeBytes(scratch.path(), file);
    std::vector<LookUp> inOrder;
    std::vector<LookUp> everyThird;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        inOrder.push_back({LookUp::kPort, 0, "", keys[i]});
        everyThird.push_back({LookUp::kPort, 0, "", keys[(i * 3) % keys.size()]});
    }
    expectScannedAnswers(scratch.path(), inOrder);
    expectScannedAnswers(scratch.path(), everyThird);
}

TEST(ConfigKeyIndex, KeysOfEveryLengthInAnyOrder) {
    // Keys around the words and the sixteen characters that are read at a time: found on their next
    // line, and among the lines cut while another key was looked for.
    std::string file = "[Port A]\r\n";
    std::vector<std::string> keys;
    for (std::size_t length = 1; length <= 40; ++length) {
        keys.push_back(std::string(length - 1, 'K') + static_cast<char>('a' + length % 26));
        file += keys.back() + "=" + std::to_string(length * 37) + (length % 3 == 0 ? ".5;\n" : ";\r\n");
    }
    // The line of a key that was read before: its first line stays the answer.
    file += keys[7] + "=8;\r\n" + keys[15] + "=16;\r\n";
    ScratchFile scratch(".tcf");
    writeBytes(scratch.path(), file);
    std::vector<LookUp> inOrder;
    std::vector<LookUp> reversed;
    std::vector<LookUp> oddsThenEvens;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        inOrder.push_back({LookUp::kPort, 0, "", keys[i]});
        reversed.push_back({LookUp::kPort, 0, "", keys[keys.size() - 1 - i]});
        oddsThenEvens.push_back({LookUp::kPort, 0, "", keys[(2 * i + 1) % (keys.size() + 1)]});
    }
    for (const auto& order : {inOrder, reversed, oddsThenEvens}) expectScannedAnswers(scratch.path(), order);
}

TEST(ConfigKeyIndex, ValuesAroundTheCharactersReadAtOnceAnswerAsAScan) {
    // Values of every length about the sixteen characters after the "=" that are looked through at
    // once, with each way a value and its line can end, and the characters that make it not plain.
    const std::string endings[] = {";\r\n", ";\n", "\r\n", "\n", "'\r\n", "=;\r\n", ";x\n"};
    const std::string starts[] = {"", "'", ";", "\n"};
    std::string file = "[Port A]\r\n";
    std::vector<LookUp> lookUps;
    std::size_t line = 0;
    for (std::size_t length = 0; length <= 20; ++length) {
        std::string plain;
        for (std::size_t i = 0; i < length; ++i) plain += static_cast<char>('0' + i % 10);
        std::string withMarker = plain;
        std::string withZero = plain;
        if (length != 0) {
            withMarker[length - 1] = 'E';
            withZero[length / 2] = '\0';
        }
        for (const std::string& value : {plain, withMarker, withZero}) {
            for (const std::string& start : starts) {
                for (const std::string& ending : endings) {
                    const std::string key = "K" + std::to_string(line++);
                    file += key + "=" + start + value + ending;
                    lookUps.push_back({LookUp::kPort, 0, "", key});
                }
            }
        }
    }
    // The last line of a file may end without a line end.
    file += "LAST=12345";
    lookUps.push_back({LookUp::kPort, 0, "", "LAST"});
    ScratchFile scratch(".tcf");
    writeBytes(scratch.path(), file);
    expectScannedAnswers(scratch.path(), lookUps);
}

TEST(ConfigKeyIndex, RandomFilesAndLookUpsAnswerAsAScan) {
    // Files put together from the pieces that make the rules matter, looked up in random orders.
    const std::vector<std::string> parts = {"[Port A]", "[Port B]",    "K",
                                            "KK",       "L",           "=",
                                            ";",        "'",           "\r",
                                            "\n",       "\r\n",        "\r\n",
                                            "1",        " ",           std::string(120, 'x'),
                                            "\r\nK=1;", "\r\nK\nK=2;", "\r\nK\r\nK=3;",
                                            "-12",      "+4.25",       "2147483648",
                                            "E",        "\0"s};
    const std::vector<std::string> keys = {"K", "KK", "L", "KL", "K\nK", "", "K=K", "x"};
    std::mt19937 random(20261213);
    ScratchFile scratch(".tcf");
    for (int round = 0; round < 500; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::string file;
        for (int n = static_cast<int>(random() % 60); n > 0; --n) file += parts[random() % parts.size()];
        writeBytes(scratch.path(), file);
        std::vector<LookUp> lookUps;
        for (int n = static_cast<int>(random() % 16); n > 0; --n) {
            const std::string& key = keys[random() % keys.size()];
            switch (random() % 4) {
                case 0:
                    lookUps.push_back({LookUp::kLine, 0, "", key});
                    break;
                case 1:
                    lookUps.push_back({LookUp::kSection, 0, "=", key});
                    break;
                default:
                    lookUps.push_back({LookUp::kPort, static_cast<std::int32_t>(random() % 2), "", key});
            }
        }
        expectScannedAnswers(scratch.path(), lookUps);
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
}

TEST(ConfigKeyIndex, ReadsWhatTheSameParserWroteBefore) {
    // A stream opened for update reads back the lines written through it, kept ones included.
    ScratchFile file(".tcf");
    writeBytes(file.path(), "[Port A]\r\nFG_A=1;\r\n");
    Fg_ConfigFileParser parser(nullptr, file.c_str(), false);
    std::int32_t value = 0;
    ASSERT_EQ(parser.parseIntKeyFromPort(0, "FG_A", &value), 0);
    EXPECT_EQ(value, 1);
    parser.writeConfigFileIntKey("FG_B", 2);
    ASSERT_EQ(parser.parseIntKeyFromPort(0, "FG_B", &value), 0);
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(parser.close());
    EXPECT_EQ(formats_test::readBytes(file.path()), "[Port A]\r\nFG_A=1;\r\nFG_B=2;\r\n");
}

}  // namespace
