/*
 * Sets up the applet's core. The constructor lists the design parameters named by the profile's
 * ranges, locates this library's file to load an inspect.conf beside it, and sets the format
 * defaults. resolveDesignParameterIds then turns each listed path into an SDK id. Every design
 * read or write goes through accessDesign, which refuses a null value and any unlisted or
 * unresolved parameter before calling the SDK. The commitWrite and setSwitch helpers pair a cache
 * update with a design write.
 */
#include "applets/common/applet_core.h"

#include <algorithm>

#include "applets/common/library_location.h"
#include "applets/common/sdk_values.h"
#include "applets/common/setter.h"
#include "framework/error_codes.h"
#include "support/platform/os.h"

namespace orbi::common {

// Splits at the last slash or backslash and drops only the last extension, so dir/lib.so.1 gives
// directory dir and base name lib.so; a path without a separator gives an empty location.
LibraryLocation splitLibraryPath(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos) return {};
    LibraryLocation location{path.substr(0, slash), path.substr(slash + 1)};
    const std::size_t dot = location.baseName.rfind('.');
    if (dot != std::string::npos) location.baseName.erase(dot);
    return location;
}

namespace {

// An address inside this library, to find the library's own file.
void libraryAnchor() {}

}  // namespace

AppletCore::AppletCore(std::int32_t portCount, const CoreProfile& profile,
                       const ImagePathConstants& imagePath)
    : AppletWrapper(portCount), profile_(profile), imagePath_(imagePath) {
    // -1 marks a catalogue entry that is not in the list; designListIndex and designParameterId
    // rely on it.
    std::fill(std::begin(designListIndex_), std::end(designListIndex_), std::int16_t{-1});
    for (const DesignRange& range : profile_.designRanges) {
        // Ranges are inclusive at both ends, and overlapping ranges add each entry once.
        for (std::size_t p = static_cast<std::size_t>(range.first); p <= static_cast<std::size_t>(range.last);
             ++p) {
            // A catalogue entry stands at most once in a list; the list never outgrows the catalogue.
            if (designListIndex_[p] >= 0 || designListSize_ == maxDesignListSize) continue;
            // Index and list are filled together, so designList_[designListIndex_[p]] is p for
            // every listed p.
            designListIndex_[p] = static_cast<std::int16_t>(designListSize_);
            designList_[designListSize_++] = static_cast<DesignParam>(p);
        }
    }
    startDesignRecord();

    enableDirectRegisterAccess = environmentSwitchOn("ORBI_ENABLE_DRA");

    // Stays "none" when the library's path has no directory or base name.
    moduleBaseName = "none";
    inspectSettings.setSectionsEnabled(true);
    inspectSettings.setCaseSensitive(true);
    const LibraryLocation location =
        splitLibraryPath(orbi::os::modulePathOf(reinterpret_cast<const void*>(&libraryAnchor)));
    if (!location.directory.empty() && !location.baseName.empty()) {
        moduleBaseName = location.baseName;
        // inspect.conf is looked for in the library's own directory.
        inspectSettings.load(location.directory + orbi::os::pathSeparator() + "inspect.conf", true, true);
    }

    cached_FG_PIXELFORMAT = profile_.defaultPixelFormat;
    cached_FG_FORMAT = profile_.defaultFormat;
}

AppletCore::~AppletCore() = default;

orbi::tools::logging::Logger* AppletCore::logger() {
    return cachedLogger(appletLogger, profile_.loggerName);
}

const char* AppletCore::getAppletName() {
    return profile_.appletName;
}

const char* AppletCore::getVendorName() {
    return "Orbisk GmbH";
}

const char* AppletCore::getVersion() {
    return "2.5";
}

std::int32_t AppletCore::getLoadAppletId() {
    return 0;
}

std::int32_t AppletCore::designListIndex(DesignParam param) const {
    // param indexes the catalogue directly; a parameter outside the list gives -1.
    return designListIndex_[static_cast<std::size_t>(param)];
}

std::int32_t AppletCore::designParameterId(DesignParam param) const {
    const std::int32_t index = designListIndex(param);
    // An unlisted parameter yields 0 instead of indexing designParameterIds with -1.
    return index < 0 ? 0 : designParameterIds[index];
}

// Resolves each listed path by name. A path the SDK does not know is logged and keeps the id it
// got, which designIdFound rejects on later accesses.
void AppletCore::resolveDesignParameterIds() {
    for (std::size_t k = 0; k < designListSize_; ++k) {
        const char* path = designParamInfo(designList_[k]).path;
        designParameterIds[k] = sdkGetParameterIdByName(path);
        if (!designIdFound(designParameterIds[k])) {
            logAt(4,
                  [path] { return std::string("cannot retrieve ZO id for ZO parameter: '") + path + "'"; });
        }
    }
    indexRecordSlots();
}

