// The get and set dispatchers of the area-scan deliverables through their exports: DMA indices,
// read-only and unknown ids, the SDK library's own parameters, descriptions, value types, strings
// and blocks, and the board status, timeout and applet information parameters.
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "applets/common/applet_core.h"
#include "framework/error_codes.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/deliverables/area_fixture.h"

using namespace orbi::test;

namespace {

// These tests drive the get and set dispatchers of each area-scan deliverable through its exported
// functions, with an explicit value type and DMA index, on a simulated board. SetUp clears
// injected simulator failures, starts the board for the deliverable's library and clears the log
// dispatcher, so a test sees only its own log lines. Checks combine return codes, lastError, the
// deliverable's log lines and the simulator journal of reads, writes and calls. The journal shows
// whether a value came from a cache, from the design or from the SDK library. NamedId pairs a name
// with its id, so that each refused set can be matched to the log line that names it.
struct NamedId {
    const char* name;
    std::int32_t id;
};

// The read-only parameters of every area-scan applet.
const NamedId readOnlyParameters[] = {
    {"FG_APC_STOP_TIMEOUT", 601},
    {"FG_CAMSTATUS", 2000},
    {"FG_CAMSTATUS_EXTENDED", 2050},
    {"FG_NR_OF_DMAS", 3050},
    {"FG_NR_OF_CAMS", 3060},
    {"FG_NR_OF_PROCESSES", 3070},
    {"FG_DMA_PORT", 3080},
    {"FG_CAM_PORT", 3090},
    {"FG_PIXELDEPTH", 4000},
    {"FG_TRANSFER_LEN", 5210},
    {"FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", 8802},
    {"FG_APPLET_ID", 24010},
    {"FG_APPLET_BUILD_TIME", 24011},
    {"FG_APPLET_VERSION", 24020},
    {"FG_APPLET_REVISION", 24030},
    {"FG_DMASTATUS", 24092},
    {"FG_HAP_FILE", 24108},
    {"FG_PARAM_DESCR", 24114},
    {"FG_CAMERASIMULATOR_PASSIVE", 30100},
    {"FG_CAMERASIMULATOR_ACTIVE", 30101},
    {"FG_SOFTWARETRIGGER_IS_BUSY", 110075},
    {"FG_FILLLEVEL", 110086},
    {"FG_OVERFLOW", 110087},
    {"FG_GPI", 140100},
    {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 200341},
    {"FG_SYSTEMMONITOR_FPGA_VCC_INT", 200342},
    {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", 200343},
    {"FG_SYSTEMMONITOR_FPGA_DNA", 200349},
    {"FG_SYSTEMMONITOR_CHANNEL_CURRENT", 200350},
    {"FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", 200351},
    {"FG_SYSTEMMONITOR_CHANNEL_STATE", 200353},
    {"FG_SYSTEMMONITOR_FPGA_VCC_BRAM", 200372},
    {"FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 200373},
    {"FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", 200374},
    {"FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", 200375},
    {"FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", 200376},
    {"FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", 200377},
    {"FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", 200378},
    {"FG_ALTERNATIVE_BOARD_DETECTION", 200381},
    {"FG_FRONT_GPI", 200382},
    {"FG_LUT_IMPLEMENTATION_TYPE", 300006},
    {"FG_LUT_IN_BITS", 300007},
    {"FG_LUT_OUT_BITS", 300008},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", 300202},
    {"FG_TRIGGERIN_STATS_PULSECOUNT", 300207},
    {"FG_TRIGGERIN_STATS_FREQUENCY", 300209},
    {"FG_TRIGGERIN_STATS_MINFREQUENCY", 300210},
    {"FG_TRIGGERIN_STATS_MAXFREQUENCY", 300211},
    {"FG_TRIGGERQUEUE_FILLLEVEL", 300215},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT", 300237},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE", 300248},
    {"FG_DEBUGSOURCENAME", 900006},
    {"FG_DEBUGOUTXPOS", 900007},
    {"FG_DEBUGOUTYPOS", 900008},
    {"FG_DEBUGOUTPIXEL", 900009},
    {"FG_DEBUGREADY", 900012},
};

// Raw ids are used where a test calls the exports directly; elsewhere board->id() looks an id up
// by name.
constexpr std::int32_t FG_TIMEOUT = 600;
constexpr std::int32_t FG_NR_OF_PROCESSES = 3070;
constexpr std::int32_t FG_PARAM_DESCR = 24114;

class AreaDispatch : public ::testing::TestWithParam<DeliverableCase> {
protected:
    void SetUp() override {
        // Cleared before start-up, so failures left by an earlier test cannot affect how the board
        // starts.
        tavrin5_sim_clearFailures();
        board = startBoard(libraryOf(GetParam()));
        ASSERT_NE(nullptr, board);
        // Cleared after start-up, so lines logged while starting are not counted by logLines.
        Dispatcher::instance().clear();
    }
    void TearDown() override { tavrin5_sim_clearFailures(); }

    // The lines of this deliverable's logger that contain piece, in the order they were logged.
    std::vector<std::string> logLines(const std::string& piece) const {
        return Dispatcher::instance().linesOf(loggerOf(GetParam()), piece);
    }
    // Calls the export directly, with a chosen value type and DMA index and no checks of the typed
    // helpers; dma defaults to 0.
    std::int32_t setRaw(std::int32_t id, const void* value, std::int32_t valueType, std::uint32_t dma = 0) {
        return board->fn().Fg_setParameterWithType(board->handle(), id, value, dma, valueType);
    }
    std::int32_t getRaw(std::int32_t id, void* value, std::int32_t valueType, std::uint32_t dma = 0) {
        return board->fn().Fg_getParameterWithType(board->handle(), id, value, dma, valueType);
    }
    // The description that FG_PARAM_DESCR gives for a name, copied into the caller's buffer.
    std::string description(const std::string& name) {
        char buffer[1024] = {};
        // strncpy copies at most 1023 bytes into the zeroed buffer, so its last byte stays zero
        // and the name stays terminated.
        std::strncpy(buffer, name.c_str(), sizeof buffer - 1);
        EXPECT_EQ(0, getRaw(FG_PARAM_DESCR, buffer, VALUE_TYPE_STRING)) << name;
        return buffer;
    }

    std::unique_ptr<tavrin5::host::Board> board;
};

TEST_P(AreaDispatch, ReadOnlyParametersRefuseASetAndNameThemselves) {
    std::uint8_t value[16] = {};
    for (const NamedId& p : readOnlyParameters) {
        // Each refusal also sets the board's last error to the same code.
        EXPECT_EQ(ERR_NOT_AVAILABLE, setRaw(p.id, value, VALUE_TYPE_UINT32)) << p.name;
        EXPECT_EQ(ERR_NOT_AVAILABLE, board->lastError()) << p.name;
    }
    const std::vector<std::string> lines = logLines("read-only");
    // The sets were made in table order, so line k must name entry k; the count is asserted first
    // so the indexing stays in range.
    ASSERT_EQ(std::size(readOnlyParameters), lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(std::string("trying to set read-only SDK parameter '") + readOnlyParameters[k].name +
                      "' on process 0!",
                  lines[k]);
    }
}

TEST_P(AreaDispatch, IdsTheAppletDoesNotHaveAreRefusedAndLogged) {
    // Ids that no deliverable has, including negative ones and 0.
    std::vector<std::int32_t> foreign = {-1, 0, 1, 12345, 999999, 300300};
    const std::string name = GetParam().name;
    // The LUT enable id is foreign to every case except the one named here.
    if (name != "Tresquin") foreign.push_back(12030);  // FG_LUT_ENABLE
    if (name == "Durnast") foreign.insert(foreign.end(), {13000, 13010, 13030, 300009, 300010, 300011});
    if (name != "Durnast") foreign.push_back(300001);  // FG_LUT_VALUE
    for (std::int32_t id : foreign) {
        std::int32_t value = 0;
        EXPECT_EQ(ERR_INVALID_ARGUMENT, getRaw(id, &value, VALUE_TYPE_INT32)) << id;
        EXPECT_EQ(ERR_INVALID_ARGUMENT, setRaw(id, &value, VALUE_TYPE_INT32)) << id;
    }
    const std::vector<std::string> gets = logLines("trying to get unknown");
    const std::vector<std::string> sets = logLines("trying to set unknown");
    // Each foreign id logs one get line and one set line, in loop order.
    ASSERT_EQ(foreign.size(), gets.size());
    ASSERT_EQ(foreign.size(), sets.size());
    for (std::size_t k = 0; k < foreign.size(); ++k) {
        const std::string id = std::to_string(foreign[k]);
        EXPECT_EQ("trying to get unknown SDK parameter '" + id + "' on process 0!", gets[k]);
        EXPECT_EQ("trying to set unknown SDK parameter '" + id + "' on process 0!", sets[k]);
    }
}

TEST_P(AreaDispatch, OnlyDmaIndexZeroIsServedAndProcessCountNeedsNone) {
    std::int32_t value = 7;
    // Only DMA index 0 is served; the refusals at index 1 are not logged, as checked by the empty
    // "trying" lines below.
    EXPECT_EQ(ERR_INVALID_ARGUMENT, getRaw(FG_TIMEOUT, &value, VALUE_TYPE_INT32, 1));
    EXPECT_EQ(ERR_INVALID_ARGUMENT, setRaw(FG_TIMEOUT, &value, VALUE_TYPE_INT32, 1));
    EXPECT_EQ(ERR_INVALID_ARGUMENT, setRaw(FG_NR_OF_PROCESSES, &value, VALUE_TYPE_INT32, 7));
    // The process count is answered at any DMA index, here with 1.
    EXPECT_EQ(0, getRaw(FG_NR_OF_PROCESSES, &value, VALUE_TYPE_UINT32, 7));
    EXPECT_EQ(1, value);
    EXPECT_EQ(std::vector<std::string>{}, logLines("trying"));
    EXPECT_EQ(ERR_NOT_AVAILABLE, setRaw(FG_NR_OF_PROCESSES, &value, VALUE_TYPE_INT32));
}

TEST_P(AreaDispatch, TheSdkLibrarysOwnParametersAreReadFromItUnderTheirId) {
    const std::uint64_t mark = tavrin5::sim::mark();
    const struct {
        const char* name;
        std::int32_t id;
        std::uint64_t expected;
    } cases[] = {{"FG_APC_STOP_TIMEOUT", 601, 5}, {"FG_NR_OF_DMAS", 3050, 1}, {"FG_NR_OF_CAMS", 3060, 1},
                 {"FG_DMA_PORT", 3080, 0},        {"FG_CAM_PORT", 3090, 0},   {"FG_TRANSFER_LEN", 5210, 0}};
    for (const auto& c : cases) {
        // 99 is not one of the expected values, so a buffer left untouched would fail the check.
        std::uint64_t value = 99;
        EXPECT_EQ(0, getRaw(c.id, &value, VALUE_TYPE_UINT64)) << c.name;
        EXPECT_EQ(c.expected, value) << c.name;
        // Each parameter causes exactly one read from the SDK library, recorded under its own
        // name.
        EXPECT_EQ(1u, tavrin5::sim::journalSince(mark, TAVRIN5_SIM_READ, c.name).size()) << c.name;
    }
    // The SDK library's own code comes back unchanged.
    ASSERT_EQ(0, tavrin5_sim_failAccess("FG_NR_OF_DMAS", TAVRIN5_SIM_READ, -3333, 0, 1));
    std::uint32_t dmas = 0;
    EXPECT_EQ(-3333, getRaw(3050, &dmas, VALUE_TYPE_UINT32));
}

TEST_P(AreaDispatch, DescriptionsComeByNameWithADashForAnUnknownName) {
    const auto& fn = board->fn();
    const std::int32_t count = fn.Fg_getNrOfParameter(board->handle());
    // Every name the library lists has a description, i.e. none answers "-".
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string name = fn.Fg_getParameterName(board->handle(), i);
        EXPECT_NE("-", description(name)) << name;
    }
    // A known name may have an empty description; FG_PARAM_DESCR itself, a name with a trailing
    // space and an empty name all get "-".
    EXPECT_EQ("", description("FG_NR_OF_DMAS"));
    EXPECT_EQ("-", description("FG_PARAM_DESCR"));
    EXPECT_EQ("-", description("FG_WIDTH "));
    EXPECT_EQ("-", description(""));
    EXPECT_EQ("Returns the applet version.", description("FG_APPLET_VERSION"));

    // Handed out: the pointer replaces the start of the name, and goes back with value type 22.
    char buffer[64] = "FG_APPLET_REVISION";
    // With the allocated value type, the description pointer is written over the first bytes of
    // the name buffer.
    ASSERT_EQ(0, getRaw(FG_PARAM_DESCR, buffer, VALUE_TYPE_STRING_ALLOCATED));
    char* text = nullptr;
    // memcpy reads the pointer out of the char buffer without relying on its alignment.
    std::memcpy(&text, buffer, sizeof text);
    ASSERT_NE(nullptr, text);
    EXPECT_STREQ("Returns the applet revision.", text);
    // The handed-out text is freed with the same id and value type it was obtained with.
    EXPECT_EQ(0, fn.Fg_freeParameterStringWithType(board->handle(), FG_PARAM_DESCR, text, 0,
                                                   VALUE_TYPE_STRING_ALLOCATED));
}

TEST_P(AreaDispatch, TimeoutIsCachedWithinItsLimitsAndHandedToTheSdkLibrary) {
    struct Case {
        std::int32_t value;
        std::int32_t result;
    };
    // The accepted range is 2 to 2147483646; 1, 0, -5 and INT32_MAX are refused.
    const Case cases[] = {{2, 0},
                          {2147483646, 0},
                          {1, ERR_OUT_OF_RANGE},
                          {2147483647, ERR_OUT_OF_RANGE},
                          {0, ERR_OUT_OF_RANGE},
                          {-5, ERR_OUT_OF_RANGE},
                          {1000, 0}};
    // The timeout value right after start-up.
    std::int32_t current = 1000000;
    for (const Case& c : cases) {
        const std::uint64_t mark = tavrin5::sim::mark();
        EXPECT_EQ(c.result, setRaw(FG_TIMEOUT, &c.value, VALUE_TYPE_INT32)) << c.value;
        if (c.result == 0) current = c.value;
        EXPECT_EQ(current, board->getInt(FG_TIMEOUT)) << c.value;
        // The simulator's value changes only on an accepted set, and each accepted set writes once
        // to the SDK library while a refused one writes nothing.
        EXPECT_EQ(std::to_string(current), tavrin5::sim::value(board->boardIndex(), "FG_TIMEOUT")) << c.value;
        EXPECT_EQ(c.result == 0 ? 1u : 0u, tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE).size())
            << c.value;
    }
    // The getter never asks the SDK library.
    const std::uint64_t mark = tavrin5::sim::mark();
    EXPECT_EQ(current, board->getInt(FG_TIMEOUT));
    // No journal entry of any kind, so the value comes from the cache.
    EXPECT_TRUE(tavrin5::sim::journalSince(mark).empty());

