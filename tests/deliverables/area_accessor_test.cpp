// The design-parameter accessors of a wrapper started in process on the simulated board.
#include "tests/deliverables/area_fixture.h"

#include "applets/area/fg_zo_wrapper_impl.h"
#include "sim/morvik/morvik.h"
#include "sim/tavrin5/sim_control.h"

using namespace orbi::test;
using orbi::area::DesignParam;

namespace {

class AreaAccessor : public ::testing::Test {
protected:
    void SetUp() override {
        Dispatcher::instance();
        const orbi::area::AreaAppletDefinition& definition = orbi::velmora::definition();
        wrapper = std::make_unique<FgZoWrapperImpl>(1, definition);
        const std::string sdk = (outputDirectory() / (std::string("tavrin5") + orbi::os::libraryExtension())).string();
        ASSERT_EQ(0, wrapper->loadSdkLibrary(sdk.c_str()));
        void* runtime = morvik_openImage(definition.appletImage.data,
                                         static_cast<std::uint32_t>(definition.appletImage.size), 1);
        ASSERT_NE(nullptr, runtime);
        ASSERT_EQ(0, wrapper->initSdkHandle(definition.hapFileName, 5, runtime, 1));
        wrapper->setBoardAndApplet(5, runtime);
        wrapper->initParameterRegistry();
        wrapper->resolveDesignParameterIds();
    }
    void TearDown() override {
        if (wrapper != nullptr) wrapper->freeSdkHandle();
        tavrin5_sim_clearFailures();
    }

    std::unique_ptr<FgZoWrapperImpl> wrapper;
};

TEST_F(AreaAccessor, EveryFixedPathHasAnId) {
    for (std::size_t k = 0; k < wrapper->designListSize(); ++k) {
        EXPECT_GE(wrapper->designParameterIds[k], 1) << orbi::area::designParamInfo(wrapper->designListEntry(k)).path;
    }
}

TEST_F(AreaAccessor, SetAndGetReachTheDesignParameterOfTheirPath) {
    const std::uint32_t width = 640;
    wrapper->set_Device1_Process0_Buffer_0_XLength(&width, 0, 2, true);
    EXPECT_EQ("640", tavrin5::sim::value(5, "Device1_Process0_Buffer_0_XLength"));

    const double gain = 1.5;
    wrapper->set_Device1_Process0_Bayer_White_RedCoefficient(&gain, 0, 5, true);
    EXPECT_DOUBLE_EQ(1.5, std::stod(tavrin5::sim::value(5, "Device1_Process0_Bayer_White_RedCoefficient")));

    ASSERT_EQ(0, tavrin5_sim_setValue(5, "Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism", "16"));
    std::uint32_t parallelism = 0;
    wrapper->get_Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism(&parallelism, 0, 2, true);
    EXPECT_EQ(16u, parallelism);
}

TEST_F(AreaAccessor, FailingSdkCallIsThrownUnchangedOnlyWithTheFlag) {
    const std::uint32_t one = 1;
    ASSERT_EQ(0, tavrin5_sim_failAccess("Device1_Process0_Buffer_0_XOffset", TAVRIN5_SIM_WRITE, -4711, 0, 0));
    try {
        wrapper->set_Device1_Process0_Buffer_0_XOffset(&one, 0, 2, true);
        FAIL() << "no throw";
    } catch (std::int32_t code) {
        EXPECT_EQ(-4711, code);
    }
    EXPECT_NO_THROW(wrapper->set_Device1_Process0_Buffer_0_XOffset(&one, 0, 2, false));
    EXPECT_EQ(0, wrapper->lastErrorCode());
}

}  // namespace
