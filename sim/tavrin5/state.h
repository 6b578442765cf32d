// Process-wide state of the simulated SDK library: the open board handles, the journal, injected
// failures and forced results, and the strings handed out with value type 22. One lock guards it
// all; nothing here calls back into an applet library, so it is never taken twice.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sim/tavrin5/board.h"
#include "sim/tavrin5/sim_control.h"

namespace tavrin5 {

struct FailureRule {
    std::string name;
    std::int32_t kind;
    std::int32_t code;
    std::uint32_t afterSuccesses;
    std::uint32_t failures;  // 0: unlimited
};

struct CallResult {
    std::int32_t result;
    std::int32_t lastError;
};

struct HandedOut {
    std::uint64_t boardSerial;
    std::int32_t id;
};

struct State {
    ~State() { freeStrings(); }
    std::mutex lock;
    std::vector<std::unique_ptr<Board>> boards;  // in opening order
    std::deque<Tavrin5SimJournalEntry> journal;
    std::uint64_t nextSequence = 1;
    std::uint64_t nextBoardSerial = 1;
    std::vector<FailureRule> failures;
    std::map<std::string, CallResult> callResults;
    std::optional<std::int32_t> pendingInitFailure;
    std::int32_t initError = 0;
    std::map<char*, HandedOut> strings;

    // Everything below is called with the lock held.
    Board* find(const void* handle);
    Board* newestOf(std::uint32_t boardIndex);
    void record(std::int32_t kind, const Board* board, const std::string& name, std::int32_t valueType,
                std::uint32_t dmaIndex, std::int32_t result, const std::string& value);
    // The injected failure code for this access, if a rule matches and is due.
    std::optional<std::int32_t> injectedFailure(const std::string& name, std::int32_t kind,
                                                bool designParameter);
    char* handOut(const Board* board, std::int32_t id, const std::string& text);
    void freeStrings();
};

State& state();

constexpr std::size_t kJournalCapacity = 200000;

// The name of a failure rule that every design parameter matches.
constexpr const char* kAnyDesignParameter = "*";

}  // namespace tavrin5
