#include "deliverables/Velmora/node_rows.h"

using orbi::area::EnumTableEntry;

namespace {

const EnumTableEntry pixelFormatRows[] = {
    {"BayerGR8", 785, "BayerGR8"},   {"BayerGR10", 786, "BayerGR10"}, {"BayerGR12", 787, "BayerGR12"},
    {"BayerGR14", 788, "BayerGR14"}, {"BayerRG8", 801, "BayerRG8"},   {"BayerRG10", 802, "BayerRG10"},
    {"BayerRG12", 803, "BayerRG12"}, {"BayerRG14", 804, "BayerRG14"}, {"BayerGB8", 817, "BayerGB8"},
    {"BayerGB10", 818, "BayerGB10"}, {"BayerGB12", 819, "BayerGB12"}, {"BayerGB14", 820, "BayerGB14"},
    {"BayerBG8", 833, "BayerBG8"},   {"BayerBG10", 834, "BayerBG10"}, {"BayerBG12", 835, "BayerBG12"},
    {"BayerBG14", 836, "BayerBG14"}};

}  // namespace

const orbi::area::NodeTableVariant velmoraNodeTable = {
    orbi::area::enumTable(pixelFormatRows), orbi::area::colorOutputFormatTable, {}, {}, {}};
