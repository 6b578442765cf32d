// Typed access through the exports in the three id spaces, handed-out strings and look-ups, on a
// started probe board.
#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "framework/error_codes.h"
#include "sim/orbi_hw/orbi_hw.h"
#include "tests/e2e/probe_board.h"

namespace {

using namespace tavrin5::host;
using tavrin5::ParameterInfoNode;

// SDK ids from the probe table: 100 is the writable width and 102 the read-only status.
constexpr std::int32_t probeWidth = 100;
constexpr std::int32_t probeStatus = 102;
constexpr const char* directName = "DZOA_Device1_Process0_Probe_Wide";

// The id under which the parameter-information tree files a node of the given name, or 0.
std::int32_t idInTree(ParameterInfoNode* node, const std::string& name) {
    // Searches only the top-level categories and their direct children, and returns the first
    // match. It reads children through value.category, so every top-level node is assumed to be a
    // category.
    for (; node != nullptr; node = node->nextTopLevel) {
        for (std::int32_t i = 0; i < node->value.category.childCount; ++i) {
            const ParameterInfoNode* child = node->value.category.children[i];
            if (child->name != nullptr && name == child->name) {
                return child->id;
            }
        }
    }
    return 0;
}

TEST_F(ProbeTest, EachFormReadsAndWrites) {
    Board& b = open();
    b.setInt("FG_PROBE_WIDTH", 800);
    EXPECT_EQ(b.getInt("FG_PROBE_WIDTH"), 800);
    // The design keeps the width as text, so the simulator shows the set value as "800".
    EXPECT_EQ(tavrin5::sim::value(1, "Device1_Process0_Probe_Width"), "800");
    EXPECT_EQ(b.lastError(), 0);

    b.setDouble("FG_PROBE_GAIN", 2.5);
    EXPECT_EQ(b.getDouble("FG_PROBE_GAIN"), 2.5);

    b.setString("FG_PROBE_LABEL", "probe label");
    EXPECT_EQ(b.getString("FG_PROBE_LABEL"), "probe label");

    std::uint32_t values[4] = {10, 20, 30, 40};
    // Writes 10, 20, 30 and 40 into table entries 12 to 15, so entry 13 reads back as 20.
    ParameterArrayAccess block{VALUE_TYPE_UINT32, 12, 4, values};
    EXPECT_EQ(b.setRaw("FG_PROBE_TABLE", &block, VALUE_TYPE_FIELD_RANGE), 0);
    // LutElement is initialised value first, index second: {0, 13} asks for entry 13, and {77, 0}
    // below writes 77 to entry 0.
    LutElement element{0, 13};
    EXPECT_EQ(b.getRaw("FG_PROBE_TABLE", &element, VALUE_TYPE_FIELD_ELEMENT), 0);
    EXPECT_EQ(element.value, 20u);
    LutElement write{77, 0};
    EXPECT_EQ(b.setRaw("FG_PROBE_TABLE", &write, VALUE_TYPE_FIELD_ELEMENT), 0);
    std::uint32_t readBack[2] = {};
    ParameterArrayAccess firstTwo{VALUE_TYPE_UINT32, 0, 2, readBack};
    EXPECT_EQ(b.getRaw("FG_PROBE_TABLE", &firstTwo, VALUE_TYPE_FIELD_RANGE), 0);
    EXPECT_EQ(readBack[0], 77u);
}

TEST_F(ProbeTest, RefusedCallsStoreTheirCode) {
    Board& b = open();
    struct Case {
        const char* what;
        std::function<std::int32_t()> call;
        std::int32_t code;
    };
    std::uint32_t values[4] = {};
    // Starts at 14 with a count of 4, which reaches past the 16 entries.
    ParameterArrayAccess beyond{VALUE_TYPE_UINT32, 14, 4, values};
    ParameterArrayAccess nullValues{VALUE_TYPE_UINT32, 0, 1, nullptr};
    std::int32_t value = 1;
    const std::string tooLong(1024, 'x');
    // Each case must both return its code and leave it as the last error; the design refusal comes
    // back in the simulator's own code, unchanged.
    const Case cases[] = {
        {"read-only", [&] { return b.setRaw(probeStatus, &value, VALUE_TYPE_INT32); }, ERR_NOT_AVAILABLE},
        {"unknown id", [&] { return b.getRaw(999, &value, VALUE_TYPE_INT32); }, ERR_INVALID_ARGUMENT},
        {"other DMA index", [&] { return b.getRaw(probeWidth, &value, VALUE_TYPE_INT32, 1); },
         ERR_INVALID_ARGUMENT},
        {"null value", [&] { return b.getRaw(probeWidth, nullptr, VALUE_TYPE_INT64); }, ERR_INVALID_ARGUMENT},
        {"block beyond the table",
         [&] { return b.setRaw("FG_PROBE_TABLE", &beyond, VALUE_TYPE_FIELD_RANGE); }, ERR_INVALID_ARGUMENT},
        {"block without values",
         [&] { return b.getRaw("FG_PROBE_TABLE", &nullValues, VALUE_TYPE_FIELD_RANGE); },
         ERR_INVALID_ARGUMENT},
        {"string too long", [&] { return b.setRaw("FG_PROBE_LABEL", tooLong.c_str(), VALUE_TYPE_STRING); },
         ERR_OUT_OF_RANGE},
        {"design refuses", [&] { return b.set<std::int32_t>("FG_PROBE_WIDTH", 5000); },
         TAVRIN5_SIM_ERR_OUT_OF_RANGE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(), c.code) << c.what;
        EXPECT_EQ(b.lastError(), c.code) << c.what;
    }
    // None of the refused calls moved the width from its default of 640.
    EXPECT_EQ(b.getInt("FG_PROBE_WIDTH"), 640);
}

TEST_F(ProbeTest, DirectlyExposedParametersGoToTheSdkLibrary) {
    Board& b = open();
    const std::int32_t id = idInTree(b.parameterInfo(), directName);
    // Direct design parameters are filed above 2,000,000 and cannot be looked up by name.
    ASSERT_GT(id, 2000000);
    EXPECT_EQ(b.fn().Fg_getParameterIdByName(b.handle(), directName), ERR_INVALID_ARGUMENT);

    std::uint64_t wide = 0;
    EXPECT_EQ(b.getRaw(id, &wide, VALUE_TYPE_UINT64), 0);
    EXPECT_EQ(wide, 0x0123456789abcdefu);
    const std::uint64_t mark = tavrin5::sim::mark();
    const std::uint64_t newValue = 0xfedcba9876543210u;
    EXPECT_EQ(b.setRaw(id, &newValue, VALUE_TYPE_UINT64), 0);
    EXPECT_EQ(b.getUInt64(id), newValue);
    // The DMA index is passed on untested; the SDK library's answer comes back as it is.
    const std::int32_t result = b.setRaw(id, &newValue, VALUE_TYPE_UINT64, 5);
    EXPECT_EQ(b.lastError(), result);
    const auto writes = tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE, "Device1_Process0_Probe_Wide");
    // The journal holds both writes since the mark, and the second one carries the DMA index it
    // was given.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1].dmaIndex, 5u);
}

