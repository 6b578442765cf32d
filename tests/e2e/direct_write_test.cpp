// A design parameter written directly by its id, on any DMA index, is what a later refused set puts
// back: the design has one value per parameter whatever the index, as every applet has one process.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sim/tavrin5/host.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/common/design_description.h"
#include "tests/common/kept_library.h"
#include "tests/common/scoped_env.h"
#include "tests/common/setter_sweep.h"

namespace orbi::test {
namespace {

constexpr const char* HEIGHT_PATH = "Device1_Process0_CameraSimulator_Size_ImageHeight";

class DirectWrite : public ::testing::TestWithParam<const char*> {};

// Every design parameter by its direct-access id, from the parameter information (the name look-up
// does not take these names).
std::map<std::string, std::int32_t> directIds(setter_sweep::Board& board) {
    std::map<std::string, std::int32_t> ids;
    for (const tavrin5::ParameterInfoNode* top = board.parameterInfo(0); top != nullptr;
         top = top->nextTopLevel) {
        setter_sweep::visitNodes(top, [&](const tavrin5::ParameterInfoNode& n) {
            const std::string name = n.name != nullptr ? n.name : "";
            if (name.rfind("DZOA_", 0) == 0) ids.emplace(name.substr(5), n.id);
        });
    }
    return ids;
}

// Every design parameter that direct access lists, to compare the design as a whole.
DesignDescription describedByIds(const std::map<std::string, std::int32_t>& ids) {
    DesignDescription design;
    for (const auto& entry : ids) design.values.push_back(entry.first);
    return design;
}

TEST_P(DirectWrite, OnAnyDmaIndexIsPutBackAfterALaterRefusedSet) {
    const ScopedEnv dzoa("ORBI_ENABLE_DZOA", "1");
    for (const std::uint32_t dmaIndex : {0u, 1u}) {
        SCOPED_TRACE("direct write on DMA index " + std::to_string(dmaIndex));
        tavrin5_sim_reset();
        auto board = startedBoard(keptLibrary(tavrin5::host::libraryBeside(GetParam())), 0, 0);
        ASSERT_NE(nullptr, board);
        const std::map<std::string, std::int32_t> ids = directIds(*board);
        const auto height = ids.find(HEIGHT_PATH);
        ASSERT_NE(ids.end(), height);
        ASSERT_EQ(0, board->set(height->second, std::uint32_t{777}, dmaIndex));
        ASSERT_EQ("777", tavrin5::sim::value(0, HEIGHT_PATH));
        const DesignDescription design = describedByIds(ids);
        const std::vector<std::string> before = designValues(0, design);

        ASSERT_EQ(0, tavrin5_sim_failAccess("*", TAVRIN5_SIM_WRITE, TAVRIN5_SIM_ERR_OUT_OF_RANGE, 1, 1));
        EXPECT_EQ(TAVRIN5_SIM_ERR_OUT_OF_RANGE, board->set("FG_CAMERASIMULATOR_HEIGHT", std::uint32_t{1000}));
        tavrin5_sim_clearFailures();
        const std::string changed = snapshotDifference(before, designValues(0, design));
        EXPECT_TRUE(changed.empty()) << "left changed:" << changed;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDeliverable, DirectWrite,
                         ::testing::Values("Velmora", "Tresquin", "Durnast", "Ombrelt", "Kivvel"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return info.param; });

}  // namespace
}  // namespace orbi::test
