// An environment variable set or cleared for the life of the object, for tests of the switches
// the libraries read from the environment.
#pragma once

#include <optional>
#include <string>

#include "support/platform/os.h"

namespace orbi::test {

class ScopedEnv {
public:
    // A null value clears the variable.
    ScopedEnv(const char* name, const char* value) : name_(name), old_(os::getEnv(name)) {
        if (value != nullptr) {
            os::setEnv(name, value);
        } else {
            os::unsetEnv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            os::setEnv(name_.c_str(), old_->c_str());
        } else {
            os::unsetEnv(name_.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace orbi::test