namespace {

// Both directions: a null value is refused, and a path outside this applet's list or one the design
// lacks has no id to go through, so the SDK library is not called. The result, unless thrown.
template <typename Access>
std::int32_t accessDesign(const AppletCore& wrapper, DesignParam param, const void* value, bool throwOnError,
                          Access access) {
    // A null buffer is refused before any lookup: it is thrown when throwOnError is set, otherwise
    // returned.
    if (value == nullptr) {
        if (throwOnError) throwError(ERR_INVALID_ARGUMENT);
        return ERR_INVALID_ARGUMENT;
    }
    const std::int32_t id = wrapper.designParameterId(param);
    // An unlisted or unresolved parameter yields ERR_INTERNAL without calling the SDK.
    const std::int32_t result = designIdFound(id) ? access(id) : ERR_INTERNAL;
    if (throwOnError) throwIfFailed(result);
    return result;
}

}  // namespace

void AppletCore::setDesign(DesignParam param, const void* value, std::uint32_t dmaIndex,
                           std::int32_t valueType, bool throwOnError) {
    const auto write = [&](std::int32_t id) {
        return sdkSetParameterWithType(id, value, dmaIndex, valueType);
    };
    // The written value is recorded only on a zero result, and never for a Field parameter.
    if (accessDesign(*this, param, value, throwOnError, write) == 0 &&
        designParamInfo(param).form != DesignValueForm::Field)
        recordWritten(slotOf(param), value, valueType);
}

void AppletCore::getDesign(DesignParam param, void* value, std::uint32_t dmaIndex, std::int32_t valueType,
                           bool throwOnError) {
    accessDesign(*this, param, value, throwOnError,
                 [&](std::int32_t id) { return sdkGetParameterWithType(id, value, dmaIndex, valueType); });
}

std::uint32_t AppletCore::readDesignUInt32(DesignParam param) {
    std::uint32_t value = 0;
    // Passes throwOnError true, so a failure goes to throwIfFailed rather than returning the
    // initial 0.
    getDesign(param, &value, 0, VALUE_TYPE_UINT32, true);
    return value;
}

void AppletCore::writeDesignUInt32(DesignParam param, std::uint32_t value) {
    setDesign(param, &value, 0, VALUE_TYPE_UINT32, true);
}

std::int32_t AppletCore::commitWrite(std::int32_t& cached, std::int32_t value, DesignParam param,
                                     bool throwOnError) {
    // The int32 value is converted to uint32 for the design, so -1 is written as 0xffffffff.
    return commitWrite(cached, value, param, static_cast<std::uint32_t>(value), throwOnError);
}

std::int32_t AppletCore::commitWrite(std::int32_t& cached, std::int32_t value, DesignParam param,
                                     std::uint32_t written, bool throwOnError) {
    return commit(*this, cached, value, throwOnError, [&] { writeDesignUInt32(param, written); });
}

std::int32_t AppletCore::setSwitch(std::int32_t& cached, std::int32_t value, DesignParam param,
                                   bool throwOnError) {
    // Only FG_ON and FG_OFF are accepted; anything else leaves the cache and design untouched.
    if (!oneOf(value, {FG_ON, FG_OFF})) return refuse(ERR_OUT_OF_RANGE, throwOnError);
    return commitWrite(cached, value, param, throwOnError);
}

std::int32_t AppletCore::commitWrite(double& cached, double value, DesignParam param, bool throwOnError) {
    // The double overload writes the value as a double rather than a uint32.
    return commit(*this, cached, value, throwOnError,
                  [&] { setDesign(param, &value, 0, VALUE_TYPE_DOUBLE, true); });
}

ParameterInfoNode* AppletCore::findNode(std::int32_t id) const {
    return nodeIndex.find(0, id);
}

void AppletCore::setNodeAccess(std::int32_t id, std::int32_t access) {
    // An id with no node in the index is ignored without error; the limit setters below do the
    // same.
    if (ParameterInfoNode* node = findNode(id)) parameterInfoTable().setAccess(node, access);
}

void AppletCore::setNodeMinimum(std::int32_t id, double minimum) {
    // false selects the minimum limit, and true the maximum.
    if (ParameterInfoNode* node = findNode(id)) parameterInfoTable().setLimit(node, false, minimum);
}

void AppletCore::setNodeMaximum(std::int32_t id, double maximum) {
    if (ParameterInfoNode* node = findNode(id)) parameterInfoTable().setLimit(node, true, maximum);
}

}  // namespace orbi::common
