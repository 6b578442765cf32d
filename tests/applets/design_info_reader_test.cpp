// The reader of the design's debug-source and output-format descriptions, against a design given
// as a map of strings.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "applets/area/design_info.h"
#include "applets/area/fg_zo_wrapper_impl.h"

using namespace orbi::area;

namespace {

// FakeDesign stands in for the design. read answers from strings and logs every path asked in
// reads, whether or not it is found. idByName answers from ids and gives 0 for any path not in
// that map.
class FakeDesign : public DesignStrings {
public:
    std::map<std::string, std::string> strings;
    std::map<std::string, std::int32_t> ids;
    std::vector<std::string> reads;

    // Fails for a missing path. It also fails when the text is as long as the buffer or longer,
    // because the terminating zero needs one more byte.
    bool read(const char* path, char* text, std::size_t size) override {
        reads.push_back(path);
        auto it = strings.find(path);
        if (it == strings.end() || it->second.size() >= size) return false;
        // Copies size()+1 bytes so the terminating zero comes along.
        std::memcpy(text, it->second.c_str(), it->second.size() + 1);
        return true;
    }
    // An absent path gives 0, which readOutputFormatInputs treats like any id below 1: no id.
    std::int32_t idByName(const char* path) override {
        auto it = ids.find(path);
        return it == ids.end() ? 0 : it->second;
    }
};

// Key prefixes for the debug-source strings and the output-format strings of the design.
const std::string debug = "Device1_Process0_Debug_";
const std::string format = "Device1_Process0_OutputFormat_FG_FORMAT_";

// A good design with two sources. Type "Inject" gives kind 0 and "InjectMonitor" gives kind 1, as
// ReadsEachSourceInOrder checks.
FakeDesign twoSources() {
    FakeDesign d;
    d.strings = {{debug + "Entries", "2"},        {debug + "Name0", "After Camera"},
                 {debug + "Type0", "Inject"},     {debug + "Path0", "Debug_Cam"},
                 {debug + "Name1", "Before DMA"}, {debug + "Type1", "InjectMonitor"},
                 {debug + "Path1", "Debug_Dma"}};
    return d;
}

// A good design with three inputs. Flags 1, 0, 1 make inputs 0 and 2 convert. Discard ids are
// given only for Convert0 and Convert2.
FakeDesign threeInputs() {
    FakeDesign d;
    d.strings = {{format + "NoOfInputs", "3"},    {format + "MaxBits", "14"},
                 {format + "Input0", "FG_COL24"}, {format + "InputFlag0", "1"},
                 {format + "Input1", "FG_COL30"}, {format + "InputFlag1", "0"},
                 {format + "Input2", "FG_COL36"}, {format + "InputFlag2", "1"}};
    d.ids = {{"Device1_Process0_OutputFormat_Convert0_VirtualTrash_EnableTrash_Value", 501},
             {"Device1_Process0_OutputFormat_Convert2_VirtualTrash_EnableTrash_Value", 503}};
    return d;
}

TEST(DebugSources, ReadsEachSourceInOrder) {
    FakeDesign d = twoSources();
    // count starts at -1 so the test shows that the reader overwrites it.
    std::int32_t count = -1;
    DebugSourceRecord records[16] = {};
    readDebugSources(d, count, records, 16);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(records[0].kind, 0);
    EXPECT_STREQ(records[0].name, "After Camera");
    EXPECT_STREQ(records[0].path, "Debug_Cam");
    EXPECT_EQ(records[1].kind, 1);
    EXPECT_STREQ(records[1].path, "Debug_Dma");
}

// With Entries "0", the reads log holds only the Entries path, so no Name, Type or Path string is
// asked for.
TEST(DebugSources, ZeroEntriesReadNothingElse) {
    FakeDesign d;
    d.strings = {{debug + "Entries", "0"}};
    std::int32_t count = -1;
    DebugSourceRecord records[16] = {};
    readDebugSources(d, count, records, 16);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(d.reads, std::vector<std::string>{debug + "Entries"});
}

// 127 characters is the longest name or path that is kept whole. 128 fails in
// DesignDataNotAsExpected.
TEST(DebugSources, NamesAndPathsUpToTheirFieldFit) {
    FakeDesign d = twoSources();
    d.strings[debug + "Name0"] = std::string(127, 'n');
    d.strings[debug + "Path1"] = std::string(127, 'p');
    std::int32_t count = 0;
    DebugSourceRecord records[16] = {};
    readDebugSources(d, count, records, 16);
    EXPECT_EQ(std::strlen(records[0].name), 127u);
    EXPECT_EQ(std::strlen(records[1].path), 127u);
}

// Each case changes one string of a good design (nullopt: the string is missing).
struct BadDesign {
    // Label printed with a failing case.
    const char* what;
    // Full design path whose string the case changes.
    std::string path;
    // Text set for the path, or nullopt to erase the path from the design.
    std::optional<std::string> text;
};

// Each case starts from a fresh twoSources design. The type match is case-sensitive, so "inject"
// fails. Capacity is 2 here, so an Entries of "3" does not fit the records.
TEST(DebugSources, DesignDataNotAsExpected) {
    const BadDesign cases[] = {
        {"count not a digit", debug + "Entries", "x"},
        {"count empty", debug + "Entries", ""},
        {"count missing", debug + "Entries", std::nullopt},
        {"name missing", debug + "Name1", std::nullopt},
        {"type missing", debug + "Type0", std::nullopt},
        {"path missing", debug + "Path1", std::nullopt},
        {"type in other case", debug + "Type0", "inject"},
        {"unknown type", debug + "Type1", "Monitor"},
        {"name too long", debug + "Name0", std::string(128, 'n')},
        {"path too long", debug + "Path1", std::string(128, 'p')},
        {"count beyond the records", debug + "Entries", "3"},  // with capacity 2 below
    };
    // Every case must throw the std::int32_t -2031. A return counts as accepted and fails the
    // test.
    for (const BadDesign& c : cases) {
        FakeDesign d = twoSources();
        if (c.text) {
            d.strings[c.path] = *c.text;
        } else {
            d.strings.erase(c.path);
        }
        std::int32_t count = 0;
        DebugSourceRecord records[2] = {};
        try {
            readDebugSources(d, count, records, 2);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (std::int32_t code) {
            EXPECT_EQ(code, -2031) << c.what;
        }
    }
}

// Expected values: FG_COL24, FG_COL30 and FG_COL36 give codes 2, 5 and 7 with 8, 10 and 12 bits.
// Input 1 has flag 0, so it does not convert, and it has no id in the fake.
TEST(OutputFormats, ReadsInputsFlagsAndDiscardIds) {
    FakeDesign d = threeInputs();
    std::int32_t count = 0, maxBits = 0;
    OutputFormatInput inputs[16] = {};
    readOutputFormatInputs(d, count, maxBits, inputs, 16);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(maxBits, 14);
    const std::int32_t codes[] = {2, 5, 7}, bits[] = {8, 10, 12}, ids[] = {501, 0, 503};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(inputs[j].formatCode, codes[j]);
        EXPECT_EQ(inputs[j].bits, bits[j]);
        EXPECT_EQ(inputs[j].convert, j != 1);
        EXPECT_EQ(inputs[j].trashEnableId, ids[j]);
    }
}

// Ids below 1 are the SDK library's answer for a path the design lacks.
TEST(OutputFormats, DiscardIdsBelowOneAreNone) {
    // Each of 0, -1 and -2070 set for Convert2 leaves input 2 converting but with trashEnableId 0.
    // Input 0 keeps 501, so only the changed lookup is affected.
    for (const std::int32_t id : {0, -1, -2070}) {
        FakeDesign d = threeInputs();
        d.ids["Device1_Process0_OutputFormat_Convert2_VirtualTrash_EnableTrash_Value"] = id;
        std::int32_t count = 0, maxBits = 0;
        OutputFormatInput inputs[16] = {};
        readOutputFormatInputs(d, count, maxBits, inputs, 16);
        ASSERT_EQ(count, 3) << id;
        EXPECT_TRUE(inputs[2].convert) << id;
        EXPECT_EQ(inputs[2].trashEnableId, 0) << id;
        EXPECT_EQ(inputs[0].trashEnableId, 501) << id;
    }
}

// Each row maps an Input0 text to its expected format code and bits. Every row runs as its own
// one-input design with MaxBits "16".
TEST(OutputFormats, EveryFormatOfTheTable) {
    const std::pair<const char*, std::pair<int, int>> table[] = {
        {"FG_GRAY", {3, 8}},      {"FG_GRAY10", {21, 10}},  {"FG_GRAY12", {22, 12}},
        {"FG_GRAY14", {23, 14}},  {"FG_GRAY16", {1, 16}},   {"FG_COL24", {2, 8}},
        {"FG_COL30", {5, 10}},    {"FG_COL36", {7, 12}},    {"FG_COL42", {9, 14}},
        {"FG_COL48", {6, 16}},    {"FG_RGBX32", {408, 8}},  {"FG_RGBX40", {410, 10}},
        {"FG_RGBX48", {412, 12}}, {"FG_RGBX56", {414, 14}}, {"FG_RGBX64", {416, 16}},
    };
    for (const auto& [text, expected] : table) {
        FakeDesign d;
        d.strings = {{format + "NoOfInputs", "1"},
                     {format + "MaxBits", "16"},
                     {format + "Input0", text},
                     {format + "InputFlag0", "0"}};
        std::int32_t count = 0, maxBits = 0;
        OutputFormatInput inputs[16] = {};
        readOutputFormatInputs(d, count, maxBits, inputs, 16);
        EXPECT_EQ(inputs[0].formatCode, expected.first) << text;
        EXPECT_EQ(inputs[0].bits, expected.second) << text;
        EXPECT_EQ(maxBits, 16);
    }
}

// MaxBits is read as a decimal number. "128" is accepted, so no upper limit at 16 is applied
// there.
TEST(OutputFormats, MaximumBitsIsADecimalNumber) {
    const std::pair<const char*, std::int32_t> good[] = {{"8", 8}, {"14", 14}, {"16", 16}, {"128", 128}};
    for (const auto& [text, value] : good) {
        FakeDesign d = threeInputs();
        d.strings[format + "MaxBits"] = text;
        std::int32_t count = 0, maxBits = 0;
        OutputFormatInput inputs[16] = {};
        readOutputFormatInputs(d, count, maxBits, inputs, 16);
        EXPECT_EQ(maxBits, value) << text;
    }
}

// Each case starts from threeInputs. "1x", "-8" and "99999999999" (beyond int32) fail like a
// missing string does.
TEST(OutputFormats, DesignDataNotAsExpected) {
    const BadDesign cases[] = {
        {"count not a digit", format + "NoOfInputs", "-"},
        {"count missing", format + "NoOfInputs", std::nullopt},
        {"count beyond the records", format + "NoOfInputs", "3"},  // with capacity 2 below
        {"maximum bits missing", format + "MaxBits", std::nullopt},
        {"maximum bits empty", format + "MaxBits", ""},
        {"maximum bits not a number", format + "MaxBits", "1x"},
        {"maximum bits negative", format + "MaxBits", "-8"},
        {"maximum bits beyond int32", format + "MaxBits", "99999999999"},
        {"input missing", format + "Input2", std::nullopt},
        {"input a pixel format", format + "Input1", "RGB8"},
        {"flag missing", format + "InputFlag0", std::nullopt},
    };
    for (const BadDesign& c : cases) {
        FakeDesign d = threeInputs();
        if (c.text) {
            d.strings[c.path] = *c.text;
        } else {
            d.strings.erase(c.path);
        }
        std::int32_t count = 0, maxBits = 0;
        OutputFormatInput inputs[3] = {};
        // Only the count-beyond case gets capacity 2, so "3" overflows. Every other case has room
        // for all three inputs.
        const std::int32_t capacity = c.what == std::string("count beyond the records") ? 2 : 3;
        try {
            readOutputFormatInputs(d, count, maxBits, inputs, capacity);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (std::int32_t code) {
            EXPECT_EQ(code, -2031) << c.what;
        }
    }
}

}  // namespace
