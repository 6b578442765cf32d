#!/usr/bin/env python3
"""Writes the design description (applet image) of a deliverable for the simulated runtime.

The fixed design paths come from the catalogue in applets/common/design_catalogue.h, taken in the
ranges of the deliverable's design list (designList in deliverables/<Name>/<name>_tables.cpp,
whose named ranges stand there or in the catalogue); the debug sources, output-format inputs,
registers and events are the design's own. A writable fixed path starts at the value of the start
tables that the deliverable's designStarts lists (tables named there or in
applets/common/design_start_values.h, a later table's row taking precedence), at 0 where none lists
it; the converters' discard flags start at converterDiscardStartValue of that header. The limits and
the readings of the read-only paths stand here. The output depends on these sources alone.
Usage: make_design.py                      every deliverable's deliverables/<Name>/<Name>.design
       make_design.py --into <folder>      every deliverable's <folder>/<Name>.design
       make_design.py <Name> <catalogue header> <output file>
"""
import os
import re
import sys

# The named events of the line-scan designs, in the runtime's order.
LINE_EVENTS = ["Device1_Process0_Overflow_Overflow"]
LINE_EVENTS += ["Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_%sPin%d" % (n, i)
                for i in range(8) for n in ("", "Not")]
LINE_EVENTS += ["Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_Front%sPin%d" % (n, i)
                for i in range(4) for n in ("", "Not")]
LINE_EVENTS += ["Device1_Process1_Trigger_Events_Events_LVAL_FVAL_" + e
                for e in ("Cam0FrameStart", "Cam0FrameEnd", "Cam0LineStart", "Cam0LineEnd",
                          "CustomSignalEvent0", "CustomSignalEvent1")]

DESIGNS = {
    "Velmora": {
        "lutLength": 16384, "lutMax": 16383, "maxBits": "14",
        "formats": ["FG_COL24", "FG_COL30", "FG_COL36", "FG_COL42", "FG_COL48"],
        "uid": "3c9e7a10-5b42-4d8f-9e61-0a7d2c4b8f15", "build": "2018-07-18 12:55:02",
        "lineCap": 16384, "simulatorCycles": 16386,
    },
    "Tresquin": {
        "lutLength": 16384, "lutMax": 65535, "maxBits": "16",
        "formats": ["FG_COL24", "FG_COL30", "FG_COL36", "FG_COL42", "FG_COL48"],
        "uid": "6d02e5b8-9f31-47c6-a2e8-13bc57f940d6", "build": "2018-07-18 12:56:33",
        "lineCap": 65536, "simulatorCycles": 16386,
    },
    "Durnast": {
        "lutLength": 65536, "lutMax": 65535, "maxBits": "16",
        "formats": ["FG_GRAY", "FG_GRAY10", "FG_GRAY12", "FG_GRAY14", "FG_GRAY16"],
        "uid": "0e5b8c27-d493-4a1f-b6c0-7f21e9d48a3b", "build": "2018-07-18 12:55:48",
        "lineCap": 65536, "simulatorCycles": 16384,
        # Debounce counted in units of 18.75 ns.
        "trigger": {"Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period": "min=3 max=81"},
    },
    "Ombrelt": {
        "lutLength": 16384, "lutMax": 65535, "maxBits": "16",
        "formats": ["FG_COL24", "FG_COL30", "FG_COL36", "FG_COL42", "FG_COL48"],
        "uid": "8b41f0d6-2c7e-4a93-b15d-e06a9f3c7d28", "build": "2018-07-18 12:58:00",
        "events": LINE_EVENTS,
    },
    "Kivvel": {
        "lutLength": 65536, "lutMax": 65535, "maxBits": "16",
        "formats": ["FG_GRAY", "FG_GRAY10", "FG_GRAY12", "FG_GRAY14", "FG_GRAY16"],
        "uid": "5e9a27c4-b086-4d1f-8c35-71f2d0ab6e94", "build": "2018-07-18 12:57:19",
        "events": LINE_EVENTS,
    },
}

