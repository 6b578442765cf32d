/*
 * Implements the design-independent half of every applet wrapper: loading and binding the SDK
 * library, initialising and freeing the SDK board handle, forwarding typed parameter calls with
 * that handle, and answering the shading and event operations. Std_entry runs loadSdkLibrary,
 * initSdkHandle and setBoardAndApplet in turn, and the sdk* call-throughs carry a null board
 * handle until initSdkHandle has succeeded. A process-wide record keeps the board index and
 * runtime handle of the last successful initialisation under one mutex, and the wrapper that set
 * it clears it again when its private state is destroyed. Failure paths store their code in the
 * private state's last error and return the same code.
 */
#include "framework/fg_zo_wrapper.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <new>

#include "framework/error_codes.h"
#include "framework/fg_zo_wrapper_private.h"
#include "framework/runtime_imports.h"
#include "support/logging.h"
#include "support/platform/os.h"

namespace {

// Process-wide: calls of Std_entry and Fg_FreeGrabber for different boards may come from
// different threads; index and handle change together.
struct LastInitialisation {
    // Guards both fields together, so a reader never pairs the index of one initialisation with
    // the handle of another.
    std::mutex lock;
    std::int32_t boardIndex = 0;
    void* appletHandle = nullptr;
};

// A function-local static is built on first use, in a thread-safe way, whichever export reaches it
// first.
LastInitialisation& lastInitialisation() {
    static LastInitialisation last;
    return last;
}

template <typename Function>
void bindSymbol(void* library, Function& entry, const char* name) {
    // The entry takes whatever findSymbol answers; every caller below checks the pointer for null
    // before calling through it.
    entry = reinterpret_cast<Function>(orbi::os::findSymbol(library, name));
}

void bindFunctionTable(void* library, FgFunctionTable& table) {
// ORBI_SDK_FUNCTIONS applies ORBI_BIND once per listed function and binds table.<name> to the
// exported symbol of the same spelling; the type and need columns are not used here.
#define ORBI_BIND(name, type, need) bindSymbol(library, table.name, #name);
    ORBI_SDK_FUNCTIONS(ORBI_BIND)
#undef ORBI_BIND
}

}  // namespace

// Zero cannot be stored through this call, so it acts as a query: after rememberedBoardIndex(2), a
// call with 0 returns 2.
std::int32_t rememberedBoardIndex(std::int32_t boardIndex) {
    LastInitialisation& last = lastInitialisation();
    std::lock_guard<std::mutex> guard(last.lock);
    if (boardIndex != 0) last.boardIndex = boardIndex;
    return last.boardIndex;
}

void* rememberedAppletHandle(void* appletHandle) {
    LastInitialisation& last = lastInitialisation();
    std::lock_guard<std::mutex> guard(last.lock);
    if (appletHandle != nullptr) last.appletHandle = appletHandle;
    return last.appletHandle;
}

// Unlike the two calls above, this stores both values unconditionally, so board index 0 can
// replace an earlier non-zero index.
void rememberInitialisation(std::int32_t boardIndex, void* appletHandle) {
    LastInitialisation& last = lastInitialisation();
    std::lock_guard<std::mutex> guard(last.lock);
    last.boardIndex = boardIndex;
    last.appletHandle = appletHandle;
}

void forgetInitialisation(void* appletHandle) {
    LastInitialisation& last = lastInitialisation();
    std::lock_guard<std::mutex> guard(last.lock);
    // A wrapper freed after a newer board was initialised finds another handle here and leaves the
    // newer record alone; null never matches.
    if (appletHandle == nullptr || last.appletHandle != appletHandle) return;
    last.boardIndex = 0;
    last.appletHandle = nullptr;
}

FgZoWrapperPrivate::FgZoWrapperPrivate(std::int32_t portCount)
    : functions(new FgFunctionTable), parameterInfo(new ParameterInfoTable(portCount)) {}

FgZoWrapperPrivate::~FgZoWrapperPrivate() {
    if (sdkLibrary != nullptr) {
        orbi::os::freeLibrary(sdkLibrary);
    }
    // The handle leaves the process-wide record before morvik_release, so rememberedAppletHandle
    // cannot hand out a handle that has already been released.
    if (appletHandle != nullptr) {
        forgetInitialisation(appletHandle);
        morvik_release(appletHandle);
    }
}

