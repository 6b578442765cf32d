// The logging dispatcher installed where the logging service looks for it, loaded from there so
// that the test binds the test functions of the very module the service uses, and what it captured.
// The service finds its dispatcher once per process, so a test program makes one of these before
// the service's first use and keeps it to the end.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/platform/os.h"
#include "tests/common/temp_dir.h"

namespace orbi::test {

struct CapturedLine {
    std::string logger;
    int level;
    std::string text;
};

class TravenneCapture {
public:
    // Copies the dispatcher into <temporary folder>/bin and names that folder in ORBIDIR5
    // (ORBIDIR5_32 and TRAVENNE_LEVEL cleared). Throws std::runtime_error when it cannot be loaded
    // or lacks a test function.
    TravenneCapture() {
        const std::string path = installTravenne(dir_.path());
        os::unsetEnv("ORBIDIR5_32");
        os::setEnv("ORBIDIR5", dir_.path().string().c_str());
        os::unsetEnv("TRAVENNE_LEVEL");
        std::uint32_t code = 0;
        std::string text;
        library_ = os::loadLibrary(path.c_str(), &code, &text);
        if (library_ == nullptr) throw std::runtime_error("travenne: " + text);
        capture_ = function<void (*)(int)>("travenne_test_capture");
        count_ = function<int (*)()>("travenne_test_count");
        captured_ = function<const char* (*)(int)>("travenne_test_captured");
        level_ = function<int (*)(int)>("travenne_test_captured_level");
        logger_ = function<const char* (*)(int)>("travenne_test_captured_logger");
        clear_ = function<void (*)()>("travenne_test_clear");
    }
    TravenneCapture(const TravenneCapture&) = delete;
    TravenneCapture& operator=(const TravenneCapture&) = delete;

    // A test function of the dispatcher (travenne_test_*).
    template <typename F>
    F function(const char* name) const {
        F bound = reinterpret_cast<F>(os::findSymbol(library_, name));
        if (bound == nullptr) throw std::runtime_error(std::string("travenne lacks ") + name);
        return bound;
    }

    void capture(bool on) { capture_(on ? 1 : 0); }
    void clear() { clear_(); }
    std::vector<CapturedLine> lines() const {
        std::vector<CapturedLine> out;
        for (int i = 0; i < count_(); ++i) {
            const char* logger = logger_(i);
            out.push_back({logger != nullptr ? logger : "", level_(i), captured_(i)});
        }
        return out;
    }

private:
    TempDir dir_;
    void* library_ = nullptr;
    void (*capture_)(int) = nullptr;
    int (*count_)() = nullptr;
    const char* (*captured_)(int) = nullptr;
    int (*level_)(int) = nullptr;
    const char* (*logger_)(int) = nullptr;
    void (*clear_)() = nullptr;
};

}  // namespace orbi::test
