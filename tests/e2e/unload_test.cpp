// The SDK library may unload an applet library at any time, also while the logging dispatcher
// holds the library's callbacks; memory and descriptors stay flat over many cycles.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/error_codes.h"
#include "sim/tavrin5/host.h"
#include "sim/tavrin5/sim_control.h"
#include "support/platform/os.h"
#include "tests/common/travenne_capture.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

using tavrin5::host::AppletLibrary;
using tavrin5::host::Board;

constexpr std::int32_t SKIP_DEFAULTS = 1;

// Heap bytes in use, where the C library tells; 0 elsewhere.
std::size_t heapInUse() {
#if defined(__GLIBC__)
    return mallinfo2().uordblks;
#else
    return 0;
#endif
}

// Open handles of the process on Windows; open descriptors where the system lists them; 0 elsewhere.
std::size_t openDescriptors() {
#if defined(_WIN32)
    DWORD handles = 0;
    return GetProcessHandleCount(GetCurrentProcess(), &handles) ? handles : 0;
#else
    std::error_code error;
    std::size_t count = 0;
    for (std::filesystem::directory_iterator it("/proc/self/fd", error), end; !error && it != end;
         it.increment(error)) {
        ++count;
    }
    return error ? 0 : count;
#endif
}

// One cycle as the SDK library runs it: load, start a board, a call that logs, free, unload.
void cycle(const std::string& path) {
    std::string error;
    std::shared_ptr<AppletLibrary> library = AppletLibrary::open(path, &error);
    ASSERT_NE(library, nullptr) << error;
    std::int32_t code = 0;
    std::unique_ptr<Board> board = Board::open(library, 0, SKIP_DEFAULTS, &code);
    ASSERT_NE(board, nullptr) << code;
    std::int32_t value = 0;
    EXPECT_EQ(board->getRaw(424242, &value, tavrin5::host::VALUE_TYPE_INT32), ERR_INVALID_ARGUMENT);
    EXPECT_EQ(board->close(), 0);
}

// Heap and descriptor growth over 1,000 cycles, after a few that pay for what a process sets up
// once. What the dispatcher and the simulated SDK library keep (captured lines, the journal) is
// cleared between cycles: it is not the applet library's.
struct Growth {
    std::ptrdiff_t heap;
    std::ptrdiff_t descriptors;
};

Growth growthOverCycles(const std::string& path, orbi::test::TravenneCapture* dispatcher) {
    for (int i = 0; i < 10; ++i) cycle(path);
    const std::size_t heapBefore = heapInUse();
    const std::size_t descriptorsBefore = openDescriptors();
    for (int i = 0; i < 1000 && !::testing::Test::HasFailure(); ++i) {
        if (dispatcher != nullptr) dispatcher->clear();
        tavrin5_sim_reset();
        cycle(path);
    }
    return {static_cast<std::ptrdiff_t>(heapInUse() - heapBefore),
            static_cast<std::ptrdiff_t>(openDescriptors() - descriptorsBefore)};
}

constexpr std::ptrdiff_t kHeapSlack = 64 * 1024;

TEST(Unloading, WhileTheDispatcherIsConnectedKeepsItsCallbacksValidAndNothingGrows) {
    orbi::test::TravenneCapture dispatcher;
    const auto connections = dispatcher.function<int (*)()>("travenne_test_connections");
    const auto fireLevelChanged =
        dispatcher.function<int (*)(std::uint32_t, std::uint32_t)>("travenne_test_fire_level_changed");
    dispatcher.capture(true);

    const Growth growth = growthOverCycles(tavrin5::host::libraryBeside("Probelet"), &dispatcher);
    EXPECT_LE(growth.heap, kHeapSlack);
    EXPECT_EQ(growth.descriptors, 0);
    EXPECT_EQ(connections(), 1) << "every load connected a service of its own";
    // The dispatcher calls back into whatever it holds; nothing it holds may be gone.
    EXPECT_EQ(fireLevelChanged(1, 3), connections());
    EXPECT_FALSE(dispatcher.lines().empty());
}

// Without a dispatcher the library really goes, and takes its logging service with it.
TEST(Unloading, WithoutADispatcherLeavesNothingBehind) {
    orbi::os::unsetEnv("ORBIDIR5_32");
    orbi::os::unsetEnv("ORBIDIR5");
    const Growth growth = growthOverCycles(tavrin5::host::libraryBeside("Probelet"), nullptr);
    EXPECT_LE(growth.heap, kHeapSlack);
    EXPECT_EQ(growth.descriptors, 0);
}

}  // namespace
