// The part of every applet's wrapper that is the same in all deliverables: typed parameter access
// over the three id spaces, the give-back of handed-out strings, the look-ups by name, list index
// and event, and the DMA operations no applet supports. The applet model derives from it and
// supplies its start-up steps and its get and set dispatchers.
#pragma once

#include <cstdint>

#include "framework/design_registers.h"
#include "framework/fg_zo_wrapper.h"
#include "framework/handed_out_strings.h"
#include "framework/parameter_registry.h"
#include "support/locks.h"

// SDK parameter ids above these address the other two id spaces.
constexpr std::int32_t DIRECT_REGISTER_ID_BASE = 1000000;
constexpr std::int32_t DIRECT_PARAMETER_ID_BASE = 2000000;

// The SDK library's own parameters that an applet reads through the SDK library and whose
// strings go back to it (FG_APC_STOP_TIMEOUT, FG_NR_OF_DMAS, FG_NR_OF_CAMS, FG_NR_OF_PROCESSES,
// FG_DMA_PORT, FG_CAM_PORT, FG_TRANSFER_LEN).
bool isSdkLibraryParameter(std::int32_t id);

// A design id from the SDK library's look-up by path: ids below 1 mean the design lacks the path.
inline bool designIdFound(std::int32_t designId) {
    return designId >= 1;
}

// True when the environment variable holds "yes", "true", "on" or "1" in any case.
bool environmentSwitchOn(const char* name);

class AppletWrapper : public FgZoWrapper {
public:
    explicit AppletWrapper(std::int32_t portCount);
    // Destroying the wrapper while its parameter lock is held is a programming error and ends the
    // process, as no caller could handle it.
    ~AppletWrapper() noexcept override;

    // Start-up steps that Std_entry runs once the board handle exists, in this order (the
    // parameter-information tree is built between the second and the third). Failures other than
    // exhausted resources stay inside them.
    virtual void initParameterRegistry() = 0;
    virtual void resolveDesignParameterIds() = 0;
    virtual void readDesignInfo() = 0;
    virtual void applyDefaultParameters() = 0;
    // Called by Std_entry once the runtime handle is stored: with direct register access, the
    // width and access of every register are learnt here, so register access asks no one but the
    // hardware.
    void learnDesignRegisters();

    std::int32_t processChannelToDma(std::int32_t channel) override;
    std::int32_t mapDmaToFormat(std::int32_t dmaIndex) override;
    std::int32_t setDmaAlignment(std::int32_t dmaIndex, std::int32_t alignment) override;
    std::int32_t getDmaAlignment(std::int32_t dmaIndex) override;

    std::int32_t setParameterWithType(std::int32_t id, const void* value, std::uint32_t dmaIndex,
                                      std::int32_t valueType) override;
    std::int32_t getParameterWithType(std::int32_t id, void* value, std::uint32_t dmaIndex,
                                      std::int32_t valueType) override;
    std::int32_t freeParameterStringWithType(std::int32_t id, char* text, std::uint32_t dmaIndex,
                                             std::int32_t valueType) override;

    std::int32_t getParameterIdByName(const char* name) override;
    const char* getParameterName(std::int32_t index) override;
    std::int32_t getParameterId(std::int32_t index) override;
    std::int32_t getNrOfParameter() override;
    std::uint64_t getEventMask(const char* name) override;
    const char* getEventName(std::uint64_t mask) override;

    // The process that serves a DMA index; throws ERR_INVALID_ARGUMENT for an index it lacks.
    std::int32_t processOfDmaIndex(std::uint32_t dmaIndex) const;

    const ParameterRegistry& parameterRegistry() const { return registry; }
    std::size_t handedOutStringCount() const { return handedOutStrings.size(); }

    // The applet's own SDK parameters, called with the parameter lock held and a value pointer
    // that is not null; failures are thrown as integer error codes.
    virtual void setSdkParameter(std::int32_t id, const void* value, std::uint32_t dmaIndex,
                                 std::int32_t valueType) = 0;
    virtual void getSdkParameter(std::int32_t id, void* value, std::uint32_t dmaIndex,
                                 std::int32_t valueType) = 0;
    // A design parameter written directly by its id went through, with the parameter lock held. A
    // design parameter has one value whatever DMA index wrote it: every applet has the one process.
    virtual void designParameterWritten(std::int32_t /*id*/, const void* /*value*/,
                                        std::int32_t /*valueType*/) {}

protected:
    // For a string read with VALUE_TYPE_STRING_ALLOCATED: hands out a copy of the text and stores
    // its address in the caller's pointer variable.
    void handOutString(const char* text, void* callerPointer);

    orbi::templates::platform::CriticalSection parameterLock;
    HandedOutStrings handedOutStrings;
    ParameterRegistry registry;
    DesignRegisterTable designRegisters;

private:
    std::int32_t routeSet(std::int32_t id, const void* value, std::uint32_t dmaIndex, std::int32_t valueType);
    std::int32_t routeGet(std::int32_t id, void* value, std::uint32_t dmaIndex, std::int32_t valueType);
    std::int32_t writeRegister(std::int32_t id, const void* value, std::int32_t valueType);
    std::int32_t readRegister(std::int32_t id, void* value, std::int32_t valueType);
};
