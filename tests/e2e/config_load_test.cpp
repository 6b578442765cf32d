// Configuration files of every deliverable loaded through the exports on the simulated board: a
// stored value that the loader refuses keeps the setter that applies it from applying the others
// with the value from before the load.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sim/tavrin5/host.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/common/kept_library.h"
#include "tests/common/temp_dir.h"
#include "tests/e2e/config_lines.h"

namespace orbi::test {
namespace {

const char* const kDeliverables[] = {"Velmora", "Tresquin", "Durnast", "Ombrelt", "Kivvel"};

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file with the line of key replaced by the given line.
std::string withLine(const std::string& file, const std::string& key, const std::string& line) {
    const std::size_t at = file.find("\r\n" + key + "=");
    EXPECT_NE(std::string::npos, at) << key;
    if (at == std::string::npos) return file;
    const std::size_t end = file.find("\r\n", at + 2);
    return file.substr(0, at + 2) + line + file.substr(end);
}

std::string withKey(const std::string& file, const std::string& key, const std::string& value) {
    return withLine(file, key, key + "=" + value + ";");
}

class ConfigLoad : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        tavrin5_sim_reset();
        board = startedBoard(keptLibrary(tavrin5::host::libraryBeside(GetParam())), 0, 0);
        ASSERT_NE(nullptr, board);
        // The colour deliverables show their red table, the grey ones their only one.
        table = board->id("FG_LUT_VALUE_RED") > 0 ? "FG_LUT_VALUE_RED" : "FG_LUT_VALUE";
    }
    void TearDown() override { board.reset(); }

    std::string path(const std::string& name) const { return (dir.path() / name).string(); }
    std::int32_t load(const std::string& content) {
        const std::string file = dir.write("load.tcf", content);
        return board->fn().Fg_loadConfig(board->handle(), file.c_str());
    }
    std::string saved() {
        const std::string file = path("reference.tcf");
        EXPECT_EQ(0, board->fn().Fg_saveConfig(board->handle(), file.c_str()));
        std::string bytes = readFile(file);
        fs::remove(file);
        return bytes;
    }
    std::string text(const std::string& key) {
        std::string value;
        EXPECT_EQ(0, board->get(key, &value)) << key;
        return value;
    }
    std::uint32_t entry(std::uint32_t index) {
        std::uint32_t value = 0;
        tavrin5::ParameterArrayAccess block{tavrin5::VALUE_TYPE_UINT32, index, 1, &value};
        EXPECT_EQ(0, board->getRaw(table, &block, tavrin5::VALUE_TYPE_FIELD_RANGE));
        return value;
    }
    // A table file saved by the applet with one entry changed.
    std::string tableFile(const std::string& name, std::uint32_t index, std::uint32_t value) {
        std::uint32_t element = value;
        tavrin5::ParameterArrayAccess block{tavrin5::VALUE_TYPE_UINT32, index, 1, &element};
        EXPECT_EQ(0, board->setRaw(table, &block, tavrin5::VALUE_TYPE_FIELD_RANGE));
        const std::string file = path(name);
        EXPECT_EQ(0, board->set<std::string>("FG_LUT_SAVE_FILE", file));
        return file;
    }
    // Successful writes of a lookup table to the design since the mark.
    std::size_t tableWritesSince(std::uint64_t mark) {
        std::size_t count = 0;
        for (const auto& e : tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE)) {
            if (e.result == 0 && e.name.find("LUTcontent") != std::string::npos) ++count;
        }
        return count;
    }

    TempDir dir;
    std::unique_ptr<tavrin5::host::Board> board;
    std::string table;
};

