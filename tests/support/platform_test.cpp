#include "support/platform/os.h"

#include <gtest/gtest.h>

namespace {

TEST(Platform, InterlockedWordOperationsReturnThePreviousValue) {
    volatile std::uint32_t word = 0;
    EXPECT_EQ(orbi::os::interlockedCompareExchange(&word, 1, 0), 0u);
    EXPECT_EQ(word, 1u);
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
    orbi::os::setEnv("ORBI_PLATFORM_TEST_VAR", "x1");
    EXPECT_EQ(orbi::os::getEnv("ORBI_PLATFORM_TEST_VAR").value_or(""), "x1");
    orbi::os::unsetEnv("ORBI_PLATFORM_TEST_VAR");
    EXPECT_FALSE(orbi::os::getEnv("ORBI_PLATFORM_TEST_VAR").has_value());
}

TEST(Platform, ModulePathOfOwnCodeIsKnown) {
    EXPECT_FALSE(orbi::os::modulePathOf(reinterpret_cast<const void*>(&orbi::os::currentThreadId)).empty());
}

}  // namespace
