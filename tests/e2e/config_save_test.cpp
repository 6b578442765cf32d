// Configuration files of every deliverable saved through the exports on the simulated board: a
// save that fails leaves the file as it was; the file is written where a link points and, in a
// folder that takes no new file, in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "sim/tavrin5/host.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/common/file_limits.h"
#include "tests/common/kept_library.h"
#include "tests/common/temp_dir.h"
#include "tests/e2e/log_capture.h"

namespace orbi::test {
namespace {

constexpr std::int32_t ERR_FILE_IO = -5001;

LogCapture* const logs = static_cast<LogCapture*>(::testing::AddGlobalTestEnvironment(new LogCapture));

const char* const kDeliverables[] = {"Velmora", "Tresquin", "Durnast", "Ombrelt", "Kivvel"};

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ConfigSave : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        tavrin5_sim_reset();
        board = startedBoard(keptLibrary(tavrin5::host::libraryBeside(GetParam())), 0, 0);
        ASSERT_NE(nullptr, board);
        logs->clear();
    }
    void TearDown() override {
        tavrin5_sim_clearFailures();
        board.reset();
    }

    std::string path(const char* name) const { return (dir.path() / name).string(); }
    std::int32_t save(const std::string& file) {
        return board->fn().Fg_saveConfig(board->handle(), file.c_str());
    }
    std::int32_t load(const std::string& file) {
        return board->fn().Fg_loadConfig(board->handle(), file.c_str());
    }
    // What a save writes now, read from a file of its own.
    std::string saved() {
        const std::string file = path("reference.tcf");
        EXPECT_EQ(0, save(file));
        std::string bytes = readFile(file);
        fs::remove(file);
        return bytes;
    }
    TempDir dir;
    std::unique_ptr<tavrin5::host::Board> board;
};

#if !defined(_WIN32)
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Permissions that let anyone write a file or create files in a folder; or only read the folder.
constexpr fs::perms kWritableByAll = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                     fs::perms::group_write | fs::perms::others_read |
                                     fs::perms::others_write;
constexpr fs::perms kFolderTakingNoFile = fs::perms::owner_read | fs::perms::owner_exec |
                                          fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec;

// A save that fails, here on a full disk, leaves the file byte for byte as it was, whether it is
// written beside the file or, in a folder that takes no new file, in place; once there is room, the
// same save writes what a save elsewhere writes.
TEST_P(ConfigSave, AFailedSaveLeavesTheFileAsItWasInPlaceOrNot) {
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "beside");
        const fs::path folder = dir.path() / (inPlace ? "closed" : "open");
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::all);
        const std::string file = (folder / "a.tcf").string();
        ASSERT_EQ(0, board->set<std::string>("FG_DEBUGFILE", ""));
        ASSERT_EQ(0, save(file));
        const std::string previous = readFile(file);
        fs::permissions(file, kWritableByAll);
        if (inPlace) fs::permissions(folder, kFolderTakingNoFile);
        // Longer than the file it replaces, so that it meets the limit wherever it is written.
        ASSERT_EQ(0, board->set<std::string>("FG_DEBUGFILE", std::string(200, 'n')));
        const std::string expected = saved();
        std::int32_t failed = 0;
        std::int32_t succeeded = 0;
        {
            OrdinaryUserFiles user;
            if (!user.held()) GTEST_SKIP() << OrdinaryUserFiles::kNotHeld;
            {
                FileSizeLimit limit(previous.size() + 8);
                failed = save(file);
            }
            EXPECT_EQ(previous, readFile(file));
            EXPECT_EQ(std::vector<std::string>{"a.tcf"}, namesIn(folder));
            succeeded = save(file);
        }
        EXPECT_EQ(ERR_FILE_IO, failed);
        EXPECT_EQ(0, succeeded);
        EXPECT_EQ(expected, readFile(file));
        EXPECT_EQ(kWritableByAll, fs::status(file).permissions());
        EXPECT_EQ(std::vector<std::string>{"a.tcf"}, namesIn(folder));
        fs::permissions(folder, fs::perms::all);
    }
}

// Saving through a symbolic link writes the file it names; the link stays.
TEST_P(ConfigSave, SavingThroughALinkWritesTheFileItNames) {
    fs::create_directory(dir.path() / "elsewhere");
    const fs::path target = dir.path() / "elsewhere" / "a.tcf";
    std::ofstream(target, std::ios::binary) << "old";
    const fs::path link = dir.path() / "link.tcf";
    fs::create_symlink("elsewhere/a.tcf", link);
    const std::string expected = saved();
    ASSERT_EQ(0, save(link.string()));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(expected, readFile(target));
    EXPECT_EQ(std::vector<std::string>{"a.tcf"}, namesIn(dir.path() / "elsewhere"));
    EXPECT_EQ(0, load(link.string()));
}
#endif

INSTANTIATE_TEST_SUITE_P(All, ConfigSave, ::testing::ValuesIn(kDeliverables),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace orbi::test
