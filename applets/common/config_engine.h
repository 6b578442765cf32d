// The start-up defaults and the configuration writer and loader of an applet, model-neutral: each
// deliverable hands in its ordered lists as data, and every value goes through the parameter's
// dispatch row (its getter, its setter with throw-on-error cleared, its cached member). A row that
// has no handlers takes no part: its default is skipped, its key neither written nor required.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "applets/common/applet_core.h"
#include "applets/common/load_hook.h"

class Fg_ConfigFileParser;

namespace orbi::common {

// How the configuration file uses a key of the applet's section.
enum class KeyUse : std::uint8_t {
    Written,        // written, never read back
    Stored,         // read into the cached value only; another setter gives it effect
    StoredApplied,  // read into the cached value, then applied through its setter
    Applied,        // applied through its setter only
};

// A stored key that its setter applies whatever value that setter's key has.
inline constexpr std::int32_t kEveryValue = std::numeric_limits<std::int32_t>::min();

struct SavedKey {
    SdkParameterId id;
    KeyUse use;
    // For a stored key, the key whose setter gives it effect: when that setter refuses the file's
    // values, the stored one is put back too. None (0) for the others.
    SdkParameterId appliedBy = {};
    // The value of that (int32) key for which its setter applies this one, or every value. A file
    // that brings this value and a stored one that loading refuses does not call that setter: it
    // would apply the value from before the load beside the file's others.
    std::int32_t appliedFor = kEveryValue;
};

// One start-up default: numbers in the parameter's form (every int32 is exact in a double), the
// text for a string parameter.
struct DefaultStep {
    SdkParameterId id;
    double number;
    const char* text = nullptr;
};

// A piece of the saved keys that loading applies right after another piece instead of at its own
// place in the file.
struct AppliedAfter {
    TableSpan<SavedKey> piece;
    TableSpan<SavedKey> after;
};

struct ConfigLists {
    // Setter calls at start-up, in order.
    TableSpan<TableSpan<DefaultStep>> defaults;
    // The keys of the port section in file order, as pieces.
    TableSpan<TableSpan<SavedKey>> saved;
    // Loading applies the keys in file order but for this piece; none when piece has no rows.
    AppliedAfter appliedAfter{};
};

// The saved keys in the order in which loading applies them through their setters.
std::vector<SavedKey> keysInApplyOrder(const ConfigLists& lists);

// True when loading reads the key: it is read back and its row can take the value.
bool loaderReads(const DispatchRow& row, KeyUse use);

// Whether a configuration file carries text as the value of the parameter's key. The setter of a
// saved string refuses what it cannot carry, so that no value it takes keeps a later save from
// succeeding.
bool configFileCarries(const AppletCore& core, SdkParameterId id, const char* text);

// Each step through its setter with throw-on-error cleared; no failure stops the list.
void applyDefaults(AppletCore& core, const ConfigLists& lists);

// Writes the port section. A key whose getter fails is written from its cached value; when a key
// that loading needs has neither, the save is refused with the getter's code, logged. A text the
// file cannot carry whole is written as the file has it, logged.
void saveConfiguration(AppletCore& core, const ConfigLists& lists, Fg_ConfigFileParser& parser);

// Reads every key first and changes nothing unless all are there; then stores, applies, and puts
// back the value of every key whose setter refused the file's, and of the stored keys that setter
// applies. A setter that would apply a stored value that loading refused is not called, and its
// keys are put back alike. The hooks judge the stored values of their families and learn when the
// values are applied. False for a missing key or a code that escaped a setter.
bool loadConfiguration(AppletCore& core, const ConfigLists& lists, Fg_ConfigFileParser& parser,
                       TableSpan<LoadHook*> hooks);

}  // namespace orbi::common