FgZoWrapper::FgZoWrapper(std::int32_t portCount) : privateState(new FgZoWrapperPrivate(portCount)) {}

FgZoWrapper::~FgZoWrapper() {
    // The private state goes first: it unloads the SDK library and releases the runtime handle,
    // and nodeIndex is cleared only after that.
    privateState.reset();
    nodeIndex.clear();
}

orbi::tools::logging::Logger* FgZoWrapper::cachedLogger(std::atomic<orbi::tools::logging::Logger*>& slot,
                                                        const char* name) {
    // The acquire load pairs with the release store below, so a thread that sees the pointer also
    // sees the logger it points to.
    orbi::tools::logging::Logger* known = slot.load(std::memory_order_acquire);
    if (known == nullptr) {
        // The service answers the same logger for the same name, so a second thread that gets
        // here as well stores the same pointer.
        known = orbi::tools::logging::Logging::getLogger(name);
        slot.store(known, std::memory_order_release);
    }
    return known;
}

orbi::tools::logging::Logger* FgZoWrapper::logger() {
    return cachedLogger(wrapperLogger, "orbi.wrapper.FgZoWrapper");
}

bool FgZoWrapper::loggerTakes(std::uint32_t level) {
    // With no logger this answers false, so logAt builds no text; writeLog does not check for null
    // and is reached only after this test.
    orbi::tools::logging::Logger* target = logger();
    return target != nullptr && target->isEnabled(level);
}

void FgZoWrapper::writeLog(std::uint32_t level, const std::string& text) {
    // For thread 7 and text "x" the line is "thread-id=7|x".
    const std::string line = "thread-id=" + std::to_string(orbi::os::currentThreadId()) + "|" + text;
    logger()->log(level, line.c_str(), 0, 0);
}

std::int32_t FgZoWrapper::loadSdkLibrary(const char* fileName) {
    std::uint32_t systemCode = 0;
    std::string systemText;
    privateState->sdkLibrary = orbi::os::loadLibrary(fileName, &systemCode, &systemText);
    if (privateState->sdkLibrary == nullptr) {
        logAt(6, [&] { return "error opening dll '" + std::string(fileName) + "'"; });
        // Stores ERR_INTERNAL as the last error and returns it; no function of the table has been
        // bound at this point.
        return setLastError(ERR_INTERNAL);
    }
    bindFunctionTable(privateState->sdkLibrary, *privateState->functions);
    // Bound into the private state rather than the function table; sdkGetParameterIdByName reads
    // it from there.
    bindSymbol(privateState->sdkLibrary, privateState->Fg_getParameterIdByName, "Fg_getParameterIdByName");
    return 0;
}

std::int32_t FgZoWrapper::initSdkHandle(const char* hapFileName, std::int32_t boardIndex, void* runtimeHandle,
                                        std::int32_t flags) {
    FgZoWrapperPrivate& state = *privateState;
    void* library = state.sdkLibrary;
    // Without a loaded library both init pointers keep their null defaults, so the check below
    // fails with ERR_INTERNAL.
    if (library != nullptr) {
        bindSymbol(library, state.Fg_InitHandleSlaveAware, "Fg_InitHandleSlaveAware");
        bindSymbol(library, state.Fg_InitHandle, "Fg_InitHandle");
        // This second binding is needed because it is called with a null handle after a failed
        // initialisation, when no board handle exists yet.
        bindSymbol(library, state.Fg_getLastErrorNumber, "Fg_getLastErrorNumber");
    }
    if (state.Fg_InitHandleSlaveAware == nullptr && state.Fg_InitHandle == nullptr) {
        logAt(6, [] {
            return std::string("cannot resolve function 'Fg_InitHandle' and/or 'Fg_InitHandleSlaveAware'");
        });
        return setLastError(ERR_INTERNAL);
    }
    // The slave-aware variant is preferred; only it receives flags, so flags are dropped when the
    // library offers just Fg_InitHandle.
    const bool slaveAware = state.Fg_InitHandleSlaveAware != nullptr;
    state.sdkHandle = slaveAware
                          ? state.Fg_InitHandleSlaveAware(hapFileName, boardIndex, runtimeHandle, flags)
                          : state.Fg_InitHandle(hapFileName, boardIndex, runtimeHandle);
    if (state.sdkHandle != nullptr) {
        // Only a successful initialisation is remembered, board index 0 included.
        rememberInitialisation(boardIndex, runtimeHandle);
        return 0;
    }
    logAt(5, [&] {
        return std::string("error calling '") + (slaveAware ? "Fg_InitHandleSlaveAware" : "Fg_InitHandle") +
               "' (hapName = '" + hapFileName + "')";
    });
    std::int32_t code = state.Fg_getLastErrorNumber != nullptr ? state.Fg_getLastErrorNumber(nullptr) : 0;
    // A failed initialisation stays a failure even when the SDK library has no error number for it,
    // or answers one that is not negative.
    if (code >= 0) {
        // For example, an SDK answer of 0 becomes ERR_INIT_FAILED, while -5 is kept as it is.
        code = ERR_INIT_FAILED;
    }
    return setLastError(code);
}

