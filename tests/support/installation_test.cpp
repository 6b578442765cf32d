/*
 * Tests how the installation directory is found: from the path of a loaded module, or from the
 * ORBIDIR5_32 and ORBIDIR5 environment variables. It also tests opening a library from an
 * installation and the DynamicLibrary wrapper. The pure functions take the separator test as a
 * parameter, so both Windows-style and POSIX-style paths are checked on any platform. Tests with
 * real modules install a probe library into a temporary directory. The process-wide lookup keeps
 * its first result, so one test tells its whole order of steps and skips on repeats.
 */
#include "support/installation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "support/platform/os.h"
#include "tests/common/temp_dir.h"

namespace {

using orbi::templates::platform::DynamicLibrary;
using orbi::templates::platform::getInstallationDirectory;
using orbi::templates::platform::installationDirectoryFromEnvironment;
using orbi::templates::platform::installationDirectoryFromModulePath;
using orbi::templates::platform::openInstalledLibrary;
using orbi::templates::platform::SeparatorPredicate;

bool isBackslash(char c) {
    return c == '\\';
}
bool isSlash(char c) {
    return c == '/';
}

// Renders an optional as quoted text or "none", so an empty result and no result compare and print
// differently.
std::string describe(const std::optional<std::string>& value) {
    return value ? "\"" + *value + "\"" : "none";
}

TEST(InstallationDirectory, FromModulePath) {
    struct Case {
        const char* modulePath;
        SeparatorPredicate isSeparator;
        std::optional<std::string> expected;
    };
    // The expected rule: take the innermost directory component named bin, lib, lib64 or dll in
    // any letter case, or the parent of "Hardware Applets", and return the path before it.
    // "C:\a\lib\b\bin\x.dll" gives "C:\a\lib\b". A match at the start gives "", and no
    // whole-component match gives none.
    const Case cases[] = {
        {"C:\\x\\bin\\Velmora.dll", isBackslash, "C:\\x"},
        {"C:\\x\\Hardware Applets\\y\\Velmora.dll", isBackslash, "C:\\x"},
        {"C:\\bin\\Velmora.dll", isBackslash, "C:"},
        {"C:\\a\\lib\\b\\bin\\x.dll", isBackslash, "C:\\a\\lib\\b"},  // the inner match wins
        {"C:\\x\\BIN\\v.dll", isBackslash, "C:\\x"},
        {"C:\\x\\LiB64\\y\\z\\v.dll", isBackslash, "C:\\x"},
        {"C:\\x\\Dll\\v.dll", isBackslash, "C:\\x"},
        {"C:\\x\\\\bin\\\\v.dll", isBackslash, "C:\\x"},  // runs of separators
        {"bin\\v.dll", isBackslash, ""},
        {"C:\\x\\binary\\v.dll", isBackslash, std::nullopt},  // whole components only
        {"C:\\x\\y\\v.dll", isBackslash, std::nullopt},
        {"\\v.dll", isBackslash, std::nullopt},
        {"v.dll", isBackslash, std::nullopt},
        {"", isBackslash, std::nullopt},
        {"/opt/orbi/lib/Velmora.so", isSlash, "/opt/orbi"},
        {"/opt/orbi/Hardware Applets/x/Velmora.so", isSlash, "/opt/orbi"},
        {"/lib/Velmora.so", isSlash, ""},
        {"/opt/orbi/Velmora.so", isSlash, std::nullopt},
        {"C:\\x\\bin\\Velmora.dll", isSlash, std::nullopt},  // not a separator here
        {"/opt/x/bin/v.so", isBackslash, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(installationDirectoryFromModulePath(c.modulePath, c.isSeparator)),
                  describe(c.expected))
            << c.modulePath;
    }
}

TEST(InstallationDirectory, FromEnvironment) {
    using Value = std::optional<std::string>;
    struct Case {
        Value orbidir5_32;
        Value orbidir5;
        SeparatorPredicate isSeparator;
        Value expected;
    };
    // ORBIDIR5_32 wins whenever it is set, even when empty. Trailing separators are stripped but
    // the first character is kept, so "\\" gives "\". A 1023-character value is kept, while 1024
    // characters give none without falling back to ORBIDIR5.
    const Case cases[] = {
        {"C:\\dir\\\\", "C:\\other", isBackslash, "C:\\dir"},
        {std::nullopt, "C:\\other\\", isBackslash, "C:\\other"},
        {std::nullopt, "/opt/orbi//", isSlash, "/opt/orbi"},
        {"/opt/orbi\\", std::nullopt, isSlash, "/opt/orbi\\"},
        {"\\\\", std::nullopt, isBackslash, "\\"},  // the first character stays
        {"", "C:\\other", isBackslash, ""},         // set but empty still wins
        {std::nullopt, std::nullopt, isBackslash, std::nullopt},
        {std::string(1023, 'a'), std::nullopt, isSlash, std::string(1023, 'a')},
        {std::string(1024, 'a'), "C:\\other", isSlash, std::nullopt},  // too long for the buffer
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(installationDirectoryFromEnvironment(c.orbidir5_32, c.orbidir5, c.isSeparator)),
                  describe(c.expected))
            << describe(c.orbidir5_32) << " / " << describe(c.orbidir5);
    }
}

