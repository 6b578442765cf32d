// Every way an error can leave a handler arrives at the export as its own code.
#include "framework/error_codes.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

// Runs fail and converts whatever it throws through errorCodeOfCurrentException, called inside the
// handler while the exception is current. It returns 0 when nothing is thrown.
std::int32_t codeOf(const std::function<void()>& fail) {
    try {
        fail();
    } catch (...) {
        return errorCodeOfCurrentException();
    }
    return 0;
}

TEST(ErrorCodes, EveryThrowSpellingArrivesAsItsCode) {
    const struct {
        const char* spelling;
        std::function<void()> fail;
        std::int32_t code;
    } cases[] = {
        {"throwError", [] { throwError(ERR_OUT_OF_RANGE); }, ERR_OUT_OF_RANGE},
        {"throwIfFailed", [] { throwIfFailed(-3005); }, -3005},
        {"enumeration", [] { throw ERR_NOT_ALIGNED; }, ERR_NOT_ALIGNED},
        {"int32", [] { throw std::int32_t{ERR_TIMING_CONFLICT}; }, ERR_TIMING_CONFLICT},
        {"bad_alloc", [] { throw std::bad_alloc(); }, ERR_NOT_ENOUGH_MEMORY},
        {"other", [] { throw std::runtime_error("x"); }, ERR_INTERNAL},
        {"success", [] { throwIfFailed(0); }, 0},
    };
    // throwIfFailed(0) must not throw, so the success case yields 0 through the fall-through path.
    for (const auto& c : cases) EXPECT_EQ(c.code, codeOf(c.fail)) << c.spelling;
}

}  // namespace
