// The logging service without a dispatcher library.
#include "support/logging.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <limits>
#include <memory>

namespace {

using orbi::tools::logging::createLogger;
using orbi::tools::logging::deleteLogger;
using orbi::tools::logging::Logger;
using orbi::tools::logging::Logging;

// The largest unsigned 32-bit level; the cases below use it to show that the threshold comparison
// is unsigned and does not wrap around.
constexpr std::uint32_t maxLevel = std::numeric_limits<std::uint32_t>::max();

// std::launch::async forces a new thread, which has never called setThreadEnabled. get() blocks
// until the lambda returns, so capturing the logger and level by reference is fine.
bool enabledOnOtherThread(const Logger& logger, std::uint32_t level) {
    return std::async(std::launch::async, [&] { return logger.isEnabled(level); }).get();
}

// Without a dispatcher, every name resolves to one default logger with id 0 and threshold 7. Level
// 7 counts as enabled, yet log and dispatch both return 0 because nothing receives the message.
TEST(LoggingWithoutDispatcher, EveryNameSharesTheDefaultLogger) {
    Logger* first = Logging::getLogger("orbi.wrapper.Velmora");
    Logger* second = Logging::getLogger("orbi.wrapper.FgZoWrapper");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->id(), 0u);
    EXPECT_EQ(first->threshold(), 7u);
    EXPECT_FALSE(first->isEnabled(6));
    EXPECT_TRUE(first->isEnabled(7));
    EXPECT_EQ(first->log(7, "thread-id=1|dropped", 0, 0), 0);
    EXPECT_EQ(Logging::dispatch(0, 9, "dropped", 0, 0), 0);
}

// A level callback for id 0 leaves the default logger at threshold 7.
TEST(LoggingWithoutDispatcher, LevelCallbackCannotReachTheDefaultLogger) {
    orbi::tools::logging::onLevelChanged(0, 0);
    EXPECT_EQ(Logging::getLogger("any")->threshold(), 7u);
}

// instanceReference().instancePointer points at the storage that holds the instance, so
// dereferencing it gives the same pointer that instance() returns.
TEST(LoggingWithoutDispatcher, InstanceIsCreatedOnceAndReferencedByItsSingletonBase) {
    Logging* logging = Logging::instance();
    EXPECT_EQ(Logging::instance(), logging);
    void* location = logging->instanceReference().instancePointer;
    EXPECT_EQ(*static_cast<Logging**>(location), logging);
}

// A level is enabled exactly when it is at least the threshold. For example, threshold 7 enables
// maxLevel, and threshold maxLevel rejects 7.
TEST(Logger, ThresholdIsAnUnsignedLowerBound) {
    struct Case {
        std::uint32_t threshold;
        std::uint32_t level;
        bool enabled;
    };
    const Case cases[] = {
        {0, 0, true}, {0, maxLevel, true}, {7, 6, false},
        {7, 7, true}, {7, maxLevel, true}, {maxLevel, 7, false},
    };
    for (const Case& c : cases) {
        // deleteLogger is the deleter, so each logger from createLogger is released through its
        // matching function even when an expectation fails.
        std::unique_ptr<Logger, void (*)(Logger*)> logger(createLogger(3, c.threshold), &deleteLogger);
        EXPECT_EQ(logger->isEnabled(c.level), c.enabled)
            << "threshold " << c.threshold << " level " << c.level;
    }
}

// setThreadEnabled returns the calling thread's previous state. A muted thread sees every level
// disabled, even at threshold 0, while another thread is unaffected.
TEST(Logger, MutingAffectsOnlyTheCallingThread) {
    std::unique_ptr<Logger, void (*)(Logger*)> logger(createLogger(3, 0), &deleteLogger);
    EXPECT_TRUE(logger->setThreadEnabled(false));  // was enabled
    EXPECT_FALSE(logger->isEnabled(0));
    EXPECT_FALSE(logger->isEnabled(maxLevel));
    EXPECT_TRUE(enabledOnOtherThread(*logger, 0));
    EXPECT_FALSE(logger->setThreadEnabled(false));  // already muted
    EXPECT_FALSE(logger->setThreadEnabled(true));   // was muted
    EXPECT_TRUE(logger->isEnabled(0));
    EXPECT_TRUE(logger->setThreadEnabled(true));
}

// setLevel replaces the threshold of 7 with 4, so level 4 becomes enabled and level 3 stays below
// the bound.
TEST(Logger, SetLevelChangesTheThreshold) {
    std::unique_ptr<Logger, void (*)(Logger*)> logger(createLogger(3, 7), &deleteLogger);
    logger->setLevel(4);
    EXPECT_EQ(logger->threshold(), 4u);
    EXPECT_TRUE(logger->isEnabled(4));
    EXPECT_FALSE(logger->isEnabled(3));
}

}  // namespace