TEST_F(ProbeTest, RegisterIdsBelongToTheAppletWhileDirectRegisterAccessIsOff) {
    Board& b = open();
    std::int32_t value = 0;
    for (std::int32_t id : {1000003, 1500000, 2000000}) {
        // With DRA off, ids in the register range and the range's upper end are all refused as
        // unknown.
        EXPECT_EQ(b.getRaw(id, &value, VALUE_TYPE_INT32), ERR_INVALID_ARGUMENT) << id;
    }
    EXPECT_EQ(b.fn().Fg_getParameterIdByName(b.handle(), "DRA_ProbeReg32"), ERR_INVALID_ARGUMENT);
    // Six names: the five probe parameters and the one direct parameter.
    EXPECT_EQ(b.fn().Fg_getNrOfParameter(b.handle()), 6);
}

TEST_F(ProbeTest, RegistersWithDirectRegisterAccess) {
    orbi::os::setEnv("ORBI_ENABLE_DRA", "On");
    // The variable is set before open because the wrapper reads it only in its constructor.
    Board& b = open(2);
    const std::int32_t reg32 = b.id("DRA_ProbeReg32");
    const std::int32_t reg64 = b.id("DRA_ProbeReg64");
    // Register 3 on board 2 maps to id 1000003, as the hardware read below confirms.
    EXPECT_EQ(reg32, 1000003);
    EXPECT_EQ(reg64, 1000004);
    // Three more names than with DRA off.
    EXPECT_EQ(b.fn().Fg_getNrOfParameter(b.handle()), 9);

    const std::uint32_t low = 0xCAFEF00Du;
    EXPECT_EQ(b.setRaw(reg32, &low, VALUE_TYPE_UINT32), 0);
    std::uint64_t stored = 0;
    ASSERT_EQ(orbi_hw_readRegister(2, 3, &stored), 0);
    EXPECT_EQ(stored, 0xCAFEF00Du);
    // The buffer starts with every bit set so the check can show that the upper half was cleared.
    std::uint64_t read = ~std::uint64_t{0};
    EXPECT_EQ(b.getRaw(reg32, &read, VALUE_TYPE_UINT64), 0);
    EXPECT_EQ(read, 0xCAFEF00Du) << "upper half cleared by the export";

    const std::uint64_t wide = 0x1122334455667788u;
    EXPECT_EQ(b.setRaw(reg64, &wide, VALUE_TYPE_UINT64), 0);
    EXPECT_EQ(b.getUInt64(reg64), wide);
    // A 64-bit register never goes through a 32-bit value.
    std::uint32_t narrow = 0x5A5A5A5Au;
    EXPECT_EQ(b.getRaw(reg64, &narrow, VALUE_TYPE_UINT32), ERR_INVALID_ARGUMENT);
    // A refused read leaves the caller's buffer untouched.
    EXPECT_EQ(narrow, 0x5A5A5A5Au);
    EXPECT_EQ(b.setRaw(reg64, &narrow, VALUE_TYPE_INT32), ERR_INVALID_ARGUMENT);
    EXPECT_EQ(b.lastError(), ERR_INVALID_ARGUMENT);
    EXPECT_EQ(b.getUInt64(reg64), wide);

    // 2,000,000 is the register space's upper end; 2,000,001 the first direct design parameter.
    std::uint64_t unused = 0;
    std::uint64_t direct = 0;
    // Id 2,000,000 maps to register 1,000,000, and the export returns the same result that reading
    // that register directly does.
    EXPECT_EQ(b.getRaw(2000000, &unused, VALUE_TYPE_UINT64), orbi_hw_readRegister(2, 1000000, &direct));
}

