// Configuration and LUT files of every deliverable saved through the exports on the simulated
// board: a save that fails leaves the file as it was; a string that the file cannot carry is refused
// where it enters, or saved as the file has it with a warning; the file is written where a link
// points and, in a folder that takes no new file, in place; what an open for writing refuses is left
// alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/tavrin5/host.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/common/file_limits.h"
#include "tests/common/kept_library.h"
#include "tests/common/temp_dir.h"
#include "tests/e2e/log_capture.h"

namespace orbi::test {
namespace {

constexpr std::int32_t ERR_OUT_OF_RANGE = -6000;
constexpr std::int32_t ERR_FILE_IO = -5001;

LogCapture* const logs = static_cast<LogCapture*>(::testing::AddGlobalTestEnvironment(new LogCapture));

const char* const kDeliverables[] = {"Velmora", "Tresquin", "Durnast", "Ombrelt", "Kivvel"};
// The saved strings that a caller sets.
const char* const kStringKeys[] = {"FG_DEBUGFILE", "FG_LUT_CUSTOM_FILE"};

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The characters a quoted value of key holds in one line: the line with "='", "';" and its end
// within 255 characters.
std::size_t roomOf(const std::string& key) {
    return 255 - key.size() - 5;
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
    std::string text(const std::string& key) {
        std::string value;
        EXPECT_EQ(0, board->get(key, &value)) << key;
        return value;
    }
    // The applet's warnings that name key.
    std::vector<std::string> warningsAbout(const std::string& key) const {
        std::vector<std::string> out;
        for (const auto& line : logs->lines()) {
            if (line.logger == std::string("orbi.wrapper.") + GetParam() && line.level == 4 &&
                line.text.find(key) != std::string::npos)
                out.push_back(line.text);
        }
        return out;
    }
    // The design parameter that holds the debug file of the selected source.
    std::string debugFileInDesign() {
        const std::string current = text("FG_DEBUGFILE");
        const std::uint64_t mark = tavrin5::sim::mark();
        EXPECT_EQ(0, board->set<std::string>("FG_DEBUGFILE", current));
        const auto writes = tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE);
        return writes.size() == 1 ? writes[0].name : std::string();
    }

    TempDir dir;
    std::unique_ptr<tavrin5::host::Board> board;
};

// A line break, or more than the line holds, is refused by the setter and by the loader: the value,
// the design and every later save stay as they were. What the line holds exactly is taken.
TEST_P(ConfigSave, StringsTheFileCannotCarryAreRefusedWhereTheyEnter) {
    for (const std::string key : kStringKeys) {
        SCOPED_TRACE(key);
        const std::string before = text(key);
        const std::string file = saved();
        const std::string refused[] = {
            "a\nb", "a\r\nb", "a\rb", "\n", std::string(roomOf(key) + 1, 'x'), std::string(1023, 'x')};
        for (const std::string& value : refused) {
            const std::uint64_t mark = tavrin5::sim::mark();
            EXPECT_EQ(ERR_OUT_OF_RANGE, board->set<std::string>(key, value)) << value.size();
            EXPECT_TRUE(tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE).empty());
            EXPECT_EQ(before, text(key));
        }
        // A file alone can bring them: a value without its quotes and ";" keeps its line end, and a
        // line longer than a piece is read up to the piece's end.
        const std::size_t at = file.find("\r\n" + key + "=");
        ASSERT_NE(std::string::npos, at);
        const std::size_t end = file.find("\r\n", at + 2);
        const std::string loaded[] = {key + "=bare", key + "='" + std::string(roomOf(key) + 3, 'y') + "';"};
        for (const std::string& line : loaded) {
            const std::string bad = path("bad.tcf");
            std::ofstream(bad, std::ios::binary) << file.substr(0, at + 2) + line + file.substr(end);
            EXPECT_EQ(0, load(bad)) << line;
            EXPECT_EQ(before, text(key)) << line;
            EXPECT_EQ(file, saved()) << line;
        }
        const std::string longest(roomOf(key), 'z');
        ASSERT_EQ(0, board->set<std::string>(key, longest));
        const std::string whole = path("whole.tcf");
        ASSERT_EQ(0, save(whole));
        EXPECT_NE(std::string::npos, readFile(whole).find("\r\n" + key + "='" + longest + "';\r\n"));
        ASSERT_EQ(0, board->set<std::string>(key, before));
        ASSERT_EQ(0, load(whole));
        EXPECT_EQ(longest, text(key));
        ASSERT_EQ(0, board->set<std::string>(key, before));
    }
    EXPECT_TRUE(warningsAbout("FG_").empty());
}

