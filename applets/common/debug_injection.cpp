// Debug image injection: select one of the design's debug sources, switch injection and
// monitoring, feed and insert images, write single pixels, watch the monitor, and have the SDK
// library save its configuration. A source's design parameters are not in the fixed list: their
// paths are built from the selected record and looked up by name on every call, and any failure of
// the look-up or the access is ERR_INTERNAL.
#include <algorithm>
#include <string>

#include "applets/common/applet_core.h"
#include "applets/common/config_engine.h"
#include "applets/common/sdk_values.h"
#include "applets/common/setter.h"

namespace orbi::common {

namespace {

// Kind of a source that only injects; any kind other than this or KIND_INJECT_MONITOR makes
// set_FG_DEBUGSOURCE throw ERR_INTERNAL inside its commit.
constexpr std::int32_t KIND_INJECT = 0;
// Only this kind enables FG_DEBUGOUTENABLE and lets the monitor reads and the monitor bit reach
// the design.
constexpr std::int32_t KIND_INJECT_MONITOR = 1;
constexpr std::int32_t FG_ENDOFLINE = 0;
constexpr std::int32_t FG_ENDOFFRAME = 1;
// The largest 57-bit value, 144115188075855871; set_FG_DEBUGWRITEPIXEL refuses anything above it.
constexpr std::uint64_t WRITE_PIXEL_MAXIMUM = (std::uint64_t{1} << 57) - 1;
// Bits of a source's operation mode.
constexpr std::uint32_t MODE_INJECT = 1;
// Or-ed with MODE_INJECT, so injection plus monitoring is mode 3; each enable setter rebuilds the
// whole mode with the other bit read back from the design.
constexpr std::uint32_t MODE_MONITOR = 2;

// The selected record; an index beyond the records read at start-up has none.
const DebugSourceRecord& selectedSource(const AppletCore& core) {
    // record() throws ERR_INTERNAL when the cached index has no record, for example before
    // start-up read any sources, so every helper below throws too.
    return core.debugSources().record(core.cached_FG_DEBUGSOURCE);
}

bool isMonitor(const AppletCore& core) {
    return selectedSource(core).kind == KIND_INJECT_MONITOR;
}

// The id is looked up on each call and never cached, so a newly selected source takes effect at
// once; an unknown name gives ERR_INTERNAL.
std::int32_t sourceParameterId(AppletCore& core, const char* suffix) {
    const std::string path = std::string("Device1_Process0_") + selectedSource(core).path + suffix;
    const std::int32_t id = core.sdkGetParameterIdByName(path.c_str());
    if (!designIdFound(id)) throwError(ERR_INTERNAL);
    return id;
}

// Accesses element 0 with the given value type, so value must point at storage of that type; any
// non-zero SDK status becomes ERR_INTERNAL.
void readSource(AppletCore& core, const char* suffix, void* value, std::int32_t valueType) {
    if (core.sdkGetParameterWithType(sourceParameterId(core, suffix), value, 0, valueType) != 0) {
        throwError(ERR_INTERNAL);
    }
}

void writeSource(AppletCore& core, const char* suffix, const void* value, std::int32_t valueType) {
    if (core.sdkSetParameterWithType(sourceParameterId(core, suffix), value, 0, valueType) != 0) {
        throwError(ERR_INTERNAL);
    }
}

std::uint32_t readOperationMode(AppletCore& core) {
    std::uint32_t mode = 0;
    readSource(core, "_OperationMode", &mode, VALUE_TYPE_UINT32);
    return mode;
}

void writeOperationMode(AppletCore& core, std::uint32_t mode) {
    writeSource(core, "_OperationMode", &mode, VALUE_TYPE_UINT32);
}

// Reads of the monitor: an inject-only source answers 0 without touching the design.
void readMonitor(AppletCore& core, const char* suffix, std::int32_t* out) {
    // The out slot is taken before the kind check, so an inject-only source still has 0 written to
    // it.
    std::int32_t& answer = outValue(out);
    if (!isMonitor(core)) {
        answer = 0;
        return;
    }
    readSource(core, suffix, &answer, VALUE_TYPE_UINT32);
}

// The number of sources the design announces now: one decimal digit; 0 when it cannot be read.
std::int32_t announcedSourceCount(AppletCore& core) {
    // Any failure here answers 0 instead of throwing, which makes set_FG_DEBUGSOURCE refuse every
    // index.
    const std::int32_t id = core.sdkGetParameterIdByName("Device1_Process0_Debug_Entries");
    char text[STRING_PARAMETER_SIZE] = {};
    if (!designIdFound(id) || core.sdkGetParameterWithType(id, text, 0, VALUE_TYPE_STRING) != 0) return 0;
    // Only the first character counts: "3" gives 3, "12" gives 1, and a non-digit gives 0.
    return text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : 0;
}

// Depth first over categories; categories never match.
const ParameterInfoNode* findWithin(const ParameterInfoNode* node, std::int32_t id) {
    // A leaf matches on id alone; a category is only descended, never returned.
    if (node->kind != NODE_CATEGORY) return node->id == id ? node : nullptr;
    const CategoryBlock& category = node->value.category;
    if (category.children == nullptr) return nullptr;
    for (std::int32_t k = 0; k < category.childCount; ++k) {
        const ParameterInfoNode* child = category.children[k];
        if (child == nullptr) continue;
        // Depth first: the first match in child order wins; null children and childless categories
        // are passed over.
        if (const ParameterInfoNode* found = findWithin(child, id)) return found;
    }
    return nullptr;
}

// The first non-category node with the id, over the top-level list that starts at node.
const ParameterInfoNode* findParameterInfoNode(const ParameterInfoNode* node, std::int32_t id) {
    // Searches each node of the top-level chain in turn; a null start gives nullptr.
    for (; node != nullptr; node = node->nextTopLevel) {
        if (const ParameterInfoNode* found = findWithin(node, id)) return found;
    }
    return nullptr;
}

}  // namespace

std::int32_t AppletCore::set_FG_DEBUGSOURCE(std::int32_t value, bool throwOnError) {
    // Only records that start-up read can be selected, whatever the design announces now.
    const std::int32_t count = std::min(announcedSourceCount(*this), debugSources_.count());
    // Example: the design announces 3 and start-up read 2, so only 0 and 1 pass; an unreadable
    // announcement refuses every value.
    if (value < 0 || value >= count) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    const std::int32_t kind = debugSources_.record(value).kind;
    const std::int32_t result = commit(*this, cached_FG_DEBUGSOURCE, value, throwOnError, [&] {
        if (kind != KIND_INJECT && kind != KIND_INJECT_MONITOR) throwError(ERR_INTERNAL);
    });
    // A non-zero result from commit skips the updates below, leaving access and pixel range as
    // they were for the previous source.
    if (result != 0) return result;
    // For an inject-only source FG_DEBUGOUTENABLE becomes read-only.
    setNodeAccess(FG_DEBUGOUTENABLE, kind == KIND_INJECT_MONITOR ? ACCESS_FULL : ACCESS_READ);
    refreshRange_FG_DEBUGOUTPIXEL();
    return 0;
}

// The maximum is 0 unless the selected source is a monitor whose _PixelValue node in the SDK
// parameter info is a uint32 node; then it is that node's range maximum.
void AppletCore::refreshRange_FG_DEBUGOUTPIXEL() {
    std::uint32_t maximum = 0;
    try {
        if (isMonitor(*this)) {
            const std::int32_t id = sdkGetParameterIdByName(
                (std::string("Device1_Process0_") + selectedSource(*this).path + "_PixelValue").c_str());
            const ParameterInfoNode* node =
                designIdFound(id) ? findParameterInfoNode(sdkGetParameterInfo(), id) : nullptr;
            if (node != nullptr && node->kind == NODE_UINT32) maximum = node->value.uint32Range.max;
        }
    } catch (...) {
        // Exceptions from the lookups, such as ERR_INTERNAL for a missing record, leave 0;
        // setNodeMaximum is outside the try and can still throw.
        maximum = 0;
    }
    setNodeMaximum(FG_DEBUGOUTPIXEL, maximum);
}

void AppletCore::get_FG_DEBUGSOURCE(std::int32_t* out) {
    outValue(out) = cached_FG_DEBUGSOURCE;
}

void AppletCore::get_FG_DEBUGSOURCENAME(char* out) {
    char& answer = outValue(out);
    copyStringOut(selectedSource(*this).name, &answer);
}

std::int32_t AppletCore::set_FG_DEBUGINENABLE(std::int32_t value, bool throwOnError) {
    if (!oneOf(value, {FG_ON, FG_OFF})) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached_FG_DEBUGINENABLE, value, throwOnError, [&] {
        std::int32_t monitor = 0;
        // The monitor bit is read back from the design so that writing the whole mode keeps it.
        get_FG_DEBUGOUTENABLE(&monitor);
        writeOperationMode(*this, static_cast<std::uint32_t>(value) | (monitor != 0 ? MODE_MONITOR : 0));
    });
}

