// Lookup table and processing of the area-scan deliverables through their exports on the simulated
// board: curves, table type and switch, node access, LUT files loaded and saved, refused values.
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include "tests/common/lut_record_blocks.h"
#include "tests/deliverables/lut_fixture.h"

using namespace orbi::test;
namespace ids = orbi::common;

namespace {

// Codes returned by the deliverables' exports, as these tests expect them.
constexpr std::int32_t ERR_OUT_OF_RANGE = -6000;
constexpr std::int32_t ERR_INVALID_ARGUMENT = -2070;
constexpr std::int32_t ERR_FILE_IO = -5001;
constexpr std::int32_t ERR_FILE_NOT_FOUND = -2076;
// The code every injected simulator failure in this file returns. A set returning it shows that
// the failure came from the injection.
constexpr std::int32_t INJECTED = -4711;
// Node access values: 7 marks a writable parameter, 1 a read-only one.
constexpr std::int32_t WRITABLE = 7;
constexpr std::int32_t READ_ONLY = 1;

// The four processing parameters. Their access is compared as one ordered list, so the order here
// is the order of every such list.
const ids::SdkParameterId processingIds[] = {ids::FG_PROCESSING_GAIN, ids::FG_PROCESSING_GAMMA,
                                             ids::FG_PROCESSING_OFFSET, ids::FG_PROCESSING_INVERT};

// Keeps, in journal order, only the writes since mark that go to this case's table paths. Writes
// to other design values, such as the enable, are dropped.
std::vector<tavrin5::sim::JournalEntry> lutWrites(const LutCase& c, std::uint64_t mark) {
    std::vector<tavrin5::sim::JournalEntry> writes;
    for (auto& e : tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE)) {
        if (std::find(c.designPaths.begin(), c.designPaths.end(), e.name) != c.designPaths.end()) {
            writes.push_back(e);
        }
    }
    return writes;
}

// Each test gets a fresh board for the LUT case and its own temporary directory for LUT files.
class AreaLut : public ::testing::TestWithParam<LutCase> {
protected:
    void SetUp() override {
        board = std::make_unique<LutBoard>(GetParam());
        ASSERT_TRUE(board->started());
    }
    tavrin5::host::Board& b() { return board->board(); }
    // The index of the last channel. Tests that touch a single channel use this one.
    std::int32_t lastChannel() const { return static_cast<std::int32_t>(GetParam().valueIds.size()) - 1; }

    std::unique_ptr<LutBoard> board;
    TempDir dir;
};

// Identity where in and out bits agree, the stretch from 14 to 16 bits in Tresquin.
TEST_P(AreaLut, ProcessingTypeSendsTheDefaultCurveToEveryChannel) {
    const LutCase& c = GetParam();
    const std::uint64_t mark = tavrin5::sim::mark();
    // Type 3 is the processing type. Choosing it writes the processing curve to every channel at
    // once.
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 3));

    const auto writes = lutWrites(c, mark);
    // Exactly one write per channel, in the order of the design paths, each sent as a whole range.
    ASSERT_EQ(c.designPaths.size(), writes.size());
    for (std::size_t k = 0; k < writes.size(); ++k) {
        EXPECT_EQ(c.designPaths[k], writes[k].name);
        EXPECT_EQ(VALUE_TYPE_FIELD_RANGE, writes[k].valueType);
    }
    // A table of 16384 entries whose largest value is not 16383 stretches its input. In Tresquin,
    // 65535 + 1 is not 16384.
    const bool stretch = c.largest + 1 != static_cast<std::uint32_t>(c.entries);
    struct Point {
        std::uint32_t index;
        std::uint32_t identity;
        std::uint32_t stretched;
    };
    // The stretched column agrees with index × 65535 / 16383 rounded to the nearest whole number.
    // 100 gives 400.02, so 400, and 16382 gives 65530.9998, so 65531.
    const Point points[] = {
        {0, 0, 0}, {1, 1, 4}, {2, 2, 8}, {100, 100, 400}, {16382, 16382, 65531}, {16383, 16383, 65535}};
    for (std::size_t channel = 0; channel < c.valueIds.size(); ++channel) {
        for (const Point& p : points) {
            const std::uint32_t expected = stretch ? p.stretched : p.identity;
            EXPECT_EQ(expected, board->entry(channel, p.index)) << channel << " " << p.index;
            EXPECT_EQ(std::to_string(expected), board->designEntry(channel, p.index));
        }
    }
    std::int32_t bits = 0;
    ASSERT_EQ(0, b().get(ids::FG_LUT_IN_BITS, &bits));
    // The entry count is 2 to the input bits; 16384 entries means 14 bits.
    EXPECT_EQ(c.entries, 1 << bits);
    ASSERT_EQ(0, b().get(ids::FG_LUT_OUT_BITS, &bits));
    // The largest value is 2 to the output bits, less one.
    EXPECT_EQ(c.largest, (1u << bits) - 1);
    ASSERT_EQ(0, b().get(ids::FG_LUT_IMPLEMENTATION_TYPE, &bits));
    EXPECT_EQ(0, bits);
}

