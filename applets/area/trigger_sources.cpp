/*
 * Maps trigger-source codes to design values through a fixed pair table and fixed code ranges. The
 * pair table gives the select value that a code shares with its inverted partner, and the ranges
 * decide inversion. Board outputs first shift the generators' short codes into the camera-A
 * numbering.
 */
#include "applets/area/trigger_sources.h"

namespace orbi::area {

namespace {

// A code and its inverted partner select the same input.
struct SourcePair {
    std::uint32_t code;
    std::uint32_t inverted;
    std::uint32_t select;
};

const SourcePair sourcePairs[] = {
    {1, 7, 1},    {51, 61, 1},  {2, 8, 2},    {52, 62, 2},  {3, 9, 3},    {53, 63, 3},  {54, 64, 4},
    {55, 65, 5},  {56, 66, 6},  {57, 67, 7},  {10, 20, 8},  {11, 21, 9},  {12, 22, 10}, {13, 23, 11},
    {14, 24, 12}, {15, 25, 13}, {16, 26, 14}, {17, 27, 15}, {30, 40, 16}, {31, 41, 17}, {32, 42, 18},
    {33, 43, 19}, {4, 5, 20},   {68, 76, 21}, {69, 77, 22}, {70, 78, 23}, {71, 79, 24}, {72, 80, 25},
    {73, 81, 26}, {74, 82, 27}, {75, 83, 28},
};

bool inRange(std::uint32_t code, std::uint32_t low, std::uint32_t high) {
    return code >= low && code <= high;
}

}  // namespace

std::uint32_t remapTriggerOutSource(std::uint32_t code) {
    if (code <= 3) return code + 50;
    if (inRange(code, 6, 9)) return code + 54;
    return code;
}

std::uint32_t triggerSourceToSelectValue(std::uint32_t code) {
    for (const SourcePair& p : sourcePairs) {
        // Linear search in which either member of a pair yields its select; 10 and 20 both give 8.
        if (code == p.code || code == p.inverted) return p.select;
    }
    return 0;
}

std::uint32_t isInvertedTriggerSource(std::uint32_t code) {
    // Code 5 is the inverted partner of 4 in the pair table, so the first range starts at 5.
    const bool inverted =
        inRange(code, 5, 9) || inRange(code, 20, 27) || inRange(code, 40, 43) || inRange(code, 60, 67);
    return inverted ? 1 : 0;
}

}  // namespace orbi::area
