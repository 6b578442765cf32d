// Image geometry of the area-scan deliverables through their exports: the buffer writes in their
// order, the Bayer phase, the frame-buffer capacity and the limits of the geometry nodes.
#include <map>

#include "applets/area/fg_zo_wrapper_impl.h"
#include "tests/common/started_wrapper.h"
#include "tests/deliverables/image_path_fixture.h"

using namespace orbi::test;
using orbi::area::FgZoWrapperImpl;

namespace {

// Horizontal cap of the window, per deliverable.
std::uint32_t horizontalCap(const std::string& name) {
    return name == "Velmora" ? 16384 : 65536;
}

// The geometry writes of a window at x offset 0, y offset 0, height 1024, with the mirror flags
// in the order that the previous value gives, and the Bayer phase where the design has one.
std::vector<std::string> geometryWrites(bool heightFirst, std::uint32_t sensorWidth, std::uint32_t width,
                                        bool yMirror, std::uint32_t bits, int phase) {
    std::vector<std::string> mirrors = {"Buffer_0_XMirror=0",
                                        std::string("Buffer_0_YMirror=") + (yMirror ? "1" : "0")};
    const std::string height = std::string("Buffer_0_SensorHeight=") + (yMirror ? "1024" : "1");
    std::vector<std::string> w = {"Buffer_0_SensorWidth=" + std::to_string(sensorWidth)};
    if (heightFirst) w.push_back(height);
    w.insert(w.end(), mirrors.begin(), mirrors.end());
    if (!heightFirst) w.push_back(height);
    for (const std::string& s :
         {"Buffer_0_PixelFormat=" + std::to_string(bits), "Buffer_0_XLength=" + std::to_string(width),
          std::string("Buffer_0_XOffset=0"), std::string("Buffer_0_YLength=1024"),
          std::string("Buffer_0_YOffset=0")}) {
        w.push_back(s);
    }
    if (phase >= 0) {
        w.push_back("Bayer_White_BayerInit=" + std::to_string(phase));
        w.push_back("Bayer_Bayer_BayerInit=" + std::to_string(phase));
    }
    return w;
}

class ImageGeometry : public ImagePathTest {};

TEST_P(ImageGeometry, GeometrySettersWriteTheBufferInOrder) {
    // GR8 starts on phase 3 at the top left, on phase 1 mirrored top to bottom.
    const int top = isVelmora() ? 3 : -1;
    const int bottom = isVelmora() ? 1 : -1;
    std::uint64_t mark = tavrin5::sim::mark();
    ASSERT_EQ(0, set(orbi::common::FG_WIDTH, 512));
    // The previous width is no vantage point at the top: mirrors before the height.
    EXPECT_EQ(geometryWrites(false, 512, 512, false, 8, top), writesSince(mark));

    ASSERT_EQ(0, set(orbi::common::FG_WIDTH, 1024));
    mark = tavrin5::sim::mark();
    ASSERT_EQ(0, set(orbi::common::FG_VANTAGEPOINT, 2));
    // Away from the top: the sensor height is written before the mirrors turn.
    EXPECT_EQ(geometryWrites(true, 1024, 1024, true, 8, bottom), writesSince(mark));

    mark = tavrin5::sim::mark();
    ASSERT_EQ(0, set(orbi::common::FG_VANTAGEPOINT, 0));
    EXPECT_EQ(geometryWrites(false, 1024, 1024, false, 8, top), writesSince(mark));
}

TEST_P(ImageGeometry, PixelFormatSetterWritesThePixelSizeThenTheGeometry) {
    struct Case {
        std::int32_t format;
        std::uint32_t bits;
        std::vector<std::string> before;  // writes ahead of the geometry
    };
    const std::map<std::string, Case> cases = {
        {"Velmora",
         {802, 10, {"Buffer_0_PixelFormat=10", "Bayer_White_BayerInit=2", "Bayer_Bayer_BayerInit=2"}}},
        {"Tresquin", {1026, 10, {"Buffer_0_PixelFormat=10"}}},
        {"Durnast", {258, 10, {"Buffer_0_PixelFormat=10"}}},
    };
    const Case& c = cases.at(GetParam().name);
    const std::uint64_t mark = tavrin5::sim::mark();
    ASSERT_EQ(0, set(orbi::common::FG_PIXELFORMAT, c.format));
    std::vector<std::string> expected = c.before;
    // The previous pixel-format code is no vantage point at the top.
    const std::vector<std::string> geometry = geometryWrites(false, 1024, 1024, false, c.bits, -1);
    expected.insert(expected.end(), geometry.begin(), geometry.end());
    EXPECT_EQ(expected, writesSince(mark));
    EXPECT_EQ(c.format, getInt(orbi::common::FG_PIXELFORMAT));
}

TEST_P(ImageGeometry, WindowLimitsFollowTheOtherParameters) {
    const std::uint32_t cap = horizontalCap(GetParam().name);
    ASSERT_EQ(0, set(orbi::common::FG_XOFFSET, 256));
    EXPECT_EQ(cap - 256, nodeMax(orbi::common::FG_WIDTH));
    ASSERT_EQ(0, set(orbi::common::FG_WIDTH, 512));
    EXPECT_EQ(cap - 512, nodeMax(orbi::common::FG_XOFFSET));
    ASSERT_EQ(0, set(orbi::common::FG_YOFFSET, 24));
    EXPECT_EQ(65535 - 24, nodeMax(orbi::common::FG_HEIGHT));
    ASSERT_EQ(0, set(orbi::common::FG_HEIGHT, 1000));
    EXPECT_EQ(65535 - 1000, nodeMax(orbi::common::FG_YOFFSET));

    // Mirrored at the bottom, the window lies within the sensor height.
    ASSERT_EQ(0, set(orbi::common::FG_VANTAGEPOINT, 2));
    EXPECT_EQ(1024 - 24, nodeMax(orbi::common::FG_HEIGHT));
    EXPECT_EQ(1024 - 1000, nodeMax(orbi::common::FG_YOFFSET));
    EXPECT_EQ(ERR_OUT_OF_RANGE, set(orbi::common::FG_HEIGHT, 1001));
    EXPECT_EQ(0, set(orbi::common::FG_HEIGHT, 1000));
    // Mirrored at the right, the window lies within the sensor width.
    ASSERT_EQ(0, set(orbi::common::FG_VANTAGEPOINT, 3));
    EXPECT_EQ(1024 - 256, nodeMax(orbi::common::FG_WIDTH));
    EXPECT_EQ(1024 - 512, nodeMax(orbi::common::FG_XOFFSET));
}

TEST_P(ImageGeometry, WidthAtTheEndOfTheLineAndItsStep) {
    const std::uint32_t cap = horizontalCap(GetParam().name);
    const std::int32_t step = isVelmora() ? 8 : 4;
    ASSERT_EQ(0, set(orbi::common::FG_XOFFSET, static_cast<std::int32_t>(cap - 1024)));
    EXPECT_EQ(0, set(orbi::common::FG_WIDTH, 1024));
    EXPECT_EQ(ERR_OUT_OF_RANGE, set(orbi::common::FG_WIDTH, 1024 + step));
    ASSERT_EQ(0, set(orbi::common::FG_XOFFSET, 0));
    EXPECT_EQ(ERR_NOT_ALIGNED, set(orbi::common::FG_WIDTH, 1024 + step / 2));
}

// Sensor-width limit at the bottom-left vantage point: the frame buffer's lines of the sensor
// height, in whole link words, and never above the deliverable's maximum.
TEST_P(ImageGeometry, FrameBufferCapacityBoundsTheSensorWidth) {
    struct Case {
        const char* deliverable;
        const char* addressWidth;
        const char* parallelism;
        std::uint32_t expected;
    };
    const Case cases[] = {
        // 2^19 x 512 x 4 / 8 / 1511 = 88,827 lines: the maximum stays.
        {"Velmora", "20", "8", 16384},
        {"Velmora", "14", "8", 1384},  // 1,387 rounded down to the parallelism
        {"Velmora", "14", "3", 1386},
        {"Velmora", "64", "8", 16384},  // 2^63 words: saturated, not wrapped
        {"Velmora", "200", "8", 16384},
        {"Velmora", "0", "8", 0},
        {"Tresquin", "20", "8", 29608},  // 24 bits per pixel
        {"Tresquin", "14", "8", 456},
        {"Tresquin", "64", "8", 65536},
        {"Durnast", "20", "8", 65536},
        {"Durnast", "14", "8", 1384},
        {"Durnast", "64", "8", 65536},
    };
    ASSERT_EQ(0, set(orbi::common::FG_SENSORHEIGHT, 1000));
    ASSERT_EQ(0, set(orbi::common::FG_HEIGHT, 1000));
    for (const Case& c : cases) {
        if (std::string(c.deliverable) != GetParam().name) continue;
        setDesign("Buffer_0_DRAM_DRAM_A_0_RamAddressWidth", c.addressWidth);
        setDesign("Buffer_0_LinkPixelSpace_Parallelism", c.parallelism);
        ASSERT_EQ(0, set(orbi::common::FG_VANTAGEPOINT, 2));
        EXPECT_EQ(c.expected, nodeMax(orbi::common::FG_SENSORWIDTH))
            << c.addressWidth << "/" << c.parallelism;
        ASSERT_EQ(0, set(orbi::common::FG_VANTAGEPOINT, 0));
    }
}

TEST_P(ImageGeometry, ZeroParallelismFailsTheSetterAndLeavesTheLimit) {
    ASSERT_EQ(0, set(orbi::common::FG_VANTAGEPOINT, 2));
    const double before = nodeMax(orbi::common::FG_SENSORWIDTH);
    setDesign("Buffer_0_LinkPixelSpace_Parallelism", "0");
    const std::vector<std::string> state = snapshot();
    EXPECT_EQ(ERR_INTERNAL, set(orbi::common::FG_SENSORWIDTH, 1000));
    EXPECT_EQ(state, snapshot());
    // A refresh that cannot compute its limit leaves it.
    ASSERT_EQ(0, set(orbi::common::FG_XOFFSET, 8));
    EXPECT_EQ(before, nodeMax(orbi::common::FG_SENSORWIDTH));
}

// The capacity comes from two design values alone; a wrapper built and started in this program on a
// board of its own computes it.
TEST_P(ImageGeometry, CapacityDividesByNothingAndSaturates) {
    constexpr std::uint32_t boardIndex = 1;
    StartedWrapper<FgZoWrapperImpl> started(GetParam().definition(), boardIndex, 1);
    ASSERT_EQ(0, started.error());
    struct Case {
        const char* addressWidth;
        const char* dataWidth;
        std::uint32_t other;
        std::uint32_t bitsPerPixel;
        std::int64_t expected;  // a negative value is the error code
    };
    const Case cases[] = {
        {"20", "512", 1000, 8, 88827},           {"14", "512", 1000, 8, 1387},
        {"20", "512", 1000, 24, 29609},          {"64", "512", 1000, 8, 0xffffffff},
        {"255", "4294967295", 1, 1, 0xffffffff}, {"0", "512", 1000, 8, 0},
        {"28", "512", 1024, 0, ERR_INTERNAL},  // a pixel format without bits
        {"28", "0", 1, 8, ERR_INTERNAL},       // no lines at all
    };
    for (const Case& c : cases) {
        ASSERT_EQ(0,
                  tavrin5_sim_setValue(boardIndex, "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamAddressWidth",
                                       c.addressWidth));
        ASSERT_EQ(0, tavrin5_sim_setValue(boardIndex, "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamDataWidth",
                                          c.dataWidth));
        std::int64_t result = 0;
        try {
            result = started->computeMaxImageLines(c.other, c.bitsPerPixel);
        } catch (std::int32_t code) {
            result = code;
        }
        EXPECT_EQ(c.expected, result) << c.addressWidth << " " << c.dataWidth << " " << c.other;
    }
}

TEST(BayerPhase, FirstPixelColourPerVantagePoint) {
    struct Case {
        std::int32_t order;
        std::int32_t vantagePoint;
        FgZoWrapperImpl::ImageGeometry geometry;  // sensor w/h, vantage, x offset, width, y offset, height
        std::int32_t expected;
    };
    const Case cases[] = {
        {3, 0, {1024, 1024, 0, 0, 1024, 0, 1024, 8, false}, 3},
        {3, 0, {1024, 1024, 0, 0, 1024, 1, 1024, 8, false}, 1},  // odd line offset swaps the lines
        {1, 0, {1024, 1024, 0, 8, 1024, 0, 1024, 8, false}, 1},
        {1, 0, {1024, 1024, 0, 9, 1024, 0, 1024, 8, false}, 0},  // odd column offset swaps the columns
        {3, 1, {1024, 1024, 0, 0, 1024, 0, 1024, 8, false}, 2},
        {3, 1, {1025, 1024, 0, 0, 1024, 0, 1024, 8, false}, 3},  // mirrored: the right edge counts
        {2, 2, {1024, 1025, 0, 0, 1024, 0, 1024, 8, false}, 2},
        {0, 3, {1025, 1024, 0, 0, 1024, 0, 1024, 8, false}, 2},
        {5, 3, {1024, 1024, 0, 0, 1024, 0, 1024, 8, false}, 5},  // no Bayer order: written as it is
        {3, 7, {1024, 1024, 0, 0, 1024, 1, 1024, 8, false}, 1},  // unknown vantage point: top left
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, FgZoWrapperImpl::bayerPhase(c.order, c.vantagePoint, c.geometry))
            << c.order << " at " << c.vantagePoint;
    }
}

