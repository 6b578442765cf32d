// The abstract base of every applet wrapper: one per opened board, created by Std_entry and
// deleted through Fg_FreeGrabber. It holds what every applet needs whatever its design (the bound
// SDK library, the board and runtime handles, the parameter-information table, the last error)
// and declares the operations through which the exports reach the applet model.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/parameter_info.h"
#include "framework/sdk_functions.h"

namespace orbi::tools::logging {
class Logger;
}

class Fg_ConfigFileParser;

// Event masks are 64 bits wide, one bit per runtime event index; an event at a later index has no
// mask and is left out.
constexpr std::int32_t maxDesignEvents = 64;
struct FgZoWrapperPrivate;

// The look-ups store it without the parameter lock, so it is atomic; no order with other data is
// promised, only an untorn value.
class LastErrorHolder {
public:
    std::int32_t set(std::int32_t code) {
        value.store(code, std::memory_order_relaxed);
        return code;
    }
    std::int32_t get() const { return value.load(std::memory_order_relaxed); }

private:
    std::atomic<std::int32_t> value{0};
};

// Process-wide memory of the last successful board initialisation, shared by every wrapper of the
// library: a non-zero argument is stored and returned; 0 returns the stored value.
std::int32_t rememberedBoardIndex(std::int32_t boardIndex);
void* rememberedAppletHandle(void* appletHandle);
// Start-up stores both, board index 0 included; freeing the board forgets them again when they
// are still its own, so that no released runtime handle is handed out.
void rememberInitialisation(std::int32_t boardIndex, void* appletHandle);
void forgetInitialisation(void* appletHandle);

class FgZoWrapper {
public:
    explicit FgZoWrapper(std::int32_t portCount);
    FgZoWrapper(const FgZoWrapper&) = delete;
    FgZoWrapper& operator=(const FgZoWrapper&) = delete;

    // The order of these operations is the order of the wrapper's table of virtual functions.
    virtual orbi::tools::logging::Logger* logger();
    virtual bool loadParameters(Fg_ConfigFileParser* parser) = 0;
    virtual void saveParameters(Fg_ConfigFileParser* parser) = 0;
    virtual std::int32_t processChannelToDma(std::int32_t channel) = 0;
    virtual std::int32_t mapDmaToFormat(std::int32_t dmaIndex) = 0;
    virtual std::int32_t setDmaAlignment(std::int32_t dmaIndex, std::int32_t alignment) = 0;
    virtual std::int32_t getDmaAlignment(std::int32_t dmaIndex) = 0;
    virtual ~FgZoWrapper();
    virtual void buildParameterInfo() = 0;
    virtual std::int32_t setParameterWithType(std::int32_t id, const void* value, std::uint32_t dmaIndex,
                                              std::int32_t valueType) = 0;
    virtual std::int32_t getParameterWithType(std::int32_t id, void* value, std::uint32_t dmaIndex,
                                              std::int32_t valueType) = 0;
    virtual std::int32_t freeParameterStringWithType(std::int32_t id, char* text, std::uint32_t dmaIndex,
                                                     std::int32_t valueType) = 0;
    virtual std::int32_t getParameterIdByName(const char* name) = 0;
    virtual const char* getParameterName(std::int32_t index) = 0;
    virtual std::int32_t getParameterId(std::int32_t index) = 0;
    virtual std::int32_t getNrOfParameter() = 0;
    // Configuration files and GenApi XML; the handle arguments are not used.
    virtual std::int32_t saveConfig(void* sdkHandle, const char* fileName);
    virtual std::int32_t loadConfig(void* sdkHandle, const char* fileName);
    virtual std::int32_t getParameterInfoXML(void* exportHandle, std::int32_t port, char* buffer,
                                             std::uint32_t* size);
    // Shading: no applet supports it.
    virtual void* allocShading(std::int32_t, std::int32_t);
    virtual std::int32_t freeShading(void* shading);
    virtual std::int32_t setSubValueLine(std::int32_t, std::int32_t, std::int32_t, float);
    virtual std::int32_t setMultValueLine(std::int32_t, std::int32_t, std::int32_t, float);
    virtual std::int32_t setFixedPatternNoiseLine(std::int32_t, std::int32_t, std::int32_t, std::int32_t);
    virtual std::int32_t getMaxLine(std::int32_t);
    virtual std::int32_t getShadingAccess(std::int32_t);
    virtual std::int32_t freeShadingAccess(std::int32_t);
    virtual std::int32_t writeActLine(std::int32_t, std::int32_t);
    // Base bodies ask the applet runtime's event list; applets answer from their registry.
    virtual std::uint64_t getEventMask(const char* name);
    virtual const char* getEventName(std::uint64_t mask);
    virtual const char* getVendorName() = 0;
    virtual const char* getAppletName() = 0;
    virtual const char* getVersion() = 0;
    virtual std::int32_t getLoadAppletId() = 0;

