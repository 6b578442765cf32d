// The registry of a started wrapper: its sources are the SDK library's tree and id look-up, the
// applet runtime's registers and events, and the wrapper's logger.
#include "applets/common/applet_core.h"
#include "applets/common/parameter_registry.h"
#include "framework/runtime_imports.h"

namespace orbi::common {

namespace {

// Forwards each source to the wrapper's SDK calls or to the runtime's morvik_ functions with the
// wrapper's applet handle. It holds the wrapper by reference, so it lives only for one
// buildRegistry call.
class WrapperRegistrySources : public RegistrySources {
public:
    explicit WrapperRegistrySources(AppletCore& wrapper) : wrapper_(wrapper) {}

    const ParameterInfoNode* sdkParameterTree() override { return wrapper_.sdkGetParameterInfo(); }
    std::int32_t designIdByName(const char* path) override { return wrapper_.sdkGetParameterIdByName(path); }
    std::int32_t registerCount() override { return morvik_registerCount(wrapper_.appletHandle()); }
    std::string registerName(std::int32_t index) override {
        const char* name = morvik_registerName(wrapper_.appletHandle(), index);
        // A null name becomes empty, and buildParameterRegistry then skips that register.
        return name != nullptr ? name : "";
    }
    std::int32_t registerId(const char* name) override {
        return morvik_registerId(wrapper_.appletHandle(), name);
    }
    bool designEvent(std::int32_t index, std::string* name, std::uint32_t* type) override {
        const DesignEventRecord* record = morvik_eventByIndex(wrapper_.appletHandle(), index);
        // A null record ends the event scan in registerEvents.
        if (record == nullptr) return false;
        *name = record->name != nullptr ? record->name : "";
        *type = record->type;
        return true;
    }
    void logAtLevel4(const std::function<std::string()>& text) override { wrapper_.logAt(4, text); }

private:
    AppletCore& wrapper_;
};

}  // namespace

void AppletCore::buildRegistry(TableSpan<EventRow> events) {
    // The sources live on the stack for the duration of the build.
    WrapperRegistrySources sources(*this);
    // The wrapper's module base name serves as the settings section that is scanned for
    // switched-on design paths.
    buildParameterRegistry(registry, profile_, events, enableDirectRegisterAccess, inspectSettings,
                           moduleBaseName, sources);
}

}  // namespace orbi::common
