// The processing curve of the lookup tables: gain, offset, gamma and inversion over the input range.
#pragma once

#include <cstdint>

namespace orbi::common {

// Fills values[0 .. 2^inBits - 1]: entry i is (gain * (offset + i / (2^inBits - 1)))^(1 / gamma)
// scaled to 0 .. 2^outBits - 1 and rounded, 0 for a negative base, mirrored when invert is 1.
// Returns the number of entries written; 0 (nothing written) for inBits outside 1..16 or outBits
// outside 1..31.
std::int32_t computeLutCurve(std::int32_t* values, std::uint32_t inBits, std::uint32_t outBits, double gain,
                             double gamma, double offset, std::int32_t invert);

}  // namespace orbi::common