TEST_F(ProbeTest, HandedOutStringsComeBackOnce) {
    Board& b = open();
    char* text = nullptr;
    // The design's initial label is "hello".
    ASSERT_EQ(b.getRaw("FG_PROBE_LABEL", &text, VALUE_TYPE_STRING_ALLOCATED), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "hello");
    const std::int32_t label = b.id("FG_PROBE_LABEL");
    // Given back from another thread, then again on this one.
    std::int32_t fromThread = 1;
    std::thread([&] {
        fromThread =
            b.fn().Fg_freeParameterStringWithType(b.handle(), label, text, 0, VALUE_TYPE_STRING_ALLOCATED);
    }).join();
    EXPECT_EQ(fromThread, 0);
    // A string given back once, even from another thread, is refused a second time.
    EXPECT_EQ(b.fn().Fg_freeParameterStringWithType(b.handle(), label, text, 0, VALUE_TYPE_STRING_ALLOCATED),
              ERR_INVALID_ARGUMENT);
    EXPECT_EQ(b.lastError(), ERR_INVALID_ARGUMENT);

    // Reads on one thread while another gives back what it read: each string comes back once.
    std::atomic<int> failures{0};
    auto readAndGiveBack = [&] {
        // Both threads read and give back 300 strings each; any failed read or failed free counts
        // as a failure.
        for (int i = 0; i < 300; ++i) {
            char* own = nullptr;
            if (b.getRaw("FG_PROBE_LABEL", &own, VALUE_TYPE_STRING_ALLOCATED) != 0 ||
                b.fn().Fg_freeParameterStringWithType(b.handle(), label, own, 0,
                                                      VALUE_TYPE_STRING_ALLOCATED) != 0) {
                ++failures;
            }
        }
    };
    std::thread other(readAndGiveBack);
    readAndGiveBack();
    other.join();
    EXPECT_EQ(failures.load(), 0);
    // One string left with the wrapper: the sanitizer build reports it if the wrapper leaks it.
    char* kept = nullptr;
    EXPECT_EQ(b.getRaw("FG_PROBE_LABEL", &kept, VALUE_TYPE_STRING_ALLOCATED), 0);
}

