// Every design access of a camera-simulator select-mode switch made to fail in turn: the switch
// reports the failure and leaves values, design and nodes as they were. Shared by the area-scan and
// line-scan tests, each with its own board and snapshot.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sim/tavrin5/sim_control.h"

namespace orbi::test {

struct SelectModeBoard {
    std::function<void()> restart;  // a board started afresh
    std::function<std::int32_t(std::int32_t)> setSelectMode;
    std::function<std::vector<std::string>()> snapshot;  // what a failed set must leave as it was
};

inline std::vector<tavrin5::sim::JournalEntry> designAccessesSince(std::uint64_t mark) {
    std::vector<tavrin5::sim::JournalEntry> accesses;
    for (tavrin5::sim::JournalEntry& e : tavrin5::sim::journalSince(mark)) {
        const bool access = e.kind == TAVRIN5_SIM_READ || e.kind == TAVRIN5_SIM_WRITE;
        if (access && e.name.rfind("Device1_", 0) == 0) accesses.push_back(std::move(e));
    }
    return accesses;
}

// Each switch of one select mode to another (or the same again), with each of its design reads and
// writes failing in turn, on the same board: a switch put back whole leaves the next one the same.
// A write always fails the switch; a read may belong to the range refreshes after the switch took
// effect, which swallow its failure, and the board then starts again for the next access.
inline void expectEveryFailedSelectModeSwitchPutBack(const SelectModeBoard& board) {
    constexpr std::int32_t code = TAVRIN5_SIM_ERR_OUT_OF_RANGE;
    for (std::int32_t from : {0, 1, 2}) {
        for (std::int32_t to : {0, 1, 2}) {
            SCOPED_TRACE("select mode " + std::to_string(from) + " to " + std::to_string(to));
            board.restart();
            ASSERT_EQ(0, board.setSelectMode(from));
            const std::uint64_t mark = tavrin5::sim::mark();
            ASSERT_EQ(0, board.setSelectMode(to));
            const std::vector<tavrin5::sim::JournalEntry> accesses = designAccessesSince(mark);
            ASSERT_FALSE(accesses.empty());

            std::vector<std::string> before;
            const auto startFrom = [&] {
                board.restart();
                ASSERT_EQ(0, board.setSelectMode(from));
                before = board.snapshot();
            };
            ASSERT_NO_FATAL_FAILURE(startFrom());
            std::map<std::pair<std::int32_t, std::string>, std::uint32_t> earlier;
            for (const tavrin5::sim::JournalEntry& access : accesses) {
                const bool write = access.kind == TAVRIN5_SIM_WRITE;
                const std::uint32_t successes = earlier[{access.kind, access.name}]++;
                SCOPED_TRACE((write ? "write " : "read ") + access.name + " (" +
                             std::to_string(successes + 1) + ")");
                ASSERT_EQ(0, tavrin5_sim_failAccess(access.name.c_str(), access.kind, code, successes, 1));
                const std::int32_t result = board.setSelectMode(to);
                tavrin5_sim_clearFailures();
                if (!write && result == 0) {
                    ASSERT_NO_FATAL_FAILURE(startFrom());
                    continue;
                }
                EXPECT_EQ(code, result);
                EXPECT_EQ(before, board.snapshot());
            }
        }
    }
}

}  // namespace orbi::test