// Setting the processing values, one board per case, in Velmora (14 bits in and out).
TEST(VelmoraLutCurve, CurvesFollowTheProcessingValuesAndEndClampedAtTheLimits) {
    // One setting: a processing parameter and its value. Invert is set as int32 and the others as
    // double.
    struct Setting {
        std::int32_t id;
        double value;
    };
    struct Case {
        const char* label;
        std::vector<Setting> settings;
        std::vector<std::pair<std::uint32_t, std::int32_t>> entries;  // index, value
    };
    // These values agree with the input scaled to 0–16383, raised to 1/gamma, multiplied by the
    // gain, shifted by the offset and clamped. Gamma 2 gives √16383 ≈ 128 at 1, and √(4096 ×
    // 16383) ≈ 8191.75, so 8192, at 4096. Gain 2 turns 8191 into 16382 and would turn 8192 into
    // 16384, which is clamped to 16383.
    const Case cases[] = {
        {"gamma 2", {{ids::FG_PROCESSING_GAMMA, 2.0}}, {{1, 128}, {4096, 8192}, {16383, 16383}}},
        {"gain 2 clamps the upper half",
         {{ids::FG_PROCESSING_GAIN, 2.0}},
         {{8191, 16382}, {8192, 16383}, {16383, 16383}}},
        {"offset -1", {{ids::FG_PROCESSING_OFFSET, -1.0}}, {{0, 0}, {8192, 0}, {16383, 0}}},
        {"largest gain", {{ids::FG_PROCESSING_GAIN, 16384.0}}, {{0, 0}, {1, 16383}, {16383, 16383}}},
        {"largest gain, gamma near 0",
         {{ids::FG_PROCESSING_GAIN, 16384.0}, {ids::FG_PROCESSING_GAMMA, 0.001}},
         {{0, 0}, {1, 16383}, {16383, 16383}}},
        {"gamma 0", {{ids::FG_PROCESSING_GAMMA, 0.0}}, {{0, 0}, {16382, 0}, {16383, 16383}}},
        {"smallest gamma at a zero base",
         {{ids::FG_PROCESSING_GAIN, 0.0}, {ids::FG_PROCESSING_GAMMA, -1000.0}},
         {{0, 16383}, {16383, 16383}}},
        {"largest gamma", {{ids::FG_PROCESSING_GAMMA, 1000.0}}, {{0, 0}, {16383, 16383}}},
        {"invert", {{ids::FG_PROCESSING_INVERT, 1}}, {{0, 16383}, {1, 16382}, {16383, 0}}},
        {"largest gain, inverted",
         {{ids::FG_PROCESSING_GAIN, 16384.0}, {ids::FG_PROCESSING_INVERT, 1}},
         {{0, 16383}, {1, 0}, {16383, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new board for each case, so the settings of earlier cases do not add up.
        LutBoard board(lutCases[0]);
        ASSERT_TRUE(board.started());
        // The processing parameters are writable only under the processing type, so it is chosen
        // before any of them is set.
        ASSERT_EQ(0, board.board().set<std::int32_t>(ids::FG_LUT_TYPE, 3));
        for (const Setting& s : c.settings) {
            const std::int32_t result =
                s.id == ids::FG_PROCESSING_INVERT
                    ? board.board().set<std::int32_t>(s.id, static_cast<std::int32_t>(s.value))
                    : board.board().set<double>(s.id, s.value);
            ASSERT_EQ(0, result) << s.id;
        }
        for (const auto& [index, value] : c.entries) {
            // The cached entries are checked on all three channels, and the design on channel 2
            // only.
            for (std::size_t channel = 0; channel < 3; ++channel) {
                EXPECT_EQ(static_cast<std::uint32_t>(value), board.entry(channel, index))
                    << channel << " " << index;
            }
            EXPECT_EQ(std::to_string(value), board.designEntry(2, index));
        }
        // Every entry of channel 0 must stay within 0–16383, whatever the settings.
        for (std::int32_t v : board.table(0)) ASSERT_TRUE(v >= 0 && v <= 16383) << v;
    }
}

TEST_P(AreaLut, ProcessingValuesWithinTheirLimitsAreTakenAndStoredWhileTheCustomTypeIsChosen) {
    const LutCase& c = GetParam();
    // Type 0 is the custom type. The processing values must be accepted and kept without touching
    // the tables.
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 0));
    const auto before = board->tables();
    const std::uint64_t mark = tavrin5::sim::mark();
    // Both ends of each processing range, with the gain bound taken from the LUT case.
    const std::pair<std::int32_t, double> accepted[] = {
        {ids::FG_PROCESSING_GAIN, c.gainMaximum}, {ids::FG_PROCESSING_GAIN, 0.0},
        {ids::FG_PROCESSING_GAMMA, 1000.0},       {ids::FG_PROCESSING_GAMMA, -1000.0},
        {ids::FG_PROCESSING_OFFSET, 1.0},         {ids::FG_PROCESSING_OFFSET, -1.0},
    };
    for (const auto& [id, value] : accepted) {
        ASSERT_EQ(0, b().set<double>(id, value)) << id << " " << value;
        EXPECT_EQ(value, b().getDouble(id));
    }
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_PROCESSING_INVERT, 1));
    // No table writes and unchanged tables show that the values were stored but no curve was
    // computed from them.
    EXPECT_TRUE(lutWrites(c, mark).empty());
    EXPECT_EQ(before, board->tables());
}

