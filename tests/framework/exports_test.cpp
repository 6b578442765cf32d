/*
 * Tests the C exports that take an FgSdkRecord and pass the work on to its wrapper. A table of
 * thirty exports checks that a null record, and a record with no wrapper, each give that export's
 * bad-handle result. The ExportsTest fixture owns a heap TestWrapper with the fake SDK plugged in
 * and points the record at it. Other tests cover forwarding without a board handle, last errors,
 * lock nesting, clearing of 64-bit reads, memory exhaustion in lookups and deletion through
 * Fg_FreeGrabber.
 */
#include "framework/exports.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <new>
#include <string>

#include "framework/error_codes.h"
#include "framework/value_types.h"
#include "test_wrapper.h"

namespace {

// Every export that takes the board record, called with that record; the result as a number
// (pointers as 0 or 1) so that one table covers all.
struct ExportCase {
    const char* name;
    std::function<std::int64_t(FgSdkRecord*)> call;
    // Expected result for a missing record or wrapper: ERR_INVALID_HANDLE, or 0 for exports that
    // return a mask or a pointer.
    std::int64_t badHandle;
};

// Lets exports that return pointers share the int64 result column: null becomes 0, anything else
// 1.
std::int64_t asNumber(const void* pointer) {
    return pointer != nullptr ? 1 : 0;
}

// clang-format off
const ExportCase exportCases[] = {
    {"Fg_AcquireEx", [](FgSdkRecord* h) { return Fg_AcquireEx(h, 0, 0, 0, 0); }, ERR_INVALID_HANDLE},
    {"Fg_AllocShading", [](FgSdkRecord* h) { return asNumber(Fg_AllocShading(h, 0, 0)); }, 0},
    {"Fg_FreeGrabber", [](FgSdkRecord* h) { return Fg_FreeGrabber(h); }, ERR_INVALID_HANDLE},
    {"Fg_FreeShading", [](FgSdkRecord* h) { return Fg_FreeShading(h, nullptr); }, ERR_INVALID_HANDLE},
    {"Fg_freeParameterStringWithType",
     [](FgSdkRecord* h) { return Fg_freeParameterStringWithType(h, 1, nullptr, 0, 22); }, ERR_INVALID_HANDLE},
    {"Fg_getAppletId", [](FgSdkRecord* h) { return Fg_getAppletId(h, 0); }, ERR_INVALID_HANDLE},
    {"Fg_getEventMask", [](FgSdkRecord* h) { return static_cast<std::int64_t>(Fg_getEventMask(h, "x")); }, 0},
    {"Fg_getEventName", [](FgSdkRecord* h) { return asNumber(Fg_getEventName(h, 1)); }, 0},
    {"Fg_getLastErrorNumber", [](FgSdkRecord* h) { return Fg_getLastErrorNumber(h); }, ERR_INVALID_HANDLE},
    {"Fg_getLastPicNumberBlockingEx", [](FgSdkRecord* h) { return Fg_getLastPicNumberBlockingEx(h, 0, 0, 0, 0); },
     ERR_INVALID_HANDLE},
    {"Fg_getLastPicNumberEx", [](FgSdkRecord* h) { return Fg_getLastPicNumberEx(h, 0, 0); }, ERR_INVALID_HANDLE},
    {"Fg_getNrOfParameter", [](FgSdkRecord* h) { return Fg_getNrOfParameter(h); }, ERR_INVALID_HANDLE},
    {"Fg_getParameterId", [](FgSdkRecord* h) { return Fg_getParameterId(h, 0); }, ERR_INVALID_HANDLE},
    {"Fg_getParameterIdByName", [](FgSdkRecord* h) { return Fg_getParameterIdByName(h, "FG_WIDTH"); },
     ERR_INVALID_HANDLE},
    {"Fg_getParameterInfo", [](FgSdkRecord* h) { return asNumber(Fg_getParameterInfo(h, 0)); }, 0},
    {"Fg_getParameterInfoXML",
     [](FgSdkRecord* h) {
         std::uint32_t size = 0;
         return Fg_getParameterInfoXML(h, 0, nullptr, &size);
     },
     ERR_INVALID_HANDLE},
    {"Fg_getParameterName", [](FgSdkRecord* h) { return asNumber(Fg_getParameterName(h, 0)); }, 0},
    {"Fg_getParameterWithType",
     [](FgSdkRecord* h) {
         std::int32_t v = 0;
         return Fg_getParameterWithType(h, 100, &v, 0, 1);
     },
     ERR_INVALID_HANDLE},
    {"Fg_getStatusEx", [](FgSdkRecord* h) { return Fg_getStatusEx(h, 0, 0, 0, 0); }, ERR_INVALID_HANDLE},
    {"Fg_loadConfig", [](FgSdkRecord* h) { return Fg_loadConfig(h, "x.tcf"); }, ERR_INVALID_HANDLE},
    {"Fg_saveConfig", [](FgSdkRecord* h) { return Fg_saveConfig(h, "x.tcf"); }, ERR_INVALID_HANDLE},
    {"Fg_setParameterWithType",
     [](FgSdkRecord* h) {
         std::int32_t v = 0;
         return Fg_setParameterWithType(h, 100, &v, 0, 1);
     },
     ERR_INVALID_HANDLE},
    {"Fg_stopAcquireEx", [](FgSdkRecord* h) { return Fg_stopAcquireEx(h, 0, 0, 0); }, ERR_INVALID_HANDLE},
    {"Shad_FreeAccess", [](FgSdkRecord* h) { return Shad_FreeAccess(h, 0); }, ERR_INVALID_HANDLE},
    {"Shad_GetAccess", [](FgSdkRecord* h) { return Shad_GetAccess(h, 0); }, ERR_INVALID_HANDLE},
    {"Shad_GetMaxLine", [](FgSdkRecord* h) { return Shad_GetMaxLine(h, 0); }, ERR_INVALID_HANDLE},
    {"Shad_SetFixedPatternNoiseLine", [](FgSdkRecord* h) { return Shad_SetFixedPatternNoiseLine(h, 0, 0, 0, 0); },
     ERR_INVALID_HANDLE},
    {"Shad_SetMultValueLine", [](FgSdkRecord* h) { return Shad_SetMultValueLine(h, 0, 0, 0, 1.0f); },
     ERR_INVALID_HANDLE},
    {"Shad_SetSubValueLine", [](FgSdkRecord* h) { return Shad_SetSubValueLine(h, 0, 0, 0, 1.0f); },
     ERR_INVALID_HANDLE},
    {"Shad_WriteActLine", [](FgSdkRecord* h) { return Shad_WriteActLine(h, 0, 0); }, ERR_INVALID_HANDLE},
};
// clang-format on

TEST(Exports, BadHandleGivesTheBadHandleResult) {
    // The count makes an export dropped from the table show up as a failure.
    EXPECT_EQ(sizeof exportCases / sizeof exportCases[0], 30u);
    for (const ExportCase& c : exportCases) {
        EXPECT_EQ(c.call(nullptr), c.badHandle) << c.name << " with a null record";
        // A record whose wrapper is null; the export must leave it that way.
        FgSdkRecord emptyRecord{nullptr};
        EXPECT_EQ(c.call(&emptyRecord), c.badHandle) << c.name << " with a null wrapper";
        EXPECT_EQ(emptyRecord.wrapper, nullptr);
    }
}

class ExportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        wrapper = new TestWrapper;
        // The wrapper reports its destruction through this flag, which
        // FreeGrabberWithoutABoardHandleDeletesTheWrapper checks.
        wrapper->destroyed = &destroyed;
        plugFakeSdk(*wrapper);
        wrapper->mutableRegistry().dmaIndexTable[0] = 0;
        record.wrapper = wrapper;
    }
    void TearDown() override {
        // Fg_FreeGrabber clears record.wrapper when it deletes the wrapper, so deleting here only
        // while it is set avoids freeing it twice.
        if (record.wrapper != nullptr) {
            delete wrapper;
        }
    }

    bool destroyed = false;
    TestWrapper* wrapper = nullptr;
    FgSdkRecord record{nullptr};
};

