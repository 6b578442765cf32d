// The logging service connected to the simulated dispatcher. The service is process-wide and finds
// its dispatcher once, so a test program registers InstalledDispatcher as a global environment,
// which prepares everything before the first test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "support/logging.h"
#include "support/platform/os.h"
#include "tests/common/temp_dir.h"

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

template <typename F>
inline void bind(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(orbi::os::findSymbol(library, name));
    ASSERT_NE(function, nullptr) << name;
}

class InstalledDispatcher : public ::testing::Environment {
public:
    void SetUp() override {
        dir_ = std::make_unique<orbi::test::TempDir>();
        const std::string path = orbi::test::installTravenne(dir_->path());
        orbi::os::unsetEnv("ORBIDIR5_32");
        orbi::os::setEnv("ORBIDIR5", dir_->path().string().c_str());
        orbi::os::unsetEnv("TRAVENNE_LEVEL");
        orbi::os::setEnv("TRAVENNE_CALLBACK_ON_CONNECT", "1");

        std::uint32_t code = 0;
        std::string text;
        void* library = orbi::os::loadLibrary(path.c_str(), &code, &text);
        ASSERT_NE(library, nullptr) << text;
        bind(library, "travenne_test_capture", travenne.capture);
        bind(library, "travenne_test_count", travenne.count);
        bind(library, "travenne_test_captured", travenne.captured);
        bind(library, "travenne_test_captured_level", travenne.capturedLevel);
        bind(library, "travenne_test_captured_id", travenne.capturedId);
        bind(library, "travenne_test_captured_logger", travenne.capturedLogger);
        bind(library, "travenne_test_clear", travenne.clear);
        bind(library, "travenne_test_set_id_and_threshold", travenne.setIdAndThreshold);
        bind(library, "travenne_test_fire_level_changed", travenne.fireLevelChanged);
        bind(library, "travenne_test_fire_detached", travenne.fireDetached);
        bind(library, "travenne_test_connections", travenne.connections);
        bind(library, "travenne_test_connect_callbacks", travenne.connectCallbacks);
    }
    void TearDown() override { dir_.reset(); }

private:
    std::unique_ptr<orbi::test::TempDir> dir_;
};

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