// The main path, with a real module: a library that lies in <dir>/x/bin reports that path for its
// own code, and the walk from there gives <dir>/x. (The cached lookup itself belongs to this test
// program, which lies outside any installation folder.)
TEST(InstallationDirectory, FromTheRealPathOfALoadedModule) {
    orbi::test::TempDir dir;
    const std::filesystem::path installation = dir.path() / "x";
    // Not under the dispatcher's own name, which the logging service of this program looks for.
    const std::string installed = orbi::test::installTravenne(installation, "orbi_module_probe");
    {
        DynamicLibrary library(installed, true, true);
        ASSERT_NE(library.handle(), nullptr) << library.loadErrorText();
        const void* symbol = library.getProcAddress("logging_dispatcher_descriptor");
        ASSERT_NE(symbol, nullptr);

        // The library's own symbol resolves back to the installed file path, and the walk from
        // that path must end at "x".
        const std::string modulePath = orbi::os::modulePathOf(symbol);
        EXPECT_EQ(modulePath, installed);
        EXPECT_EQ(describe(installationDirectoryFromModulePath(modulePath, &orbi::os::isPathSeparator)),
                  describe(installation.string()));
    }
}

// The process-wide result is kept once found, so this one test walks through the whole story.
TEST(InstallationDirectory, FallsBackToTheEnvironmentAndKeepsTheResult) {
    const std::string ownPath =
        orbi::os::modulePathOf(reinterpret_cast<const void*>(&getInstallationDirectory));
    // The fallback to the environment only happens when the program's own path yields no
    // installation.
    if (installationDirectoryFromModulePath(ownPath, &orbi::os::isPathSeparator))
        GTEST_SKIP() << "the test program lies under an installation folder: " << ownPath;
    static bool ranBefore = false;  // e.g. --gtest_repeat: the result of the first run is kept
    if (ranBefore) GTEST_SKIP() << "the installation directory was already found in this process";
    ranBefore = true;

    // Before the environment is set, both the lookup and opening an installed library fail.
    EXPECT_EQ(getInstallationDirectory(), nullptr);
    EXPECT_EQ(openInstalledLibrary("travenne", nullptr), nullptr);

    // Under another name, so that the logging service of this program never finds a dispatcher.
    orbi::test::TempDir dir;
    orbi::test::installTravenne(dir.path(), "orbi_probe");
    const std::string sep(1, orbi::os::pathSeparator());
    // Two trailing separators are added to check they are stripped. ORBIDIR5 points elsewhere to
    // show it is ignored while ORBIDIR5_32 is set.
    orbi::os::setEnv("ORBIDIR5_32", (dir.path().string() + sep + sep).c_str());
    orbi::os::setEnv("ORBIDIR5", "elsewhere");
    const char* found = getInstallationDirectory();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(std::string(found), dir.path().string());

    std::unique_ptr<DynamicLibrary> library(openInstalledLibrary("orbi_probe", nullptr));
    ASSERT_NE(library, nullptr);
    EXPECT_NE(library->getProcAddress("logging_dispatcher_descriptor"), nullptr);

    orbi::os::unsetEnv("ORBIDIR5_32");
    // After the variable is removed, the same pointer comes back, so the first result is cached
    // for the process.
    EXPECT_EQ(getInstallationDirectory(), found);
    EXPECT_EQ(std::string(found), dir.path().string());
    // Removes ORBIDIR5, which the cached result no longer needs.
    orbi::os::unsetEnv("ORBIDIR5");
}

TEST(OpenInstalledLibrary, LoadsFromTheBinFolderOfAGivenDirectory) {
    orbi::test::TempDir dir;
    const std::string installed = orbi::test::installTravenne(dir.path());
    const std::string directory = dir.path().string();

    // installTravenne places the library under the given directory, and the loaded path must equal
    // the returned file path.
    std::unique_ptr<DynamicLibrary> library(openInstalledLibrary("travenne", directory.c_str()));
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->path(), installed);

    EXPECT_EQ(openInstalledLibrary("no-such-library", directory.c_str()), nullptr);
    // A directory 1024 characters longer than the real one makes the open fail.
    const std::string tooLong = directory + orbi::os::pathSeparator() + std::string(1024, 'x');
    EXPECT_EQ(openInstalledLibrary("travenne", tooLong.c_str()), nullptr);
}

TEST(DynamicLibrary, FailedLoadKeepsTheSystemErrorAndCanBeRetried) {
    orbi::test::TempDir dir;
    const std::string path = (dir.path() / orbi::test::travenneFileName()).string();

    DynamicLibrary library(path, true, true);
    EXPECT_EQ(library.handle(), nullptr);
    EXPECT_NE(library.loadError(), 0u);
    EXPECT_FALSE(library.loadErrorText().empty());
    EXPECT_EQ(library.getProcAddress("logging_dispatcher_descriptor"), nullptr);

    // Puts the file where the first load failed, then load() is retried on the same object,
    // clearing the stored error.
    std::filesystem::copy_file(orbi::test::outputDirectory() / orbi::test::travenneFileName(), path);
    library.load();
    ASSERT_NE(library.handle(), nullptr);
    EXPECT_EQ(library.loadError(), 0u);
    EXPECT_TRUE(library.loadErrorText().empty());
    EXPECT_NE(library.getProcAddress("logging_dispatcher_descriptor"), nullptr);
    EXPECT_EQ(library.getProcAddress("no_such_symbol"), nullptr);

    EXPECT_EQ(library.unload(), 0);
    EXPECT_EQ(library.handle(), nullptr);
    // Unloading an already unloaded library still returns 0.
    EXPECT_EQ(library.unload(), 0);
}

}  // namespace