// Only stores both values; the runtime handle is released by the private state's destructor from
// now on, and the process-wide record is not touched.
void FgZoWrapper::setBoardAndApplet(std::int32_t boardIndex, void* runtimeHandle) {
    privateState->boardIndex = boardIndex;
    privateState->appletHandle = runtimeHandle;
}

std::int32_t FgZoWrapper::freeSdkHandle() {
    void* handle = privateState->sdkHandle;
    Fg_FreeGrabber_t freeGrabber = privateState->functions->Fg_FreeGrabber;
    if (handle == nullptr || freeGrabber == nullptr) {
        return 0;
    }
    // Cleared before the call, so a second freeSdkHandle returns 0 instead of handing the same
    // handle to Fg_FreeGrabber again, even when the first call failed.
    privateState->sdkHandle = nullptr;
    return freeGrabber(handle);
}

// The SDK library must provide the typed calls, the id look-up and its parameter tree; a library
// without one of them answers ERR_INTERNAL at the first use instead of a call through null.
std::int32_t FgZoWrapper::sdkGetParameterIdByName(const char* path) {
    Fg_getParameterIdByName_t function = privateState->Fg_getParameterIdByName;
    // A missing look-up yields ERR_INTERNAL in place of an id, so callers see an error code
    // through the same return value.
    const std::int32_t id = function != nullptr ? function(privateState->sdkHandle, path) : ERR_INTERNAL;
    // Not an answer about the path: taken for "the design lacks it", it would start a wrapper
    // without the ids it needs.
    if (id == ERR_NOT_ENOUGH_MEMORY) throw std::bad_alloc();
    return id;
}

std::int32_t FgZoWrapper::sdkGetParameterWithType(std::int32_t id, void* value, std::uint32_t dmaIndex,
                                                  std::int32_t valueType) {
    Fg_getParameterWithType_t function = privateState->functions->Fg_getParameterWithType;
    return function != nullptr ? function(privateState->sdkHandle, id, value, dmaIndex, valueType)
                               : ERR_INTERNAL;
}

std::int32_t FgZoWrapper::sdkSetParameterWithType(std::int32_t id, const void* value, std::uint32_t dmaIndex,
                                                  std::int32_t valueType) {
    Fg_setParameterWithType_t function = privateState->functions->Fg_setParameterWithType;
    return function != nullptr ? function(privateState->sdkHandle, id, value, dmaIndex, valueType)
                               : ERR_INTERNAL;
}

std::int32_t FgZoWrapper::sdkFreeParameterStringWithType(std::int32_t id, char* text, std::uint32_t dmaIndex,
                                                         std::int32_t valueType) {
    Fg_freeParameterStringWithType_t function = privateState->functions->Fg_freeParameterStringWithType;
    return function != nullptr ? function(privateState->sdkHandle, id, text, dmaIndex, valueType)
                               : ERR_INTERNAL;
}

ParameterInfoNode* FgZoWrapper::sdkGetParameterInfo() {
    Fg_getParameterInfo_t function = privateState->functions->Fg_getParameterInfo;
    // Always asks for port 0; getParameterInfo(port) below answers from the wrapper's own table
    // instead.
    return function != nullptr ? function(privateState->sdkHandle, 0) : nullptr;
}

