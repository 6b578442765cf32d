// What a deliverable's lookup tables are: how many channels, their bits, the design parameter of
// each channel, and the routines that fill, load and save them (three colour channels or one grey
// channel). The handlers reach the tables only through this profile.
#pragma once

#include <cstdint>

#include "applets/common/design_catalogue.h"

namespace orbi::common {

class AppletCore;

// FG_LUT_TYPE: the tables come from a LUT file, or from the processing curve.
constexpr std::int32_t LUT_TYPE_CUSTOM = 0;
constexpr std::int32_t LUT_TYPE_PROCESSING = 3;

// Each routine sends whole tables to the design and keeps the tables equal to what the design took;
// failures leave as thrown error codes.
class LutRoutines {
public:
    // Recomputes the tables from the cached processing values while the processing type is chosen.
    virtual void applyProcessingLut(AppletCore& core) const = 0;
    // Loads the tables from a LUT file while the custom type is chosen and path is not empty.
    virtual void applyCustomLutFile(AppletCore& core, const char* path) const = 0;
    // Writes the tables to a LUT file; an empty path writes nothing.
    virtual void saveLutTablesToFile(AppletCore& core, const char* path) const = 0;

protected:
    ~LutRoutines() = default;
};

// The red, green and blue tables of the colour deliverables.
const LutRoutines& colourLutRoutines();

struct LutShape {
    const LutRoutines* routines;
    std::int32_t channels;
    std::uint32_t inBits;   // FG_LUT_IN_BITS: a table has 2^inBits entries
    std::uint32_t outBits;  // FG_LUT_OUT_BITS: entries, LUT values and file values up to 2^outBits - 1
    double gainMaximum;     // upper bound of FG_PROCESSING_GAIN
    // The processing parameters are writable only while FG_LUT_ENABLE is on (besides the type).
    bool processingNeedsEnable;
    DesignParam designs[3];  // the design parameter of each channel

    constexpr std::int32_t entries() const { return std::int32_t{1} << inBits; }
    constexpr std::uint32_t largestValue() const { return (std::uint32_t{1} << outBits) - 1; }
};

// The colour designs' three tables of 14 bits in, one per design path; the designs differ in the
// bits out and in whether the processing waits for the lookup-table switch.
LutShape colourLutShape(std::uint32_t outBits, bool processingNeedsEnable);

}  // namespace orbi::common