void AppletCore::get_FG_DEBUGINENABLE(std::int32_t* out) {
    std::int32_t& answer = outValue(out);
    answer = (readOperationMode(*this) & MODE_INJECT) != 0 ? FG_ON : FG_OFF;
}

std::int32_t AppletCore::set_FG_DEBUGOUTENABLE(std::int32_t value, bool throwOnError) {
    if (!oneOf(value, {FG_ON, FG_OFF})) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached_FG_DEBUGOUTENABLE, value, throwOnError, [&] {
        // An inject-only source has nothing to watch; the value is only kept.
        if (!isMonitor(*this)) return;
        std::int32_t inject = 0;
        // Likewise the inject bit is kept by reading it back first.
        get_FG_DEBUGINENABLE(&inject);
        writeOperationMode(*this, (value != 0 ? MODE_MONITOR : 0) | (inject != 0 ? MODE_INJECT : 0));
    });
}

void AppletCore::get_FG_DEBUGOUTENABLE(std::int32_t* out) {
    std::int32_t& answer = outValue(out);
    // For an inject-only source the && stops before any design read.
    answer = isMonitor(*this) && (readOperationMode(*this) & MODE_MONITOR) != 0 ? FG_ON : FG_OFF;
}

std::int32_t AppletCore::set_FG_DEBUGFILE(const char* value, bool throwOnError) {
    if (value == nullptr || !configFileCarries(*this, FG_DEBUGFILE, value))
        return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached_FG_DEBUGFILE, std::string(value), throwOnError,
                  [&] { writeSource(*this, "_DebugFile", value, VALUE_TYPE_STRING); });
}