// The fixture sets no board handle, so each export that forwards to the SDK must fail with
// ERR_NOT_AVAILABLE and store it.
TEST_F(ExportsTest, ForwardingWithoutABoardHandleIsNotAvailable) {
    const std::function<std::int32_t()> forwarded[] = {
        [&] { return Fg_getAppletId(&record, 1); },
        [&] { return Fg_getStatusEx(&record, 1, 2, 3, 4); },
        [&] { return Fg_AcquireEx(&record, 1, 2, 3, 4); },
        [&] { return Fg_stopAcquireEx(&record, 1, 2, 3); },
        [&] { return Fg_getLastPicNumberEx(&record, 1, 2); },
        [&] { return Fg_getLastPicNumberBlockingEx(&record, 1, 2, 3, 4); },
    };
    for (const auto& call : forwarded) {
        wrapper->setLastError(0);
        EXPECT_EQ(call(), ERR_NOT_AVAILABLE);
        EXPECT_EQ(Fg_getLastErrorNumber(&record), ERR_NOT_AVAILABLE);
    }
}

// Fg_AllocShading stores ERR_FAILED, while the Shad_ and free calls store ERR_NOT_IMPLEMENTED.
TEST_F(ExportsTest, ShadingResultsAndLastErrors) {
    EXPECT_EQ(Fg_AllocShading(&record, 1, 2), nullptr);
    EXPECT_EQ(Fg_getLastErrorNumber(&record), ERR_FAILED);
    EXPECT_EQ(Shad_GetMaxLine(&record, 0), ERR_NOT_IMPLEMENTED);
    EXPECT_EQ(Fg_getLastErrorNumber(&record), ERR_NOT_IMPLEMENTED);
    // Clearing first shows that Fg_FreeShading sets the error itself, rather than it being left
    // over from the call before.
    wrapper->setLastError(0);
    EXPECT_EQ(Fg_FreeShading(&record, nullptr), ERR_NOT_IMPLEMENTED);
    EXPECT_EQ(Fg_getLastErrorNumber(&record), ERR_NOT_IMPLEMENTED);
}