// Every refused set leaves the read-back value, the design and the nodes as they were.
TEST_P(AreaLut, RefusedValuesChangeNothing) {
    const LutCase& c = GetParam();
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 3));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Refused {
        std::int32_t id;
        std::function<std::int32_t(tavrin5::host::Board&)> set;
        std::int32_t code;
    };
    // Wraps a double set as a case refused with ERR_OUT_OF_RANGE.
    auto d = [](std::int32_t id, double v) {
        return Refused{id, [id, v](tavrin5::host::Board& b) { return b.set<double>(id, v); },
                       ERR_OUT_OF_RANGE};
    };
    auto i = [](std::int32_t id, std::int32_t v) {
        return Refused{id, [id, v](tavrin5::host::Board& b) { return b.set<std::int32_t>(id, v); },
                       ERR_OUT_OF_RANGE};
    };
    // LUT types 1 and 2 are refused; only 0 and 3 are accepted in this file. A null custom file
    // name is refused as an invalid argument, not as out of range.
    const Refused cases[] = {
        d(ids::FG_PROCESSING_GAIN, c.gainMaximum + 0.5),
        d(ids::FG_PROCESSING_GAIN, -0.001),
        d(ids::FG_PROCESSING_GAIN, nan),
        d(ids::FG_PROCESSING_GAIN, inf),
        d(ids::FG_PROCESSING_GAMMA, 1000.5),
        d(ids::FG_PROCESSING_GAMMA, -1000.5),
        d(ids::FG_PROCESSING_GAMMA, nan),
        d(ids::FG_PROCESSING_OFFSET, 1.001),
        d(ids::FG_PROCESSING_OFFSET, -1.001),
        d(ids::FG_PROCESSING_OFFSET, nan),
        i(ids::FG_PROCESSING_INVERT, 2),
        i(ids::FG_PROCESSING_INVERT, -1),
        i(ids::FG_LUT_TYPE, 1),
        i(ids::FG_LUT_TYPE, 2),
        {ids::FG_LUT_CUSTOM_FILE,
         [](tavrin5::host::Board& b) { return b.setRaw(ids::FG_LUT_CUSTOM_FILE, nullptr, 6); },
         ERR_INVALID_ARGUMENT},
    };
    const auto tables = board->tables();
    for (const Refused& r : cases) {
        SCOPED_TRACE(r.id);
        double doubleBefore = 0;
        std::int32_t intBefore = 0;
        // Each parameter is read both as double and as int32, because the table mixes the two
        // kinds. A read that does not apply leaves its 0 in both the before and the after value.
        b().get(r.id, &doubleBefore);
        b().get(r.id, &intBefore);
        std::vector<std::int32_t> accessBefore;
        for (std::int32_t id : processingIds) accessBefore.push_back(board->access(id));
        accessBefore.push_back(board->access(ids::FG_LUT_CUSTOM_FILE));
        const std::uint64_t mark = tavrin5::sim::mark();

        EXPECT_EQ(r.code, r.set(b()));

        double doubleAfter = 0;
        std::int32_t intAfter = 0;
        b().get(r.id, &doubleAfter);
        b().get(r.id, &intAfter);
        // Bit for bit, so that a NaN read back compares too.
        std::uint64_t bitsBefore = 0;
        std::uint64_t bitsAfter = 0;
        std::memcpy(&bitsBefore, &doubleBefore, sizeof bitsBefore);
        std::memcpy(&bitsAfter, &doubleAfter, sizeof bitsAfter);
        EXPECT_EQ(bitsBefore, bitsAfter);
        EXPECT_EQ(intBefore, intAfter);
        // A refused set must not reach the design at all; not even a write that is undone
        // afterwards is allowed.
        EXPECT_TRUE(tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE).empty());
        std::vector<std::int32_t> accessAfter;
        for (std::int32_t id : processingIds) accessAfter.push_back(board->access(id));
        accessAfter.push_back(board->access(ids::FG_LUT_CUSTOM_FILE));
        EXPECT_EQ(accessBefore, accessAfter);
    }
    EXPECT_EQ(tables, board->tables());
}

