/*
 * Tests the applet wrapper's parameter, event and lookup entry points against a fake SDK and a
 * simulated register bank. The fixture plugs the fake SDK into a TestWrapper and fills its
 * registry with a few names, ids and event masks. Tests can then see where a call went: the applet
 * dispatcher records into wrapper.calls, the SDK route counts in sdkCall(), and register access
 * shows in the orbi_hw_sim access count. Most cases reset these recorders first. They then check
 * the returned code against lastErrorCode(), which most of the calls under test also set.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "framework/error_codes.h"
#include "framework/runtime_imports.h"
#include "framework/value_types.h"
#include "sim/orbi_hw/orbi_hw_sim.h"
#include "support/platform/os.h"
#include "test_wrapper.h"

namespace {

// Shared fixture: IdSpaces and RegisterAccess derive from it, so the registry filled here is the
// starting state of every TEST_F and TEST_P that uses it.
class AppletWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        plugFakeSdk(wrapper);
        ParameterRegistry& r = wrapper.mutableRegistry();
        // Only DMA index 0 gets an entry here; GiveBackRoutes and DmaOperationsAreNotImplemented
        // rely on index 1 being refused.
        r.dmaIndexTable[0] = 0;
        // DRA_Reg's id lies in the range the applet owns when registers are off. The names list
        // holds four entries, although DZOA_Device1_Path has only a direct id. So getNrOfParameter
        // reports 4, while looking up that name or index 3 fails.
        r.sdkParameterIds = {{"FG_WIDTH", 100}, {"FG_HEIGHT", 200}, {"DRA_Reg", 1000007}};
        r.directParameterIds = {{"DZOA_Device1_Path", 2000042}};
        r.sdkParameterNames = {"FG_WIDTH", "FG_HEIGHT", "DRA_Reg", "DZOA_Device1_Path"};
        // Two event names share mask 32, but eventNames maps 32 back to just one of them, so the
        // reverse lookup of 32 has a single answer.
        r.eventMasks = {{"Device1_Process0_Event", 32}, {"FG_START_OF_FRAME_CAM_PORT_0", 32}, {"Other", 1}};
        r.eventNames = {{32, "FG_START_OF_FRAME_CAM_PORT_0"}, {1, "Other"}};
    }

    TestWrapper wrapper;
};

enum class Route { Applet, Sdk };

// One routing expectation: idPassedOn is the id the dispatcher or the SDK must receive. On the SDK
// route it is the caller's id minus 2,000,000, so 2000001 arrives as 1.
struct IdSpaceCase {
    std::int32_t id;
    Route route;
    std::int32_t idPassedOn;
};

class IdSpaces : public AppletWrapperTest, public ::testing::WithParamInterface<IdSpaceCase> {};

// With direct register access off, everything up to 2,000,000 is the applet's own.
TEST_P(IdSpaces, SetAndGetGoWhereTheIdBelongs) {
    const IdSpaceCase c = GetParam();
    std::int32_t value = 5;
    // Each case runs a set and then a get. Both recorders are cleared first, so a call counted in
    // the first pass cannot satisfy the second.
    for (bool set : {true, false}) {
        wrapper.calls.clear();
        sdkCall() = SdkCall{};
        // The DMA index 3 must reach whichever side handles the id unchanged.
        const std::int32_t result = set ? wrapper.setParameterWithType(c.id, &value, 3, VALUE_TYPE_INT32)
                                        : wrapper.getParameterWithType(c.id, &value, 3, VALUE_TYPE_INT32);
        EXPECT_EQ(result, 0);
        if (c.route == Route::Applet) {
            ASSERT_EQ(wrapper.calls.size(), 1u);
            EXPECT_EQ(wrapper.calls[0].set, set);
            EXPECT_EQ(wrapper.calls[0].id, c.idPassedOn);
            EXPECT_EQ(wrapper.calls[0].dmaIndex, 3u);
            EXPECT_EQ(sdkCall().count, 0);
        } else {
            EXPECT_TRUE(wrapper.calls.empty());
            EXPECT_EQ(sdkCall().count, 1);
            EXPECT_EQ(sdkCall().id, c.idPassedOn);
            EXPECT_EQ(sdkCall().dmaIndex, 3u);
            // The SDK must get the caller's own buffer address, so whatever it writes lands in
            // value.
            EXPECT_EQ(sdkCall().value, &value);
        }
    }
}

// The boundary cases pin the split: 2000000 is the last applet id and 2000001 the first SDK id.
// Negative ids stay with the applet. At INT32_MAX the forwarded id is 2147483647 - 2000000 =
// 2145483647.
INSTANTIATE_TEST_SUITE_P(RegistersOff, IdSpaces,
                         ::testing::Values(IdSpaceCase{-5, Route::Applet, -5},
                                           IdSpaceCase{0, Route::Applet, 0},
                                           IdSpaceCase{1000000, Route::Applet, 1000000},
                                           IdSpaceCase{1000001, Route::Applet, 1000001},
                                           IdSpaceCase{1500000, Route::Applet, 1500000},
                                           IdSpaceCase{2000000, Route::Applet, 2000000},
                                           IdSpaceCase{2000001, Route::Sdk, 1},
                                           IdSpaceCase{2147483647, Route::Sdk, 2145483647}));

// 2000010 takes the SDK route; the fake SDK's result comes back unchanged, both as the return
// value and as the stored last error.
TEST_F(AppletWrapperTest, DirectParameterResultIsReturnedAndStored) {
    sdkCall().result = -77;
    std::int32_t value = 1;
    EXPECT_EQ(wrapper.setParameterWithType(2000010, &value, 0, VALUE_TYPE_INT32), -77);
    EXPECT_EQ(wrapper.lastErrorCode(), -77);
}

// With the function-table entry cleared, the direct route has nothing to call, and the wrapper
// answers ERR_INTERNAL.
TEST_F(AppletWrapperTest, DirectParameterWithoutTheSdkFunctionIsAnInternalError) {
    wrapper.functionTable().Fg_getParameterWithType = nullptr;
    std::int32_t value = 1;
    EXPECT_EQ(wrapper.getParameterWithType(2000010, &value, 0, VALUE_TYPE_INT32), ERR_INTERNAL);
}

TEST_F(AppletWrapperTest, NullValueIsRefusedBeforeTheLock) {
    // Another thread could hold the lock; a refused call must not wait for it.
    wrapper.lock().enter();
    // One id from each route. If either call reached the lock, the lock would refuse this thread's
    // second enter, and the result would not be ERR_INVALID_ARGUMENT.
    EXPECT_EQ(wrapper.setParameterWithType(100, nullptr, 0, VALUE_TYPE_INT32), ERR_INVALID_ARGUMENT);
    EXPECT_EQ(wrapper.getParameterWithType(2000001, nullptr, 0, VALUE_TYPE_INT64), ERR_INVALID_ARGUMENT);
    wrapper.lock().leave();
    // The refusal still records its code as the last error.
    EXPECT_EQ(wrapper.lastErrorCode(), ERR_INVALID_ARGUMENT);
    EXPECT_TRUE(wrapper.calls.empty());
    EXPECT_EQ(sdkCall().count, 0);
}

TEST_F(AppletWrapperTest, StringTooLongForAStringParameterIsRefusedInEverySpace) {
    // A string of STRING_PARAMETER_SIZE characters does not fit with its terminator; one character
    // fewer must get past the length check.
    const std::string tooLong(STRING_PARAMETER_SIZE, 'a');
    const std::string longest(STRING_PARAMETER_SIZE - 1, 'a');
    struct Case {
        std::int32_t id;
        bool registers;
        std::int32_t longestResult;
    } cases[] = {
        {100, false, 0},
        {2000003, false, 0},
        // A register takes no string, however short.
        {1000007, true, ERR_INVALID_ARGUMENT},
    };
    // Three spaces are checked: applet id 100, SDK id 2000003, and 1000007 with registers on. In
    // each, the too-long string must be refused before the dispatcher, the SDK or the simulated
    // hardware sees it.
    for (const Case& c : cases) {
        wrapper.enableRegisters(c.registers);
        wrapper.calls.clear();
        sdkCall() = SdkCall{};
        // Resetting the simulator makes the access count checked below belong to this case alone.
        orbi_hw_sim_reset();
        EXPECT_EQ(wrapper.setParameterWithType(c.id, tooLong.c_str(), 0, VALUE_TYPE_STRING), ERR_OUT_OF_RANGE)
            << c.id;
        EXPECT_EQ(wrapper.lastErrorCode(), ERR_OUT_OF_RANGE);
        EXPECT_TRUE(wrapper.calls.empty()) << c.id;
        EXPECT_EQ(sdkCall().count, 0) << c.id;
        EXPECT_EQ(orbi_hw_sim_accessCount(), 0) << c.id;
        EXPECT_EQ(wrapper.setParameterWithType(c.id, longest.c_str(), 0, VALUE_TYPE_STRING), c.longestResult)
            << c.id;
    }
}

// Registers as the runtime lists them: widths and access are learnt at start-up.
class RegisterAccess : public AppletWrapperTest {
protected:
    // Each register line gives a name, an id, a width in bits and an access mode. The cases below
    // use these widths: 8 for id 7, 40 for id 8 and 32 for id 10, with 9 read-only.
    static constexpr char design[] =
        "orbi-design 1\n"
        "register Narrow 7 8 rw\n"
        "register Wide 8 40 rw\n"
        "register ReadOnly 9 16 ro\n"
        "register Word 10 32 rw\n";

    void SetUp() override {
        AppletWrapperTest::SetUp();
        // sizeof design - 1 leaves out the terminating null, so the length passed is that of the
        // text alone.
        void* handle = morvik_openImage(design, sizeof design - 1, 1);
        ASSERT_NE(handle, nullptr);
        wrapper.setBoardAndApplet(0, handle);
        wrapper.enableRegisters(true);
        // The simulator is reset after learning, so whatever accesses learning made do not count
        // in the tests.
        wrapper.learnDesignRegisters();
        orbi_hw_sim_reset();
    }
};

struct RegisterWriteCase {
    const char* what;
    std::int32_t registerId;
    std::int32_t valueType;
    std::uint64_t value;  // the caller's bytes (a double's bits for type 5)
    // Expected both as the return value and as the last error afterwards.
    std::int32_t result;
};

// Copies the double's bytes into an integer with memcpy, which keeps the exact bit pattern without
// breaking aliasing rules.
std::uint64_t bitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST_F(RegisterAccess, WritesOnlyValuesThatFitWritableRegisters) {
    // A value is judged by its bits, not its type: 200 as INT64 fits the 8-bit register. INT32
    // 0xFFFFFFFF is -1, so it is refused as negative. A 4-byte type is refused for the 40-bit
    // register. Non-integer types are refused outright. Register 11 is not in the design.
    const RegisterWriteCase cases[] = {
        {"largest 8-bit", 7, VALUE_TYPE_UINT32, 255, 0},
        {"9 bits into 8", 7, VALUE_TYPE_UINT32, 256, ERR_OUT_OF_RANGE},
        {"17 bits into 8", 7, VALUE_TYPE_UINT32, 74565, ERR_OUT_OF_RANGE},
        {"negative", 7, VALUE_TYPE_INT32, 0xFFFFFFFFu, ERR_OUT_OF_RANGE},
        {"negative 64-bit", 7, VALUE_TYPE_INT64, ~std::uint64_t{0}, ERR_OUT_OF_RANGE},
        {"64-bit value that fits", 7, VALUE_TYPE_INT64, 200, 0},
        {"double", 7, VALUE_TYPE_DOUBLE, bitsOf(1.0), ERR_INVALID_ARGUMENT},
        {"string allocated", 7, VALUE_TYPE_STRING_ALLOCATED, 1, ERR_INVALID_ARGUMENT},
        {"array block", 7, VALUE_TYPE_FIELD_RANGE, 1, ERR_INVALID_ARGUMENT},
        {"largest 40-bit", 8, VALUE_TYPE_UINT64, (std::uint64_t{1} << 40) - 1, 0},
        {"41 bits into 40", 8, VALUE_TYPE_UINT64, std::uint64_t{1} << 40, ERR_OUT_OF_RANGE},
        {"32-bit value for a 40-bit register", 8, VALUE_TYPE_UINT32, 1, ERR_INVALID_ARGUMENT},
        {"read-only", 9, VALUE_TYPE_UINT32, 1, ERR_NOT_AVAILABLE},
        {"not listed", 11, VALUE_TYPE_UINT32, 1, ERR_NOT_AVAILABLE},
        {"whole 32 bits", 10, VALUE_TYPE_UINT32, 0xFFFFFFFFu, 0},
    };
    for (const RegisterWriteCase& c : cases) {
        orbi_hw_sim_reset();
        // The 12345 sentinel shows that a successful write also overwrites the last error, with 0.
        wrapper.setLastError(12345);
        EXPECT_EQ(
            wrapper.setParameterWithType(DIRECT_REGISTER_ID_BASE + c.registerId, &c.value, 0, c.valueType),
            c.result)
            << c.what;
        EXPECT_EQ(wrapper.lastErrorCode(), c.result) << c.what;
        std::uint64_t stored = 0;
        // After the reset, a peek succeeds only if this case wrote the register, so a refused
        // write must leave nothing readable.
        const bool written = orbi_hw_sim_peek(0, static_cast<std::uint32_t>(c.registerId), &stored) == 0;
        EXPECT_EQ(written, c.result == 0) << c.what;
        if (written) {
            // scalarValueWidth gives the type's width in bytes. For a 4-byte type only the low 32
            // bits of c.value are expected in the register.
            const std::uint64_t expected =
                scalarValueWidth(c.valueType) == 4 ? c.value & 0xFFFFFFFFu : c.value;
            EXPECT_EQ(stored, expected) << c.what;
        }
    }
    // No register access falls back to the applet dispatcher.
    EXPECT_TRUE(wrapper.calls.empty());
}

TEST_F(RegisterAccess, ReadsFillAsManyBytesAsTheRegisterHoldsIntoIntegersOnly) {
    // Both registers are preloaded through the simulator, bypassing the wrapper.
    ASSERT_EQ(orbi_hw_sim_poke(0, 8, 0xAB12345678u), 0);
    ASSERT_EQ(orbi_hw_sim_poke(0, 7, 0x5Au), 0);
    std::uint64_t wide = 0;
    EXPECT_EQ(wrapper.getParameterWithType(DIRECT_REGISTER_ID_BASE + 8, &wide, 0, VALUE_TYPE_UINT64), 0);
    EXPECT_EQ(wide, 0xAB12345678u);

    // Starting from all ones exposes exactly which bytes the read writes and which it leaves
    // alone.
    std::uint64_t narrow = ~std::uint64_t{0};
    EXPECT_EQ(wrapper.getParameterWithType(DIRECT_REGISTER_ID_BASE + 7, &narrow, 0, VALUE_TYPE_UINT64), 0);
    EXPECT_EQ(narrow, 0xFFFFFFFF0000005Au) << "four bytes for a register of up to 32 bits";

    const double untouched = 2.5;
    double value = untouched;
    // The double read and the 4-byte read of a 40-bit register must both be refused before any
    // hardware access, and the double must keep its value.
    const std::int32_t accesses = orbi_hw_sim_accessCount();
    EXPECT_EQ(wrapper.getParameterWithType(DIRECT_REGISTER_ID_BASE + 7, &value, 0, VALUE_TYPE_DOUBLE),
              ERR_INVALID_ARGUMENT);
    EXPECT_EQ(value, untouched);
    std::uint32_t small = 0;
    EXPECT_EQ(wrapper.getParameterWithType(DIRECT_REGISTER_ID_BASE + 8, &small, 0, VALUE_TYPE_UINT32),
              ERR_INVALID_ARGUMENT);
    EXPECT_EQ(orbi_hw_sim_accessCount(), accesses);
}

struct ThrownCase {
    const char* what;
    std::function<void()> raise;
    std::int32_t code;
};

// The onDispatch hook throws from inside the dispatcher, on both set and get. An int32 becomes
// that code, bad_alloc becomes ERR_NOT_ENOUGH_MEMORY, and any other exception becomes
// ERR_INTERNAL. A clean dispatch gives 0.
TEST_F(AppletWrapperTest, WhatTheDispatcherThrowsBecomesResultAndLastError) {
    const ThrownCase cases[] = {
        {"code", [] { throw std::int32_t{-6000}; }, -6000},
        {"bad_alloc", [] { throw std::bad_alloc(); }, ERR_NOT_ENOUGH_MEMORY},
        {"runtime_error", [] { throw std::runtime_error("x"); }, ERR_INTERNAL},
        {"nothing", [] {}, 0},
    };
    for (const ThrownCase& c : cases) {
        wrapper.onDispatch = [&](std::int32_t, void*) { c.raise(); };
        std::int32_t value = 0;
        // The sentinel proves that even a clean dispatch stores its 0 as the last error.
        wrapper.setLastError(12345);
        EXPECT_EQ(wrapper.setParameterWithType(100, &value, 0, VALUE_TYPE_INT32), c.code) << c.what;
        EXPECT_EQ(wrapper.lastErrorCode(), c.code) << c.what;
        EXPECT_EQ(wrapper.getParameterWithType(100, &value, 0, VALUE_TYPE_INT32), c.code) << c.what;
    }
}

TEST_F(AppletWrapperTest, LockIsFreeAgainAfterAFailedCall) {
    // A code thrown on the applet route must still release the lock on the way out.
    wrapper.onDispatch = [](std::int32_t, void*) { throw std::int32_t{-2070}; };
    std::int32_t value = 0;
    EXPECT_EQ(wrapper.getParameterWithType(100, &value, 0, VALUE_TYPE_INT32), -2070);
    // The lock refuses a second enter by a holder, so this fails if the failed call kept it.
    EXPECT_NO_THROW(wrapper.lock().enter());
    wrapper.lock().leave();
}

TEST_F(AppletWrapperTest, HandedOutStringGivenBackOnceThenRefused) {
    char* text = nullptr;
    // handOut gives the caller a copy that the wrapper tracks. It can be given back once without
    // touching the last error (the -1 survives); after that the same pointer is unknown and
    // refused.
    wrapper.handOut("hello", &text);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "hello");
    wrapper.setLastError(-1);
    EXPECT_EQ(wrapper.freeParameterStringWithType(100, text, 0, VALUE_TYPE_STRING_ALLOCATED), 0);
    EXPECT_EQ(wrapper.lastErrorCode(), -1);
    EXPECT_EQ(wrapper.freeParameterStringWithType(100, text, 0, VALUE_TYPE_STRING_ALLOCATED),
              ERR_INVALID_ARGUMENT);
    EXPECT_EQ(wrapper.lastErrorCode(), ERR_INVALID_ARGUMENT);
    EXPECT_EQ(wrapper.freeParameterStringWithType(100, nullptr, 0, VALUE_TYPE_STRING_ALLOCATED),
              ERR_INVALID_ARGUMENT);
}

TEST_F(AppletWrapperTest, GiveBackRoutes) {
    // A string the wrapper never handed out, so only the SDK routes may accept it.
    char foreign[] = "sdk";
    struct Case {
        std::int32_t id;
        std::uint32_t dmaIndex;
        std::int32_t result;
        int sdkCalls;
        std::int32_t sdkId;
        std::int32_t lastError;  // 99: unchanged
    } cases[] = {
        {3050, 0, 0, 1, 3050, 99},  // the SDK library's own parameter
        {5210, 0, 0, 1, 5210, 99},
        {3050, 1, ERR_INVALID_ARGUMENT, 0, 0, ERR_INVALID_ARGUMENT},  // no such DMA index
        {2000005, 9, -3, 1, 5, -3},                                   // directly exposed, result stored
        {100, 0, ERR_INVALID_ARGUMENT, 0, 0, ERR_INVALID_ARGUMENT},   // never handed out
        {100, 0x80000000u, ERR_INVALID_ARGUMENT, 0, 0, ERR_INVALID_ARGUMENT},
    };
    for (const Case& c : cases) {
        sdkCall() = SdkCall{};
        // Only the direct case (2000005) gets a failing SDK result, which shows that its result is
        // stored as the last error. 3050 and 5210 reach the SDK under their own ids, succeed and
        // leave 99 in place. 2000005 arrives as 5, and with DMA index 9.
        sdkCall().result = c.id > 2000000 ? -3 : 0;
        wrapper.setLastError(99);
        EXPECT_EQ(wrapper.freeParameterStringWithType(c.id, foreign, c.dmaIndex, 22), c.result) << c.id;
        EXPECT_EQ(sdkCall().count, c.sdkCalls) << c.id;
        if (c.sdkCalls != 0) {
            EXPECT_EQ(sdkCall().id, c.sdkId);
            EXPECT_EQ(sdkCall().value, foreign);
        }
        EXPECT_EQ(wrapper.lastErrorCode(), c.lastError) << c.id;
    }
}

// Name lookups are exact and case-sensitive, and a name with only a direct id is not found. Each
// failure returns -2070 and stores it; each success stores 0.
TEST_F(AppletWrapperTest, ParameterLookUps) {
    struct NameCase {
        const char* name;
        std::int32_t id;
    } names[] = {{"FG_WIDTH", 100},   {"FG_HEIGHT", 200},           {"DRA_Reg", 1000007},
                 {"fg_width", -2070}, {"DZOA_Device1_Path", -2070}, {"", -2070},
                 {nullptr, -2070},    {"FG_WIDTH ", -2070}};
    for (const NameCase& c : names) {
        wrapper.setLastError(1);
        EXPECT_EQ(wrapper.getParameterIdByName(c.name), c.id) << (c.name ? c.name : "null");
        EXPECT_EQ(wrapper.lastErrorCode(), c.id < 0 ? c.id : 0);
    }

    // Index 3 has a name but no id, matching the failed name lookup above. Indices 4 and -1 are
    // outside the four names.
    struct IndexCase {
        std::int32_t index;
        const char* name;
        std::int32_t id;
    } indices[] = {{0, "FG_WIDTH", 100},
                   {2, "DRA_Reg", 1000007},
                   {3, "DZOA_Device1_Path", -2070},
                   {4, nullptr, -2070},
                   {-1, nullptr, -2070}};
    for (const IndexCase& c : indices) {
        const char* name = wrapper.getParameterName(c.index);
        if (c.name == nullptr) {
            EXPECT_EQ(name, nullptr) << c.index;
            EXPECT_EQ(wrapper.lastErrorCode(), ERR_INVALID_ARGUMENT);
        } else {
            EXPECT_STREQ(name, c.name) << c.index;
            EXPECT_EQ(wrapper.lastErrorCode(), 0);
        }
        EXPECT_EQ(wrapper.getParameterId(c.index), c.id) << c.index;
        EXPECT_EQ(wrapper.lastErrorCode(), c.id < 0 ? c.id : 0);
    }

    // The count is the four names, and asking for it leaves the last error alone.
    wrapper.setLastError(77);
    EXPECT_EQ(wrapper.getNrOfParameter(), 4);
    EXPECT_EQ(wrapper.lastErrorCode(), 77);
}

// Masks are found only by exact name, and 0 means not found. The reverse lookup needs an exact
// mask, so 33 (32 plus 1) and 2 have no name.
TEST_F(AppletWrapperTest, EventLookUps) {
    struct MaskCase {
        const char* name;
        std::uint64_t mask;
    } masks[] = {{"Device1_Process0_Event", 32},
                 {"FG_START_OF_FRAME_CAM_PORT_0", 32},
                 {"Other", 1},
                 {"other", 0},
                 {nullptr, 0}};
    for (const MaskCase& c : masks) {
        wrapper.setLastError(1);
        EXPECT_EQ(wrapper.getEventMask(c.name), c.mask);
        EXPECT_EQ(wrapper.lastErrorCode(), c.mask != 0 ? 0 : ERR_INVALID_ARGUMENT);
    }
    struct NameCase {
        std::uint64_t mask;
        const char* name;
    } names[] = {
        {32, "FG_START_OF_FRAME_CAM_PORT_0"}, {1, "Other"}, {0, nullptr}, {33, nullptr}, {2, nullptr}};
    for (const NameCase& c : names) {
        const char* name = wrapper.getEventName(c.mask);
        if (c.name == nullptr) {
            EXPECT_EQ(name, nullptr) << c.mask;
            EXPECT_EQ(wrapper.lastErrorCode(), ERR_INVALID_ARGUMENT);
        } else {
            EXPECT_STREQ(name, c.name);
            EXPECT_EQ(wrapper.lastErrorCode(), 0);
        }
    }
}

// These operations report by throwing ERR_NOT_IMPLEMENTED as an int32 rather than returning it.
// processOfDmaIndex gives 0 for index 0 and throws for index 1.
TEST_F(AppletWrapperTest, DmaOperationsAreNotImplemented) {
    const std::function<void()> calls[] = {
        [&] { wrapper.processChannelToDma(0); },
        [&] { wrapper.mapDmaToFormat(0); },
        [&] { wrapper.setDmaAlignment(0, 4); },
        [&] { wrapper.getDmaAlignment(0); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "a DMA operation returned";
        } catch (std::int32_t code) {
            EXPECT_EQ(code, ERR_NOT_IMPLEMENTED);
        }
    }
    EXPECT_EQ(wrapper.processOfDmaIndex(0), 0);
    EXPECT_THROW(wrapper.processOfDmaIndex(1), std::int32_t);
}

// Shading calls return a null handle or ERR_NOT_IMPLEMENTED instead of throwing.
TEST_F(AppletWrapperTest, ShadingIsNotAvailable) {
    EXPECT_EQ(wrapper.allocShading(1, 2), nullptr);
    EXPECT_EQ(wrapper.getMaxLine(0), ERR_NOT_IMPLEMENTED);
    EXPECT_EQ(wrapper.setSubValueLine(1, 2, 3, 0.5f), ERR_NOT_IMPLEMENTED);
}

// With no board handle, each SDK query is answered without the SDK: ERR_NOT_AVAILABLE, null info,
// and ERR_INTERNAL for a name lookup, which designIdFound reads as not found. None of them changes
// the last error.
TEST(WrapperBase, WithoutABoardTheSdkIsNotAsked) {
    TestWrapper wrapper;
    EXPECT_EQ(wrapper.sdkGetLastErrorNumber(), ERR_NOT_AVAILABLE);
    EXPECT_EQ(wrapper.freeSdkHandle(), 0);
    EXPECT_EQ(wrapper.sdkGetParameterInfo(), nullptr);
    EXPECT_EQ(wrapper.sdkGetParameterIdByName("Device1_Path"), ERR_INTERNAL);
    EXPECT_FALSE(designIdFound(wrapper.sdkGetParameterIdByName("Device1_Path")));
    EXPECT_EQ(wrapper.getParameterInfo(0), nullptr);
    EXPECT_EQ(wrapper.lastErrorCode(), 0);
}

// Only yes, true, on and 1 switch on, in any letter case. A trailing space, other words or
// numbers, the empty value and an unset variable all leave it off.
TEST(EnvironmentSwitch, OnlyTheFourWordsInAnyCaseSwitchOn) {
    const char* variable = "ORBI_TEST_SWITCH";
    struct Case {
        const char* value;
        bool on;
    } cases[] = {{"YES", true},   {"True", true}, {"oN", true},      {"1", true},
                 {"yes ", false}, {"2", false},   {"enable", false}, {"", false}};
    for (const Case& c : cases) {
        orbi::os::setEnv(variable, c.value);
        EXPECT_EQ(environmentSwitchOn(variable), c.on) << "'" << c.value << "'";
    }
    orbi::os::unsetEnv(variable);
    EXPECT_FALSE(environmentSwitchOn(variable));
}

// A non-zero argument is stored and returned, while 0 or null only reads the stored value back: 3
// survives a later 0, and 5 replaces it.
TEST(WrapperBase, RememberedInitialisationKeepsNonZeroValues) {
    int marker = 0;
    rememberedBoardIndex(3);
    rememberedAppletHandle(&marker);
    EXPECT_EQ(rememberedBoardIndex(0), 3);
    EXPECT_EQ(rememberedAppletHandle(nullptr), &marker);
    EXPECT_EQ(rememberedBoardIndex(5), 5);
    EXPECT_EQ(rememberedBoardIndex(0), 5);
}

}  // namespace