# Readings of the read-only paths with plausible values; every other one reads 0.
READINGS = {
    "Device1_Process0_BoardStatus_FpgaDNA": "0x00a1b2c3d4e5f607",
    "Device1_Process0_BoardStatus_FpgaTemperature": "47.25",
    "Device1_Process0_BoardStatus_FpgaVccInt": "1.002",
    "Device1_Process0_BoardStatus_FpgaVccAux": "1.797",
    "Device1_Process0_BoardStatus_FpgaVccBram": "1.001",
    "Device1_Process0_BoardStatus_PcieCurrentLinkSpeed": "0.5",
    "Device1_Process0_BoardStatus_PcieCurrentLinkWidth": "4",
    "Device1_Process0_BoardStatus_PcieTrainedPayloadSize": "256",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamAddressWidth": "28",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamDataWidth": "512",
    "Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism": "8",
    # The generator starts idle.
    "Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status": "1",
    "Device1_Process1_Trigger_Inputs_InputStatus_Status": "5",
    "Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodCurrent": "200.008",
    "Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodMax": "250.5",
    "Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodMin": "150.25",
    "Device1_Process1_Trigger_Analyzer_Analyzer0_PulseCountSignal_Status": "4711",
}

# Ranges of the image path as the design's registers hold them: the window within the line and frame
# caps, the pixel size 8 to 16 bits, the simulator in whole cycles of 8 pixels, a 12-bit gain with 10
# bits after the point. The output shift has none: a negative shift is written as its two's complement.
def limits(design, path):
    if "lineCap" not in design:
        return None
    line, cycles = design["lineCap"], design["simulatorCycles"]
    table = {
        "Device1_Process0_Buffer_0_SensorWidth": "max=%d" % line,
        "Device1_Process0_Buffer_0_SensorHeight": "max=65535",
        "Device1_Process0_Buffer_0_XMirror": "max=1",
        "Device1_Process0_Buffer_0_YMirror": "min=0 max=1",
        "Device1_Process0_Buffer_0_PixelFormat": "min=8 max=16",
        "Device1_Process0_Buffer_0_XLength": "max=%d" % line,
        "Device1_Process0_Buffer_0_XOffset": "max=%d" % line,
        "Device1_Process0_Buffer_0_YLength": "max=65535",
        "Device1_Process0_Buffer_0_YOffset": "max=65535",
        "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource": "max=%d" % (len(design["formats"]) - 1),
        "Device1_Process0_CameraSimulator_Size_ImageWidth": "max=%d" % cycles,
        "Device1_Process0_CameraSimulator_LineGap_Number": "max=%d" % cycles,
        "Device1_Process0_CameraSimulator_Size_ImageHeight": "max=65536",
        "Device1_Process0_CameraSimulator_FrameGap_Number": "max=65536",
        "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number": "max=2000",
        "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor": "max=2000",
        "Device1_Process0_CameraSimulator_Enable_SelectSource": "max=1",
        "Device1_Process0_CameraSimulator_EnableX_Enable_Value": "max=1",
        "Device1_Process0_CameraSimulator_Y_Divisor": "max=256",
        "Device1_Process0_CameraSimulator_Offset_Value": "max=255",
        "Device1_Process0_CameraSimulator_Frame_Divisor": "max=256",
        "Device1_Process0_CameraSimulator_ControlPixelClock_Mode": "max=1",
        "Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select": "max=1",
        "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode": "max=2",
        "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor": "max=256",
        "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number": "max=255",
        "Device1_Process0_Bayer_White_BayerInit": "min=0 max=3",
        "Device1_Process0_Bayer_Bayer_BayerInit": "min=0 max=3",
    }
    if path.endswith("Coefficient"):
        return "min=0 max=3.9990234375"
    return table.get(path)


