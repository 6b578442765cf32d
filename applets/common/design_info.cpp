/*
 * Reads the design's string parameters that describe its debug sources and the inputs of its
 * output-format selector into caller-owned record arrays, then indexes the record slots by
 * parameter id. Every string goes through the DesignStrings interface, which SdkDesignStrings
 * answers with the SDK wrapper's id look-up and typed string read. Each count is read before the
 * entries it covers, and each entry is read at its base path with the entry's index appended. A
 * string that is missing, unreadable or not as expected stops the read with ERR_INTERNAL.
 */
#include "applets/common/design_info.h"

#include <charconv>
#include <cstring>
#include <new>
#include <string>

#include "applets/common/applet_core.h"
#include "framework/error_codes.h"
#include "framework/value_types.h"

namespace orbi::common {

namespace {

// One known input format: the design's name for it, and the format code and bit count stored in an
// input record that names it.
struct FormatRow {
    const char* text;
    std::int32_t formatCode;
    std::int32_t bits;
};

const FormatRow formats[] = {
    {"FG_GRAY", 3, 8},      {"FG_GRAY10", 21, 10},  {"FG_GRAY12", 22, 12},  {"FG_GRAY14", 23, 14},
    {"FG_GRAY16", 1, 16},   {"FG_COL24", 2, 8},     {"FG_COL30", 5, 10},    {"FG_COL36", 7, 12},
    {"FG_COL42", 9, 14},    {"FG_COL48", 6, 16},    {"FG_RGBX32", 408, 8},  {"FG_RGBX40", 410, 10},
    {"FG_RGBX48", 412, 12}, {"FG_RGBX56", 414, 14}, {"FG_RGBX64", 416, 16},
};

// The SDK library's strings are at most a string parameter's size, terminator included.
struct DesignText {
    char text[STRING_PARAMETER_SIZE];
};

// Throws ERR_INTERNAL when the read fails; on success the last byte is forced to a terminator, so
// the text ends inside the buffer whatever the read wrote.
DesignText readOrFail(DesignStrings& design, const std::string& path) {
    DesignText t;
    t.text[0] = '\0';
    if (!design.read(path.c_str(), t.text, sizeof(t.text))) throwError(ERR_INTERNAL);
    t.text[sizeof(t.text) - 1] = '\0';
    return t;
}

// A count is one decimal digit; it indexes the records, so it must not exceed them.
std::int32_t readCount(DesignStrings& design, const char* path, std::int32_t capacity) {
    const DesignText t = readOrFail(design, path);
    const char c = t.text[0];
    // Only the first character is looked at: '3' gives 3, and text that does not start with a
    // digit, empty text included, throws.
    if (c < '0' || c > '9') throwError(ERR_INTERNAL);
    const std::int32_t count = c - '0';
    if (count > capacity) throwError(ERR_INTERNAL);
    return count;
}

// Appends the decimal index to the base path, e.g. "Device1_Process0_Debug_Name" and 2 give
// "Device1_Process0_Debug_Name2".
std::string indexed(const char* path, std::int32_t index) {
    return path + std::to_string(index);
}

// The length must leave room for the terminator, so a 32-char field takes at most 31 characters;
// longer text throws before the field is touched.
template <std::size_t N>
void copyField(char (&field)[N], const char* text) {
    const std::size_t length = std::strlen(text);
    if (length >= N) throwError(ERR_INTERNAL);
    std::memcpy(field, text, length + 1);
}

}  // namespace

void readDebugSources(DesignStrings& design, std::int32_t& count, DebugSourceRecord* records,
                      std::int32_t capacity) {
    // The count is set before any record is read, so after a failure it can cover records that
    // were not filled.
    count = readCount(design, "Device1_Process0_Debug_Entries", capacity);
    for (std::int32_t i = 0; i < count; ++i) {
        DebugSourceRecord& record = records[i];
        copyField(record.name, readOrFail(design, indexed("Device1_Process0_Debug_Name", i)).text);
        const DesignText type = readOrFail(design, indexed("Device1_Process0_Debug_Type", i));
        // The type must match exactly: "Inject" gives kind 0, "InjectMonitor" kind 1, and any
        // other text throws.
        if (std::strcmp(type.text, "Inject") == 0) {
            record.kind = 0;
        } else if (std::strcmp(type.text, "InjectMonitor") == 0) {
            record.kind = 1;
        } else {
            throwError(ERR_INTERNAL);
        }
        copyField(record.path, readOrFail(design, indexed("Device1_Process0_Debug_Path", i)).text);
    }
}

void readOutputFormatInputs(DesignStrings& design, std::int32_t& count, std::int32_t& maxBits,
                            OutputFormatInput* inputs, std::int32_t capacity) {
    count = readCount(design, "Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs", capacity);

    // MaxBits must be a non-negative decimal that fills the whole text: "16" gives 16, while "",
    // "16x", "-1" or a number beyond 32 bits throw.
    const DesignText bits = readOrFail(design, "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits");
    const char* end = bits.text + std::strlen(bits.text);
    const auto parsed = std::from_chars(bits.text, end, maxBits);
    if (bits.text == end || parsed.ec != std::errc() || parsed.ptr != end || maxBits < 0)
        throwError(ERR_INTERNAL);

    for (std::int32_t j = 0; j < count; ++j) {
        OutputFormatInput& input = inputs[j];
        const DesignText format =
            readOrFail(design, indexed("Device1_Process0_OutputFormat_FG_FORMAT_Input", j));
        const FormatRow* row = nullptr;
        // The format text must equal a row's name exactly, e.g. "FG_COL48" stores that row's code
        // and 16 bits.
        for (const FormatRow& f : formats) {
            if (std::strcmp(format.text, f.text) == 0) row = &f;
        }
        if (row == nullptr) throwError(ERR_INTERNAL);
        input.formatCode = row->formatCode;
        input.bits = row->bits;

        const DesignText flag =
            readOrFail(design, indexed("Device1_Process0_OutputFormat_FG_FORMAT_InputFlag", j));
        // Only a flag starting with '1' marks the input as converted; any other text leaves it
        // unconverted and its discard-flag id at 0.
        input.convert = flag.text[0] == '1';
        input.trashEnableId = 0;
        // A converted input looks up its discard flag by a composed name, e.g. input 1 asks for
        // "Device1_Process0_OutputFormat_Convert1_VirtualTrash_EnableTrash_Value"; the id is kept
        // only when the design has it.
        if (input.convert) {
            const std::int32_t id = design.idByName(indexed("Device1_Process0_OutputFormat_Convert", j)
                                                        .append("_VirtualTrash_EnableTrash_Value")
                                                        .c_str());
            if (designIdFound(id)) input.trashEnableId = id;
        }
    }
}

}  // namespace orbi::common

