/*
 * Tests morvik's reader of design descriptions and its number parsing and formatting. parseDesign
 * takes text, its length and an optional error string. It returns either a Design of parameter,
 * register and event records, or nothing with a reason, which the tests match by substring, some
 * with a "line N:" prefix. The cases fix the format: an "orbi-design 1" header before any record;
 * the records param, string, array, enum, register and event; '#' comments; and limits on lengths
 * and counts. One test reads a sample description linked into the program as C symbols.
 */
#include "sim/morvik/design.h"

#include <gtest/gtest.h>

#include <string>

// The sample's bytes and length come from these two symbols; the length is passed explicitly, so
// the sample needs no terminator.
extern "C" const std::uint8_t sim_test_design[];
extern "C" const std::size_t sim_test_design_size;

namespace {

using morvik::ParamType;

// Passes text.size(), so a zero byte inside the string, as in the last malformed case, reaches the
// parser instead of ending the text.
std::optional<morvik::Design> parse(const std::string& text, std::string* error = nullptr) {
    return morvik::parseDesign(text.data(), text.size(), error);
}

// Indices are record positions in the sample's order. Values are held raw as unsigned 64-bit, and
// asSigned and asDouble read them back as signed or double: parameter 1 yields -1, and parameter 2
// keeps 0x123456789, which needs more than 32 bits.
TEST(DesignDescription, ReadsEveryRecordKind) {
    std::string error;
    const auto design =
        morvik::parseDesign(reinterpret_cast<const char*>(sim_test_design), sim_test_design_size, &error);
    ASSERT_TRUE(design) << error;
    ASSERT_EQ(design->parameters.size(), 14u);
    const morvik::ParameterRecord& width = design->parameters[0];
    EXPECT_EQ(width.path, "Device1_Process0_Width");
    EXPECT_EQ(width.type, ParamType::U32);
    EXPECT_TRUE(width.writable);
    EXPECT_EQ(width.initial, 1024u);
    EXPECT_EQ(width.min, 16u);
    EXPECT_EQ(width.max, 4096u);
    EXPECT_EQ(morvik::asSigned(design->parameters[1].initial), -1);
    EXPECT_EQ(design->parameters[2].initial, 0x123456789u);
    EXPECT_FALSE(design->parameters[2].writable);
    EXPECT_DOUBLE_EQ(morvik::asDouble(design->parameters[4].initial), 1.5);
    EXPECT_EQ(design->parameters[7].type, ParamType::String);
    // A string's text runs to the end of its line, including a '#' inside it.
    EXPECT_EQ(design->parameters[7].text, "2024-01-31 12:00 # not a comment");
    EXPECT_EQ(design->parameters[8].text, "");
    EXPECT_EQ(design->parameters[9].length, 8u);
    EXPECT_EQ(design->parameters[9].max, 255u);
    EXPECT_EQ(design->parameters[11].type, ParamType::Double);
    const morvik::ParameterRecord& mode = design->parameters[12];
    EXPECT_EQ(mode.type, ParamType::I32);
    EXPECT_EQ(mode.initial, 1u);
    EXPECT_EQ(morvik::asSigned(mode.min), -2);
    EXPECT_EQ(morvik::asSigned(mode.max), 5);
    ASSERT_EQ(mode.entries.size(), 4u);
    EXPECT_EQ(mode.entries[2].name, "Auto");
    EXPECT_EQ(mode.entries[2].value, 5);
    EXPECT_EQ(mode.entries[3].value, -2);
    EXPECT_TRUE(design->parameters[0].entries.empty());
    ASSERT_EQ(design->registers.size(), 2u);
    EXPECT_EQ(design->registers[1].name, "Wide64");
    EXPECT_EQ(design->registers[1].id, 7);
    EXPECT_EQ(design->registers[1].bits, 64);
    EXPECT_TRUE(design->registers[1].writable);
    ASSERT_EQ(design->events.size(), 2u);
    EXPECT_EQ(design->events[1].name, "Device1_Process0_Other");
    EXPECT_EQ(design->events[1].type, 2u);
}

// The CR before each LF is dropped, and a comment or the header may be indented. A string's text
// loses its outer blanks but keeps the double blank inside.
TEST(DesignDescription, AcceptsCrLfCommentsAndBlankLines) {
    const auto design = parse(
        "# leading comment\r\n\r\n  orbi-design 1\r\n\t# indented comment\r\n"
        "string A ro  text with  blanks  \r\nparam B double rw -2.5e-3\r\n");
    ASSERT_TRUE(design);
    EXPECT_EQ(design->parameters[0].text, "text with  blanks");
    EXPECT_DOUBLE_EQ(morvik::asDouble(design->parameters[1].initial), -2.5e-3);
}

TEST(DesignDescription, RefusesMalformedTextWithReason) {
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"", "missing header"},
        {"param A u32 rw 1\n", "line 1: missing header"},
        {"orbi-design 2\n", "unsupported format version"},
        {"orbi-design 1\nparam A u16 rw 1\n", "line 2: unknown type 'u16'"},
        {"orbi-design 1\nparam A u32 rx 1\n", "expected rw or ro"},
        {"orbi-design 1\nparam A u32 rw\n", "param needs"},
        {"orbi-design 1\nparam A u32 rw -1\n", "bad u32 value"},
        {"orbi-design 1\nparam A u32 rw 4294967296\n", "bad u32 value"},
        {"orbi-design 1\nparam A i32 rw 2147483648\n", "bad i32 value"},
        {"orbi-design 1\nparam A double rw inf\n", "bad double value"},
        {"orbi-design 1\nparam A double rw nan\n", "bad double value"},
        {"orbi-design 1\nparam A double rw 1e999\n", "bad double value"},
        {"orbi-design 1\nparam A u32 rw 5 min=6\n", "initial value outside"},
        {"orbi-design 1\nparam A u32 rw 5 min=9 max=1\n", "min above max"},
        {"orbi-design 1\nparam A u32 rw 5 min=1 min=2\n", "option given twice"},
        {"orbi-design 1\nparam A u32 rw 5 step=2\n", "unknown option"},
        {"orbi-design 1\nparam A u32 rw 1\nparam A u32 rw 1\n", "line 3: path given twice"},
        {"orbi-design 1\nparam A/B u32 rw 1\n", "bad path"},
        {"orbi-design 1\narray A i32 4 rw\n", "array elements must be"},
        {"orbi-design 1\narray A u32 0 rw\n", "array length"},
        {"orbi-design 1\narray A u32 1048577 rw\n", "array length"},
        {"orbi-design 1\nenum E rw 0\n", "enum needs"},
        {"orbi-design 1\nenum E rw 0 Off\n", "bad enum entry 'Off'"},
        {"orbi-design 1\nenum E rw 0 Off=x\n", "bad enum entry"},
        {"orbi-design 1\nenum E rw 0 O/f=0\n", "bad enum entry"},
        {"orbi-design 1\nenum E rw 0 Off=2147483648\n", "bad enum entry"},
        {"orbi-design 1\nenum E rw 0 Off=0 Off=1\n", "enum entry given twice: 'Off=1'"},
        {"orbi-design 1\nenum E rw 0 Off=0 On=0\n", "enum entry given twice: 'On=0'"},
        {"orbi-design 1\nenum E rw 2 Off=0 On=1\n", "line 2: initial value is no enum entry"},
        {"orbi-design 1\nenum E rw -0x1 Off=0\n", "initial value is no enum entry"},
        {"orbi-design 1\nparam E u32 rw 1\nenum E rw 0 Off=0\n", "path given twice"},
        {"orbi-design 1\nregister R 1000001 32 rw\n", "register id"},
        {"orbi-design 1\nregister R 1 65 rw\n", "register width"},
        {"orbi-design 1\nregister R 1 32 rw\nregister S 1 32 rw\n", "register id given twice"},
        {"orbi-design 1\nregister R 1 32 rw\nregister R 2 32 rw\n", "register name given twice"},
        {"orbi-design 1\nevent E -1\n", "bad event type"},
        {"orbi-design 1\nwidget W\n", "unknown record 'widget'"},
        {"orbi-design 1\nstring S ro " + std::string(1024, 'x') + "\n", "longer than 1023"},
        {"orbi-design 1\n# " + std::string(5000, 'x') + "\n", "longer than 4095"},
        {std::string("orbi-design 1\nparam A u32 rw 1\0\n", 32), "zero byte"},
    };
    // EXPECT rather than ASSERT, so every case is reported even after one fails.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << "got '" << error << "' for: " << c.text;
    }
}