// A channel whose design write fails keeps what the design holds, and the channels before it get
// their tables back; one whose write-back fails too keeps the new curve, in the design as in its
// table.
TEST_P(AreaLut, AFailedTableWriteLeavesTablesAsTheDesignHoldsThem) {
    const LutCase& c = GetParam();
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 3));
    const auto identity = board->tables();
    // Channel 1 fails when there are several channels, so channel 0 has already been written and
    // must be put back. A single-channel design fails its only channel.
    const std::size_t failing = c.designPaths.size() == 1 ? 0 : 1;
    // The next write to that path fails, once.
    ASSERT_EQ(0, tavrin5_sim_failAccess(c.designPaths[failing].c_str(), TAVRIN5_SIM_WRITE, INJECTED, 0, 1));

    EXPECT_EQ(INJECTED, b().set<double>(ids::FG_PROCESSING_GAMMA, 2.0));
    // The gamma stays at 1.0, the value it had before the failed set.
    EXPECT_EQ(1.0, b().getDouble(ids::FG_PROCESSING_GAMMA));
    for (std::size_t channel = 0; channel < c.valueIds.size(); ++channel) {
        // For every channel, the cached entry agrees with the design and the whole table is still
        // the identity.
        EXPECT_EQ(std::to_string(board->entry(channel, 1)), board->designEntry(channel, 1)) << channel;
        EXPECT_EQ(identity[channel], board->table(channel)) << channel;
    }
    // With a single channel, no channel comes before the failure, so there is no put-back to fail.
    if (failing == 0) return;

    ASSERT_EQ(0, tavrin5_sim_failAccess(c.designPaths[failing].c_str(), TAVRIN5_SIM_WRITE, INJECTED, 0, 1));
    // Channel 0's first write, the new curve, passes, and its second write, the put-back, fails.
    ASSERT_EQ(0, tavrin5_sim_failAccess(c.designPaths[0].c_str(), TAVRIN5_SIM_WRITE, INJECTED, 1, 1));
    EXPECT_EQ(INJECTED, b().set<double>(ids::FG_PROCESSING_GAMMA, 2.0));
    // Channel 0 now keeps the gamma-2 curve. It differs from the identity at entry 1 but matches
    // the design.
    const std::uint32_t entry = board->entry(0, 1);
    EXPECT_NE(static_cast<std::uint32_t>(identity[0][1]), entry);
    EXPECT_EQ(std::to_string(entry), board->designEntry(0, 1));
    // Channels from the failing one on never left the identity.
    for (std::size_t channel = failing; channel < c.valueIds.size(); ++channel)
        EXPECT_EQ(identity[channel], board->table(channel)) << channel;
}

