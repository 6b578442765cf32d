// What a handler family learns of a configuration load, so that the configuration engine needs
// to know no family: the families hand the engine their hooks, and it calls each of them.
#pragma once

#include <optional>

#include "applets/common/sdk_ids.h"

namespace orbi::common {

class LoadHook {
public:
    // Whether the family's setter takes a value that loading only stores, in some state of the
    // other values (the bounds that depend on those are checked when another setter applies it);
    // no answer for a parameter that is not the family's.
    virtual std::optional<bool> acceptsStored(SdkParameterId id, double value) const = 0;
    // Around the pass that applies the file's values through their setters, however it ends.
    virtual void applyingStarts() = 0;
    virtual void applyingEnds() = 0;

protected:
    LoadHook() = default;
    LoadHook(const LoadHook&) = default;
    LoadHook& operator=(const LoadHook&) = default;
    ~LoadHook() = default;
};

}  // namespace orbi::common
