#!/usr/bin/env python3
"""Writes the design description (applet image) of a deliverable for the simulated runtime.

The fixed design paths come from the catalogue in applets/common/design_catalogue.h, taken in the
ranges that make up the deliverable's design list; the debug sources, output-format inputs,
registers and events are the design's own.
Usage: make_design.py <Name> <catalogue header> <output file>
"""
import re
import sys

IMAGE = "Device1_Process0_Buffer_0_SensorWidth", "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"
COLOUR_LUT = "Device1_Process0_LookupTable_R_LUTcontent", "Device1_Process0_LookupTable_B_LUTcontent"
CONTROL = "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode", "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number"
TRIGGER = "Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"

LINE_IMAGE = "Device1_Process0_Buffer_0_SensorWidth", "Device1_Process0_Buffer_0_YLength"
LINE_STATUS = "Device1_Process0_AppletProperties_AppletUid", "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number"
LINE_IMAGE_TRIGGER = "Device1_Process0_Trigger_Trigger_YOffset", "Device1_Process0_ImageHeight_ImageHeight"
LINE_TRIGGER = "Device1_Process0_Trigger_Trigger_LineTriggerMode", "Device1_Process1_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert"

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
        "ranges": [IMAGE, COLOUR_LUT,
                   ("Device1_Process0_Bayer_White_BayerInit", "Device1_Process0_Bayer_Bayer_BayerInit"), CONTROL,
                   ("Device1_Process0_Bayer_White_GreenCoefficient", "Device1_Process0_Bayer_White_BlueCoefficient"),
                   TRIGGER],
        "lutLength": 16384, "lutMax": 16383, "maxBits": "14",
        "formats": ["FG_COL24", "FG_COL30", "FG_COL36", "FG_COL42", "FG_COL48"],
        "uid": "3c9e7a10-5b42-4d8f-9e61-0a7d2c4b8f15", "build": "2018-07-18 12:55:02",
    },
    "Tresquin": {
        "ranges": [IMAGE, COLOUR_LUT, CONTROL,
                   ("Device1_Process0_LookupTable_EnableLUT_Value", "Device1_Process0_WhiteBalance_White_GreenCoefficient"),
                   TRIGGER],
        "lutLength": 16384, "lutMax": 16383, "maxBits": "16",
        "formats": ["FG_COL24", "FG_COL30", "FG_COL36", "FG_COL42", "FG_COL48"],
        "uid": "6d02e5b8-9f31-47c6-a2e8-13bc57f940d6", "build": "2018-07-18 12:56:33",
    },
    "Durnast": {
        "ranges": [IMAGE,
                   ("Device1_Process0_LookupTable_LookupTable_LUTcontent", "Device1_Process0_LookupTable_LookupTable_LUTcontent"),
                   CONTROL, TRIGGER],
        "lutLength": 65536, "lutMax": 65535, "maxBits": "16",
        "formats": ["FG_GRAY", "FG_GRAY10", "FG_GRAY12", "FG_GRAY14", "FG_GRAY16"],
        "uid": "0e5b8c27-d493-4a1f-b6c0-7f21e9d48a3b", "build": "2018-07-18 12:55:48",
    },
    "Ombrelt": {
        "ranges": [LINE_IMAGE,
                   ("Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamAddressWidth", "Device1_Process0_LookupTable_B_LUTcontent"),
                   LINE_IMAGE_TRIGGER, LINE_STATUS,
                   ("Device1_Process0_WhiteBalance_White_RedCoefficient", "Device1_Process0_WhiteBalance_White_GreenCoefficient"),
                   ("Device1_Process0_LookupTable_EnableLUT_Value", "Device1_Process0_LookupTable_EnableLUT_Value"),
                   LINE_TRIGGER],
        "lutLength": 16384, "lutMax": 65535, "maxBits": "16",
        "formats": ["FG_COL24", "FG_COL30", "FG_COL36", "FG_COL42", "FG_COL48"],
        "uid": "8b41f0d6-2c7e-4a93-b15d-e06a9f3c7d28", "build": "2018-07-18 12:58:00",
        "events": LINE_EVENTS,
    },
    "Kivvel": {
        "ranges": [LINE_IMAGE,
                   ("Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamAddressWidth",
                    "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"),
                   ("Device1_Process0_LookupTable_LookupTable_LUTcontent", "Device1_Process0_LookupTable_LookupTable_LUTcontent"),
                   LINE_IMAGE_TRIGGER, LINE_STATUS, LINE_TRIGGER],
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


def catalogue(header):
    rows = re.findall(r"X\((\w+), ([01]), ([01]), (\w+)\)", open(header).read())
    return [(path, setter == "1", getter == "1", form) for path, setter, getter, form in rows]


def design_list(rows, ranges):
    paths = [row[0] for row in rows]
    listed = []
    for first, last in ranges:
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
    initial = READINGS.get(path, "0x00a1b2c3d4e5f607" if form == "UInt64" else ("1.0" if form == "Double" else "0"))
    return "param    %s %s %s %s" % (path, kind, access, initial)


def main(name, header, out):
    design = DESIGNS[name]
    model = "line-scan" if "events" in design else "area-scan"
    lines = ["orbi-design 1", "# %s: %s design description for the simulated applet runtime." % (name, model), "",
             "# Fixed design parameters, in the order of the applet's design list."]
    lines += [param_line(design, row) for row in design_list(catalogue(header), design["ranges"])]

    lines += ["", "# Debug sources and their controls."]
    lines.append("string   Device1_Process0_Debug_Entries ro %d" % len(DEBUG_SOURCES))
    for i, (title, kind, path) in enumerate(DEBUG_SOURCES):
        lines.append("string   Device1_Process0_Debug_Name%d ro %s" % (i, title))
        lines.append("string   Device1_Process0_Debug_Type%d ro %s" % (i, kind))
        lines.append("string   Device1_Process0_Debug_Path%d ro %s" % (i, path))
        lines.append("param    Device1_Process0_%s_OperationMode u32 rw 0 max=3" % path)
        lines.append("string   Device1_Process0_%s_DebugFile rw" % path)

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
    main(*sys.argv[1:4])
