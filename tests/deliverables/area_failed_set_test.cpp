// Every setter of the area-scan deliverables with each of its design writes failing in turn.
#include <memory>

#include "tests/common/setter_sweep.h"
#include "tests/deliverables/area_fixture.h"

using namespace orbi::test;

namespace {

class FailedSet : public FailedSetTest<DeliverableCase> {};

TEST_P(FailedSet, EverySetterPutsBackWhatItWrote) {
    expectEveryFailedSetPutBack(board, [&] { return startBoardWithDefaults(libraryOf(GetParam())); });
}

INSTANTIATE_TEST_SUITE_P(Area, FailedSet, ::testing::ValuesIn(areaDeliverables), caseName);

}  // namespace
