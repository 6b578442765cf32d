// The installation directory: the parent of the nearest "bin", "dll", "Hardware Applets", "lib"
// or "lib64" folder above this library, else the environment (ORBIDIR5_32, then ORBIDIR5).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "support/dynamic_library.h"

namespace orbi::templates::platform {

using SeparatorPredicate = bool (*)(char);

// Size of the process-wide directory buffer and of composed library paths, terminator included.
constexpr std::size_t installationPathCapacity = 1024;

// Walks from the module's own folder towards the root; nullopt when no component matches.
std::optional<std::string> installationDirectoryFromModulePath(const std::string& modulePath,
                                                               SeparatorPredicate isSeparator);
// ORBIDIR5_32 wins over ORBIDIR5; trailing separators are dropped (the first character stays).
// nullopt when neither is set, or the chosen value does not fit the directory buffer.
std::optional<std::string> installationDirectoryFromEnvironment(const std::optional<std::string>& orbidir5_32,
                                                                const std::optional<std::string>& orbidir5,
                                                                SeparatorPredicate isSeparator);

// Process-wide, found once and then kept; null while none is found (a later call tries again).
const char* getInstallationDirectory();

// "<directory>/bin/<name><ext>" with the platform's separator and library extension; a null
// directory means the installation directory. Null when there is none, the path does not fit
// installationPathCapacity, or the load fails. The caller owns the record; the library is never
// unloaded through it.
std::unique_ptr<DynamicLibrary> openInstalledLibrary(const char* name, const char* directory);

}  // namespace orbi::templates::platform
