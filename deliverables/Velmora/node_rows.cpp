/*
 * Builds Velmora's overlay on the area-scan parameter tree and gathers it into velmoraNodeTable.
 * It supplies the Bayer pixel-format choices, where the white-balance and lookup-table value rows
 * go, and the maxima of the lookup-table values.
 */
#include "deliverables/Velmora/node_rows.h"

using namespace orbi::area;
using namespace orbi::common;

namespace {

// enumTable wraps this array, and its entries keep the order listed here.
const EnumTableEntry pixelFormatRows[] = {
    {"BayerGR8", 785, "BayerGR8"},   {"BayerGR10", 786, "BayerGR10"}, {"BayerGR12", 787, "BayerGR12"},
    {"BayerGR14", 788, "BayerGR14"}, {"BayerRG8", 801, "BayerRG8"},   {"BayerRG10", 802, "BayerRG10"},
    {"BayerRG12", 803, "BayerRG12"}, {"BayerRG14", 804, "BayerRG14"}, {"BayerGB8", 817, "BayerGB8"},
    {"BayerGB10", 818, "BayerGB10"}, {"BayerGB12", 819, "BayerGB12"}, {"BayerGB14", 820, "BayerGB14"},
    {"BayerBG8", 833, "BayerBG8"},   {"BayerBG10", 834, "BayerBG10"}, {"BayerBG12", 835, "BayerBG12"},
    {"BayerBG14", 836, "BayerBG14"}};

// Pairs chain each id to the one before it: the gains follow FG_IMG_SELECT, and the red, green and
// blue lookup values follow FG_LUT_TYPE.
const AreaRowPlacement placements[] = {
    {FG_IMG_SELECT, FG_SCALINGFACTOR_GREEN, nullptr},  // gains: green, red, blue
    {FG_SCALINGFACTOR_GREEN, FG_SCALINGFACTOR_RED, nullptr},
    {FG_SCALINGFACTOR_RED, FG_SCALINGFACTOR_BLUE, nullptr},
    {FG_LUT_TYPE, FG_LUT_VALUE_RED, nullptr},
    {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, nullptr},
    {FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE, nullptr},
};

// The lookup tables take 14-bit values.
const LimitEdit limitEdits[] = {
    setMax(FG_LUT_VALUE_RED, 16383),
    setMax(FG_LUT_VALUE_GREEN, 16383),
    setMax(FG_LUT_VALUE_BLUE, 16383),
};

}  // namespace

// 16383 in limitEdits is 2^14 − 1, the largest 14-bit value, which matches the 14-bit pixel depth
// in velmora_tables.cpp.
const AreaTreeOverlay velmoraNodeTable = {
    enumTable(pixelFormatRows), colorOutputFormatTable, {}, spanOf(placements), spanOf(limitEdits)};
