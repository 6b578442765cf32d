// The test control of the simulated SDK library (sim_control.h).
#include <cstring>
#include <mutex>
#include <set>

#include "sim/tavrin5/access.h"
#include "sim/tavrin5/hardware.h"
#include "sim/tavrin5/sim_control.h"
#include "sim/tavrin5/state.h"

using tavrin5::State;
using tavrin5::state;

namespace {

// Holds the state lock for the whole body, so each control call sees and changes the shared state
// as one step. Any exception from the body is swallowed and the fallback returned, so none leaves
// the C functions below.
template <typename T, typename F>
T locked(T fallback, F&& body) {
    try {
        std::lock_guard<std::mutex> guard(state().lock);
        return body(state());
    } catch (...) {
        return fallback;
    }
}

// The only function names tavrin5_sim_setCallResult accepts; the set is built on first use.
const std::set<std::string>& forcibleCalls() {
    static const std::set<std::string> names = {
        "Fg_getAppletId",   "Fg_getStatusEx",        "Fg_AcquireEx",
        "Fg_stopAcquireEx", "Fg_getLastPicNumberEx", "Fg_getLastPicNumberBlockingEx",
        "Fg_saveConfig",    "Fg_FreeGrabber",
    };
    return names;
}

// The parameter of the newest board of boardIndex, or the error code.
std::int32_t lookUp(State& s, std::uint32_t boardIndex, const char* name, tavrin5::Parameter** out) {
    // The board check comes first, so a missing board reports a bad handle even when name is null.
    // A null name gives the unknown-parameter code.
    tavrin5::Board* board = s.newestOf(boardIndex);
    if (board == nullptr) {
        return TAVRIN5_SIM_ERR_BAD_HANDLE;
    }
    *out = name ? board->byName(name) : nullptr;
    return *out ? 0 : TAVRIN5_SIM_ERR_UNKNOWN_PARAMETER;
}

// isElement picks between the whole value and one array element at index. A lookup error passes
// through unchanged; a null text or a text that setFromText rejects gives the bad-value code.
std::int32_t setText(std::uint32_t boardIndex, const char* name, std::uint32_t index, bool isElement,
                     const char* text) {
    return locked<std::int32_t>(TAVRIN5_SIM_ERR_BAD_VALUE, [&](State& s) {
        tavrin5::Parameter* p = nullptr;
        if (const std::int32_t error = lookUp(s, boardIndex, name, &p)) {
            return error;
        }
        return text && tavrin5::setFromText(*p, text, index, isElement) ? 0 : TAVRIN5_SIM_ERR_BAD_VALUE;
    });
}

std::int32_t getText(std::uint32_t boardIndex, const char* name, std::uint32_t index, bool isElement,
                     char* buffer, std::uint32_t size) {
    return locked<std::int32_t>(TAVRIN5_SIM_ERR_BAD_VALUE, [&](State& s) {
        tavrin5::Parameter* p = nullptr;
        if (const std::int32_t error = lookUp(s, boardIndex, name, &p)) {
            return error;
        }
        std::string text;
        // The text and its terminating null must fit: text.size() must be below size, so "12"
        // needs a size of at least 3. On any failure the buffer is left untouched.
        if (!tavrin5::valueText(*p, index, isElement, &text) || buffer == nullptr || text.size() >= size) {
            return TAVRIN5_SIM_ERR_BAD_VALUE;
        }
        std::memcpy(buffer, text.c_str(), text.size() + 1);
        return 0;
    });
}

}  // namespace

