// The operations of the wrapper that come with the start-up defaults and the configuration files,
// run by the configuration engine over the deliverable's lists.
#include "applets/common/applet_core.h"
#include "applets/common/config_engine.h"
#include "framework/error_codes.h"

namespace orbi::common {

namespace {

// Holds the parameter lock for a whole save or load, so that no typed access of another thread
// interleaves. The hold is taken at the lock's own recursive level, so that a setter that calls
// back into a typed access of this wrapper on the same thread passes.
class ParameterHold {
public:
    explicit ParameterHold(orbi::templates::patterns::GenericLock& lock) : lock_(lock) { lock_.lock(); }
    ~ParameterHold() { lock_.unlock(); }
    ParameterHold(const ParameterHold&) = delete;
    ParameterHold& operator=(const ParameterHold&) = delete;

private:
    orbi::templates::patterns::GenericLock& lock_;
};

}  // namespace

void AppletCore::applyDefaultParameters() {
    applyDefaults(*this, configLists());
}

bool AppletCore::loadParameters(Fg_ConfigFileParser* parser) {
    if (parser == nullptr) return false;
    ParameterHold hold(parameterLock);
    LoadHook* const hooks[] = {&simulator_};
    return loadConfiguration(*this, configLists(), *parser, spanOf(hooks));
}

void AppletCore::saveParameters(Fg_ConfigFileParser* parser) {
    if (parser == nullptr) throwError(ERR_INVALID_ARGUMENT);
    ParameterHold hold(parameterLock);
    saveConfiguration(*this, configLists(), *parser);
}

}  // namespace orbi::common
