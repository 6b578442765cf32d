/*
 * Keeps one library handle on top of the os layer. The constructor may load at once, and load
 * records the system's code and text on failure and clears them on success. The destructor frees
 * the handle only when asked to.
 */
#include "support/dynamic_library.h"

#include "support/platform/os.h"

namespace orbi::templates::platform {

DynamicLibrary::DynamicLibrary(const std::string& path, bool freeOnDestroy, bool loadNow)
    : handle_(nullptr), freeOnDestroy_(freeOnDestroy), path_(path), loadError_(0) {
    if (loadNow) load();
}

DynamicLibrary::~DynamicLibrary() {
    if (freeOnDestroy_ && handle_ != nullptr) os::freeLibrary(handle_);
}

void DynamicLibrary::load() {
    if (handle_ != nullptr) return;
    std::uint32_t code = 0;
    std::string text;
    handle_ = os::loadLibrary(path_.c_str(), &code, &text);
    if (handle_ != nullptr) {
        loadError_ = 0;
        loadErrorText_.clear();
    } else {
        // The error fields are written only here and on success, so they always describe the most
        // recent load attempt.
        loadError_ = code;
        loadErrorText_ = text;
    }
}

int DynamicLibrary::unload() {
    if (handle_ == nullptr) return 0;
    if (!os::freeLibrary(handle_)) return -1;
    handle_ = nullptr;
    return 0;
}

void* DynamicLibrary::getProcAddress(const char* symbol) const {
    return os::findSymbol(handle_, symbol);
}

}  // namespace orbi::templates::platform
