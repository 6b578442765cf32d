#!/usr/bin/env python3
"""Writes the design description (applet image) of a deliverable for the simulated runtime.

The fixed design paths come from the catalogue in applets/common/design_catalogue.h, taken in the
ranges of the deliverable's design list (designList in deliverables/<Name>/<name>_tables.cpp,
whose named ranges stand there or in the catalogue); the debug sources, output-format inputs,
registers and events are the design's own. The output depends on these sources alone.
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
        "trigger": {"Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period": "53 min=3 max=81"},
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

# Board readings with plausible values; every other read-only path starts at 0.
READINGS = {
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


# The pixel size starts at the smallest the buffer takes.
READINGS["Device1_Process0_Buffer_0_PixelFormat"] = "8"

# Limits (and start values inside them) of the trigger design's paths, after the prefix; a
# design's own "trigger" entries take precedence. The generator starts idle (MaximumReached 1).
T = "Device1_Process1_Trigger_"
TRIGGER_LIMITS = {
    "TriggerCam0_PulseFormGenerators_Clear_Mode": "0 max=2",
    "TriggerCam0_TriggerMode_SelectExternal_Select": "0 max=1",
    "TriggerCam0_PulseFormGenerators_Enable_Select": "0 max=1",
    "Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode": "0 max=2",
    "TriggerCam0_Generators_ClearQueuePulse_Mode": "0 max=2",
    "TriggerCam0_Generators_EnableQueue_Select": "0 max=1",
    "TriggerCam0_Downscale_Clear_Mode": "0 max=2",
    "TriggerCam0_Generators_ClearDownscale_Mode": "0 max=2",
    "TriggerCam0_Generators_Generator_MinimumPeriod_Number": "1 min=1",
    "Monitoring_ReadQueueStatus_Status": "0 max=7",
    "Monitoring_ClearOverrideCam0_Mode": "0 max=2",
    "TriggerInput_Debounce8_Prescale_Period": "42 min=2 max=63",
    "TriggerInput_InputStatus_Status": "0 max=255",
    "TriggerInput_InputStatusFrontGPI_Status": "0 max=15",
    "TriggerCam0_InputSelect_Select_Value": "0 max=11",
    "TriggerCam0_InputSelect_Polarity_Invert": "0 max=1",
    "TriggerCam0_Downscale_Downscale_Downscale": "1 min=1 max=2147483647",
    "TriggerCam0_Downscale_Downscale_SelectedPulse": "1 min=1 max=2147483647",
    "TriggerCam0_TriggerMode_SoftwareTrigger_Mode": "0 max=2",
    "TriggerCam0_Generators_Generator_MaximumReached_Status": "1 max=1",
    "TriggerCam0_Generators_QueueValue_Status": "0 max=2040",
    "TriggerCam0_StatisticsSelect_Select_Value": "0 max=11",
    "TriggerCam0_StatisticsSelect_Polarity_Invert": "0 max=1",
    "TriggerCam0_InputStatistics_ClearPulses_Mode": "0 max=2",
    "TriggerCam0_InputStatistics_ClearMinMax_Value": "0 max=1",
    "TriggerCam0_Generators_Sequence_Downscale": "1 min=1 max=65535",
    "TriggerCam0_Generators_Sequence_SelectedPulse": "1 min=1 max=65535",
    "TriggerCam0_Generators_Queue_QueueFullValue_Number": "1 min=1 max=2040",
    "TriggerCam0_Generators_Queue_QueueEnabled_Select": "0 max=1",
    "TriggerCam0_Hysteresis_OnLevel_Number": "2047 min=2 max=2047",
    "TriggerCam0_Hysteresis_OffLevel_Number": "2 min=2 max=2047",
    "TriggerCam0_OutputStatistics_Select_Select": "0 max=3",
    "TriggerCam0_OutputStatistics_ClearPulses_Mode": "0 max=2",
    "Monitoring_ClearMissingFrame_Cam0_Mode": "0 max=2",
    "TriggerCam0_OutputEvent_Select_Select": "0 max=3",
}
for g in range(4):
    pfg = "TriggerCam0_PulseFormGenerators_PulseFormGenerator%d_" % g
    TRIGGER_LIMITS[pfg + "Downscale_Downscale"] = "1 min=1 max=7"
    TRIGGER_LIMITS[pfg + "Downscale_SelectedPulse"] = "1 min=1 max=7"
    TRIGGER_LIMITS[pfg + "Delay_Delay_Width"] = "1 min=1"
for output in ["CameraControl0_SelectTrigger"] + ["CameraControl0_Select%d" % n for n in range(8)] + \
        ["SelectOutput_Select%d" % n for n in range(8)] + ["SelectFrontOutput_Select%d" % n for n in range(2)]:
    TRIGGER_LIMITS["TriggerOutput_%s_Select_Select_Value" % output] = "0 max=28"
    TRIGGER_LIMITS["TriggerOutput_%s_Polarity_Invert" % output] = "0 max=1"
TRIGGER_LIMITS = {T + path: limits for path, limits in TRIGGER_LIMITS.items()}
TRIGGER_LIMITS["Device1_Process0_Camera_Camera_TxTriggerPacketMode"] = "0 max=1"

# Limits (and start values inside them) of the line-scan designs' own paths and of their image
# buffer: windows of up to 0x7fffff lines, the ExSync times in microseconds, the trigger inputs
# 0 to 11, the signal selects 0 to 36.
LT = "Device1_Process0_Trigger_Trigger_"
LINE_LIMITS = {
    "Device1_Process0_Buffer_0_SensorWidth": "1024 max=65536",
    "Device1_Process0_Buffer_0_SensorHeight": "1 min=1 max=8388607",
    "Device1_Process0_Buffer_0_XMirror": "0 max=1",
    "Device1_Process0_Buffer_0_YMirror": "0 min=0 max=1",
    "Device1_Process0_Buffer_0_PixelFormat": "8 min=8 max=16",
    "Device1_Process0_Buffer_0_XLength": "1024 max=65536",
    "Device1_Process0_Buffer_0_XOffset": "0 max=65535",
    "Device1_Process0_Buffer_0_YLength": "1024 max=8388607",
    LT + "YOffset": "0 max=8388607",
    LT + "YLength": "1024 min=1 max=16777216",
    "Device1_Process0_ImageHeight_ImageHeight": "1024 max=8388607",
    LT + "LineTriggerMode": "0 max=3",
    LT + "ExsyncEnable": "1 max=1",
    LT + "LineTrgInSourceA": "0 max=1",
    "Device1_Process0_Trigger_InputSignal_LineTrgInSourceA_Input_Select": "1 max=11",
    LT + "LineTrgInPolarity": "0 max=1",
    LT + "LineTrgDebouncingTime": "0.112 min=0.008 max=30",
    "Device1_Process1_Trigger_Inputs_Debounce8_Prescale_Period": "5 max=1250",
    LT + "LineTrgDownscaler": "1 min=1 max=255",
    LT + "LineTrgPhase": "1 min=1 max=255",
    LT + "EncoderABMode": "0 max=3",
    LT + "LineTrgInSourceB": "1 max=1",
    "Device1_Process0_Trigger_InputSignal_LineTrgInSourceB_Input_Select": "2 max=11",
    LT + "EncoderABLead": "0 max=1",
    LT + "EncoderCompensation": "1 max=1",
    LT + "EncoderCompensationCount": "0 max=1048575",
    LT + "ExsyncPeriod": "200 min=0.512 max=2097.144",
    LT + "ExsyncExposure": "19 min=0.512 max=1048.568",
    LT + "ExsyncPolarity": "0 max=1",
    LT + "Exsync2Delay": "0 min=0 max=2097.144",
    LT + "ImgTriggerMode": "0 max=2",
    LT + "MaxGatedHeight": "0 max=1",
    LT + "ImgTriggerEnable": "1 max=1",
    LT + "FlashEnable": "1 max=1",
    LT + "ImgTrgIsBusy": "0 max=1",
    LT + "ImgTrgInSource": "2 min=2 max=4",
    "Device1_Process0_Trigger_InputSignal_ImgTrgInSource_Input_Select": "0 max=11",
    LT + "ImgTrgInPolarity": "0 max=1",
    LT + "ImgTrgDelay": "0 max=65535",
    LT + "ImgTrgDebouncingTime": "0.112 min=0.008 max=30",
    LT + "FlashPolarity": "0 max=1",
    LT + "FlashDelay": "0 max=65535",
    LT + "SoftwareTrgPulse": "0 max=1",
    LT + "SoftwareTrgInput": "0 max=1",
    "Device1_Process1_Trigger_Inputs_InputStatus_Status": "5 max=4095",
    "Device1_Process1_Trigger_Analyzer_Difference_Status": "0",
    "Device1_Process1_Trigger_Analyzer_Clear_Value": "0 max=1",
}
for n in range(2):
    a = "Device1_Process1_Trigger_Analyzer_Analyzer%d_" % n
    LINE_LIMITS[a + "PeriodCurrent"] = "%s" % ("200.008" if n == 0 else "0")
    LINE_LIMITS[a + "PeriodMax"] = "%s" % ("250.5" if n == 0 else "0")
    LINE_LIMITS[a + "PeriodMin"] = "%s" % ("150.25" if n == 0 else "0")
    LINE_LIMITS[a + "PulseCountSignal_Status"] = "%d" % (4711 if n == 0 else 0)
for route in (["OutputMapping_CamTrigger0_SelectTrigger"] + ["OutputMapping_SelectGPO_Select%d" % n for n in range(8)] +
              ["OutputMapping_SelectFrontGPO_Select%d" % n for n in range(2)] +
              ["Analyzer_Analyzer%d_Select" % n for n in range(2)] +
              ["Events_SelectCustomSignalEvent%d" % n for n in range(2)]):
    LINE_LIMITS["Device1_Process1_Trigger_%s_SelectSignal_Select" % route] = "0 max=36"
    LINE_LIMITS["Device1_Process1_Trigger_%s_Polarity_Invert" % route] = "0 max=1"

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


def design_list(rows, ranges):
    paths = [row[0] for row in rows]
    listed = []
    for first, last in ranges:
        if first not in paths or last not in paths or paths.index(first) > paths.index(last):
            sys.exit("make_design.py: %s to %s is no range of the catalogue" % (first, last))
        listed += rows[paths.index(first):paths.index(last) + 1]
    return listed


def param_line(design, row):
    path, has_set, _, form = row
    access = "rw" if has_set else "ro"
    if form == "Field":
        return "array    %s u32 %d rw 0 max=%d" % (path, design["lutLength"], design["lutMax"])
    if form == "String":
        text = design["uid"] if path.endswith("AppletUid") else design["build"]
        return "string   %s ro %s" % (path, text)
    kind = {"UInt32": "u32", "Int32": "i32", "UInt64": "u64", "Int64": "i64", "Double": "double"}[form]
    trigger = design.get("trigger", {}).get(path, TRIGGER_LIMITS.get(path))
    if trigger is None and "events" in design:
        trigger = LINE_LIMITS.get(path)
    if trigger is not None:
        return "param    %s %s %s %s" % (path, kind, access, trigger)
    initial = READINGS.get(path, "0x00a1b2c3d4e5f607" if form == "UInt64" else ("1.0" if form == "Double" else "0"))
    line = "param    %s %s %s %s" % (path, kind, access, initial)
    bounds = limits(design, path)
    return line + " " + bounds if bounds else line


def main(name, header, out):
    design = DESIGNS[name]
    model = "line-scan" if "events" in design else "area-scan"
    lines = ["orbi-design 1", "# %s: %s design description for the simulated applet runtime." % (name, model), "",
             "# Fixed design parameters, in the order of the applet's design list."]
    lines += [param_line(design, row) for row in design_list(catalogue(header), design_ranges(name, header))]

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
    for j, (fmt, flag) in enumerate(zip(design["formats"], CONVERT_FLAGS)):
        lines.append("string   Device1_Process0_OutputFormat_FG_FORMAT_Input%d ro %s" % (j, fmt))
        lines.append("string   Device1_Process0_OutputFormat_FG_FORMAT_InputFlag%d ro %s" % (j, flag))
        if flag == "1":
            lines.append("param    Device1_Process0_OutputFormat_Convert%d_VirtualTrash_EnableTrash_Value u32 rw 0 max=1" % j)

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
