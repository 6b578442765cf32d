// The enumeration tables that only the line-scan applets have; their rows are the entries of the
// enumeration nodes and the values the setters accept.
#pragma once

#include "applets/common/node_description.h"

namespace orbi::line {

extern const common::EnumTable outputSourceTable;       // GND, VCC, camera signals, GPIs
extern const common::EnumTable eventSignalSourceTable;  // the output sources and the transfer signals
extern const common::EnumTable lineTriggerInputTable;   // TRGINSRC_GPI_0 .. TRGINSRC_FRONT_GPI_3
extern const common::EnumTable imageTriggerInputTable;  // the trigger inputs and TRGINSOFTWARE
extern const common::EnumTable outputPolarityTable;     // FG_LOW, FG_HIGH
extern const common::EnumTable inputPolarityTable;      // HIGH_ON_ZERO_LOW, HIGH_ON_ZERO_HIGH
extern const common::EnumTable shaftEncoderModeTable;
extern const common::EnumTable shaftEncoderLeadingTable;
extern const common::EnumTable lineTriggerModeTable;
extern const common::EnumTable imageTriggerModeTable;

}  // namespace orbi::line
