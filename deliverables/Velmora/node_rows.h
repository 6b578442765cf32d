// Velmora's parameter-information tree: the area-scan rows as they are, with the Bayer formats.
#pragma once

#include "applets/area/node_table.h"

extern const orbi::area::NodeTableVariant velmoraNodeTable;
