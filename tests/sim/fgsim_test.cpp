// fgsim's commands and the lines they print, run in this process on the deliverables beside the
// test program.
#include "sim/fgsim/fgsim.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/scoped_env.h"
#include "tests/common/temp_dir.h"

namespace {

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs fgsim in this process with its output and error captured in string streams, and returns
// both with the exit code.
Outcome fgsim(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = fgsim::run(args, out, err);
    return Outcome{exitCode, out.str(), err.str()};
}

// Splits at '\n' with getline. A last line without a newline still counts, an empty text gives no
// lines, and a '\r' before the newline stays on its line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) result.push_back(line);
    return result;
}

// Whole-line equality, so a line that only contains the text does not count.
bool hasLine(const std::string& text, const std::string& line) {
    for (const std::string& l : lines(text)) {
        if (l == line) return true;
    }
    return false;
}

// Binary mode keeps the saved file's "\r\n" line ends, which withLine searches for.
std::string readFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// A number as fgsim prints it, read in the classic form; not-a-number when it is not one.
double number(const std::string& text) {
    double value = std::numeric_limits<double>::quiet_NaN();
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    return parsed.ptr == text.data() + text.size() ? value : std::numeric_limits<double>::quiet_NaN();
}

// A command, and the line it prints on the output (exit code 0) or as its error (exit code 1).
struct MessageCase {
    std::vector<std::string> args;
    int exitCode;
    std::string line;
};

// Prints the arguments, separated by blanks, as the parameter's description.
void PrintTo(const MessageCase& c, std::ostream* os) {
    for (const std::string& a : c.args) *os << a << " ";
}

class FgsimMessage : public ::testing::TestWithParam<MessageCase> {};

