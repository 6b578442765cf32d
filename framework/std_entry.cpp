// Std_entry: creates and starts the deliverable's wrapper for one board.
#include <memory>
#include <string>

#include "framework/applet_wrapper.h"
#include "framework/deliverable.h"
#include "framework/error_codes.h"
#include "framework/exports.h"
#include "framework/runtime_imports.h"
#include "support/platform/os.h"

namespace {

void* openAppletImage(const DeliverableDescription& deliverable) {
    if (orbi::os::getEnv("__ORBI_FORCE_EXTERNAL_HAP")) {
        return morvik_openHapFile(deliverable.hapFileName, APPLET_ID, 1);
    }
    return morvik_openImage(deliverable.appletImage, deliverable.appletImageSize, 1);
}

}  // namespace

extern "C" FgZoWrapper* Std_entry(std::int32_t boardIndex, std::int32_t* errorOut, std::int32_t flags) {
    std::int32_t localError = 0;
    std::int32_t& error = errorOut != nullptr ? *errorOut : localError;
    std::unique_ptr<AppletWrapper> wrapper;
    // Owned here until the wrapper holds it.
    void* runtimeHandle = nullptr;
    try {
        const DeliverableDescription& deliverable = deliverableDescription();
        wrapper.reset(deliverable.createWrapper(1));
        const std::string sdkLibrary = std::string("tavrin5") + orbi::os::libraryExtension();
        error = wrapper->loadSdkLibrary(sdkLibrary.c_str());
        if (error != 0) {
            return nullptr;
        }
        runtimeHandle = openAppletImage(deliverable);
        if (runtimeHandle == nullptr) {
            error = ERR_INIT_FAILED;
            return nullptr;
        }
        error = wrapper->initSdkHandle(deliverable.hapFileName, boardIndex, runtimeHandle, flags);
        if (error != 0) {
            morvik_release(runtimeHandle);
            return nullptr;
        }
        wrapper->setBoardAndApplet(boardIndex, runtimeHandle);
        runtimeHandle = nullptr;
        wrapper->learnDesignRegisters();
        wrapper->initParameterRegistry();
        wrapper->resolveDesignParameterIds();
        wrapper->buildParameterInfo();
        wrapper->readDesignInfo();
        if ((flags & 1) == 0) {
            wrapper->applyDefaultParameters();
        }
        return wrapper.release();
    } catch (...) {
        // Nothing half-started survives: the board handle goes back to the SDK library, the
        // runtime handle is released (by the wrapper once it holds it), the wrapper is deleted on
        // the way out.
        error = errorCodeOfCurrentException();
        if (error >= 0) {
            error = ERR_INTERNAL;
        }
        if (runtimeHandle != nullptr) {
            morvik_release(runtimeHandle);
        }
        if (wrapper != nullptr) {
            try {
                wrapper->freeSdkHandle();
            } catch (...) {
            }
        }
        return nullptr;
    }
}