// A debug file name that the design holds and a line cannot is saved cut to the line, with a
// warning naming the key; the save succeeds.
TEST_P(ConfigSave, ADebugFileTheDesignHoldsIsSavedCutToItsLine) {
    const std::string designPath = debugFileInDesign();
    ASSERT_FALSE(designPath.empty());
    const std::size_t room = roomOf("FG_DEBUGFILE");
    struct Case {
        std::string design;
        std::string saved;
    };
    const Case cases[] = {
        {"two\nlines", "two"},
        {"cr\r\nlf", "cr"},
        {std::string(room + 1, 'd'), std::string(room, 'd')},
        {std::string(1023, 'e'), std::string(room, 'e')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        ASSERT_EQ(0, tavrin5_sim_setValue(0, designPath.c_str(), c.design.c_str()));
        logs->clear();
        const std::string file = path("a.tcf");
        ASSERT_EQ(0, save(file));
        EXPECT_NE(std::string::npos, readFile(file).find("\r\nFG_DEBUGFILE='" + c.saved + "';\r\n"));
        EXPECT_EQ(1u, warningsAbout("FG_DEBUGFILE").size());
        ASSERT_EQ(0, load(file));
        EXPECT_EQ(c.saved, text("FG_DEBUGFILE"));
    }
}

// A quote, "=" or ";" in a string is saved as it stands, with a warning naming the key; the value
// loads back cut at that character.
TEST_P(ConfigSave, QuotesEqualsAndSemicolonsAreSavedAsTheyStand) {
    struct Case {
        std::string value;
        std::string loaded;
    };
    const Case cases[] = {
        {"C:\\Users\\O'Brien\\image.raw", "C:\\Users\\O"},
        {"a=b", "a"},
        {"a;b", "a"},
        {"'", ""},
    };
    for (const std::string key : kStringKeys) {
        for (const Case& c : cases) {
            SCOPED_TRACE(key + " " + c.value);
            ASSERT_EQ(0, board->set<std::string>(key, c.value));
            logs->clear();
            const std::string file = path("a.tcf");
            ASSERT_EQ(0, save(file));
            EXPECT_NE(std::string::npos, readFile(file).find("\r\n" + key + "='" + c.value + "';\r\n"));
            EXPECT_EQ(1u, warningsAbout(key).size());
            ASSERT_EQ(0, load(file));
            EXPECT_EQ(c.loaded, text(key));
        }
        ASSERT_EQ(0, board->set<std::string>(key, ""));
    }
    logs->clear();
    ASSERT_EQ(0, save(path("plain.tcf")));
    EXPECT_TRUE(warningsAbout("FG_").empty());
}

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

// Every entry under folder: a file as its bytes ("saved" when they are saved's), a link as what it
// names, a folder as "/".
std::map<std::string, std::string> entriesOf(const fs::path& folder, const std::string& saved) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string& what = entries[entry.path().lexically_relative(folder).string()];
        if (entry.is_symlink())
            what = "-> " + fs::read_symlink(entry.path()).string();
        else
            what = entry.is_directory() ? "/" : readFile(entry.path());
        if (what == saved) what = "saved";
    }
    return entries;
}

