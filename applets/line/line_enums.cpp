/*
 * Defines the enumeration tables that only the line-scan applets have, as rows of display text,
 * value and name. The rows are built from four macro lists, so every table that shares a group of
 * signals lists it the same way. Each row array is then wrapped as an exported EnumTable. The
 * macros are undefined after the tables so that no later code in the file expands them.
 */
#include "applets/line/line_enums.h"

namespace orbi::line {

namespace {

using common::EnumTableEntry;

// clang-format off
#define ORBI_CAMERA_SIGNALS \
    {"Gnd", 4, "GND"}, {"Vcc", 5, "VCC"}, {"Cam0 Exsync", 2000, "FG_SIGNAL_CAM0_EXSYNC"}, \
    {"Cam0 Exsync2", 2001, "FG_SIGNAL_CAM0_EXSYNC2"}, {"Cam0 Flash", 2002, "FG_SIGNAL_CAM0_FLASH"}, \
    {"Cam0 LVAL", 2007, "FG_SIGNAL_CAM0_LVAL"}, {"Cam0 FVAL", 2008, "FG_SIGNAL_CAM0_FVAL"}
// The transfer signals appear only in the event-signal sources, between the camera signals and the
// GPIs.
#define ORBI_TRANSFER_SIGNALS \
    {"Cam0 Line Transfer Start", 2100, "FG_SIGNAL_CAM0_LINE_START"}, \
    {"Cam0 Line Transfer End", 2101, "FG_SIGNAL_CAM0_LINE_END"}, \
    {"Cam0 Frame Transfer Start", 2102, "FG_SIGNAL_CAM0_FRAME_START"}, \
    {"Cam0 Frame Transfer End", 2103, "FG_SIGNAL_CAM0_FRAME_END"}
// The GPI values are not consecutive, so every row carries its value explicitly. Setters match
// rows by value, not by position.
#define ORBI_GPI_SIGNALS \
    {"GPI 0", 1001, "FG_SIGNAL_GPI_0"}, {"GPI 1", 1011, "FG_SIGNAL_GPI_1"}, {"GPI 2", 1021, "FG_SIGNAL_GPI_2"}, \
    {"GPI 3", 1031, "FG_SIGNAL_GPI_3"}, {"GPI 4", 1041, "FG_SIGNAL_GPI_4"}, {"GPI 5", 1051, "FG_SIGNAL_GPI_5"}, \
    {"GPI 6", 1061, "FG_SIGNAL_GPI_6"}, {"GPI 7", 1071, "FG_SIGNAL_GPI_7"}, \
    {"Front GPI 0", 1081, "FG_SIGNAL_FRONT_GPI_0"}, {"Front GPI 1", 1091, "FG_SIGNAL_FRONT_GPI_1"}, \
    {"Front GPI 2", 1101, "FG_SIGNAL_FRONT_GPI_2"}, {"Front GPI 3", 1111, "FG_SIGNAL_FRONT_GPI_3"}
// The line trigger input and the image trigger input share this list. The front inputs' values do
// not follow on from the rear inputs' values.
#define ORBI_TRIGGER_INPUTS \
    {"GPI Trigger Source 0", 0, "TRGINSRC_GPI_0"}, {"GPI Trigger Source 1", 1, "TRGINSRC_GPI_1"}, \
    {"GPI Trigger Source 2", 2, "TRGINSRC_GPI_2"}, {"GPI Trigger Source 3", 3, "TRGINSRC_GPI_3"}, \
    {"GPI Trigger Source 4 (not available on Pontavel)", 4, "TRGINSRC_GPI_4"}, \
    {"GPI Trigger Source 5 (not available on Pontavel)", 5, "TRGINSRC_GPI_5"}, \
    {"GPI Trigger Source 6 (not available on Pontavel)", 6, "TRGINSRC_GPI_6"}, \
    {"GPI Trigger Source 7 (not available on Pontavel)", 7, "TRGINSRC_GPI_7"}, \
    {"Front GPI Trigger Source 0", 16, "TRGINSRC_FRONT_GPI_0"}, \
    {"Front GPI Trigger Source 1", 17, "TRGINSRC_FRONT_GPI_1"}, \
    {"Front GPI Trigger Source 2", 18, "TRGINSRC_FRONT_GPI_2"}, \
    {"Front GPI Trigger Source 3", 19, "TRGINSRC_FRONT_GPI_3"}

// The output sources are the camera signals and GPIs, without the transfer signals that the event
// sources add.
const EnumTableEntry outputSourceRows[] = {ORBI_CAMERA_SIGNALS, ORBI_GPI_SIGNALS};
// The analysers and custom events also see the transfer signals; the tree shows them after the
// camera signals.
const EnumTableEntry eventSignalSourceRows[] = {ORBI_CAMERA_SIGNALS, ORBI_TRANSFER_SIGNALS, ORBI_GPI_SIGNALS};
const EnumTableEntry lineTriggerInputRows[] = {ORBI_TRIGGER_INPUTS};
// Only the image trigger input adds a software source, with a negative value. The line trigger
// input table has no such row.
const EnumTableEntry imageTriggerInputRows[] = {ORBI_TRIGGER_INPUTS, {"Software Trigger", -1, "TRGINSOFTWARE"}};
const EnumTableEntry outputPolarityRows[] = {{"Low Active", 0, "FG_LOW"}, {"High Active", 1, "FG_HIGH"}};
// The two polarity tables give opposite values to the same display text. An output's Low Active is
// 0 but an input's is 1, so one table cannot stand in for the other.
const EnumTableEntry inputPolarityRows[] = {{"Low Active", 1, "HIGH_ON_ZERO_LOW"},
                                            {"High Active", 0, "HIGH_ON_ZERO_HIGH"}};
// The shaft encoder modes start at 1, so acceptsEnumValue refuses 0 for this parameter because
// contains finds no row with that value.
const EnumTableEntry shaftEncoderModeRows[] = {
    {"Filter x1", 1, "FILTER_X1"}, {"Filter x2", 2, "FILTER_X2"}, {"Filter x4", 3, "FILTER_X4"}};
const EnumTableEntry shaftEncoderLeadingRows[] = {{"Source A", 0, "SOURCE_A"}, {"Source B", 1, "SOURCE_B"}};
// Value 6 here is the gated, grabber-controlled mode, while in the image trigger table 6 is the
// gated multi-buffer mode. The same number means a different mode in each table.
const EnumTableEntry lineTriggerModeRows[] = {
    {"Grabber controlled", 1, "GRABBER_CONTROLLED"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Gated, Grabber controlled", 6, "GRABBER_CONTROLLED_GATED"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"}};
// Free Run is 0 here, and the line trigger table has no row with value 0.
const EnumTableEntry imageTriggerModeRows[] = {
    {"Free Run", 0, "FREE_RUN"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Async Multi Buffer External Trigger", 8, "ASYNC_TRIGGER_MULTIFRAME"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
    {"Gated Multi Buffer, External Triggered", 6, "ASYNC_GATED_MULTIFRAME"}};
// clang-format on

#undef ORBI_CAMERA_SIGNALS
#undef ORBI_TRANSFER_SIGNALS
#undef ORBI_GPI_SIGNALS
#undef ORBI_TRIGGER_INPUTS

}  // namespace

// The row arrays have static storage, so whatever enumTable keeps of them stays valid for the life
// of the program.
const common::EnumTable outputSourceTable = common::enumTable(outputSourceRows);
const common::EnumTable eventSignalSourceTable = common::enumTable(eventSignalSourceRows);
const common::EnumTable lineTriggerInputTable = common::enumTable(lineTriggerInputRows);
const common::EnumTable imageTriggerInputTable = common::enumTable(imageTriggerInputRows);
const common::EnumTable outputPolarityTable = common::enumTable(outputPolarityRows);
const common::EnumTable inputPolarityTable = common::enumTable(inputPolarityRows);
const common::EnumTable shaftEncoderModeTable = common::enumTable(shaftEncoderModeRows);
const common::EnumTable shaftEncoderLeadingTable = common::enumTable(shaftEncoderLeadingRows);
const common::EnumTable lineTriggerModeTable = common::enumTable(lineTriggerModeRows);
const common::EnumTable imageTriggerModeTable = common::enumTable(imageTriggerModeRows);

}  // namespace orbi::line
