// Start-up defaults, saving and loading of the line-scan deliverables through their exports: the
// defaults' design writes against the setters' own, the section's keys and values, every key
// back on a fresh board, and files that must leave the board as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "applets/common/config_engine.h"
#include "framework/error_codes.h"
#include "framework/text_file.h"
#include "tests/line/line_fixture.h"

namespace orbi::test {
namespace {

using common::DispatchRow;
using common::ValueForm;
using Node = tavrin5::ParameterInfoNode;

struct Step {
    const char* name;
    double value;
};

// Ombrelt's port section in file order: the stored format that files already written rely on,
// stated here on its own rather than read from the lists that write it.
const char* const ombreltKeys[] = {
    "FG_TIMEOUT",
    "FG_PIXELFORMAT",
    "FG_CXP_TRIGGER_PACKET_MODE",
    "FG_VANTAGEPOINT",
    "FG_SENSORWIDTH",
    "FG_SENSORHEIGHT",
    "FG_WIDTH",
    "FG_HEIGHT",
    "FG_XOFFSET",
    "FG_YOFFSET",
    "FG_DEBUGSOURCE",
    "FG_DEBUGINENABLE",
    "FG_DEBUGFILE",
    "FG_DEBUGOUTENABLE",
    "FG_FORMAT",
    "FG_BITALIGNMENT",
    "FG_CUSTOM_BIT_SHIFT_RIGHT",
    "FG_CAMERASIMULATOR_ENABLE",
    "FG_CAMERASIMULATOR_WIDTH",
    "FG_CAMERASIMULATOR_LINE_GAP",
    "FG_CAMERASIMULATOR_HEIGHT",
    "FG_CAMERASIMULATOR_FRAME_GAP",
    "FG_CAMERASIMULATOR_PATTERN",
    "FG_CAMERASIMULATOR_PATTERN_OFFSET",
    "FG_CAMERASIMULATOR_ROLL",
    "FG_CAMERASIMULATOR_SELECT_MODE",
    "FG_CAMERASIMULATOR_PIXEL_FREQUENCY",
    "FG_CAMERASIMULATOR_LINERATE",
    "FG_CAMERASIMULATOR_FRAMERATE",
    "FG_CAMERASIMULATOR_TRIGGER_MODE",
    "FG_CAMERASIMULATOR_ACTIVE",
    "FG_CAMERASIMULATOR_PASSIVE",
    "FG_IMG_SELECT_PERIOD",
    "FG_IMG_SELECT",
    "FG_SCALINGFACTOR_RED",
    "FG_SCALINGFACTOR_BLUE",
    "FG_SCALINGFACTOR_GREEN",
    "FG_LUT_ENABLE",
    "FG_LUT_TYPE",
    "FG_LUT_CUSTOM_FILE",
    "FG_PROCESSING_OFFSET",
    "FG_PROCESSING_GAIN",
    "FG_PROCESSING_GAMMA",
    "FG_PROCESSING_INVERT",
    "FG_LINETRIGGERMODE",
    "FG_EXSYNCON",
    "FG_LINETRIGGERINSRC",
    "FG_LINETRIGGERINPOLARITY",
    "FG_LINETRIGGERDEBOUNCING",
    "FG_LINE_DOWNSCALE",
    "FG_LINE_DOWNSCALEINIT",
    "FG_SHAFTENCODERON",
    "FG_SHAFTENCODERMODE",
    "FG_SHAFTENCODERINSRC",
    "FG_SHAFTENCODERLEADING",
    "FG_SHAFTENCODER_COMPENSATION_ENABLE",
    "FG_SHAFTENCODER_COMPENSATION_COUNT",
    "FG_LINEPERIODE",
    "FG_LINEEXPOSURE",
    "FG_EXSYNCPOLARITY",
    "FG_LINETRIGGERDELAY",
    "FG_IMGTRIGGERMODE",
    "FG_IMGTRIGGERON",
    "FG_FLASHON",
    "FG_IMGTRIGGER_ASYNC_HEIGHT",
    "FG_IMGTRIGGERINSRC",
    "FG_IMGTRIGGERINPOLARITY",
    "FG_IMGTRIGGERGATEDELAY",
    "FG_IMGTRIGGERDEBOUNCING",
    "FG_FLASH_POLARITY",
    "FG_STROBEPULSEDELAY",
    "FG_SETSOFTWARETRIGGER",
    "FG_TRIGGERCAMERA_SOURCE",
    "FG_TRIGGERCAMERA_POLARITY",
    "FG_TRIGGEROUT_GPO_0_SOURCE",
    "FG_TRIGGEROUT_GPO_0_POLARITY",
    "FG_TRIGGEROUT_GPO_1_SOURCE",
    "FG_TRIGGEROUT_GPO_1_POLARITY",
    "FG_TRIGGEROUT_GPO_2_SOURCE",
    "FG_TRIGGEROUT_GPO_2_POLARITY",
    "FG_TRIGGEROUT_GPO_3_SOURCE",
    "FG_TRIGGEROUT_GPO_3_POLARITY",
    "FG_TRIGGEROUT_GPO_4_SOURCE",
    "FG_TRIGGEROUT_GPO_4_POLARITY",
    "FG_TRIGGEROUT_GPO_5_SOURCE",
    "FG_TRIGGEROUT_GPO_5_POLARITY",
    "FG_TRIGGEROUT_GPO_6_SOURCE",
    "FG_TRIGGEROUT_GPO_6_POLARITY",
    "FG_TRIGGEROUT_GPO_7_SOURCE",
    "FG_TRIGGEROUT_GPO_7_POLARITY",
    "FG_TRIGGEROUT_FRONT_GPO_0_SOURCE",
    "FG_TRIGGEROUT_FRONT_GPO_0_POLARITY",
    "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE",
    "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY",
    "FG_DIGIO_OUTPUT",
    "FG_DIGIO_INPUT",
    "FG_SIGNAL_ANALYZER_0_SOURCE",
    "FG_SIGNAL_ANALYZER_0_POLARITY",
    "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT",
    "FG_SIGNAL_ANALYZER_0_PERIOD_MAX",
    "FG_SIGNAL_ANALYZER_0_PERIOD_MIN",
    "FG_SIGNAL_ANALYZER_0_PULSE_COUNT",
    "FG_SIGNAL_ANALYZER_1_SOURCE",
    "FG_SIGNAL_ANALYZER_1_POLARITY",
    "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT",
    "FG_SIGNAL_ANALYZER_1_PERIOD_MAX",
    "FG_SIGNAL_ANALYZER_1_PERIOD_MIN",
    "FG_SIGNAL_ANALYZER_1_PULSE_COUNT",
    "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE",
    "FG_SIGNAL_ANALYZER_CLEAR",
    "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE",
    "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY",
    "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE",
    "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY",
};

// Written for information; loading does not read them.
const std::vector<std::string> informationKeys = {"FG_DEBUGSOURCE",
                                                  "FG_DEBUGINENABLE",
                                                  "FG_DEBUGOUTENABLE",
                                                  "FG_CAMERASIMULATOR_ACTIVE",
                                                  "FG_CAMERASIMULATOR_PASSIVE",
                                                  "FG_DIGIO_INPUT",
                                                  "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT",
                                                  "FG_SIGNAL_ANALYZER_0_PERIOD_MAX",
                                                  "FG_SIGNAL_ANALYZER_0_PERIOD_MIN",
                                                  "FG_SIGNAL_ANALYZER_0_PULSE_COUNT",
                                                  "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT",
                                                  "FG_SIGNAL_ANALYZER_1_PERIOD_MAX",
                                                  "FG_SIGNAL_ANALYZER_1_PERIOD_MIN",
                                                  "FG_SIGNAL_ANALYZER_1_PULSE_COUNT",
                                                  "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE"};

const std::vector<std::string> rgbOnly = {"FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE",
                                          "FG_SCALINGFACTOR_GREEN", "FG_LUT_ENABLE"};

bool contains(const std::vector<std::string>& list, const std::string& name) {
    for (const std::string& s : list) {
        if (s == name) return true;
    }
    return false;
}

// Kivvel: rows 1 to 3, the four debug keys, the window, then the rest without the colour keys.
std::vector<std::string> keysOf(bool rgb) {
    std::vector<std::string> all(std::begin(ombreltKeys), std::end(ombreltKeys));
    if (rgb) return all;
    std::vector<std::string> keys(all.begin(), all.begin() + 3);
    keys.insert(keys.end(), all.begin() + 10, all.begin() + 14);
    keys.insert(keys.end(), all.begin() + 3, all.begin() + 10);
    for (auto it = all.begin() + 14; it != all.end(); ++it) {
        if (!contains(rgbOnly, *it)) keys.push_back(*it);
    }
    return keys;
}

// The keys of a saved file's port section, in file order.
std::vector<std::string> keysIn(const std::string& file) {
    std::vector<std::string> keys;
    const std::string port = "[Port A]\r\n";
    std::size_t at = file.find(port);
    if (at == std::string::npos) return keys;
    for (at += port.size(); at < file.size();) {
        const std::size_t end = file.find("\r\n", at);
        const std::string line = file.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) keys.push_back(line.substr(0, equals));
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return keys;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class LineConfig : public LineBoardTest {
protected:
    // A fresh board, started with its defaults unless told otherwise.
    void restart(std::int32_t flags = 0) {
        board.reset();
        tavrin5_sim_reset();
        const std::string path =
            (outputDirectory() / (std::string(GetParam().name) + os::libraryExtension())).string();
        board = startedBoard(keptLibrary(path), 0, flags);
        ASSERT_NE(nullptr, board);
    }
    const DispatchRow& row(const std::string& name) {
        for (const auto& [id, r] : rows().rows()) {
            if (name == r->name) return *r;
        }
        ADD_FAILURE() << "no row " << name;
        return *rows().rows().begin()->second;
    }
    // The value as the file writes it, or the code of a failed read.
    std::string read(const std::string& name) {
        const DispatchRow& r = row(name);
        std::int32_t code = 0;
        std::string text;
        switch (r.form) {
            case ValueForm::Int32: {
                std::int32_t v = 0;
                code = board->get(r.id, &v);
                text = std::to_string(v);
                break;
            }
            case ValueForm::Double: {
                double v = 0;
                code = board->get(r.id, &v);
                text = textfile::formatDouble(v);
                break;
            }
            case ValueForm::Int64: {
                std::int64_t v = 0;
                code = board->get(r.id, &v);
                text = std::to_string(v);
                break;
            }
            default: {
                std::string v;
                code = board->get(r.id, &v);
                text = "'" + v + "'";
                break;
            }
        }
        return code == 0 ? text : "error " + std::to_string(code);
    }
    std::int32_t write(const std::string& name, double number, const std::string& text = "") {
        const DispatchRow& r = row(name);
        switch (r.form) {
            case ValueForm::Int32:
                return board->set(r.id, static_cast<std::int32_t>(number));
            case ValueForm::Double:
                return board->set(r.id, number);
            default:
                return board->set(r.id, text);
        }
    }
    std::string save() {
        const std::string path = (dir.path() / "saved.tcf").string();
        EXPECT_EQ(0, board->fn().Fg_saveConfig(board->handle(), path.c_str()));
        return readFile(path);
    }
    std::int32_t load(const std::string& content) {
        return board->fn().Fg_loadConfig(board->handle(), dir.write("in.tcf", content).c_str());
    }
    // The file with one key's line replaced, or taken out for an empty value.
    static std::string withKey(const std::string& file, const std::string& name, const std::string& value) {
        const std::string line = "\r\n" + name + "=";
        const std::size_t at = file.find(line);
        if (at == std::string::npos) return file;
        const std::size_t end = file.find("\r\n", at + 2);
        if (value.empty()) return file.substr(0, at) + file.substr(end);
        return file.substr(0, at) + line + value + ";" + file.substr(end);
    }

    // Values the parameter's node offers, the far ends first.
    std::vector<std::pair<double, std::string>> candidates(const std::string& name) {
        std::vector<std::pair<double, std::string>> out;
        const DispatchRow& r = row(name);
        if (r.form == ValueForm::String) {
            // The longest value a line of the file holds whole.
            out.push_back({0, std::string(textfile::kMaxPiece - name.size() - 5, 'f')});
            out.push_back({0, "probe.raw"});
            return out;
        }
        const Node* n = node(r.id);
        if (n == nullptr) return out;
        const auto& v = n->value;
        switch (n->kind) {
            case tavrin5::NODE_ENUMERATION:
                for (std::int32_t i = v.enumeration.entryCount - 1; i >= 0; --i)
                    out.push_back({v.enumeration.entryValues[i], ""});
                break;
            case tavrin5::NODE_UINT32:
                for (std::uint32_t c : {v.uint32Range.max, v.uint32Range.min + v.uint32Range.inc,
                                        v.uint32Range.min, v.uint32Range.max - v.uint32Range.inc})
                    out.push_back({static_cast<double>(static_cast<std::int32_t>(c)), ""});
                break;
            case tavrin5::NODE_INT32:
                for (std::int32_t c :
                     {v.int32Range.max, v.int32Range.min, v.int32Range.min + v.int32Range.inc})
                    out.push_back({c, ""});
                break;
            case tavrin5::NODE_DOUBLE:
                for (double c :
                     {v.doubleRange.max, v.doubleRange.min, (v.doubleRange.min + v.doubleRange.max) / 2})
                    out.push_back({c, ""});
                break;
            default:
                break;
        }
        return out;
    }

    TempDir dir;
};

// Std_entry without bit 0 makes exactly the writes that the setters of the deliverable's defaults
// make one by one after a start with bit 0, which makes none of them.
TEST_P(LineConfig, DefaultsMakeTheWritesOfTheirSettersInOrder) {
    restart(1);
    std::uint64_t mark = tavrin5::sim::mark();
    for (const auto& group : GetParam().definition().configLists.defaults) {
        for (const common::DefaultStep& step : group) {
            const DispatchRow* r = rows().find(step.id);
            ASSERT_NE(nullptr, r) << step.id;
            const std::int32_t code = write(r->name, step.number, step.text != nullptr ? step.text : "");
            EXPECT_EQ(0, code) << r->name;
        }
    }
    const std::vector<std::string> expected = writesSince(mark);

    board.reset();
    tavrin5_sim_reset();
    mark = tavrin5::sim::mark();
    restart(1);
    const std::vector<std::string> plain = writesSince(mark);
    board.reset();
    tavrin5_sim_reset();
    mark = tavrin5::sim::mark();
    restart(0);
    std::vector<std::string> started = writesSince(mark);
    ASSERT_GE(started.size(), plain.size());
    EXPECT_EQ(plain, std::vector<std::string>(started.begin(), started.begin() + plain.size()));
    EXPECT_EQ(expected, std::vector<std::string>(started.begin() + plain.size(), started.end()));

    EXPECT_EQ("1000000", read("FG_TIMEOUT"));
    EXPECT_EQ("200", read("FG_LINEPERIODE"));
    EXPECT_EQ("19", read("FG_LINEEXPOSURE"));
    EXPECT_EQ("3", read("FG_DIGIO_OUTPUT"));
    EXPECT_EQ("2002", read("FG_TRIGGEROUT_GPO_0_SOURCE"));
    EXPECT_EQ("2100", read("FG_SIGNAL_ANALYZER_1_SOURCE"));
    EXPECT_EQ(rgb() ? "1025" : "257", read("FG_PIXELFORMAT"));
    EXPECT_EQ(rgb() ? "2" : "3", read("FG_FORMAT"));
    // The encoder is off: its mode is kept but not written.
    EXPECT_EQ("1", read("FG_SHAFTENCODERMODE"));
    EXPECT_EQ("0", design("Device1_Process0_Trigger_Trigger_EncoderABMode"));
}

TEST_P(LineConfig, SavedFileHasTheKeysInTheirOrderWithTheValuesRead) {
    restart();
    ASSERT_EQ(0, write("FG_LINEPERIODE", 100.0 / 3));
    ASSERT_EQ(0, write("FG_TRIGGEROUT_GPO_7_SOURCE", 4));
    const std::vector<std::string> keys = keysOf(rgb());
    std::string expected =
        std::string("[Kamerasektion]\r\n\r\nConfigFileVersion=2.0;\r\nHersteller='Orbisk GmbH';\r\n") +
        "Typ='" + GetParam().name +
        "';\r\nVersion='2.5';\r\nLoadAppletId=0;\r\nAktivePort=0;\r\n\r\n[Port A]\r\n";
    for (const std::string& k : keys) expected += k + "=" + read(k) + ";\r\n";
    const std::string file = save();
    EXPECT_EQ(expected, file);
    EXPECT_NE(std::string::npos, file.find("\r\nFG_LINEPERIODE=33.3333333333;"));
    EXPECT_NE(std::string::npos, file.find("\r\nFG_DIGIO_OUTPUT=1;"));
}

// Every key of a saved file that loading reads takes a value other than the one in force, is saved,
// and reads the same on a fresh board after loading the file, which then saves the same file.
TEST_P(LineConfig, EveryKeyComesBackOnAFreshBoard) {
    // What a key needs to take another value: the simulator's gaps and pixel rate in the pixel-rate
    // mode, a phase below a period above 1.
    const std::map<std::string, Step> needs = {
        {"FG_CAMERASIMULATOR_LINE_GAP", {"FG_CAMERASIMULATOR_SELECT_MODE", 0}},
        {"FG_CAMERASIMULATOR_FRAME_GAP", {"FG_CAMERASIMULATOR_SELECT_MODE", 0}},
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", {"FG_CAMERASIMULATOR_SELECT_MODE", 0}},
        {"FG_IMG_SELECT", {"FG_IMG_SELECT_PERIOD", 5}},
    };
    restart();
    const std::vector<std::string> keys = keysIn(save());
    ASSERT_FALSE(keys.empty());
    for (const std::string& k : keys) {
        // The analysers' clear takes FG_APPLY only; it is an action, not a setting.
        if (contains(informationKeys, k) || k == "FG_SIGNAL_ANALYZER_CLEAR") continue;
        restart();
        const auto need = needs.find(k);
        if (need != needs.end()) {
            ASSERT_EQ(0, write(need->second.name, need->second.value)) << k;
        }
        const DispatchRow& r = row(k);
        const std::string before = read(k);
        std::string after = before;
        for (const auto& [number, text] : candidates(k)) {
            if (write(k, number, text) == 0 && (after = read(k)) != before) break;
        }
        if (after == before) {
            ADD_FAILURE() << k << ": no value other than " << before << " was taken";
            continue;
        }
        const std::string file = save();
        restart();
        ASSERT_EQ(0, load(file)) << k;
        EXPECT_EQ(after, read(k)) << k << " form " << static_cast<int>(r.form);
        EXPECT_EQ(file, save()) << k;
    }
}

// A file that misses a key, names another applet, or holds a value that its setter refuses leaves
// every read-back, node and design value as it was; no refused value reaches the design through
// another setter first.
TEST_P(LineConfig, BadFilesLeaveTheBoardAsItWas) {
    restart();
    // States in which the values of other keys matter: the encoder on, the multi-buffer trigger.
    ASSERT_EQ(0, write("FG_SHAFTENCODERON", 1));
    ASSERT_EQ(0, write("FG_SHAFTENCODERMODE", 2));
    ASSERT_EQ(0, write("FG_IMGTRIGGERMODE", 8));
    ASSERT_EQ(0, write("FG_IMGTRIGGER_ASYNC_HEIGHT", 512));
    ASSERT_EQ(0, write("FG_WIDTH", 512));
    ASSERT_EQ(0, write("FG_XOFFSET", 256));
    const std::string good = save();
    ASSERT_EQ(0, load(good));
    const std::vector<std::string> before = snapshot();
    ASSERT_EQ(good, save());

    struct Bad {
        std::string what;
        std::string content;
        std::int32_t result;
    };
    const std::size_t typ = good.find("Typ='") + 5;
    std::vector<Bad> bad{
        {"another applet", good.substr(0, typ) + "X" + good.substr(typ), ERR_CONFIG_LOAD_FAILED},
        // Each of these was written to the design by an earlier setter before its own refused it.
        {"pixel format 0", withKey(good, "FG_PIXELFORMAT", "0"), 0},
        {"offset past the buffer", withKey(good, "FG_XOFFSET", "65025"), 0},
        {"width past the buffer", withKey(good, "FG_WIDTH", "65281"), 0},
        {"negative offset", withKey(good, "FG_XOFFSET", "-1"), 0},
        {"encoder mode 0", withKey(good, "FG_SHAFTENCODERMODE", "0"), 0},
        {"encoder mode 7", withKey(good, "FG_SHAFTENCODERMODE", "7"), 0},
        {"multi-buffer height 0", withKey(good, "FG_IMGTRIGGER_ASYNC_HEIGHT", "0"), 0},
        {"multi-buffer height too large", withKey(good, "FG_IMGTRIGGER_ASYNC_HEIGHT", "16777217"), 0},
        {"height 0", withKey(good, "FG_HEIGHT", "0"), 0},
        {"exposure past the period", withKey(good, "FG_LINEEXPOSURE", "500"), 0},
    };
    for (const std::string& k : keysIn(good)) {
        if (contains(informationKeys, k)) continue;
        bad.push_back({k + " missing", withKey(good, k, ""), ERR_CONFIG_LOAD_FAILED});
        const DispatchRow& r = row(k);
        const Node* n = node(r.id);
        if (n == nullptr || r.set == nullptr) continue;
        std::vector<std::string> values;
        // The upper limit of a simulator size or rate follows the other simulator values, which a
        // file brings along (the select mode applies them limited to what fits): such a key is bad in
        // a file only below its limits.
        const bool limitFollowsFile =
            k.rfind("FG_CAMERASIMULATOR_", 0) == 0 && n->kind != tavrin5::NODE_ENUMERATION;
        switch (n->kind) {
            case tavrin5::NODE_ENUMERATION: {
                std::int32_t above = 0;
                for (std::int32_t i = 0; i < n->value.enumeration.entryCount; ++i)
                    above = std::max(above, n->value.enumeration.entryValues[i] + 1);
                values.push_back(std::to_string(above));
                values.push_back("-7");
                break;
            }
            case tavrin5::NODE_UINT32:
                if (n->value.uint32Range.max < 0x7fffffffu && !limitFollowsFile)
                    values.push_back(std::to_string(n->value.uint32Range.max + 1));
                values.push_back("-1");
                break;
            case tavrin5::NODE_DOUBLE:
                if (!limitFollowsFile)
                    values.push_back(textfile::formatDouble(n->value.doubleRange.max * 2 + 1));
                values.push_back("-1e300");
                break;
            default:
                break;
        }
        for (const std::string& v : values) bad.push_back({k + "=" + v, withKey(good, k, v), 0});
    }
    for (const Bad& c : bad) {
        const std::uint64_t mark = tavrin5::sim::mark();
        EXPECT_EQ(c.result, load(c.content)) << c.what;
        EXPECT_EQ(before, snapshot()) << c.what;
        EXPECT_EQ(good, save()) << c.what;
        for (const std::string& w : writesSince(mark)) {
            for (const char* path :
                 {"Buffer_0_XOffset=65025", "Buffer_0_XLength=65281", "Buffer_0_XOffset=4294967295",
                  "Trigger_Trigger_EncoderABMode=7", "Trigger_Trigger_EncoderABMode=0",
                  "Trigger_Trigger_YLength=0", "Trigger_Trigger_YLength=16777217", "Buffer_0_PixelFormat=0"})
                EXPECT_NE(path, w) << c.what;
        }
    }
}

// The custom file and the processing values take effect through the table type only: a file whose
// type is refused leaves them as they were, and a save writes them as they were.
TEST_P(LineConfig, ValuesOfARefusedLookupTableTypeAreNotKept) {
    restart();
    const std::string good = save();
    const std::vector<std::string> before = snapshot();
    const std::pair<const char*, std::string> typeValues[] = {
        {"FG_PROCESSING_OFFSET", "0.5"}, {"FG_PROCESSING_GAIN", "2"}, {"FG_PROCESSING_GAMMA", "2"},
        {"FG_PROCESSING_INVERT", "1"},   {"FG_LUT_CUSTOM_FILE", ""},
    };
    std::map<std::string, std::string> kept;
    for (const auto& [key, value] : typeValues) kept[key] = read(key);
    const std::vector<std::string> sections =
        rgb() ? std::vector<std::string>{"[red]", "[green]", "[blue]"} : std::vector<std::string>{"[gray]"};
    std::string table = "# Lut data file v1.1\n";
    for (const std::string& section : sections) table += section + "\nnrOfElements=1;\n0,5;\n";
    struct Case {
        const char* what;
        std::string customFile;
        bool failTableWrite;
    };
    const Case cases[] = {
        {"missing file", (dir.path() / "missing.lut").string(), false},
        {"unreadable file", dir.write("empty.lut", "# Lut data file v1.1\n"), false},
        {"design refuses the table", dir.write("table.lut", table), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file = withKey(good, "FG_LUT_TYPE", "0");
        for (const auto& [key, value] : typeValues) {
            file = withKey(file, key, value.empty() ? "'" + c.customFile + "'" : value);
        }
        if (c.failTableWrite) {
            // Every attempt: loading gives a refused setter a second chance.
            tavrin5_sim_failAccess(rgb() ? "Device1_Process0_LookupTable_R_LUTcontent"
                                         : "Device1_Process0_LookupTable_LookupTable_LUTcontent",
                                   TAVRIN5_SIM_WRITE, -3005, 0, 0);
        }
        const std::uint64_t mark = tavrin5::sim::mark();
        EXPECT_EQ(0, load(file));
        tavrin5_sim_clearFailures();
        EXPECT_EQ("3", read("FG_LUT_TYPE"));
        for (const auto& [key, value] : typeValues) EXPECT_EQ(kept[key], read(key)) << key;
        EXPECT_EQ(before, snapshot());
        EXPECT_EQ(good, save());
        for (const auto& e : tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE)) {
            EXPECT_FALSE(e.result == 0 && std::string(e.name).find("LUTcontent") != std::string::npos)
                << e.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Line, LineConfig, ::testing::ValuesIn(lineDeliverables), lineCaseName);

}  // namespace
}  // namespace orbi::test
