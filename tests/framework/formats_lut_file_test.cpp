/*
 * Checks the LUT file writer and reader against exact bytes and against hand-made files. Expected
 * texts are written with "\n" and turned into CRLF before comparing or writing. The reading cases
 * pin how a channel is taken from the file: keys from their first line, lines found after the
 * section tag, and the count limited by the table size. On POSIX builds, further checks cover
 * write failures, special files and oversized files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/lut_file.h"
#include "framework/text_file.h"
#include "tests/framework/formats_test_files.h"

using formats_test::readBytes;
using formats_test::ScratchFile;
using formats_test::writeBytes;

namespace {

// Table size used both for full RGB tables and as the maxElements bound when reading.
constexpr std::int32_t kRgbEntries = 16384;

// The element count always matches the values. Tests that need a mismatch overwrite nrOfElements
// afterwards.
LutChannel channel(std::int32_t id, std::vector<std::int32_t> values) {
    LutChannel c;
    c.id = id;
    c.nrOfElements = static_cast<std::int32_t>(values.size());
    c.values = std::move(values);
    return c;
}

// Turns each LF into CRLF, e.g. "a\nb" becomes "a\r\nb". Existing CRs are kept as they are.
std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

TEST(LutFile, WritesThreeChannelFilesByteForByte) {
    ScratchFile file(".lut");
    LutFile lut;
    // An empty channel still gets its section and keys, with nrOfElements=0 and no value lines.
    ASSERT_EQ(lut.writeRgbLut(file.c_str(), channel(0, {5, -1}), channel(1, {6}), channel(2, {})), 0);
    EXPECT_EQ(lut.close(), 0);
    EXPECT_EQ(
        readBytes(file.path()),
        crlf("# Lut data file v1.1\n\n[red]\n\nid=0;\nnrOfElements=2;\nformat=0;\nnumber=0;\n0,5;\n1,-1;\n"
             "\n\n[green]\n\nid=1;\nnrOfElements=1;\nformat=0;\nnumber=0;\n0,6;\n"
             "\n\n[blue]\n\nid=2;\nnrOfElements=0;\nformat=0;\nnumber=0;\n"));
}

TEST(LutFile, WritesGreyFilesWithThreeEmptyLinesBeforeTheSection) {
    ScratchFile file(".lut");
    LutChannel grey = channel(3, {7, 8});
    grey.number = 255;
    LutFile lut;
    ASSERT_EQ(lut.writeGreyLut(file.c_str(), grey), 0);
    lut.close();
    EXPECT_EQ(readBytes(file.path()),
              crlf("# Lut data file v1.1\n\n\n\n[gray]\n\nid=3;\nnrOfElements=2;\nformat=0;\nnumber=255;\n"
                   "0,7;\n1,8;\n"));
    // Reads back the file it just wrote, including the number key of 255.
    LutChannel back;
    ASSERT_EQ(lut.readLutChannel(file.c_str(), back, "[gray]", 65536), 0);
    EXPECT_EQ(back.values, (std::vector<std::int32_t>{7, 8}));
    EXPECT_EQ(back.id, 3);
    EXPECT_EQ(back.number, 255);
}

TEST(LutFile, FullTablesReadBackWithTheFirstSectionsKeys) {
    ScratchFile file(".lut");
    std::vector<std::int32_t> red(kRgbEntries), green(kRgbEntries), blue(kRgbEntries);
    for (std::int32_t i = 0; i < kRgbEntries; ++i) {
        red[i] = i;
        green[i] = kRgbEntries - 1 - i;
        blue[i] = (i % 7) - 1;
    }
    LutFile lut;
    ASSERT_EQ(lut.writeRgbLut(file.c_str(), channel(0, red), channel(1, green), channel(2, blue)), 0);
    ASSERT_EQ(lut.close(), 0);

    LutChannel r, g, b;
    // Set to 9 first, so the check below shows that reading overwrites id.
    r.id = g.id = b.id = 9;
    ASSERT_EQ(lut.readRgbLut(file.c_str(), r, g, b, kRgbEntries), 0);
    lut.close();
    EXPECT_EQ(r.values, red);
    EXPECT_EQ(g.values, green);
    EXPECT_EQ(b.values, blue);
    for (const LutChannel* c : {&r, &g, &b}) {
        EXPECT_EQ(c->id, 0);  // keys come from the first line holding them: the red section's
        EXPECT_EQ(c->nrOfElements, kRgbEntries);
    }
}

struct ReadCase {
    const char* label;
    std::string text;
    std::int32_t maxElements;
    std::vector<std::int32_t> red, green, blue;
};

// Each case gives the file text, the table bound, and the values expected per channel. Channels
// without lines of their own are zero-filled to the red count.
TEST(LutFile, ReadsWhatTheFileHoldsWithinTheTableSize) {
    const std::string keys2 = "id=0;\nnrOfElements=2;\nformat=0;\nnumber=300;\n";
    const ReadCase cases[] = {
        {"green lacks its last line, taken from blue",
         "# Lut data file v1.1\n\n[red]\n\n" + keys2 +
             "0,1;\n1,2;\n\n\n[green]\n\n0,3;\n\n\n[blue]\n\n0,5;\n1,6;\n",
         16384,
         {1, 2},
         {3, 6},
         {5, 6}},
        {"no green section",
         "[red]\n" + keys2 + "0,1;\n1,2;\n[blue]\n0,5;\n1,6;\n",
         16384,
         {1, 2},
         {0, 0},
         {5, 6}},
        {"no nrOfElements", "[red]\nid=0;\n0,1;\n", 16384, {}, {}, {}},
        {"LF line ends and empty values",
         "[red]\n" + keys2 + "0,;\n1,-7;\n[green]\n[blue]\n",
         16384,
         {0, -7},
         {0, 0},
         {0, 0}},
        {"count beyond the table",
         "[red]\nnrOfElements=2000000000;\n0,1;\n1,2;\n2,3;\n",
         2,
         {1, 2},
         {0, 0},
         {0, 0}},
        {"negative count", "[red]\nnrOfElements=-5;\n0,1;\n", 16384, {}, {}, {}},
        {"count of 64-bit size",
         "[red]\nnrOfElements=99999999999;\n0,1;\n",
         3,
         {1, 0, 0},
         {0, 0, 0},
         {0, 0, 0}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.label);
        ScratchFile file(".lut");
        // Only the case whose label starts with "LF" is written without CR.
        writeBytes(file.path(), std::string(c.label).find("LF") == 0 ? c.text : crlf(c.text));
        LutFile lut;
        LutChannel r, g, b;
        ASSERT_EQ(lut.readRgbLut(file.c_str(), r, g, b, c.maxElements), 0);
        EXPECT_EQ(r.values, c.red);
        EXPECT_EQ(g.values, c.green);
        EXPECT_EQ(b.values, c.blue);
        // The red count read back equals the number of values kept. For the two oversized counts
        // this is the bound, 2 or 3.
        EXPECT_EQ(r.nrOfElements, static_cast<std::int32_t>(c.red.size()));
    }
}

TEST(LutFile, KeysAreReadAsDecimalNumbers) {
    ScratchFile file(".lut");
    writeBytes(file.path(), crlf("[gray]\nid=3;\nnrOfElements=1;\nformat=2;\nnumber=300;\n0,9;\n"));
    LutFile lut;
    LutChannel grey;
    ASSERT_EQ(lut.readLutChannel(file.c_str(), grey, "[gray]", 65536), 0);
    EXPECT_EQ(grey.id, 3);
    EXPECT_EQ(grey.format, 2);
    // Only the low byte of number is kept: 300 & 0xFF = 44.
    EXPECT_EQ(grey.number, 300 & 0xFF);
    EXPECT_EQ(grey.values, std::vector<std::int32_t>{9});
}

// sectionFound reports the latest read only. After a file that cannot be opened it is false again.
TEST(LutFile, TellsWhetherTheSectionWasMet) {
    ScratchFile file(".lut");
    writeBytes(file.path(), crlf("[red]\nnrOfElements=1;\n0,1;\n[green]\n0,2;\n"));
    LutFile lut;
    LutChannel c;
    const std::pair<const char*, bool> tags[] = {{"[red]", true}, {"[green]", true}, {"[gray]", false}};
    for (const auto& [tag, found] : tags) {
        ASSERT_EQ(lut.readLutChannel(file.c_str(), c, tag, 16384), 0);
        EXPECT_EQ(found, lut.sectionFound()) << tag;
    }
    EXPECT_EQ(lut.readLutChannel("no_such_file.lut", c, "[red]", 16384), -1);
    EXPECT_FALSE(lut.sectionFound());
}

TEST(LutFile, MissingFilesAndShortTablesFail) {
    LutFile lut;
    LutChannel r, g = channel(1, {4, 5}), b = channel(2, {6});
    formats_test::ScratchFolder folder("_folder.lut");
    // A folder fails like a missing file. The failed reads leave the values already in g and b
    // untouched.
    for (const char* path : {"no_such_file.lut", folder.c_str()}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(lut.exists(path));
        EXPECT_EQ(lut.readRgbLut(path, r, g, b, 16384), -1);
        EXPECT_EQ(g.values, (std::vector<std::int32_t>{4, 5}));
        EXPECT_EQ(b.values, std::vector<std::int32_t>{6});
        LutChannel grey = channel(3, {7});
        EXPECT_EQ(lut.readLutChannel(path, grey, "[gray]", 65536), -1);
    }

    ScratchFile file(".lut");
    LutChannel shortChannel = channel(0, {1});
    // Claims five elements but holds one, so both writes are refused and no file is created.
    shortChannel.nrOfElements = 5;
    EXPECT_EQ(lut.writeRgbLut(file.c_str(), shortChannel, g, b), -1);
    EXPECT_EQ(lut.writeGreyLut(file.c_str(), shortChannel), -1);
    EXPECT_FALSE(formats_test::fileExists(file.path()));
    EXPECT_EQ(lut.writeGreyLut("no_such_folder/x.lut", g), -1);
}

#if !defined(_WIN32)
// A failing write leaves the previous file as it was.
TEST(LutFile, WriteErrorsAreReported) {
    ScratchFile file(".lut");
    writeBytes(file.path(), "previous");
    LutFile lut;
    {
        // The 65536 value lines exceed the 4096-byte limit. Both the write and the close report
        // the failure, and the old contents survive.
        formats_test::FileSizeLimit limit(4096);
        EXPECT_EQ(lut.writeGreyLut(file.c_str(), channel(3, std::vector<std::int32_t>(65536, 1))), -1);
        EXPECT_NE(lut.close(), 0);
    }
    EXPECT_EQ(readBytes(file.path()), "previous");
}

// A pipe or a device is neither waited on nor read; a file above the size bound is not read.
TEST(LutFile, OnlyRegularFilesOfBoundedSizeAreReadOrWritten) {
    using namespace std::chrono_literals;
    ScratchFile pipe("_pipe.lut");
    ScratchFile zero("_zero.lut");
    formats_test::makeSpecial("mkfifo", pipe.path());
    formats_test::makeSpecial("ln -s /dev/zero", zero.path());
    for (const ScratchFile* name : {&pipe, &zero}) {
        SCOPED_TRACE(name->path());
        const std::string path = name->path();
        // Each lambda holds the LutFile through a shared pointer, so the object lives as long as
        // the lambda does.
        auto lut = std::make_shared<LutFile>();
        EXPECT_FALSE(lut->exists(path.c_str()));
        EXPECT_EQ(formats_test::returnsWithin(10s,
                                              [lut, path] {
                                                  LutChannel grey;
                                                  return lut->readLutChannel(path.c_str(), grey, "[gray]",
                                                                             65536);
                                              }),
                  -1);
        EXPECT_EQ(formats_test::returnsWithin(10s,
                                              [lut, path] {
                                                  return lut->writeGreyLut(path.c_str(), channel(3, {1, 2}));
                                              }),
                  -1);
    }
    // The write left the pipe in place rather than replacing it with a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe.path()));

    ScratchFile large(".lut");
    writeBytes(large.path(), "# Lut data file v1.1\r\n");
    // One byte over the bound: the file counts as existing, yet reading it fails.
    std::filesystem::resize_file(large.path(), orbi::textfile::kMaxFileBytes + 1);
    LutFile lut;
    EXPECT_TRUE(lut.exists(large.c_str()));
    LutChannel grey;
    EXPECT_EQ(lut.readLutChannel(large.c_str(), grey, "[gray]", 65536), -1);
}
#endif

}  // namespace