# Limits of the trigger design's paths, after the prefix; a design's own "trigger" entries take
# precedence.
T = "Device1_Process1_Trigger_"
TRIGGER_LIMITS = {
    "TriggerCam0_PulseFormGenerators_Clear_Mode": "max=2",
    "TriggerCam0_TriggerMode_SelectExternal_Select": "max=1",
    "TriggerCam0_PulseFormGenerators_Enable_Select": "max=1",
    "Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode": "max=2",
    "TriggerCam0_Generators_ClearQueuePulse_Mode": "max=2",
    "TriggerCam0_Generators_EnableQueue_Select": "max=1",
    "TriggerCam0_Downscale_Clear_Mode": "max=2",
    "TriggerCam0_Generators_ClearDownscale_Mode": "max=2",
    "TriggerCam0_Generators_Generator_MinimumPeriod_Number": "min=1",
    "Monitoring_ReadQueueStatus_Status": "max=7",
    "Monitoring_ClearOverrideCam0_Mode": "max=2",
    "TriggerInput_Debounce8_Prescale_Period": "min=2 max=63",
    "TriggerInput_InputStatus_Status": "max=255",
    "TriggerInput_InputStatusFrontGPI_Status": "max=15",
    "TriggerCam0_InputSelect_Select_Value": "max=11",
    "TriggerCam0_InputSelect_Polarity_Invert": "max=1",
    "TriggerCam0_Downscale_Downscale_Downscale": "min=1 max=2147483647",
    "TriggerCam0_Downscale_Downscale_SelectedPulse": "min=1 max=2147483647",
    "TriggerCam0_TriggerMode_SoftwareTrigger_Mode": "max=2",
    "TriggerCam0_Generators_Generator_MaximumReached_Status": "max=1",
    "TriggerCam0_Generators_QueueValue_Status": "max=2040",
    "TriggerCam0_StatisticsSelect_Select_Value": "max=11",
    "TriggerCam0_StatisticsSelect_Polarity_Invert": "max=1",
    "TriggerCam0_InputStatistics_ClearPulses_Mode": "max=2",
    "TriggerCam0_InputStatistics_ClearMinMax_Value": "max=1",
    "TriggerCam0_Generators_Sequence_Downscale": "min=1 max=65535",
    "TriggerCam0_Generators_Sequence_SelectedPulse": "min=1 max=65535",
    "TriggerCam0_Generators_Queue_QueueFullValue_Number": "min=1 max=2040",
    "TriggerCam0_Generators_Queue_QueueEnabled_Select": "max=1",
    "TriggerCam0_Hysteresis_OnLevel_Number": "min=2 max=2047",
    "TriggerCam0_Hysteresis_OffLevel_Number": "min=2 max=2047",
    "TriggerCam0_OutputStatistics_Select_Select": "max=3",
    "TriggerCam0_OutputStatistics_ClearPulses_Mode": "max=2",
    "Monitoring_ClearMissingFrame_Cam0_Mode": "max=2",
    "TriggerCam0_OutputEvent_Select_Select": "max=3",
}
for g in range(4):
    pfg = "TriggerCam0_PulseFormGenerators_PulseFormGenerator%d_" % g
    TRIGGER_LIMITS[pfg + "Downscale_Downscale"] = "min=1 max=7"
    TRIGGER_LIMITS[pfg + "Downscale_SelectedPulse"] = "min=1 max=7"
    TRIGGER_LIMITS[pfg + "Delay_Delay_Width"] = "min=1"
for output in ["CameraControl0_SelectTrigger"] + ["CameraControl0_Select%d" % n for n in range(8)] + \
        ["SelectOutput_Select%d" % n for n in range(8)] + ["SelectFrontOutput_Select%d" % n for n in range(2)]:
    TRIGGER_LIMITS["TriggerOutput_%s_Select_Select_Value" % output] = "max=28"
    TRIGGER_LIMITS["TriggerOutput_%s_Polarity_Invert" % output] = "max=1"
TRIGGER_LIMITS = {T + path: limits for path, limits in TRIGGER_LIMITS.items()}
TRIGGER_LIMITS["Device1_Process0_Camera_Camera_TxTriggerPacketMode"] = "max=1"