    // The SDK library refusing the value: its code, and the old value stays.
    ASSERT_EQ(0, tavrin5_sim_failAccess("FG_TIMEOUT", TAVRIN5_SIM_WRITE, -3005, 0, 1));
    const std::int32_t refused = 77;
    // The SDK library's code -3005 comes back unchanged and the cache keeps the old value.
    EXPECT_EQ(-3005, setRaw(FG_TIMEOUT, &refused, VALUE_TYPE_INT32));
    EXPECT_EQ(current, board->getInt(FG_TIMEOUT));
}

TEST_P(AreaDispatch, BoardStatusAndAppletInformationAnswerFromTheDesign) {
    const DeliverableCase& c = GetParam();
    EXPECT_EQ(2, board->getInt("FG_APPLET_VERSION"));
    EXPECT_EQ(1, board->getInt("FG_APPLET_REVISION"));
    // One case reports a depth of 14, all others 16.
    EXPECT_EQ(std::string(c.name) == "Velmora" ? 14 : 16, board->getInt("FG_PIXELDEPTH"));
    EXPECT_EQ(std::string(c.name) + ".hap", board->getString("FG_HAP_FILE"));
    // The applet id and build time are the design's texts, read through from the simulator.
    EXPECT_EQ(tavrin5::sim::value(board->boardIndex(), "Device1_Process0_AppletProperties_AppletUid"),
              board->getString("FG_APPLET_ID"));
    EXPECT_EQ(tavrin5::sim::value(board->boardIndex(), "Device1_Process0_AppletProperties_BuildTime"),
              board->getString("FG_APPLET_BUILD_TIME"));
    EXPECT_EQ(0u, board->getString("FG_APPLET_BUILD_TIME").rfind("2018-07-18 ", 0));
    EXPECT_DOUBLE_EQ(47.25, board->getDouble("FG_SYSTEMMONITOR_FPGA_TEMPERATURE"));
    EXPECT_DOUBLE_EQ(1.002, board->getDouble("FG_SYSTEMMONITOR_FPGA_VCC_INT"));
    EXPECT_DOUBLE_EQ(1.797, board->getDouble("FG_SYSTEMMONITOR_FPGA_VCC_AUX"));
    EXPECT_DOUBLE_EQ(1.001, board->getDouble("FG_SYSTEMMONITOR_FPGA_VCC_BRAM"));
    EXPECT_DOUBLE_EQ(0.5, board->getDouble("FG_SYSTEMMONITOR_CURRENT_LINK_SPEED"));
    EXPECT_EQ(4, board->getInt("FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH"));
    EXPECT_EQ(0, board->getInt("FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE"));
    EXPECT_EQ(0, board->getInt("FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE"));
    EXPECT_EQ(256, board->getInt("FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE"));
    EXPECT_EQ(0, board->getInt("FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT"));
    EXPECT_EQ(0x00a1b2c3d4e5f607u, board->getUInt64("FG_SYSTEMMONITOR_FPGA_DNA"));
    EXPECT_EQ(0, board->getInt("FG_OVERFLOW"));

    // A value changed in the simulator is seen on the next get.
    ASSERT_EQ(0, tavrin5_sim_setValue(board->boardIndex(), "FG_DMASTATUS", "3"));
    EXPECT_EQ(3, board->getInt("FG_DMASTATUS"));
}