TEST_P(AreaLut, TypeAndSwitchDecideWhichParametersAreWritable) {
    const LutCase& c = GetParam();
    auto processingAccess = [&] {
        std::vector<std::int32_t> access;
        for (std::int32_t id : processingIds) access.push_back(board->access(id));
        return access;
    };
    auto all = [](std::int32_t a) { return std::vector<std::int32_t>(4, a); };

    const std::uint64_t mark = tavrin5::sim::mark();
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 0));
    // Type 0 with no custom file sends nothing to the tables.
    EXPECT_TRUE(lutWrites(c, mark).empty()) << "no custom file: the design keeps its table";
    EXPECT_EQ(WRITABLE, board->access(ids::FG_LUT_CUSTOM_FILE));
    EXPECT_EQ(all(READ_ONLY), processingAccess());

    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 3));
    EXPECT_EQ(READ_ONLY, board->access(ids::FG_LUT_CUSTOM_FILE));
    // A design without a LUT enable makes the processing values writable as soon as type 3 is
    // chosen, and it has no enable node.
    if (!c.hasEnable) {
        EXPECT_EQ(all(WRITABLE), processingAccess());
        EXPECT_EQ(nullptr, board->node(ids::FG_LUT_ENABLE));
        return;
    }
    // Under type 3 the processing values are writable only while the enable is 1. Type 0 makes
    // them read-only again.
    EXPECT_EQ(all(READ_ONLY), processingAccess()) << "the table is switched off";
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_ENABLE, 1));
    EXPECT_EQ("1", tavrin5::sim::value(b().boardIndex(), "Device1_Process0_LookupTable_EnableLUT_Value"));
    EXPECT_EQ(all(WRITABLE), processingAccess());
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 0));
    EXPECT_EQ(all(READ_ONLY), processingAccess());
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 3));
    EXPECT_EQ(all(WRITABLE), processingAccess());

    EXPECT_EQ(ERR_OUT_OF_RANGE, b().set<std::int32_t>(ids::FG_LUT_ENABLE, 2));
    // The nodes switch only once the design took the value.
    ASSERT_EQ(0, tavrin5_sim_failAccess("Device1_Process0_LookupTable_EnableLUT_Value", TAVRIN5_SIM_WRITE,
                                        INJECTED, 0, 1));
    // The refused write leaves the enable at 1 and keeps the processing values writable.
    EXPECT_EQ(INJECTED, b().set<std::int32_t>(ids::FG_LUT_ENABLE, 0));
    EXPECT_EQ(1, b().getInt(ids::FG_LUT_ENABLE));
    EXPECT_EQ(all(WRITABLE), processingAccess());
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_ENABLE, 0));
    EXPECT_EQ("0", tavrin5::sim::value(b().boardIndex(), "Device1_Process0_LookupTable_EnableLUT_Value"));
    EXPECT_EQ(all(READ_ONLY), processingAccess());
}

TEST_P(AreaLut, SavedTablesLoadBackTheSame) {
    const LutCase& c = GetParam();
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 3));
    ASSERT_EQ(0, b().set<double>(ids::FG_PROCESSING_GAMMA, 2.0));
    // A distinct entry per channel, so that channels cannot be mixed up.
    for (std::size_t channel = 0; channel < c.valueIds.size(); ++channel) {
        // The element sets entry 5 to channel + 7, a different value on each channel.
        const LutElement element{static_cast<std::uint32_t>(channel + 7), 5};
        ASSERT_EQ(0, b().setRaw(c.valueIds[channel], &element, VALUE_TYPE_FIELD_ELEMENT));
    }
    const auto saved = board->tables();
    const std::string file = (dir.path() / "saved.lut").string();
    // Saving the tables writes the file at once, and the name is kept for reading back.
    ASSERT_EQ(0, b().set<std::string>(ids::FG_LUT_SAVE_FILE, file));
    EXPECT_EQ(file, b().getString(ids::FG_LUT_SAVE_FILE));

    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // rfind with start 0 is 0 only if the file begins with this header.
    EXPECT_EQ(0u, text.rfind("# Lut data file v1.1", 0));
    for (const std::string& section : c.sections) EXPECT_NE(std::string::npos, text.find(section)) << section;
    if (c.sections.size() == 1) {
        // The single-section file carries this line exactly, with CRLF line ends.
        EXPECT_NE(std::string::npos, text.find("id=3;\r\nnrOfElements=65536;"));
    }

    // Gamma 1 moves the tables away from the saved ones, so a later match can only come from the
    // file.
    ASSERT_EQ(0, b().set<double>(ids::FG_PROCESSING_GAMMA, 1.0));
    ASSERT_NE(saved, board->tables());
    // Under type 3 the file name is only stored; the tables stay as they are.
    ASSERT_EQ(0, b().set<std::string>(ids::FG_LUT_CUSTOM_FILE, file)) << "only stored while processing";
    ASSERT_NE(saved, board->tables());
    const std::uint64_t mark = tavrin5::sim::mark();
    // Switching to type 0 loads the stored file, with one write per channel.
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 0));
    EXPECT_EQ(saved, board->tables());
    EXPECT_EQ(c.designPaths.size(), lutWrites(c, mark).size());
    EXPECT_EQ(std::to_string(saved[0][16383]), board->designEntry(0, 16383));
}

TEST_P(AreaLut, AFileOfFewerEntriesReplacesOnlyThose) {
    const LutCase& c = GetParam();
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 3));
    const auto before = board->tables();
    // A file holding 100 entries of 9 and nothing else.
    const std::string file =
        dir.write("short.lut", lutFileText(c.sections, "100", std::vector<std::int64_t>(100, 9)));
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 0));
    // Under type 0, setting the name loads the file at once.
    ASSERT_EQ(0, b().set<std::string>(ids::FG_LUT_CUSTOM_FILE, file));
    for (std::size_t channel = 0; channel < c.valueIds.size(); ++channel) {
        const auto table = board->table(channel);
        EXPECT_EQ(std::vector<std::int32_t>(100, 9),
                  std::vector<std::int32_t>(table.begin(), table.begin() + 100));
        // Entries from 100 on keep what they were before the file was loaded.
        EXPECT_EQ(std::vector<std::int32_t>(before[channel].begin() + 100, before[channel].end()),
                  std::vector<std::int32_t>(table.begin() + 100, table.end()));
        EXPECT_EQ("9", board->designEntry(channel, 99));
        EXPECT_EQ(std::to_string(before[channel][100]), board->designEntry(channel, 100));
    }
}

