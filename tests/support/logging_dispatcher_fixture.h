// The logging service connected to the simulated dispatcher. The service is process-wide and finds
// its dispatcher once, so including this header registers InstalledDispatcher as a global
// environment of the test program, which prepares everything before the first test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <memory>

#include "support/logging.h"
#include "support/platform/os.h"
#include "tests/common/travenne_capture.h"

namespace orbi::test {

using orbi::tools::logging::Logger;
using orbi::tools::logging::Logging;

// The test functions of the dispatcher, bound from the very file the service loads.
struct Travenne {
    void (*capture)(int);
    int (*count)();
    const char* (*captured)(int);
    int (*capturedLevel)(int);
    std::uint32_t (*capturedId)(int);
    const char* (*capturedLogger)(int);
    void (*clear)();
    int (*setIdAndThreshold)(const char*, std::uint32_t, std::uint32_t);
    int (*fireLevelChanged)(std::uint32_t, std::uint32_t);
    int (*fireDetached)();
    int (*connections)();
    int (*connectCallbacks)();
};

inline Travenne travenne{};

class InstalledDispatcher : public ::testing::Environment {
public:
    void SetUp() override {
        // Read when the service connects, which is after this.
        orbi::os::setEnv("TRAVENNE_CALLBACK_ON_CONNECT", "1");
        try {
            installed_ = std::make_unique<TravenneCapture>();
            bind(travenne.capture, "travenne_test_capture");
            bind(travenne.count, "travenne_test_count");
            bind(travenne.captured, "travenne_test_captured");
            bind(travenne.capturedLevel, "travenne_test_captured_level");
            bind(travenne.capturedId, "travenne_test_captured_id");
            bind(travenne.capturedLogger, "travenne_test_captured_logger");
            bind(travenne.clear, "travenne_test_clear");
            bind(travenne.setIdAndThreshold, "travenne_test_set_id_and_threshold");
            bind(travenne.fireLevelChanged, "travenne_test_fire_level_changed");
            bind(travenne.fireDetached, "travenne_test_fire_detached");
            bind(travenne.connections, "travenne_test_connections");
            bind(travenne.connectCallbacks, "travenne_test_connect_callbacks");
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
    }
    // The library stays loaded; only its folder goes.
    void TearDown() override { installed_.reset(); }

private:
    template <typename F>
    void bind(F& function, const char* name) {
        function = installed_->function<F>(name);
    }

    std::unique_ptr<TravenneCapture> installed_;
};

inline ::testing::Environment* const installedDispatcher =
    ::testing::AddGlobalTestEnvironment(new InstalledDispatcher);

class LoggingWithDispatcher : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(Logging::instance(), nullptr);
        ASSERT_EQ(travenne.connections(), 1) << "the service did not connect the installed dispatcher";
        travenne.clear();
        travenne.capture(1);
    }
    void TearDown() override { travenne.capture(0); }
};

}  // namespace orbi::test
