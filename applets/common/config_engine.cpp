#include "applets/common/config_engine.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "applets/common/setter.h"
#include "framework/config_file.h"
#include "framework/error_codes.h"
#include "framework/parameter_info.h"
#include "framework/text_file.h"

namespace orbi::common {

namespace {

// Warnings of the writer and the loader go to the wrapper's logger at the dispatcher's level.
constexpr std::uint32_t kLogLevel = 4;
// A string value of the section: 1023 characters and the terminator.
constexpr std::size_t kStringSlot = 1024;
static_assert(kStringSlot >= Fg_ConfigFileParser::kValueBufferSize, "a read value always fits the slot");

bool isConfigForm(ValueForm form) {
    return form == ValueForm::Int32 || form == ValueForm::Double || form == ValueForm::String;
}

// A 64-bit key is written for information; no loader reads one back.
bool isSavedForm(ValueForm form) {
    return isConfigForm(form) || form == ValueForm::Int64;
}

// One key's value in its row's form.
struct KeyValue {
    std::int32_t int32 = 0;
    double real = 0.0;
    std::string text;
    std::int64_t int64 = 0;
};

template <typename Visit>
void forEachKey(TableSpan<TableSpan<SavedKey>> groups, Visit visit) {
    for (const TableSpan<SavedKey>& group : groups) {
        for (const SavedKey& key : group) visit(key);
    }
}

bool readCached(AppletCore& core, const DispatchRow& row, KeyValue& value) {
    if (row.cached == nullptr) return false;
    const CachedValue cached = row.cached(core);
    switch (row.form) {
        case ValueForm::Int32:
            if (cached.int32 == nullptr) return false;
            value.int32 = *cached.int32;
            return true;
        case ValueForm::Double:
            if (cached.real == nullptr) return false;
            value.real = *cached.real;
            return true;
        default:
            if (cached.text == nullptr) return false;
            value.text = *cached.text;
            return true;
    }
}

void writeCached(AppletCore& core, const DispatchRow& row, const KeyValue& value) {
    if (row.cached == nullptr) return;
    const CachedValue cached = row.cached(core);
    if (row.form == ValueForm::Int32 && cached.int32 != nullptr) *cached.int32 = value.int32;
    if (row.form == ValueForm::Double && cached.real != nullptr) *cached.real = value.real;
    if (row.form == ValueForm::String && cached.text != nullptr) *cached.text = value.text;
}

// The getter's answer; 0 when it gave one, else its code (ERR_NOT_IMPLEMENTED without a getter).
std::int32_t readGetter(AppletCore& core, const DispatchRow& row, KeyValue& value) {
    if (row.get == nullptr) return ERR_NOT_IMPLEMENTED;
    try {
        switch (row.form) {
            case ValueForm::Int32:
                row.get(core, &value.int32);
                break;
            case ValueForm::Double:
                row.get(core, &value.real);
                break;
            case ValueForm::Int64:
                row.get(core, &value.int64);
                break;
            default: {
                // Getters build their text in the scratch that the get dispatcher hands them.
                char* scratch = core.stringResult.data();
                scratch[0] = '\0';
                row.get(core, scratch);
                scratch[AppletCore::stringResultSize - 1] = '\0';
                value.text = scratch;
                break;
            }
        }
    } catch (std::int32_t code) {
        return code;
    }
    return 0;
}

std::int32_t callSetter(AppletCore& core, const DispatchRow& row, const KeyValue& value) {
    switch (row.form) {
        case ValueForm::Int32:
            return row.set(core, &value.int32, false);
        case ValueForm::Double:
            return row.set(core, &value.real, false);
        default:
            return row.set(core, value.text.c_str(), false);
    }
}

bool sameInFile(double a, double b) {
    return textfile::formatDouble(a) == textfile::formatDouble(b);
}

// A double that the file's twelve digits moved just past a limit of its node is that limit.
void snapToLimit(const AppletCore& core, const DispatchRow& row, KeyValue& value) {
    const ParameterInfoNode* node = core.findNode(row.id);
    if (row.form != ValueForm::Double || node == nullptr || node->kind != NODE_DOUBLE) return;
    const DoubleRangeBlock& range = node->value.doubleRange;
    if (value.real < range.min && sameInFile(value.real, range.min)) value.real = range.min;
    if (value.real > range.max && sameInFile(value.real, range.max)) value.real = range.max;
}

// Whether a value lies within what the parameter's node offers, which is what its setter accepts;
// a parameter without a node is not checked here.
bool withinNode(const AppletCore& core, const DispatchRow& row, const KeyValue& value) {
    const ParameterInfoNode* node = core.findNode(row.id);
    if (node == nullptr) return true;
    const ParameterInfoValue& v = node->value;
    switch (node->kind) {
        case NODE_UINT32:
            return value.int32 >= 0 &&
                   within(static_cast<std::uint32_t>(value.int32), v.uint32Range.min, v.uint32Range.max);
        case NODE_INT32:
            return within(value.int32, v.int32Range.min, v.int32Range.max);
        case NODE_ENUMERATION:
            for (std::int32_t i = 0; i < v.enumeration.entryCount; ++i) {
                if (v.enumeration.entryValues[i] == value.int32) return true;
            }
            return false;
        case NODE_DOUBLE:
            return within(value.real, v.doubleRange.min, v.doubleRange.max);
        default:
            return true;
    }
}

struct SaveEntry {
    const DispatchRow* row;
    KeyValue value;
};

// One key as loading meets it.
struct LoadEntry {
    const DispatchRow* row;
    KeyUse use;
    SdkParameterId appliedBy;
    std::int32_t appliedFor;
    KeyValue value;     // from the file
    KeyValue previous;  // the cached value before the load
    bool hasPrevious = false;
    bool applied = false;
};

// Whether pass 1 may store a value. A key that loading only stores meets its setter's range, which
// must not depend on the values in force before the load (the file brings its own); the setters of
// the second pass check the others. A text is held to what its setter takes.
bool storable(const AppletCore& core, TableSpan<LoadHook*> hooks, const LoadEntry& e) {
    if (e.row->form == ValueForm::String)
        return Fg_ConfigFileParser::canStoreText(e.row->name, e.value.text.c_str());
    if (e.use == KeyUse::Stored) {
        const double number = e.row->form == ValueForm::Int32 ? e.value.int32 : e.value.real;
        for (const LoadHook* hook : hooks) {
            if (const std::optional<bool> fits = hook->acceptsStored(e.row->id, number)) return *fits;
        }
    }
    return withinNode(core, *e.row, e.value);
}

// The hooks learn that the second pass runs, until it is over whichever way it ends.
class ApplyingScope {
public:
    explicit ApplyingScope(TableSpan<LoadHook*> hooks) : hooks_(hooks) {
        for (LoadHook* hook : hooks_) hook->applyingStarts();
    }
    ~ApplyingScope() {
        for (LoadHook* hook : hooks_) hook->applyingEnds();
    }
    ApplyingScope(const ApplyingScope&) = delete;
    ApplyingScope& operator=(const ApplyingScope&) = delete;

private:
    TableSpan<LoadHook*> hooks_;
};

std::int32_t parseKey(Fg_ConfigFileParser& parser, const DispatchRow& row, KeyValue& value) {
    switch (row.form) {
        case ValueForm::Int32:
            return parser.parseIntKeyFromPort(0, row.name, &value.int32);
        case ValueForm::Double:
            return parser.parseDoubleKeyFromPort(0, row.name, &value.real);
        default: {
            char text[kStringSlot] = {};
            const std::int32_t result = parser.parseKeyFromPort(0, row.name, text, sizeof text);
            value.text = text;
            return result;
        }
    }
}

// A text that its setter took always fits its line; one the getter reads elsewhere (the design) is
// cut to the line, with a warning. A quote, "=" or ";" is written as it stands: the value loads back
// cut there, which is warned about too, rather than keeping every save from succeeding.
void fitToLine(AppletCore& core, const DispatchRow& row, std::string& text) {
    const std::size_t room = Fg_ConfigFileParser::textRoom(row.name);
    const std::size_t end = std::min(text.find_first_of("\r\n"), room);
    if (end < text.size()) {
        text.resize(end);
        core.logAt(kLogLevel, [&] {
            return std::string(row.name) + " is saved cut to its first " + std::to_string(end) +
                   " characters: a configuration file line holds no line break and at most " +
                   std::to_string(room) + " characters of it";
        });
    }
    if (Fg_ConfigFileParser::readsBackCut(text.c_str())) {
        core.logAt(kLogLevel, [&] {
            return std::string(row.name) +
                   " is saved as it stands and loads back cut at its first quote, '=' or ';'";
        });
    }
}

void writeKey(Fg_ConfigFileParser& parser, const DispatchRow& row, const KeyValue& value) {
    switch (row.form) {
        case ValueForm::Int32:
            parser.writeConfigFileIntKey(row.name, value.int32);
            break;
        case ValueForm::Double:
            parser.wrtiteConfigFileDoubleKey(row.name, value.real);
            break;
        case ValueForm::Int64:
            parser.writeConfigFileUInt64Key(row.name, value.int64);
            break;
        default:
            parser.writeConfigFile(row.name, value.text.c_str());
            break;
    }
}

}  // namespace

std::vector<SavedKey> keysInApplyOrder(const ConfigLists& lists) {
    const AppliedAfter& later = lists.appliedAfter;
    const auto is = [](TableSpan<SavedKey> a, TableSpan<SavedKey> b) {
        return a.rows == b.rows && a.count == b.count;
    };
    std::vector<SavedKey> keys;
    for (const TableSpan<SavedKey>& group : lists.saved) {
        if (later.piece.rows != nullptr && is(group, later.piece)) continue;
        keys.insert(keys.end(), group.begin(), group.end());
        if (later.piece.rows != nullptr && is(group, later.after))
            keys.insert(keys.end(), later.piece.begin(), later.piece.end());
    }
    return keys;
}

bool configFileCarries(const AppletCore& core, SdkParameterId id, const char* text) {
    const DispatchRow* row = core.dispatchTable().find(id);
    return row != nullptr && Fg_ConfigFileParser::canStoreText(row->name, text);
}

bool loaderReads(const DispatchRow& row, KeyUse use) {
    if (!isConfigForm(row.form)) return false;
    switch (use) {
        case KeyUse::Stored:
            return row.cached != nullptr;
        case KeyUse::StoredApplied:
            return row.cached != nullptr || row.set != nullptr;
        case KeyUse::Applied:
            return row.set != nullptr;
        default:
            return false;
    }
}

void applyDefaults(AppletCore& core, const ConfigLists& lists) {
    for (const TableSpan<DefaultStep>& group : lists.defaults) {
        for (const DefaultStep& step : group) {
            const DispatchRow* row = core.dispatchTable().find(step.id);
            if (row == nullptr || row->set == nullptr || !isConfigForm(row->form)) continue;
            KeyValue value;
            value.int32 = static_cast<std::int32_t>(step.number);
            value.real = step.number;
            value.text = step.text != nullptr ? step.text : "";
            try {
                callSetter(core, *row, value);
            } catch (std::int32_t) {
                // A default that its setter lets escape is skipped like a refused one.
            }
        }
    }
}

void saveConfiguration(AppletCore& core, const ConfigLists& lists, Fg_ConfigFileParser& parser) {
    std::vector<SaveEntry> entries;
    std::size_t count = 0;
    forEachKey(lists.saved, [&](const SavedKey&) { ++count; });
    entries.reserve(count);
    // Every value first, so that a key that cannot be saved refuses the save before a line is written.
    forEachKey(lists.saved, [&](const SavedKey& key) {
        const DispatchRow* row = core.dispatchTable().find(key.id);
        if (row == nullptr || !isSavedForm(row->form)) return;
        SaveEntry entry{row, {}};
        const std::int32_t code = readGetter(core, *row, entry.value);
        if (code != 0) {
            entry.value = {};
            if (!readCached(core, *row, entry.value)) {
                if (!loaderReads(*row, key.use)) return;
                core.logAt(kLogLevel, [&] {
                    return std::string(row->name) + " cannot be saved: its getter failed with " +
                           std::to_string(code) + " and it keeps no value of its own";
                });
                throwError(code);
            }
        }
        if (row->form == ValueForm::String) fitToLine(core, *row, entry.value.text);
        entries.push_back(std::move(entry));
    });
    parser.writePortHeader(0);
    for (const SaveEntry& entry : entries) writeKey(parser, *entry.row, entry.value);
}

bool loadConfiguration(AppletCore& core, const ConfigLists& lists, Fg_ConfigFileParser& parser,
                       TableSpan<LoadHook*> hooks) {
    std::vector<LoadEntry> entries;
    bool complete = true;
    forEachKey(lists.saved, [&](const SavedKey& key) {
        const DispatchRow* row = core.dispatchTable().find(key.id);
        if (!complete || row == nullptr || !loaderReads(*row, key.use)) return;
        LoadEntry entry{row, key.use, key.appliedBy, key.appliedFor, {}, {}};
        if (parseKey(parser, *row, entry.value) != 0) {
            core.logAt(kLogLevel, [&] {
                return std::string("configuration file without the key ") + row->name + ", nothing loaded";
            });
            complete = false;
            return;
        }
        snapToLimit(core, *row, entry.value);
        entries.push_back(std::move(entry));
    });
    if (!complete) return false;

    std::unordered_map<std::int32_t, std::size_t> byId;
    for (std::size_t i = 0; i < entries.size(); ++i) byId.emplace(entries[i].row->id, i);
    // The key whose setter gives a stored key effect.
    const auto applierOf = [&](const LoadEntry& e) -> const LoadEntry* {
        if (e.use != KeyUse::Stored) return nullptr;
        const auto by = byId.find(e.appliedBy);
        return by != byId.end() ? &entries[by->second] : nullptr;
    };

    // The first pass stores what the setters of the second check against; a value outside its
    // parameter's range is not stored, so no setter meets it, and the setter that would apply it
    // with the value from before the load is withheld.
    std::unordered_set<std::int32_t> withheld;
    for (LoadEntry& e : entries) {
        if (e.use == KeyUse::Applied) continue;
        e.hasPrevious = readCached(core, *e.row, e.previous);
        if (!e.hasPrevious) continue;
        if (storable(core, hooks, e)) {
            writeCached(core, *e.row, e.value);
        } else if (const LoadEntry* by = applierOf(e)) {
            if (e.appliedFor == kEveryValue || e.appliedFor == by->value.int32) withheld.insert(by->row->id);
        }
    }

    // The second pass; a value that depends on a later key gets a second chance once that is applied.
    bool escaped = false;
    const ApplyingScope applying(hooks);
    const std::vector<SavedKey> applyOrder = keysInApplyOrder(lists);
    try {
        for (bool retry : {false, true}) {
            for (const SavedKey& key : applyOrder) {
                const auto found = byId.find(key.id);
                if (found == byId.end()) continue;
                LoadEntry& e = entries[found->second];
                if (e.use == KeyUse::Stored || e.row->set == nullptr || (retry && e.applied) ||
                    withheld.count(key.id) != 0)
                    continue;
                e.applied = callSetter(core, *e.row, e.value) == 0;
            }
        }
    } catch (std::int32_t code) {
        core.logAt(kLogLevel, [&] {
            return "loading the configuration stopped at a setter's error " + std::to_string(code);
        });
        escaped = true;
    }
    // What no setter took keeps the value it had before the load.
    const auto notTaken = [](const LoadEntry& e) {
        return e.use == KeyUse::StoredApplied && e.row->set != nullptr && !e.applied;
    };
    for (const LoadEntry& e : entries) {
        bool putBack = notTaken(e);
        if (e.use == KeyUse::Stored) {
            const LoadEntry* by = applierOf(e);
            putBack = by != nullptr && notTaken(*by);
        }
        if (e.hasPrevious && putBack) writeCached(core, *e.row, e.previous);
    }
    return !escaped;
}

}  // namespace orbi::common
