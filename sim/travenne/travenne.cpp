// Simulated logging dispatcher; see README.md for the environment variables and test functions.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "support/export.h"
#include "support/logging_dispatcher.h"
#include "support/platform/os.h"

using orbi::tools::logging::Logging;

namespace {

// One entry per connect call; the callbacks let the test functions reach the owner, and disconnect
// removes every entry of that owner.
struct Connection {
    Logging* owner;
    DispatcherDetachedCallback detached;
    LevelChangedCallback levelChanged;
};

// The answer handed back to a registering logger, and also the form in which a test override is
// stored.
struct Registration {
    std::uint32_t id;
    std::uint32_t threshold;
};

struct CapturedMessage {
    std::uint32_t id;
    std::uint32_t level;
    std::string text;
};

// g_mutex guards every global below; no owner callback is ever called while it is held.
std::mutex g_mutex;
std::vector<Connection> g_connections;
// A generated id stays with its name for the life of the process, so registering the same name
// again returns the same id.
std::map<std::string, std::uint32_t> g_ids;
std::map<std::string, Registration> g_overrides;
std::map<std::uint32_t, std::string> g_names;  // first name that got each id
// Holds the ids taken by either path, so generated ids skip ids set by an override: with an
// override using id 1, the next generated id is 2.
std::set<std::uint32_t> g_usedIds;
std::uint32_t g_nextId = 1;
bool g_capture = false;
// Pointers returned by travenne_test_captured stay valid until travenne_test_clear.
std::deque<CapturedMessage> g_captured;  // a deque keeps handed-out texts in place while it grows
int g_connectCallbacks = 0;

// Reread on every registration; a missing, empty or not wholly numeric value such as "3x" gives 0,
// while "3" gives 3.
std::uint32_t defaultThreshold() {
    const std::optional<std::string> level = orbi::os::getEnv("TRAVENNE_LEVEL");
    if (!level || level->empty()) return 0;
    char* end = nullptr;
    const unsigned long value = std::strtoul(level->c_str(), &end, 10);
    return *end == '\0' ? static_cast<std::uint32_t>(value) : 0;
}

const CapturedMessage* capturedAt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= g_captured.size()) return nullptr;
    return &g_captured[static_cast<std::size_t>(index)];
}

// The file is opened in append mode and closed again for each message, so each line reaches the
// file at once; if it cannot be opened the message is dropped.
void print(const std::string& name, std::uint32_t level, const char* text) {
    const std::optional<std::string> path = orbi::os::getEnv("TRAVENNE_FILE");
    std::FILE* out = path && !path->empty() ? std::fopen(path->c_str(), "a") : stderr;
    if (out == nullptr) return;
    std::fprintf(out, "%s %u %s\n", name.c_str(), static_cast<unsigned>(level), text);
    if (out == stderr) {
        std::fflush(out);
    } else {
        std::fclose(out);
    }
}

// A null name counts as the empty name. An override wins over any generated id; otherwise a known
// id is reused, or the lowest unused id from g_nextId up is assigned. Any exception gives -1, and
// the lock is released as the stack unwinds.
std::int32_t registerLogger(const char* name, std::uint32_t* id, std::uint32_t* threshold) try {
    std::lock_guard<std::mutex> lock(g_mutex);
    const std::string key = name != nullptr ? name : "";
    Registration answer{0, defaultThreshold()};
    auto overridden = g_overrides.find(key);
    if (overridden != g_overrides.end()) {
        answer = overridden->second;
    } else {
        auto known = g_ids.find(key);
        if (known == g_ids.end()) {
            while (g_usedIds.count(g_nextId) != 0) ++g_nextId;
            known = g_ids.emplace(key, g_nextId).first;
            g_usedIds.insert(g_nextId);
        }
        answer.id = known->second;
    }
    // emplace leaves an existing entry untouched, so an id shared through overrides keeps the name
    // that registered first.
    g_names.emplace(answer.id, key);
    *id = answer.id;
    *threshold = answer.threshold;
    return 0;
} catch (...) {
    return -1;
}

// The last two arguments are ignored. Without capture, the line is printed under the logger's
// name, or under the numeric id when no registration gave the id a name.
std::int32_t logMessage(std::uint32_t id, std::uint32_t level, const char* text, std::int32_t,
                        std::int32_t) try {
    std::lock_guard<std::mutex> lock(g_mutex);
    const char* safeText = text != nullptr ? text : "";
    if (g_capture) {
        g_captured.push_back(CapturedMessage{id, level, safeText});
    } else {
        auto name = g_names.find(id);
        print(name != g_names.end() ? name->second : std::to_string(id), level, safeText);
    }
    return 0;
} catch (...) {
    return -1;
}

