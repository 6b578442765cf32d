// A small applet model on the framework's real interfaces: a few SDK parameters of each form
// (32-bit, double, read-only, string, array), each backed by one design parameter.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>

#include "framework/applet_wrapper.h"

enum class ProbeForm { Int32, Double, String, UInt32Array };

struct ProbeParameter {
    const char* name;
    std::int32_t id;
    ProbeForm form;
    bool writable;
    const char* designPath;
};

struct ProbeEvent {
    const char* sdkName;
    const char* designPath;
};

constexpr std::uint32_t PROBE_TABLE_SIZE = 16;
constexpr std::int32_t PROBE_DEFAULT_WIDTH = 640;
// The design parameter that the probe exposes directly as "DZOA_" + path.
constexpr const char* PROBE_DIRECT_PATH = "Device1_Process0_Probe_Wide";
// Environment variable naming the start-up step (initParameterRegistry, resolveDesignParameterIds,
// buildParameterInfo, readDesignInfo or applyDefaultParameters) that throws std::bad_alloc, so
// that tests can reach Std_entry's clean-up after exhausted memory.
constexpr const char* PROBE_OUT_OF_MEMORY_STEP = "PROBE_OUT_OF_MEMORY_IN";

class ProbeWrapper : public AppletWrapper {
public:
    explicit ProbeWrapper(std::int32_t portCount);

    orbi::tools::logging::Logger* logger() override;
    bool loadParameters(Fg_ConfigFileParser* parser) override;
    void saveParameters(Fg_ConfigFileParser* parser) override;
    void buildParameterInfo() override;
    const char* getVendorName() override { return "Orbisk GmbH"; }
    const char* getAppletName() override { return "Probelet"; }
    const char* getVersion() override { return "2.5"; }
    std::int32_t getLoadAppletId() override { return 0; }

    void initParameterRegistry() override;
    void resolveDesignParameterIds() override;
    void readDesignInfo() override;
    void applyDefaultParameters() override;

    void setSdkParameter(std::int32_t id, const void* value, std::uint32_t dmaIndex,
                         std::int32_t valueType) override;
    void getSdkParameter(std::int32_t id, void* value, std::uint32_t dmaIndex,
                         std::int32_t valueType) override;

private:
    const ProbeParameter& parameterOf(std::int32_t id, std::uint32_t dmaIndex, const char* direction);
    std::int32_t designId(const ProbeParameter& parameter) const;
    void writeDesign(const ProbeParameter& parameter, const void* value, std::int32_t valueType);
    void readDesign(const ProbeParameter& parameter, void* value, std::int32_t valueType);
    void setTable(const void* value, std::int32_t valueType);
    void getTable(void* value, std::int32_t valueType);

    std::atomic<orbi::tools::logging::Logger*> appletLogger{nullptr};
    std::map<std::int32_t, const ProbeParameter*> parametersById;
    std::map<const ProbeParameter*, std::int32_t> designParameterIds;
    std::int32_t tableValues[PROBE_TABLE_SIZE] = {};
};