# Limits of the line-scan designs' own paths and of their image buffer: windows of up to 0x7fffff lines, the ExSync times in microseconds, the trigger inputs
# 0 to 11, the signal selects 0 to 36.
LT = "Device1_Process0_Trigger_Trigger_"
LINE_LIMITS = {
    "Device1_Process0_Buffer_0_SensorWidth": "max=65536",
    "Device1_Process0_Buffer_0_SensorHeight": "min=1 max=8388607",
    "Device1_Process0_Buffer_0_XMirror": "max=1",
    "Device1_Process0_Buffer_0_YMirror": "min=0 max=1",
    "Device1_Process0_Buffer_0_PixelFormat": "min=8 max=16",
    "Device1_Process0_Buffer_0_XLength": "max=65536",
    "Device1_Process0_Buffer_0_XOffset": "max=65535",
    "Device1_Process0_Buffer_0_YLength": "max=8388607",
    LT + "YOffset": "max=8388607",
    LT + "YLength": "min=1 max=16777216",
    "Device1_Process0_ImageHeight_ImageHeight": "max=8388607",
    LT + "LineTriggerMode": "max=3",
    LT + "ExsyncEnable": "max=1",
    LT + "LineTrgInSourceA": "max=1",
    "Device1_Process0_Trigger_InputSignal_LineTrgInSourceA_Input_Select": "max=11",
    LT + "LineTrgInPolarity": "max=1",
    LT + "LineTrgDebouncingTime": "min=0.008 max=30",
    "Device1_Process1_Trigger_Inputs_Debounce8_Prescale_Period": "max=1250",
    LT + "LineTrgDownscaler": "min=1 max=255",
    LT + "LineTrgPhase": "min=1 max=255",
    LT + "EncoderABMode": "max=3",
    LT + "LineTrgInSourceB": "max=1",
    "Device1_Process0_Trigger_InputSignal_LineTrgInSourceB_Input_Select": "max=11",
    LT + "EncoderABLead": "max=1",
    LT + "EncoderCompensation": "max=1",
    LT + "EncoderCompensationCount": "max=1048575",
    LT + "ExsyncPeriod": "min=0.512 max=2097.144",
    LT + "ExsyncExposure": "min=0.512 max=1048.568",
    LT + "ExsyncPolarity": "max=1",
    LT + "Exsync2Delay": "min=0 max=2097.144",
    LT + "ImgTriggerMode": "max=2",
    LT + "MaxGatedHeight": "max=1",
    LT + "ImgTriggerEnable": "max=1",
    LT + "FlashEnable": "max=1",
    LT + "ImgTrgIsBusy": "max=1",
    LT + "ImgTrgInSource": "min=2 max=4",
    "Device1_Process0_Trigger_InputSignal_ImgTrgInSource_Input_Select": "max=11",
    LT + "ImgTrgInPolarity": "max=1",
    LT + "ImgTrgDelay": "max=65535",
    LT + "ImgTrgDebouncingTime": "min=0.008 max=30",
    LT + "FlashPolarity": "max=1",
    LT + "FlashDelay": "max=65535",
    LT + "SoftwareTrgPulse": "max=1",
    LT + "SoftwareTrgInput": "max=1",
    "Device1_Process1_Trigger_Inputs_InputStatus_Status": "max=4095",
    "Device1_Process1_Trigger_Analyzer_Clear_Value": "max=1",
}
for route in (["OutputMapping_CamTrigger0_SelectTrigger"] + ["OutputMapping_SelectGPO_Select%d" % n for n in range(8)] +
              ["OutputMapping_SelectFrontGPO_Select%d" % n for n in range(2)] +
              ["Analyzer_Analyzer%d_Select" % n for n in range(2)] +
              ["Events_SelectCustomSignalEvent%d" % n for n in range(2)]):
    LINE_LIMITS["Device1_Process1_Trigger_%s_SelectSignal_Select" % route] = "max=36"
    LINE_LIMITS["Device1_Process1_Trigger_%s_Polarity_Invert" % route] = "max=1"

DEBUG_SOURCES = [("Camera input", "Inject", "DebugCameraIn"), ("Output format", "InjectMonitor", "DebugOutputFormat")]
CONVERT_FLAGS = ["1", "1", "0", "1", "0"]

EVENTS = ["Device1_Process0_Overflow_Overflow",
          "Device1_Process1_Trigger_Monitoring_FVALEvents_Cam0_FrameStart",
          "Device1_Process1_Trigger_Monitoring_FVALEvents_Cam0_FrameEnd"]
EVENTS += ["Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_%sPin%d" % (n, i)
           for i in range(8) for n in ("", "Not")]
EVENTS += ["Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_Front%sPin%d" % (n, i)
           for i in range(4) for n in ("", "Not")]
EVENTS += ["Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0" + e
           for e in ("Override", "MissingFrame", "HysteresisOn", "HysteresisOff", "OutputEvent")]

REGISTERS = [("CxpLinkStatus", 3, 32, "ro"), ("LedControl", 12, 8, "rw"), ("TriggerPulseCounter", 40, 64, "rw"),
             ("GpioDirection", 41, 16, "rw"), ("FirmwareRevision", 200, 24, "ro")]


HERE = os.path.dirname(os.path.abspath(__file__))
CATALOGUE = os.path.join(HERE, os.pardir, "applets", "common", "design_catalogue.h")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def catalogue(header):
    rows = re.findall(r"X\((\w+), ([01]), ([01]), (\w+)\)", read(header))
    if not rows:
        sys.exit("make_design.py: no design paths in %s" % header)
    return [(path, setter == "1", getter == "1", form) for path, setter, getter, form in rows]


