// The logging service connected to the simulated dispatcher. The service is process-wide and finds
// its dispatcher once, so the environment is prepared before the first test and every test uses
// logger names and ids of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "support/logging.h"
#include "support/platform/os.h"
#include "tests/common/temp_dir.h"

namespace {

using orbi::tools::logging::Logger;
using orbi::tools::logging::Logging;

// The test functions of the dispatcher, bound from the very file the service loads.
struct Travenne {
    void (*capture)(int);
    int (*count)();
    const char* (*captured)(int);
    int (*capturedLevel)(int);
    std::uint32_t (*capturedId)(int);
    const char* (*capturedLogger)(int);
    void (*clear)();
    int (*setIdAndThreshold)(const char*, std::uint32_t, std::uint32_t);
    int (*fireLevelChanged)(std::uint32_t, std::uint32_t);
    int (*fireDetached)();
    int (*connections)();
    int (*connectCallbacks)();
};

Travenne travenne{};

template <typename F>
void bind(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(orbi::os::findSymbol(library, name));
    ASSERT_NE(function, nullptr) << name;
}

class InstalledDispatcher : public ::testing::Environment {
public:
    void SetUp() override {
        dir_ = std::make_unique<orbi::test::TempDir>();
        const std::string path = orbi::test::installTravenne(dir_->path());
        orbi::os::unsetEnv("ORBIDIR5_32");
        orbi::os::setEnv("ORBIDIR5", dir_->path().string().c_str());
        orbi::os::unsetEnv("TRAVENNE_LEVEL");
        orbi::os::setEnv("TRAVENNE_CALLBACK_ON_CONNECT", "1");

        std::uint32_t code = 0;
        std::string text;
        void* library = orbi::os::loadLibrary(path.c_str(), &code, &text);
        ASSERT_NE(library, nullptr) << text;
        bind(library, "travenne_test_capture", travenne.capture);
        bind(library, "travenne_test_count", travenne.count);
        bind(library, "travenne_test_captured", travenne.captured);
        bind(library, "travenne_test_captured_level", travenne.capturedLevel);
        bind(library, "travenne_test_captured_id", travenne.capturedId);
        bind(library, "travenne_test_captured_logger", travenne.capturedLogger);
        bind(library, "travenne_test_clear", travenne.clear);
        bind(library, "travenne_test_set_id_and_threshold", travenne.setIdAndThreshold);
        bind(library, "travenne_test_fire_level_changed", travenne.fireLevelChanged);
        bind(library, "travenne_test_fire_detached", travenne.fireDetached);
        bind(library, "travenne_test_connections", travenne.connections);
        bind(library, "travenne_test_connect_callbacks", travenne.connectCallbacks);
    }
    void TearDown() override { dir_.reset(); }

private:
    std::unique_ptr<orbi::test::TempDir> dir_;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new InstalledDispatcher);

class LoggingWithDispatcher : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(Logging::instance(), nullptr);
        ASSERT_EQ(travenne.connections(), 1) << "the service did not connect the installed dispatcher";
        travenne.clear();
        travenne.capture(1);
    }
    void TearDown() override { travenne.capture(0); }
};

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

// Detaching is final for the process, so this test comes last.
TEST_F(LoggingWithDispatcher, AfterDetachEveryNameGetsTheDefaultLoggerAndMessagesAreDropped) {
    travenne.setIdAndThreshold("detach.before", 45, 2);
    Logger* before = Logging::getLogger("detach.before");
    EXPECT_EQ(travenne.fireDetached(), 1);

    Logger* after = Logging::getLogger("detach.after");
    EXPECT_NE(after, before);
    EXPECT_EQ(after->id(), 0u);
    EXPECT_EQ(after->threshold(), 7u);
    EXPECT_EQ(Logging::getLogger("detach.before"), after);

    before->log(5, "dropped", 0, 0);
    EXPECT_EQ(travenne.count(), 0);
    EXPECT_EQ(before->id(), 45u);
    EXPECT_EQ(before->threshold(), 2u);
}

}  // namespace
