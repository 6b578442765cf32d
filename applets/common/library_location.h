// Where the library lies: its directory and its file name without extension, which names the
// library's section of the settings file beside it.
#pragma once

#include <string>

namespace orbi::common {

struct LibraryLocation {
    std::string directory;  // without the trailing separator
    std::string baseName;   // file name without its last extension
};

// Splits at the last '\' or '/'; a file name without '.' keeps all of its characters.
LibraryLocation splitLibraryPath(const std::string& path);

}  // namespace orbi::common
