/*
 * Implements the helpers of the process-wide State: looking up board handles by address or by
 * board index, the bounded journal, matching of injected failure rules, and ownership of the
 * strings handed out to callers. Every helper here expects the caller to hold State::lock already.
 * The State itself is a function-local static, so it is built on first use, and its destructor
 * frees any strings still handed out when the process ends.
 */
#include "sim/tavrin5/state.h"

#include <algorithm>
#include <cstring>

namespace tavrin5 {

State& state() {
    static State s;
    return s;
}

// A handle is the address of its Board, so this compares pointers only; once a board is removed
// from the list its old handle no longer matches and null comes back.
Board* State::find(const void* handle) {
    for (const std::unique_ptr<Board>& b : boards) {
        if (b.get() == handle) {
            return b.get();
        }
    }
    return nullptr;
}

// Walks from the back because boards are kept in opening order, so when several handles of one
// index are open the last one opened wins.
Board* State::newestOf(std::uint32_t boardIndex) {
    for (auto it = boards.rbegin(); it != boards.rend(); ++it) {
        if ((*it)->boardIndex == boardIndex) {
            return it->get();
        }
    }
    return nullptr;
}

namespace {
// Copies at most size - 1 bytes and always writes the terminating zero, so size must be at least
// 1; a 300-character name into the 256-byte field keeps 255 characters.
void copyText(char* out, std::size_t size, const std::string& text) {
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}
}  // namespace

// The entry is zero-initialised so unused bytes stay zero; a null board is recorded as 0xffffffff.
// Once the deque passes kJournalCapacity the oldest entry is dropped, while sequence numbers keep
// counting.
void State::record(std::int32_t kind, const Board* board, const std::string& name, std::int32_t valueType,
                   std::uint32_t dmaIndex, std::int32_t result, const std::string& value) {
    Tavrin5SimJournalEntry e{};
    e.sequence = nextSequence++;
    e.kind = kind;
    e.boardIndex = board ? board->boardIndex : 0xffffffffu;
    e.valueType = valueType;
    e.dmaIndex = dmaIndex;
    e.result = result;
    copyText(e.name, sizeof e.name, name);
    copyText(e.value, sizeof e.value, value);
    journal.push_back(e);
    if (journal.size() > kJournalCapacity) {
        journal.pop_front();
    }
}

// Only the first rule whose kind and name match is used, in the order the rules were added.
// Example: afterSuccesses 2, failures 1 lets accesses 1 and 2 pass, fails access 3 and then erases
// the rule, so access 4 passes.
std::optional<std::int32_t> State::injectedFailure(const std::string& name, std::int32_t kind,
                                                   bool designParameter) {
    for (auto it = failures.begin(); it != failures.end(); ++it) {
        const bool named = it->name == name || (designParameter && it->name == kAnyDesignParameter);
        if (it->kind != kind || !named) {
            continue;
        }
        if (it->afterSuccesses > 0) {
            --it->afterSuccesses;
            return std::nullopt;
        }
        const std::int32_t code = it->code;
        // The code is copied before erasing because erase invalidates the iterator; a failures
        // count of 0 is never decremented, so such a rule stays until cleared.
        if (it->failures > 0 && --it->failures == 0) {
            failures.erase(it);
        }
        return code;
    }
    return std::nullopt;
}

// board must be non-null. The unique_ptr keeps ownership until the map insert has succeeded, so an
// exception from emplace frees the copy instead of leaking it.
char* State::handOut(const Board* board, std::int32_t id, const std::string& text) {
    auto copy = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(copy.get(), text.c_str(), text.size() + 1);
    char* pointer = copy.get();
    strings.emplace(pointer, HandedOut{board->serial, id});
    copy.release();
    return pointer;
}

// delete[] matches the make_unique<char[]> allocation; any pointer a caller still holds is left
// dangling.
void State::freeStrings() {
    for (auto& entry : strings) {
        delete[] entry.first;
    }
    strings.clear();
}

}  // namespace tavrin5