INSTANTIATE_TEST_SUITE_P(Area, ImageGeometry, ::testing::ValuesIn(areaDeliverables), caseName);

// The Bayer order travels with the pixel format, from the start on.
class BayerOrder : public ImagePathTest {};

TEST_P(BayerOrder, StartsWithTheStartFormatAndComesBackWithAFailedFormat) {
    std::uint64_t mark = tavrin5::sim::mark();
    ASSERT_EQ(0, set(orbi::common::FG_YOFFSET, 1));  // GR8 with an odd line offset: phase 1
    EXPECT_EQ("1",
              tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE, "Device1_Process0_Bayer_Bayer_BayerInit")
                  .at(0)
                  .value);

    ASSERT_EQ(0, tavrin5_sim_failAccess("Device1_Process0_Bayer_Bayer_BayerInit", TAVRIN5_SIM_WRITE,
                                        TAVRIN5_SIM_ERR_OUT_OF_RANGE, 0, 1));
    EXPECT_EQ(TAVRIN5_SIM_ERR_OUT_OF_RANGE, set(orbi::common::FG_PIXELFORMAT, 802));  // RG10
    EXPECT_EQ(785, getInt(orbi::common::FG_PIXELFORMAT));

    mark = tavrin5::sim::mark();
    ASSERT_EQ(0, set(orbi::common::FG_YOFFSET, 2));  // even line: GR again starts on phase 3
    EXPECT_EQ("3",
              tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE, "Device1_Process0_Bayer_Bayer_BayerInit")
                  .at(0)
                  .value);
}

INSTANTIATE_TEST_SUITE_P(Area, BayerOrder, ::testing::Values(areaDeliverables[0]), caseName);

}  // namespace