TEST_F(ProbeTest, LookUpsByNameIndexAndEvent) {
    Board& b = open();
    const auto& fn = b.fn();
    EXPECT_EQ(fn.Fg_getParameterIdByName(b.handle(), "FG_PROBE_GAIN"), 101);
    EXPECT_EQ(b.lastError(), 0);
    // Name lookup is case-sensitive.
    EXPECT_EQ(fn.Fg_getParameterIdByName(b.handle(), "fg_probe_gain"), ERR_INVALID_ARGUMENT);
    const std::int32_t count = fn.Fg_getNrOfParameter(b.handle());
    ASSERT_EQ(count, 6);
    EXPECT_STREQ(fn.Fg_getParameterName(b.handle(), 0), "FG_PROBE_WIDTH");
    // The direct name comes last, but its id cannot be got by index, and an index equal to the
    // count yields null.
    EXPECT_STREQ(fn.Fg_getParameterName(b.handle(), count - 1), directName);
    EXPECT_EQ(fn.Fg_getParameterId(b.handle(), count - 1), ERR_INVALID_ARGUMENT);
    EXPECT_EQ(fn.Fg_getParameterName(b.handle(), count), nullptr);
    EXPECT_EQ(b.lastError(), ERR_INVALID_ARGUMENT);

    struct EventCase {
        const char* name;
        std::uint64_t mask;
    } events[] = {{"FG_PROBE_FRAME", 1},
                  {"Device1_Process0_Probe_Frame", 1},
                  {"Device1_Process0_Probe_Overflow", 4},
                  {"Device1_Process0_Probe_Other", 0},
                  {"FG_PROBE_MISSING", 0},
                  {nullptr, 0}};
    for (const EventCase& e : events) {
        EXPECT_EQ(fn.Fg_getEventMask(b.handle(), e.name), e.mask) << (e.name ? e.name : "null");
        EXPECT_EQ(b.lastError(), e.mask != 0 ? 0 : ERR_INVALID_ARGUMENT);
    }
    EXPECT_STREQ(fn.Fg_getEventName(b.handle(), 1), "FG_PROBE_FRAME");
    EXPECT_STREQ(fn.Fg_getEventName(b.handle(), 4), "Device1_Process0_Probe_Overflow");
    // No event sits behind mask 2 or 5, so both lookups return null.
    EXPECT_EQ(fn.Fg_getEventName(b.handle(), 2), nullptr);
    EXPECT_EQ(fn.Fg_getEventName(b.handle(), 5), nullptr);
    EXPECT_EQ(b.lastError(), ERR_INVALID_ARGUMENT);
}

TEST_F(ProbeTest, ForwardedCallsKeepTheSdkResultAndItsLastError) {
    Board& b = open();
    // The simulator's forced result and last error come back through the forwarded call unchanged.
    ASSERT_EQ(tavrin5_sim_setCallResult("Fg_getLastPicNumberEx", 17, 0), 0);
    EXPECT_EQ(b.fn().Fg_getLastPicNumberEx(b.handle(), 1, 0), 17);
    EXPECT_EQ(b.lastError(), 0);
    ASSERT_EQ(tavrin5_sim_setCallResult("Fg_getAppletId", -1, -5), 0);
    EXPECT_EQ(b.fn().Fg_getAppletId(b.handle(), 0), -1);
    EXPECT_EQ(b.lastError(), -5);
}

TEST_F(ProbeTest, ParameterInfoAndShading) {
    Board& b = open();
    ParameterInfoNode* top = b.fn().Fg_getParameterInfo(b.handle(), 0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->kind, 0);
    // Only index 0 has a tree, and the probe offers no shading, each call failing with its own
    // code.
    EXPECT_EQ(b.fn().Fg_getParameterInfo(b.handle(), 1), nullptr);
    EXPECT_EQ(b.fn().Fg_AllocShading(b.handle(), 0, 0), nullptr);
    EXPECT_EQ(b.lastError(), ERR_FAILED);
    EXPECT_EQ(b.fn().Shad_WriteActLine(b.handle(), 0, 0), ERR_NOT_IMPLEMENTED);
    EXPECT_EQ(b.lastError(), ERR_NOT_IMPLEMENTED);
}

}  // namespace