RANGE = r"\{\s*DesignParam::(\w+),\s*DesignParam::(\w+)\s*\}"


def named_ranges(*texts):
    named = {}
    for text in texts:
        named.update((m.group(1), m.group(2, 3))
                     for m in re.finditer(r"constexpr (?:\w+::)*DesignRange (\w+)\s*" + RANGE, text))
    return named


# The ranges of the deliverable's design list, each written out or named.
def design_ranges(name, header):
    tables = os.path.join(HERE, name, name.lower() + "_tables.cpp")
    text = read(tables)
    named = named_ranges(read(header), text)
    found = re.search(r"DesignRange designList\[\] = \{(.*?)\n\};", text, re.S)
    if found is None:
        sys.exit("make_design.py: no designList in %s" % tables)
    body = re.sub(r"//[^\n]*", "", found.group(1))
    ranges = []
    for m in re.finditer(RANGE + r"|(?:\w+::)*(\w+)", body):
        if m.group(1):
            ranges.append(m.group(1, 2))
        elif m.group(3) in named:
            ranges.append(named[m.group(3)])
        else:
            sys.exit("make_design.py: the range %s of %s is neither written out nor named" % (m.group(3), tables))
    return ranges


def start_header(header):
    return os.path.join(os.path.dirname(header), "design_start_values.h")


# A row of a start table: the path, and the value as the design description carries it.
START = r"\{\s*(?:\w+::)*DesignParam::(\w+),\s*([^\s,{}]+)\s*\}"


# The start tables of the sources, by name.
def start_tables(*sources):
    named = {}
    for source in sources:
        text = read(source)
        for m in re.finditer(r"constexpr (?:\w+::)*DesignStartValue (\w+)\[\] = \{(.*?)\n\};", text, re.S):
            table, body = m.group(1), re.sub(r"//[^\n]*", "", m.group(2))
            rows = re.findall(START, body)
            if len(rows) != body.count("{"):
                sys.exit("make_design.py: a row of %s in %s is no {DesignParam::path, value}" % (table, source))
            for path, literal in rows:
                if not re.fullmatch(r"-?\d+(\.\d+)?", literal):
                    sys.exit("make_design.py: the start value %s of %s is no plain decimal" % (literal, path))
            named[table] = rows
    return named


# The start values of the deliverable's design, from the tables its designStarts lists, a later
# table's row taking precedence.
def design_starts(name, header):
    tables = os.path.join(HERE, name, name.lower() + "_tables.cpp")
    named = start_tables(start_header(header), tables)
    found = re.search(r"DesignStartValue> designStarts\[\] = \{(.*?)\n\};", read(tables), re.S)
    if found is None:
        sys.exit("make_design.py: no designStarts in %s" % tables)
    starts = {}
    for table in re.findall(r"spanOf\((?:\w+::)*(\w+)\)", re.sub(r"//[^\n]*", "", found.group(1))):
        if table not in named:
            sys.exit("make_design.py: the start table %s of %s stands nowhere" % (table, tables))
        starts.update(named[table])
    return starts


def converter_discard_start(header):
    found = re.search(r"constexpr std::uint32_t converterDiscardStartValue = (\d+);", read(start_header(header)))
    if found is None:
        sys.exit("make_design.py: no converterDiscardStartValue in %s" % start_header(header))
    return found.group(1)


def design_list(rows, ranges):
    paths = [row[0] for row in rows]
    listed = []
    for first, last in ranges:
        if first not in paths or last not in paths or paths.index(first) > paths.index(last):
            sys.exit("make_design.py: %s to %s is no range of the catalogue" % (first, last))
        listed += rows[paths.index(first):paths.index(last) + 1]
    return listed


def param_line(design, row, starts):
    path, has_set, _, form = row
    access = "rw" if has_set else "ro"
    if form == "Field":
        return "array    %s u32 %d rw 0 max=%d" % (path, design["lutLength"], design["lutMax"])
    if form == "String":
        text = design["uid"] if path.endswith("AppletUid") else design["build"]
        return "string   %s ro %s" % (path, text)
    kind = {"UInt32": "u32", "Int32": "i32", "UInt64": "u64", "Int64": "i64", "Double": "double"}[form]
    start = starts.get(path, "0") if has_set else READINGS.get(path, "0")
    if has_set and form != "Double" and not re.fullmatch(r"-?\d+", start):
        sys.exit("make_design.py: the start value %s of %s is no whole number" % (start, path))
    bounds = design.get("trigger", {}).get(path, TRIGGER_LIMITS.get(path))
    if bounds is None and "events" in design:
        bounds = LINE_LIMITS.get(path)
    if bounds is None:
        bounds = limits(design, path)
    line = "param    %s %s %s %s" % (path, kind, access, start)
    return line + " " + bounds if bounds else line


