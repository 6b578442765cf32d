/*
 * Checks the os wrappers. The interlocked operations return the previous value, and loading a
 * missing library gives null plus a nonzero code. Environment variables survive a set and get for
 * a short, an empty and a long value, and a module path is found for an address in the program's
 * own code.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/platform/os.h"

namespace {

TEST(Platform, InterlockedWordOperationsReturnThePreviousValue) {
    volatile std::uint32_t word = 0;
    EXPECT_EQ(orbi::os::interlockedCompareExchange(&word, 1, 0), 0u);
    EXPECT_EQ(word, 1u);
    // The compare fails because the word holds 1, not 0, so the word keeps 1 and 1 is returned.
    EXPECT_EQ(orbi::os::interlockedCompareExchange(&word, 2, 0), 1u);
    EXPECT_EQ(word, 1u);
    EXPECT_EQ(orbi::os::interlockedExchange(&word, 0), 1u);
    EXPECT_EQ(word, 0u);
}

TEST(Platform, MissingLibraryGivesErrorCodeAndNull) {
    std::uint32_t code = 0;
    std::string text = "unchanged";
    EXPECT_EQ(orbi::os::loadLibrary("no-such-library-here", &code, &text), nullptr);
    EXPECT_NE(code, 0u);
}

TEST(Platform, EnvironmentRoundTrip) {
    // The empty value tells set-but-empty apart from unset, and the 5000-character value tests a
    // long read.
    for (const std::string& value : {std::string("x1"), std::string(), std::string(5000, 'v')}) {
        SCOPED_TRACE(value.size());
        orbi::os::setEnv("ORBI_PLATFORM_TEST_VAR", value.c_str());
        // A failed call just before must not make a set but empty variable look unset.
        std::uint32_t code = 0;
        orbi::os::loadLibrary("no-such-library-here", &code, nullptr);
        const std::optional<std::string> read = orbi::os::getEnv("ORBI_PLATFORM_TEST_VAR");
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, value);
    }
    orbi::os::unsetEnv("ORBI_PLATFORM_TEST_VAR");
    EXPECT_FALSE(orbi::os::getEnv("ORBI_PLATFORM_TEST_VAR").has_value());
}

TEST(Platform, ModulePathOfOwnCodeIsKnown) {
    EXPECT_FALSE(orbi::os::modulePathOf(reinterpret_cast<const void*>(&orbi::os::currentThreadId)).empty());
}

}  // namespace
