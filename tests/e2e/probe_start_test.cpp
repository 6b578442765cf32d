// Std_entry on the simulated board: success, the flags word, the external HAP file and every
// failure, each without leaving a board or runtime handle behind.
#include <cstring>
#include <functional>

#include "framework/error_codes.h"
#include "sim/morvik/morvik_sim.h"
#include "tests/e2e/probe/probe_applet.h"
#include "tests/e2e/probe_board.h"

namespace {

using tavrin5::host::AppletLibrary;
using tavrin5::host::Board;
using tavrin5::host::BoardRecord;

constexpr const char* widthPath = "Device1_Process0_Probe_Width";
// The probe's Info code for the remembered board index and runtime handle.
constexpr std::int32_t infoRemembered = 0x7F00;

TEST_F(ProbeTest, StartAppliesDefaultsAndRemembersTheBoard) {
    Board& b = open(3);
    EXPECT_EQ(tavrin5::sim::value(3, widthPath), "640");
    std::int32_t rememberedBoard = 0;
    const char* rememberedHandle = nullptr;
    ASSERT_EQ(b.fn().Info(infoRemembered, 0, 0, &rememberedBoard, &rememberedHandle), 0);
    EXPECT_EQ(rememberedBoard, 3);
    EXPECT_NE(rememberedHandle, nullptr);
    std::int32_t ordinal = 0;
    morvik_sim_lastOpen(&ordinal, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(ordinal, 143);
}

TEST_F(ProbeTest, FlagsBitZeroSkipsTheDefaultsAndTheWordReachesTheSdk) {
    const std::uint64_t mark = tavrin5::sim::mark();
    open(2, 0x101);
    EXPECT_EQ(tavrin5::sim::value(2, widthPath), "1024");
    const auto inits = tavrin5::sim::journalSince(mark, TAVRIN5_SIM_CALL, "Fg_InitHandleSlaveAware");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_NE(inits[0].value.find("257"), std::string::npos) << inits[0].value;
    EXPECT_TRUE(tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE, widthPath).empty());
}

TEST_F(ProbeTest, NullErrorPointerStillStarts) {
    const std::shared_ptr<AppletLibrary> library = probe();
    ASSERT_NE(library, nullptr);
    void* wrapper = library->exports().Std_entry(4, nullptr, 0);
    ASSERT_NE(wrapper, nullptr);
    BoardRecord record{wrapper, 4};
    EXPECT_EQ(library->exports().Fg_FreeGrabber(&record), 0);
    EXPECT_EQ(record.wrapper, nullptr);
    EXPECT_EQ(library->exports().Fg_FreeGrabber(&record), ERR_INVALID_HANDLE);
}

TEST_F(ProbeTest, ExternalHapFileIsLoadedByItsPlainName) {
    orbi::os::setEnv("__ORBI_FORCE_EXTERNAL_HAP", "");
    Board& b = open(5);
    // The HAP file's design differs from the embedded image in this one value.
    EXPECT_EQ(b.getInt("FG_PROBE_STATUS"), 9);
    std::int32_t ordinal = 0;
    std::int32_t appletId = 0;
    std::int32_t one = 0;
    char name[64] = {};
    morvik_sim_lastOpen(&ordinal, &appletId, &one, name, sizeof name);
    EXPECT_EQ(ordinal, 37);
    EXPECT_EQ(appletId, 1877);
    EXPECT_EQ(one, 1);
    EXPECT_STREQ(name, "Probelet.hap");
}

struct FailureCase {
    const char* what;
    std::function<void()> arrange;
    std::shared_ptr<AppletLibrary> library;
    std::int32_t error;
};

TEST_F(ProbeTest, EveryStartFailureCleansUp) {
    // The same probe under a name for which no HAP file exists.
    const std::shared_ptr<AppletLibrary> withoutHap =
        orbi::test::keptLibrary(tavrin5::host::libraryBeside("ProbeletNoHap"));
    ASSERT_NE(withoutHap, nullptr);
    const FailureCase cases[] = {
        {"initialisation fails with an error number", [] { tavrin5_sim_failNextInit(-3008); }, probe(),
         -3008},
        {"initialisation fails without an error number", [] { tavrin5_sim_failNextInit(0); }, probe(),
         ERR_INIT_FAILED},
        {"HAP file missing", [] { orbi::os::setEnv("__ORBI_FORCE_EXTERNAL_HAP", "1"); }, withoutHap,
         ERR_INIT_FAILED},
        // The board and runtime handles exist by then; the first and the last step.
        {"memory exhausted building the registry",
         [] { orbi::os::setEnv(PROBE_OUT_OF_MEMORY_STEP, "initParameterRegistry"); }, probe(),
         ERR_NOT_ENOUGH_MEMORY},
        {"memory exhausted applying the defaults",
         [] { orbi::os::setEnv(PROBE_OUT_OF_MEMORY_STEP, "applyDefaultParameters"); }, probe(),
         ERR_NOT_ENOUGH_MEMORY},
    };
    for (const FailureCase& c : cases) {
        c.arrange();
        std::int32_t error = 0;
        std::unique_ptr<Board> failed = Board::open(c.library, 6, 0, &error);
        orbi::os::unsetEnv("__ORBI_FORCE_EXTERNAL_HAP");
        orbi::os::unsetEnv(PROBE_OUT_OF_MEMORY_STEP);
        EXPECT_EQ(failed, nullptr) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(tavrin5_sim_openBoardCount(), boardsBefore) << c.what;
        EXPECT_EQ(morvik_sim_openHandleCount(), handlesBefore) << c.what;
    }
}

// A failure of the SDK library's own Fg_FreeGrabber is the result, and the wrapper is gone all the
// same: its runtime handle is released and the record no longer names it.
TEST_F(ProbeTest, FreeGrabberGivesTheBoardBackOnceWhateverTheSdkAnswers) {
    for (std::int32_t sdkResult : {0, -7}) {
        Board& b = open(1);
        EXPECT_EQ(tavrin5_sim_openBoardCount(), boardsBefore + 1);
        EXPECT_EQ(morvik_sim_openHandleCount(), handlesBefore + 1);
        ASSERT_EQ(tavrin5_sim_setCallResult("Fg_FreeGrabber", sdkResult, 0), 0);
        EXPECT_EQ(b.close(), sdkResult);
        EXPECT_EQ(tavrin5_sim_openBoardCount(), boardsBefore) << sdkResult;
        EXPECT_EQ(morvik_sim_openHandleCount(), handlesBefore) << sdkResult;
        EXPECT_EQ(b.handle()->wrapper, nullptr);
        EXPECT_EQ(b.fn().Fg_FreeGrabber(b.handle()), ERR_INVALID_HANDLE);
        EXPECT_EQ(b.fn().Fg_getLastErrorNumber(b.handle()), ERR_INVALID_HANDLE);
    }
}

}  // namespace