void AppletCore::get_FG_DEBUGFILE(char* out) {
    // Reads the name back from the design, not the cached copy.
    readSource(*this, "_DebugFile", &outValue(out), VALUE_TYPE_STRING);
}

std::int32_t AppletCore::set_FG_DEBUGINSERT(std::int32_t value, bool throwOnError) {
    if (value != FG_APPLY) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached_FG_DEBUGINSERT, value, throwOnError, [&] {
        const std::uint32_t insert = 1;
        // The action writes 1 to _Insert; FG_APPLY is the only value accepted.
        writeSource(*this, "_Insert", &insert, VALUE_TYPE_UINT32);
    });
}

// Answers the cached value without reading the design; the write pixel and write flag getters do
// the same.
void AppletCore::get_FG_DEBUGINSERT(std::int32_t* out) {
    outValue(out) = cached_FG_DEBUGINSERT;
}

std::int32_t AppletCore::set_FG_DEBUGWRITEPIXEL(std::uint64_t value, bool throwOnError) {
    if (value > WRITE_PIXEL_MAXIMUM) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached_FG_DEBUGWRITEPIXEL, value, throwOnError,
                  [&] { writeSource(*this, "_Inject_WritePixel", &value, VALUE_TYPE_UINT64); });
}

void AppletCore::get_FG_DEBUGWRITEPIXEL(std::uint64_t* out) {
    outValue(out) = cached_FG_DEBUGWRITEPIXEL;
}

std::int32_t AppletCore::set_FG_DEBUGWRITEFLAG(std::int32_t value, bool throwOnError) {
    if (!oneOf(value, {FG_ENDOFLINE, FG_ENDOFFRAME})) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached_FG_DEBUGWRITEFLAG, value, throwOnError,
                  [&] { writeSource(*this, "_Inject_WriteFlag", &value, VALUE_TYPE_UINT32); });
}

void AppletCore::get_FG_DEBUGWRITEFLAG(std::int32_t* out) {
    outValue(out) = cached_FG_DEBUGWRITEFLAG;
}

void AppletCore::get_FG_DEBUGOUTXPOS(std::int32_t* out) {
    readMonitor(*this, "_XPosition", out);
}

void AppletCore::get_FG_DEBUGOUTYPOS(std::int32_t* out) {
    readMonitor(*this, "_YPosition", out);
}

void AppletCore::get_FG_DEBUGOUTPIXEL(std::int32_t* out) {
    readMonitor(*this, "_PixelValue", out);
}

// Read from the design for any source kind, unlike the monitor reads.
void AppletCore::get_FG_DEBUGREADY(std::int32_t* out) {
    readSource(*this, "_Inject_ReadyForInjection", &outValue(out), VALUE_TYPE_UINT32);
}

std::int32_t AppletCore::set_FG_DEBUGSAVECONFIG(const char* value, bool throwOnError) {
    if (value == nullptr) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commit(*this, cached_FG_DEBUGSAVECONFIG, std::string(value), throwOnError, [&] {
        const Fg_saveConfig_t save = functionTable().Fg_saveConfig;
        // A missing function table entry or SDK handle gives ERR_NOT_AVAILABLE before any call; a
        // failing status from the call is thrown by throwIfFailed.
        if (save == nullptr || sdkHandle() == nullptr) throwError(ERR_NOT_AVAILABLE);
        throwIfFailed(save(sdkHandle(), value));
    });
}

// Answers the name of the last accepted save, not anything read back.
void AppletCore::get_FG_DEBUGSAVECONFIG(char* out) {
    copyStringOut(cached_FG_DEBUGSAVECONFIG.c_str(), &outValue(out));
}

}  // namespace orbi::common