// A section declaring more entries than the table has fills the table with its first ones; what
// lies beyond the table is not read, so a value there that no table could hold refuses nothing.
TEST_P(AreaLut, AFileOfMoreEntriesGivesItsFirstOnes) {
    const LutCase& c = GetParam();
    // The table's full length of 9s, with 1 first and the largest value last. One extra value
    // beyond the table is one too large for any entry.
    std::vector<std::int64_t> values(static_cast<std::size_t>(c.entries), 9);
    values.front() = 1;
    values.back() = c.largest;
    values.push_back(std::int64_t{c.largest} + 1);
    // One more than the entries, and the largest int32, as the declared counts.
    const std::string counts[] = {std::to_string(c.entries + 1), "2147483647"};
    for (const std::string& count : counts) {
        SCOPED_TRACE(count);
        // Each round goes back through type 3 to the processing curve before the file is loaded.
        ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 3));
        const std::string file = dir.write("long.lut", lutFileText(c.sections, count, values));
        ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 0));
        const std::uint64_t mark = tavrin5::sim::mark();
        ASSERT_EQ(0, b().set<std::string>(ids::FG_LUT_CUSTOM_FILE, file));
        EXPECT_EQ(c.designPaths.size(), lutWrites(c, mark).size());
        for (std::size_t channel = 0; channel < c.valueIds.size(); ++channel) {
            // The table takes the file's first c.entries values; the extra last value is never
            // read.
            EXPECT_EQ(std::vector<std::int32_t>(values.begin(), values.end() - 1), board->table(channel));
            EXPECT_EQ("1", board->designEntry(channel, 0));
            EXPECT_EQ("9", board->designEntry(channel, 1));
            EXPECT_EQ(std::to_string(c.largest),
                      board->designEntry(channel, static_cast<std::uint32_t>(c.entries - 1)));
        }
        // The stored name is emptied before the next round.
        ASSERT_EQ(0, b().set<std::string>(ids::FG_LUT_CUSTOM_FILE, ""));
    }
}

// Each bad file is refused before anything reaches the tables or the design, and the file name
// stays what it was.
TEST_P(AreaLut, BadFilesAreRefusedWithTablesUnchanged) {
    const LutCase& c = GetParam();
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 3));
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 0));
    // A valid two-entry file is loaded first, so each refusal can be checked against a name and
    // tables that are already set.
    const std::string good = dir.write("good.lut", lutFileText(c.sections, "2", {1, 2}));
    ASSERT_EQ(0, b().set<std::string>(ids::FG_LUT_CUSTOM_FILE, good));
    const auto tables = board->tables();
    // Sections of the other layout: colour sections for a single-section design, and the grey one
    // for the others.
    const std::vector<std::string> otherSections =
        c.sections.size() == 1 ? std::vector<std::string>{"[red]", "[green]", "[blue]"}
                               : std::vector<std::string>{"[gray]"};
    const std::string entries = std::to_string(c.entries);
    struct Bad {
        const char* label;
        std::string text;
        std::int32_t code;
    };
    // Each of these is refused with ERR_FILE_IO: a zero, negative or missing count, a value out of
    // range, the wrong sections, and an empty file.
    const Bad cases[] = {
        {"no entries", lutFileText(c.sections, "0", {1}), ERR_FILE_IO},
        {"negative count", lutFileText(c.sections, "-1", {1}), ERR_FILE_IO},
        {"no count", "# Lut data file v1.1\n" + c.sections[0] + "\n0,1;\n", ERR_FILE_IO},
        {"value above the largest", lutFileText(c.sections, "2", {1, std::int64_t{c.largest} + 1}),
         ERR_FILE_IO},
        {"negative value", lutFileText(c.sections, "2", {1, -1}), ERR_FILE_IO},
        {"sections of the other kind", lutFileText(otherSections, "2", {1, 2}), ERR_FILE_IO},
        {"empty file", "", ERR_FILE_IO},
    };
    for (const Bad& bad : cases) {
        SCOPED_TRACE(bad.label);
        const std::string file = dir.write("bad.lut", bad.text);
        const std::uint64_t mark = tavrin5::sim::mark();
        EXPECT_EQ(bad.code, b().set<std::string>(ids::FG_LUT_CUSTOM_FILE, file));
        // The stored name stays the good file's, not the refused one.
        EXPECT_EQ(good, b().getString(ids::FG_LUT_CUSTOM_FILE));
        EXPECT_TRUE(lutWrites(c, mark).empty());
        EXPECT_EQ(tables, board->tables());
    }
    // A file that does not exist is reported with its own code, distinct from ERR_FILE_IO.
    EXPECT_EQ(ERR_FILE_NOT_FOUND,
              b().set<std::string>(ids::FG_LUT_CUSTOM_FILE, (dir.path() / "missing.lut").string()));
    EXPECT_EQ(good, b().getString(ids::FG_LUT_CUSTOM_FILE));
    // A file that cannot be written is a failure, and the name stays what it was.
    EXPECT_EQ(ERR_FILE_IO,
              b().set<std::string>(ids::FG_LUT_SAVE_FILE, (dir.path() / "no" / "such.lut").string()));
    // The save name was never accepted, so it reads empty.
    EXPECT_EQ("", b().getString(ids::FG_LUT_SAVE_FILE));
    // A path that names a directory cannot be saved to either.
    EXPECT_EQ(ERR_FILE_IO, b().set<std::string>(ids::FG_LUT_SAVE_FILE, dir.path().string()));
