// A typed get and set through an applet library's exports, against the raw call of the simulated
// SDK (or hardware access) library that it turns into, the two sides interleaved. Probelet covers
// the three id spaces; Velmora an applet parameter whose value is cached (a get answers without
// the SDK library, a set writes one SDK parameter) and one whose setter writes one design parameter;
// Velmora and Tresquin a design register by direct register access.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_pair.h"
#include "bench/opens.h"
#include "bench/raw_board.h"
#include "sim/orbi_hw/orbi_hw.h"
#include "sim/tavrin5/host.h"
#include "sim/tavrin5/tavrin5.h"
#include "support/platform/os.h"

namespace {

using namespace tavrin5::host;

constexpr std::uint32_t probeBoard = 1;
constexpr std::int32_t probeRawBoard = 2;
constexpr std::uint32_t velmoraBoard = 3;
constexpr std::int32_t velmoraRawBoard = 4;
constexpr std::uint32_t tresquinBoard = 5;

struct Boards {
    std::unique_ptr<Board> probe;
    std::unique_ptr<Board> velmora;
    std::unique_ptr<Board> tresquin;
    orbi::bench::RawBoard probeRaw;
    orbi::bench::RawBoard velmoraRaw;
};

// The id of the node of that name among the top-level categories' children, or 0.
std::int32_t idInTree(tavrin5::ParameterInfoNode* node, const std::string& name) {
    for (; node != nullptr; node = node->nextTopLevel) {
        for (std::int32_t i = 0; i < node->value.category.childCount; ++i) {
            const tavrin5::ParameterInfoNode* child = node->value.category.children[i];
            if (child->name != nullptr && name == child->name) return child->id;
        }
    }
    return 0;
}

std::unique_ptr<Board> start(const char* applet, std::uint32_t index) {
    std::int32_t error = 0;
    auto board = Board::open(libraryBeside(orbi::bench::opened(applet)), index, 0, &error);
    if (!board)
        throw std::runtime_error(std::string(applet) + ": Std_entry failed with " + std::to_string(error));
    return board;
}

void mustSucceed(std::int32_t result) {
    if (result != 0) throw std::runtime_error("call failed with " + std::to_string(result));
}

std::int32_t designId(void* sdk, const char* path) {
    const std::int32_t id = Fg_getParameterIdByName(sdk, path);
    if (id < 1) throw std::runtime_error(std::string("no design parameter ") + path);
    return id;
}

// A typed call through an export, or straight to the simulated SDK library.
template <typename T>
orbi::bench::Operation exportGet(Board& b, std::int32_t id, std::int32_t valueType) {
    return [&b, id, valueType] {
        T value{};
        mustSucceed(b.fn().Fg_getParameterWithType(b.handle(), id, &value, 0, valueType));
        benchmark::DoNotOptimize(value);
    };
}
template <typename T>
orbi::bench::Operation exportSet(Board& b, std::int32_t id, T value, std::int32_t valueType) {
    return [&b, id, value, valueType] {
        mustSucceed(b.fn().Fg_setParameterWithType(b.handle(), id, &value, 0, valueType));
    };
}
template <typename T>
orbi::bench::Operation rawGet(void* sdk, std::int32_t id, std::int32_t valueType) {
    return [sdk, id, valueType] {
        T value{};
        mustSucceed(Fg_getParameterWithType(sdk, id, &value, 0, valueType));
        benchmark::DoNotOptimize(value);
    };
}
template <typename T>
orbi::bench::Operation rawSet(void* sdk, std::int32_t id, T value, std::int32_t valueType) {
    return
        [sdk, id, value, valueType] { mustSucceed(Fg_setParameterWithType(sdk, id, &value, 0, valueType)); };
}

struct Pair {
    std::string name;
    orbi::bench::Operation measured;
    orbi::bench::Operation floor;
};

std::vector<Pair> pairs(Boards& s) {
    orbi::os::setEnv("ORBI_ENABLE_DRA", "1");
    s.probe = start("Probelet", probeBoard);
    s.velmora = start("Velmora", velmoraBoard);
    s.tresquin = start("Tresquin", tresquinBoard);
    s.probeRaw = orbi::bench::openRawBoard("Probelet", probeRawBoard);
    s.velmoraRaw = orbi::bench::openRawBoard("Velmora", velmoraRawBoard);

    Board& probe = *s.probe;
    Board& velmora = *s.velmora;
    Board& tresquin = *s.tresquin;
    void* probeSdk = s.probeRaw.sdk;
    void* velmoraSdk = s.velmoraRaw.sdk;
    const std::int32_t width = probe.id("FG_PROBE_WIDTH");
    const std::int32_t reg = probe.id("DRA_ProbeReg32");
    const std::int32_t direct = idInTree(probe.parameterInfo(), "DZOA_Device1_Process0_Probe_Wide");
    const std::int32_t designWidth = designId(probeSdk, "Device1_Process0_Probe_Width");
    const std::int32_t designWide = designId(probeSdk, "Device1_Process0_Probe_Wide");
    const std::int32_t timeout = velmora.id("FG_TIMEOUT");
    const std::int32_t period = velmora.id("FG_IMG_SELECT_PERIOD");
    const std::int32_t designPeriod =
        designId(velmoraSdk, "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor");
    const std::int32_t sdkTimeout = 600;  // the SDK library's own parameter of that id
    // A register both designs have, by its SDK id and its register id.
    const std::int32_t velmoraLed = velmora.id("DRA_LedControl");
    const std::int32_t tresquinLed = tresquin.id("DRA_LedControl");
    const std::uint32_t ledRegister = 12;

    return {
        {"probe/applet/get", exportGet<std::uint32_t>(probe, width, VALUE_TYPE_UINT32),
         rawGet<std::uint32_t>(probeSdk, designWidth, VALUE_TYPE_UINT32)},
        {"probe/applet/set", exportSet(probe, width, std::int32_t{800}, VALUE_TYPE_INT32),
         rawSet(probeSdk, designWidth, std::uint32_t{800}, VALUE_TYPE_UINT32)},
        {"probe/direct/get", exportGet<std::uint64_t>(probe, direct, VALUE_TYPE_UINT64),
         rawGet<std::uint64_t>(probeSdk, designWide, VALUE_TYPE_UINT64)},
        {"probe/direct/set", exportSet(probe, direct, std::uint64_t{42}, VALUE_TYPE_UINT64),
         rawSet(probeSdk, designWide, std::uint64_t{42}, VALUE_TYPE_UINT64)},
        {"probe/register/get", exportGet<std::uint32_t>(probe, reg, VALUE_TYPE_UINT32),
         [] {
             std::uint64_t value = 0;
             mustSucceed(orbi_hw_readRegister(probeBoard, 3, &value));
         }},
        {"probe/register/set", exportSet(probe, reg, std::uint32_t{7}, VALUE_TYPE_UINT32),
         [] { mustSucceed(orbi_hw_writeRegister(probeBoard, 3, 7, 0)); }},
        {"velmora/register/get", exportGet<std::uint32_t>(velmora, velmoraLed, VALUE_TYPE_UINT32),
         [ledRegister] {
             std::uint64_t value = 0;
             mustSucceed(orbi_hw_readRegister(velmoraBoard, ledRegister, &value));
         }},
        {"tresquin/register/get", exportGet<std::uint32_t>(tresquin, tresquinLed, VALUE_TYPE_UINT32),
         [ledRegister] {
             std::uint64_t value = 0;
             mustSucceed(orbi_hw_readRegister(tresquinBoard, ledRegister, &value));
         }},
        // A cached parameter: the get answers from the wrapper, the set also hands it to the SDK
        // library; the floor is the SDK library's own call for the same parameter.
        {"velmora/cached/get", exportGet<std::int32_t>(velmora, timeout, VALUE_TYPE_INT32),
         rawGet<std::uint32_t>(velmoraSdk, sdkTimeout, VALUE_TYPE_UINT32)},
        {"velmora/cached/set", exportSet(velmora, timeout, std::int32_t{5000}, VALUE_TYPE_INT32),
         rawSet(velmoraSdk, sdkTimeout, std::uint32_t{5000}, VALUE_TYPE_UINT32)},
        // A setter with its checks and one design write.
        {"velmora/design/set", exportSet(velmora, period, std::int32_t{4}, VALUE_TYPE_INT32),
         rawSet(velmoraSdk, designPeriod, std::uint32_t{4}, VALUE_TYPE_UINT32)},
    };
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Boards boards;
    const std::vector<Pair> all = pairs(boards);
    for (const Pair& pair : all) orbi::bench::registerPair(pair.name, pair.measured, pair.floor);
    orbi::bench::PairReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nexport / raw call, time per call in blocks of calls (median of 3 interleaved runs):\n");
    for (const Pair& pair : all) {
        std::printf("  %-22s %6.2f  (%.1f ns / %.1f ns, blocks of %.0f)\n", pair.name.c_str(),
                    reporter.median(pair.name, "ratio"), 1000 * reporter.median(pair.name, "measured_us"),
                    1000 * reporter.median(pair.name, "floor_us"), reporter.median(pair.name, "block"));
    }
    boards.probe.reset();
    boards.velmora.reset();
    boards.tresquin.reset();
    orbi::bench::closeRawBoard(boards.probeRaw);
    orbi::bench::closeRawBoard(boards.velmoraRaw);
    benchmark::Shutdown();
    return 0;
}
