#include "applets/common/lut_curve.h"

#include <cmath>
#include <limits>

namespace orbi::common {

namespace {

// Large gains, gammas near 0 and a gamma of 0 give values far beyond any integer, or infinity; they
// are clamped while still doubles, so that only values within 0..largest are converted.
std::int32_t toEntry(double value, double largest) {
    if (!(value > 0.0)) return 0;  // negative, zero and not-a-number
    if (value >= largest) return static_cast<std::int32_t>(largest);
    return static_cast<std::int32_t>(value);
}

// The power of the curve. A gamma of 1 (the start-up's) is the identity, which pow gives exactly
// anyway but at about 20 ns an entry: 1.3 ms of a grey table's 65,536 entries.
double curved(double base, double exponent) {
    return exponent == 1.0 ? base : std::pow(base, exponent);
}

}  // namespace

std::int32_t computeLutCurve(std::int32_t* values, std::uint32_t inBits, std::uint32_t outBits, double gain,
                             double gamma, double offset, std::int32_t invert) {
    if (inBits < 1 || inBits > 16 || outBits < 1 || outBits > 31) return 0;
    const std::int32_t count = std::int32_t{1} << inBits;
    const std::int32_t largest = static_cast<std::int32_t>((std::uint32_t{1} << outBits) - 1);
    const double lastIndex = count - 1;
    // A gamma of 0 is the limit of 1 / gamma: an infinite exponent of the gamma's sign.
    const double exponent =
        gamma == 0.0 ? std::copysign(std::numeric_limits<double>::infinity(), gamma) : 1.0 / gamma;
    for (std::int32_t i = 0; i < count; ++i) {
        const double base = gain * (offset + i / lastIndex);
        const std::int32_t entry =
            base < 0.0 ? 0 : toEntry(curved(base, exponent) * largest + 0.5, static_cast<double>(largest));
        values[i] = invert == 1 ? largest - entry : entry;
    }
    return count;
}

}  // namespace orbi::common