// A give-back naming another type is refused with ERR_INVALID_COMBINATION. The last error keeps -5
// and the string stays handed out until it is freed with VALUE_TYPE_STRING_ALLOCATED.
TEST_F(ExportsTest, GiveBackOfAnotherTypeIsRefusedWithoutTouchingTheLastError) {
    char* text = nullptr;
    wrapper->handOut("abc", &text);
    wrapper->setLastError(-5);
    EXPECT_EQ(Fg_freeParameterStringWithType(&record, 100, text, 0, VALUE_TYPE_STRING),
              ERR_INVALID_COMBINATION);
    EXPECT_EQ(Fg_getLastErrorNumber(&record), -5);
    EXPECT_EQ(wrapper->handedOutStringCount(), 1u);
    EXPECT_EQ(Fg_freeParameterStringWithType(&record, 100, text, 0, VALUE_TYPE_STRING_ALLOCATED), 0);
    EXPECT_EQ(wrapper->handedOutStringCount(), 0u);
}

TEST_F(ExportsTest, SixtyFourBitReadStartsFromZero) {
    // The dispatcher fills 4 bytes only; the export cleared all 8 first.
    wrapper->onDispatch = [](std::int32_t, void* value) {
        const std::uint32_t low = 0x12345678u;
        std::memcpy(value, &low, 4);
    };
    // Both 64-bit types must start from zero; the all-ones value shows any byte that was not
    // cleared.
    for (std::int32_t type : {VALUE_TYPE_INT64, VALUE_TYPE_UINT64}) {
        std::uint64_t value = ~std::uint64_t{0};
        EXPECT_EQ(Fg_getParameterWithType(&record, 100, &value, 0, type), 0);
        EXPECT_EQ(value, 0x12345678u);
    }
    // A null buffer is refused with ERR_INVALID_ARGUMENT, which is also stored.
    EXPECT_EQ(Fg_getParameterWithType(&record, 100, nullptr, 0, VALUE_TYPE_INT64), ERR_INVALID_ARGUMENT);
    EXPECT_EQ(Fg_getLastErrorNumber(&record), ERR_INVALID_ARGUMENT);
}

