#include "applets/area/fg_zo_wrapper_impl.h"

#include <algorithm>

#include "applets/area/library_location.h"
#include "applets/area/parameter_registry.h"
#include "framework/error_codes.h"
#include "support/logging.h"
#include "support/platform/os.h"

namespace orbi::area {

LibraryLocation splitLibraryPath(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos) return {};
    LibraryLocation location{path.substr(0, slash), path.substr(slash + 1)};
    const std::size_t dot = location.baseName.rfind('.');
    if (dot != std::string::npos) location.baseName.erase(dot);
    return location;
}

}  // namespace orbi::area

using namespace orbi::area;

namespace {

// An address inside this library, to find the library's own file.
void libraryAnchor() {}

}  // namespace

FgZoWrapperImpl::FgZoWrapperImpl(std::int32_t portCount, const AreaAppletDefinition& definition)
    : AppletWrapper(portCount), definition_(definition) {
    std::fill(std::begin(designListIndex_), std::end(designListIndex_), std::int16_t{-1});
    for (const AreaDesignRange& range : definition_.designRanges) {
        for (std::size_t p = static_cast<std::size_t>(range.first); p <= static_cast<std::size_t>(range.last);
             ++p) {
            // A catalogue entry stands at most once in a list; the list never outgrows the catalogue.
            if (designListIndex_[p] >= 0 || designListSize_ == maxDesignListSize) continue;
            designListIndex_[p] = static_cast<std::int16_t>(designListSize_);
            designList_[designListSize_++] = static_cast<DesignParam>(p);
        }
    }

    enableDirectRegisterAccess = environmentSwitchOn("ORBI_ENABLE_DRA");

    moduleBaseName = "none";
    inspectSettings.setSectionsEnabled(true);
    inspectSettings.setCaseSensitive(true);
    const LibraryLocation location =
        splitLibraryPath(orbi::os::modulePathOf(reinterpret_cast<const void*>(&libraryAnchor)));
    if (!location.directory.empty() && !location.baseName.empty()) {
        moduleBaseName = location.baseName;
        inspectSettings.load(location.directory + orbi::os::pathSeparator() + "inspect.conf", true, true);
    }

    cached_FG_PIXELFORMAT = definition_.defaultPixelFormat;
    cached_FG_FORMAT = definition_.defaultFormat;
}

FgZoWrapperImpl::~FgZoWrapperImpl() = default;

orbi::tools::logging::Logger* FgZoWrapperImpl::logger() {
    return cachedLogger(appletLogger, definition_.loggerName);
}

const char* FgZoWrapperImpl::getVendorName() {
    return areaVendorName;
}
const char* FgZoWrapperImpl::getAppletName() {
    return definition_.appletName;
}
const char* FgZoWrapperImpl::getVersion() {
    return areaVersion;
}
std::int32_t FgZoWrapperImpl::getLoadAppletId() {
    return areaLoadAppletId;
}
