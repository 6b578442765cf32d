// A set made to fail at each of its design accesses in turn, a write also with every design read
// after it: the set reports the failure and leaves what the caller's snapshot looks at (values,
// design, nodes, saved file) as it was, writing back no value that the design still held. And a set
// failing again after a failure whose put-back failed as well: it leaves the design as the first
// failure left it. The core runs any set; the camera simulator's select-mode switch is swept with
// it here, and every setter of a deliverable in setter_sweep.h.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/error_codes.h"
#include "sim/tavrin5/sim_control.h"

namespace orbi::test {

inline bool isWrite(const tavrin5::sim::JournalEntry& e) {
    return e.kind == TAVRIN5_SIM_WRITE;
}

inline std::vector<tavrin5::sim::JournalEntry> designAccessesSince(std::uint64_t mark) {
    std::vector<tavrin5::sim::JournalEntry> accesses;
    for (tavrin5::sim::JournalEntry& e : tavrin5::sim::journalSince(mark)) {
        const bool access = e.kind == TAVRIN5_SIM_READ || e.kind == TAVRIN5_SIM_WRITE;
        if (access && e.name.rfind("Device1_", 0) == 0) accesses.push_back(std::move(e));
    }
    return accesses;
}

// The lines of two snapshots that differ, each named by its start and shortened around its first
// differing character, so that a table of thousands of entries reports where it changed.
inline std::string snapshotDifference(const std::vector<std::string>& before,
                                      const std::vector<std::string>& after) {
    const auto excerpt = [](const std::string& line, std::size_t at) {
        const std::size_t from = at > 60 ? at - 60 : 0;
        return (from > 0 ? "..." : "") + line.substr(from, 160) + (line.size() > from + 160 ? "..." : "");
    };
    std::string out;
    if (before == after) return out;
    const std::string none;
    const std::size_t lines = std::max(before.size(), after.size());
    for (std::size_t i = 0; i < lines; ++i) {
        const std::string& b = i < before.size() ? before[i] : none;
        const std::string& a = i < after.size() ? after[i] : none;
        if (a == b) continue;
        const std::size_t common = std::min(a.size(), b.size());
        const auto at = static_cast<std::size_t>(
            std::mismatch(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(common), a.begin()).first -
            b.begin());
        const std::string& named = b.empty() ? a : b;
        out += "\n  " + named.substr(0, named.find_first_of(" =")) + "\n    before: " + excerpt(b, at) +
               "\n    after:  " + excerpt(a, at);
    }
    return out;
}

// The writes after a set's first failed access that write what their path already holds, as the
// set's own successful writes tell it: a put-back writes only what the set left changed, since some
// design parameters act on every write. A value the journal shows cut (a long array) is left out.
inline std::string writeBacksOfHeldValues(const std::vector<tavrin5::sim::JournalEntry>& made,
                                          std::int32_t code) {
    std::map<std::string, std::string> written;
    bool failed = false;
    std::string out;
    for (const tavrin5::sim::JournalEntry& e : made) {
        if (e.result == code) failed = true;
        if (!isWrite(e) || e.result != 0) continue;
        const auto held = written.find(e.name);
        if (failed && held != written.end() && held->second == e.value &&
            e.value.find("...") == std::string::npos)
            out += "\n  " + e.name + "=" + e.value;
        written[e.name] = e.value;
    }
    return out;
}

// One set on a board of the caller's.
struct FailedSetRun {
    std::function<void()> start;                         // the board afresh, in the state the set starts from
    std::function<std::int32_t()> set;                   // the set under test
    std::function<std::vector<std::string>()> snapshot;  // what a failed set must leave as it was
    // Handlers that write design paths outside the fixed list (looked up by name) answer any
    // failure of theirs with ERR_INTERNAL.
    bool mayAnswerInternal = false;
    // Whether the set's reads fail in turn as well; else only its writes do.
    bool failReads = true;
};

// Fails each of the accesses that the set made when it succeeded from the same start, one per run
// (the reads unless the run leaves them out): a write always fails the set, which answers the
// simulated SDK's code; a read may belong to the range refreshes after the set took effect, which
// swallow its failure. A write fails with every design read after it failing as well, so that a
// put-back that needs a read shows, and then alone. The board starts again only after a set that
// took effect or left something changed, so that one fault is reported once.
inline void expectEachFailedAccessPutBack(const FailedSetRun& run,
                                          const std::vector<tavrin5::sim::JournalEntry>& accesses) {
    constexpr std::int32_t code = TAVRIN5_SIM_ERR_OUT_OF_RANGE;
    std::vector<std::string> before;
    const auto startAfresh = [&] {
        run.start();
        before = run.snapshot();
    };
    // One run of the set with its failures set up (only a failing read may let it take effect), and
    // whether a design read failed in it.
    const auto failedSet = [&](bool write, bool& readFailed) {
        const std::uint64_t mark = tavrin5::sim::mark();
        const std::int32_t result = run.set();
        tavrin5_sim_clearFailures();
        const std::vector<tavrin5::sim::JournalEntry> made = designAccessesSince(mark);
        readFailed = std::any_of(made.begin(), made.end(), [&](const tavrin5::sim::JournalEntry& e) {
            return e.kind == TAVRIN5_SIM_READ && e.result == code;
        });
        if (!write && result == 0) {
            ASSERT_NO_FATAL_FAILURE(startAfresh());
            return;
        }
        EXPECT_TRUE(result == code || (run.mayAnswerInternal && result == ERR_INTERNAL))
            << "answered " << result;
        const std::string rewritten = writeBacksOfHeldValues(made, code);
        EXPECT_TRUE(rewritten.empty()) << "wrote back what the design held:" << rewritten;
        const std::vector<std::string> after = run.snapshot();
        const std::string changed = snapshotDifference(before, after);
        EXPECT_TRUE(changed.empty()) << "left changed:" << changed;
        if (result == 0 || !changed.empty()) {
            ASSERT_NO_FATAL_FAILURE(startAfresh());
        }
    };
    ASSERT_NO_FATAL_FAILURE(startAfresh());
    // Accesses of one kind and path that succeed before the one that fails, and design reads.
    std::map<std::pair<std::int32_t, std::string>, std::uint32_t> earlier;
    std::uint32_t readsBefore = 0;
    for (const tavrin5::sim::JournalEntry& access : accesses) {
        const bool write = isWrite(access);
        const std::uint32_t successes = earlier[{access.kind, access.name}]++;
        const std::string failing =
            (write ? "write " : "read ") + access.name + " (" + std::to_string(successes + 1) + ")";
        bool readFailed = false;
        if (!write) {
            if (run.failReads) {
                SCOPED_TRACE(failing);
                ASSERT_EQ(0, tavrin5_sim_failAccess(access.name.c_str(), access.kind, code, successes, 1));
                ASSERT_NO_FATAL_FAILURE(failedSet(write, readFailed));
            }
            ++readsBefore;
            continue;
        }
        {
            SCOPED_TRACE(failing + ", then every design read");
            ASSERT_EQ(0, tavrin5_sim_failAccess(access.name.c_str(), access.kind, code, successes, 1));
            ASSERT_EQ(0, tavrin5_sim_failAccess("*", TAVRIN5_SIM_READ, code, readsBefore, 0));
            ASSERT_NO_FATAL_FAILURE(failedSet(write, readFailed));
        }
        // A set that made no read after the write ran as it runs with the write failing alone.
        if (readFailed) {
            SCOPED_TRACE(failing);
            ASSERT_EQ(0, tavrin5_sim_failAccess(access.name.c_str(), access.kind, code, successes, 1));
            ASSERT_NO_FATAL_FAILURE(failedSet(write, readFailed));
        }
    }
}

// A design write of a set: its path, and how many writes of that path the set made before it.
struct WriteOf {
    std::string path;
    std::uint32_t earlier = 0;
};

// A set failing at one write while the put-back of a parameter it wrote before fails too.
struct FailedPutBack {
    WriteOf failing;
    WriteOf putBack;  // the path's write after the set's last one of it: the first of its put-back
};

// A set whose put-back could not write everything back leaves the design between what it held
// and what the set wrote; the same set failing again at the same write must put back what the
// design held then, not what it held before the first failure. The state that the first failure
// left is the reference: the second leaves it as it was. A second set that takes effect (the
// design already held what it writes up to there) shows nothing and passes.
inline void expectSetFailingAgainKeepsWhatTheFirstLeft(const FailedSetRun& run,
                                                       const std::vector<FailedPutBack>& cases) {
    constexpr std::int32_t code = TAVRIN5_SIM_ERR_OUT_OF_RANGE;
    const auto answered = [&](std::int32_t result) {
        return result == code || (run.mayAnswerInternal && result == ERR_INTERNAL);
    };
    for (const FailedPutBack& c : cases) {
        SCOPED_TRACE("write " + c.failing.path + " (" + std::to_string(c.failing.earlier + 1) +
                     ") failing with the put-back of " + c.putBack.path + " (write " +
                     std::to_string(c.putBack.earlier + 1) + "), then that write failing again");
        ASSERT_NO_FATAL_FAILURE(run.start());
        ASSERT_EQ(
            0, tavrin5_sim_failAccess(c.failing.path.c_str(), TAVRIN5_SIM_WRITE, code, c.failing.earlier, 1));
        ASSERT_EQ(
            0, tavrin5_sim_failAccess(c.putBack.path.c_str(), TAVRIN5_SIM_WRITE, code, c.putBack.earlier, 1));
        const std::int32_t first = run.set();
        tavrin5_sim_clearFailures();
        EXPECT_TRUE(answered(first)) << "first set answered " << first;
        if (first == 0) continue;
        const std::vector<std::string> reference = run.snapshot();
        ASSERT_EQ(
            0, tavrin5_sim_failAccess(c.failing.path.c_str(), TAVRIN5_SIM_WRITE, code, c.failing.earlier, 1));
        const std::int32_t second = run.set();
        tavrin5_sim_clearFailures();
        if (second == 0) continue;
        EXPECT_TRUE(answered(second)) << "second set answered " << second;
        const std::string changed = snapshotDifference(reference, run.snapshot());
        EXPECT_TRUE(changed.empty()) << "the second failure left changed:" << changed;
    }
}

struct SelectModeBoard {
    std::function<void()> restart;  // a board started afresh
    std::function<std::int32_t(std::int32_t)> setSelectMode;
    std::function<std::vector<std::string>()> snapshot;  // what a failed set must leave as it was
};

// Each switch of one select mode to another (or the same again), with each of its design reads and
// writes failing in turn, on the same board: a switch put back whole leaves the next one the same.
inline void expectEveryFailedSelectModeSwitchPutBack(const SelectModeBoard& board) {
    for (std::int32_t from : {0, 1, 2}) {
        for (std::int32_t to : {0, 1, 2}) {
            SCOPED_TRACE("select mode " + std::to_string(from) + " to " + std::to_string(to));
            board.restart();
            ASSERT_EQ(0, board.setSelectMode(from));
            const std::uint64_t mark = tavrin5::sim::mark();
            ASSERT_EQ(0, board.setSelectMode(to));
            const std::vector<tavrin5::sim::JournalEntry> accesses = designAccessesSince(mark);
            ASSERT_FALSE(accesses.empty());
            expectEachFailedAccessPutBack({[&] {
                                               board.restart();
                                               ASSERT_EQ(0, board.setSelectMode(from));
                                           },
                                           [&] { return board.setSelectMode(to); }, board.snapshot},
                                          accesses);
        }
    }
}

}  // namespace orbi::test
