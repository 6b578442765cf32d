// The enumeration tables that both applet models share.
#include "applets/common/enum_tables.h"

namespace orbi::common {

namespace {

// Each row holds a display label, the integer value behind it and a symbol name; here the label
// "Yes" stands for 1 and "No" for 0, the same pairing that onOffRows uses for "On" and "Off".
const EnumTableEntry yesNoRows[] = {{"Yes", 1, "FG_YES"}, {"No", 0, "FG_NO"}};
const EnumTableEntry onOffRows[] = {{"On", 1, "FG_ON"}, {"Off", 0, "FG_OFF"}};
// Only one row, so 1 is the sole value this table offers; there is no row for 0.
const EnumTableEntry applyRows[] = {{"Apply", 1, "FG_APPLY"}};
// The two flags take 0 and 1, with EndOfLine as 0.
const EnumTableEntry debugWriteFlagRows[] = {{"EndOfLine", 0, "FG_ENDOFLINE"},
                                             {"EndOfFrame", 1, "FG_ENDOFFRAME"}};
const EnumTableEntry cxpTriggerPacketModeRows[] = {{"Standard", 0, "FG_STANDARD"},
                                                   {"Rising Edge Only", 1, "FG_RISING_EDGE_ONLY"}};
// The four corners take 0 to 3 in reading order: the top row first, left before right.
const EnumTableEntry vantagePointRows[] = {{"Top-Left", 0, "FG_VANTAGEPOINT_TOP_LEFT"},
                                           {"Top-Right", 1, "FG_VANTAGEPOINT_TOP_RIGHT"},
                                           {"Bottom-Left", 2, "FG_VANTAGEPOINT_BOTTOM_LEFT"},
                                           {"Bottom-Right", 3, "FG_VANTAGEPOINT_BOTTOM_RIGHT"}};
// Row order and value order differ: the first row is 1, the second 0 and the third 2, so a row's
// position in the table is not its value.
const EnumTableEntry bitAlignmentRows[] = {{"Left Aligned", 1, "FG_LEFT_ALIGNED"},
                                           {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
                                           {"Custom Bit Shift", 2, "FG_CUSTOM_BIT_SHIFT_MODE"}};
const EnumTableEntry imageSourceRows[] = {{"Camera", 0, "FG_CAMPORT"},
                                          {"Simulator", 1, "FG_CAMERASIMULATOR"}};
// Values start at 1; no pattern row has 0.
const EnumTableEntry simulatorPatternRows[] = {
    {"Horizontal", 1, "FG_HORIZONTAL"}, {"Vertical", 2, "FG_VERTICAL"}, {"Diagonal", 3, "FG_DIAGONAL"}};
const EnumTableEntry simulatorSpeedModeRows[] = {{"Pixel Frequency", 0, "FG_PIXEL_FREQUENCY"},
                                                 {"Line Rate", 1, "FG_LINERATE"},
                                                 {"Frame Rate", 2, "FG_FRAMERATE"}};
// The values are 0, 8 and 9, so the table has gaps: 1 to 7 have no row.
const EnumTableEntry simulatorTriggerModeRows[] = {
    {"Free Run", 0, "SIMULATION_FREE_RUN"},
    {"Rising Edge Triggers Line", 8, "RISING_EDGE_TRIGGERS_LINE"},
    {"Rising Edge Triggers Frame", 9, "RISING_EDGE_TRIGGERS_FRAME"}};
// "Processor" is listed first with 3, and "User file" second with 0.
const EnumTableEntry lutTypeRows[] = {{"Processor", 3, "LUT_TYPE_PROCESSING"},
                                      {"User file", 0, "LUT_TYPE_CUSTOM"}};
const EnumTableEntry lutImplementationRows[] = {{"Full LUT", 0, "LUT_IMPLEMENTATION_FULL_LUT"},
                                                {"KneeLUT", 1, "LUT_IMPLEMENTATION_KNEELUT"}};
const EnumTableEntry busyFlagRows[] = {{"Busy Flag is set", 1, "IS_BUSY"},
                                       {"Busy Flag is not set", 0, "IS_NOT_BUSY"}};
// The first eight rows take 0 to 7, and four of them carry an availability note in their label;
// the front inputs start at 16, so 8 to 15 have no row.
const EnumTableEntry triggerInputSourceRows[] = {
    {"GPI Trigger Source 0", 0, "TRGINSRC_GPI_0"},
    {"GPI Trigger Source 1", 1, "TRGINSRC_GPI_1"},
    {"GPI Trigger Source 2", 2, "TRGINSRC_GPI_2"},
    {"GPI Trigger Source 3", 3, "TRGINSRC_GPI_3"},
    {"GPI Trigger Source 4 (not available on Pontavel)", 4, "TRGINSRC_GPI_4"},
    {"GPI Trigger Source 5 (not available on Pontavel)", 5, "TRGINSRC_GPI_5"},
    {"GPI Trigger Source 6 (not available on Pontavel)", 6, "TRGINSRC_GPI_6"},
    {"GPI Trigger Source 7 (not available on Pontavel)", 7, "TRGINSRC_GPI_7"},
    {"Front GPI Trigger Source 0", 16, "TRGINSRC_FRONT_GPI_0"},
    {"Front GPI Trigger Source 1", 17, "TRGINSRC_FRONT_GPI_1"},
    {"Front GPI Trigger Source 2", 18, "TRGINSRC_FRONT_GPI_2"},
    {"Front GPI Trigger Source 3", 19, "TRGINSRC_FRONT_GPI_3"}};
// The values do not rise with the bit width: 24-bit is 2, 30-bit 5, 36-bit 7, 42-bit 9, and 48-bit
// comes back down to 6.
const EnumTableEntry colorOutputFormatRows[] = {{"Color 24bit", 2, "FG_COL24"},
                                                {"Color 30bit", 5, "FG_COL30"},
                                                {"Color 36bit", 7, "FG_COL36"},
                                                {"Color 42bit", 9, "FG_COL42"},
                                                {"Color 48bit", 6, "FG_COL48"}};
// Five consecutive values from 257 to 261; each symbol name is the same text as its label.
const EnumTableEntry monoPixelFormatRows[] = {{"Mono8", 257, "Mono8"},
                                              {"Mono10", 258, "Mono10"},
                                              {"Mono12", 259, "Mono12"},
                                              {"Mono14", 260, "Mono14"},
                                              {"Mono16", 261, "Mono16"}};
// Laid out like the mono rows, as five consecutive values from 1025 to 1029 whose symbol names
// repeat their labels.
const EnumTableEntry rgbPixelFormatRows[] = {{"RGB8", 1025, "RGB8"},
                                             {"RGB10", 1026, "RGB10"},
                                             {"RGB12", 1027, "RGB12"},
                                             {"RGB14", 1028, "RGB14"},
                                             {"RGB16", 1029, "RGB16"}};
// The 8-bit row is 3 and the 16-bit row is 1, while the 10, 12 and 14-bit rows take the
// consecutive values 21 to 23.
const EnumTableEntry greyOutputFormatRows[] = {{"Gray 8bit", 3, "FG_GRAY"},
                                               {"Gray 10bit", 21, "FG_GRAY10"},
                                               {"Gray 12bit", 22, "FG_GRAY12"},
                                               {"Gray 14bit", 23, "FG_GRAY14"},
                                               {"Gray 16bit", 1, "FG_GRAY16"}};

}  // namespace

// Each table is built from its row array, and the arrays sit in an unnamed namespace, so other
// files reach the rows only through these tables.
const EnumTable yesNoTable = enumTable(yesNoRows);
const EnumTable onOffTable = enumTable(onOffRows);
const EnumTable applyTable = enumTable(applyRows);
const EnumTable debugWriteFlagTable = enumTable(debugWriteFlagRows);
const EnumTable cxpTriggerPacketModeTable = enumTable(cxpTriggerPacketModeRows);
const EnumTable vantagePointTable = enumTable(vantagePointRows);
const EnumTable bitAlignmentTable = enumTable(bitAlignmentRows);
const EnumTable imageSourceTable = enumTable(imageSourceRows);
const EnumTable simulatorPatternTable = enumTable(simulatorPatternRows);
const EnumTable simulatorSpeedModeTable = enumTable(simulatorSpeedModeRows);
const EnumTable simulatorTriggerModeTable = enumTable(simulatorTriggerModeRows);
const EnumTable lutTypeTable = enumTable(lutTypeRows);
const EnumTable lutImplementationTable = enumTable(lutImplementationRows);
const EnumTable busyFlagTable = enumTable(busyFlagRows);
const EnumTable triggerInputSourceTable = enumTable(triggerInputSourceRows);
const EnumTable colorOutputFormatTable = enumTable(colorOutputFormatRows);
const EnumTable greyOutputFormatTable = enumTable(greyOutputFormatRows);
// The RGB and mono tables come after the grey table here, even though their rows are defined
// before the grey rows.
const EnumTable rgbPixelFormatTable = enumTable(rgbPixelFormatRows);
const EnumTable monoPixelFormatTable = enumTable(monoPixelFormatRows);

}  // namespace orbi::common