TEST_P(AreaDispatch, AlternativeBoardDetectionInvertsTheDesignBit) {
    const struct {
        const char* design;
        std::int32_t result;
        std::int32_t answer;
    } cases[] = {{"0", 0, 1}, {"1", 0, 0}, {"2", ERR_INTERNAL, 0}};
    for (const auto& c : cases) {
        ASSERT_EQ(0,
                  tavrin5_sim_setValue(board->boardIndex(),
                                       "Device1_Process0_BoardStatus_AlternativeBoardDetection", c.design));
        std::int32_t answer = 55;
        EXPECT_EQ(c.result, board->get("FG_ALTERNATIVE_BOARD_DETECTION", &answer)) << c.design;
        EXPECT_EQ(c.answer, answer) << c.design;
    }
}

TEST_P(AreaDispatch, FillLevelAndCameraStatusFollowTheBanksAndTheOverflow) {
    const struct {
        const char* overflow;
        const char* banks[4];
        std::int32_t fill;
        std::int32_t extended;
    } cases[] = {
        {"0", {"10", "60", "30", "5"}, 60, 129}, {"0", {"24", "0", "0", "0"}, 24, 1},
        {"0", {"0", "25", "0", "0"}, 25, 65},    {"0", {"0", "0", "74", "0"}, 74, 129},
        {"0", {"0", "0", "0", "75"}, 75, 193},   {"1", {"0", "0", "0", "0"}, 100, 225},
    };
    const std::uint32_t b = board->boardIndex();
    for (const auto& c : cases) {
        ASSERT_EQ(0, tavrin5_sim_setValue(b, "Device1_Process0_Overflow_OverflowOccurred", c.overflow));
        for (int k = 0; k < 4; ++k) {
            const std::string path =
                "Device1_Process0_Buffer_0_DRAM_DRAM_A_" + std::to_string(k) + "_FillLevel";
            ASSERT_EQ(0, tavrin5_sim_setValue(b, path.c_str(), c.banks[k]));
        }
        const std::uint64_t mark = tavrin5::sim::mark();
        EXPECT_EQ(c.fill, board->getInt("FG_FILLLEVEL")) << c.fill;
        // With the overflow flag set, the banks are not read.
        EXPECT_EQ(c.fill == 100 ? 1u : 5u, tavrin5::sim::journalSince(mark, TAVRIN5_SIM_READ).size());
        EXPECT_EQ(c.extended, board->getInt("FG_CAMSTATUS_EXTENDED")) << c.fill;
        // The plain camera status is 1 in each case here.
        EXPECT_EQ(1, board->getInt("FG_CAMSTATUS")) << c.fill;
    }
    // A failing bank read passes the SDK library's code through.
    ASSERT_EQ(0, tavrin5_sim_setValue(b, "Device1_Process0_Overflow_OverflowOccurred", "0"));
    ASSERT_EQ(0, tavrin5_sim_failAccess("Device1_Process0_Buffer_0_DRAM_DRAM_A_2_FillLevel", TAVRIN5_SIM_READ,
                                        -3444, 0, 0));
    std::int32_t fill = 0;
    // A failing bank read returns its code -3444 unchanged to both the fill level and the camera
    // status.
    EXPECT_EQ(-3444, board->get("FG_FILLLEVEL", &fill));
    EXPECT_EQ(-3444, board->get("FG_CAMSTATUS", &fill));
}

