// The logging dispatcher in capture mode for a test program that runs wrappers in-process: register
// LogCapture as a global test environment, so that it is installed before the logging service
// looks for it (once per process).
#pragma once

#include "support/platform/os.h"
#include "tests/common/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class LogCapture : public ::testing::Environment {
public:
    struct Line {
        std::string logger;
        int level;
        std::string text;
    };

    void SetUp() override {
        dir_ = std::make_unique<orbi::test::TempDir>();
        const std::string path = orbi::test::installTravenne(dir_->path());
        orbi::os::unsetEnv("ORBIDIR5_32");
        orbi::os::setEnv("ORBIDIR5", dir_->path().string().c_str());
        orbi::os::unsetEnv("TRAVENNE_LEVEL");
        std::uint32_t code = 0;
        std::string text;
        library_ = orbi::os::loadLibrary(path.c_str(), &code, &text);
        if (library_ == nullptr) {
            throw std::runtime_error("travenne: " + text);
        }
        bind(capture_, "travenne_test_capture");
        bind(count_, "travenne_test_count");
        bind(captured_, "travenne_test_captured");
        bind(level_, "travenne_test_captured_level");
        bind(logger_, "travenne_test_captured_logger");
        bind(clear_, "travenne_test_clear");
        capture_(1);
    }

    void clear() { clear_(); }
    std::vector<Line> lines() const {
        std::vector<Line> out;
        for (int i = 0; i < count_(); ++i) {
            const char* logger = logger_(i);
            out.push_back({logger != nullptr ? logger : "", level_(i), captured_(i)});
        }
        return out;
    }

private:
    template <typename F>
    void bind(F& function, const char* name) {
        function = reinterpret_cast<F>(orbi::os::findSymbol(library_, name));
        if (function == nullptr) {
            throw std::runtime_error(std::string("travenne lacks ") + name);
        }
    }

    std::unique_ptr<orbi::test::TempDir> dir_;
    void* library_ = nullptr;
    void (*capture_)(int) = nullptr;
    int (*count_)() = nullptr;
    const char* (*captured_)(int) = nullptr;
    int (*level_)(int) = nullptr;
    const char* (*logger_)(int) = nullptr;
    void (*clear_)() = nullptr;
};
