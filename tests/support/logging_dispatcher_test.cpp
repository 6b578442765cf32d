// The logging service connected to the simulated dispatcher; every test uses logger names and ids
// of its own. Detaching is final for the process, so that case has a test program of its own.
#include <thread>

#include "tests/support/logging_dispatcher_fixture.h"

namespace {

using orbi::test::Logger;
using orbi::test::Logging;
using orbi::test::LoggingWithDispatcher;
using orbi::test::travenne;

TEST_F(LoggingWithDispatcher, ConnectMayCallBackOnTheCreatingThread) {
    // The dispatcher called the level callback from inside connect, which re-entered
    // Logging::instance while the instance was still being created.
    EXPECT_EQ(travenne.connectCallbacks(), 1);
}

TEST_F(LoggingWithDispatcher, LoggersTakeIdAndThresholdFromTheDispatcherOncePerId) {
    travenne.setIdAndThreshold("ids.first", 5, 3);
    Logger* first = Logging::getLogger("ids.first");
    EXPECT_EQ(first->id(), 5u);
    EXPECT_EQ(first->threshold(), 3u);

    travenne.setIdAndThreshold("ids.second", 5, 1);
    EXPECT_EQ(Logging::getLogger("ids.second"), first);
    EXPECT_EQ(first->threshold(), 3u);  // the threshold of a known id is not applied again

    Logger* other = Logging::getLogger("ids.other");  // the dispatcher's own id, default threshold 0
    EXPECT_NE(other, first);
    EXPECT_NE(other->id(), 5u);
    EXPECT_EQ(other->threshold(), 0u);
    EXPECT_EQ(Logging::getLogger("ids.other"), other);
}

TEST_F(LoggingWithDispatcher, LevelCallbackChangesOnlyKnownLoggers) {
    travenne.setIdAndThreshold("level.known", 15, 3);
    Logger* known = Logging::getLogger("level.known");
    EXPECT_EQ(travenne.fireLevelChanged(15, 6), 1);
    EXPECT_EQ(known->threshold(), 6u);
    EXPECT_FALSE(known->isEnabled(5));

    travenne.fireLevelChanged(19, 1);
    EXPECT_EQ(known->threshold(), 6u);
    travenne.setIdAndThreshold("level.unknown", 19, 4);
    EXPECT_EQ(Logging::getLogger("level.unknown")->threshold(), 4u);  // nothing was kept for id 19
}

TEST_F(LoggingWithDispatcher, MessagesReachTheDispatcherWithTheLoggersId) {
    travenne.setIdAndThreshold("orbi.wrapper.Velmora", 25, 4);
    Logger* logger = Logging::getLogger("orbi.wrapper.Velmora");
    ASSERT_TRUE(logger->isEnabled(4));
    EXPECT_FALSE(logger->isEnabled(3));
    logger->log(4, "thread-id=1234|error opening dll 'tavrin5.dll'", 0, 0);

    ASSERT_EQ(travenne.count(), 1);
    EXPECT_STREQ(travenne.captured(0), "thread-id=1234|error opening dll 'tavrin5.dll'");
    EXPECT_EQ(travenne.capturedLevel(0), 4);
    EXPECT_EQ(travenne.capturedId(0), 25u);
    EXPECT_STREQ(travenne.capturedLogger(0), "orbi.wrapper.Velmora");
}

// The call sites' pattern: a message is built and sent only when the logger is enabled.
void logAt(Logger* logger, std::uint32_t level, const char* message) {
    if (logger->isEnabled(level)) logger->log(level, message, 0, 0);
}

TEST_F(LoggingWithDispatcher, MutedThreadSendsNothingWhileOtherThreadsDo) {
    travenne.setIdAndThreshold("mute.logger", 35, 0);
    Logger* logger = Logging::getLogger("mute.logger");
    EXPECT_TRUE(logger->setThreadEnabled(false));
    logAt(logger, 9, "muted");
    EXPECT_EQ(travenne.count(), 0);

    std::thread([logger] { logAt(logger, 9, "other thread"); }).join();
    ASSERT_EQ(travenne.count(), 1);
    EXPECT_STREQ(travenne.captured(0), "other thread");

    EXPECT_FALSE(logger->setThreadEnabled(true));
    logAt(logger, 0, "unmuted");
    EXPECT_EQ(travenne.count(), 2);
}

}  // namespace