// A configuration or a LUT file is saved where an open for writing would write, and only where it
// may: what that open refuses (a file the caller may not write, a link loop) gives -5001 and stays
// as it was; a link is followed and stays, a dangling one creates its file; every name the folder
// takes can be saved, the longest among them.
TEST_P(ConfigSave, FilesAreSavedOnlyWhereAnOpenForWritingWrites) {
    struct Kind {
        const char* label;
        std::string extension;
        std::function<std::int32_t(const std::string&)> save;
    };
    const Kind kinds[] = {
        {"configuration", ".tcf", [this](const std::string& file) { return save(file); }},
        {"LUT", ".lut",
         [this](const std::string& file) { return board->set<std::string>("FG_LUT_SAVE_FILE", file); }},
    };
    constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // The longest name a folder takes, and one of 250 characters, each with its extension.
    const std::string longest(255 - 4, 'n');
    const std::string long250(250 - 4, 'n');
    struct Case {
        const char* label;
        // Entries made before the save, each a name and "=old" for a file that holds "old" (with the
        // permissions given), or what the link of that name names.
        std::vector<std::pair<std::string, std::string> > before;
        fs::perms permissions;  // of the files that hold "old"
        std::string name;       // saved to, without its extension
        std::string target;     // the file that a save writes
        std::int32_t result;
        bool ordinaryUser;  // saved with an ordinary user's permissions, which bind a superuser too
    };
    const Case cases[] = {
        {"read-only file", {{"a", "=old"}}, kReadOnly, "a", "a", ERR_FILE_IO, true},
        {"read-only file behind a link",
         {{"elsewhere/a", "=old"}, {"link", "elsewhere/a"}},
         kReadOnly,
         "link",
         "elsewhere/a",
         ERR_FILE_IO,
         true},
        {"link loop", {{"loop", "loop"}}, kReadOnly, "loop", "", ERR_FILE_IO, false},
        {"two links naming each other",
         {{"one", "two"}, {"two", "one"}},
         kReadOnly,
         "one",
         "",
         ERR_FILE_IO,
         false},
        {"new file, name of 250 characters", {}, kReadOnly, long250, long250, 0, false},
        {"new file, longest name", {}, kReadOnly, longest, longest, 0, false},
        {"file of the longest name", {{longest, "=old"}}, kWritableByAll, longest, longest, 0, true},
        {"link",
         {{"elsewhere/a", "=old"}, {"link", "elsewhere/a"}},
         kWritableByAll,
         "link",
         "elsewhere/a",
         0,
         false},
        {"dangling link", {{"link", "elsewhere/new"}}, kReadOnly, "link", "elsewhere/new", 0, false},
    };
    const fs::path folder = dir.path() / "folder";
    // An ordinary user reaches the folder whatever the creation mask.
    fs::permissions(dir.path(), fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    std::vector<std::string> skipped;
    for (const Kind& kind : kinds) {
        const std::string reference = path(("reference" + kind.extension).c_str());
        ASSERT_EQ(0, kind.save(reference)) << kind.label;
        const std::string written = readFile(reference);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.label) + ", " + c.label);
            fs::remove_all(folder);
            fs::create_directories(folder / "elsewhere");
            fs::permissions(folder, fs::perms::all);
            fs::permissions(folder / "elsewhere", fs::perms::all);
            for (const auto& [name, what] : c.before) {
                const fs::path entry = folder / (name + kind.extension);
                if (what == "=old") {
                    std::ofstream(entry, std::ios::binary) << "old";
                    fs::permissions(entry, c.permissions);
                } else {
                    fs::create_symlink(what + kind.extension, entry);
                }
            }
            std::map<std::string, std::string> expected = entriesOf(folder, written);
            if (c.result == 0) expected[c.target + kind.extension] = "saved";
            std::int32_t result = 0;
            {
                std::optional<OrdinaryUserFiles> user;
                if (c.ordinaryUser) user.emplace();
                if (user && !user->held()) {
                    skipped.push_back(c.label);
                    continue;
                }
                result = kind.save((folder / (c.name + kind.extension)).string());
            }
            EXPECT_EQ(c.result, result);
            EXPECT_EQ(expected, entriesOf(folder, written));
            for (const auto& [name, what] : c.before) {
                if (what != "=old") continue;
                EXPECT_EQ(c.permissions, fs::status(folder / (name + kind.extension)).permissions()) << name;
            }
        }
    }
    fs::remove_all(folder);
    if (!skipped.empty()) GTEST_SKIP() << OrdinaryUserFiles::kNotHeld << ": " << skipped.size() << " cases";
}
#endif

INSTANTIATE_TEST_SUITE_P(All, ConfigSave, ::testing::ValuesIn(kDeliverables),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace orbi::test
