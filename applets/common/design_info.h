// The design's description of its debug sources and of the inputs of its output-format selector,
// read once at start-up from the design's string parameters; the same in both applet models.
#pragma once

#include <cstddef>
#include <cstdint>

struct DebugSourceRecord;
struct OutputFormatInput;

namespace orbi::common {

// Where the reader gets the design's strings: the SDK library's typed read with value type 6 on
// the id of the path, and the SDK library's id look-up.
class DesignStrings {
public:
    virtual ~DesignStrings() = default;
    // False when the read fails or the design lacks the path. The text is zero-terminated within
    // size bytes.
    virtual bool read(const char* path, char* text, std::size_t size) = 0;
    // Below 1 when the design lacks the path.
    virtual std::int32_t idByName(const char* path) = 0;
};

// Both throw ERR_INTERNAL (-2031) when the design data is not as expected: a string that cannot be
// read, a count or number that is not one, a count beyond the records, a name or path that does
// not fit its field, a debug type or input format the applet does not know. Records read before
// the failure stay.
void readDebugSources(DesignStrings& design, std::int32_t& count, DebugSourceRecord* records,
                      std::int32_t capacity);
void readOutputFormatInputs(DesignStrings& design, std::int32_t& count, std::int32_t& maxBits,
                            OutputFormatInput* inputs, std::int32_t capacity);

// Start values of the camera simulator's applied values that readDesignInfo gives after the
// records.
constexpr std::int32_t START_SIMULATOR_WIDTH = 1024;
constexpr std::int32_t START_SIMULATOR_LINE_GAP = 0;
constexpr std::int32_t START_SIMULATOR_HEIGHT = 1024;
constexpr std::int32_t START_SIMULATOR_FRAME_GAP = 0;
constexpr double START_SIMULATOR_FRAME_RATE = 10.0;

}  // namespace orbi::common
