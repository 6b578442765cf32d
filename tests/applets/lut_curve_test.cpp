// The processing curve where the setters cannot take it: values that are not numbers, bit counts
// outside the tables, and the grey table's 16 bits at the limits of its processing values.
#include "applets/common/lut_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using orbi::common::computeLutCurve;

namespace {

// One curve setting and the entries it must produce. Only the listed indices are compared exactly;
// every other entry only has to stay within 0 to 65535.
struct CurveCase {
    const char* label;
    double gain;
    double gamma;
    double offset;
    std::int32_t invert;
    std::vector<std::pair<std::size_t, std::int32_t>> entries;  // index, value
};

TEST(LutCurve, GreyCurvesEndWithinTheTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A gain that is not a number gives 0 everywhere, and inverting it gives 65535 everywhere, so
    // a NaN setting still yields entries in range.
    const CurveCase cases[] = {
        {"identity", 1.0, 1.0, 0.0, 0, {{0, 0}, {1, 1}, {65535, 65535}}},
        {"largest gain, gamma near 0", 65536.0, 0.001, 0.0, 0, {{0, 0}, {1, 65535}, {65535, 65535}}},
        {"gamma 0", 1.0, 0.0, 0.0, 0, {{0, 0}, {65534, 0}, {65535, 65535}}},
        {"negative gamma at a zero base", 1.0, -1000.0, 0.0, 0, {{0, 65535}, {65535, 65535}}},
        {"negative zero gamma", 65536.0, -0.0, 0.0, 0, {{0, 65535}, {1, 0}}},
        {"gain not a number", nan, 1.0, 0.0, 0, {{0, 0}, {65535, 0}}},
        {"gamma not a number", 1.0, nan, 0.0, 0, {{1, 0}, {65534, 0}}},
        {"not a number, inverted", nan, 1.0, 0.0, 1, {{0, 65535}, {65535, 65535}}},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The buffer is pre-filled with -1, so any entry the curve fails to write breaks the range
        // check below.
        std::vector<std::int32_t> values(65536, -1);
        // With 16 input bits the table has 2^16 = 65536 entries, and the call answers with that
        // count.
        ASSERT_EQ(65536, computeLutCurve(values.data(), 16, 16, c.gain, c.gamma, c.offset, c.invert));
        for (const auto& [index, value] : c.entries) EXPECT_EQ(value, values[index]) << index;
        for (std::int32_t v : values) ASSERT_TRUE(v >= 0 && v <= 65535) << v;
    }
}

TEST(LutCurve, BitCountsOutsideTheTablesWriteNothing) {
    std::vector<std::int32_t> values(4, -1);
    // Input bits of 0 or 17 and output bits of 0 or 32 are refused, and each of these calls
    // answers 0.
    for (const auto& [inBits, outBits] : {std::pair{0u, 16u}, {17u, 16u}, {2u, 0u}, {2u, 32u}}) {
        EXPECT_EQ(0, computeLutCurve(values.data(), inBits, outBits, 1.0, 1.0, 0.0, 0))
            << inBits << " " << outBits;
    }
    // None of the refused calls touched the buffer.
    EXPECT_EQ(std::vector<std::int32_t>(4, -1), values);
    // The smallest table: 2 entries, both ends.
    EXPECT_EQ(2, computeLutCurve(values.data(), 1, 31, 1.0, 1.0, 0.0, 0));
    EXPECT_EQ(0, values[0]);
    // With 31 output bits the top entry is 2^31 - 1, the int32 maximum. A 1-bit input maps its two
    // entries to the two ends of that range.
    EXPECT_EQ(std::numeric_limits<std::int32_t>::max(), values[1]);
}

}  // namespace
