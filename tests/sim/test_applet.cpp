// A minimal applet library: it starts a board the way the applet libraries do (the SDK library
// bound by name, the embedded image turned into a runtime handle, the board handle initialised)
// and passes a few exports straight to the SDK library.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sim/morvik/morvik.h"
#include "sim/tavrin5/parameter_node.h"
#include "support/export.h"
#include "support/platform/os.h"

// Starts a simulated board for tests and forwards a few SDK exports to the SDK library. Std_entry
// loads the "tavrin5" library, binds each SDK function into a heap-allocated Wrapper, opens the
// embedded image as a runtime, and asks the SDK to initialise a board handle over that runtime.
// The exports then reach that Wrapper through a Record and forward their arguments with the SDK
// handle as the first argument. Fg_FreeGrabber is the end of the sequence: it frees the SDK
// handle, releases the runtime, unloads the library and clears the record, so later calls on the
// same record return -2001.
extern "C" const std::uint8_t sim_test_applet_image[];
extern "C" const std::size_t sim_test_applet_image_size;

namespace {

// Owns the loaded library handle, the runtime made from the embedded image, and the SDK handle,
// plus one function pointer per SDK export that is forwarded.
struct Wrapper {
    void* library = nullptr;
    void* runtime = nullptr;
    void* sdk = nullptr;
    void* (*initHandle)(const char*, std::int32_t, void*, std::int32_t) = nullptr;
    std::int32_t (*lastError)(void*) = nullptr;
    std::int32_t (*idByName)(void*, const char*) = nullptr;
    std::int32_t (*set)(void*, std::int32_t, const void*, std::uint32_t, std::int32_t) = nullptr;
    std::int32_t (*get)(void*, std::int32_t, void*, std::uint32_t, std::int32_t) = nullptr;
    std::int32_t (*giveBack)(void*, std::int32_t, char*, std::uint32_t, std::int32_t) = nullptr;
    tavrin5::ParameterInfoNode* (*info)(void*, std::int32_t) = nullptr;
    std::int32_t (*freeGrabber)(void*) = nullptr;
};

// The exports read the Wrapper through this field; Fg_FreeGrabber sets it to null once the Wrapper
// is gone.
struct Record {
    Wrapper* wrapper;
};

// Casts the untyped symbol address to the exact pointer type of the slot, so each call site keeps
// its signature.
template <typename F>
void bind(void* library, const char* name, F& slot) {
    slot = reinterpret_cast<F>(orbi::os::findSymbol(library, name));
}

// Releases the runtime before unloading the library, and skips whichever of the two was never
// created, so it also serves the early-failure paths of Std_entry.
void destroy(Wrapper* w) {
    if (w->runtime) {
        morvik_release(w->runtime);
    }
    if (w->library) {
        orbi::os::freeLibrary(w->library);
    }
    delete w;
}

// A null record gives a null wrapper, which every export turns into its failure result.
Wrapper* wrapperOf(Record* record) {
    return record ? record->wrapper : nullptr;
}

}  // namespace

extern "C" {

ORBI_EXPORT void* Std_entry(std::int32_t boardIndex, std::int32_t* error, std::int32_t flags) {
    std::int32_t local = 0;
    // Lets callers pass a null error pointer: the code is then written to a local and dropped.
    std::int32_t& code = error ? *error : local;
    auto* w = new Wrapper();
    std::uint32_t systemError = 0;
    std::string text;
    // The library name is built from the platform's own extension, so one call works wherever
    // orbi::os runs.
    w->library = orbi::os::loadLibrary((std::string("tavrin5") + orbi::os::libraryExtension()).c_str(),
                                       &systemError, &text);
    if (!w->library) {
        code = -2031;
        destroy(w);
        return nullptr;
    }
    bind(w->library, "Fg_InitHandleSlaveAware", w->initHandle);
    bind(w->library, "Fg_getLastErrorNumber", w->lastError);
    bind(w->library, "Fg_getParameterIdByName", w->idByName);
    bind(w->library, "Fg_setParameterWithType", w->set);
    bind(w->library, "Fg_getParameterWithType", w->get);
    bind(w->library, "Fg_freeParameterStringWithType", w->giveBack);
    bind(w->library, "Fg_getParameterInfo", w->info);
    bind(w->library, "Fg_FreeGrabber", w->freeGrabber);
    // The runtime must exist before initHandle, which receives it as its third argument.
    w->runtime =
        morvik_openImage(sim_test_applet_image, static_cast<std::uint32_t>(sim_test_applet_image_size), 1);
    if (!w->runtime) {
        code = -100;
        destroy(w);
        return nullptr;
    }
    // On success the SDK handle becomes the first argument of every forwarded call.
    w->sdk = w->initHandle("TestApplet.hap", boardIndex, w->runtime, flags);
    if (!w->sdk) {
        // No SDK handle exists at this point, so the last error is asked for with a null handle.
        code = w->lastError(nullptr);
        destroy(w);
        return nullptr;
    }
    code = 0;
    return w;
}

// Returns whatever the SDK's free call returns, but tears down the Wrapper and clears the record
// either way.
ORBI_EXPORT std::int32_t Fg_FreeGrabber(Record* record) {
    Wrapper* w = wrapperOf(record);
    if (!w) {
        return -2001;
    }
    const std::int32_t result = w->freeGrabber(w->sdk);
    destroy(w);
    record->wrapper = nullptr;
    return result;
}

ORBI_EXPORT std::int32_t Fg_getParameterIdByName(Record* record, const char* name) {
    Wrapper* w = wrapperOf(record);
    return w ? w->idByName(w->sdk, name) : -2001;
}

ORBI_EXPORT std::int32_t Fg_setParameterWithType(Record* record, std::int32_t id, const void* value,
                                                 std::uint32_t dma, std::int32_t type) {
    Wrapper* w = wrapperOf(record);
    return w ? w->set(w->sdk, id, value, dma, type) : -2001;
}

ORBI_EXPORT std::int32_t Fg_getParameterWithType(Record* record, std::int32_t id, void* value,
                                                 std::uint32_t dma, std::int32_t type) {
    Wrapper* w = wrapperOf(record);
    return w ? w->get(w->sdk, id, value, dma, type) : -2001;
}

ORBI_EXPORT std::int32_t Fg_freeParameterStringWithType(Record* record, std::int32_t id, char* text,
                                                        std::uint32_t dma, std::int32_t type) {
    Wrapper* w = wrapperOf(record);
    return w ? w->giveBack(w->sdk, id, text, dma, type) : -2001;
}

ORBI_EXPORT std::int32_t Fg_getLastErrorNumber(Record* record) {
    Wrapper* w = wrapperOf(record);
    return w ? w->lastError(w->sdk) : -2001;
}

// Returns null instead of an error code when there is no wrapper, since the result is a pointer.
ORBI_EXPORT tavrin5::ParameterInfoNode* Fg_getParameterInfo(Record* record, std::int32_t port) {
    Wrapper* w = wrapperOf(record);
    return w ? w->info(w->sdk, port) : nullptr;
}

}  // extern "C"
