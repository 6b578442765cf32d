// The line-scan dispatchers through the exports: every id has a built handler, read-only ids and
// ids the applet does not have are refused, and the families the line model shares with the area
// model answer and write on Ombrelt and Kivvel.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "tests/common/lut_record_blocks.h"
#include "tests/line/line_fixture.h"

namespace orbi::test {
namespace {

class LineDispatch : public LineBoardTest {};

TEST_P(LineDispatch, EveryIdReadsAndEveryReadOnlyIdRefusesAWrite) {
    EXPECT_TRUE(rows().unrouted().empty());
    for (const auto& [id, row] : rows().rows()) {
        SCOPED_TRACE(row->name);
        EXPECT_TRUE(row->built() || row->form == common::ValueForm::SdkOwn ||
                    row->form == common::ValueForm::ProcessCount ||
                    row->form == common::ValueForm::Description);
        if (row->writable) continue;
        std::int64_t value = 0;
        EXPECT_EQ(-12, board->setRaw(id, &value, 4));
    }
}

TEST_P(LineDispatch, IdsTheAppletDoesNotHaveAreRefused) {
    std::int64_t value = 1;
    for (std::int32_t id : {0, 1, -5, 24115, 1000000, rgb() ? 300001 : 12030, rgb() ? 300001 : 300009,
                            rgb() ? 300001 : 13000}) {
        EXPECT_EQ(-2070, board->setRaw(id, &value, 4)) << id;
        EXPECT_EQ(-2070, board->getRaw(id, &value, 4)) << id;
    }
    // Only process 0 has DMA index 0.
    EXPECT_EQ(-2070, board->set(8300, 1, 1));
}

TEST_P(LineDispatch, GettersWriteTheirValueAndRefuseAForeignSize) {
    std::int32_t value = -1;
    EXPECT_EQ(0, board->get(8102, &value));
    EXPECT_EQ(1, value);
    double period = 0;
    EXPECT_EQ(0, board->get(96, &period));
    EXPECT_EQ(200.0, period);
    // A double read with a four-byte type would write past the caller's value.
    EXPECT_EQ(-2070, board->getRaw(96, &value, 2));
    // In line-rate mode the simulator's active pixels answer 0, not what the buffer held.
    value = 12345;
    EXPECT_EQ(0, board->get(30101, &value));
    EXPECT_EQ(0, value);
}

// The shared families reach the line model: a write goes through and reads back.
TEST_P(LineDispatch, SharedFamiliesWriteAndReadBack) {
    struct IntCase {
        std::int32_t id;
        std::int32_t value;
    };
    const IntCase ints[] = {{600, 5000}, {700, rgb() ? 5 : 21}, {4010, 0},   {25110, 4},  {25111, 3},
                            {30099, 1},  {200326, 1},           {200327, 0}, {200356, 7}, {200355, 8},
                            {200369, 1}, {200322, 200},         {300005, 1}, {900001, 1}, {110017, 3}};
    for (const IntCase& c : ints) {
        EXPECT_EQ(0, board->set(c.id, c.value)) << c.id;
        EXPECT_EQ(c.value, getInt(c.id)) << c.id;
    }
    struct DoubleCase {
        std::int32_t id;
        double value;
    };
    for (const DoubleCase& c : {DoubleCase{300002, 2.0}, DoubleCase{300003, 1.5}, DoubleCase{300004, 0.25}}) {
        EXPECT_EQ(0, board->set(c.id, c.value)) << c.id;
        EXPECT_EQ(c.value, getDouble(c.id)) << c.id;
    }
    if (rgb()) {
        EXPECT_EQ(0, board->set(13000, 1.5));
        EXPECT_EQ("1.5", design("Device1_Process0_WhiteBalance_White_RedCoefficient"));
        EXPECT_EQ(-6000, board->set(13000, 4.0));
    }
    EXPECT_EQ(rgb() ? 14 : 16, getInt(300007));
    char hap[1024] = {};
    EXPECT_EQ(0, board->getRaw(24108, hap, 6));
    EXPECT_EQ(std::string(GetParam().name) + ".hap", hap);
    double temperature = 0;
    EXPECT_EQ(0, board->get(200341, &temperature));
    EXPECT_EQ(47.25, temperature);
    // A NaN reaches no shared double setter either.
    const double nan = std::nan("");
    for (std::int32_t id : {300002, 300003, 300004, 30106, 200329, 200352}) {
        EXPECT_EQ(-6000, board->set(id, nan)) << id;
    }
}

// The table, the debug source and the debug file as the design holds them.
TEST_P(LineDispatch, LookupTableAndDebugReadBackWhatTheDesignHolds) {
    const std::int32_t lutId = rgb() ? 300009 : 300001;
    const std::string lutPath = rgb() ? "Device1_Process0_LookupTable_R_LUTcontent"
                                      : "Device1_Process0_LookupTable_LookupTable_LUTcontent";
    LutElement element{1234, 7};
    ASSERT_EQ(0, board->setRaw(lutId, &element, 0x1002));
    element.value = 999;
    failNextWrite(lutPath);
    EXPECT_EQ(-3005, board->setRaw(lutId, &element, 0x1002));
    LutElement read{0, 7};
    ASSERT_EQ(0, board->getRaw(lutId, &read, 0x1002));
    EXPECT_EQ(1234u, read.value);

    // Two debug sources in the designs: index 2 is none of them.
    std::int32_t source = 2;
    EXPECT_EQ(-6000, board->set(900001, source));
    ASSERT_EQ(0, board->set(900001, 1));
    const std::uint64_t mark = tavrin5::sim::mark();
    ASSERT_EQ(0, board->setRaw(900000, "short.raw", 6));
    const auto written = tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE);
    ASSERT_EQ(1u, written.size());
    // A name longer than a configuration file line is not taken, but one the design holds is read.
    const std::string longName(1023, 'd');
    EXPECT_EQ(-6000, board->setRaw(900000, longName.c_str(), 6));
    setDesign(written[0].name, longName);
    char text[1024] = {};
    ASSERT_EQ(0, board->getRaw(900000, text, 6));
    EXPECT_EQ(longName, std::string(text, strnlen(text, sizeof text)));
}

TEST_P(LineDispatch, BlocksOfElementRecords) {
    if (rgb()) {
        checkRecordBlocks(*board, {300011, "Device1_Process0_LookupTable_B_LUTcontent", 16384, 0xffff});
    } else {
        checkRecordBlocks(*board,
                          {300001, "Device1_Process0_LookupTable_LookupTable_LUTcontent", 65536, 0xffff});
    }
}

INSTANTIATE_TEST_SUITE_P(Line, LineDispatch, ::testing::ValuesIn(lineDeliverables), lineCaseName);

}  // namespace
}  // namespace orbi::test
