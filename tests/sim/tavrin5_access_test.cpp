/*
 * Checks typed parameter access on a simulated board. Each test opens a fresh board through
 * SimBoard, looks parameter ids up by name and calls Fg_setParameterWithType or
 * Fg_getParameterWithType with a value-type code, then compares the returned code and what reads
 * back. The tests cover scalars, enumerations, strings, handed-out strings and array blocks, and
 * the order in which a write with several faults reports them. Refused writes are checked to leave
 * the stored value as it was. Some tests read the simulator's journal or stored values directly
 * through tavrin5::sim to see what the library recorded.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "sim/tavrin5/host.h"
#include "tests/sim/sim_fixture.h"

namespace {

using tavrin5::host::LutElement;
using tavrin5::host::ParameterArrayAccess;

class TypedAccess : public SimBoard {};

TEST_F(TypedAccess, DesignIdsStartClearOfTheOwnParameters) {
    EXPECT_EQ(id("Device1_Process0_Width"), tavrin5::kFirstDesignId);
    EXPECT_EQ(id("Device1_Process0_Curve"), tavrin5::kFirstDesignId + 11);
    // Lookup by name gives 0 for an unknown name, for a null name and for an own parameter such as
    // FG_TIMEOUT, which other tests reach only by its number 600; 0 marks a name that was not
    // found.
    EXPECT_EQ(id("Device1_Process0_Missing"), 0);
    EXPECT_EQ(id("FG_TIMEOUT"), 0);
    EXPECT_EQ(Fg_getParameterIdByName(board, nullptr), 0);
}

TEST_F(TypedAccess, ScalarsTakeOnlyTheValueTypeOfTheirForm) {
    // 8 bytes of room whatever the type; each row writes a value that the parameter accepts.
    const struct {
        const char* path;
        std::int32_t valueType;
        std::int64_t bits;
        std::int32_t expected;
    } cases[] = {
        {"Device1_Process0_Width", 2, 2048, 0},
        {"Device1_Process0_Width", 1, 2048, TAVRIN5_SIM_ERR_WRONG_TYPE},
        {"Device1_Process0_Width", 4, 2048, TAVRIN5_SIM_ERR_WRONG_TYPE},
        {"Device1_Process0_Mirror", 1, 1, 0},
        {"Device1_Process0_Mirror", 2, 1, TAVRIN5_SIM_ERR_WRONG_TYPE},
        {"Device1_Process0_Offset", 3, -9, 0},
        {"Device1_Process0_Offset", 4, 9, TAVRIN5_SIM_ERR_WRONG_TYPE},
        {"Device1_Process0_Counter", 4, 1, TAVRIN5_SIM_ERR_READ_ONLY},
        {"Device1_Process0_Width", 0x1000, 0, TAVRIN5_SIM_ERR_WRONG_TYPE},
        {"Device1_Process0_Width", 7, 0, TAVRIN5_SIM_ERR_WRONG_TYPE},
    };
    for (const auto& c : cases) {
        std::int64_t value = c.bits;
        EXPECT_EQ(Fg_setParameterWithType(board, id(c.path), &value, 0, c.valueType), c.expected)
            << c.path << " type " << c.valueType;
        std::int64_t read = 0;
        // A read-only parameter refuses the write but still reads back with its own code, so
        // READ_ONLY is expected as 0 on the read.
        EXPECT_EQ(Fg_getParameterWithType(board, id(c.path), &read, 0, c.valueType),
                  c.expected == TAVRIN5_SIM_ERR_READ_ONLY ? 0 : c.expected)
            << c.path << " type " << c.valueType;
    }
    // Width's refused rows left the 2048 from its first row in place.
    std::uint32_t width = 0;
    EXPECT_EQ(get("Device1_Process0_Width", &width, 2), 0);
    EXPECT_EQ(width, 2048u);
}

TEST_F(TypedAccess, WritesRespectLimitsAndKeepTheOldValue) {
    // Width's limits, 16 and 4096, are inclusive: 15 and 4097 are refused and 4096 is stored.
    EXPECT_EQ(set<std::uint32_t>("Device1_Process0_Width", 15, 2), TAVRIN5_SIM_ERR_OUT_OF_RANGE);
    EXPECT_EQ(set<std::uint32_t>("Device1_Process0_Width", 4097, 2), TAVRIN5_SIM_ERR_OUT_OF_RANGE);
    EXPECT_EQ(set<std::uint32_t>("Device1_Process0_Width", 4096, 2), 0);
    // Mirror's lower limit is -1, so -2 falls below it.
    EXPECT_EQ(set<std::int32_t>("Device1_Process0_Mirror", -2, 1), TAVRIN5_SIM_ERR_OUT_OF_RANGE);
    EXPECT_EQ(set<double>("Device1_Process0_Gain", 8.5, 5), TAVRIN5_SIM_ERR_OUT_OF_RANGE);
    // Non-finite doubles give BAD_VALUE, not OUT_OF_RANGE, even though infinity is beyond Gain's
    // limit of 8.0.
    EXPECT_EQ(set<double>("Device1_Process0_Gain", std::nan(""), 5), TAVRIN5_SIM_ERR_BAD_VALUE);
    EXPECT_EQ(set<double>("Device1_Process0_Gain", std::numeric_limits<double>::infinity(), 5),
              TAVRIN5_SIM_ERR_BAD_VALUE);
    // Every Gain write failed, so Gain still holds its starting 1.5, while Width keeps the 4096
    // stored above.
    std::uint32_t width = 0;
    get("Device1_Process0_Width", &width, 2);
    EXPECT_EQ(width, 4096u);
    double gain = 0;
    get("Device1_Process0_Gain", &gain, 5);
    EXPECT_EQ(gain, 1.5);
}

TEST_F(TypedAccess, NullValuesAndUnknownIdsAreRefused) {
    // A null value pointer is BAD_VALUE for writes and reads alike.
    EXPECT_EQ(Fg_setParameterWithType(board, id("Flat"), nullptr, 0, 2), TAVRIN5_SIM_ERR_BAD_VALUE);
    EXPECT_EQ(Fg_getParameterWithType(board, id("Flat"), nullptr, 0, 2), TAVRIN5_SIM_ERR_BAD_VALUE);
    std::uint32_t value = 1;
    // 99 is no parameter id, and this refusal is what stays as the board's last error.
    EXPECT_EQ(Fg_setParameterWithType(board, 99, &value, 0, 2), TAVRIN5_SIM_ERR_UNKNOWN_PARAMETER);
    // Looking up ids answers, found or not, without touching the last error.
    EXPECT_NE(id("Flat"), 0);
    EXPECT_EQ(id("Missing"), 0);
    EXPECT_EQ(Fg_getLastErrorNumber(board), TAVRIN5_SIM_ERR_UNKNOWN_PARAMETER);
    int notABoard = 0;
    // A pointer that is not an open board gives BAD_HANDLE, and asking that pointer for its last
    // error also answers BAD_HANDLE.
    EXPECT_EQ(Fg_getParameterWithType(&notABoard, id("Flat"), &value, 0, 2), TAVRIN5_SIM_ERR_BAD_HANDLE);
    EXPECT_EQ(Fg_getLastErrorNumber(&notABoard), TAVRIN5_SIM_ERR_BAD_HANDLE);
}

// A write with several faults reports the first in the order: value type, read-only, value.
TEST_F(TypedAccess, WritesCheckTypeThenReadOnlyThenValue) {
    const double notFinite = std::numeric_limits<double>::infinity();
    // 1024 bytes with no terminating zero, the length that is refused as unterminated text.
    std::vector<char> unterminated(1024, 'a');
    double curve[2] = {notFinite, 0.5};
    // ParameterArrayAccess holds element type, first index, count and values. Each block below
    // pairs a value fault with the read-only Curve, so READ_ONLY has to come out ahead of the
    // value fault.
    ParameterArrayAccess beyond{5, 2, 2, curve};
    ParameterArrayAccess nullBlock{5, 0, 1, nullptr};
    ParameterArrayAccess notFiniteBlock{5, 0, 2, curve};
    // Element type 2 on the double array Curve: the wrong element type is reported before
    // read-only.
    ParameterArrayAccess wrongElements{2, 0, 1, curve};
    // 2^40 does not fit 32 bits, so these rows also carry a value fault behind the type fault.
    const std::uint64_t big = 1ull << 40;
    const struct {
        const char* what;
        const char* path;
        const void* value;
        std::int32_t valueType;
        std::int32_t expected;
    } cases[] = {
        {"wrong type of a read-only scalar", "Device1_Process0_Counter", &big, 2, TAVRIN5_SIM_ERR_WRONG_TYPE},
        {"wrong type of a read-only scalar, value beyond it", "Device1_Process1_Status", &big, 4,
         TAVRIN5_SIM_ERR_WRONG_TYPE},
        {"non-finite into a read-only double", "Device1_Process0_Temperature", &notFinite, 5,
         TAVRIN5_SIM_ERR_READ_ONLY},
        {"non-finite into a writable double", "Device1_Process0_Gain", &notFinite, 5,
         TAVRIN5_SIM_ERR_BAD_VALUE},
        {"unterminated text into a read-only string", "Device1_Process0_BuildTime", unterminated.data(), 6,
         TAVRIN5_SIM_ERR_READ_ONLY},
        {"unterminated text into a writable string", "Device1_Process0_File", unterminated.data(), 6,
         TAVRIN5_SIM_ERR_BAD_VALUE},
        {"wrong element type of a read-only array", "Device1_Process0_Curve", &wrongElements, 0x1000,
         TAVRIN5_SIM_ERR_WRONG_TYPE},
        {"block beyond a read-only array", "Device1_Process0_Curve", &beyond, 0x1000,
         TAVRIN5_SIM_ERR_READ_ONLY},
        {"null block of a read-only array", "Device1_Process0_Curve", &nullBlock, 0x1000,
         TAVRIN5_SIM_ERR_READ_ONLY},
        {"non-finite element of a read-only array", "Device1_Process0_Curve", &notFiniteBlock, 0x1000,
         TAVRIN5_SIM_ERR_READ_ONLY},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fg_setParameterWithType(board, id(c.path), c.value, 0, c.valueType), c.expected) << c.what;
    }
}

TEST_F(TypedAccess, EnumerationsTakeAnyIntegerTypeAndOnlyTheirEntries) {
    const std::int32_t mode = id("Device1_Process0_Mode");
    for (const std::int32_t valueType : {1, 2, 3, 4}) {
        // The buffer is prefilled so bytes the read leaves alone show up. Types 1 and 2 are
        // compared on the low 32 bits only, types 3 and 4 on all 64, so those reads must fill the
        // whole word with 1.
        std::uint64_t value = 0xdeadbeefdeadbeefull;
        EXPECT_EQ(Fg_getParameterWithType(board, mode, &value, 0, valueType), 0) << valueType;
        EXPECT_EQ(valueType <= 2 ? (value & 0xffffffffu) : value, 1u) << valueType;
    }
    double asDouble = 0;
    EXPECT_EQ(Fg_getParameterWithType(board, mode, &asDouble, 0, 5), TAVRIN5_SIM_ERR_WRONG_TYPE);

    // Mode's entries are 0, 1, 5 and -2. Each row writes through a different integer type and
    // reads back as type 1, and a refused row leaves the value stored by the row before it.
    const struct {
        std::int32_t valueType;
        std::int64_t bits;
        std::int32_t expected;
        std::int32_t after;  // the value read back
    } writes[] = {
        {2, 5, 0, 5},
        {1, -2, 0, -2},
        {4, 0, 0, 0},
        {3, 1, 0, 1},
        {2, 3, TAVRIN5_SIM_ERR_OUT_OF_RANGE, 1},              // between entries
        {4, 0x100000005ll, TAVRIN5_SIM_ERR_OUT_OF_RANGE, 1},  // an entry only in its low bits
        {5, 0, TAVRIN5_SIM_ERR_WRONG_TYPE, 1},
    };
    for (const auto& w : writes) {
        std::int64_t value = w.bits;
        // The double row needs the bits of 0.0 in the buffer, not the integer 0. Since 0 is an
        // entry, only the type refuses it.
        if (w.valueType == 5) {
            const double zero = 0.0;
            std::memcpy(&value, &zero, sizeof zero);
        }
        EXPECT_EQ(Fg_setParameterWithType(board, mode, &value, 0, w.valueType), w.expected)
            << w.valueType << " " << w.bits;
        // Prefilled with 99 so that a read which writes nothing fails the check.
        std::int32_t read = 99;
        EXPECT_EQ(get("Device1_Process0_Mode", &read, 1), 0);
        EXPECT_EQ(read, w.after) << w.valueType << " " << w.bits;
    }
    // As text the enumeration gives its number, not the entry name On.
    char text[16];
    EXPECT_EQ(get("Device1_Process0_Mode", text, 6), 0);
    EXPECT_STREQ(text, "1");
}

TEST_F(TypedAccess, ScalarsReadAsTextAndStringsWrite) {
    char buffer[1024];
    EXPECT_EQ(get("Device1_Process0_Offset", buffer, 6), 0);
    EXPECT_STREQ(buffer, "-5");
    EXPECT_EQ(get("Device1_Process0_Gain", buffer, 6), 0);
    EXPECT_STREQ(buffer, "1.5");
    // Text after '#' is part of the value and comes back whole.
    EXPECT_EQ(get("Device1_Process0_BuildTime", buffer, 6), 0);
    EXPECT_STREQ(buffer, "2024-01-31 12:00 # not a comment");

    // Type 6 writes take a zero-terminated string as the value itself.
    EXPECT_EQ(Fg_setParameterWithType(board, id("Device1_Process0_File"), "image.raw", 0, 6), 0);
    EXPECT_EQ(get("Device1_Process0_File", buffer, 6), 0);
    EXPECT_STREQ(buffer, "image.raw");
    EXPECT_EQ(Fg_setParameterWithType(board, id("Device1_Process0_BuildTime"), "x", 0, 6),
              TAVRIN5_SIM_ERR_READ_ONLY);
    // A number parameter does not parse text: writing "5" to Flat as type 6 is WRONG_TYPE, and a
    // string parameter can't be read as a number either.
    EXPECT_EQ(Fg_setParameterWithType(board, id("Flat"), "5", 0, 6), TAVRIN5_SIM_ERR_WRONG_TYPE);
    std::uint32_t number = 0;
    EXPECT_EQ(get("Device1_Process0_File", &number, 2), TAVRIN5_SIM_ERR_WRONG_TYPE);

    // A string without a terminating zero within 1024 bytes is refused without reading further.
    std::vector<char> longText(1024, 'a');
    EXPECT_EQ(Fg_setParameterWithType(board, id("Device1_Process0_File"), longText.data(), 0, 6),
              TAVRIN5_SIM_ERR_BAD_VALUE);
    // 1023 characters plus the zero now fit within the 1024 bytes, so the write succeeds.
    longText[1023] = '\0';
    EXPECT_EQ(Fg_setParameterWithType(board, id("Device1_Process0_File"), longText.data(), 0, 6), 0);
}

TEST_F(TypedAccess, HandedOutStringsComeBackOnceToTheirBoard) {
    // Type 22 reads hand out a string that the simulator counts until it is freed.
    const std::int32_t before = tavrin5_sim_handedOutStringCount();
    char* text = nullptr;
    const std::int32_t flat = id("Flat");
    ASSERT_EQ(Fg_getParameterWithType(board, flat, &text, 0, 22), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "3");
    EXPECT_EQ(tavrin5_sim_handedOutStringCount(), before + 1);
    // A free must use type 22 and the id the string came from. A wrong id gives NOT_HANDED_OUT, so
    // each handed-out string is tied to its id.
    EXPECT_EQ(Fg_freeParameterStringWithType(board, flat, text, 0, 6), TAVRIN5_SIM_ERR_WRONG_TYPE);
    EXPECT_EQ(Fg_freeParameterStringWithType(board, flat + 1, text, 0, 22), TAVRIN5_SIM_ERR_NOT_HANDED_OUT);
    EXPECT_EQ(Fg_freeParameterStringWithType(board, flat, text, 0, 22), 0);
    EXPECT_EQ(tavrin5_sim_handedOutStringCount(), before);
    // A second free of the same pointer, a local array and null are all refused the same way.
    EXPECT_EQ(Fg_freeParameterStringWithType(board, flat, text, 0, 22), TAVRIN5_SIM_ERR_NOT_HANDED_OUT);
    char local[] = "never handed out";
    EXPECT_EQ(Fg_freeParameterStringWithType(board, flat, local, 0, 22), TAVRIN5_SIM_ERR_NOT_HANDED_OUT);
    EXPECT_EQ(Fg_freeParameterStringWithType(board, flat, nullptr, 0, 22), TAVRIN5_SIM_ERR_NOT_HANDED_OUT);
}

TEST_F(TypedAccess, ArrayBlocksAndElements) {
    // Lut has 8 elements, all 1 at start; LutElement holds a value, then an index.
    const std::int32_t lut = id("Device1_Process0_Lut");
    std::uint32_t in[3] = {10, 20, 30};
    ParameterArrayAccess block{2, 5, 3, in};
    // Writes 10, 20 and 30 into indices 5, 6 and 7 as element type 2.
    EXPECT_EQ(Fg_setParameterWithType(board, lut, &block, 0, 0x1000), 0);
    LutElement element{0, 6};
    // Type 0x1002 reads or writes the single element named by the record's index, here 6.
    EXPECT_EQ(Fg_getParameterWithType(board, lut, &element, 0, 0x1002), 0);
    EXPECT_EQ(element.value, 20u);
    element = {99, 0};
    EXPECT_EQ(Fg_setParameterWithType(board, lut, &element, 0, 0x1002), 0);

    std::int32_t out[8] = {};
    // Element type 1 reads the same entries into signed 32-bit slots.
    ParameterArrayAccess all{1, 0, 8, out};
    EXPECT_EQ(Fg_getParameterWithType(board, lut, &all, 0, 0x1000), 0);
    const std::int32_t expected[8] = {99, 1, 1, 1, 1, 10, 20, 30};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(out[i], expected[i]) << i;
    }

    // Each refusal gives the same code for the write and the read. 6+3 ends at 9, past the 8
    // elements; 9+0 is empty but starts past the end; 0xffffffff+2 would wrap to 1 in 32-bit sums
    // and is still refused; null values with a count of 1 is BAD_VALUE; element types 4 and 5 are
    // refused for this array.
    const struct {
        std::int32_t elementType;
        std::uint32_t first;
        std::uint32_t count;
        bool nullValues;
        std::int32_t expected;
    } refusals[] = {
        {2, 6, 3, false, TAVRIN5_SIM_ERR_OUT_OF_RANGE},
        {2, 9, 0, false, TAVRIN5_SIM_ERR_OUT_OF_RANGE},
        {2, 0xffffffffu, 2, false, TAVRIN5_SIM_ERR_OUT_OF_RANGE},
        {2, 0, 1, true, TAVRIN5_SIM_ERR_BAD_VALUE},
        {4, 0, 1, false, TAVRIN5_SIM_ERR_WRONG_TYPE},
        {5, 0, 1, false, TAVRIN5_SIM_ERR_WRONG_TYPE},
    };
    for (const auto& r : refusals) {
        std::uint32_t values[4] = {1, 2, 3, 4};
        ParameterArrayAccess access{r.elementType, r.first, r.count, r.nullValues ? nullptr : values};
        EXPECT_EQ(Fg_setParameterWithType(board, lut, &access, 0, 0x1000), r.expected)
            << r.first << "+" << r.count;
        EXPECT_EQ(Fg_getParameterWithType(board, lut, &access, 0, 0x1000), r.expected)
            << r.first << "+" << r.count;
    }
    // An empty block starting at 8, exactly the end, is accepted with null values, unlike 9+0
    // above.
    ParameterArrayAccess empty{2, 8, 0, nullptr};
    EXPECT_EQ(Fg_setParameterWithType(board, lut, &empty, 0, 0x1000), 0);

    // One element beyond the limit refuses the whole block.
    std::uint32_t tooBig[2] = {7, 256};
    ParameterArrayAccess partly{2, 0, 2, tooBig};
    EXPECT_EQ(Fg_setParameterWithType(board, lut, &partly, 0, 0x1000), TAVRIN5_SIM_ERR_OUT_OF_RANGE);
    // A negative signed element is refused as out of range.
    std::int32_t negative[1] = {-1};
    ParameterArrayAccess signedBlock{1, 0, 1, negative};
    EXPECT_EQ(Fg_setParameterWithType(board, lut, &signedBlock, 0, 0x1000), TAVRIN5_SIM_ERR_OUT_OF_RANGE);
    // Index 0 still holds 99, so neither refused block stored its in-range first element.
    element = {0, 0};
    Fg_getParameterWithType(board, lut, &element, 0, 0x1002);
    EXPECT_EQ(element.value, 99u);
    element = {0, 8};
    EXPECT_EQ(Fg_getParameterWithType(board, lut, &element, 0, 0x1002), TAVRIN5_SIM_ERR_OUT_OF_RANGE);

    std::uint32_t scalar = 0;
    EXPECT_EQ(Fg_getParameterWithType(board, lut, &scalar, 0, 2), TAVRIN5_SIM_ERR_WRONG_TYPE);
    // Curve reads as doubles, with 0.5 at index 2, but refuses every write.
    double curve[3] = {};
    ParameterArrayAccess doubles{5, 0, 3, curve};
    EXPECT_EQ(Fg_getParameterWithType(board, id("Device1_Process0_Curve"), &doubles, 0, 0x1000), 0);
    EXPECT_EQ(curve[2], 0.5);
    EXPECT_EQ(Fg_setParameterWithType(board, id("Device1_Process0_Curve"), &doubles, 0, 0x1000),
              TAVRIN5_SIM_ERR_READ_ONLY);
    // Wide takes 64-bit elements: 2^40 at index 2 comes back as 1099511627776, the whole value
    // rather than its low 32 bits.
    std::uint64_t wide[2] = {1ull << 40, 5};
    ParameterArrayAccess wideBlock{4, 2, 2, wide};
    EXPECT_EQ(Fg_setParameterWithType(board, id("Device1_Process0_Wide"), &wideBlock, 0, 0x1000), 0);
    char text[32] = {};
    EXPECT_EQ(tavrin5_sim_getElement(0, "Device1_Process0_Wide", 2, text, sizeof text), 0);
    EXPECT_STREQ(text, "1099511627776");
}

// A block of LutElement records stores each record at its own index, the later of two at one index
// last; one bad record refuses the whole block. Blocks of records are written, never read.
TEST_F(TypedAccess, ArrayBlocksOfElementRecords) {
    const std::int32_t lut = id("Device1_Process0_Lut");
    // Reads all 8 Lut entries as element type 2 so each check sees the whole array.
    const auto entries = [&] {
        std::uint32_t out[8] = {};
        ParameterArrayAccess all{2, 0, 8, out};
        EXPECT_EQ(Fg_getParameterWithType(board, lut, &all, 0, 0x1000), 0);
        return std::vector<std::uint32_t>(out, out + 8);
    };
    LutElement records[3] = {{5, 1}, {6, 7}, {9, 1}};
    // Element type 0x1002 makes values an array of LutElement records: index 1 gets 5 and then 9,
    // and index 7 gets 6.
    ParameterArrayAccess block{0x1002, 0, 3, records};
    const std::uint64_t mark = tavrin5::sim::mark();
    EXPECT_EQ(Fg_setParameterWithType(board, lut, &block, 0, 0x1000), 0);
    EXPECT_EQ(entries(), (std::vector<std::uint32_t>{1, 9, 1, 1, 1, 1, 1, 6}));
    // The whole block is a single journal entry that lists the records in the caller's order, both
    // writes to index 1 included.
    const auto journal = tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].value, "[1]=5,[7]=6,[1]=9");

    const struct {
        const char* what;
        LutElement second;
        std::uint32_t first;
        std::uint32_t count;
        bool nullValues;
        std::int32_t expected;
    } refusals[] = {
        {"index beyond the array", {3, 8}, 0, 2, false, TAVRIN5_SIM_ERR_OUT_OF_RANGE},
        {"value beyond the limit", {256, 2}, 0, 2, false, TAVRIN5_SIM_ERR_OUT_OF_RANGE},
        {"block beyond the array", {3, 2}, 7, 2, false, TAVRIN5_SIM_ERR_OUT_OF_RANGE},
        {"no records", {3, 2}, 0, 2, true, TAVRIN5_SIM_ERR_BAD_VALUE},
    };
    const std::vector<std::uint32_t> before = entries();
    for (const auto& r : refusals) {
        // Each bad block starts with the valid record {3, 0}, yet the entries stay unchanged. In
        // the block-beyond case the records' own indices are valid, but first 7 with count 2 still
        // passes the 8 slots.
        LutElement bad[2] = {{3, 0}, r.second};
        ParameterArrayAccess access{0x1002, r.first, r.count, r.nullValues ? nullptr : bad};
        EXPECT_EQ(Fg_setParameterWithType(board, lut, &access, 0, 0x1000), r.expected) << r.what;
        EXPECT_EQ(entries(), before) << r.what;
    }
    EXPECT_EQ(Fg_getParameterWithType(board, lut, &block, 0, 0x1000), TAVRIN5_SIM_ERR_WRONG_TYPE);
    // Wide refuses record blocks even for writes.
    ParameterArrayAccess wide{0x1002, 0, 1, records};
    EXPECT_EQ(Fg_setParameterWithType(board, id("Device1_Process0_Wide"), &wide, 0, 0x1000),
              TAVRIN5_SIM_ERR_WRONG_TYPE);
}

TEST_F(TypedAccess, OwnParametersTakeAnyIntegerThatHoldsTheValue) {
    // Own parameters are addressed by fixed numeric ids. 600 reads 1000000 with types 2, 1 and 4
    // alike, and the prefill plus the low-32-bit mask show how much each read writes.
    const struct {
        std::int32_t id;
        std::int32_t valueType;
        std::uint64_t expected;
    } reads[] = {
        {600, 2, 1000000}, {600, 1, 1000000}, {600, 4, 1000000}, {3050, 2, 1}, {3060, 1, 1},  {3070, 2, 1},
        {3080, 2, 0},      {3090, 2, 0},      {5210, 4, 0},      {5210, 2, 0}, {24092, 2, 0}, {601, 2, 5},
    };
    for (const auto& r : reads) {
        std::uint64_t value = 0xdeadbeefdeadbeefull;
        EXPECT_EQ(Fg_getParameterWithType(board, r.id, &value, 0, r.valueType), 0) << r.id;
        const std::uint64_t read = r.valueType <= 2 ? (value & 0xffffffffu) : value;
        EXPECT_EQ(read, r.expected) << r.id;
    }
    std::uint32_t timeout = 500;
    EXPECT_EQ(Fg_setParameterWithType(board, 600, &timeout, 0, 2), 0);
    std::int32_t negative = -1;
    // -1 is a valid type 1 value but outside the range of 600, so it is OUT_OF_RANGE rather than
    // WRONG_TYPE.
    EXPECT_EQ(Fg_setParameterWithType(board, 600, &negative, 0, 1), TAVRIN5_SIM_ERR_OUT_OF_RANGE);
    double asDouble = 1.0;
    EXPECT_EQ(Fg_setParameterWithType(board, 600, &asDouble, 0, 5), TAVRIN5_SIM_ERR_WRONG_TYPE);
    std::uint32_t dmas = 2;
    // 3050 is read-only, and DMA index 1 is refused for it with BAD_DMA.
    EXPECT_EQ(Fg_setParameterWithType(board, 3050, &dmas, 0, 2), TAVRIN5_SIM_ERR_READ_ONLY);
    EXPECT_EQ(Fg_getParameterWithType(board, 3050, &dmas, 1, 2), TAVRIN5_SIM_ERR_BAD_DMA);
    // The simulator keeps id 600 under the name FG_TIMEOUT, which now holds the 500 written above.
    EXPECT_EQ(tavrin5::sim::value(0, "FG_TIMEOUT"), "500");

    char* text = nullptr;
    // Own parameters hand out strings through type 22 too, and they are freed the same way.
    ASSERT_EQ(Fg_getParameterWithType(board, 3050, &text, 0, 22), 0);
    EXPECT_STREQ(text, "1");
    EXPECT_EQ(Fg_freeParameterStringWithType(board, 3050, text, 0, 22), 0);
}

}  // namespace
