/*
 * Checks board lifetime and the simulator's test controls. These cover opening and freeing boards
 * against the runtime handle, the journal of reads, writes and calls, injected access failures,
 * values set straight into the simulated hardware, forced call results, the parameter-information
 * tree, and library variants found beside the main one that lack some exports. Each test starts
 * from the SimBoard fixture's reset simulator and open board. Journal checks take a mark first and
 * read only the entries after it.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sim/tavrin5/host.h"
#include "support/platform/os.h"
#include "tests/sim/sim_fixture.h"

namespace {

using tavrin5::sim::JournalEntry;

class BoardLife : public SimBoard {};

TEST_F(BoardLife, InitialisationNeedsAnOpenRuntimeHandleAndABoard) {
    // A pointer that is not an open runtime makes Fg_InitHandle fail with INIT_FAILED, read back
    // through a null board.
    const std::int32_t before = tavrin5_sim_openBoardCount();
    int foreign = 0;
    EXPECT_EQ(Fg_InitHandle("Test.hap", 0, &foreign), nullptr);
    EXPECT_EQ(Fg_getLastErrorNumber(nullptr), TAVRIN5_SIM_ERR_INIT_FAILED);
    // Board index 8 and a null file name are refused; the last error after the null name is
    // BAD_VALUE.
    EXPECT_EQ(Fg_InitHandleSlaveAware("Test.hap", 8, runtime, 0), nullptr);
    EXPECT_EQ(Fg_InitHandleSlaveAware(nullptr, 0, runtime, 0), nullptr);
    EXPECT_EQ(Fg_getLastErrorNumber(nullptr), TAVRIN5_SIM_ERR_BAD_VALUE);
    // failNextInit forces the next init to fail with the given code. 0 does not turn this off: the
    // init still fails, with last error 0.
    tavrin5_sim_failNextInit(-55);
    EXPECT_EQ(Fg_InitHandle("Test.hap", 1, runtime), nullptr);
    EXPECT_EQ(Fg_getLastErrorNumber(nullptr), -55);
    tavrin5_sim_failNextInit(0);
    EXPECT_EQ(Fg_InitHandle("Test.hap", 1, runtime), nullptr);
    EXPECT_EQ(Fg_getLastErrorNumber(nullptr), 0);
    // Failed inits leave the open-board count unchanged.
    EXPECT_EQ(tavrin5_sim_openBoardCount(), before);

    void* second = Fg_InitHandle("Test.hap", 1, runtime);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(tavrin5_sim_openBoardCount(), before + 1);
    EXPECT_EQ(Fg_FreeGrabber(second), 0);
    // The first free succeeds; a second free of the same handle gives BAD_HANDLE.
    EXPECT_EQ(Fg_FreeGrabber(second), TAVRIN5_SIM_ERR_BAD_HANDLE);
    EXPECT_EQ(tavrin5_sim_openBoardCount(), before);
}

TEST_F(BoardLife, JournalKeepsReadsWritesAndCallsInOrder) {
    const std::uint64_t mark = tavrin5::sim::mark();
    std::uint32_t width = 512;
    // Written at DMA index 3 so the journal's dmaIndex can be told apart from 0.
    Fg_setParameterWithType(board, id("Device1_Process0_Width"), &width, 3, 2);
    std::uint32_t read = 0;
    Fg_getParameterWithType(board, id("Device1_Process0_Width"), &read, 0, 2);
    width = 1;
    // 1 is below Width's limit of 16; the refused write is journaled anyway, with its value and
    // result.
    Fg_setParameterWithType(board, id("Device1_Process0_Width"), &width, 0, 2);
    Fg_AcquireEx(board, 0, 10, 1, 0);

    const std::vector<JournalEntry> writes = tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE);
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].name, "Device1_Process0_Width");
    EXPECT_EQ(writes[0].value, "512");
    EXPECT_EQ(writes[0].valueType, 2);
    EXPECT_EQ(writes[0].dmaIndex, 3u);
    EXPECT_EQ(writes[0].result, 0);
    EXPECT_EQ(writes[1].value, "1");
    EXPECT_EQ(writes[1].result, TAVRIN5_SIM_ERR_OUT_OF_RANGE);
    const std::vector<JournalEntry> reads = tavrin5::sim::journalSince(mark, TAVRIN5_SIM_READ);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].value, "512");
    // Sequence numbers order entries across kinds: write, then read, then write.
    EXPECT_LT(writes[0].sequence, reads[0].sequence);
    EXPECT_LT(reads[0].sequence, writes[1].sequence);
    const std::vector<JournalEntry> acquire =
        tavrin5::sim::journalSince(mark, TAVRIN5_SIM_CALL, "Fg_AcquireEx");
    ASSERT_EQ(acquire.size(), 1u);
    // Calls are journaled with their arguments after the board, joined by commas.
    EXPECT_EQ(acquire[0].value, "0,10,1,0");

    const std::uint64_t later = tavrin5::sim::mark();
    EXPECT_TRUE(tavrin5::sim::journalSince(later).empty());
}

TEST_F(BoardLife, JournalShowsArrayBlocksShortened) {
    // 200 is within the Lut limit, so the block is stored.
    std::vector<std::uint32_t> values(8, 200);
    tavrin5::host::ParameterArrayAccess block{2, 0, 8, values.data()};
    const std::uint64_t mark = tavrin5::sim::mark();
    Fg_setParameterWithType(board, id("Device1_Process0_Lut"), &block, 0, 0x1000);
    const auto writes = tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE);
    ASSERT_EQ(writes.size(), 1u);
    // A block shows its first index once, followed by all its values.
    EXPECT_EQ(writes[0].value, "[0]=200,200,200,200,200,200,200,200");
}

TEST_F(BoardLife, InjectedFailuresHitAfterTheGivenSuccesses) {
    // Fails writes to Width with -42 after 1 success, for 1 failure: the first set goes through,
    // the second fails and the third succeeds again.
    ASSERT_EQ(tavrin5_sim_failAccess("Device1_Process0_Width", TAVRIN5_SIM_WRITE, -42, 1, 1), 0);
    std::uint32_t width = 100;
    EXPECT_EQ(set("Device1_Process0_Width", width, 2), 0);
    width = 200;
    const std::uint64_t mark = tavrin5::sim::mark();
    EXPECT_EQ(set("Device1_Process0_Width", width, 2), -42);
    // The injected code becomes the board's last error, and the stored value stays at the 100 from
    // before.
    EXPECT_EQ(Fg_getLastErrorNumber(board), -42);
    const auto failed = tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].value, "200");
    EXPECT_EQ(failed[0].result, -42);
    EXPECT_EQ(tavrin5::sim::value(0, "Device1_Process0_Width"), "100");
    EXPECT_EQ(set("Device1_Process0_Width", width, 2), 0);

    // With 0 and 0 the reads of FG_DMASTATUS, id 24092, keep failing, twice in a row here, until
    // the failures are cleared.
    ASSERT_EQ(tavrin5_sim_failAccess("FG_DMASTATUS", TAVRIN5_SIM_READ, -7, 0, 0), 0);
    std::uint32_t status = 0;
    EXPECT_EQ(Fg_getParameterWithType(board, 24092, &status, 0, 2), -7);
    EXPECT_EQ(Fg_getParameterWithType(board, 24092, &status, 0, 2), -7);
    tavrin5_sim_clearFailures();
    EXPECT_EQ(Fg_getParameterWithType(board, 24092, &status, 0, 2), 0);
    // A null name and the call kind are not valid targets.
    EXPECT_EQ(tavrin5_sim_failAccess(nullptr, TAVRIN5_SIM_READ, -7, 0, 0), TAVRIN5_SIM_ERR_BAD_VALUE);
    EXPECT_EQ(tavrin5_sim_failAccess("X", TAVRIN5_SIM_CALL, -7, 0, 0), TAVRIN5_SIM_ERR_BAD_VALUE);
}

// "*" stands for every design parameter, counted together; the own parameters keep their names.
TEST_F(BoardLife, InjectedFailuresOfEveryDesignParameterCountTheirAccessesTogether) {
    // All design parameters share one success: Width's read uses it, so the next Flat and Width
    // reads both fail.
    ASSERT_EQ(tavrin5_sim_failAccess("*", TAVRIN5_SIM_READ, -42, 1, 0), 0);
    std::uint32_t value = 0;
    EXPECT_EQ(get("Device1_Process0_Width", &value, 2), 0);
    EXPECT_EQ(get("Flat", &value, 2), -42);
    EXPECT_EQ(get("Device1_Process0_Width", &value, 2), -42);
    // The own parameter 24092 and writes are not hit by a failure set on design reads.
    EXPECT_EQ(Fg_getParameterWithType(board, 24092, &value, 0, 2), 0);
    EXPECT_EQ(set("Device1_Process0_Width", std::uint32_t{512}, 2), 0);
    tavrin5_sim_clearFailures();
    EXPECT_EQ(get("Flat", &value, 2), 0);
}

TEST_F(BoardLife, HardwareValuesAreSetPastReadOnlyAndLimits) {
    // setValue writes text straight into the simulated values, past read-only flags and limits.
    EXPECT_EQ(tavrin5_sim_setValue(0, "FG_DMASTATUS", "3"), 0);
    std::uint32_t status = 0;
    EXPECT_EQ(Fg_getParameterWithType(board, 24092, &status, 0, 2), 0);
    EXPECT_EQ(status, 3u);
    // Hex text is accepted for the read-only Status, but -1 is refused.
    EXPECT_EQ(tavrin5_sim_setValue(0, "Device1_Process1_Status", "0xffffffff"), 0);
    EXPECT_EQ(tavrin5_sim_setValue(0, "Device1_Process1_Status", "-1"), TAVRIN5_SIM_ERR_BAD_VALUE);
    // A whole array takes no single value. Elements go through setElement, where 1000 is stored at
    // index 7 past the element limit, but index 8 is past the end.
    EXPECT_EQ(tavrin5_sim_setValue(0, "Device1_Process0_Lut", "1"), TAVRIN5_SIM_ERR_BAD_VALUE);
    EXPECT_EQ(tavrin5_sim_setElement(0, "Device1_Process0_Lut", 7, "1000"), 0);
    EXPECT_EQ(tavrin5_sim_setElement(0, "Device1_Process0_Lut", 8, "1"), TAVRIN5_SIM_ERR_BAD_VALUE);
    EXPECT_EQ(tavrin5_sim_setValue(0, "Nope", "1"), TAVRIN5_SIM_ERR_UNKNOWN_PARAMETER);
    // 5 is no open board index.
    EXPECT_EQ(tavrin5_sim_setValue(5, "Flat", "1"), TAVRIN5_SIM_ERR_BAD_HANDLE);
    EXPECT_EQ(tavrin5_sim_setValue(0, "Device1_Process0_BuildTime", "today"), 0);
    EXPECT_EQ(tavrin5::sim::value(0, "Device1_Process0_BuildTime"), "today");
    // getValue refuses a buffer too small for the text, here 2 bytes for the 6 that "today" needs
    // with its zero, instead of cutting it short.
    char small[2];
    EXPECT_EQ(tavrin5_sim_getValue(0, "Device1_Process0_BuildTime", small, sizeof small),
              TAVRIN5_SIM_ERR_BAD_VALUE);
}

TEST_F(BoardLife, ForwardedCallsAnswerPlainlyOrAsForced) {
    // Calls with no logic of their own answer plainly: the blocking picture-number call returns
    // the number asked for, 17, and the others return 0.
    EXPECT_EQ(Fg_getAppletId(board, 0), 1877);
    EXPECT_EQ(Fg_getLastPicNumberEx(board, 0, 0), 0);
    EXPECT_EQ(Fg_getLastPicNumberBlockingEx(board, 17, 0, 1000, 0), 17);
    EXPECT_EQ(Fg_getStatusEx(board, 1, 2, 3, 4), 0);
    EXPECT_EQ(Fg_stopAcquireEx(board, 0, 0, 0), 0);
    EXPECT_EQ(Fg_saveConfig(board, "sdk.cfg"), 0);
    EXPECT_EQ(Fg_saveConfig(board, nullptr), TAVRIN5_SIM_ERR_BAD_VALUE);

    // setCallResult makes Fg_getAppletId return -1 and set the last error to -5; parameter access
    // can't be forced this way.
    ASSERT_EQ(tavrin5_sim_setCallResult("Fg_getAppletId", -1, -5), 0);
    EXPECT_EQ(Fg_getAppletId(board, 0), -1);
    EXPECT_EQ(Fg_getLastErrorNumber(board), -5);
    EXPECT_EQ(tavrin5_sim_setCallResult("Fg_setParameterWithType", -1, -5), TAVRIN5_SIM_ERR_BAD_VALUE);

    // Config loading and shading are not available; Fg_AllocShading returns null and leaves
    // NOT_AVAILABLE as the last error.
    EXPECT_EQ(Fg_loadConfig(board, "x"), TAVRIN5_SIM_ERR_NOT_AVAILABLE);
    EXPECT_EQ(Fg_AllocShading(board, 1, 1), nullptr);
    EXPECT_EQ(Fg_getLastErrorNumber(board), TAVRIN5_SIM_ERR_NOT_AVAILABLE);
    EXPECT_EQ(Shad_SetMultValueLine(board, 0, 0, 0, 1.0f), TAVRIN5_SIM_ERR_NOT_AVAILABLE);
}

// Walks the own parameter-information tree the way the applet libraries do: from the newest
// top-level category through children and older top-level nodes.
TEST_F(BoardLife, OwnParameterTreeHasOneNodePerParameter) {
    // Only 0 as the second argument gives a tree.
    EXPECT_EQ(Fg_getParameterInfo(board, 1), nullptr);
    tavrin5::ParameterInfoNode* root = Fg_getParameterInfo(board, 0);
    ASSERT_NE(root, nullptr);
    // The top-level Design and Frame grabber nodes are linked both ways, and nothing follows the
    // second.
    EXPECT_EQ(root->kind, tavrin5::NODE_CATEGORY);
    EXPECT_STREQ(root->displayName, "Design");
    EXPECT_EQ(root->prevTopLevel, nullptr);
    ASSERT_NE(root->nextTopLevel, nullptr);
    EXPECT_STREQ(root->nextTopLevel->displayName, "Frame grabber");
    EXPECT_EQ(root->nextTopLevel->prevTopLevel, root);
    EXPECT_EQ(root->nextTopLevel->nextTopLevel, nullptr);

    std::map<std::string, const tavrin5::ParameterInfoNode*> leaves;
    // Depth-first walk with an explicit stack: category children are pushed, leaves are collected
    // by name, and each top-level node pushes the one after it.
    std::vector<const tavrin5::ParameterInfoNode*> work{root};
    while (!work.empty()) {
        const tavrin5::ParameterInfoNode* node = work.back();
        work.pop_back();
        ASSERT_EQ(node->kind, tavrin5::NODE_CATEGORY);
        for (std::int32_t i = 0; i < node->value.category.childCount; ++i) {
            const tavrin5::ParameterInfoNode* child = node->value.category.children[i];
            EXPECT_EQ(child->indexInParent, i);
            if (child->kind == tavrin5::NODE_CATEGORY) {
                EXPECT_EQ(child->depth, node->depth + 1);
                EXPECT_STREQ(child->parentName, node->displayName);
                work.push_back(child);
            } else {
                leaves[child->name] = child;
            }
        }
        if (node->nextTopLevel) {
            work.push_back(node->nextTopLevel);
        }
    }
    EXPECT_EQ(leaves.size(), 14u + 9u);
    const tavrin5::ParameterInfoNode* width = leaves.at("Device1_Process0_Width");
    EXPECT_EQ(width->kind, tavrin5::NODE_UINT32);
    EXPECT_EQ(width->id, id("Device1_Process0_Width"));
    // Width's range matches the limits enforced on writes, 16 to 4096; writable parameters show
    // access 7 and the read-only Counter shows 1.
    EXPECT_EQ(width->access, 7);
    EXPECT_EQ(width->value.uint32Range.min, 16u);
    EXPECT_EQ(width->value.uint32Range.max, 4096u);
    EXPECT_STREQ(width->unit, "");
    EXPECT_EQ(leaves.at("Device1_Process0_Mirror")->kind, tavrin5::NODE_INT32);
    EXPECT_EQ(leaves.at("Device1_Process0_Mirror")->value.int32Range.min, -1);
    EXPECT_EQ(leaves.at("Device1_Process0_Counter")->kind, tavrin5::NODE_UINT64);
    EXPECT_EQ(leaves.at("Device1_Process0_Counter")->access, 1);
    EXPECT_EQ(leaves.at("Device1_Process0_Offset")->kind, tavrin5::NODE_INT64);
    EXPECT_EQ(leaves.at("Device1_Process0_Gain")->kind, tavrin5::NODE_DOUBLE);
    EXPECT_EQ(leaves.at("Device1_Process0_Gain")->value.doubleRange.max, 8.0);
    EXPECT_EQ(leaves.at("Device1_Process0_File")->kind, tavrin5::NODE_STRING);
    EXPECT_EQ(leaves.at("Device1_Process0_Lut")->kind, tavrin5::NODE_UINT32_ARRAY);
    EXPECT_EQ(leaves.at("Device1_Process0_Lut")->value.uint32Array.elementCount, 8);
    EXPECT_EQ(leaves.at("Device1_Process0_Curve")->kind, tavrin5::NODE_DOUBLE_ARRAY);
    const tavrin5::ParameterInfoNode* mode = leaves.at("Device1_Process0_Mode");
    EXPECT_EQ(mode->kind, tavrin5::NODE_ENUMERATION);
    EXPECT_EQ(mode->id, id("Device1_Process0_Mode"));
    EXPECT_EQ(mode->access, 7);
    ASSERT_EQ(mode->value.enumeration.entryCount, 4);
    const char* const names[] = {"Off", "On", "Auto", "Reverse"};
    // Entries keep the design's order rather than sorting by value, so -2 comes last.
    const std::int32_t values[] = {0, 1, 5, -2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(mode->value.enumeration.entryNames[i], names[i]) << i;
        EXPECT_EQ(mode->value.enumeration.entryValues[i], values[i]) << i;
    }
    EXPECT_EQ(mode->value.enumeration.entrySymbols, nullptr);
    // Own parameters sit in the same tree under their SDK names and fixed ids.
    EXPECT_EQ(leaves.at("FG_TIMEOUT")->id, 600);
    EXPECT_EQ(leaves.at("FG_TRANSFER_LEN")->kind, tavrin5::NODE_UINT64);
#if UINTPTR_MAX == 0xFFFFFFFFu
    // The record as the applet libraries read it, byte by byte.
    const auto* bytes = reinterpret_cast<const unsigned char*>(width);
    // On 32-bit builds the id lies at byte 28 of the node and the uint32 maximum at byte 36.
    std::int32_t word = 0;
    std::memcpy(&word, bytes + 28, 4);
    EXPECT_EQ(word, width->id);
    std::memcpy(&word, bytes + 36, 4);
    EXPECT_EQ(word, 4096);
#endif
}

TEST_F(BoardLife, VariantsLackTheirFunctionsAndForwardTheRest) {
    // Each variant library beside the main one lacks some exports but forwards Fg_getAppletId into
    // the same simulator. A board opened through the main library answers there, and the call is
    // journaled once.
    const struct {
        const char* library;
        bool slaveAware;
        bool init;
        bool lastError;
    } variants[] = {
        {"tavrin5_noslave", false, true, true},
        {"tavrin5_noinit", false, false, true},
        {"tavrin5_nolasterror", true, true, false},
    };
    for (const auto& v : variants) {
        std::uint32_t code = 0;
        std::string text;
        void* module = orbi::os::loadLibrary(tavrin5::host::libraryBeside(v.library).c_str(), &code, &text);
        // The load error text is printed if a variant fails to load.
        ASSERT_NE(module, nullptr) << v.library << ": " << text;
        EXPECT_EQ(orbi::os::findSymbol(module, "Fg_InitHandleSlaveAware") != nullptr, v.slaveAware)
            << v.library;
        EXPECT_EQ(orbi::os::findSymbol(module, "Fg_InitHandle") != nullptr, v.init) << v.library;
        EXPECT_EQ(orbi::os::findSymbol(module, "Fg_getLastErrorNumber") != nullptr, v.lastError) << v.library;
        auto appletId = reinterpret_cast<std::int32_t (*)(void*, std::int32_t)>(
            orbi::os::findSymbol(module, "Fg_getAppletId"));
        ASSERT_NE(appletId, nullptr);
        const std::uint64_t mark = tavrin5::sim::mark();
        EXPECT_EQ(appletId(board, 3), 1877);
        EXPECT_EQ(tavrin5::sim::journalSince(mark, TAVRIN5_SIM_CALL, "Fg_getAppletId").size(), 1u);
        // Each module is released before the next variant is loaded.
        orbi::os::freeLibrary(module);
    }
}

}  // namespace