extern "C" {

// Clears the test settings and the handed-out strings but leaves the open boards and nextSequence
// as they are.
void tavrin5_sim_reset(void) {
    locked<int>(0, [](State& s) {
        s.journal.clear();
        s.failures.clear();
        s.callResults.clear();
        s.pendingInitFailure.reset();
        s.freeStrings();
        return 0;
    });
}

std::uint64_t tavrin5_sim_journalMark(void) {
    // The value returned here can be passed to tavrin5_sim_journalRead later to read only what was
    // journaled from then on.
    return locked<std::uint64_t>(0, [](State& s) { return s.nextSequence; });
}

std::int32_t tavrin5_sim_journalRead(std::uint64_t fromSequence, Tavrin5SimJournalEntry* entries,
                                     std::int32_t capacity) {
    return locked<std::int32_t>(0, [&](State& s) {
        if (entries == nullptr || capacity <= 0 || s.journal.empty()) {
            return 0;
        }
        // Journal sequences are treated as consecutive from the front entry. Example: oldest 10
        // and fromSequence 13 start at index 3; a fromSequence at or below the oldest starts at
        // the front, and one past the end reads 0 entries.
        const std::uint64_t oldest = s.journal.front().sequence;
        std::size_t at = fromSequence > oldest ? static_cast<std::size_t>(fromSequence - oldest) : 0;
        std::int32_t n = 0;
        for (; at < s.journal.size() && n < capacity; ++at) {
            entries[n++] = s.journal[at];
        }
        return n;
    });
}

std::int32_t tavrin5_sim_failAccess(const char* name, std::int32_t kind, std::int32_t code,
                                    std::uint32_t afterSuccesses, std::uint32_t failures) {
    // The arguments are checked before the lock is taken; kind must be read or write.
    if (name == nullptr || (kind != TAVRIN5_SIM_READ && kind != TAVRIN5_SIM_WRITE)) {
        return TAVRIN5_SIM_ERR_BAD_VALUE;
    }
    return locked<std::int32_t>(TAVRIN5_SIM_ERR_BAD_VALUE, [&](State& s) {
        // Each call appends a new rule; earlier rules for the same name are kept until
        // tavrin5_sim_clearFailures or tavrin5_sim_reset.
        s.failures.push_back({name, kind, code, afterSuccesses, failures});
        return 0;
    });
}

void tavrin5_sim_clearFailures(void) {
    locked<int>(0, [](State& s) {
        s.failures.clear();
        return 0;
    });
}

std::int32_t tavrin5_sim_setCallResult(const char* function, std::int32_t result, std::int32_t lastError) {
    if (function == nullptr || forcibleCalls().count(function) == 0) {
        return TAVRIN5_SIM_ERR_BAD_VALUE;
    }
    return locked<std::int32_t>(TAVRIN5_SIM_ERR_BAD_VALUE, [&](State& s) {
        // A second call for the same function replaces the earlier result.
        s.callResults[function] = {result, lastError};
        return 0;
    });
}

void tavrin5_sim_failNextInit(std::int32_t errorNumber) {
    locked<int>(0, [&](State& s) {
        // A later call before the next init replaces the pending error number.
        s.pendingInitFailure = errorNumber;
        return 0;
    });
}

std::int32_t tavrin5_sim_setValue(std::uint32_t boardIndex, const char* name, const char* text) {
    return setText(boardIndex, name, 0, false, text);
}

std::int32_t tavrin5_sim_setElement(std::uint32_t boardIndex, const char* name, std::uint32_t index,
                                    const char* text) {
    return setText(boardIndex, name, index, true, text);
}

std::int32_t tavrin5_sim_getValue(std::uint32_t boardIndex, const char* name, char* buffer,
                                  std::uint32_t size) {
    return getText(boardIndex, name, 0, false, buffer, size);
}

std::int32_t tavrin5_sim_getElement(std::uint32_t boardIndex, const char* name, std::uint32_t index,
                                    char* buffer, std::uint32_t size) {
    return getText(boardIndex, name, index, true, buffer, size);
}

std::int32_t tavrin5_sim_completePulses(std::uint32_t boardIndex, std::uint32_t count) {
    return locked<std::int32_t>(TAVRIN5_SIM_ERR_BAD_VALUE, [&](State& s) {
        tavrin5::Board* board = s.newestOf(boardIndex);
        if (board == nullptr) {
            return TAVRIN5_SIM_ERR_BAD_HANDLE;
        }
        // Returns how many pulses finished, which can be fewer than count.
        return static_cast<std::int32_t>(tavrin5::completePulses(*board, count));
    });
}

std::int32_t tavrin5_sim_openBoardCount(void) {
    return locked<std::int32_t>(0, [](State& s) { return static_cast<std::int32_t>(s.boards.size()); });
}

std::int32_t tavrin5_sim_handedOutStringCount(void) {
    return locked<std::int32_t>(0, [](State& s) { return static_cast<std::int32_t>(s.strings.size()); });
}

}  // extern "C"