namespace {

class SdkDesignStrings : public orbi::common::DesignStrings {
public:
    explicit SdkDesignStrings(FgZoWrapper& wrapper) : wrapper_(wrapper) {}

    // A buffer smaller than the SDK's string size is refused, since the typed read is given no
    // size; a path the design lacks or a non-zero result gives false.
    bool read(const char* path, char* text, std::size_t size) override {
        // The SDK library writes at most its documented string size; the buffer has that size.
        if (size < STRING_PARAMETER_SIZE) return false;
        const std::int32_t id = wrapper_.sdkGetParameterIdByName(path);
        if (!designIdFound(id)) return false;
        const std::int32_t result = wrapper_.sdkGetParameterWithType(id, text, 0, VALUE_TYPE_STRING);
        // Exhausted memory is no answer about the design.
        if (result == ERR_NOT_ENOUGH_MEMORY) throw std::bad_alloc();
        return result == 0;
    }
    std::int32_t idByName(const char* path) override { return wrapper_.sdkGetParameterIdByName(path); }

private:
    FgZoWrapper& wrapper_;
};

}  // namespace

namespace orbi::common {

// indexRecordSlots must come after outputInputs_.read, because it takes the converters'
// discard-flag ids from the inputs just read.
void AppletCore::readDesignDescriptions() {
    SdkDesignStrings design(*this);
    debugSources_.read(design);
    outputInputs_.read(design);
    indexRecordSlots();
}

void AppletCore::setSimulatorStartValues(double maxPixelRate, double pixelFrequencyMaximum) {
    simulator_.start(maxPixelRate);
    setNodeMaximum(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, pixelFrequencyMaximum);
}

}  // namespace orbi::common