std::int32_t FgZoWrapper::sdkGetLastErrorNumber() {
    Fg_getLastErrorNumber_t function = privateState->functions->Fg_getLastErrorNumber;
    // Without a board handle the SDK library is not asked at all, unlike the failure path of
    // initSdkHandle, which asks with null.
    if (function == nullptr || privateState->sdkHandle == nullptr) {
        return ERR_NOT_AVAILABLE;
    }
    return function(privateState->sdkHandle);
}

std::int32_t FgZoWrapper::setLastError(std::int32_t code) {
    // Returns the code, so failure paths can end with return setLastError(code).
    return privateState->lastError.set(code);
}

std::int32_t FgZoWrapper::lastErrorCode() const {
    return privateState->lastError.get();
}

LastErrorHolder& FgZoWrapper::lastErrorHolder() {
    return privateState->lastError;
}

FgFunctionTable& FgZoWrapper::functionTable() {
    return *privateState->functions;
}

void* FgZoWrapper::sdkHandle() const {
    return privateState->sdkHandle;
}

std::int32_t FgZoWrapper::boardIndex() const {
    return privateState->boardIndex;
}

void* FgZoWrapper::appletHandle() const {
    return privateState->appletHandle;
}

ParameterInfoTable& FgZoWrapper::parameterInfoTable() {
    return *privateState->parameterInfo;
}

ParameterInfoNode* FgZoWrapper::getParameterInfo(std::int32_t port) {
    return privateState->parameterInfo->topLevel(port);
}

void* FgZoWrapper::allocShading(std::int32_t, std::int32_t) {
    return nullptr;
}

std::int32_t FgZoWrapper::freeShading(void*) {
    return ERR_NOT_IMPLEMENTED;
}

std::int32_t FgZoWrapper::setSubValueLine(std::int32_t, std::int32_t, std::int32_t, float) {
    return ERR_NOT_IMPLEMENTED;
}

std::int32_t FgZoWrapper::setMultValueLine(std::int32_t, std::int32_t, std::int32_t, float) {
    return ERR_NOT_IMPLEMENTED;
}

std::int32_t FgZoWrapper::setFixedPatternNoiseLine(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
    return ERR_NOT_IMPLEMENTED;
}

std::int32_t FgZoWrapper::getMaxLine(std::int32_t) {
    return ERR_NOT_IMPLEMENTED;
}

std::int32_t FgZoWrapper::getShadingAccess(std::int32_t) {
    return ERR_NOT_IMPLEMENTED;
}

std::int32_t FgZoWrapper::freeShadingAccess(std::int32_t) {
    return ERR_NOT_IMPLEMENTED;
}

std::int32_t FgZoWrapper::writeActLine(std::int32_t, std::int32_t) {
    return ERR_NOT_IMPLEMENTED;
}

namespace {

// The name of the design event at an index, or null when the runtime lists none there.
const char* designEventName(void* appletHandle, std::int32_t index) {
    const DesignEventRecord* record = morvik_eventByIndex(appletHandle, index);
    return record != nullptr ? record->name : nullptr;
}

}  // namespace

// A null name answers 0, the same as a name the runtime does not list.
std::uint64_t FgZoWrapper::getEventMask(const char* name) {
    if (name == nullptr) {
        return 0;
    }
    // A linear search from index 0: when two events share a name, the lower index wins; a name at
    // index 5 yields 1 << 5 = 32.
    for (std::int32_t index = 0; index < maxDesignEvents; ++index) {
        const char* eventName = designEventName(appletHandle(), index);
        if (eventName != nullptr && std::strcmp(eventName, name) == 0) {
            return std::uint64_t{1} << index;
        }
    }
    return 0;
}

const char* FgZoWrapper::getEventName(std::uint64_t mask) {
    for (std::int32_t index = 0; index < maxDesignEvents; ++index) {
        // The loop bound keeps the shift below 64 bits, so the shift is defined; only a single-bit
        // mask can equal one of these values.
        if (mask == (std::uint64_t{1} << index)) {
            return designEventName(appletHandle(), index);
        }
    }
    return nullptr;
}
