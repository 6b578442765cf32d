// Start-up defaults, saving and loading of the area deliverables through their exports. The checks
// walk the deliverable's lists and cover every parameter of them that has the handlers they use.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "applets/area/fg_zo_wrapper_impl.h"
#include "framework/config_file.h"
#include "framework/error_codes.h"
#include "framework/text_file.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/deliverables/area_fixture.h"

namespace orbi::test {
namespace {

using common::DefaultStep;
using common::DispatchRow;
using common::DispatchTable;
using common::KeyUse;
using common::SavedKey;
using common::ValueForm;
using tavrin5::host::Board;
using Node = tavrin5::ParameterInfoNode;

// A value in a row's form.
struct Value {
    std::int32_t int32 = 0;
    double real = 0.0;
    std::string text = {};
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

const Node* findNode(const Node* node, std::int32_t id) {
    for (; node != nullptr; node = node->nextTopLevel) {
        std::vector<const Node*> stack{node};
        while (!stack.empty()) {
            const Node* n = stack.back();
            stack.pop_back();
            if (n->kind != tavrin5::NODE_CATEGORY && n->id == id) return n;
            if (n->kind == tavrin5::NODE_CATEGORY) {
                for (std::int32_t i = 0; i < n->value.category.childCount; ++i)
                    stack.push_back(n->value.category.children[i]);
            }
        }
    }
    return nullptr;
}

class AreaConfig : public ::testing::TestWithParam<DeliverableCase> {
protected:
    const area::AreaAppletDefinition& definition() { return GetParam().definition(); }
    const DispatchTable& table() {
        static std::map<std::string, std::unique_ptr<DispatchTable>> tables;
        auto& t = tables[GetParam().name];
        if (!t) t = std::make_unique<DispatchTable>(definition().core, area::areaDispatchRows());
        return *t;
    }
    std::vector<SavedKey> savedKeys() {
        std::vector<SavedKey> keys;
        for (const auto& group : definition().configLists.saved)
            keys.insert(keys.end(), group.begin(), group.end());
        return keys;
    }
    std::unique_ptr<Board> board() { return startBoardWithDefaults(libraryOf(GetParam())); }

    std::int32_t get(Board& b, const DispatchRow& row, Value& v) {
        switch (row.form) {
            case ValueForm::Int32:
                return b.get(row.id, &v.int32);
            case ValueForm::Double:
                return b.get(row.id, &v.real);
            default:
                return b.get(row.id, &v.text);
        }
    }
    std::int32_t set(Board& b, const DispatchRow& row, const Value& v) {
        switch (row.form) {
            case ValueForm::Int32:
                return b.set(row.id, v.int32);
            case ValueForm::Double:
                return b.set(row.id, v.real);
            default:
                return b.set(row.id, v.text);
        }
    }
    // The value as the file writes it.
    static std::string text(const DispatchRow& row, const Value& v) {
        switch (row.form) {
            case ValueForm::Int32:
                return std::to_string(v.int32);
            case ValueForm::Double:
                return textfile::formatDouble(v.real);
            default:
                return "'" + v.text + "'";
        }
    }
    std::string read(Board& b, const DispatchRow& row) {
        Value v;
        const std::int32_t code = get(b, row, v);
        return code == 0 ? text(row, v) : "error " + std::to_string(code);
    }
    std::int32_t save(Board& b, std::string* content, const char* name = "a.tcf") {
        const std::string path = (dir.path() / name).string();
        const std::int32_t code = b.fn().Fg_saveConfig(b.handle(), path.c_str());
        *content = readFile(path);
        return code;
    }
    std::string saved(Board& b) {
        std::string content;
        EXPECT_EQ(0, save(b, &content));
        return content;
    }
    std::int32_t load(Board& b, const std::string& content) {
        return b.fn().Fg_loadConfig(b.handle(), dir.write("in.tcf", content).c_str());
    }