// The custom type with a file name that the loader refuses (longer than its line holds, or with its
// line end) does not load the name set before: the type, the name, the processing values the file
// brings and the tables stay as they were. A name the loader takes is loaded.
TEST_P(ConfigLoad, ARefusedCustomFileNameLoadsNoOtherTable) {
    constexpr std::uint32_t kIndex = 100;
    const std::string earlier = tableFile("earlier.lut", kIndex, 7);
    const std::string named = tableFile("named.lut", kIndex, 9);
    ASSERT_EQ(0, board->set<std::int32_t>("FG_LUT_TYPE", 3));
    const std::uint32_t curve = entry(kIndex);
    ASSERT_NE(7u, curve);
    ASSERT_NE(9u, curve);
    // Taken and kept while the processing type is in force.
    ASSERT_EQ(0, board->set<std::string>("FG_LUT_CUSTOM_FILE", earlier));
    const std::string before = saved();
    const std::string custom = withKey(withKey(before, "FG_LUT_TYPE", "0"), "FG_PROCESSING_GAIN", "2");

    struct Case {
        const char* what;
        std::string line;
        bool taken;
    };
    const std::string overLong = path(std::string(240, 'x') + ".lut");
    const Case cases[] = {
        {"a name longer than its line holds", "FG_LUT_CUSTOM_FILE='" + overLong + "';", false},
        // Without quotes and ";" the value runs to the line's end and keeps it.
        {"a name with its line end", "FG_LUT_CUSTOM_FILE=" + named, false},
        {"a name the loader takes", "FG_LUT_CUSTOM_FILE='" + named + "';", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t mark = tavrin5::sim::mark();
        EXPECT_EQ(0, load(withLine(custom, "FG_LUT_CUSTOM_FILE", c.line)));
        if (c.taken) {
            EXPECT_EQ(0, board->getInt("FG_LUT_TYPE"));
            EXPECT_EQ(named, text("FG_LUT_CUSTOM_FILE"));
            EXPECT_EQ(2.0, board->getDouble("FG_PROCESSING_GAIN"));
            EXPECT_EQ(9u, entry(kIndex));
            EXPECT_NE(0u, tableWritesSince(mark));
            ASSERT_EQ(0, load(before));
            continue;
        }
        EXPECT_EQ(3, board->getInt("FG_LUT_TYPE"));
        EXPECT_EQ(earlier, text("FG_LUT_CUSTOM_FILE"));
        EXPECT_EQ(1.0, board->getDouble("FG_PROCESSING_GAIN"));
        EXPECT_EQ(curve, entry(kIndex));
        EXPECT_EQ(0u, tableWritesSince(mark));
        EXPECT_EQ("", changedLines(before, saved()));
    }
}

// The same holds for every setter that applies stored values, the processing curve and the camera
// simulator's sizes: a refused value that the file's type or select mode would apply keeps the
// others of that setter as they were. A refused value of another type or mode keeps only itself;
// when all are taken, the setter applies them.
TEST_P(ConfigLoad, ARefusedStoredValueKeepsTheValuesItsSetterApplies) {
    using Keys = std::vector<std::pair<std::string, std::string>>;
    const std::string before = saved();
    struct Case {
        const char* what;
        Keys refused;
        Keys others;  // of the same setter
        bool othersTaken;
    };
    // The saved type is the processing curve; the saved select mode is not pixel frequency.
    const Case cases[] = {
        {"processing gain refused", {{"FG_PROCESSING_GAIN", "-1"}}, {{"FG_PROCESSING_OFFSET", "0.5"}}, false},
        {"custom file name refused beside the processing type",
         {{"FG_LUT_CUSTOM_FILE", "'" + path(std::string(240, 'x')) + "'"}},
         {{"FG_PROCESSING_OFFSET", "0.5"}},
         true},
        {"processing values taken", {}, {{"FG_PROCESSING_GAIN", "2"}, {"FG_PROCESSING_OFFSET", "0.5"}}, true},
        {"simulator width refused",
         {{"FG_CAMERASIMULATOR_WIDTH", "0"}},
         {{"FG_CAMERASIMULATOR_HEIGHT", "512"}},
         false},
        {"pixel frequency refused beside another mode",
         {{"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "0"}},
         {{"FG_CAMERASIMULATOR_HEIGHT", "512"}},
         true},
        {"simulator sizes taken",
         {},
         {{"FG_CAMERASIMULATOR_WIDTH", "512"}, {"FG_CAMERASIMULATOR_HEIGHT", "512"}},
         true},
    };
    const auto line = [](const std::string& key, const std::string& value) {
        return "\r\n" + key + "=" + value + ";\r\n";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file = before;
        for (const auto& [key, value] : c.refused) file = withKey(file, key, value);
        for (const auto& [key, value] : c.others) file = withKey(file, key, value);
        EXPECT_EQ(0, load(file));
        if (!c.othersTaken) {
            EXPECT_EQ("", changedLines(before, saved()));
            continue;
        }
        const std::string after = saved();
        for (const auto& [key, value] : c.others)
            EXPECT_NE(std::string::npos, after.find(line(key, value))) << key;
        for (const auto& [key, value] : c.refused) {
            const std::size_t at = before.find("\r\n" + key + "=");
            const std::string kept = before.substr(at, before.find("\r\n", at + 2) + 2 - at);
            EXPECT_NE(std::string::npos, after.find(kept)) << kept;
        }
        ASSERT_EQ(0, load(before));
    }
}

INSTANTIATE_TEST_SUITE_P(All, ConfigLoad, ::testing::ValuesIn(kDeliverables),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace orbi::test
