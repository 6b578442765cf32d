// This program checks the service without a dispatcher and the installation directory's
// fallback: neither may see an installation directory from the caller's environment.
#include <gtest/gtest.h>

#include "support/platform/os.h"

namespace {

class NoInstallationFromEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        orbi::os::unsetEnv("ORBIDIR5_32");
        orbi::os::unsetEnv("ORBIDIR5");
    }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new NoInstallationFromEnvironment);

}  // namespace