    // Values a setter may take other than the current one, from the parameter's node.
    std::vector<Value> candidates(Board& b, const DispatchRow& row) {
        std::vector<Value> out;
        const Node* n = findNode(b.parameterInfo(0), row.id);
        if (row.form == ValueForm::String) {
            const std::size_t longest = textfile::kMaxPiece - std::strlen(row.name) - 5;
            out.push_back({0, 0.0, std::string(longest, 'f')});
            out.push_back({0, 0.0, "probe.raw"});
            return out;
        }
        if (n == nullptr) return out;
        const auto& v = n->value;
        switch (n->kind) {
            case tavrin5::NODE_ENUMERATION:
                for (std::int32_t i = 0; i < v.enumeration.entryCount; ++i)
                    out.push_back({v.enumeration.entryValues[i]});
                break;
            case tavrin5::NODE_UINT32:
                for (std::uint32_t c :
                     {v.uint32Range.max, v.uint32Range.min, v.uint32Range.min + v.uint32Range.inc,
                      v.uint32Range.max - v.uint32Range.inc})
                    out.push_back({static_cast<std::int32_t>(c)});
                break;
            case tavrin5::NODE_INT32:
                for (std::int32_t c :
                     {v.int32Range.max, v.int32Range.min, v.int32Range.min + v.int32Range.inc})
                    out.push_back({c});
                break;
            case tavrin5::NODE_DOUBLE:
                for (double c :
                     {v.doubleRange.min, v.doubleRange.max, (v.doubleRange.min + v.doubleRange.max) / 2})
                    out.push_back({0, c});
                break;
            default:
                break;
        }
        return out;
    }
    // Values outside the parameter's node.
    std::vector<Value> outside(Board& b, const DispatchRow& row) {
        std::vector<Value> out;
        const Node* n = findNode(b.parameterInfo(0), row.id);
        if (n == nullptr) return out;
        const auto& v = n->value;
        switch (n->kind) {
            case tavrin5::NODE_ENUMERATION: {
                std::int32_t above = 0;
                for (std::int32_t i = 0; i < v.enumeration.entryCount; ++i)
                    above = std::max(above, v.enumeration.entryValues[i] + 1);
                out.push_back({above});
                break;
            }
            case tavrin5::NODE_UINT32:
                if (v.uint32Range.max < 0x7fffffffu)
                    out.push_back({static_cast<std::int32_t>(v.uint32Range.max + 1)});
                if (v.uint32Range.min > 0) out.push_back({static_cast<std::int32_t>(v.uint32Range.min - 1)});
                out.push_back({-1});
                break;
            case tavrin5::NODE_INT32:
                if (v.int32Range.max < std::numeric_limits<std::int32_t>::max())
                    out.push_back({v.int32Range.max + 1});
                if (v.int32Range.min > std::numeric_limits<std::int32_t>::min())
                    out.push_back({v.int32Range.min - 1});
                break;
            case tavrin5::NODE_DOUBLE:
                out.push_back({0, std::nan("")});
                out.push_back({0, v.doubleRange.max * 2 + 1});
                break;
            default:
                break;
        }
        return out;
    }

    bool aboveNode(Board& b, const DispatchRow& row, const Value& v) {
        const Node* n = findNode(b.parameterInfo(0), row.id);
        if (n == nullptr) return false;
        switch (n->kind) {
            case tavrin5::NODE_UINT32:
                return v.int32 >= 0 && static_cast<std::uint32_t>(v.int32) > n->value.uint32Range.max;
            case tavrin5::NODE_INT32:
                return v.int32 > n->value.int32Range.max;
            case tavrin5::NODE_DOUBLE:
                return v.real > n->value.doubleRange.max;
            default:
                return false;
        }
    }

