// The enumeration tables the area-scan applets share.
#include "applets/area/node_table.h"

namespace orbi::area {

namespace {

// Trigger mode values are 1, 2 and 4 rather than a count from 0. A setter that checks membership
// in this table therefore rejects 0 and 3, since no row holds them.
const EnumTableEntry areaTriggerModeRows[] = {
    {"Generator", 1, "ATM_GENERATOR"}, {"External", 2, "ATM_EXTERNAL"}, {"Software", 4, "ATM_SOFTWARE"}};
// Trigger states run from 0 to 2 in row order, and 0 is Active.
const EnumTableEntry triggerStateRows[] = {
    {"Active", 0, "TS_ACTIVE"}, {"Async Stop", 1, "TS_ASYNC_STOP"}, {"Sync Stop", 2, "TS_SYNC_STOP"}};
// Row order and value disagree here: Low Active comes first but is 1, and High Active is 0. Code
// must go by the value, not by the row's position.
const EnumTableEntry polarityRows[] = {{"Low Active", 1, "LOW_ACTIVE"}, {"High Active", 0, "HIGH_ACTIVE"}};
// Values 0 to 3 match the indexes in the names of the four Pulse Form Generator categories and of
// FG_TRIGGER_PULSEFORMGEN0 to 3.
const EnumTableEntry pulseGeneratorRows[] = {{"Pulse Generator 0", 0, "PULSEGEN0"},
                                             {"Pulse Generator 1", 1, "PULSEGEN1"},
                                             {"Pulse Generator 2", 2, "PULSEGEN2"},
                                             {"Pulse Generator 3", 3, "PULSEGEN3"}};
// Rows are grouped by meaning rather than sorted by value, and every value is distinct. Each
// inverted source sits a fixed step from its plain one: +10 for camera A generators (50 to 60),
// GPIs (13 to 23) and front GPIs (31 to 41), but +6 for the plain pulse generators (2 to 8). GPI 0
// to 7 and front GPI 0 to 3 match the eight-bit and four-bit digital-input nodes.
const EnumTableEntry signalSourceRows[] = {
    {"Vcc", 5, "VCC"},
    {"Gnd", 4, "GND"},
    {"Cam A Pulse Generator 0", 50, "CAM_A_PULSEGEN0"},
    {"Cam A Pulse Generator 1", 51, "CAM_A_PULSEGEN1"},
    {"Cam A Pulse Generator 2", 52, "CAM_A_PULSEGEN2"},
    {"Cam A Pulse Generator 3", 53, "CAM_A_PULSEGEN3"},
    {"Not Cam A Pulse Generator 0", 60, "CAM_A_NOT_PULSEGEN0"},
    {"Not Cam A Pulse Generator 1", 61, "CAM_A_NOT_PULSEGEN1"},
    {"Not Cam A Pulse Generator 2", 62, "CAM_A_NOT_PULSEGEN2"},
    {"Not Cam A Pulse Generator 3", 63, "CAM_A_NOT_PULSEGEN3"},
    {"Bypass GPI 0", 10, "BYPASS_GPI_0"},
    {"Not Bypass GPI 0", 20, "NOT_BYPASS_GPI_0"},
    {"Bypass GPI 1", 11, "BYPASS_GPI_1"},
    {"Not Bypass GPI 1", 21, "NOT_BYPASS_GPI_1"},
    {"Bypass GPI 2", 12, "BYPASS_GPI_2"},
    {"Not Bypass GPI 2", 22, "NOT_BYPASS_GPI_2"},
    {"Bypass GPI 3", 13, "BYPASS_GPI_3"},
    {"Not Bypass GPI 3", 23, "NOT_BYPASS_GPI_3"},
    {"Bypass GPI 4 (not available on Pontavel)", 14, "BYPASS_GPI_4"},
    {"Not Bypass GPI 4 (not available on Pontavel)", 24, "NOT_BYPASS_GPI_4"},
    {"Bypass GPI 5 (not available on Pontavel)", 15, "BYPASS_GPI_5"},
    {"Not Bypass GPI 5 (not available on Pontavel)", 25, "NOT_BYPASS_GPI_5"},
    {"Bypass GPI 6 (not available on Pontavel)", 16, "BYPASS_GPI_6"},
    {"Not Bypass GPI 6 (not available on Pontavel)", 26, "NOT_BYPASS_GPI_6"},
    {"Bypass GPI 7 (not available on Pontavel)", 17, "BYPASS_GPI_7"},
    {"Not Bypass GPI 7 (not available on Pontavel)", 27, "NOT_BYPASS_GPI_7"},
    {"Bypass Front-GPI 0", 30, "BYPASS_FRONT_GPI_0"},
    {"Not Bypass Front-GPI 0", 40, "NOT_BYPASS_FRONT_GPI_0"},
    {"Bypass Front-GPI 1", 31, "BYPASS_FRONT_GPI_1"},
    {"Not Bypass Front-GPI 1", 41, "NOT_BYPASS_FRONT_GPI_1"},
    {"Bypass Front-GPI 2", 32, "BYPASS_FRONT_GPI_2"},
    {"Not Bypass Front-GPI 2", 42, "NOT_BYPASS_FRONT_GPI_2"},
    {"Bypass Front-GPI 3", 33, "BYPASS_FRONT_GPI_3"},
    {"Not Bypass Front-GPI 3", 43, "NOT_BYPASS_FRONT_GPI_3"},
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
    {"Not Pulse Generator 0", 6, "NOT_PULSEGEN0"},
    {"Not Pulse Generator 1", 7, "NOT_PULSEGEN1"},
    {"Not Pulse Generator 2", 8, "NOT_PULSEGEN2"},
    {"Not Pulse Generator 3", 9, "NOT_PULSEGEN3"}};

}  // namespace

// Each table wraps its file-local row array. The five are namespace-scope constants declared in
// node_table.h and read by the node rows in node_table_rows.cpp.
const EnumTable areaTriggerModeTable = enumTable(areaTriggerModeRows);
const EnumTable triggerStateTable = enumTable(triggerStateRows);
const EnumTable polarityTable = enumTable(polarityRows);
const EnumTable pulseGeneratorTable = enumTable(pulseGeneratorRows);
const EnumTable signalSourceTable = enumTable(signalSourceRows);

}  // namespace orbi::area
