// Operations of the line-scan model that come with the start-up defaults and the configuration
// files, run by the configuration engine over the deliverable's lists.
#include "applets/common/config_engine.h"
#include "applets/line/fg_zo_wrapper_impl.h"
#include "framework/error_codes.h"

namespace orbi::line {

namespace {

// Holds the parameter lock for a whole save or load, so that no typed access of another thread
// interleaves; the lock is recursive, so a setter that calls back into a typed access of this
// wrapper on the same thread passes.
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

void FgZoWrapperImpl::applyDefaultParameters() {
    common::applyDefaults(*this, definition().configLists);
}

bool FgZoWrapperImpl::loadParameters(Fg_ConfigFileParser* parser) {
    if (parser == nullptr) return false;
    ParameterHold hold(parameterLock);
    return common::loadConfiguration(*this, definition().configLists, *parser);
}

void FgZoWrapperImpl::saveParameters(Fg_ConfigFileParser* parser) {
    if (parser == nullptr) throwError(ERR_INVALID_ARGUMENT);
    ParameterHold hold(parameterLock);
    common::saveConfiguration(*this, definition().configLists, *parser);
}

}  // namespace orbi::line
