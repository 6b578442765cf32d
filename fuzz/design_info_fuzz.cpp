// Design strings are outside input: the design's string parameters describe its debug sources and
// the inputs of its output-format selector. The input is split at line ends into the strings the
// reader asks for, in the order it asks; a read past the last line fails, as for a design that
// lacks the path. An empty first line keeps the applet's record capacities; otherwise its first two
// bytes choose smaller ones, so that counts beyond the records are reached too.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "applets/area/design_info.h"
#include "applets/common/debug_sources.h"
#include "applets/common/output_format_inputs.h"
#include "framework/error_codes.h"

namespace {

constexpr std::int32_t kDebugCapacity = orbi::common::DebugSources::capacity;
constexpr std::int32_t kFormatCapacity = orbi::common::OutputFormatInputs::capacity;

// The paths the reader may ask for, each followed by a record index below the capacity or not.
struct KnownPath {
    std::string_view prefix;
    std::string_view suffix;
    bool indexed;
};
constexpr KnownPath knownPaths[] = {
    {"Device1_Process0_Debug_Entries", "", false},
    {"Device1_Process0_Debug_Name", "", true},
    {"Device1_Process0_Debug_Type", "", true},
    {"Device1_Process0_Debug_Path", "", true},
    {"Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs", "", false},
    {"Device1_Process0_OutputFormat_FG_FORMAT_MaxBits", "", false},
    {"Device1_Process0_OutputFormat_FG_FORMAT_InputFlag", "", true},
    {"Device1_Process0_OutputFormat_FG_FORMAT_Input", "", true},
    {"Device1_Process0_OutputFormat_Convert", "_VirtualTrash_EnableTrash_Value", true},
};

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// A known path whose index, if it has one, is a record below the capacity.
bool isKnownPath(const char* path, std::int32_t capacity) {
    const std::string_view p(path);
    for (const KnownPath& k : knownPaths) {
        if (!startsWith(p, k.prefix)) continue;
        std::string_view rest = p.substr(k.prefix.size());
        if (rest.size() < k.suffix.size() || rest.substr(rest.size() - k.suffix.size()) != k.suffix) continue;
        rest.remove_suffix(k.suffix.size());
        if (!k.indexed) return rest.empty();
        std::int32_t index = -1;
        const auto parsed = std::from_chars(rest.data(), rest.data() + rest.size(), index);
        if (rest.empty() || parsed.ec != std::errc() || parsed.ptr != rest.data() + rest.size()) continue;
        return index >= 0 && index < capacity;
    }
    return false;
}

class SlicedDesign : public orbi::area::DesignStrings {
public:
    SlicedDesign(std::string_view input, std::int32_t capacity) : rest_(input), capacity_(capacity) {}

    void setCapacity(std::int32_t capacity) { capacity_ = capacity; }

    bool nextLine(std::string_view& line) {
        if (done_) return false;
        const std::size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        if (end == std::string_view::npos) {
            done_ = true;
        } else {
            rest_.remove_prefix(end + 1);
        }
        return true;
    }

    bool read(const char* path, char* text, std::size_t size) override {
        if (!isKnownPath(path, capacity_) || size == 0) __builtin_trap();
        std::string_view line;
        if (!nextLine(line)) return false;
        // As the SDK library: at most size bytes with the terminating zero.
        const std::size_t n = std::min(line.size(), size - 1);
        std::memcpy(text, line.data(), n);
        text[n] = '\0';
        return true;
    }

    std::int32_t idByName(const char* path) override {
        if (!isKnownPath(path, capacity_)) __builtin_trap();
        std::string_view line;
        std::int32_t id = 0;
        if (nextLine(line)) std::from_chars(line.data(), line.data() + line.size(), id);
        return id;
    }

private:
    std::string_view rest_;
    std::int32_t capacity_;
    bool done_ = false;
};

// Counts stay within the records whether the reader succeeds or fails; a failure is ERR_INTERNAL.
void checkDebugSources(SlicedDesign& design, std::int32_t capacity) {
    design.setCapacity(capacity);
    // Exactly the capacity, so that a record beyond it is an overflow the sanitizer sees.
    const std::unique_ptr<DebugSourceRecord[]> records(new DebugSourceRecord[capacity]());
    std::int32_t count = 0;
    bool read = true;
    try {
        orbi::area::readDebugSources(design, count, records.get(), capacity);
    } catch (std::int32_t code) {
        if (code != ERR_INTERNAL) __builtin_trap();
        read = false;
    }
    if (count < 0 || count > capacity) __builtin_trap();
    if (!read) return;
    for (std::int32_t i = 0; i < count; ++i) {
        const DebugSourceRecord& r = records[i];
        if ((r.kind != 0 && r.kind != 1) || std::memchr(r.name, 0, sizeof(r.name)) == nullptr ||
            std::memchr(r.path, 0, sizeof(r.path)) == nullptr)
            __builtin_trap();
    }
}

void checkOutputFormatInputs(SlicedDesign& design, std::int32_t capacity) {
    design.setCapacity(capacity);
    const std::unique_ptr<OutputFormatInput[]> inputs(new OutputFormatInput[capacity]());
    std::int32_t count = 0;
    std::int32_t maxBits = 0;
    bool read = true;
    try {
        orbi::area::readOutputFormatInputs(design, count, maxBits, inputs.get(), capacity);
    } catch (std::int32_t code) {
        if (code != ERR_INTERNAL) __builtin_trap();
        read = false;
    }
    if (count < 0 || count > capacity) __builtin_trap();
    if (!read) return;
    if (maxBits < 0) __builtin_trap();
    for (std::int32_t j = 0; j < count; ++j) {
        const OutputFormatInput& in = inputs[j];
        if (in.formatCode <= 0 || in.bits < 8 || in.bits > 16 || in.trashEnableId < 0 ||
            (!in.convert && in.trashEnableId != 0))
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SlicedDesign design(std::string_view(reinterpret_cast<const char*>(data), size), 0);
    std::string_view header;
    design.nextLine(header);
    const std::int32_t debugCapacity =
        header.empty() ? kDebugCapacity : static_cast<unsigned char>(header[0]) % (kDebugCapacity + 1);
    const std::int32_t formatCapacity =
        header.size() < 2 ? kFormatCapacity : static_cast<unsigned char>(header[1]) % (kFormatCapacity + 1);

    // Both readers run whatever the first one did, so that each is reached from any input.
    checkDebugSources(design, debugCapacity);
    checkOutputFormatInputs(design, formatCapacity);
    return 0;
}