    // Binding and start-up, called by Std_entry only, in this order.
    std::int32_t loadSdkLibrary(const char* fileName);
    std::int32_t initSdkHandle(const char* hapFileName, std::int32_t boardIndex, void* runtimeHandle,
                               std::int32_t flags);
    void setBoardAndApplet(std::int32_t boardIndex, void* runtimeHandle);
    // Hands the board handle back through the SDK library's Fg_FreeGrabber when both exist and
    // forgets it; the SDK library's result, or 0 when it was not called.
    std::int32_t freeSdkHandle();

    // Call-throughs with the SDK board handle first; the SDK library's result unchanged, but that
    // the id look-up throws std::bad_alloc when the SDK library ran out of memory.
    std::int32_t sdkGetParameterIdByName(const char* path);
    std::int32_t sdkGetParameterWithType(std::int32_t id, void* value, std::uint32_t dmaIndex,
                                         std::int32_t valueType);
    std::int32_t sdkSetParameterWithType(std::int32_t id, const void* value, std::uint32_t dmaIndex,
                                         std::int32_t valueType);
    std::int32_t sdkFreeParameterStringWithType(std::int32_t id, char* text, std::uint32_t dmaIndex,
                                                std::int32_t valueType);
    ParameterInfoNode* sdkGetParameterInfo();
    // -12 without the function or the board handle.
    std::int32_t sdkGetLastErrorNumber();

    std::int32_t setLastError(std::int32_t code);
    std::int32_t lastErrorCode() const;
    LastErrorHolder& lastErrorHolder();
    FgFunctionTable& functionTable();
    void* sdkHandle() const;
    std::int32_t boardIndex() const;
    void* appletHandle() const;
    ParameterInfoTable& parameterInfoTable();
    // Newest top-level node of the port, or null.
    ParameterInfoNode* getParameterInfo(std::int32_t port);
    bool directRegisterAccessEnabled() const { return enableDirectRegisterAccess; }

    // Builds and logs "thread-id=<id>|" + text() only when the wrapper's logger takes the level.
    template <typename TextBuilder>
    void logAt(std::uint32_t level, TextBuilder text) {
        if (loggerTakes(level)) {
            writeLog(level, text());
        }
    }

protected:
    // The logger of that name, asked for once and kept in slot; safe when several threads log first
    // at the same time.
    static orbi::tools::logging::Logger* cachedLogger(std::atomic<orbi::tools::logging::Logger*>& slot,
                                                      const char* name);

    std::atomic<orbi::tools::logging::Logger*> wrapperLogger{nullptr};
    std::unique_ptr<FgZoWrapperPrivate> privateState;
    ParameterNodeIndex nodeIndex;
    bool enableDirectRegisterAccess = false;

private:
    bool loggerTakes(std::uint32_t level);
    void writeLog(std::uint32_t level, const std::string& text);
};
