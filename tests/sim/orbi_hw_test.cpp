/*
 * Tests simulated board hardware in which each board has 64-bit registers written as two 32-bit
 * halves, with peek and poke back doors, an access counter and one-shot failure injection. The
 * fixture resets before and after each test so that no register value or pending failure carries
 * over.
 */
#include "sim/orbi_hw/orbi_hw.h"

#include <gtest/gtest.h>

#include "sim/orbi_hw/orbi_hw_sim.h"

namespace {

class Hardware : public ::testing::Test {
protected:
    void SetUp() override { orbi_hw_sim_reset(); }
    void TearDown() override { orbi_hw_sim_reset(); }
};

TEST_F(Hardware, RegistersHold64BitsPerBoard) {
    // The low half comes first: 0x89abcdef low and 0x01234567 high read back as
    // 0x0123456789abcdef.
    EXPECT_EQ(orbi_hw_writeRegister(1, 7, 0x89abcdefu, 0x01234567u), 0);
    std::uint64_t value = 0;
    EXPECT_EQ(orbi_hw_readRegister(1, 7, &value), 0);
    EXPECT_EQ(value, 0x0123456789abcdefull);
    EXPECT_EQ(orbi_hw_readRegister(0, 7, &value), 0);
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(orbi_hw_sim_peek(1, 7, &value), 0);
    // Peek returns 1 for board 0's register 7, which was only read and never written.
    EXPECT_EQ(orbi_hw_sim_peek(0, 7, &value), 1);
    // The three accesses are the write and the two reads; peeks are not counted.
    EXPECT_EQ(orbi_hw_sim_accessCount(), 3);
}

TEST_F(Hardware, PokedValuesAreRead) {
    ASSERT_EQ(orbi_hw_sim_poke(2, 3, 42), 0);
    std::uint64_t value = 0;
    EXPECT_EQ(orbi_hw_readRegister(2, 3, &value), 0);
    EXPECT_EQ(value, 42u);
}

TEST_F(Hardware, RefusesMissingBoardsAndNullPointers) {
    std::uint64_t value = 5;
    // ORBI_HW_SIM_BOARD_COUNT is the first board number out of range. A failed read leaves the
    // output untouched.
    EXPECT_EQ(orbi_hw_writeRegister(ORBI_HW_SIM_BOARD_COUNT, 1, 1, 0), ORBI_HW_SIM_ERR_NO_BOARD);
    EXPECT_EQ(orbi_hw_readRegister(ORBI_HW_SIM_BOARD_COUNT, 1, &value), ORBI_HW_SIM_ERR_NO_BOARD);
    EXPECT_EQ(value, 5u);
    EXPECT_EQ(orbi_hw_readRegister(0, 1, nullptr), ORBI_HW_SIM_ERR_NULL_POINTER);
    EXPECT_EQ(orbi_hw_sim_poke(ORBI_HW_SIM_BOARD_COUNT, 1, 1), ORBI_HW_SIM_ERR_NO_BOARD);
}

TEST_F(Hardware, InjectedFailureHitsTheNextAccessOnly) {
    orbi_hw_sim_failNextAccess(-77);
    // The next access returns the injected code without writing, so peek still shows the register
    // unwritten and the retry succeeds.
    EXPECT_EQ(orbi_hw_writeRegister(0, 1, 9, 0), -77);
    std::uint64_t value = 0;
    EXPECT_EQ(orbi_hw_sim_peek(0, 1, &value), 1);
    EXPECT_EQ(orbi_hw_writeRegister(0, 1, 9, 0), 0);
    orbi_hw_sim_failNextAccess(-78);
    value = 3;
    EXPECT_EQ(orbi_hw_readRegister(0, 1, &value), -78);
    EXPECT_EQ(value, 3u);
}

}  // namespace
