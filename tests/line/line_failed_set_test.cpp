// Every setter of the line-scan deliverables with each of its design writes failing in turn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/common/setter_sweep.h"
#include "tests/line/line_fixture.h"

namespace orbi::test {
namespace {

class FailedSet : public FailedSetTest<LineCase> {};

TEST_P(FailedSet, EverySetterPutsBackWhatItWrote) {
    const std::string path =
        (outputDirectory() / (std::string(GetParam().name) + os::libraryExtension())).string();
    expectEveryFailedSetPutBack(board, [&] { return startedBoard(keptLibrary(path), 0, 0); });
}

INSTANTIATE_TEST_SUITE_P(Line, FailedSet, ::testing::ValuesIn(lineDeliverables), lineCaseName);

}  // namespace
}  // namespace orbi::test