// The expected line is looked for on the output for exit code 0 and on the error stream otherwise;
// both streams are printed when it is missing.
TEST_P(FgsimMessage, PrintsItsLine) {
    const MessageCase& c = GetParam();
    const Outcome run = fgsim(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_TRUE(hasLine(c.exitCode == 0 ? run.out : run.err, c.line)) << "out:\n"
                                                                      << run.out << "err:\n"
                                                                      << run.err;
}

// Several commands in one argument list run in order within one run, such as a set followed by a
// get. The FG_WIDTH 513 command appears twice because its error has two lines, the code line and
// the range line, and each case checks one line. Doubles show their limits with the digits that
// tell them apart. A lower limit typed exactly as shown, such as 0.0291038304567337, is accepted,
// while 0 is not. A 1024-byte value is shown as its first 60 bytes, an ellipsis and its size.
const MessageCase getAndSetCases[] = {
    MessageCase{{"Velmora", "get", "FG_WIDHT"}, 1, "fgsim: no parameter 'FG_WIDHT' in Velmora"},
    MessageCase{{"Velmora", "get", "999999"}, 1, "fgsim: no parameter with id 999999 in Velmora"},
    MessageCase{{"Velmora", "get", "100"}, 0, "FG_WIDTH = 1024"},
    MessageCase{{"Velmora", "get", "FG_APC_STOP_TIMEOUT"}, 0, "FG_APC_STOP_TIMEOUT = 5"},
    MessageCase{{"Velmora", "get", "5210"}, 0, "FG_TRANSFER_LEN = 0"},
    MessageCase{
        {"Velmora", "set", "FG_WIDTH", "513"},
        1,
        "fgsim: set FG_WIDTH 513: ERR_NOT_ALIGNED (-7080): value not a multiple of the required step"},
    MessageCase{{"Velmora", "set", "FG_WIDTH", "513"}, 1, "fgsim: FG_WIDTH takes 16 to 16384 step 8"},
    MessageCase{{"Velmora", "set", "FG_WIDTH", "100000"}, 1, "fgsim: FG_WIDTH takes 16 to 16384 step 8"},
    MessageCase{{"Velmora", "set", "FG_TRIGGERIN_DEBOUNCE", "nan"},
                1,
                "fgsim: FG_TRIGGERIN_DEBOUNCE takes 0.048 to 1.512 step 0.024"},
    // Limits of doubles to the last digit that tells them apart: the range shown is taken as typed.
    MessageCase{{"Velmora", "set", "FG_TRIGGER_FRAMESPERSECOND", "0"},
                1,
                "fgsim: FG_TRIGGER_FRAMESPERSECOND takes 0.0291038304567337 to 12500000"},
    MessageCase{{"Velmora", "set", "FG_TRIGGER_FRAMESPERSECOND", "0.0291038304567337"},
                0,
                "FG_TRIGGER_FRAMESPERSECOND set to 0.0291038304567337"},
    MessageCase{{"Durnast", "set", "FG_TRIGGER_FRAMESPERSECOND", "16000000"},
                1,
                "fgsim: FG_TRIGGER_FRAMESPERSECOND takes 0.03725290298461914 to 15999999.999999998"},
    MessageCase{{"Durnast", "set", "FG_TRIGGER_FRAMESPERSECOND", "0.03725290298461914"},
                0,
                "FG_TRIGGER_FRAMESPERSECOND set to 0.03725290298461914"},
    MessageCase{{"Velmora", "set", "FG_CAMERASIMULATOR_SELECT_MODE", "0", "set",
                 "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "1001"},
                1,
                "fgsim: FG_CAMERASIMULATOR_PIXEL_FREQUENCY takes 0 to 999.9999999999999"},
    MessageCase{
        {"Velmora", "set", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "x"},
        1,
        "fgsim: 'x' is no value for FG_CAMERASIMULATOR_PIXEL_FREQUENCY: it takes a number ('.' as decimal "
        "point), 0 to 999.9999999999999"},
    MessageCase{{"Velmora", "set", "FG_CXP_TRIGGER_PACKET_MODE", "7"},
                1,
                "fgsim: FG_CXP_TRIGGER_PACKET_MODE takes one of Standard=0 (FG_STANDARD), Rising Edge Only=1 "
                "(FG_RISING_EDGE_ONLY)"},
    MessageCase{{"Velmora", "set", "FG_GPI", "3"}, 1, "fgsim: FG_GPI is read-only"},
    MessageCase{{"Velmora", "set", "FG_WIDTH", "abc"},
                1,
                "fgsim: 'abc' is no value for FG_WIDTH: it takes a whole number, 16 to 16384 step 8"},
    MessageCase{{"Velmora", "set", "FG_WIDTH", "-8"},
                1,
                "fgsim: '-8' is no value for FG_WIDTH: it takes a whole number, 16 to 16384 step 8"},
    MessageCase{
        {"Velmora", "set", "FG_TRIGGERIN_DEBOUNCE", "0,5"},
        1,
        "fgsim: '0,5' is no value for FG_TRIGGERIN_DEBOUNCE: it takes a number ('.' as decimal point), "
        "0.048 to 1.512 step 0.024"},
    MessageCase{{"Velmora", "set", "FG_CXP_TRIGGER_PACKET_MODE", "Rising"},
                1,
                "fgsim: 'Rising' is no value for FG_CXP_TRIGGER_PACKET_MODE: it takes one of its entries, by "
                "name, constant name or number: Standard=0 (FG_STANDARD), Rising Edge Only=1 "
                "(FG_RISING_EDGE_ONLY)"},
    MessageCase{{"Velmora", "set", "FG_CXP_TRIGGER_PACKET_MODE", "Rising Edge Only", "get",
                 "FG_CXP_TRIGGER_PACKET_MODE"},
                0,
                "FG_CXP_TRIGGER_PACKET_MODE = 1 (Rising Edge Only)"},
    MessageCase{{"Velmora", "set", "FG_CXP_TRIGGER_PACKET_MODE", "FG_RISING_EDGE_ONLY"},
                0,
                "FG_CXP_TRIGGER_PACKET_MODE set to FG_RISING_EDGE_ONLY"},
    MessageCase{{"Velmora", "set", "FG_DEBUGFILE", std::string(1024, 'a')},
                1,
                "fgsim: set FG_DEBUGFILE " + std::string(60, 'a') +
                    "... (1024 bytes): ERR_OUT_OF_RANGE (-6000): value out of range or not allowed"},
    MessageCase{{"Velmora", "save", "x.txt"}, 1, "fgsim: save x.txt: the file name must end in .tcf"},
    MessageCase{{"Velmora", "load", "x.txt"}, 1, "fgsim: load x.txt: the file name must end in .tcf"},
    // The software trigger as --help gives it.
    MessageCase{{"Velmora", "set", "FG_AREATRIGGERMODE", "ATM_SOFTWARE", "set", "FG_TRIGGERSTATE",
                 "TS_ACTIVE", "set", "FG_SENDSOFTWARETRIGGER", "1"},
                0,
                "FG_SENDSOFTWARETRIGGER set to 1"}};
// Without a name generator, the instances are numbered by their position in the array.
INSTANTIATE_TEST_SUITE_P(GetAndSet, FgsimMessage, ::testing::ValuesIn(getAndSetCases));

// An array value is named as NAME[INDEX], or by id with an index as in 300001[65535]. A bare array
// name and a non-array name with an index are both refused, as is an index past the last.
const MessageCase arrayCases[] = {
    MessageCase{{"Velmora", "get", "FG_LUT_VALUE_RED[5]"}, 0, "FG_LUT_VALUE_RED[5] = 5"},
    MessageCase{{"Durnast", "set", "FG_LUT_VALUE[65535]", "17", "get", "300001[65535]"},
                0,
                "FG_LUT_VALUE[65535] = 17"},
    MessageCase{{"Tresquin", "set", "FG_LUT_VALUE_BLUE[0]", "65535", "get", "FG_LUT_VALUE_BLUE[0]", "get",
                 "FG_LUT_VALUE_BLUE[1]"},
                0,
                "FG_LUT_VALUE_BLUE[1] = 4"},
    MessageCase{{"Ombrelt", "get", "FG_SYSTEMMONITOR_CHANNEL_CURRENT[0]"},
                0,
                "FG_SYSTEMMONITOR_CHANNEL_CURRENT[0] = 0.75"},
    MessageCase{
        {"Kivvel", "get", "FG_SYSTEMMONITOR_CHANNEL_STATE[0]"}, 0, "FG_SYSTEMMONITOR_CHANNEL_STATE[0] = 1"},
    MessageCase{{"Velmora", "get", "FG_LUT_VALUE_RED"},
                1,
                "fgsim: FG_LUT_VALUE_RED is an array of 16384 values: name one as FG_LUT_VALUE_RED[INDEX]"},
    MessageCase{{"Velmora", "set", "FG_LUT_VALUE_RED", "3"},
                1,
                "fgsim: FG_LUT_VALUE_RED is an array of 16384 values: name one as FG_LUT_VALUE_RED[INDEX]"},
    MessageCase{{"Velmora", "get", "FG_LUT_VALUE_RED[16384]"},
                1,
                "fgsim: FG_LUT_VALUE_RED has 16384 values: indices 0 to 16383"},
    MessageCase{{"Velmora", "get", "FG_LUT_VALUE_RED[x]"},
                1,
                "fgsim: 'FG_LUT_VALUE_RED[x]': the index in brackets must be a number from 0"},
    MessageCase{
        {"Velmora", "get", "FG_WIDTH[0]"}, 1, "fgsim: FG_WIDTH is no array: name it without an index"},
    MessageCase{
        {"Velmora", "set", "FG_LUT_VALUE_RED[3]", "16384"}, 1, "fgsim: FG_LUT_VALUE_RED takes 0 to 16383"}};
INSTANTIATE_TEST_SUITE_P(Arrays, FgsimMessage, ::testing::ValuesIn(arrayCases));

// Both variables are set before any run. The name look-up refuses a DZOA_ name with an error whose
// first line starts with the hint and ends with the id. That id then sets and reads the value, and
// the output names it by its DZOA_ name.
TEST(Fgsim, NamesDirectAccessParametersByTheirIds) {
    const orbi::test::ScopedEnv dzoa("ORBI_ENABLE_DZOA", "1");
    const orbi::test::ScopedEnv dra("ORBI_ENABLE_DRA", "1");
    const std::string path = "Device1_Process0_Bayer_White_BayerInit";
    const Outcome byName = fgsim({"Velmora", "get", "DZOA_" + path});
    EXPECT_EQ(byName.exitCode, 1);
    const std::string hint =
        "fgsim: Velmora's name look-up does not take 'DZOA_" + path + "': name it by its id, ";
    ASSERT_EQ(byName.err.rfind(hint, 0), 0u) << byName.err;
    // The id is the rest of the first error line after the hint: a first line ending "by its id,
    // 1234" gives "1234". If there is no newline, npos makes substr run to the end.
    const std::string id = byName.err.substr(hint.size(), byName.err.find('\n') - hint.size());
    const Outcome byId = fgsim({"Velmora", "set", id, "2", "get", id, "get", "DRA_LedControl"});
    EXPECT_EQ(byId.exitCode, 0) << byId.err;
    EXPECT_TRUE(hasLine(byId.out, "DZOA_" + path + " = 2")) << byId.out;
    EXPECT_TRUE(hasLine(byId.out, "DRA_LedControl = 0")) << byId.out;
}

class FgsimDeliverable : public ::testing::TestWithParam<const char*> {};

// Every parameter that list shows, the direct-access ones included, reads by its id.
TEST_P(FgsimDeliverable, GetReadsEveryListedParameter) {
    const orbi::test::ScopedEnv dzoa("ORBI_ENABLE_DZOA", "1");
    const orbi::test::ScopedEnv dra("ORBI_ENABLE_DRA", "1");
    const Outcome list = fgsim({GetParam(), "list"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    std::vector<std::string> gets{GetParam()};
    // A parameter's line: indent, name, "  id ", the id, then its kind and the rest.
    for (const std::string& line : lines(list.out)) {
        const std::size_t id = line.find("  id ");
        if (id == std::string::npos || line.find('[') < id) continue;
        // The id starts five characters after the marker, past "  id ": "  FG_WIDTH  id 100
        // uint32 ..." gives "100", with the rest "  uint32 ...".
        const std::size_t idEnd = line.find_first_not_of("0123456789", id + 5);
        const std::string rest = idEnd == std::string::npos ? std::string() : line.substr(idEnd);
        gets.push_back("get");
        // An array is read at index 0, since a bare array name is refused.
        gets.push_back(line.substr(id + 5, idEnd - id - 5) +
                       (rest.find(" array ") != std::string::npos ? "[0]" : ""));
    }
    // The seven parameters the SDK library owns are listed too.
    EXPECT_TRUE(hasLine(list.out, "  FG_APC_STOP_TIMEOUT  id 601"));
    EXPECT_TRUE(hasLine(list.out, "  FG_TRANSFER_LEN  id 5210"));
    const Outcome got = fgsim(gets);
    EXPECT_EQ(got.exitCode, 0) << got.err;
    EXPECT_EQ(lines(got.out).size(), gets.size() / 2);
}

// The limits and step that list shows of every double, and the limits of each value of a double
// array, read back as those of the parameter information: a value typed as listed is within them.
TEST_P(FgsimDeliverable, ListedDoubleLimitsReadBackAsTheLimits) {
    const auto board = tavrin5::host::Board::open(tavrin5::host::libraryBeside(GetParam()), 0);
    ASSERT_NE(board, nullptr);
    struct Limits {
        double min;
        double max;
        double inc;
    };
    std::map<std::string, Limits> limits;
    const std::function<void(const tavrin5::ParameterInfoNode&)> walk =
        [&](const tavrin5::ParameterInfoNode& n) {
            const auto& v = n.value;
            if (n.kind == tavrin5::NODE_DOUBLE)
                limits[n.name] = {v.doubleRange.min, v.doubleRange.max, v.doubleRange.inc};
            if (n.kind == tavrin5::NODE_DOUBLE_ARRAY)
                limits[n.name] = {v.doubleArray.min, v.doubleArray.max, 0.0};
            // A category with a null child array, or a null child, is walked past rather than
            // dereferenced.
            if (n.kind != tavrin5::NODE_CATEGORY || v.category.children == nullptr) return;
            for (std::int32_t i = 0; i < v.category.childCount; ++i) {
                if (v.category.children[i] != nullptr) walk(*v.category.children[i]);
            }
        };
    for (const tavrin5::ParameterInfoNode* n = board->parameterInfo(0); n != nullptr; n = n->nextTopLevel)
        walk(*n);
    ASSERT_FALSE(limits.empty());

    std::ostringstream list;
    fgsim::listParameters(*board, list);
    // "  NAME  id ID  double  rw  MIN to MAX[ step STEP]..." or "...  double array  ro  N x MIN to MAX...".
    const std::regex shown(
        R"(^ *(\w+)  id \d+  double(?: array)?  r[ow]  (?:\d+ x )?(\S+) to (\S+)(?: step (\S+))?(?:  .*)?$)");
    std::size_t checked = 0;
    for (const std::string& line : lines(list.str())) {
        std::smatch m;
        if (!std::regex_match(line, m, shown)) continue;
        const auto limit = limits.find(m[1]);
        ASSERT_NE(limit, limits.end()) << line;
        EXPECT_EQ(number(m[2]), limit->second.min) << line;
        EXPECT_EQ(number(m[3]), limit->second.max) << line;
        if (m[4].matched) {
            EXPECT_EQ(number(m[4]), limit->second.inc) << line;
        }
        ++checked;
    }
    EXPECT_EQ(checked, limits.size());
}

// Each instance opens the library of its deliverable by name.
INSTANTIATE_TEST_SUITE_P(All, FgsimDeliverable,
                         ::testing::Values("Velmora", "Tresquin", "Durnast", "Ombrelt", "Kivvel"));

// Enumeration entries are listed on their own lines, indented six blanks, as "      BayerGR8=785".
// Any enumeration line over 100 characters must hold no entry, and no line may show an e-16
// exponent.
TEST(Fgsim, ListWrapsLongEnumerationsAndShowsDoublesReadably) {
    const Outcome list = fgsim({"Velmora", "list"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_TRUE(hasLine(list.out, "  FG_PIXELFORMAT  id 200368  enumeration  rw  \"Pixel Format\""));
    EXPECT_TRUE(hasLine(list.out, "      BayerGR8=785"));
    EXPECT_TRUE(hasLine(list.out,
                        "      FG_TRIGGERIN_STATS_FREQUENCY  id 300209  double  ro  0 to 125000000  [Hz]  "
                        "\"Current Frequency\""));
    EXPECT_TRUE(hasLine(list.out, "  FG_WIDTH  id 100  uint32  rw  16 to 16384 step 8  [pixel]  \"Width\""));
    EXPECT_TRUE(hasLine(list.out,
                        "  FG_CAMERASIMULATOR_PIXEL_FREQUENCY  id 30106  double  ro  0 to 999.9999999999999  "
                        "[MHz]  \"Pixel Frequency\""));
    for (const std::string& line : lines(list.out)) {
        EXPECT_EQ(line.find("e-16"), std::string::npos) << line;
        // A long line of an enumeration keeps no entry.
        if (line.find(" enumeration ") != std::string::npos && line.size() > 100) {
            EXPECT_EQ(line.find('='), std::string::npos) << line;
        }
    }
}

// Each fragment may appear anywhere in the output, not only as a whole line.
TEST(Fgsim, HelpSaysHowValuesAreGivenAndThatEveryRunStartsAnew) {
    const Outcome help = fgsim({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* text : {"Every run starts anew", "its constant name or its number",
                             "FG_TRIGGERSTATE active", "NAME[INDEX]", "an id (100)"}) {
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    }
}

// A file saved by Velmora, changed by a test.
class FgsimLoad : public ::testing::Test {
protected:
    // Each test starts from Velmora's configuration as a fresh run saves it, with the file's text
    // kept for editing.
    void SetUp() override {
        saved = (dir.path() / "saved.tcf").string();
        const Outcome save = fgsim({"Velmora", "save", saved});
        ASSERT_EQ(save.exitCode, 0) << save.err;
        text = readFile(saved);
    }

    // The saved text with one line replaced (or left out, for an empty replacement).
    std::string withLine(const std::string& line, const std::string& replacement) const {
        std::string changed = text;
        // The line's "\r\n" is part of the match, so an empty replacement removes the line
        // together with its end. When the line is missing, the expectation fails and the text is
        // returned unchanged.
        const std::size_t at = changed.find(line + "\r\n");
        EXPECT_NE(at, std::string::npos) << line;
        if (at != std::string::npos)
            changed.replace(at, line.size() + 2, replacement.empty() ? "" : replacement + "\r\n");
        return changed;
    }

    // Writes the content as changed.tcf in the test's directory and loads it in a fresh Velmora
    // run.
    Outcome load(const std::string& content) const {
        return fgsim({"Velmora", "load", dir.write("changed.tcf", content)});
    }

    orbi::test::TempDir dir;
    std::string saved;
    std::string text;
};

TEST_F(FgsimLoad, NamesTheCauseOfARefusedFile) {
    struct Case {
        const char* line;
        const char* replacement;
        const char* cause;
    };
    const Case cases[] = {
        {"FG_LUT_TYPE=3;", "", "the file lacks FG_LUT_TYPE, which Velmora needs"},
        {"FG_HEIGHT=1024;", "FG_HEIGHT = 1024;",
         "FG_HEIGHT is written with blanks (line 22: \"FG_HEIGHT = 1024;\"); Velmora reads only "
         "FG_HEIGHT=..."},
        {"Typ='Velmora';", "Typ='Tresquin';",
         "the file was saved by Tresquin, not Velmora (line 5: \"Typ='Tresquin';\")"},
        {"Typ='Velmora';", "Typ=Velmora;",
         "the applet's name stands without quotes (line 5: \"Typ=Velmora;\"); Velmora reads only "
         "Typ='Velmora';"},
        {"Typ='Velmora';", "Typ = 'Velmora';",
         "Typ is written with blanks (line 5: \"Typ = 'Velmora';\"); Velmora reads only Typ=..."},
        {"Typ='Velmora';", "", "the file has no header line Typ=... naming the applet"},
        {"Hersteller='Orbisk GmbH';", "", "the file has no header line Hersteller=..."},
        {"[Kamerasektion]", "", "the file has no header line [Kamerasektion]"},
        {"AktivePort=0;", "", "the file has no header line AktivePort=... after [Kamerasektion]"},
        {"AktivePort=0;", "AktivePort =0;",
         "AktivePort is written with blanks (line 8: \"AktivePort =0;\"); Velmora reads only AktivePort=..."},
        {"[Port A]", "", "the file has no line [Port A] that starts the section of the parameters"},
    };
    for (const Case& c : cases) {
        const Outcome run = load(withLine(c.line, c.replacement));
        EXPECT_EQ(run.exitCode, 1) << c.cause;
        EXPECT_EQ(run.err,
                  "fgsim: load " + (dir.path() / "changed.tcf").string() +
                      ": ERR_CONFIG_LOAD_FAILED (-5000): the configuration file could not be loaded\n"
                      "fgsim: " +
                      c.cause + "\n");
    }
}

// Both names end in .tcf, so the name check passes and the missing file and the folder each reach
// their own message.
TEST_F(FgsimLoad, NamesAMissingFileAndAFolder) {
    const std::string missing = (dir.path() / "missing.tcf").string();
    const Outcome none = fgsim({"Velmora", "load", missing});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(hasLine(none.err, "fgsim: there is no file '" + missing + "'")) << none.err;
    const std::filesystem::path folder = dir.path() / "folder.tcf";
    std::filesystem::create_directory(folder);
    const Outcome notAFile = fgsim({"Velmora", "load", folder.string()});
    EXPECT_EQ(notAFile.exitCode, 1);
    EXPECT_TRUE(hasLine(notAFile.err, "fgsim: '" + folder.string() + "' is not a regular file"))
        << notAFile.err;
}

// Three of the four replaced values are refused: the width 513 is no multiple of the step 8, and
// the debounce 99 lies above 1.512, as the set cases show. Each refusal is a warning naming the
// kept value, and the load still exits with 0. The warnings come in the order pixel format, width,
// debounce, not in the order the lines were replaced.
TEST_F(FgsimLoad, WarnsOfEveryValueNotTaken) {
    std::string changed = text;
    for (const auto& [line, replacement] :
         {std::pair<std::string, std::string>{"FG_WIDTH=1024;", "FG_WIDTH=513;"},
          {"FG_PIXELFORMAT=785;", "FG_PIXELFORMAT=5;"},
          {"FG_TRIGGERIN_DEBOUNCE=1.008;", "FG_TRIGGERIN_DEBOUNCE=99;"},
          {"FG_HEIGHT=1024;", "FG_HEIGHT=512;"}}) {
        // find takes the first occurrence; only the matched characters are replaced, so the line
        // end stays.
        const std::size_t at = changed.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        changed.replace(at, line.size(), replacement);
    }
    const Outcome run = load(changed);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(hasLine(run.out, "configuration loaded from " + (dir.path() / "changed.tcf").string()));
    // The height that was taken is no warning.
    EXPECT_EQ(run.err,
              "fgsim: warning: FG_PIXELFORMAT=5 not taken: kept 785 (BayerGR8)\n"
              "fgsim: warning: FG_WIDTH=513 not taken: kept 1024\n"
              "fgsim: warning: FG_TRIGGERIN_DEBOUNCE=99 not taken: kept 1.008\n");
}

// A custom table file name that loading refuses keeps the table type from loading the file named
// before: both are warned of, the name although its node is read-only under the processing type.
TEST_F(FgsimLoad, WarnsOfARefusedTableFileNameAndTheTypeItKeeps) {
    // Runs start anew, so this run matters to the next one only through what it leaves at the
    // table path.
    const std::string table = (dir.path() / "earlier.lut").string();
    ASSERT_EQ(fgsim({"Velmora", "set", "FG_LUT_SAVE_FILE", table}).exitCode, 0);
    // A name of 240 x's plus .lut in the test's directory; loading refuses it, and the warning
    // shows it in full.
    const std::string name = (dir.path() / (std::string(240, 'x') + ".lut")).string();
    std::string changed = withLine("FG_LUT_TYPE=3;", "FG_LUT_TYPE=0;");
    const std::string customLine = "FG_LUT_CUSTOM_FILE='';";
    const std::size_t at = changed.find(customLine);
    ASSERT_NE(at, std::string::npos);
    changed.replace(at, customLine.size(), "FG_LUT_CUSTOM_FILE='" + name + "';");
    // In order: the custom file is set to the table, the file with type 0 and the long name is
    // loaded, then the type is read. The type keeps 3 and the custom file keeps the table path,
    // each with a warning.
    const Outcome run = fgsim({"Velmora", "set", "FG_LUT_CUSTOM_FILE", table, "load",
                               dir.write("changed.tcf", changed), "get", "FG_LUT_TYPE"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(hasLine(run.out, "FG_LUT_TYPE = 3 (Processor)")) << run.out;
    EXPECT_EQ(run.err,
              "fgsim: warning: FG_LUT_TYPE=0 not taken: kept 3 (Processor)\n"
              "fgsim: warning: FG_LUT_CUSTOM_FILE=" +
                  name + " not taken: kept '" + table + "'\n");
}

// Values that depend on each other (geometry, trigger, LUT) saved in one run load in the next
// without a warning.
TEST_F(FgsimLoad, WarnsOfNothingWhenEveryValueIsTaken) {
    // The sensor width is set before the width and offset placed within it, and the area trigger
    // mode before the trigger state. Saved over the file from SetUp, all of it must load in the
    // next run with an empty error stream, and the offset of 1024 read back shows the dependent
    // value was taken.
    const Outcome save = fgsim({"Velmora",
                                "set",
                                "FG_SENSORWIDTH",
                                "2048",
                                "set",
                                "FG_WIDTH",
                                "512",
                                "set",
                                "FG_XOFFSET",
                                "1024",
                                "set",
                                "FG_PIXELFORMAT",
                                "BayerRG12",
                                "set",
                                "FG_TRIGGERIN_DEBOUNCE",
                                "0.5",
                                "set",
                                "FG_AREATRIGGERMODE",
                                "ATM_SOFTWARE",
                                "set",
                                "FG_TRIGGERSTATE",
                                "TS_ACTIVE",
                                "set",
                                "FG_VANTAGEPOINT",
                                "3",
                                "set",
                                "FG_LUT_VALUE_RED[3]",
                                "700",
                                "save",
                                saved});
    ASSERT_EQ(save.exitCode, 0) << save.err;
    const Outcome run = fgsim({"Velmora", "load", saved, "get", "FG_XOFFSET"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(hasLine(run.out, "FG_XOFFSET = 1024")) << run.out;
}

}  // namespace
