// One dynamic library with its handle, path and the system's error of the last failed load.
#pragma once

#include <cstdint>
#include <string>

namespace orbi::templates::platform {

class DynamicLibrary {
public:
    DynamicLibrary(const std::string& path, bool freeOnDestroy, bool loadNow);
    // Frees the library only when freeOnDestroy was set.
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // Does nothing when already loaded; a failed load may be retried.
    void load();
    // 0 when not loaded or freed, -1 when the system refused to free it (the handle is kept).
    int unload();
    // Null when not loaded or the symbol is missing.
    void* getProcAddress(const char* symbol) const;

    void* handle() const { return handle_; }
    const std::string& path() const { return path_; }
    std::uint32_t loadError() const { return loadError_; }
    const std::string& loadErrorText() const { return loadErrorText_; }

private:
    void* handle_;
    bool freeOnDestroy_;
    std::string path_;
    std::uint32_t loadError_;
    std::string loadErrorText_;
};

}  // namespace orbi::templates::platform
