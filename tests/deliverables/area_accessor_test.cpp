// The design-parameter accessors of a wrapper started in process on the simulated board.
#include <functional>

#include "applets/area/fg_zo_wrapper_impl.h"
#include "sim/morvik/morvik.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/deliverables/area_fixture.h"

using orbi::area::FgZoWrapperImpl;

using namespace orbi::test;
using orbi::common::DesignParam;

namespace {

// Starts the wrapper by hand on board 5 with flag 1, only as far as resolving the design parameter
// ids, so the tests drive the accessors alone and then read or write board 5 in the simulator.
class AreaAccessor : public ::testing::Test {
protected:
    void SetUp() override {
        Dispatcher::instance();
        const orbi::area::AreaAppletDefinition& definition = orbi::velmora::definition();
        wrapper = std::make_unique<FgZoWrapperImpl>(1, definition);
        const std::string sdk =
            (outputDirectory() / (std::string("tavrin5") + orbi::os::libraryExtension())).string();
        ASSERT_EQ(0, wrapper->loadSdkLibrary(sdk.c_str()));
        void* runtime = morvik_openImage(definition.appletImage.data,
                                         static_cast<std::uint32_t>(definition.appletImage.size), 1);
        ASSERT_NE(nullptr, runtime);
        ASSERT_EQ(0, wrapper->initSdkHandle(definition.core.hapFileName, 5, runtime, 1));
        wrapper->setBoardAndApplet(5, runtime);
        wrapper->initParameterRegistry();
        wrapper->resolveDesignParameterIds();
    }
    void TearDown() override {
        if (wrapper != nullptr) wrapper->freeSdkHandle();
        // Clears the access failures a test injected, so that they do not reach the next test.
        tavrin5_sim_clearFailures();
    }

    std::unique_ptr<FgZoWrapperImpl> wrapper;
};

TEST_F(AreaAccessor, EveryFixedPathHasAnId) {
    // After resolveDesignParameterIds each entry of the design list must hold an id of at least 1;
    // a failure names the entry's path.
    for (std::size_t k = 0; k < wrapper->designListSize(); ++k) {
        EXPECT_GE(wrapper->designParameterIds[k], 1)
            << orbi::area::designParamInfo(wrapper->designListEntry(k)).path;
    }
}

TEST_F(AreaAccessor, SetAndGetReachTheDesignParameterOfTheirPath) {
    const std::uint32_t width = 640;
    wrapper->set_Device1_Process0_Buffer_0_XLength(&width, 0, 2, true);
    // The simulator keeps values as text, so the written width comes back as "640".
    EXPECT_EQ("640", tavrin5::sim::value(5, "Device1_Process0_Buffer_0_XLength"));

    const double gain = 1.5;
    wrapper->set_Device1_Process0_Bayer_White_RedCoefficient(&gain, 0, 5, true);
    EXPECT_DOUBLE_EQ(1.5, std::stod(tavrin5::sim::value(5, "Device1_Process0_Bayer_White_RedCoefficient")));

    // The value goes into the simulator directly, so the getter can only learn 16 through the SDK.
    ASSERT_EQ(0, tavrin5_sim_setValue(5, "Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism", "16"));
    std::uint32_t parallelism = 0;
    wrapper->get_Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism(&parallelism, 0, 2, true);
    EXPECT_EQ(16u, parallelism);
}

TEST_F(AreaAccessor, FailingSdkCallIsThrownUnchangedOnlyWithTheFlag) {
    const std::uint32_t one = 1;
    // Every write to this path now fails with -4711.
    ASSERT_EQ(0, tavrin5_sim_failAccess("Device1_Process0_Buffer_0_XOffset", TAVRIN5_SIM_WRITE, -4711, 0, 0));
    try {
        wrapper->set_Device1_Process0_Buffer_0_XOffset(&one, 0, 2, true);
        FAIL() << "no throw";
    } catch (std::int32_t code) {
        EXPECT_EQ(-4711, code);
    }
    // Without the flag the same failing write neither throws nor leaves a code in lastErrorCode.
    EXPECT_NO_THROW(wrapper->set_Device1_Process0_Buffer_0_XOffset(&one, 0, 2, false));
    EXPECT_EQ(0, wrapper->lastErrorCode());
}

// A path whose id is below 1 is one the design lacks: no SDK call goes through it.
TEST_F(AreaAccessor, IdsBelowOneAreRefusedWithoutAnSdkCall) {
    const DesignParam param = DesignParam::Device1_Process0_Buffer_0_XOffset;
    const std::int32_t index = wrapper->designListIndex(param);
    ASSERT_GE(index, 0);
    // Overwrites the resolved id with 0, -1 and a large negative value in turn; each must make
    // both set and get throw -2031 with the flag and stay silent without it.
    for (const std::int32_t id : {0, -1, -2070}) {
        wrapper->designParameterIds[index] = id;
        // The journal since this mark must stay empty, which shows that none of the four accesses
        // for this id reached the SDK.
        const std::uint64_t mark = tavrin5::sim::mark();
        std::uint32_t value = 1;
        const std::function<void(bool)> accesses[] = {
            [&](bool flag) { wrapper->setDesign(param, &value, 0, 2, flag); },
            [&](bool flag) { wrapper->getDesign(param, &value, 0, 2, flag); },
        };
        for (const auto& access : accesses) {
            try {
                access(true);
                ADD_FAILURE() << id << ": no throw";
            } catch (std::int32_t code) {
                EXPECT_EQ(-2031, code) << id;
            }
            EXPECT_NO_THROW(access(false)) << id;
        }
        EXPECT_EQ(0u, tavrin5::sim::journalSince(mark).size()) << id;
    }
}

}  // namespace