#if !defined(_WIN32)
    // Opens, but every write fails once the stream is flushed.
    EXPECT_EQ(ERR_FILE_IO, b().set<std::string>(ids::FG_LUT_SAVE_FILE, "/dev/full"));
    EXPECT_EQ("", b().getString(ids::FG_LUT_SAVE_FILE));
#endif
    // Switching to the processing type and back reloads the good file.
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 3));
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 0));
    EXPECT_EQ(tables, board->tables());
}

TEST_P(AreaLut, EntriesAndBlocksWithinTheTableAndItsValues) {
    const LutCase& c = GetParam();
    // The last channel's value parameter.
    const std::int32_t id = c.valueIds[static_cast<std::size_t>(lastChannel())];
    const std::uint32_t n = static_cast<std::uint32_t>(c.entries);
    struct ElementCase {
        LutElement element;
        std::int32_t code;
    };
    // Each element is a value then an index. The largest value at the last index and 0 at 0 are
    // taken. A value one too large, an index equal to the entry count, and a value of 0xffffffff
    // are refused.
    const ElementCase elements[] = {
        {{c.largest, n - 1}, 0},
        {{0, 0}, 0},
        {{c.largest + 1, 0}, ERR_OUT_OF_RANGE},
        {{0, n}, ERR_OUT_OF_RANGE},
        {{0xffffffffu, 3}, ERR_OUT_OF_RANGE},
    };
    for (const ElementCase& e : elements) {
        SCOPED_TRACE(e.element.index);
        const std::uint64_t mark = tavrin5::sim::mark();
        const auto before = board->tables();
        EXPECT_EQ(e.code, b().setRaw(id, &e.element, VALUE_TYPE_FIELD_ELEMENT));
        if (e.code != 0) {
            EXPECT_EQ(before, board->tables());
            EXPECT_TRUE(lutWrites(c, mark).empty());
            continue;
        }
        EXPECT_EQ(e.element.value, board->entry(static_cast<std::size_t>(lastChannel()), e.element.index));
        const auto writes = lutWrites(c, mark);
        ASSERT_EQ(1u, writes.size());
        EXPECT_EQ(VALUE_TYPE_FIELD_ELEMENT, writes[0].valueType);
    }
    // Reading the index one past the end is refused as an invalid argument.
    LutElement outside{0, n};
    EXPECT_EQ(ERR_INVALID_ARGUMENT, b().getRaw(id, &outside, VALUE_TYPE_FIELD_ELEMENT));

    std::vector<std::uint32_t> ten(10, 3);
    std::vector<std::uint32_t> secondTooLarge = {3, c.largest + 1, 3};
    struct BlockCase {
        const char* label;
        ParameterArrayAccess block;
        std::int32_t code;
        std::int32_t getCode;  // the getter refuses every record it cannot copy
    };
    // Each block is the element kind, the first index, the count and the values. Kind 2 is
    // accepted and so is the signed kind 1; the 64-bit kind 4 and doubles (5) are not. 0xfffffff0
    // + 0x20 wraps to 0x10 in 32 bits, and the set still refuses it. A block whose range is valid
    // reads back even when its values were refused.
    const BlockCase blocks[] = {
        {"ends at the table's end", {2, n - 10, 10, ten.data()}, 0, 0},
        {"signed elements", {1, 0, 10, ten.data()}, 0, 0},
        {"empty", {2, 0, 0, nullptr}, 0, 0},
        {"beyond the end", {2, n - 4, 10, ten.data()}, ERR_OUT_OF_RANGE, ERR_INVALID_ARGUMENT},
        {"first at the end", {2, n, 0, ten.data()}, ERR_OUT_OF_RANGE, ERR_INVALID_ARGUMENT},
        {"count beyond the table", {2, 0, n + 1, ten.data()}, ERR_OUT_OF_RANGE, ERR_INVALID_ARGUMENT},
        {"wrapping first plus count",
         {2, 0xfffffff0u, 0x20, ten.data()},
         ERR_OUT_OF_RANGE,
         ERR_INVALID_ARGUMENT},
        {"second value too large", {2, 0, 3, secondTooLarge.data()}, ERR_OUT_OF_RANGE, 0},
        {"no values", {2, 0, 10, nullptr}, ERR_INVALID_ARGUMENT, ERR_INVALID_ARGUMENT},
        {"64-bit elements", {4, 0, 2, ten.data()}, ERR_INVALID_ARGUMENT, ERR_INVALID_ARGUMENT},
        {"doubles", {5, 0, 2, ten.data()}, ERR_INVALID_ARGUMENT, ERR_INVALID_ARGUMENT},
    };
    for (const BlockCase& bc : blocks) {
        SCOPED_TRACE(bc.label);
        const auto before = board->tables();
        const std::uint64_t mark = tavrin5::sim::mark();
        EXPECT_EQ(bc.code, b().setRaw(id, &bc.block, VALUE_TYPE_FIELD_RANGE));
        if (bc.code != 0) {
            EXPECT_EQ(before, board->tables());
            EXPECT_TRUE(lutWrites(c, mark).empty());
        } else {
            EXPECT_EQ(1u, lutWrites(c, mark).size());
        }
        // Ten slots preset to 0xdead, so the values the getter copies can be seen. The buffer is
        // empty when the block has no values, so the null pointer is passed on as it is.
        std::vector<std::uint32_t> out(bc.block.values == nullptr ? 0 : 10, 0xdead);
        ParameterArrayAccess read = bc.block;
        if (read.values != nullptr) read.values = out.data();
        EXPECT_EQ(bc.getCode, b().getRaw(id, &read, VALUE_TYPE_FIELD_RANGE));
        // Only accepted blocks with entries are compared. Their first ten values, all 3, must come
        // back.
        if (bc.code == 0 && bc.block.count > 0) {
            EXPECT_EQ(std::vector<std::uint32_t>(10, 3), out);
        }
    }
}

