/*
 * Tests HandedOutStrings, which gives out writable char* strings holding the given text and
 * accepts each pointer back exactly once. size counts the strings handed out and not yet given
 * back. giveBack refuses null, pointers it never issued and pointers already returned. Strings
 * still out are released when the set is destroyed. Two tests run handOut and giveBack on
 * different threads at the same time.
 */
#include "framework/handed_out_strings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(HandedOutStrings, GivenBackOnceOnly) {
    HandedOutStrings strings;
    char* text = strings.handOut("Velmora");
    EXPECT_STREQ(text, "Velmora");
    EXPECT_EQ(strings.size(), 1u);
    EXPECT_TRUE(strings.giveBack(text));
    EXPECT_FALSE(strings.giveBack(text));
    EXPECT_EQ(strings.size(), 0u);
}

TEST(HandedOutStrings, RefusesWhatItDidNotHandOut) {
    HandedOutStrings strings;
    char* text = strings.handOut("x");
    char own[] = "x";
    EXPECT_FALSE(strings.giveBack(own));
    EXPECT_FALSE(strings.giveBack(nullptr));
    EXPECT_EQ(strings.size(), 1u);
    EXPECT_TRUE(strings.giveBack(text));
}

TEST(HandedOutStrings, StringsNeverGivenBackAreFreedWithTheSet) {
    // The sanitizer build reports a leak if the destructor forgets one.
    HandedOutStrings strings;
    strings.handOut("one");
    strings.handOut("two");
    EXPECT_EQ(strings.size(), 2u);
}

// The giver thread returns the first 2000 strings while this thread hands out 2000 more. None may
// be refused, and only the second batch stays counted.
TEST(HandedOutStrings, GiveBackOnOneThreadWhileAnotherHandsOut) {
    HandedOutStrings strings;
    constexpr int rounds = 2000;
    std::vector<char*> first;
    for (int i = 0; i < rounds; ++i) {
        first.push_back(strings.handOut("early"));
    }
    std::atomic<int> refused{0};
    std::thread giver([&] {
        for (char* text : first) {
            if (!strings.giveBack(text)) {
                ++refused;
            }
        }
    });
    std::vector<char*> second;
    for (int i = 0; i < rounds; ++i) {
        second.push_back(strings.handOut("late"));
    }
    giver.join();
    EXPECT_EQ(refused.load(), 0);
    EXPECT_EQ(strings.size(), static_cast<std::size_t>(rounds));
    for (char* text : second) {
        EXPECT_TRUE(strings.giveBack(text));
    }
}

// Two threads race to return one pointer; over 200 rounds, exactly one must succeed each time.
TEST(HandedOutStrings, TwoThreadsGivingBackTheSameStringSucceedOnce) {
    HandedOutStrings strings;
    for (int round = 0; round < 200; ++round) {
        char* text = strings.handOut("shared");
        std::atomic<int> accepted{0};
        auto giveBack = [&] {
            if (strings.giveBack(text)) {
                ++accepted;
            }
        };
        std::thread a(giveBack);
        std::thread b(giveBack);
        a.join();
        b.join();
        ASSERT_EQ(accepted.load(), 1);
    }
}

}  // namespace