TEST_P(AreaDispatch, PowerChannelsTakeAnElementOrABlockOfPortZero) {
    const std::int32_t current = board->id("FG_SYSTEMMONITOR_CHANNEL_CURRENT");
    const std::int32_t voltage = board->id("FG_SYSTEMMONITOR_CHANNEL_VOLTAGE");
    const std::int32_t state = board->id("FG_SYSTEMMONITOR_CHANNEL_STATE");

    // A field element is a value together with its port; the -1 starting values show that the get
    // overwrote them.
    PortValue element{-1.0, 0};
    ASSERT_EQ(0, getRaw(current, &element, VALUE_TYPE_FIELD_ELEMENT));
    EXPECT_DOUBLE_EQ(0.75, element.value);
    ASSERT_EQ(0, getRaw(voltage, &element, VALUE_TYPE_FIELD_ELEMENT));
    EXPECT_DOUBLE_EQ(24.0, element.value);
    PortState stateElement{-1, 0};
    ASSERT_EQ(0, getRaw(state, &stateElement, VALUE_TYPE_FIELD_ELEMENT));
    EXPECT_EQ(1, stateElement.value);
    element.port = 1;
    // Only port 0 exists, so port 1 is refused.
    EXPECT_EQ(ERR_INVALID_ARGUMENT, getRaw(current, &element, VALUE_TYPE_FIELD_ELEMENT));

    double values[2] = {-1.0, -1.0};
    // Reads 1 element starting at index 0; values[1] stays -1.0, so nothing is written past count.
    ParameterArrayAccess block{VALUE_TYPE_DOUBLE, 0, 1, values};
    ASSERT_EQ(0, getRaw(current, &block, VALUE_TYPE_FIELD_RANGE));
    EXPECT_DOUBLE_EQ(0.75, values[0]);
    EXPECT_DOUBLE_EQ(-1.0, values[1]);
    std::int32_t states[1] = {-1};
    ParameterArrayAccess stateBlock{VALUE_TYPE_UINT32, 0, 1, states};
    ASSERT_EQ(0, getRaw(state, &stateBlock, VALUE_TYPE_FIELD_RANGE));
    EXPECT_EQ(1, states[0]);

    const struct {
        std::uint32_t first;
        std::uint32_t count;
        void* values;
        std::int32_t result;
    } blocks[] = {{0, 0, values, 0},
                  {0, 2, values, ERR_INVALID_ARGUMENT},
                  {1, 0, values, ERR_INVALID_ARGUMENT},
                  {0xffffffffu, 1, values, ERR_INVALID_ARGUMENT},
                  {0, 1, nullptr, ERR_INVALID_ARGUMENT}};
    for (const auto& c : blocks) {
        ParameterArrayAccess access{VALUE_TYPE_DOUBLE, c.first, c.count, c.values};
        EXPECT_EQ(c.result, getRaw(voltage, &access, VALUE_TYPE_FIELD_RANGE)) << c.first << " " << c.count;
    }
    // A port that the design lacks is a failure of the design's data.
    ASSERT_EQ(0, tavrin5_sim_failAccess("Device1_Process0_BoardStatus_PoCXPVoltagePort_0", TAVRIN5_SIM_READ,
                                        -3444, 0, 1));
    element.port = 0;
    // A failing design read of a port is reported as ERR_INTERNAL rather than the injected -3444.
    EXPECT_EQ(ERR_INTERNAL, getRaw(voltage, &element, VALUE_TYPE_FIELD_ELEMENT));
    // The channels are read-only, so a set is refused as not available.
    EXPECT_EQ(ERR_NOT_AVAILABLE, setRaw(current, &element, VALUE_TYPE_FIELD_ELEMENT));
}