TEST_P(AreaLut, BlocksOfElementRecords) {
    const LutCase& c = GetParam();
    const auto channel = static_cast<std::size_t>(lastChannel());
    // Checks blocks of element records on the last channel with the shared record checks, given
    // its value id, design path, entry count and largest value.
    checkRecordBlocks(
        b(), {c.valueIds[channel], c.designPaths[channel], static_cast<std::uint32_t>(c.entries), c.largest});
}

TEST_P(AreaLut, FailedEntryAndBlockWritesLeaveTheTableAsTheDesignHoldsIt) {
    const LutCase& c = GetParam();
    const std::size_t channel = static_cast<std::size_t>(lastChannel());
    const std::int32_t id = c.valueIds[channel];
    ASSERT_EQ(0, b().set<std::int32_t>(ids::FG_LUT_TYPE, 3));
    const auto before = board->table(channel);
    // The next two writes to the channel's path fail: one for the element and one for the block.
    ASSERT_EQ(0, tavrin5_sim_failAccess(c.designPaths[channel].c_str(), TAVRIN5_SIM_WRITE, INJECTED, 0, 2));
    const LutElement element{77, 5};
    EXPECT_EQ(INJECTED, b().setRaw(id, &element, VALUE_TYPE_FIELD_ELEMENT));
    std::vector<std::uint32_t> values(4, 77);
    const ParameterArrayAccess block{2, 10, 4, values.data()};
    EXPECT_EQ(INJECTED, b().setRaw(id, &block, VALUE_TYPE_FIELD_RANGE));
    // Neither failed write changed the table, and the design still holds the old entry 5.
    EXPECT_EQ(before, board->table(channel));
    EXPECT_EQ(std::to_string(before[5]), board->designEntry(channel, 5));
}

INSTANTIATE_TEST_SUITE_P(Area, AreaLut, ::testing::ValuesIn(lutCases), lutCaseName);

}  // namespace
