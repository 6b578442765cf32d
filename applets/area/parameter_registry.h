// The area-scan applet model's registry: the model-neutral builder over an area-scan definition.
#pragma once

#include "applets/area/area_tables.h"
#include "applets/common/parameter_registry.h"

namespace orbi::area {

using common::directParameterPrefix;
using common::directRegisterPrefix;
using common::isDirectDesignKind;
using common::RegistrySources;

// Passes only definition.core to the common walker; definition.events is not passed on.
template <typename Visit>
void forEachSdkParameter(const AreaAppletDefinition& definition, Visit visit) {
    common::forEachSdkParameter(definition.core, visit);
}

// Counts over definition.core, the same part that forEachSdkParameter walks.
inline std::size_t sdkParameterCount(const AreaAppletDefinition& definition) {
    return common::sdkParameterCount(definition.core);
}

// Unlike the two helpers above, this also hands the definition's events to the common builder,
// together with the caller's settings, module base name and sources.
inline void buildParameterRegistry(ParameterRegistry& registry, const AreaAppletDefinition& definition,
                                   bool directRegisterAccess, tools::IniSettings& settings,
                                   const std::string& moduleBaseName, RegistrySources& sources) {
    common::buildParameterRegistry(registry, definition.core, definition.events, directRegisterAccess,
                                   settings, moduleBaseName, sources);
}

}  // namespace orbi::area
