// The checks that every start-value table passes at compile time refuse the rows that would never
// reach a design and take the ones that do; compiled alone (start_values.cmake).
#include <cstddef>
#include <limits>

#include "applets/common/design_start_values.h"

namespace orbi::common {

namespace {

// One writable path of each scalar kind the checks tell apart: unsigned 32-bit, signed 32-bit and
// double. The cases below show each kind's limits.
constexpr DesignParam uint32Path = DesignParam::Device1_Process0_Buffer_0_SensorWidth;
constexpr DesignParam int32Path = DesignParam::Device1_Process0_Buffer_0_YMirror;
constexpr DesignParam doublePath = DesignParam::Device1_Process0_Trigger_Trigger_ExsyncPeriod;

// rows holds up to two rows and count says how many the check sees. A one-row case leaves its
// second row value-initialised, and that row is never read.
struct FitCase {
    DesignStartValue rows[2];
    std::size_t count;
    bool fits;
};

// clang-format off
constexpr FitCase fitCases[] = {
    {{{DesignParam::Device1_Process0_BoardStatus_FpgaTemperature, 47.25}}, 1, false},  // read-only
    {{{DesignParam::Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamDataWidth, 512}}, 1, false},  // read-only
    {{{DesignParam::Device1_Process0_LookupTable_R_LUTcontent, 1}}, 1, false},  // an array
    {{{DesignParam::Device1_Process0_AppletProperties_AppletUid, 1}}, 1, false},  // a string
    {{{uint32Path, 1024}, {uint32Path, 512}}, 2, false},  // listed twice
    {{{uint32Path, 1024}, {uint32Path, 1024}}, 2, false},  // listed twice with one value
    {{{uint32Path, 0.5}}, 1, false},
    {{{uint32Path, -1}}, 1, false},
    {{{uint32Path, 4294967296.0}}, 1, false},
    {{{int32Path, 2147483648.0}}, 1, false},
    {{{int32Path, -2147483649.0}}, 1, false},
    {{{doublePath, std::numeric_limits<double>::quiet_NaN()}}, 1, false},
    {{{doublePath, std::numeric_limits<double>::infinity()}}, 1, false},
    {{{uint32Path, 4294967295.0}, {int32Path, -2147483648.0}}, 2, true},
    {{{int32Path, -1}, {doublePath, 0.112}}, 2, true},
    {{{DesignParam::Device1_Process0_Trigger_Trigger_EncoderCompensationCount, 1}}, 1, true},  // also read
};
// clang-format on

constexpr bool fitAsExpected() {
    // Because this runs in a constant expression, a wrong verdict on any case fails the
    // static_assert below at compile time.
    for (const FitCase& c : fitCases) {
        // Integer paths accept only whole values inside their type. 4294967295 and -2147483648
        // pass, while 4294967296, 2147483648, -2147483649, -1 on the unsigned path and 0.5 are
        // refused. Double paths refuse NaN and infinity. A path listed twice is refused even when
        // both rows hold the same value.
        if (startValuesFit(TableSpan<DesignStartValue>{c.rows, c.count}) != c.fits) return false;
    }
    return true;
}
static_assert(fitAsExpected(),
              "a start-value row that reaches no design passes, or one that does is refused");

// The image range is the only design range here. inList keeps to paths inside it; pastList adds a
// Bayer path that the range does not hold.
constexpr DesignRange imageList[] = {designRangeImage};
constexpr DesignStartValue inList[] = {{DesignParam::Device1_Process0_Buffer_0_SensorWidth, 1024},
                                       {DesignParam::Device1_Process0_Buffer_0_YOffset, 1}};
constexpr DesignStartValue pastList[] = {{DesignParam::Device1_Process0_Buffer_0_SensorWidth, 1024},
                                         {DesignParam::Device1_Process0_Bayer_White_BayerInit, 1}};
static_assert(startValuesListed(spanOf(inList), spanOf(imageList)), "a path of the design list is refused");
static_assert(!startValuesListed(spanOf(pastList), spanOf(imageList)), "a path the design lacks passes");

}  // namespace

}  // namespace orbi::common
