// Detaching from the dispatcher is final for the process, hence a test program of its own.
#include "tests/support/logging_dispatcher_fixture.h"

namespace {

using orbi::test::Logger;
using orbi::test::Logging;
using orbi::test::LoggingWithDispatcher;
using orbi::test::travenne;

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
