// Small parameter-information trees for the file-format tests: one node of every kind the XML
// builder writes, plus the nodes it passes over.
#pragma once

#include "framework/parameter_info.h"

namespace formats_test {

constexpr char kMicroSignLatin1[] = "\xB5";

// Port 0: "Image" (created first) and "Trigger" (created second, so the newest top-level node).
inline void fillSampleTree(ParameterInfoTable& table) {
    ParameterInfoNode* image = table.addCategory(0, nullptr, "Image");
    table.addUInt32(image, "Width", "FG_WIDTH", 32, 4096, 32, 7, 2, 1, "pixel", 100, 0);
    table.addInt32(image, "Offset <signed>", "FG_OFFSET", -5, 5, 0, 3, 1, 1, "", 101, 0);
    ParameterInfoNode* format =
        table.addEnumeration(image, "Format", "FG_FORMAT", 3, 3, 1, 1, nullptr, 102, 0);
    table.setEnumEntry(format, 0, "C", 2, "FG_C");
    table.setEnumEntry(format, 1, "A", 0, "FG_A");
    table.setEnumEntry(format, 2, "B", 1, "FG_B");
    table.addUInt32Array(image, "Red LUT Values", "FG_LUT_VALUE_RED", 16384, 0, 16383, 1, 3, 1, 1, "", 103,
                         0);
    ParameterInfoNode* trigger = table.addCategory(0, nullptr, "Trigger");
    table.addDouble(trigger,
                    "Current in \xB5"
                    "A",
                    "FG_CURRENT", 0.5, 1000000, 0.1, 1, 1, 1, "A", 200, 0);
    table.addString(trigger, "Debug file", "FG_DEBUGFILE", "*.tcf", 3, 1, 1, "", 201, 0);
    table.addUInt32(trigger, "Hidden", "FG_HIDDEN", 0, 1, 1, 3, 1, 0, "", 202, 0);
    table.addUInt64(trigger, "Wide", "FG_WIDE", 0, 1, 1, 3, 1, 1, "", 203, 0);
}

}  // namespace formats_test
