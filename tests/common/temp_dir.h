// Files the tests make and find: a fresh temporary folder, the folder of the running test program
// and a copy of the logging dispatcher installed where the logging service looks for it.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "support/platform/os.h"

namespace orbi::test {

// A fresh folder under the system's temporary folder, removed again at the end of the test.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("orbi_test_" + std::to_string(os::currentThreadId()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;  // a library still loaded from here cannot be removed on Windows
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes a file of the folder; returns its path.
    std::string write(const std::string& name, const std::string& content) const {
        const std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }

private:
    std::filesystem::path path_;
};

// The folder of the running test program, where every built library lies as well. Absolute and
// taken once, so that a test may change the working folder.
inline std::filesystem::path outputDirectory() {
    static const std::filesystem::path directory = std::filesystem::absolute(
        std::filesystem::path(os::modulePathOf(reinterpret_cast<const void*>(&outputDirectory)))
            .parent_path());
    return directory;
}

inline std::string travenneFileName() {
    return std::string("travenne") + os::libraryExtension();
}

// Puts a copy of the dispatcher library at <dir>/bin/<name>.<ext>; returns its path.
inline std::string installTravenne(const std::filesystem::path& dir, const std::string& name = "travenne") {
    std::filesystem::create_directories(dir / "bin");
    const std::filesystem::path target = dir / "bin" / (name + os::libraryExtension());
    std::filesystem::copy_file(outputDirectory() / travenneFileName(), target,
                               std::filesystem::copy_options::overwrite_existing);
    return target.string();
}

}  // namespace orbi::test