def main(name, header, out):
    design = DESIGNS[name]
    model = "line-scan" if "events" in design else "area-scan"
    lines = ["orbi-design 1", "# %s: %s design description for the simulated applet runtime." % (name, model), "",
             "# Fixed design parameters, in the order of the applet's design list."]
    starts = design_starts(name, header)
    lines += [param_line(design, row, starts) for row in design_list(catalogue(header), design_ranges(name, header))]

    lines += ["", "# Power over CoaXPress channel of the camera port (current in mA)."]
    lines.append("param    Device1_Process0_BoardStatus_PoCXPCurrentPort_0 double ro 750")
    lines.append("param    Device1_Process0_BoardStatus_PoCXPVoltagePort_0 double ro 24")
    lines.append("param    Device1_Process0_BoardStatus_PoCXPStatePort_0 u32 ro 1")

    lines += ["", "# Debug sources and their controls."]
    lines.append("string   Device1_Process0_Debug_Entries ro %d" % len(DEBUG_SOURCES))
    for i, (title, kind, path) in enumerate(DEBUG_SOURCES):
        lines.append("string   Device1_Process0_Debug_Name%d ro %s" % (i, title))
        lines.append("string   Device1_Process0_Debug_Type%d ro %s" % (i, kind))
        lines.append("string   Device1_Process0_Debug_Path%d ro %s" % (i, path))
        lines.append("param    Device1_Process0_%s_OperationMode u32 rw 0 max=3" % path)
        lines.append("string   Device1_Process0_%s_DebugFile rw" % path)
        lines.append("param    Device1_Process0_%s_Insert u32 rw 0 max=1" % path)
        lines.append("param    Device1_Process0_%s_Inject_WritePixel u64 rw 0" % path)
        lines.append("param    Device1_Process0_%s_Inject_WriteFlag u32 rw 0 max=1" % path)
        lines.append("param    Device1_Process0_%s_Inject_ReadyForInjection u32 ro 1 max=1" % path)
        if kind == "InjectMonitor":
            for axis in ("XPosition", "YPosition"):
                lines.append("param    Device1_Process0_%s_%s u32 ro 0" % (path, axis))
            lines.append("param    Device1_Process0_%s_PixelValue u32 ro 0 max=%d" % (path, design["lutMax"]))

    lines += ["", "# Output-format selector: its inputs and the discard enables of their converters."]
    lines.append("string   Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs ro %d" % len(design["formats"]))
    lines.append("string   Device1_Process0_OutputFormat_FG_FORMAT_MaxBits ro %s" % design["maxBits"])
    discard = converter_discard_start(header)
    for j, (fmt, flag) in enumerate(zip(design["formats"], CONVERT_FLAGS)):
        lines.append("string   Device1_Process0_OutputFormat_FG_FORMAT_Input%d ro %s" % (j, fmt))
        lines.append("string   Device1_Process0_OutputFormat_FG_FORMAT_InputFlag%d ro %s" % (j, flag))
        if flag == "1":
            lines.append("param    Device1_Process0_OutputFormat_Convert%d_VirtualTrash_EnableTrash_Value u32 rw %s "
                         "max=1" % (j, discard))

    lines += ["", "# Design registers."]
    lines += ["register %s %d %d %s" % r for r in REGISTERS]
    lines += ["", "# Design events, by index from 0."]
    lines += ["event    %s 1" % e for e in design.get("events", EVENTS)]
    with open(out, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    if len(sys.argv) == 4:
        main(*sys.argv[1:4])
    elif len(sys.argv) == 1 or (len(sys.argv) == 3 and sys.argv[1] == "--into"):
        for name in DESIGNS:
            folder = sys.argv[2] if len(sys.argv) == 3 else os.path.join(HERE, name)
            main(name, CATALOGUE, os.path.join(folder, name + ".design"))
    else:
        sys.exit(__doc__)
