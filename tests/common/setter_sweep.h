// Every setter of a deliverable made to fail at each of its design writes in turn, through the
// exports: the parameters are walked from the deliverable's own list (Fg_getNrOfParameter,
// Fg_getParameterName, Fg_getParameterId) with the kinds and limits of their nodes; each takes a
// value that its setter accepts and that makes it write to the design, and a set failing at any of
// those writes returns the error and leaves every getter, every node's access and limits, the saved
// configuration file and every value of the design that the applet image describes as they were.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "sim/tavrin5/host.h"
#include "sim/tavrin5/parameter_node.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/common/design_description.h"
#include "tests/common/failed_set_sweep.h"
#include "tests/common/temp_dir.h"

namespace orbi::test {

namespace setter_sweep {

using tavrin5::ParameterInfoNode;
using tavrin5::host::Board;
using tavrin5::host::LutElement;
using tavrin5::host::ParameterArrayAccess;

// A listed parameter with what its node tells, copied out of the tree, which a restart replaces.
struct Parameter {
    std::string name;
    std::int32_t id = 0;
    std::int32_t kind = -1;  // -1: no node (the SDK library's own parameters)
    std::int32_t access = 0;
    double min = 0;
    double max = 0;
    double inc = 0;
    std::vector<std::int32_t> entries;  // of an enumeration
    std::int32_t elements = 0;          // of an array
};

inline void visitNodes(const ParameterInfoNode* node,
                       const std::function<void(const ParameterInfoNode&)>& f) {
    if (node == nullptr) return;
    if (node->kind == tavrin5::NODE_CATEGORY) {
        for (std::int32_t i = 0; i < node->value.category.childCount; ++i)
            visitNodes(node->value.category.children[i], f);
    } else {
        f(*node);
    }
}

// The limits and step of a scalar node's range, whatever its value type.
template <typename Range>
void takeRange(Parameter& p, const Range& r) {
    p.min = static_cast<double>(r.min);
    p.max = static_cast<double>(r.max);
    p.inc = static_cast<double>(r.inc);
}

inline Parameter describe(const ParameterInfoNode& n) {
    Parameter p;
    p.kind = n.kind;
    p.access = n.access;
    switch (n.kind) {
        case tavrin5::NODE_UINT32:
            takeRange(p, n.value.uint32Range);
            break;
        case tavrin5::NODE_INT32:
            takeRange(p, n.value.int32Range);
            break;
        case tavrin5::NODE_UINT64:
            takeRange(p, n.value.uint64Range);
            break;
        case tavrin5::NODE_INT64:
            takeRange(p, n.value.int64Range);
            break;
        case tavrin5::NODE_DOUBLE:
            takeRange(p, n.value.doubleRange);
            break;
        case tavrin5::NODE_ENUMERATION:
            p.entries.assign(n.value.enumeration.entryValues,
                             n.value.enumeration.entryValues + n.value.enumeration.entryCount);
            break;
        case tavrin5::NODE_UINT32_ARRAY:
        case tavrin5::NODE_UINT32_ARRAY_13:
            p.min = n.value.uint32Array.min;
            p.max = n.value.uint32Array.max;
            p.elements = n.value.uint32Array.elementCount;
            break;
        case tavrin5::NODE_DOUBLE_ARRAY:
            p.min = n.value.doubleArray.min;
            p.max = n.value.doubleArray.max;
            p.elements = n.value.doubleArray.elementCount;
            break;
        default:
            break;
    }
    return p;
}

// The deliverable's parameters in list order, each with its node.
inline std::vector<Parameter> listedParameters(Board& board) {
    std::map<std::int32_t, Parameter> nodes;
    for (const ParameterInfoNode* top = board.parameterInfo(0); top != nullptr; top = top->nextTopLevel)
        visitNodes(top, [&](const ParameterInfoNode& n) { nodes.emplace(n.id, describe(n)); });
    std::vector<Parameter> listed;
    const std::int32_t count = board.fn().Fg_getNrOfParameter(board.handle());
    for (std::int32_t i = 0; i < count; ++i) {
        const char* name = board.fn().Fg_getParameterName(board.handle(), i);
        if (name == nullptr) break;
        const std::int32_t id = board.fn().Fg_getParameterId(board.handle(), i);
        const auto node = nodes.find(id);
        Parameter p = node != nodes.end() ? node->second : Parameter{};
        p.name = name;
        p.id = id;
        listed.push_back(std::move(p));
    }
    return listed;
}

inline bool isArray(std::int32_t kind) {
    return kind == tavrin5::NODE_UINT32_ARRAY || kind == tavrin5::NODE_UINT32_ARRAY_13 ||
           kind == tavrin5::NODE_DOUBLE_ARRAY;
}

inline bool isInteger(std::int32_t kind) {
    return kind == tavrin5::NODE_UINT32 || kind == tavrin5::NODE_INT32 || kind == tavrin5::NODE_ENUMERATION;
}

inline bool isInteger64(std::int32_t kind) {
    return kind == tavrin5::NODE_UINT64 || kind == tavrin5::NODE_INT64;
}

// Every digit a double has, so that a changed last bit shows.
inline std::string exact(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// The value as the getter answers it, with its code; an array whole, through the block getter.
inline std::string getterText(Board& board, const Parameter& p) {
    if (isInteger(p.kind)) {
        std::int32_t v = 0;
        const std::int32_t code = board.get(p.id, &v);
        return std::to_string(code) + ":" + std::to_string(v);
    }
    if (isInteger64(p.kind)) {
        std::int64_t v = 0;
        const std::int32_t code = board.get(p.id, &v);
        return std::to_string(code) + ":" + std::to_string(v);
    }
    if (p.kind == tavrin5::NODE_DOUBLE) {
        double v = 0;
        const std::int32_t code = board.get(p.id, &v);
        return std::to_string(code) + ":" + exact(v);
    }
    if (p.kind == tavrin5::NODE_STRING) {
        std::string v;
        const std::int32_t code = board.get(p.id, &v);
        return std::to_string(code) + ":'" + v + "'";
    }
    const auto count = static_cast<std::uint32_t>(p.elements);
    std::string text;
    std::int32_t code = 0;
    if (p.kind == tavrin5::NODE_DOUBLE_ARRAY) {
        std::vector<double> values(count);
        ParameterArrayAccess block{tavrin5::host::VALUE_TYPE_DOUBLE, 0, count, values.data()};
        code = board.getRaw(p.id, &block, tavrin5::host::VALUE_TYPE_FIELD_RANGE);
        for (double v : values) (text += exact(v)) += ',';
    } else {
        std::vector<std::uint32_t> values(count);
        ParameterArrayAccess block{tavrin5::host::VALUE_TYPE_UINT32, 0, count, values.data()};
        code = board.getRaw(p.id, &block, tavrin5::host::VALUE_TYPE_FIELD_RANGE);
        // A LUT holds up to 65536 entries and every snapshot reads them all, mostly unchanged: the
        // text of the same values is made once.
        static auto* made = new std::map<std::int32_t, std::pair<std::vector<std::uint32_t>, std::string>>;
        auto& [madeOf, madeText] = (*made)[p.id];
        if (madeOf != values || madeText.empty()) {
            madeText.resize(std::size_t{count} * 11);
            char* at = madeText.data();
            for (std::uint32_t v : values) {
                at = std::to_chars(at, madeText.data() + madeText.size(), v).ptr;
                *at++ = ',';
            }
            madeText.resize(static_cast<std::size_t>(at - madeText.data()));
            madeOf = std::move(values);
        }
        text = std::to_string(code) + ":";
        return text += madeText;
    }
    return std::to_string(code) + ":" + text;
}

// A design parameter as the simulated design holds it, an array element by element.
inline std::string designText(std::uint32_t boardIndex, const std::string& path) {
    char text[1100];
    if (tavrin5_sim_getValue(boardIndex, path.c_str(), text, sizeof text) == 0) return text;
    std::string elements;
    for (std::uint32_t i = 0; tavrin5_sim_getElement(boardIndex, path.c_str(), i, text, sizeof text) == 0;
         ++i)
        (elements += text) += ',';
    return elements;
}

// Whether a fresh board's design holds what a journalled write wrote: a value, or the elements
// that "[first]=v,w,..." (a block) or "[i]=v,[j]=w" (records) list.
inline bool holdsAlready(std::uint32_t boardIndex, const tavrin5::sim::JournalEntry& write) {
    if (write.value.empty() || write.value[0] != '[')
        return designText(boardIndex, write.name) == write.value;
    std::stringstream items(write.value);
    std::string item;
    std::uint32_t index = 0;
    char text[64];
    // The journal cuts long values, the last item listed with them.
    while (std::getline(items, item, ',') && item.find("...") == std::string::npos) {
        if (item[0] == '[') {
            index = static_cast<std::uint32_t>(std::stoul(item.substr(1)));
            item = item.substr(item.find('=') + 1);
        }
        if (tavrin5_sim_getElement(boardIndex, write.name.c_str(), index++, text, sizeof text) != 0 ||
            item != text)
            return false;
    }
    return true;
}

inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a failed set must leave as it was: each getter with the access and limits of its node, the
// configuration the board saves, and the design parameters the set writes.
inline std::vector<std::string> boardState(Board& board, const std::vector<std::string>& designPaths,
                                           const std::filesystem::path& saved) {
    std::vector<std::string> state;
    for (const Parameter& p : listedParameters(board)) {
        if (p.kind < 0) continue;
        std::string& line = state.emplace_back(p.name);
        line += " access=" + std::to_string(p.access) + " min=" + exact(p.min) + " max=" + exact(p.max) +
                " inc=" + exact(p.inc) + " ";
        line += getterText(board, p);
    }
    std::filesystem::remove(saved);
    const std::int32_t code = board.fn().Fg_saveConfig(board.handle(), saved.string().c_str());
    std::string file = fileText(saved);
    for (char& c : file) {
        if (c == '\n') c = '|';
    }
    state.push_back("saved " + std::to_string(code) + ":" + file);
    for (const std::string& path : designPaths)
        state.push_back(path + "=" + designText(board.boardIndex(), path));
    return state;
}

// A value for the set, and how it reads in a trace.
struct Candidate {
    std::string text;
    std::function<std::int32_t(Board&)> set;
};

template <typename T>
Candidate candidateOf(std::int32_t id, T value, std::string text) {
    return {std::move(text), [id, value](Board& board) { return board.set(id, value); }};
}

// Values other than the current one within the node's limits, in the order they are tried: a step
// up, a step down, the limits, and for doubles their middle.
inline std::vector<double> otherValues(const Parameter& p, double current, bool integral) {
    const double step = p.inc > 0 ? p.inc : (integral ? 1.0 : 0.0);
    std::vector<double> out;
    for (double v : {current + step, current - step, p.min, p.max, integral ? p.min : (p.min + p.max) / 2}) {
        if (v != current && v >= p.min && v <= p.max && std::find(out.begin(), out.end(), v) == out.end())
            out.push_back(v);
    }
    return out;
}

// A getter that cannot answer (a board started without its defaults may hold no design values to
// answer from) leaves every value within the limits to try.
inline std::vector<Candidate> candidates(Board& board, const Parameter& p,
                                         const std::map<std::string, std::vector<std::string>>& strings,
                                         const std::filesystem::path& folder) {
    constexpr double unknown = std::numeric_limits<double>::quiet_NaN();
    std::vector<Candidate> out;
    if (p.kind == tavrin5::NODE_ENUMERATION) {
        std::int32_t current = 0;
        const bool known = board.get(p.id, &current) == 0;
        for (std::int32_t v : p.entries) {
            if (!known || v != current) out.push_back(candidateOf(p.id, v, std::to_string(v)));
        }
    } else if (isInteger(p.kind)) {
        std::int32_t current = 0;
        const bool known = board.get(p.id, &current) == 0;
        const bool isUnsigned = p.kind == tavrin5::NODE_UINT32;
        const double now = !known ? unknown : isUnsigned ? static_cast<std::uint32_t>(current) : current;
        for (double v : otherValues(p, now, true)) {
            const auto value = isUnsigned ? static_cast<std::int32_t>(static_cast<std::uint32_t>(v))
                                          : static_cast<std::int32_t>(v);
            out.push_back(candidateOf(p.id, value, exact(v)));
        }
    } else if (isInteger64(p.kind)) {
        std::int64_t current = 0;
        const bool known = board.get(p.id, &current) == 0;
        for (double v : otherValues(p, known ? static_cast<double>(current) : unknown, true))
            out.push_back(candidateOf(p.id, static_cast<std::int64_t>(v), exact(v)));
    } else if (p.kind == tavrin5::NODE_DOUBLE) {
        double current = 0;
        const bool known = board.get(p.id, &current) == 0;
        for (double v : otherValues(p, known ? current : unknown, false))
            out.push_back(candidateOf(p.id, v, exact(v)));
    } else if (p.kind == tavrin5::NODE_STRING) {
        std::string current;
        if (board.get(p.id, &current) != 0) return out;
        const auto given = strings.find(p.name);
        const std::vector<std::string> values =
            given != strings.end() ? given->second : std::vector<std::string>{(folder / p.name).string()};
        for (const std::string& v : values) {
            if (v != current) out.push_back(candidateOf(p.id, v, "'" + v + "'"));
        }
    } else if (p.kind == tavrin5::NODE_DOUBLE_ARRAY && p.elements > 0) {
        // Element records of the per-port arrays: the value and the port.
        struct PortValue {
            double value;
            std::uint32_t port;
        } element{0, 0};
        if (board.getRaw(p.id, &element, tavrin5::host::VALUE_TYPE_FIELD_ELEMENT) != 0) return out;
        for (double v : otherValues(p, element.value, false)) {
            out.push_back({"[0]=" + exact(v), [id = p.id, v](Board& b) {
                               PortValue changed{v, 0};
                               return b.setRaw(id, &changed, tavrin5::host::VALUE_TYPE_FIELD_ELEMENT);
                           }});
        }
    } else if (isArray(p.kind) && p.elements > 0) {
        LutElement element{0, 0};
        if (board.getRaw(p.id, &element, tavrin5::host::VALUE_TYPE_FIELD_ELEMENT) != 0) return out;
        for (double v : otherValues(p, element.value, true)) {
            const auto value = static_cast<std::uint32_t>(v);
            out.push_back({"[0]=" + exact(v), [id = p.id, value](Board& b) {
                               LutElement changed{value, 0};
                               return b.setRaw(id, &changed, tavrin5::host::VALUE_TYPE_FIELD_ELEMENT);
                           }});
        }
    }
    return out;
}

// A state the board is brought to before sets are swept, and the parameters swept in it.
struct SweepStart {
    std::string name;
    std::function<void(Board&)> prepare;
    std::function<bool(const std::string&)> sweeps;
    // Leaves out a set that writes here what the same set writes from start-up, or from a start swept
    // before, onto the same design values of a board started the same way: its failures meet what
    // that sweep already made fail.
    bool onlyWhereWritesDiffer = false;
    // The board started with its start-up defaults, or without them (Std_entry's flag 1).
    bool withDefaults = true;
    // Each set also fails again after a failure whose put-back failed as well.
    bool againAfterFailedPutBack = false;
    // The board as started, what onlyWhereWritesDiffer compares with.
    bool startUp = false;
};

// A deliverable as the sweep starts it.
struct SweptDeliverable {
    std::string name;
    std::function<std::unique_ptr<Board>(bool withDefaults)> start;
    DesignDescription design;
    // State machines (trigger mode, trigger state): each value they take is a transition of its own
    // and is swept, not only the one that changes the most.
    std::set<std::string> everyValue;
};

inline void setByName(Board& board, const std::string& name, std::int32_t value) {
    ASSERT_EQ(0, board.set(name, value)) << name << " = " << value;
}

inline void setByName(Board& board, const std::string& name, const std::string& value) {
    ASSERT_EQ(0, board.set(name, value)) << name << " = " << value;
}

// A LUT file whose first entry is `first` in every section a deliverable reads, colour or grey;
// entries past the one it declares keep their values.
inline std::string oneEntryLutFile(const TempDir& dir, const std::string& name, std::int32_t first) {
    std::string text = "# Lut data file v1.1\n";
    std::int32_t id = 0;
    for (const char* section : {"[red]", "[green]", "[blue]", "[gray]"}) {
        text += std::string("\n\n") + section + "\n\nid=" + std::to_string(id++) +
                ";\nnrOfElements=1;\nformat=0;\nnumber=0;\n0," + std::to_string(first) + ";\n";
    }
    return dir.write(name, text);
}

// A value for the set that the setter takes and that writes to the design, its design accesses,
// and the set as the sweep made it fail: the value, each write, and what the design held before at
// each path written (what onlyWhereWritesDiffer compares).
struct ChosenValue {
    Candidate value;
    std::vector<tavrin5::sim::JournalEntry> accesses;
    std::string writes;
    std::vector<FailedPutBack> putBackFailures;
};

// A write after the first failing while the put-back of the earliest scalar written before it fails
// too, of a path whose value then differs from what the design held before the set (so that the
// failed put-back leaves something behind): the first such write and the last, which a put-back
// meets with the fewest and the most values to write back. Of a board fresh in the start's state.
inline std::vector<FailedPutBack> putBackFailures(std::uint32_t boardIndex,
                                                  const std::vector<tavrin5::sim::JournalEntry>& accesses) {
    std::vector<FailedPutBack> cases;
    std::map<std::string, std::uint32_t> writesOf;
    std::vector<std::pair<std::string, std::string>> written;  // path and last value, by first write
    for (const tavrin5::sim::JournalEntry& e : accesses) {
        if (!isWrite(e)) continue;
        for (const auto& [path, value] : written) {
            if (path != e.name && value != designText(boardIndex, path)) {
                cases.push_back({{e.name, writesOf[e.name]}, {path, writesOf[path]}});
                break;
            }
        }
        ++writesOf[e.name];
        if (!e.value.empty() && e.value[0] == '[') continue;  // arrays keep a put-back of their own
        const auto at =
            std::find_if(written.begin(), written.end(), [&](const auto& w) { return w.first == e.name; });
        if (at == written.end()) {
            written.emplace_back(e.name, e.value);
        } else {
            at->second = e.value;
        }
    }
    if (cases.size() > 2) cases.erase(cases.begin() + 1, cases.end() - 1);
    return cases;
}

// Values tried beyond the first taken one, each on a board started afresh.
constexpr std::size_t MORE_VALUES_TRIED = 3;

// The sets of one parameter to sweep from the board's state: of the first values taken, the one
// whose writes change the most design values, so that a write left behind shows; with everyValue,
// each value taken that writes. `restart` brings the board back to the state and clears `changed`.
inline void chooseSets(std::unique_ptr<Board>& board, const std::function<void()>& restart, bool& changed,
                       const Parameter& p, const std::vector<Candidate>& values, bool everyValue,
                       std::vector<ChosenValue>& chosen) {
    std::size_t leastUnchanged = 0;
    std::size_t tried = 0;
    std::size_t best = chosen.size();
    for (const Candidate& c : values) {
        if (changed) {
            ASSERT_NO_FATAL_FAILURE(restart());
        }
        const std::uint64_t mark = tavrin5::sim::mark();
        if (c.set(*board) != 0) continue;  // refused: nothing changed
        changed = true;
        std::vector<tavrin5::sim::JournalEntry> accesses = designAccessesSince(mark);
        if (std::none_of(accesses.begin(), accesses.end(), isWrite)) continue;
        ASSERT_NO_FATAL_FAILURE(restart());
        const std::uint32_t boardIndex = board->boardIndex();
        const auto unchanged = static_cast<std::size_t>(std::count_if(
            accesses.begin(), accesses.end(),
            [&](const tavrin5::sim::JournalEntry& e) { return isWrite(e) && holdsAlready(boardIndex, e); }));
        std::string writes = p.name + " = " + c.text;
        for (const tavrin5::sim::JournalEntry& e : accesses) {
            if (isWrite(e))
                writes += "\n" + e.name + "=" + e.value + " over " + designText(boardIndex, e.name);
        }
        ChosenValue v{c, accesses, std::move(writes), putBackFailures(boardIndex, accesses)};
        if (everyValue) {
            chosen.push_back(std::move(v));
            continue;
        }
        if (best == chosen.size()) {
            chosen.push_back(std::move(v));
            leastUnchanged = unchanged;
        } else if (unchanged < leastUnchanged) {
            chosen[best] = std::move(v);
            leastUnchanged = unchanged;
        }
        if (unchanged == 0 || ++tried > MORE_VALUES_TRIED) break;
    }
}

// The sets each parameter makes from start-up (the writes of each chosen value), by deliverable,
// board start and parameter: kept for the process, so that the sweeps of several tests compare
// with one pass over start-up.
using SetsByValue = std::map<std::string, std::string>;

inline std::map<std::string, SetsByValue>& startUpSets() {
    static auto* sets = new std::map<std::string, SetsByValue>;
    return *sets;
}

// Files the sweep names: LUT files and the file that saving writes.
class SweepFiles {
public:
    SweepFiles()
        : saved(dir.path() / "state.tcf"),
          lutA(oneEntryLutFile(dir, "a.lut", 1)),
          lutB(oneEntryLutFile(dir, "b.lut", 2)),
          strings{{"FG_LUT_CUSTOM_FILE", {lutA, lutB}}} {}

    const TempDir dir;
    const std::filesystem::path saved;
    const std::string lutA;
    const std::string lutB;
    const std::map<std::string, std::vector<std::string>> strings;
};

inline std::function<bool(const std::string&)> allParameters() {
    return [](const std::string&) { return true; };
}

inline std::function<bool(const std::string&)> namesStartingWith(std::string prefix) {
    return [prefix](const std::string& name) { return name.rfind(prefix, 0) == 0; };
}

inline std::function<bool(const std::string&)> namesIn(std::set<std::string> names) {
    return [names](const std::string& name) { return names.count(name) != 0; };
}

}  // namespace setter_sweep

// The board as started, and the setters whose writes depend on a state from that state: the
// lookup-table type and file once a LUT file is named or loaded, the camera simulator's size and
// timing in each select mode; on a board started with or without its start-up defaults.
inline std::vector<setter_sweep::SweepStart> startUpStarts(const setter_sweep::SweepFiles& files,
                                                           bool withDefaults) {
    using namespace setter_sweep;
    const std::string without = withDefaults ? "" : ", without start-up defaults";
    std::vector<SweepStart> starts = {
        {"start-up" + without, [](Board&) {}, allParameters(), false, withDefaults, true, true},
        {"LUT file named" + without, [&files](Board& b) { setByName(b, "FG_LUT_CUSTOM_FILE", files.lutA); },
         namesIn({"FG_LUT_TYPE"}), false, withDefaults},
        {"LUT file loaded" + without,
         [&files](Board& b) {
             setByName(b, "FG_LUT_TYPE", 0);
             setByName(b, "FG_LUT_CUSTOM_FILE", files.lutA);
         },
         namesStartingWith("FG_LUT_"), false, withDefaults},
    };
    for (std::int32_t mode : {0, 1, 2}) {
        starts.push_back({"select mode " + std::to_string(mode) + without,
                          [mode](Board& b) { setByName(b, "FG_CAMERASIMULATOR_SELECT_MODE", mode); },
                          namesStartingWith("FG_CAMERASIMULATOR_"), false, withDefaults});
    }
    return starts;
}

// Sweeps the setters of the deliverable from each start in turn: each chosen set fails at each of
// its design writes (alone, then with every design read after it), and with againAfterFailedPutBack
// fails again after a failure whose put-back failed too. A failed set leaves every getter, every
// node's access and limits, the saved configuration file and every value of the design as they
// were (of arrays, those it wrote).
inline void expectEveryFailedSetPutBack(std::unique_ptr<tavrin5::host::Board>& board,
                                        const setter_sweep::SweptDeliverable& deliverable,
                                        const setter_sweep::SweepFiles& files,
                                        const std::vector<setter_sweep::SweepStart>& starts) {
    using namespace setter_sweep;
    // The sets swept so far, by board start, and the sets of start-up, by board start and parameter.
    std::map<bool, std::set<std::string>> swept;
    const auto startUpKey = [&](bool withDefaults, const std::string& parameter) {
        return deliverable.name + (withDefaults ? "|defaults|" : "|no defaults|") + parameter;
    };
    for (const SweepStart& s : starts) {
        SCOPED_TRACE(s.name);
        bool changed = true;
        const auto startIn = [&](const std::function<void(Board&)>& prepare) {
            board.reset();
            tavrin5_sim_reset();
            board = deliverable.start(s.withDefaults);
            ASSERT_NE(nullptr, board);
            ASSERT_NO_FATAL_FAILURE(prepare(*board));
            changed = false;
        };
        const std::function<void()> restart = [&] { startIn(s.prepare); };
        const std::function<void()> restartAsStarted = [&] { startIn([](Board&) {}); };
        ASSERT_NO_FATAL_FAILURE(restart());
        for (const Parameter& p : listedParameters(*board)) {
            if (p.kind < 0 || !s.sweeps(p.name)) continue;
            SCOPED_TRACE(p.name);
            const bool everyValue = deliverable.everyValue.count(p.name) != 0;
            const SetsByValue* fromStartUp = nullptr;
            if (s.onlyWhereWritesDiffer) {
                const auto known = startUpSets().find(startUpKey(s.withDefaults, p.name));
                if (known != startUpSets().end()) fromStartUp = &known->second;
            }
            if (s.onlyWhereWritesDiffer && fromStartUp == nullptr) {
                // The same parameter's sets from start-up, on a board started the same way.
                ASSERT_NO_FATAL_FAILURE(restartAsStarted());
                std::vector<ChosenValue> sets;
                ASSERT_NO_FATAL_FAILURE(chooseSets(board, restartAsStarted, changed, p,
                                                   candidates(*board, p, files.strings, files.dir.path()),
                                                   everyValue, sets));
                SetsByValue& made = startUpSets()[startUpKey(s.withDefaults, p.name)];
                for (const ChosenValue& v : sets) made[v.value.text] = v.writes;
                fromStartUp = &made;
                changed = true;
            }
            if (changed) {
                ASSERT_NO_FATAL_FAILURE(restart());
            }
            const std::vector<Candidate> values = candidates(*board, p, files.strings, files.dir.path());
            std::vector<ChosenValue> sets;
            if (s.onlyWhereWritesDiffer && !everyValue && fromStartUp->size() == 1) {
                // The value chosen from start-up first: writing here what it wrote there, onto the
                // same design values, it is the set swept there.
                const auto same = std::find_if(values.begin(), values.end(), [&](const Candidate& c) {
                    return c.text == fromStartUp->begin()->first;
                });
                if (same != values.end()) {
                    ASSERT_NO_FATAL_FAILURE(chooseSets(board, restart, changed, p, {*same}, true, sets));
                    if (sets.size() == 1 && sets.front().writes == fromStartUp->begin()->second) continue;
                    sets.clear();
                }
            }
            ASSERT_NO_FATAL_FAILURE(chooseSets(board, restart, changed, p, values, everyValue, sets));
            if (s.startUp) {
                SetsByValue& own = startUpSets()[startUpKey(s.withDefaults, p.name)];
                for (const ChosenValue& v : sets) own[v.value.text] = v.writes;
            }
            for (const ChosenValue& chosen : sets) {
                const auto sameAsFromStartUp = [&] {
                    const auto there = fromStartUp->find(chosen.value.text);
                    return there != fromStartUp->end() && there->second == chosen.writes;
                };
                if (s.onlyWhereWritesDiffer &&
                    (sameAsFromStartUp() || swept[s.withDefaults].count(chosen.writes) != 0))
                    continue;
                swept[s.withDefaults].insert(chosen.writes);
                SCOPED_TRACE("set to " + chosen.value.text);
                std::vector<std::string> designPaths = deliverable.design.values;
                std::set<std::string> arrays;
                for (const tavrin5::sim::JournalEntry& e : chosen.accesses) {
                    if (isWrite(e) && std::count(deliverable.design.arrays.begin(),
                                                 deliverable.design.arrays.end(), e.name) != 0)
                        arrays.insert(e.name);
                }
                designPaths.insert(designPaths.end(), arrays.begin(), arrays.end());
                const FailedSetRun run{restart, [&] { return chosen.value.set(*board); },
                                       [&] { return boardState(*board, designPaths, files.saved); }, true,
                                       false};
                ASSERT_NO_FATAL_FAILURE(expectEachFailedAccessPutBack(run, chosen.accesses));
                if (s.againAfterFailedPutBack) {
                    ASSERT_NO_FATAL_FAILURE(
                        expectSetFailingAgainKeepsWhatTheFirstLeft(run, chosen.putBackFailures));
                }
                changed = true;
            }
        }
    }
}

// The fixture of a sweep over a deliverable's setters: a failure left set is cleared before the
// board closes.
template <typename Case>
class FailedSetTest : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override {
        tavrin5_sim_clearFailures();
        board.reset();
    }

    std::unique_ptr<tavrin5::host::Board> board;
};

}  // namespace orbi::test
