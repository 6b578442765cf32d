// Files and locales for the file-format tests. Test cases run in parallel processes in one folder,
// so each test names its files after itself.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <initializer_list>
#include <iterator>
#include <locale>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "tests/common/file_limits.h"

namespace formats_test {

inline std::string testFileName(const char* extension) {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("formats_") + info->test_suite_name() + "_" + info->name() + extension;
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return name;
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline bool fileExists(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file != nullptr) std::fclose(file);
    return file != nullptr;
}

// Removes the file when the test ends.
class ScratchFile {
public:
    explicit ScratchFile(const char* extension) : path_(testFileName(extension)) {
        std::remove(path_.c_str());
    }
    ~ScratchFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }
    const char* c_str() const { return path_.c_str(); }

private:
    std::string path_;
};

// A folder named like a file of the test, removed when the test ends.
class ScratchFolder {
public:
    explicit ScratchFolder(const char* extension) : path_(testFileName(extension)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directory(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }
    const char* c_str() const { return path_.c_str(); }

private:
    std::string path_;
};

// The result of call, or nothing when it has not returned within the time: a call that waits on a
// pipe or reads an endless device fails the test instead of hanging it.
inline std::optional<std::int32_t> returnsWithin(std::chrono::seconds limit,
                                                 const std::function<std::int32_t()>& call) {
    auto promise = std::make_shared<std::promise<std::int32_t>>();
    std::future<std::int32_t> result = promise->get_future();
    std::thread([promise, call] { promise->set_value(call()); }).detach();
    if (result.wait_for(limit) != std::future_status::ready) return std::nullopt;
    return result.get();
}

#if !defined(_WIN32)
// Makes a special file at path with a shell command ("mkfifo", or "ln -s /dev/zero").
inline void makeSpecial(const std::string& command, const std::string& path) {
    std::remove(path.c_str());
    ASSERT_EQ(std::system((command + " " + path).c_str()), 0) << command;
}

using orbi::test::FileSizeLimit;
#endif

// The names in a folder, sorted.
inline std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The value as the C library's printf writes it in the current C locale.
inline std::string printedByC(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// While alive, the host process formats numbers with a decimal comma: the C++ global locale always,
// and the C locale too when the system has such a locale installed. A test that relies on the C
// locale skips itself when cLocaleChanged() is false, giving kNotInstalled as the reason.
class DecimalCommaLocale {
public:
    static constexpr char kNotInstalled[] =
        "no C locale with a decimal comma is installed (de_DE.UTF-8; check.sh generates it as root)";

    DecimalCommaLocale()
        : previousGlobal_(std::locale::global(std::locale(std::locale::classic(), new CommaPunct))) {
        previousC_ = std::setlocale(LC_ALL, nullptr);
        for (const char* name :
             {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German_Germany.1252", "German", "deu"}) {
            if (std::setlocale(LC_ALL, name) != nullptr && std::localeconv()->decimal_point[0] == ',') {
                cLocaleChanged_ = true;
                break;
            }
        }
        if (!cLocaleChanged_) std::setlocale(LC_ALL, previousC_.c_str());
    }
    ~DecimalCommaLocale() {
        std::setlocale(LC_ALL, previousC_.c_str());
        std::locale::global(previousGlobal_);
    }
    bool cLocaleChanged() const { return cLocaleChanged_; }

private:
    std::locale previousGlobal_;
    std::string previousC_;
    bool cLocaleChanged_ = false;
};

}  // namespace formats_test
