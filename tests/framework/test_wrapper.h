// An applet wrapper without a board: its dispatchers record what reaches them, and the SDK
// functions of the typed calls can be replaced by recording fakes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/applet_wrapper.h"

// One entry per dispatcher call: set is true for setSdkParameter and false for getSdkParameter,
// followed by the call's arguments.
struct DispatchedCall {
    bool set;
    std::int32_t id;
    std::uint32_t dmaIndex;
    std::int32_t valueType;
};

class TestWrapper : public AppletWrapper {
public:
    TestWrapper() : AppletWrapper(1) {}

    // Runs inside the dispatchers after the call is recorded; may throw.
    std::function<void(std::int32_t id, void* value)> onDispatch;
    // Runs first in the event look-ups and the GenApi XML export; may throw.
    std::function<void()> onLookUp;
    // Filled in order of arrival. The wrapper never clears it.
    std::vector<DispatchedCall> calls;
    // When a test points this at a flag, the destructor sets the flag to true. The flag must
    // outlive the wrapper.
    bool* destroyed = nullptr;

    ~TestWrapper() override {
        if (destroyed != nullptr) {
            *destroyed = true;
        }
    }

    // The next four methods expose protected base members so tests can reach them.
    void enableRegisters(bool on) { enableDirectRegisterAccess = on; }
    ParameterRegistry& mutableRegistry() { return registry; }
    void handOut(const char* text, char** out) { handOutString(text, out); }
    orbi::templates::platform::CriticalSection& lock() { return parameterLock; }

    // The start-up hooks do nothing, so no registry, ids, design info or defaults are built.
    // loadParameters reports success without reading the parser.
    void initParameterRegistry() override {}
    void resolveDesignParameterIds() override {}
    void readDesignInfo() override {}
    void applyDefaultParameters() override {}
    void buildParameterInfo() override {}
    bool loadParameters(Fg_ConfigFileParser*) override { return true; }
    void saveParameters(Fg_ConfigFileParser*) override {}
    const char* getVendorName() override { return "Orbisk GmbH"; }
    const char* getAppletName() override { return "TestApplet"; }
    const char* getVersion() override { return "2.5"; }
    std::int32_t getLoadAppletId() override { return 0; }

    // Each look-up runs onLookUp before the base method. If the hook throws, the base is never
    // reached, which lets tests check how callers handle a throwing look-up.
    std::uint64_t getEventMask(const char* name) override {
        lookingUp();
        return AppletWrapper::getEventMask(name);
    }
    const char* getEventName(std::uint64_t mask) override {
        lookingUp();
        return AppletWrapper::getEventName(mask);
    }
    std::int32_t getParameterInfoXML(void* exportHandle, std::int32_t port, char* buffer,
                                     std::uint32_t* size) override {
        lookingUp();
        return AppletWrapper::getParameterInfoXML(exportHandle, port, buffer, size);
    }

    void setSdkParameter(std::int32_t id, const void* value, std::uint32_t dmaIndex,
                         std::int32_t valueType) override {
        // The call is recorded before the hook runs, so a throwing hook still leaves it in calls.
        // The const_cast is needed because the hook takes a non-const pointer.
        calls.push_back({true, id, dmaIndex, valueType});
        if (onDispatch) {
            onDispatch(id, const_cast<void*>(value));
        }
    }
    void getSdkParameter(std::int32_t id, void* value, std::uint32_t dmaIndex,
                         std::int32_t valueType) override {
        calls.push_back({false, id, dmaIndex, valueType});
        if (onDispatch) {
            onDispatch(id, value);
        }
    }

private:
    void lookingUp() {
        if (onLookUp) {
            onLookUp();
        }
    }
};

// What the fake SDK functions saw last; reset by each test fixture.
struct SdkCall {
    // count grows with every call to any of the three fakes. result is what each fake returns, so
    // a test sets it to make the SDK fail.
    int count = 0;
    std::int32_t id = 0;
    const void* value = nullptr;
    std::uint32_t dmaIndex = 0;
    std::int32_t valueType = 0;
    std::int32_t result = 0;
};

// A function-local static: one record shared by every fake and test, created on first use.
inline SdkCall& sdkCall() {
    static SdkCall call;
    return call;
}

extern "C" {
// extern "C" gives C linkage for the function table's entries. Each fake records all of its
// arguments and returns the preset result.
inline std::int32_t fakeSetWithType(void*, std::int32_t id, const void* value, std::uint32_t dmaIndex,
                                    std::int32_t valueType) {
    SdkCall& call = sdkCall();
    ++call.count;
    call.id = id;
    call.value = value;
    call.dmaIndex = dmaIndex;
    call.valueType = valueType;
    return call.result;
}
// The get and free fakes forward to the set fake, so all three update the same record. sdkCall
// alone therefore cannot tell which of the three ran.
inline std::int32_t fakeGetWithType(void* handle, std::int32_t id, void* value, std::uint32_t dmaIndex,
                                    std::int32_t valueType) {
    return fakeSetWithType(handle, id, value, dmaIndex, valueType);
}
inline std::int32_t fakeFreeString(void* handle, std::int32_t id, char* text, std::uint32_t dmaIndex,
                                   std::int32_t valueType) {
    return fakeSetWithType(handle, id, text, dmaIndex, valueType);
}
}

// Clears the shared record first, then replaces three entries of the wrapper's function table. All
// other entries are left untouched.
inline void plugFakeSdk(FgZoWrapper& wrapper) {
    sdkCall() = SdkCall{};
    wrapper.functionTable().Fg_setParameterWithType = fakeSetWithType;
    wrapper.functionTable().Fg_getParameterWithType = fakeGetWithType;
    wrapper.functionTable().Fg_freeParameterStringWithType = fakeFreeString;
}
