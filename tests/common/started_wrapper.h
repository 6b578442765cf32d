// A deliverable's wrapper built in this program and started on the simulated board in the steps of
// Std_entry, for tests that look at what start-up left in it or replace one of its seams. The
// object is this program's own, so its members are where this program's compiler put them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/applet_wrapper.h"
#include "sim/morvik/morvik.h"
#include "support/platform/os.h"
#include "tests/common/temp_dir.h"

namespace orbi::test {

template <typename Wrapper>
class StartedWrapper {
public:
    // Flags as Std_entry's (1 skips the start-up defaults). The applet image is the deliverable's
    // own unless one is given.
    template <typename Definition>
    StartedWrapper(const Definition& definition, std::uint32_t boardIndex, std::int32_t flags,
                   const std::string& image = {})
        : wrapper_(std::make_unique<Wrapper>(1, definition)) {
        AppletWrapper& w = *wrapper_;
        const std::string sdk =
            (outputDirectory() / (std::string("tavrin5") + os::libraryExtension())).string();
        error_ = w.loadSdkLibrary(sdk.c_str());
        if (error_ != 0) return;
        void* runtime = image.empty()
                            ? morvik_openImage(definition.appletImage.data,
                                               static_cast<std::uint32_t>(definition.appletImage.size), 1)
                            : morvik_openImage(image.data(), static_cast<std::uint32_t>(image.size()), 1);
        if (runtime == nullptr) {
            error_ = -1;
            return;
        }
        error_ = w.initSdkHandle(definition.core.hapFileName, boardIndex, runtime, flags);
        if (error_ != 0) {
            morvik_release(runtime);
            return;
        }
        w.setBoardAndApplet(boardIndex, runtime);
        bound_ = true;
        try {
            w.learnDesignRegisters();
            w.initParameterRegistry();
            w.resolveDesignParameterIds();
            w.buildParameterInfo();
            w.readDesignInfo();
            if ((flags & 1) == 0) w.applyDefaultParameters();
        } catch (std::int32_t code) {
            error_ = code;
        }
    }
    ~StartedWrapper() {
        if (bound_) wrapper_->freeSdkHandle();
    }
    StartedWrapper(const StartedWrapper&) = delete;
    StartedWrapper& operator=(const StartedWrapper&) = delete;

    // 0 once started; else the code that stopped it.
    std::int32_t error() const { return error_; }
    Wrapper& operator*() { return *wrapper_; }
    Wrapper* operator->() { return wrapper_.get(); }

private:
    std::unique_ptr<Wrapper> wrapper_;
    std::int32_t error_ = 0;
    bool bound_ = false;
};

}  // namespace orbi::test