    TempDir dir;
};

// The lines of a saved file that another one holds differently, as "was -> is".
std::string changedLines(const std::string& was, const std::string& is) {
    std::istringstream a(was);
    std::istringstream b(is);
    std::string out;
    std::string lineA;
    std::string lineB;
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) break;
        if (!lineA.empty() && lineA.back() == '\r') lineA.pop_back();
        if (!lineB.empty() && lineB.back() == '\r') lineB.pop_back();
        if (lineA != lineB || moreA != moreB) out += lineA + " -> " + lineB + "\n";
        if (!moreA) lineA.clear();
        if (!moreB) lineB.clear();
    }
    return out;
}

std::vector<std::string> writes(std::uint64_t from) {
    std::vector<std::string> out;
    for (const auto& e : tavrin5::sim::journalSince(from, TAVRIN5_SIM_WRITE))
        out.push_back(e.name + "=" + e.value);
    return out;
}

// Std_entry without bit 0 makes the writes of the setters of the list, in the list's order,
// after those of a start without defaults; every such parameter then reads its default, or where
// the design holds the value in steps (a time in clock ticks) the step the setter chose: what the
// same calls through the SDK read, within one step of the default.
TEST_P(AreaConfig, DefaultsMakeTheWritesOfTheirSettersInOrder) {
    std::map<std::int32_t, Value> last;
    for (const auto& group : definition().configLists.defaults) {
        for (const DefaultStep& step : group)
            last[step.id] = {static_cast<std::int32_t>(step.number), step.number, step.text ? step.text : ""};
    }
    const auto compared = [&](const DispatchRow& row) {
        return row.set != nullptr && row.get != nullptr &&
               row.id != area::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR;
    };
    std::uint64_t mark = tavrin5::sim::mark();
    std::vector<std::string> expected;
    std::map<std::int32_t, std::string> setThroughSdk;
    {
        auto plain = startBoard(libraryOf(GetParam()));
        ASSERT_NE(nullptr, plain);
        expected = writes(mark);
        mark = tavrin5::sim::mark();
        for (const auto& group : definition().configLists.defaults) {
            for (const DefaultStep& step : group) {
                const DispatchRow* row = table().find(step.id);
                ASSERT_NE(nullptr, row) << step.id;
                if (row->set == nullptr) continue;
                set(*plain, *row,
                    Value{static_cast<std::int32_t>(step.number), step.number, step.text ? step.text : ""});
            }
        }
        for (const std::string& w : writes(mark)) expected.push_back(w);
        for (const auto& [id, value] : last) {
            const DispatchRow* row = table().find(static_cast<common::SdkParameterId>(id));
            if (!compared(*row)) continue;
            setThroughSdk[id] = read(*plain, *row);
            if (text(*row, value) == setThroughSdk[id]) continue;
            // Only a double may differ from its default, and by no more than its node's step.
            const Node* n = findNode(plain->parameterInfo(0), id);
            ASSERT_EQ(ValueForm::Double, row->form) << row->name << " reads " << setThroughSdk[id];
            ASSERT_NE(nullptr, n) << row->name;
            Value v;
            ASSERT_EQ(0, get(*plain, *row, v)) << row->name;
            EXPECT_LE(std::fabs(v.real - value.real), n->value.doubleRange.inc * (1 + 1e-9))
                << row->name << " reads " << setThroughSdk[id];
        }
    }
    mark = tavrin5::sim::mark();
    auto b = board();
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(expected, writes(mark));
    for (const auto& [id, value] : setThroughSdk) {
        const DispatchRow* row = table().find(static_cast<common::SdkParameterId>(id));
        EXPECT_EQ(value, read(*b, *row)) << row->name;
    }
}

TEST_P(AreaConfig, SavedFileHasTheHeaderThenTheBuiltKeysInTheirOrder) {
    auto b = board();
    ASSERT_NE(nullptr, b);
    std::string expected =
        std::string("[Kamerasektion]\r\n\r\nConfigFileVersion=2.0;\r\nHersteller='Orbisk GmbH';\r\n") +
        "Typ='" + GetParam().name +
        "';\r\nVersion='2.5';\r\nLoadAppletId=0;\r\nAktivePort=0;\r\n\r\n[Port A]\r\n";
    std::size_t written = 0;
    for (const SavedKey& k : savedKeys()) {
        const DispatchRow* row = table().find(k.id);
        ASSERT_NE(nullptr, row) << k.id;
        if (row->get == nullptr && row->cached == nullptr) continue;
        expected += std::string(row->name) + "=" + read(*b, *row) + ";\r\n";
        ++written;
    }
    EXPECT_EQ(expected, saved(*b));
    EXPECT_LE(1u, written);  // the timeout at least
}

// Keys written for information only are not required: a file without one loads, and the board
// saves the same file afterwards; a file without a key that loading reads is refused (below).
TEST_P(AreaConfig, KeysWrittenForInformationAreNotRequired) {
    auto b = board();
    ASSERT_NE(nullptr, b);
    const std::string good = saved(*b);
    std::size_t written = 0;
    for (const SavedKey& k : savedKeys()) {
        if (k.use != KeyUse::Written) continue;
        const DispatchRow* row = table().find(k.id);
        ASSERT_NE(nullptr, row) << k.id;
        const std::size_t at = good.find("\r\n" + std::string(row->name) + "=");
        if (at == std::string::npos) continue;  // not built, not written
        ++written;
        const std::size_t end = good.find("\r\n", at + 2);
        EXPECT_EQ(0, load(*b, good.substr(0, at) + good.substr(end))) << row->name;
        EXPECT_EQ(good, saved(*b)) << row->name;
    }
    EXPECT_LT(0u, written);
}

// Keys whose accepted values, or whose read-back, depend on another parameter, and the value that
// the other is set to first: a selection below its period, a phase below its downscale, a delay
// within the trigger period, a gap or a timing that the simulator's select mode reports.
struct Prerequisite {
    common::SdkParameterId key;
    common::SdkParameterId other;
    double value;  // in the other's form; NaN for the lowest value of the other's node
};
constexpr double kLowest = std::numeric_limits<double>::quiet_NaN();
const Prerequisite prerequisites[] = {
    {common::FG_IMG_SELECT, common::FG_IMG_SELECT_PERIOD, 256},
    {area::FG_TRIGGERIN_DOWNSCALE_PHASE, area::FG_TRIGGERIN_DOWNSCALE, 8},
    {area::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, area::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 7},
    {area::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, area::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 7},
    {area::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, area::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 7},
    {area::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, area::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 7},
    {area::FG_TRIGGER_PULSEFORMGEN0_DELAY, area::FG_TRIGGER_FRAMESPERSECOND, kLowest},
    {area::FG_TRIGGER_PULSEFORMGEN1_DELAY, area::FG_TRIGGER_FRAMESPERSECOND, kLowest},
    {area::FG_TRIGGER_PULSEFORMGEN2_DELAY, area::FG_TRIGGER_FRAMESPERSECOND, kLowest},
    {area::FG_TRIGGER_PULSEFORMGEN3_DELAY, area::FG_TRIGGER_FRAMESPERSECOND, kLowest},
    {common::FG_CAMERASIMULATOR_LINE_GAP, common::FG_CAMERASIMULATOR_SELECT_MODE, 0},
    {common::FG_CAMERASIMULATOR_FRAME_GAP, common::FG_CAMERASIMULATOR_SELECT_MODE, 0},
    {common::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, common::FG_CAMERASIMULATOR_SELECT_MODE, 0},
    {common::FG_CAMERASIMULATOR_LINERATE, common::FG_CAMERASIMULATOR_SELECT_MODE, 1},
};

// Set a value other than the default, save, load into a fresh board, read the same.
TEST_P(AreaConfig, EveryBuiltKeyComesBackOnAFreshBoard) {
    for (const SavedKey& k : savedKeys()) {
        const DispatchRow* row = table().find(k.id);
        if (k.use == KeyUse::Written || row->set == nullptr || row->get == nullptr) continue;
        auto first = board();
        ASSERT_NE(nullptr, first);
        for (const Prerequisite& p : prerequisites) {
            if (p.key != k.id) continue;
            const DispatchRow* other = table().find(p.other);
            Value v{static_cast<std::int32_t>(p.value), p.value};
            if (std::isnan(p.value)) {
                const Node* n = findNode(first->parameterInfo(0), p.other);
                ASSERT_NE(nullptr, n) << other->name;
                v.real = n->value.doubleRange.min;
            }
            ASSERT_EQ(0, set(*first, *other, v)) << other->name << " before " << row->name;
        }
        const std::string before = read(*first, *row);
        std::string after = before;
        for (const Value& c : candidates(*first, *row)) {
            if (set(*first, *row, c) == 0 && (after = read(*first, *row)) != before) break;
        }
        if (after == before) {
            ADD_FAILURE() << row->name << ": no value other than " << before << " was taken";
            continue;
        }
        const std::string file = saved(*first);
        first.reset();
        auto second = board();
        ASSERT_EQ(0, load(*second, file)) << row->name;
        EXPECT_EQ(after, read(*second, *row)) << row->name;
        EXPECT_EQ("", changedLines(file, saved(*second))) << row->name;
    }
}

// A refused set, and a file that fails or holds a value its setter refuses, leave the board as it
// was: a save afterwards writes the same file.
TEST_P(AreaConfig, RefusedValuesAndBadFilesLeaveTheSavedFileAlone) {
    auto b = board();
    ASSERT_NE(nullptr, b);
    const std::string good = saved(*b);
    struct Bad {
        std::string what;
        std::string content;
        std::int32_t result;
    };
    std::vector<Bad> bad{{"other applet",
                          good.substr(0, good.find("Typ='") + 5) + "X" + good.substr(good.find("Typ='") + 5),
                          ERR_CONFIG_LOAD_FAILED}};
    for (const SavedKey& k : savedKeys()) {
        const DispatchRow* row = table().find(k.id);
        const std::string line = "\r\n" + std::string(row->name) + "=";
        const std::size_t at = good.find(line);
        if (!common::loaderReads(*row, k.use) || at == std::string::npos) continue;
        const std::size_t end = good.find("\r\n", at + 2);
        bad.push_back({std::string(row->name) + " missing", good.substr(0, at) + good.substr(end),
                       ERR_CONFIG_LOAD_FAILED});
        if (!row->writable || row->set == nullptr) continue;
        for (const Value& v : outside(*b, *row)) {
            if (set(*b, *row, v) == 0) continue;  // only what the setter itself refuses
            EXPECT_EQ(good, saved(*b)) << row->name << " refused " << text(*row, v);
            // The upper limit of a simulator size or rate follows the other simulator values, which a
            // file brings along; the width the board reports is its setter's limit raised to whole
            // cycles of 8 pixels. A file is bad for such a key only below its limits.
            if (k.use == KeyUse::Stored && aboveNode(*b, *row, v)) continue;
            bad.push_back({std::string(row->name) + " " + text(*row, v),
                           good.substr(0, at) + line + text(*row, v) + ";" + good.substr(end), 0});
        }
    }
    for (const Bad& c : bad) {
        EXPECT_EQ(c.result, load(*b, c.content)) << c.what;
        EXPECT_EQ(good, saved(*b)) << c.what;
    }
}

// The simulator's sizes and timing are only stored by the loader and take effect through the select
// mode. A stored value that its setter refuses in any state (a pixel frequency whose active cycles
// round to 0 would reach the repeat divisor), or sizes that do not fit together, leave the simulator
// as it ran: the file saved before comes out again, and switching the mode away and back still works.
TEST_P(AreaConfig, SimulatorValuesAFileCannotHoldLeaveTheSimulatorAsItRan) {
    struct Case {
        const char* key;
        const char* value;
        std::int32_t onlyInMode = -1;  // a file of this select mode only
    };
    const Case cases[] = {
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "0"},
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "0.1"},  // below one active cycle
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "-1"},
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "nan"},
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "4001"},
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "1500"},  // above the sequence: the divisor would be 0
        {"FG_CAMERASIMULATOR_WIDTH", "0"},
        {"FG_CAMERASIMULATOR_WIDTH", "-8"},
        {"FG_CAMERASIMULATOR_WIDTH", "200000"},
        {"FG_CAMERASIMULATOR_WIDTH", "131000", 2},  // fits the cap, not the frame rate
        {"FG_CAMERASIMULATOR_LINE_GAP", "-1"},
        {"FG_CAMERASIMULATOR_LINE_GAP", "131000"},  // fits the cap alone, not beside the width
        {"FG_CAMERASIMULATOR_HEIGHT", "0"},
        {"FG_CAMERASIMULATOR_HEIGHT", "70000"},
        {"FG_CAMERASIMULATOR_FRAME_GAP", "65000"},  // fits alone, not below the height
    };
    const DispatchRow* mode = table().find(common::FG_CAMERASIMULATOR_SELECT_MODE);
    const auto boardIn = [&](std::int32_t selectMode) {
        auto b = board();
        EXPECT_NE(nullptr, b);
        if (b != nullptr) {
            EXPECT_EQ(0, set(*b, *mode, Value{selectMode}));
        }
        return b;
    };
    // A file saved in frame-rate mode holds the timing of that mode, so the values of the other
    // modes that the board keeps are only compared where the file holds them: in pixel-frequency
    // mode.
    for (const std::int32_t saving : {0, 2}) {
        const std::int32_t other = 2 - saving;
        std::string good;
        std::string switched;
        {
            auto b = boardIn(saving);
            ASSERT_NE(nullptr, b);
            good = saved(*b);
            ASSERT_EQ(0, load(*b, good));
            ASSERT_EQ(0, set(*b, *mode, Value{other}));
            switched = saved(*b);
        }
        for (const Case& c : cases) {
            if (c.onlyInMode >= 0 && c.onlyInMode != saving) continue;
            const std::string line = std::string("\r\n") + c.key + "=";
            const std::size_t at = good.find(line);
            ASSERT_NE(std::string::npos, at) << c.key;
            const std::size_t end = good.find("\r\n", at + 2);
            const std::string file = good.substr(0, at) + line + c.value + ";" + good.substr(end);
            const std::string what = "mode " + std::to_string(saving) + ", " + c.key + "=" + c.value;
            auto b = boardIn(saving);
            ASSERT_NE(nullptr, b);
            EXPECT_EQ(0, load(*b, file)) << what;
            EXPECT_EQ("", changedLines(good, saved(*b))) << what;
            EXPECT_EQ(0, set(*b, *mode, Value{other})) << what;
            if (saving == 0) {
                EXPECT_EQ("", changedLines(switched, saved(*b))) << what;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Area, AreaConfig, ::testing::ValuesIn(areaDeliverables), caseName);

}  // namespace
}  // namespace orbi::test