TEST_P(AreaDispatch, AValueTypeNarrowerThanTheParameterIsRefused) {
    const struct {
        const char* name;
        std::int32_t valueType;
        std::int32_t result;
    } cases[] = {
        {"FG_TIMEOUT", VALUE_TYPE_UINT32, 0},
        {"FG_TIMEOUT", VALUE_TYPE_DOUBLE, 0},  // the first four bytes are the value
        {"FG_TIMEOUT", 0, ERR_INVALID_ARGUMENT},
        {"FG_TIMEOUT", 99, ERR_INVALID_ARGUMENT},
        {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", VALUE_TYPE_UINT32, ERR_INVALID_ARGUMENT},
        {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", VALUE_TYPE_DOUBLE, 0},
        {"FG_SYSTEMMONITOR_FPGA_DNA", VALUE_TYPE_INT32, ERR_INVALID_ARGUMENT},
        {"FG_SYSTEMMONITOR_FPGA_DNA", VALUE_TYPE_UINT64, 0},
        {"FG_HAP_FILE", VALUE_TYPE_UINT32, ERR_INVALID_ARGUMENT},
        {"FG_HAP_FILE", VALUE_TYPE_STRING, 0},
        {"FG_SYSTEMMONITOR_CHANNEL_CURRENT", VALUE_TYPE_UINT32, ERR_INVALID_ARGUMENT},
    };
    for (const auto& c : cases) {
        // Aligned to 8 and large enough for any value type tried here.
        alignas(8) char buffer[1024] = {};
        // A numeric parameter accepts value types at least as wide as its own; an unknown type
        // such as 0 or 99 is refused, and a channel parameter refuses a plain scalar type.
        EXPECT_EQ(c.result, getRaw(board->id(c.name), buffer, c.valueType)) << c.name << " " << c.valueType;
    }
    const std::int32_t timeout = 5000;
    // A set with unknown value type 0 is refused and leaves the timeout at its start-up value.
    EXPECT_EQ(ERR_INVALID_ARGUMENT, setRaw(FG_TIMEOUT, &timeout, 0));
    EXPECT_EQ(1000000, board->getInt(FG_TIMEOUT));
}

TEST_P(AreaDispatch, StringsAreHandedOutOrCopiedIntoTheCallersBuffer) {
    const std::string hap = std::string(GetParam().name) + ".hap";
    std::string handedOut;
    ASSERT_EQ(0, board->getAllocated("FG_HAP_FILE", &handedOut));
    EXPECT_EQ(hap, handedOut);
    // No handed-out string is still outstanding after the get.
    EXPECT_EQ(0, tavrin5_sim_handedOutStringCount());

    // Any other value type copies into the caller's buffer and hands out nothing.
    std::int32_t width = 0;
    char* pointer = nullptr;
    // On a numeric parameter the allocated value type copies the number into the caller's buffer;
    // its first 4 bytes then hold 1.
    EXPECT_EQ(0, getRaw(FG_NR_OF_PROCESSES, &pointer, VALUE_TYPE_STRING_ALLOCATED));
    std::memcpy(&width, &pointer, sizeof width);
    EXPECT_EQ(1, width);

    // A string that was not handed out does not go back.
    char notHandedOut[] = "x";
    // 24108 is FG_HAP_FILE. A pointer the library never handed out is refused.
    EXPECT_EQ(ERR_INVALID_ARGUMENT,
              board->fn().Fg_freeParameterStringWithType(board->handle(), 24108, notHandedOut, 0,
                                                         VALUE_TYPE_STRING_ALLOCATED));
}

TEST_P(AreaDispatch, ARefusedSetLeavesTheValueAndTheDesignAsTheyWere) {
    const std::uint64_t mark = tavrin5::sim::mark();
    const std::int32_t timeout = 0;
    EXPECT_EQ(ERR_OUT_OF_RANGE, setRaw(FG_TIMEOUT, &timeout, VALUE_TYPE_INT32));
    std::uint8_t value[8] = {};
    EXPECT_EQ(ERR_NOT_AVAILABLE, setRaw(board->id("FG_FILLLEVEL"), value, VALUE_TYPE_INT32));
    // Neither refused set wrote anything to the design, and the timeout keeps its start-up value.
    EXPECT_TRUE(tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE).empty());
    EXPECT_EQ(1000000, board->getInt(FG_TIMEOUT));
}

// One instance per area-scan deliverable, named by caseName.
INSTANTIATE_TEST_SUITE_P(Area, AreaDispatch, ::testing::ValuesIn(areaDeliverables), caseName);

}  // namespace
