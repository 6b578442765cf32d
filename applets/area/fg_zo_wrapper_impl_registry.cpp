// The registry of SDK parameters and events, filled once at start-up from the deliverable's tables,
// the SDK library's own tree, the applet runtime and the library's settings section.
#include "applets/area/fg_zo_wrapper_impl.h"

using orbi::area::FgZoWrapperImpl;
#include "applets/area/parameter_registry.h"
#include "framework/runtime_imports.h"

namespace {

class WrapperRegistrySources : public orbi::area::RegistrySources {
public:
    explicit WrapperRegistrySources(FgZoWrapperImpl& wrapper) : wrapper_(wrapper) {}

    const ParameterInfoNode* sdkParameterTree() override { return wrapper_.sdkGetParameterInfo(); }
    std::int32_t designIdByName(const char* path) override { return wrapper_.sdkGetParameterIdByName(path); }
    std::int32_t registerCount() override { return morvik_registerCount(wrapper_.appletHandle()); }
    std::string registerName(std::int32_t index) override {
        const char* name = morvik_registerName(wrapper_.appletHandle(), index);
        return name != nullptr ? name : "";
    }
    std::int32_t registerId(const char* name) override {
        return morvik_registerId(wrapper_.appletHandle(), name);
    }
    bool designEvent(std::int32_t index, std::string* name, std::uint32_t* type) override {
        const DesignEventRecord* record = morvik_eventByIndex(wrapper_.appletHandle(), index);
        if (record == nullptr) return false;
        *name = record->name != nullptr ? record->name : "";
        *type = record->type;
        return true;
    }
    void logAtLevel4(const std::function<std::string()>& text) override { wrapper_.logAt(4, text); }

private:
    FgZoWrapperImpl& wrapper_;
};

}  // namespace

void FgZoWrapperImpl::initParameterRegistry() {
    WrapperRegistrySources sources(*this);
    orbi::area::buildParameterRegistry(registry, definition(), enableDirectRegisterAccess, inspectSettings,
                                       moduleBaseName, sources);
}