// A null pointer with size 0 reads as empty text and fails on the header; with a non-zero size it
// is refused before any byte is read.
TEST(DesignDescription, NullTextIsRefusedWithoutBeingRead) {
    const struct {
        std::size_t size;
        const char* reason;
    } cases[] = {{0, "missing header"}, {5, "no description"}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(morvik::parseDesign(nullptr, c.size, &error)) << c.size;
        EXPECT_NE(error.find(c.reason), std::string::npos) << "got '" << error << "' for size " << c.size;
    }
}

TEST(DesignDescription, BoundsCounts) {
    std::string text = "orbi-design 1\n";
    for (int i = 0; i < 5; ++i) {
        text += "array A" + std::to_string(i) + " u32 1048576 rw\n";
    }
    std::string error;
    EXPECT_FALSE(parse(text, &error));
    EXPECT_NE(error.find("line 6: more than 4194304 array elements"), std::string::npos) << error;

    std::string events = "orbi-design 1\n";
    // Using <= makes 1025 events, one above the limit of 1024.
    for (int i = 0; i <= 1024; ++i) {
        events += "event E 1\n";
    }
    EXPECT_FALSE(parse(events, &error));
    EXPECT_NE(error.find("more than 1024 events"), std::string::npos) << error;
}

// Hex is read after 0x, also behind a minus for a signed type. '+', a comma, an empty or partial
// number and infinity are refused. The 64-bit bounds are exact: 18446744073709551615 and
// -9223372036854775808 pass, and one past either fails. Accepted values are formatted back in
// decimal, doubles in a short form, so 1e3 prints as 1000.
TEST(DesignNumbers, ParseAndFormatByType) {
    const struct {
        const char* text;
        ParamType type;
        bool ok;
        const char* formatted;
    } cases[] = {
        {"0x10", ParamType::U32, true, "16"},
        {"-0x10", ParamType::I32, true, "-16"},
        {"-2147483648", ParamType::I32, true, "-2147483648"},
        {"18446744073709551615", ParamType::U64, true, "18446744073709551615"},
        {"18446744073709551616", ParamType::U64, false, ""},
        {"-9223372036854775808", ParamType::I64, true, "-9223372036854775808"},
        {"9223372036854775808", ParamType::I64, false, ""},
        {"+1", ParamType::U32, false, ""},
        {"1.0", ParamType::U32, false, ""},
        {"", ParamType::U32, false, ""},
        {"0x", ParamType::U32, false, ""},
        {"12ab", ParamType::U32, false, ""},
        {"0.1", ParamType::Double, true, "0.1"},
        {"1e3", ParamType::Double, true, "1000"},
        {"+1.0", ParamType::Double, false, ""},
        {"1,5", ParamType::Double, false, ""},
        {"-inf", ParamType::Double, false, ""},
    };
    for (const auto& c : cases) {
        morvik::Raw raw = 0;
        EXPECT_EQ(morvik::parseNumber(c.text, c.type, &raw), c.ok) << c.text;
        if (c.ok) {
            // raw is compared only after a successful parse; after a refusal its content is not
            // looked at.
            EXPECT_EQ(morvik::formatNumber(c.type, raw), c.formatted) << c.text;
        }
    }
}

}  // namespace