std::int32_t connect(Logging* owner, DispatcherDetachedCallback detached, LevelChangedCallback levelChanged,
                     RegisterLoggerFunction* registerFn, LogMessageFunction* logFn) try {
    *registerFn = &registerLogger;
    *logFn = &logMessage;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_connections.push_back(Connection{owner, detached, levelChanged});
    }
    // Only the presence of the variable matters. The callback runs after the lock is released, so
    // the owner may call registerLogger or logMessage from inside it without deadlocking.
    if (orbi::os::getEnv("TRAVENNE_CALLBACK_ON_CONNECT")) {
        // Calls back into the service while it is still being created, on its own thread.
        levelChanged(0, 0);
        std::lock_guard<std::mutex> lock(g_mutex);
        ++g_connectCallbacks;
    }
    return 0;
} catch (...) {
    return -1;
}

// Removes the owner's entries without calling its detached callback.
std::int32_t disconnect(Logging* owner) try {
    std::lock_guard<std::mutex> lock(g_mutex);
    for (auto it = g_connections.begin(); it != g_connections.end();) {
        it = it->owner == owner ? g_connections.erase(it) : it + 1;
    }
    return 0;
} catch (...) {
    return -1;
}

// Callers get a copy, so they can run callbacks without holding the lock.
std::vector<Connection> connectionsCopy() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_connections;
}

}  // namespace

extern "C" {

// The explicit extern gives the const object external linkage, which lets the host find the
// descriptor by its symbol name.
ORBI_EXPORT extern const LoggingDispatcherDescriptor logging_dispatcher_descriptor;
const LoggingDispatcherDescriptor logging_dispatcher_descriptor = {&connect, &disconnect};

// Switching capture on or off keeps the messages already captured.
ORBI_EXPORT void travenne_test_capture(int enable) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_capture = enable != 0;
}

ORBI_EXPORT int travenne_test_count() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return static_cast<int>(g_captured.size());
}

ORBI_EXPORT const char* travenne_test_captured(int index) {
    std::lock_guard<std::mutex> lock(g_mutex);
    const CapturedMessage* message = capturedAt(index);
    return message != nullptr ? message->text.c_str() : nullptr;
}

// Returns -1 for an index out of range.
ORBI_EXPORT int travenne_test_captured_level(int index) {
    std::lock_guard<std::mutex> lock(g_mutex);
    const CapturedMessage* message = capturedAt(index);
    return message != nullptr ? static_cast<int>(message->level) : -1;
}

ORBI_EXPORT std::uint32_t travenne_test_captured_id(int index) {
    std::lock_guard<std::mutex> lock(g_mutex);
    const CapturedMessage* message = capturedAt(index);
    return message != nullptr ? message->id : 0;
}

// Returns the first name registered for the message's id, or null when none was.
ORBI_EXPORT const char* travenne_test_captured_logger(int index) {
    std::lock_guard<std::mutex> lock(g_mutex);
    const CapturedMessage* message = capturedAt(index);
    if (message == nullptr) return nullptr;
    auto name = g_names.find(message->id);
    return name != g_names.end() ? name->second.c_str() : nullptr;
}

ORBI_EXPORT void travenne_test_clear() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_captured.clear();
}

// Applies only to registrations made afterwards; because overrides are checked first, a name that
// already has a generated id switches to the override.
ORBI_EXPORT int travenne_test_set_id_and_threshold(const char* name, std::uint32_t id,
                                                   std::uint32_t threshold) try {
    if (name == nullptr) return -1;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_overrides[name] = Registration{id, threshold};
    g_usedIds.insert(id);
    return 0;
} catch (...) {
    return -1;
}

// Works on a copy, so connections stay registered and a callback may connect or disconnect;
// returns how many were notified.
ORBI_EXPORT int travenne_test_fire_level_changed(std::uint32_t id, std::uint32_t threshold) try {
    const std::vector<Connection> connections = connectionsCopy();
    for (const Connection& connection : connections) connection.levelChanged(id, threshold);
    return static_cast<int>(connections.size());
} catch (...) {
    return -1;
}

// The connections are taken out under the lock before detached runs, so each owner is told once,
// and a callback that reconnects adds a fresh entry.
ORBI_EXPORT int travenne_test_fire_detached() try {
    std::vector<Connection> connections;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        connections.swap(g_connections);
    }
    for (const Connection& connection : connections) connection.detached();
    return static_cast<int>(connections.size());
} catch (...) {
    return -1;
}

ORBI_EXPORT int travenne_test_connections() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return static_cast<int>(g_connections.size());
}

ORBI_EXPORT int travenne_test_connect_callbacks() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_connectCallbacks;
}

}  // extern "C"
