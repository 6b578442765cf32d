/*
 * Checks that Fg_ConfigFileParser writes and reads the sectioned key=value config format byte for
 * byte, and that the text helpers it uses convert numbers the way the C library does. Writers are
 * built without a path, get their target through setSaveFile, and only close reports whether the
 * whole save succeeded. Readers get the path and read-only true at construction and look keys up
 * by port section, by header or anywhere in the file. Number tests compare against
 * std::from_chars, std::to_chars and snprintf with %.12g, using fixed-seed generated values that
 * generatedDecimals and twelveDigitEdges share between tests.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "framework/config_file.h"
#include "framework/error_codes.h"
#include "framework/text_file.h"
#include "tests/framework/formats_test_files.h"

using formats_test::readBytes;
using formats_test::ScratchFile;
using formats_test::writeBytes;

namespace {

// A double's bits, so that two values compare equal only when they are the same value, sign of zero
// and not-a-number included.
std::uint64_t bitsOf(double value) {
    std::uint64_t bits = 0;
    // memcpy copies the object representation without the aliasing rules a pointer cast would
    // break; 0.0 and -0.0 differ only in the top bit, so a plain double comparison would call them
    // equal while their bits do not.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// One writer from setSaveFile to close: the header block comes first, every key line is key=value;
// with CR LF, texts sit in single quotes, and ports 0 and 2 become [Port A] and [Port C], each
// after an empty line. Doubles keep at most twelve significant digits, so 1.0/3.0 is written as
// 0.333333333333.
TEST(ConfigFileParser, WritesHeaderKeyFormsAndPortSectionWithCrLf) {
    ScratchFile file(".tcf");
    {
        // Built without a path; the save target comes from setSaveFile, and ASSERT ends the test
        // if it is refused, since every write below needs it.
        Fg_ConfigFileParser parser(nullptr, nullptr, false);
        ASSERT_TRUE(parser.setSaveFile(file.c_str()));
        parser.writeConfigFileHeader();
        parser.writeConfigFile("Hersteller", "Orbisk GmbH");
        parser.writeConfigFileIntKey("AktivePort", 0);
        parser.writePortHeader(0);
        parser.writeConfigFileIntKey("FG_WIDTH", -1024);
        parser.writeConfigFileUInt64Key("FG_U64", std::numeric_limits<std::uint64_t>::max());
        // The same writer name takes a signed 64-bit value and writes it with its sign, not as its
        // unsigned bit pattern.
        parser.writeConfigFileUInt64Key("FG_I64", std::int64_t{-9000000000});
        // 0.1 prints as 0.1 because trailing zeros are dropped; 1e20 and 1e-5 take the exponent
        // form, with at least two exponent digits as in 1e-05.
        parser.wrtiteConfigFileDoubleKey("FG_THIRD", 1.0 / 3.0);
        parser.wrtiteConfigFileDoubleKey("FG_TENTH", 0.1);
        parser.wrtiteConfigFileDoubleKey("FG_BIG", 1e20);
        parser.wrtiteConfigFileDoubleKey("FG_SMALL", 1e-5);
        // An empty text is still written, as two quotes with nothing between.
        parser.writeConfigFile("FG_FILE", "");
        // A port header may end the file with no keys after it, and close still succeeds.
        parser.writePortHeader(2);
        EXPECT_TRUE(parser.close());
    }
    // Compared after the parser's scope has ended, so the file is complete and no longer held.
    EXPECT_EQ(readBytes(file.path()),
              "[Kamerasektion]\r\n\r\nConfigFileVersion=2.0;\r\n"
              "Hersteller='Orbisk GmbH';\r\nAktivePort=0;\r\n"
              "\r\n[Port A]\r\n"
              "FG_WIDTH=-1024;\r\nFG_U64=18446744073709551615;\r\nFG_I64=-9000000000;\r\n"
              "FG_THIRD=0.333333333333;\r\nFG_TENTH=0.1;\r\nFG_BIG=1e+20;\r\nFG_SMALL=1e-05;\r\n"
              "FG_FILE='';\r\n"
              "\r\n[Port C]\r\n");
}

// Integers at every digit count and both ends of their types, and texts with line feeds at every
// place of an eight-character block, keep the bytes of the plain formatting.
TEST(ConfigFileParser, WrittenNumbersAndLineFeedsKeepTheirBytes) {
    ScratchFile file(".tcf");
    std::string expected;
    // std::to_chars gives the plain decimal without any locale; ptr marks the end, and 32
    // characters hold any 64-bit value, at most 20 digits plus a sign.
    auto decimal = [](auto value) {
        char text[32];
        return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
    };
    {
        Fg_ConfigFileParser parser(nullptr, nullptr, false);
        ASSERT_TRUE(parser.setSaveFile(file.c_str()));
        std::vector<std::int64_t> signedValues = {std::numeric_limits<std::int64_t>::min(),
                                                  std::numeric_limits<std::int64_t>::max(), -1, 0};
        std::vector<std::uint64_t> unsignedValues = {std::numeric_limits<std::uint64_t>::max()};
        // Powers run from 1 to 10^18; the next multiplication gives 10^19, which still fits and
        // ends the loop. With power-1, power and power+1, every digit count from 1 to 19 appears
        // at its edges, e.g. 999, 1000 and 1001.
        for (std::uint64_t power = 1; power <= 1000000000000000000ull; power *= 10) {
            for (std::uint64_t value : {power - 1, power, power + 1}) {
                // The cast comes before the negation; values up to 10^18+1 fit in int64, so the
                // negation is defined.
                signedValues.push_back(-static_cast<std::int64_t>(value));
                unsignedValues.push_back(value);
            }
        }
        for (std::int64_t value : signedValues) {
            // The int64 minimum checks that the sign and all nineteen digits come out together.
            parser.writeConfigFileUInt64Key("S", value);
            expected += "S=" + decimal(value) + ";\r\n";
        }
        for (std::uint64_t value : unsignedValues) {
            parser.writeConfigFileUInt64Key("U", value);
            expected += "U=" + decimal(value) + ";\r\n";
        }
        // texts shorter than a block, of one block, and with a part of a block after whole ones
        for (std::size_t length : {1, 7, 8, 9, 15, 16, 18}) {
            for (std::size_t at = 0; at < length; ++at) {
                std::string text(length, 'v');
                // One line feed at each position of the text, so it falls at the start, middle and
                // end of every eight-character block.
                text[at] = '\n';
                std::string key = "KEY_" + text;
                // writeConfigFileValue writes the text without quotes and, unlike writeConfigFile
                // in the texts test below, accepts line feeds.
                parser.writeConfigFileValue(key.c_str(), text.c_str());
                std::string stored = text;
                // A lone LF is stored as CR LF, in the key as well as the value; length 8 with
                // at=3 gives vvv\r\nvvvv.
                stored.replace(at, 1, "\r\n");
                expected += "KEY_" + stored + "=" + stored + ";\r\n";
            }
        }
        EXPECT_TRUE(parser.close());
    }
    EXPECT_EQ(readBytes(file.path()), expected);
}

// Files larger than the block of kept lines reach the file in several blocks, and a line larger than
// the block in one piece: the bytes are those of the lines one after the other.
TEST(ConfigFileParser, FilesOfManyBlocksKeepTheirBytes) {
    ScratchFile file(".tcf");
    std::string expected;
    {
        Fg_ConfigFileParser parser(nullptr, nullptr, false);
        ASSERT_TRUE(parser.setSaveFile(file.c_str()));
        parser.writePortHeader(0);
        expected += "\r\n[Port A]\r\n";
        // 40000 short lines add up to many blocks; the keys at i = 9999, 19999, 29999 and 39999
        // carry a 300000-character value each.
        for (int i = 0; i < 40000; ++i) {
            const std::string key = "FG_KEY_" + std::to_string(i);
            if (i % 10000 == 9999) {
                // longer than a block, with a line feed that becomes two characters
                const std::string text = std::string(300000, 'v') + "\n" + std::to_string(i);
                parser.writeConfigFileValue(key.c_str(), text.c_str());
                expected += key + "=" + std::string(300000, 'v') + "\r\n" + std::to_string(i) + ";\r\n";
            } else {
                parser.writeConfigFileIntKey(key.c_str(), i);
                expected += key + "=" + std::to_string(i) + ";\r\n";
            }
        }
        // Asked before close, writeFailed must report nothing for the blocks already passed on to
        // the file.
        EXPECT_FALSE(parser.writeFailed());
        EXPECT_TRUE(parser.close());
    }
    EXPECT_EQ(readBytes(file.path()), expected);
}

TEST(ConfigFileParser, FileNamesMustContainTheExtension) {
    struct Case {
        const char* name;
        bool accepted;
    };
    for (Case c :
         {Case{"a.tcf", true}, {"x.tcf.bak", true}, {"X.TCF", false}, {"a.txt", false}, {nullptr, false}}) {
        SCOPED_TRACE(c.name == nullptr ? "null" : c.name);
        EXPECT_EQ(Fg_ConfigFileParser::checkFileType(c.name), c.accepted);
    }
    // A refused name leaves nothing behind: setSaveFile fails and the path stays absent.
    ScratchFile refused(".TCF");
    Fg_ConfigFileParser parser(nullptr, nullptr, false);
    EXPECT_FALSE(parser.setSaveFile(refused.c_str()));
    EXPECT_FALSE(formats_test::fileExists(refused.path()));
    // An accepted name in a folder that does not exist is refused as well.
    EXPECT_FALSE(parser.setSaveFile("no_such_folder/a.tcf"));
}

// A text is written when its line holds it; a quote, "=" or ";" is written as it stands and ends
// the value on reading.
TEST(ConfigFileParser, TextsAreWrittenWhenOneLineHoldsThem) {
    struct Case {
        std::string text;
        bool written;
        std::string readBack;
    };
    const Case cases[] = {
        {"C:\\luts\\custom.lut", true, "C:\\luts\\custom.lut"},
        {"", true, ""},
        {"with \"double\" quotes", true, "with \"double\" quotes"},
        {"it's", true, "it"},
        {"a=b", true, "a"},
        {"a;b", true, "a"},
        {"line\nbreak", false, ""},
        {"cr\rhere", false, ""},
        // "FG_FILE='", the text, "';" and the line end fill a 255-character piece at most
        {std::string(243, 'x'), true, std::string(243, 'x')},
        {std::string(244, 'x'), false, ""},
    };
    // 243 characters are left for this key's text within the piece; the cases below write 243 and
    // refuse 244.
    EXPECT_EQ(Fg_ConfigFileParser::textRoom("FG_FILE"), 243u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // canStoreText tells beforehand whether writeConfigFile will write the text, and
        // readsBackCut whether a written text reads back shorter; both are checked against what
        // writing and reading really do, e.g. it's is written but read as it.
        EXPECT_EQ(Fg_ConfigFileParser::canStoreText("FG_FILE", c.text.c_str()), c.written);
        EXPECT_EQ(Fg_ConfigFileParser::readsBackCut(c.text.c_str()), c.written && c.readBack != c.text);
        ScratchFile file(".tcf");
        Fg_ConfigFileParser writer(nullptr, nullptr, false);
        ASSERT_TRUE(writer.setSaveFile(file.c_str()));
        writer.writePortHeader(0);
        writer.writeConfigFile("FG_FILE", c.text.c_str());
        // A refused text fails the whole save: close returns false for exactly the cases not
        // written, and the read-back is skipped for them.
        EXPECT_EQ(writer.close(), c.written);
        if (!c.written) continue;
        // The text stands between single quotes as given, double quotes and separators included.
        EXPECT_EQ(readBytes(file.path()), "\r\n[Port A]\r\nFG_FILE='" + c.text + "';\r\n");
        Fg_ConfigFileParser reader(nullptr, file.c_str(), true);
        char value[Fg_ConfigFileParser::kValueBufferSize];
        // The reader opens the file that the writer has just closed.
        ASSERT_EQ(reader.parseKeyFromPort(0, "FG_FILE", value, sizeof value), 0);
        EXPECT_EQ(std::string(value), c.readBack);
    }
}

// Each test reads through open, which rewrites the one scratch file and replaces the parser; a
// reference returned by an earlier open belongs to the destroyed parser, which is why the second
// look-up in the whole-file test goes through parser_.
class ConfigFileReading : public testing::Test {
protected:
    // Opens a file of the given lines, stored with the line end given.
    Fg_ConfigFileParser& open(const std::string& text, const char* lineEnd = "\r\n") {
        std::string bytes;
        // Every \n of the given text becomes the chosen line end, so one sample serves for CR LF
        // and for LF files.
        for (char c : text) bytes += c == '\n' ? std::string(lineEnd) : std::string(1, c);
        writeBytes(file_.path(), bytes);
        // The bytes are written first, since the parser gets the path and read-only true at
        // construction.
        parser_ = std::make_unique<Fg_ConfigFileParser>(nullptr, file_.c_str(), true);
        return *parser_;
    }

    ScratchFile file_{".tcf"};
    std::unique_ptr<Fg_ConfigFileParser> parser_;
};

// A header block with FG_EARLY before any port section, port A with unusual forms (blanks around
// =, a key that begins another key, quoted, empty and bare values, a hex number), then port B, and
// a last line with neither semicolon nor line end.
constexpr char kSample[] =
    "[Kamerasektion]\n\nConfigFileVersion=2.0;\nHersteller='Orbisk GmbH';\nTyp='Velmora';\n"
    "Version='2.5';\nLoadAppletId=0;\nAktivePort=0;\nFG_EARLY=7;\n\n[Port A]\n"
    "FG_WIDTH=1024;\nFG_SPACED = 5;\nFG_TRIGGERIN_DOWNSCALE_PHASE=3;\nFG_TRIGGERIN_DOWNSCALE=2;\n"
    "FG_DEBUGFILE='name.raw';\nFG_EMPTY='';\nFG_BARE=\nFG_ERRORVALUE=Error;\nFG_HEX=0x10;\n"
    "FG_DOUBLE=0.333333333333;\n\n[Port B]\nFG_LATER=9;\nFG_NOSEMICOLON=1024";

TEST_F(ConfigFileReading, SectionLookUpsFollowTheFormat) {
    struct Case {
        const char* key;
        std::int32_t result;
        const char* text;
    };
    const Case cases[] = {
        {"FG_WIDTH", 0, "1024"},
        {"FG_SPACED", ERR_KEY_NOT_FOUND, "Error"},  // blanks around "=" are not a key line
        {"FG_TRIGGERIN_DOWNSCALE", 0, "2"},         // a longer key does not match
        {"FG_DEBUGFILE", 0, "name.raw"},
        {"FG_EMPTY", 0, ""},
        {"FG_BARE", 0, ""},
        {"FG_LATER", 0, "9"},                      // the search runs on past the next section
        {"FG_NOSEMICOLON", 0, "1024"},             // last line without line end
        {"FG_EARLY", ERR_KEY_NOT_FOUND, "Error"},  // before the section
        {"FG_MISSING", ERR_KEY_NOT_FOUND, "Error"},
    };
    // Every case runs on a CR LF and on an LF copy of the same sample.
    for (const char* lineEnd : {"\r\n", "\n"}) {
        Fg_ConfigFileParser& parser = open(kSample, lineEnd);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.key) + (lineEnd[0] == '\r' ? " CRLF" : " LF"));
            char value[Fg_ConfigFileParser::kValueBufferSize];
            EXPECT_EQ(parser.parseKeyFromPort(0, c.key, value, sizeof value), c.result);
            // On ERR_KEY_NOT_FOUND the buffer holds Error, so the caller gets text either way.
            EXPECT_STREQ(value, c.text);
        }
        // A null key with no buffer gives -1.
        EXPECT_EQ(parser.parseKeyFromPort(0, nullptr, nullptr, 0), -1);
    }
}

TEST_F(ConfigFileReading, TypedReadersConvertOrReportMissingKeys) {
    Fg_ConfigFileParser& parser = open(kSample);
    std::int32_t i32 = -1;
    EXPECT_EQ(parser.parseIntKeyFromPort(0, "FG_WIDTH", &i32), 0);
    EXPECT_EQ(i32, 1024);
    EXPECT_EQ(parser.parseIntKeyFromPort(0, "FG_NOSEMICOLON", &i32), 0);
    EXPECT_EQ(i32, 1024);
    // The 32-bit reader takes decimal digits only, so 0x10 stops after the 0; the 64-bit overload
    // below reads the 0x prefix and gives 16.
    EXPECT_EQ(parser.parseIntKeyFromPort(0, "FG_HEX", &i32), 0);
    EXPECT_EQ(i32, 0);
    std::int64_t i64 = 0;
    EXPECT_EQ(parser.parseIntKeyFromPort(0, "FG_HEX", &i64), 0);
    EXPECT_EQ(i64, 16);
    double d = 0;
    EXPECT_EQ(parser.parseDoubleKeyFromPort(0, "FG_DOUBLE", &d), 0);
    EXPECT_DOUBLE_EQ(d, 0.333333333333);

    // Starting at 77 shows that failures leave the target untouched; a stored value of Error is
    // reported like a missing key, with -1.
    i32 = 77;
    for (const char* key : {"FG_MISSING", "FG_ERRORVALUE", "FG_EARLY"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(parser.parseIntKeyFromPort(0, key, &i32), -1);
        EXPECT_EQ(parser.parseDoubleKeyFromPort(0, key, &d), -1);
    }
    EXPECT_EQ(i32, 77);
    EXPECT_EQ(parser.parseIntKeyFromPort(0, nullptr, &i32), -1);
    EXPECT_EQ(parser.parseDoubleKeyFromPort(0, nullptr, &d), -1);
    // The header look-up finds AktivePort=0 in the first section.
    EXPECT_EQ(parser.parseIntKeyFromHeader("AktivePort", &i32), 0);
    EXPECT_EQ(i32, 0);
    EXPECT_EQ(parser.parseIntKeyFromHeader("FG_WIDTH", &i32), 0);  // the header section runs on too
    EXPECT_EQ(i32, 1024);
}

TEST_F(ConfigFileReading, WholeFileLookUpTakesTheFirstLineHoldingTheKey) {
    Fg_ConfigFileParser& parser = open(kSample);
    char value[Fg_ConfigFileParser::kValueBufferSize];
    // A quoted value comes back without its quotes; an unquoted one keeps everything after =,
    // semicolon and line end included, with the CR of CR LF gone, as the 2.0;\n below shows.
    EXPECT_EQ(parser.parseKeyFromLine("Typ", value, sizeof value), 0);
    EXPECT_STREQ(value, "Velmora");
    EXPECT_EQ(parser.parseKeyFromLine("Version", value, sizeof value), 0);
    EXPECT_STREQ(value, "2.0;\n");  // "ConfigFileVersion" holds the key text
    EXPECT_EQ(parser.parseKeyFromLine("Nowhere", value, sizeof value), ERR_KEY_NOT_FOUND);
    EXPECT_STREQ(value, "Error");

    // Reopening destroys the parser the reference above points to, so the call goes through
    // parser_.
    open("Typ=Velmora;\n");
    EXPECT_EQ(parser_->parseKeyFromLine("Typ", value, sizeof value), 0);
    EXPECT_STREQ(value, "Velmora;\n");
}

TEST_F(ConfigFileReading, LongLinesAreReadInPiecesAndCopiesStayInTheBuffer) {
    // A 255-character piece ends the first "line"; the rest of the line counts as a line of its own.
    Fg_ConfigFileParser& parser = open("[Port A]\n" + std::string(255, 'x') + "FG_WIDTH=5;\nFG_LONG='" +
                                       std::string(300, 'y') + "';\n");
    std::int32_t value = 0;
    // FG_WIDTH=5; sits after 255 x's on the same file line, yet is found because the rest of that
    // line counts as a line of its own.
    EXPECT_EQ(parser.parseIntKeyFromPort(0, "FG_WIDTH", &value), 0);
    EXPECT_EQ(value, 5);
    // Larger than the size passed and filled with #, to show that the copy writes nothing at or
    // beyond kValueBufferSize.
    char text[Fg_ConfigFileParser::kValueBufferSize + 8];
    std::memset(text, '#', sizeof text);
    EXPECT_EQ(parser.parseKeyFromPort(0, "FG_LONG", text, Fg_ConfigFileParser::kValueBufferSize), 0);
    // The value is cut where its 255-character piece ends: 255 minus the 9 characters of FG_LONG='
    // leaves 246 y's.
    EXPECT_EQ(std::strlen(text), 255u - std::strlen("FG_LONG='"));
    EXPECT_EQ(text[Fg_ConfigFileParser::kValueBufferSize], '#');
    char small[4];
    // A four-character buffer takes three characters and the terminator.
    EXPECT_EQ(parser.parseKeyFromPort(0, "FG_LONG", small, sizeof small), 0);
    EXPECT_STREQ(small, "yyy");
}

TEST_F(ConfigFileReading, AParserWithoutFileFindsNothing) {
    // A folder whose name carries the extension, so the name check alone would pass it.
    formats_test::ScratchFolder folder("_folder.tcf");
    for (const char* name : {"missing_file.tcf", folder.c_str()}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Fg_ConfigFileParser::checkFileExist(name));
        for (bool readOnly : {true, false}) {
            // Whether opened for reading or for writing, neither a missing file nor a folder gives
            // an open parser, and look-ups then fail without touching the number.
            Fg_ConfigFileParser parser(nullptr, name, readOnly);
            EXPECT_FALSE(parser.isOpen());
            char value[Fg_ConfigFileParser::kValueBufferSize];
            std::int32_t number = 3;
            EXPECT_EQ(parser.parseKeyFromLine("Typ", value, sizeof value), ERR_KEY_NOT_FOUND);
            EXPECT_EQ(parser.parseIntKeyFromPort(0, "FG_WIDTH", &number), -1);
            EXPECT_EQ(number, 3);
        }
    }
}

TEST_F(ConfigFileReading, OnlyPortsZeroToTwentyFiveHaveASection) {
    struct Case {
        std::int32_t port;
        const char* name;
    };
    for (Case c : {Case{0, "[Port A]"},
                   {25, "[Port Z]"},
                   {26, ""},
                   {-1, ""},
                   {std::numeric_limits<std::int32_t>::max(), ""},
                   {std::numeric_limits<std::int32_t>::min(), ""}}) {
        SCOPED_TRACE(c.port);
        EXPECT_EQ(Fg_ConfigFileParser::portSectionName(c.port), c.name);
    }
    // "[Port @]" would be port -1's section if the name were computed for any port.
    Fg_ConfigFileParser& parser = open("[Port @]\nFG_WIDTH=2;\n[Port Z]\nFG_WIDTH=3;\n");
    char value[Fg_ConfigFileParser::kValueBufferSize];
    std::int32_t i32 = 7;
    double real = 7;
    EXPECT_EQ(parser.parseKeyFromPort(25, "FG_WIDTH", value, sizeof value), 0);
    EXPECT_STREQ(value, "3");
    // Ports outside 0 to 25 have no section name, so look-ups fail even with [Port @] in the file,
    // and the typed readers leave both targets at 7.
    for (std::int32_t port : {-1, 26, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(port);
        EXPECT_EQ(parser.parseKeyFromPort(port, "FG_WIDTH", value, sizeof value), ERR_KEY_NOT_FOUND);
        EXPECT_STREQ(value, "Error");
        EXPECT_EQ(parser.parseIntKeyFromPort(port, "FG_WIDTH", &i32), -1);
        EXPECT_EQ(parser.parseDoubleKeyFromPort(port, "FG_WIDTH", &real), -1);
    }
    EXPECT_EQ(i32, 7);
    EXPECT_EQ(real, 7);

    // A name of its own: the parser above still holds the fixture's file open.
    ScratchFile file(".saved.tcf");
    Fg_ConfigFileParser writer(nullptr, nullptr, false);
    ASSERT_TRUE(writer.setSaveFile(file.c_str()));
    // An out-of-range port spoils the whole save: the error is kept until close, which then fails
    // and leaves no file.
    writer.writePortHeader(26);
    EXPECT_TRUE(writer.writeFailed());
    EXPECT_FALSE(writer.close());
    EXPECT_FALSE(formats_test::fileExists(file.path()));
}

TEST(ConfigFileValues, ConversionsFollowTheirCForms) {
    struct Int32Case {
        const char* text;
        std::int32_t value;
    };
    // The 32-bit conversion takes leading blanks and a sign, then decimal digits up to the first
    // other character, 0 without digits; values beyond the int32 range are clamped, e.g.
    // 2147483648 gives 2147483647.
    for (Int32Case c : {Int32Case{"1024;\n", 1024},
                        {"  -42abc", -42},
                        {"+7", 7},
                        {"abc", 0},
                        {"0x10", 0},
                        {"", 0},
                        {"999999999;", 999999999},
                        {"-123456789", -123456789},
                        {"2147483647", std::numeric_limits<std::int32_t>::max()},
                        {"2147483648", std::numeric_limits<std::int32_t>::max()},
                        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
                        {"-2147483649", std::numeric_limits<std::int32_t>::min()},
                        {"0000000000012", 12},
                        {"99999999999", std::numeric_limits<std::int32_t>::max()},
                        {"-99999999999", std::numeric_limits<std::int32_t>::min()},
                        {"7", 7},
                        {"12345678", 12345678},
                        {"1234567x", 1234567},
                        {"8765432;", 8765432},
                        {"123456789", 123456789}}) {
        SCOPED_TRACE(c.text);
        std::int32_t out = 5;
        // getIntValue returns 0 for every case here, text without digits included, and then stores
        // 0.
        EXPECT_EQ(Fg_ConfigFileParser::getIntValue(c.text, &out), 0);
        EXPECT_EQ(out, c.value);
        // The same from the characters alone, which digits precede and follow.
        const std::string text = c.text;
        EXPECT_EQ(orbi::textfile::parseDecimalInt32(std::string_view(text)), c.value);
        // parseDecimalInt32 takes a view with no terminator; digits on both sides check that it
        // stops exactly at the view's ends, so 7 reads as 7, not as 98765432798765432.
        const std::string padded = "98765432" + text + "98765432";
        EXPECT_EQ(orbi::textfile::parseDecimalInt32(std::string_view(padded.data() + 8, text.size())),
                  c.value);
    }
    struct Int64Case {
        const char* text;
        std::int64_t value;
    };
    // The 64-bit reader reads 0x10 as 16 and 010 as octal 8; text without a number leaves the
    // target at 123.
    for (Int64Case c : {Int64Case{"0x10", 16},
                        {"010", 8},
                        {"-5;", -5},
                        {" 9000000000", 9000000000},
                        {"abc", 123},
                        {"", 123}}) {
        SCOPED_TRACE(c.text);
        std::int64_t out = 123;
        Fg_ConfigFileParser::getIntValue(c.text, &out);
        EXPECT_EQ(out, c.value);
    }
    struct UInt64Case {
        const char* text;
        std::uint64_t value;
    };
    // One past the unsigned maximum is clamped to the maximum, and x leaves the target at 9.
    for (UInt64Case c : {UInt64Case{"18446744073709551615", 18446744073709551615ull},
                         {"18446744073709551616", 18446744073709551615ull},
                         {"1844674407370955161", 1844674407370955161ull},
                         {"12;", 12},
                         {"x", 9}}) {
        SCOPED_TRACE(c.text);
        std::uint64_t out = 9;
        Fg_ConfigFileParser::getIntValue(c.text, &out);
        EXPECT_EQ(out, c.value);
    }
    struct DoubleCase {
        const char* text;
        double value;
    };
    // Doubles take leading blanks, a sign and an exponent and stop at the first other character;
    // abc gives 0.0 instead of leaving the 9.
    for (DoubleCase c : {DoubleCase{"0.5;", 0.5},
                         {" -2.5x", -2.5},
                         {"1e3", 1000.0},
                         {"1e-05", 1e-5},
                         {"abc", 0.0},
                         {"+3", 3.0}}) {
        SCOPED_TRACE(c.text);
        double out = 9;
        Fg_ConfigFileParser::getDoubleValue(c.text, &out);
        EXPECT_EQ(out, c.value);
    }
}

// Plain decimals take a shorter path than other numbers; both must give the correctly rounded value.
TEST(ConfigFileValues, DecimalsReadAsTheGeneralParserReadsThem) {
    for (const char* text : {"324.333333333",
                             "-0",
                             "-0.0",
                             "0.000000000000000000001",
                             "0.0000000000000000000001",
                             "1.23456789012345",
                             "12345678901234.5",
                             "1234567890123456",
                             "9007199254740993",
                             "0.1",
                             "0.3",
                             "2.675",
                             "1.0000000000000002",
                             "123456789012345.6",
                             "5.",
                             ".5",
                             "-.5",
                             "00000012.5000",
                             "4503599627370497.5",
                             "184467440737.09551616",
                             "1234567890.123456789",
                             "1e5",
                             "7.25E-3",
                             "1.5;",
                             "-8.125x"}) {
        SCOPED_TRACE(text);
        double expected = 9;
        // std::from_chars in its general form gives the correctly rounded reference and stops at
        // anything after the number, like the ; and x in the last cases.
        std::from_chars(text, text + std::strlen(text), expected);
        double out = 9;
        Fg_ConfigFileParser::getDoubleValue(text, &out);
        // Bits are compared, so -0 must keep its sign and a value one unit off in the last place
        // fails; both values are printed on failure.
        EXPECT_EQ(bitsOf(out), bitsOf(expected)) << out << " " << expected;
    }
}

// Decimals of every length around the runs of eight digits that are read at once, with the characters
// next to the digits in the code table after them.
std::vector<std::string> generatedDecimals() {
    // The fixed seed makes the 4000 texts the same in every run and in both tests that use them.
    std::mt19937_64 random(20261213);
    // e5 and E-3 take a text out of the plain decimal form, "5" only adds a digit, and the last
    // entry is a byte above the ASCII range.
    const char* const ends[] = {"", "x", "/", ":", "e5", "E-3", " ", "5", ".", "\x80"};
    std::vector<std::string> texts;
    for (int i = 0; i < 4000; ++i) {
        std::string text = random() % 4 == 0 ? "-" : "";
        // Up to 21 digits before the point and, in two of three texts, up to 21 after, so runs of
        // eight digits are split at every position; either part may be empty, giving texts like -,
        // . or -.x.
        for (int n = static_cast<int>(random() % 22); n > 0; --n)
            text += static_cast<char>('0' + random() % 10);
        if (random() % 3 != 0) {
            text += '.';
            for (int n = static_cast<int>(random() % 22); n > 0; --n)
                text += static_cast<char>('0' + random() % 10);
        }
        text += ends[random() % std::size(ends)];
        texts.push_back(text);
    }
    return texts;
}

TEST(ConfigFileValues, GeneratedDecimalsReadAsTheGeneralParserReadsThem) {
    for (const std::string& text : generatedDecimals()) {
        SCOPED_TRACE(text);
        double expected = 9;
        // Text without a number reads as zero.
        if (std::from_chars(text.data(), text.data() + text.size(), expected).ec ==
            std::errc::invalid_argument)
            expected = 0;
        double out = 9;
        Fg_ConfigFileParser::getDoubleValue(text.c_str(), &out);
        // ASSERT stops at the first mismatch rather than printing thousands of failures.
        ASSERT_EQ(bitsOf(out), bitsOf(expected)) << out << " " << expected;
    }
}

TEST(ConfigFileValues, DecimalsInAFileReadAsTheirText) {
    // A typed read takes a plain value where it stands in the file, without copying it out.
    const std::vector<std::string> texts = generatedDecimals();
    std::string file = "[Port A]\r\n";
    // Each text gets its own key V0, V1 and so on and is followed by ; and CR LF, so in the file a
    // number ends at a separator, not at a terminator.
    for (std::size_t i = 0; i < texts.size(); ++i) file += "V" + std::to_string(i) + "=" + texts[i] + ";\r\n";
    ScratchFile scratch(".tcf");
    writeBytes(scratch.path(), file);
    Fg_ConfigFileParser parser(nullptr, scratch.c_str(), true);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        double expected = 9;
        // The reference is getDoubleValue on the bare text, already checked against from_chars
        // above, so the read from the file must match it bit for bit.
        Fg_ConfigFileParser::getDoubleValue(texts[i].c_str(), &expected);
        double out = 9;
        ASSERT_EQ(parser.parseDoubleKeyFromPort(0, ("V" + std::to_string(i)).c_str(), &out), 0);
        ASSERT_EQ(bitsOf(out), bitsOf(expected)) << out << " " << expected;
    }
}

// Values where a twelve-digit writer goes wrong first: every power of ten and its neighbours (where
// the decimal exponent changes), values just below a power that round up to it, thirteen-digit
// values ending in 5 and their neighbours (the rounding of a half), each with both signs, and the
// subnormal range.
std::vector<double> twelveDigitEdges() {
    std::vector<double> edges;
    auto addAround = [&](double value) {
        // nextafter towards zero and towards infinity gives the neighbours one unit in the last
        // place away.
        for (double v : {value, std::nextafter(value, 0.0), std::nextafter(value, HUGE_VAL)}) {
            edges.push_back(v);
            edges.push_back(-v);
        }
    };
    // Exponents from -324 to 308 span the whole double range down to subnormals; near its ends
    // strtod gives zero or infinity for some texts.
    for (int k = -324; k <= 308; ++k) {
        char text[32];
        std::snprintf(text, sizeof text, "1e%d", k);
        addAround(std::strtod(text, nullptr));
        std::snprintf(text, sizeof text, "9.999999999995e%d", k);
        addAround(std::strtod(text, nullptr));
        std::snprintf(text, sizeof text, "1.000000000005e%d", k);
        addAround(std::strtod(text, nullptr));
        std::snprintf(text, sizeof text, "3.333333333335e%d", k);
        addAround(std::strtod(text, nullptr));
    }
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 20000; ++i) {
        // a thirteenth digit of 5 at every scale
        const std::uint64_t digits = (random() % 900000000000ull + 100000000000ull) * 10 + 5;
        char text[40];
        std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(digits),
                      static_cast<int>(random() % 80) - 52);
        addAround(std::strtod(text, nullptr));
        // subnormals
        const std::uint64_t bits = random() & ((std::uint64_t{1} << 52) - 1);
        double tiny = 0;
        std::memcpy(&tiny, &bits, sizeof tiny);
        edges.push_back(tiny);
    }
    return edges;
}

TEST(ConfigFileValues, DoublesAreWrittenAsTwelveDigitG) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -1.0,
                                  0.1,
                                  1.0 / 3,
                                  2.0 / 3,
                                  1e-4,
                                  9.99999999999949e-5,
                                  1e-5,
                                  123456789012.0,
                                  123456789012.5,
                                  123456789013.5,
                                  999999999999.5,
                                  999999999999.4,
                                  1e12,
                                  1e15,
                                  1e22,
                                  1e23,
                                  1e-11,
                                  1e-12,
                                  1e-300,
                                  4.9e-324,
                                  2.2250738585072014e-308,
                                  1.7976931348623157e308,
                                  0.30000000000000004,
                                  1.00000000000050004,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 random(20261212);
    for (int i = 0; i < 20000; ++i) {
        // Random 64-bit patterns reach every exponent, NaNs and infinities included.
        std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        values.push_back(any);
        // values as the setters produce them: quotients and decimal fractions across the range
        const int exponent = static_cast<int>(random() % 40) - 15;
        values.push_back(static_cast<double>(random() % 1000000) / 3 * std::pow(10.0, exponent));
        values.push_back(static_cast<double>(random() % 100000000000000ull) * std::pow(10.0, exponent - 10));
        // Eighths of integers are exact in binary, so these test exact short decimals.
        values.push_back(-static_cast<double>(random() % 10000) / 8);
    }
    const std::vector<double> edges = twelveDigitEdges();
    values.insert(values.end(), edges.begin(), edges.end());
    for (double value : values) {
        // C libraries differ on the sign of a NaN ("-nan" or "nan"); the writer spells it one way.
        if (std::isnan(value)) {
            EXPECT_EQ(orbi::textfile::formatDouble(value), std::signbit(value) ? "-nan" : "nan");
            continue;
        }
        char expected[64];
        // formatDouble must match the C library's %.12g byte for byte for every value that is not
        // a NaN, infinities included.
        std::snprintf(expected, sizeof expected, "%.12g", value);
        ASSERT_EQ(orbi::textfile::formatDouble(value), expected) << "bits of " << expected;
    }
}

TEST(ConfigFileValues, NumbersStayClassicUnderADecimalCommaLocale) {
    ScratchFile file(".tcf");
    // Where no decimal-comma locale is installed, the test is skipped rather than failed.
    formats_test::DecimalCommaLocale locale;
    if (!locale.cLocaleChanged()) GTEST_SKIP() << formats_test::DecimalCommaLocale::kNotInstalled;
    // Shows the switch took effect: the C library itself now prints 12345,5.
    ASSERT_EQ(formats_test::printedByC(12345.5), "12345,5");
    {
        Fg_ConfigFileParser writer(nullptr, nullptr, false);
        ASSERT_TRUE(writer.setSaveFile(file.c_str()));
        writer.writePortHeader(0);
        writer.wrtiteConfigFileDoubleKey("FG_FPS", 12345.5);
        writer.writeConfigFileIntKey("FG_WIDTH", 1234567);
        ASSERT_TRUE(writer.close());
    }
    // The file still holds a decimal point although the C library would print a comma.
    EXPECT_EQ(readBytes(file.path()), "\r\n[Port A]\r\nFG_FPS=12345.5;\r\nFG_WIDTH=1234567;\r\n");
    Fg_ConfigFileParser reader(nullptr, file.c_str(), true);
    double fps = 0;
    // Reading back under the same locale gives the exact value, so the reader does not follow the
    // locale either.
    ASSERT_EQ(reader.parseDoubleKeyFromPort(0, "FG_FPS", &fps), 0);
    EXPECT_EQ(fps, 12345.5);
}

#if !defined(_WIN32)
TEST(ConfigFileParser, WriteErrorsAreReportedOnClose) {
    ScratchFile file(".tcf");
    Fg_ConfigFileParser parser(nullptr, nullptr, false);
    ASSERT_TRUE(parser.setSaveFile(file.c_str()));
    {
        // The lines reach the file when the parser is asked or closed.
        formats_test::FileSizeLimit limit(8);
        // Within this block writing the header must fail, and writeFailed reports it at once.
        parser.writeConfigFileHeader();
        EXPECT_TRUE(parser.writeFailed());
    }
    // The failure is kept after the block ends: close still returns false and no file is left.
    EXPECT_FALSE(parser.close());
    EXPECT_FALSE(formats_test::fileExists(file.path()));
}

TEST(ConfigFileParser, SavingToSomethingOtherThanARegularFileIsRefused) {
    ScratchFile pipe(".tcf");
    // makeSpecial puts a named pipe at the path, which setSaveFile must refuse; the check after it
    // shows the pipe stays in place instead of being replaced by a regular file.
    formats_test::makeSpecial("mkfifo", pipe.path());
    Fg_ConfigFileParser parser(nullptr, nullptr, false);
    EXPECT_FALSE(parser.setSaveFile(pipe.c_str()));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe.path()));
}
#endif

}  // namespace
