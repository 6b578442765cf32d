/*
 * Finds the installation directory once per process. It first walks the path of the module that
 * holds this code, then falls back to the environment, and caches the result in a fixed buffer
 * behind a spin lock. openInstalledLibrary builds a bin path below that directory and loads the
 * library from it.
 */
#include "support/installation.h"

#include <cstring>

#include "support/ini_settings.h"
#include "support/locks.h"
#include "support/platform/os.h"

namespace orbi::templates::platform {

namespace {

// Folders whose parent is the installation directory, compared without regard to case.
constexpr const char* installationMarkers[] = {"bin", "dll", "Hardware Applets", "lib", "lib64"};

// The classic locale keeps the match independent of the global locale.
bool isInstallationMarker(const std::string& component) {
    for (const char* marker : installationMarkers) {
        if (tools::equalsIgnoreCase(component, marker, std::locale::classic())) return true;
    }
    return false;
}

// Written once under the lock, then never changed.
char g_directory[installationPathCapacity];
bool g_directoryFound = false;
// The guard gets no owner word, so this lock is not re-entrant.
volatile std::uint32_t g_directoryLock = 0;

}  // namespace

std::optional<std::string> installationDirectoryFromModulePath(const std::string& modulePath,
                                                               SeparatorPredicate isSeparator) {
    // `position` is the separator in front of the text that the next pass drops.
    std::size_t position = modulePath.size();
    while (position > 0 && !isSeparator(modulePath[position - 1])) --position;
    if (position <= 1) return std::nullopt;  // no separator, or only one at the very start
    --position;
    // Example with '/': for "/opt/orbi/bin/x.so" the first pass drops "x.so". "bin" then matches,
    // and dropping the separators before it gives "/opt/orbi". A marker right under the root, as
    // in "/bin/x.so", yields an empty string.
    while (position > 0) {
        std::size_t end = position;
        while (end > 0 && isSeparator(modulePath[end - 1])) --end;
        std::size_t begin = end;
        while (begin > 0 && !isSeparator(modulePath[begin - 1])) --begin;
        if (isInstallationMarker(modulePath.substr(begin, end - begin))) {
            std::size_t cut = begin;
            while (cut > 0 && isSeparator(modulePath[cut - 1])) --cut;
            return modulePath.substr(0, cut);
        }
        // begin - 1 is the separator in front of the component; at 0 the walk stops.
        position = begin > 0 ? begin - 1 : 0;
    }
    return std::nullopt;
}

std::optional<std::string> installationDirectoryFromEnvironment(const std::optional<std::string>& orbidir5_32,
                                                                const std::optional<std::string>& orbidir5,
                                                                SeparatorPredicate isSeparator) {
    const std::optional<std::string>& chosen = orbidir5_32 ? orbidir5_32 : orbidir5;
    if (!chosen) return std::nullopt;
    // A cut path would name another folder; refuse it rather than truncate it.
    if (chosen->size() >= installationPathCapacity) return std::nullopt;
    std::string directory = *chosen;
    while (directory.size() > 1 && isSeparator(directory.back())) directory.pop_back();
    return directory;
}

const char* getInstallationDirectory() {
    SpinLockVariableGuard guard(&g_directoryLock, nullptr);
    // A failed search leaves the flag false, so the next call searches again.
    if (g_directoryFound) return g_directory;

    // The address of this function identifies the module that contains it.
    const std::string modulePath = os::modulePathOf(reinterpret_cast<const void*>(&getInstallationDirectory));
    std::optional<std::string> directory;
    // Keeping the module path below capacity means every prefix taken from it fits g_directory for
    // the copy below.
    if (!modulePath.empty() && modulePath.size() < installationPathCapacity)
        directory = installationDirectoryFromModulePath(modulePath, &os::isPathSeparator);
    if (!directory) {
        directory = installationDirectoryFromEnvironment(os::getEnv("ORBIDIR5_32"), os::getEnv("ORBIDIR5"),
                                                         &os::isPathSeparator);
    }
    if (!directory) return nullptr;
    const std::string& found = *directory;
    // The terminator is copied too; both sources keep the size below installationPathCapacity.
    std::memcpy(g_directory, found.c_str(), found.size() + 1);
    g_directoryFound = true;
    return g_directory;
}

std::unique_ptr<DynamicLibrary> openInstalledLibrary(const char* name, const char* directory) {
    if (directory == nullptr) directory = getInstallationDirectory();
    if (directory == nullptr || name == nullptr) return nullptr;
    const char separator = os::pathSeparator();
    std::string path = directory;
    path += separator;
    path += "bin";
    path += separator;
    path += name;
    path += os::libraryExtension();
    // The terminator is counted, the same rule as for the directory buffer.
    if (path.size() >= installationPathCapacity) return nullptr;
    // A failed load's error stays in the record that is dropped here, so the caller sees only a
    // null result.
    auto library = std::make_unique<DynamicLibrary>(path, false, true);
    if (library->handle() == nullptr) return nullptr;
    return library;
}

}  // namespace orbi::templates::platform
