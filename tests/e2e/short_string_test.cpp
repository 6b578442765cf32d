// A numeric setter given a string (value type 6) reads no byte past the string's terminating zero:
// a string that ends within the width the setter reads is narrower than the form and refused, before
// anything is read or written; a string at least as long as the form gives its first bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "sim/tavrin5/host.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/common/kept_library.h"

namespace orbi::test {
namespace {

constexpr std::int32_t ERR_INVALID_ARGUMENT = -2070;
constexpr std::int32_t ERR_OUT_OF_RANGE = -6000;
constexpr std::int32_t VALUE_TYPE_STRING = 6;
constexpr std::int32_t VALUE_TYPE_FIELD_ELEMENT = 0x1002;

struct LutElement {
    std::uint32_t value;
    std::uint32_t index;
};

class ShortString : public StartedDeliverable {
protected:
    std::uint32_t lutElement(std::uint32_t index) {
        LutElement element{0, index};
        EXPECT_EQ(0, board->getRaw(lutValues(), &element, VALUE_TYPE_FIELD_ELEMENT));
        return element.value;
    }
    // What a numeric parameter answers, as the bytes of its own value type.
    std::vector<unsigned char> valueBytes(const std::string& name, std::int32_t valueType) {
        alignas(8) unsigned char bytes[8] = {};
        EXPECT_EQ(0, board->getRaw(name, bytes, valueType)) << name;
        return {bytes, bytes + sizeof bytes};
    }
};

// The bytes behind each string are what a reader past its zero would take as the value: one the
// setter would accept wherever that is possible, so only the width check can refuse it.
TEST_P(ShortString, ANumericSetterRefusesAStringShorterThanItsForm) {
    struct Case {
        const char* name;
        std::int32_t ownType;    // the parameter's value type, to read it back
        unsigned char bytes[8];  // the caller's string and what follows it
    };
    const Case cases[] = {
        {"FG_WIDTH", 2, {'8', 0, 0, 0}},
        {"FG_WIDTH", 2, {'6', '4', '0', 0}},
        {"FG_PROCESSING_GAIN", 5, {'1', 0, 0, 0, 0, 0, 0xf0, 0x3f}},
        {"FG_PROCESSING_GAIN", 5, {'1', '2', '3', '4', '5', '6', '7', 0}},
        {"FG_DEBUGWRITEPIXEL", 4, {'1', 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " \"" + reinterpret_cast<const char*>(c.bytes) + "\"");
        const std::vector<unsigned char> before = valueBytes(c.name, c.ownType);
        const std::uint64_t mark = tavrin5::sim::mark();
        EXPECT_EQ(ERR_INVALID_ARGUMENT, board->setRaw(c.name, c.bytes, VALUE_TYPE_STRING));
        EXPECT_EQ(ERR_INVALID_ARGUMENT, board->lastError());
        EXPECT_EQ(before, valueBytes(c.name, c.ownType));
        for (const tavrin5::sim::JournalEntry& e : tavrin5::sim::journalSince(mark)) {
            EXPECT_NE(TAVRIN5_SIM_WRITE, e.kind) << e.name;
        }
    }
}

TEST_P(ShortString, AnElementSetterRefusesAStringShorterThanItsRecord) {
    // Read as a record, the bytes would set element 100 to 53.
    const unsigned char bytes[8] = {'5', 0, 0, 0, 100, 0, 0, 0};
    const std::uint32_t before = lutElement(100);
    EXPECT_EQ(ERR_INVALID_ARGUMENT, board->setRaw(lutValues(), bytes, VALUE_TYPE_STRING));
    EXPECT_EQ(before, lutElement(100));
}

TEST_P(ShortString, AStringAsLongAsTheFormGivesItsFirstBytes) {
    // "12345678" as a 32-bit width is 0x34333231, beyond every width's limit.
    EXPECT_EQ(ERR_OUT_OF_RANGE, board->setRaw("FG_WIDTH", "12345678", VALUE_TYPE_STRING));
    EXPECT_EQ(ERR_OUT_OF_RANGE, board->setRaw("FG_WIDTH", "1234", VALUE_TYPE_STRING));
    // Eight bytes are a whole record: the value 0x01010101 is beyond every table's limit.
    EXPECT_EQ(ERR_OUT_OF_RANGE,
              board->setRaw(lutValues(), "\x01\x01\x01\x01\x01\x01\x01\x01", VALUE_TYPE_STRING));
    // A string parameter still takes a short string.
    EXPECT_EQ(0, board->setRaw("FG_LUT_CUSTOM_FILE", "a", VALUE_TYPE_STRING));
    EXPECT_EQ("a", board->getString("FG_LUT_CUSTOM_FILE"));
}

INSTANTIATE_TEST_SUITE_P(All, ShortString,
                         ::testing::Values("Velmora", "Tresquin", "Durnast", "Ombrelt", "Kivvel"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return info.param; });

}  // namespace
}  // namespace orbi::test