TEST_F(ExportsTest, NestedCallOnOneWrapperIsRefused) {
    std::int32_t value = 0;
    // A get started from inside a get of the same wrapper: the lock refuses it with ERR_INTERNAL.
    std::int32_t inner = 12345;
    // Only id 100 starts the inner call, so the outer call is the one dispatch expected in calls.
    wrapper->onDispatch = [&](std::int32_t id, void*) {
        if (id == 100) {
            inner = Fg_getParameterWithType(&record, 101, &value, 0, VALUE_TYPE_INT32);
            EXPECT_EQ(Fg_getLastErrorNumber(&record), ERR_INTERNAL);
        }
    };
    EXPECT_EQ(Fg_getParameterWithType(&record, 100, &value, 0, VALUE_TYPE_INT32), 0);
    EXPECT_EQ(inner, ERR_INTERNAL);
    ASSERT_EQ(wrapper->calls.size(), 1u) << "the refused call reached the dispatcher";
    // The outer call released the lock: a later call goes through.
    wrapper->onDispatch = nullptr;
    EXPECT_EQ(Fg_setParameterWithType(&record, 100, &value, 0, VALUE_TYPE_INT32), 0);
}

// Each lookup runs once normally, to show its failure value differs from its usual result. It then
// runs with onLookUp throwing bad_alloc, where it must return that failure value and store
// ERR_NOT_ENOUGH_MEMORY.
TEST_F(ExportsTest, ExhaustedMemoryInALookUpIsItsFailureResult) {
    // Registering Event in both directions lets the normal lookups succeed.
    wrapper->mutableRegistry().eventMasks["Event"] = 32;
    wrapper->mutableRegistry().eventNames[32] = "Event";
    struct Case {
        const char* name;
        std::function<std::int64_t()> call;
        std::int64_t failed;
    };
    const Case cases[] = {
        {"Fg_getParameterInfoXML",
         [&] {
             std::uint32_t size = 0;
             return Fg_getParameterInfoXML(&record, 0, nullptr, &size);
         },
         ERR_NOT_ENOUGH_MEMORY},
        {"Fg_getEventName", [&] { return asNumber(Fg_getEventName(&record, 32)); }, 0},
        {"Fg_getEventMask", [&] { return static_cast<std::int64_t>(Fg_getEventMask(&record, "Event")); }, 0},
    };
    for (const Case& c : cases) {
        wrapper->onLookUp = nullptr;
        EXPECT_NE(c.call(), c.failed) << c.name << " fails even with memory";
        wrapper->onLookUp = [] { throw std::bad_alloc(); };
        EXPECT_EQ(c.call(), c.failed) << c.name;
        EXPECT_EQ(Fg_getLastErrorNumber(&record), ERR_NOT_ENOUGH_MEMORY) << c.name;
    }
}

TEST_F(ExportsTest, ParameterInfoOnlyWithTheSdkFunctionAndABoardHandle) {
    // The wrapper itself finds the category, but the export returns null with no board handle set,
    // and leaves the stored -7 alone.
    ParameterInfoNode* category = wrapper->parameterInfoTable().addCategory(0, nullptr, "Top");
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(wrapper->getParameterInfo(0), category);
    wrapper->setLastError(-7);
    EXPECT_EQ(Fg_getParameterInfo(&record, 0), nullptr);
    EXPECT_EQ(Fg_getLastErrorNumber(&record), -7);
}

TEST_F(ExportsTest, FreeGrabberWithoutABoardHandleDeletesTheWrapper) {
    // With no board handle the wrapper is deleted and the record cleared, so a second call finds
    // no wrapper and stores ERR_INVALID_HANDLE.
    EXPECT_EQ(Fg_FreeGrabber(&record), 0);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(record.wrapper, nullptr);
    EXPECT_EQ(Fg_FreeGrabber(&record), ERR_INVALID_HANDLE);
    EXPECT_EQ(Fg_getLastErrorNumber(&record), ERR_INVALID_HANDLE);
}

}  // namespace
