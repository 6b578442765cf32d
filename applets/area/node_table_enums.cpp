// The enumeration tables the area-scan applets share.
#include "applets/area/node_table.h"

namespace orbi::area {

namespace {

const EnumTableEntry yesNoRows[] = {{"Yes", 1, "FG_YES"}, {"No", 0, "FG_NO"}};
const EnumTableEntry onOffRows[] = {{"On", 1, "FG_ON"}, {"Off", 0, "FG_OFF"}};
const EnumTableEntry applyRows[] = {{"Apply", 1, "FG_APPLY"}};
const EnumTableEntry debugWriteFlagRows[] = {{"EndOfLine", 0, "FG_ENDOFLINE"},
                                             {"EndOfFrame", 1, "FG_ENDOFFRAME"}};
const EnumTableEntry cxpTriggerPacketModeRows[] = {{"Standard", 0, "FG_STANDARD"},
                                                   {"Rising Edge Only", 1, "FG_RISING_EDGE_ONLY"}};
const EnumTableEntry vantagePointRows[] = {{"Top-Left", 0, "FG_VANTAGEPOINT_TOP_LEFT"},
                                           {"Top-Right", 1, "FG_VANTAGEPOINT_TOP_RIGHT"},
                                           {"Bottom-Left", 2, "FG_VANTAGEPOINT_BOTTOM_LEFT"},
                                           {"Bottom-Right", 3, "FG_VANTAGEPOINT_BOTTOM_RIGHT"}};
const EnumTableEntry bitAlignmentRows[] = {{"Left Aligned", 1, "FG_LEFT_ALIGNED"},
                                           {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
                                           {"Custom Bit Shift", 2, "FG_CUSTOM_BIT_SHIFT_MODE"}};
const EnumTableEntry imageSourceRows[] = {{"Camera", 0, "FG_CAMPORT"},
                                          {"Simulator", 1, "FG_CAMERASIMULATOR"}};
const EnumTableEntry simulatorPatternRows[] = {
    {"Horizontal", 1, "FG_HORIZONTAL"}, {"Vertical", 2, "FG_VERTICAL"}, {"Diagonal", 3, "FG_DIAGONAL"}};
const EnumTableEntry simulatorSpeedModeRows[] = {{"Pixel Frequency", 0, "FG_PIXEL_FREQUENCY"},
                                                 {"Line Rate", 1, "FG_LINERATE"},
                                                 {"Frame Rate", 2, "FG_FRAMERATE"}};
const EnumTableEntry simulatorTriggerModeRows[] = {
    {"Free Run", 0, "SIMULATION_FREE_RUN"},
    {"Rising Edge Triggers Line", 8, "RISING_EDGE_TRIGGERS_LINE"},
    {"Rising Edge Triggers Frame", 9, "RISING_EDGE_TRIGGERS_FRAME"}};
const EnumTableEntry lutTypeRows[] = {{"Processor", 3, "LUT_TYPE_PROCESSING"},
                                      {"User file", 0, "LUT_TYPE_CUSTOM"}};
const EnumTableEntry lutImplementationRows[] = {{"Full LUT", 0, "LUT_IMPLEMENTATION_FULL_LUT"},
                                                {"KneeLUT", 1, "LUT_IMPLEMENTATION_KNEELUT"}};
const EnumTableEntry areaTriggerModeRows[] = {
    {"Generator", 1, "ATM_GENERATOR"}, {"External", 2, "ATM_EXTERNAL"}, {"Software", 4, "ATM_SOFTWARE"}};
const EnumTableEntry triggerStateRows[] = {
    {"Active", 0, "TS_ACTIVE"}, {"Async Stop", 1, "TS_ASYNC_STOP"}, {"Sync Stop", 2, "TS_SYNC_STOP"}};
const EnumTableEntry polarityRows[] = {{"Low Active", 1, "LOW_ACTIVE"}, {"High Active", 0, "HIGH_ACTIVE"}};
const EnumTableEntry busyFlagRows[] = {{"Busy Flag is set", 1, "IS_BUSY"},
                                       {"Busy Flag is not set", 0, "IS_NOT_BUSY"}};
const EnumTableEntry pulseGeneratorRows[] = {{"Pulse Generator 0", 0, "PULSEGEN0"},
                                             {"Pulse Generator 1", 1, "PULSEGEN1"},
                                             {"Pulse Generator 2", 2, "PULSEGEN2"},
                                             {"Pulse Generator 3", 3, "PULSEGEN3"}};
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
const EnumTableEntry colorOutputFormatRows[] = {{"Color 24bit", 2, "FG_COL24"},
                                                {"Color 30bit", 5, "FG_COL30"},
                                                {"Color 36bit", 7, "FG_COL36"},
                                                {"Color 42bit", 9, "FG_COL42"},
                                                {"Color 48bit", 6, "FG_COL48"}};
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
const EnumTable areaTriggerModeTable = enumTable(areaTriggerModeRows);
const EnumTable triggerStateTable = enumTable(triggerStateRows);
const EnumTable polarityTable = enumTable(polarityRows);
const EnumTable busyFlagTable = enumTable(busyFlagRows);
const EnumTable pulseGeneratorTable = enumTable(pulseGeneratorRows);
const EnumTable triggerInputSourceTable = enumTable(triggerInputSourceRows);
const EnumTable signalSourceTable = enumTable(signalSourceRows);
const EnumTable colorOutputFormatTable = enumTable(colorOutputFormatRows);

const EnumTable& enumTableOf(EnumRef ref, const NodeTableVariant& variant) {
    static const EnumTable none{nullptr, 0};
    switch (ref) {
        case EnumRef::YesNo:
            return yesNoTable;
        case EnumRef::OnOff:
            return onOffTable;
        case EnumRef::Apply:
            return applyTable;
        case EnumRef::DebugWriteFlag:
            return debugWriteFlagTable;
        case EnumRef::CxpTriggerPacketMode:
            return cxpTriggerPacketModeTable;
        case EnumRef::VantagePoint:
            return vantagePointTable;
        case EnumRef::BitAlignment:
            return bitAlignmentTable;
        case EnumRef::ImageSource:
            return imageSourceTable;
        case EnumRef::SimulatorPattern:
            return simulatorPatternTable;
        case EnumRef::SimulatorSpeedMode:
            return simulatorSpeedModeTable;
        case EnumRef::SimulatorTriggerMode:
            return simulatorTriggerModeTable;
        case EnumRef::LutType:
            return lutTypeTable;
        case EnumRef::LutImplementation:
            return lutImplementationTable;
        case EnumRef::AreaTriggerMode:
            return areaTriggerModeTable;
        case EnumRef::TriggerState:
            return triggerStateTable;
        case EnumRef::Polarity:
            return polarityTable;
        case EnumRef::BusyFlag:
            return busyFlagTable;
        case EnumRef::PulseGenerator:
            return pulseGeneratorTable;
        case EnumRef::TriggerInputSource:
            return triggerInputSourceTable;
        case EnumRef::SignalSource:
            return signalSourceTable;
        case EnumRef::PixelFormat:
            return variant.pixelFormatTable;
        case EnumRef::OutputFormat:
            return variant.outputFormatTable;
        case EnumRef::None:
            break;
    }
    return none;
}

}  // namespace orbi::area
