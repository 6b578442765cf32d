// Building an applet's registry of SDK parameters and events, once at start-up, from its tables.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "applets/common/applet_core.h"
#include "applets/common/applet_tables.h"
#include "framework/applet_wrapper.h"

struct ParameterInfoNode;

namespace orbi::tools {
class IniSettings;
}

namespace orbi::common {

constexpr const char* directRegisterPrefix = "DRA_";
constexpr const char* directParameterPrefix = "DZOA_";
// Kinds of node of the SDK library's tree that the direct design section carries: scalar and string
// design parameters. The registry switches exactly these on and the tree copies exactly these.
bool isDirectDesignKind(std::int32_t kind);

// What the registry asks of the SDK library, the applet runtime and the logging service.
class RegistrySources {
public:
    virtual ~RegistrySources() = default;
    // Root of the SDK library's own parameter-information tree of port 0, or null.
    virtual const ParameterInfoNode* sdkParameterTree() = 0;
    // The SDK library's design-parameter id of a path; below 1 when the design lacks it.
    virtual std::int32_t designIdByName(const char* path) = 0;
    virtual std::int32_t registerCount() = 0;
    // Register name by index counted from 1; empty when the runtime has none, and then the
    // register is left out.
    virtual std::string registerName(std::int32_t index) = 0;
    virtual std::int32_t registerId(const char* name) = 0;
    // False past the last event; otherwise the event's design path and type.
    virtual bool designEvent(std::int32_t index, std::string* name, std::uint32_t* type) = 0;
    // Logs a level-4 line; the text is built only when the logger takes level 4.
    virtual void logAtLevel4(const std::function<std::string()>& text) = 0;
};

// The rows of the applet's SDK parameter list in list order.
template <typename Visit>
void forEachSdkParameter(const CoreProfile& profile, Visit visit) {
    for (const TableSpan<SdkParameterRow>& group : profile.sdkParameters) {
        for (const SdkParameterRow& row : group) visit(row);
    }
}

std::size_t sdkParameterCount(const CoreProfile& profile);

// The look-ups of the profile's own parameters, built at the first call in the process.
const SdkParameterCatalogue& sdkParameterCatalogue(const CoreProfile& profile);

// Fills an empty registry from the applet's parameter list and named events. Exhausted memory
// leaves as an exception; nothing else fails.
void buildParameterRegistry(ParameterRegistry& registry, const CoreProfile& profile,
                            TableSpan<EventRow> events, bool directRegisterAccess,
                            tools::IniSettings& settings, const std::string& moduleBaseName,
                            RegistrySources& sources);

}  // namespace orbi::common
