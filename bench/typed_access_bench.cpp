// A typed get and set through the applet library's exports, in each id space, against the raw call
// of the simulated SDK (or hardware access) library that it turns into. Prints export/raw ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/bench_ratio.h"
#include "bench/raw_board.h"
#include "sim/orbi_hw/orbi_hw.h"
#include "sim/tavrin5/host.h"
#include "sim/tavrin5/tavrin5.h"
#include "support/platform/os.h"

namespace {

using namespace tavrin5::host;

constexpr std::uint32_t appletBoard = 1;
constexpr std::int32_t sdkBoard = 2;

struct Setup {
    std::unique_ptr<Board> board;
    std::int32_t widthId = 0;   // applet's own parameter
    std::int32_t directId = 0;  // directly exposed design parameter
    std::int32_t registerId = 0;
    orbi::bench::RawBoard raw;
    std::int32_t designWidth = 0;
    std::int32_t designWide = 0;
};

Setup& setup() {
    static Setup s;
    return s;
}

// The id of the node of that name in the applet's parameter-information tree, or 0.
std::int32_t idInTree(tavrin5::ParameterInfoNode* node, const std::string& name) {
    for (; node != nullptr; node = node->nextTopLevel) {
        for (std::int32_t i = 0; i < node->value.category.childCount; ++i) {
            const tavrin5::ParameterInfoNode* child = node->value.category.children[i];
            if (child->name != nullptr && name == child->name) {
                return child->id;
            }
        }
    }
    return 0;
}

void openBoards() {
    Setup& s = setup();
    orbi::os::setEnv("ORBI_ENABLE_DRA", "1");
    std::int32_t error = 0;
    s.board = Board::open(libraryBeside("Probelet"), appletBoard, 0, &error);
    if (!s.board) {
        throw std::runtime_error("Std_entry failed with " + std::to_string(error));
    }
    s.widthId = s.board->id("FG_PROBE_WIDTH");
    s.registerId = s.board->id("DRA_ProbeReg32");
    s.raw = orbi::bench::openRawBoard("Probelet", sdkBoard);
    s.designWidth = Fg_getParameterIdByName(s.raw.sdk, "Device1_Process0_Probe_Width");
    s.designWide = Fg_getParameterIdByName(s.raw.sdk, "Device1_Process0_Probe_Wide");
    s.directId = idInTree(s.board->parameterInfo(), "DZOA_Device1_Process0_Probe_Wide");
}

void closeBoards() {
    Setup& s = setup();
    s.board.reset();
    orbi::bench::closeRawBoard(s.raw);
}

void check(std::int32_t result, benchmark::State& state) {
    if (result != 0) {
        state.SkipWithError(("call failed with " + std::to_string(result)).c_str());
    }
}

enum class Direction { get, set };

// One typed call through the applet library's export. The value starts as the one a set writes.
template <Direction direction, typename T>
void viaExport(benchmark::State& state, std::int32_t Setup::*id, T value, std::int32_t valueType) {
    Setup& s = setup();
    for (auto _ : state) {
        if constexpr (direction == Direction::get) {
            check(s.board->fn().Fg_getParameterWithType(s.board->handle(), s.*id, &value, 0, valueType),
                  state);
        } else {
            check(s.board->fn().Fg_setParameterWithType(s.board->handle(), s.*id, &value, 0, valueType),
                  state);
        }
    }
}

// The raw call of the simulated SDK library that the export turns into.
template <Direction direction, typename T>
void rawSdk(benchmark::State& state, std::int32_t Setup::*designId, T value, std::int32_t valueType) {
    Setup& s = setup();
    for (auto _ : state) {
        if constexpr (direction == Direction::get) {
            check(Fg_getParameterWithType(s.raw.sdk, s.*designId, &value, 0, valueType), state);
        } else {
            check(Fg_setParameterWithType(s.raw.sdk, s.*designId, &value, 0, valueType), state);
        }
    }
}

// Register access turns into a call of the hardware access library instead.
void rawRegisterGet(benchmark::State& state) {
    std::uint64_t value = 0;
    for (auto _ : state) {
        check(orbi_hw_readRegister(appletBoard, 3, &value), state);
    }
}
void rawRegisterSet(benchmark::State& state) {
    for (auto _ : state) {
        check(orbi_hw_writeRegister(appletBoard, 3, 7, 0), state);
    }
}

using Benchmark = std::function<void(benchmark::State&)>;

template <Direction direction, typename T>
Benchmark exportCall(std::int32_t Setup::*id, T value, std::int32_t valueType) {
    return [=](benchmark::State& state) { viaExport<direction>(state, id, value, valueType); };
}

template <Direction direction, typename T>
Benchmark rawCall(std::int32_t Setup::*designId, T value, std::int32_t valueType) {
    return [=](benchmark::State& state) { rawSdk<direction>(state, designId, value, valueType); };
}

constexpr Direction get = Direction::get;
constexpr Direction set = Direction::set;

// Pairs of (export, raw) benchmarks, one per id space and direction.
struct Pair {
    const char* name;
    Benchmark viaExport;
    Benchmark raw;
};

const Pair pairs[] = {
    {"applet/get", exportCall<get>(&Setup::widthId, std::uint32_t{0}, VALUE_TYPE_UINT32),
     rawCall<get>(&Setup::designWidth, std::uint32_t{0}, VALUE_TYPE_UINT32)},
    {"applet/set", exportCall<set>(&Setup::widthId, std::int32_t{800}, VALUE_TYPE_INT32),
     rawCall<set>(&Setup::designWidth, std::uint32_t{800}, VALUE_TYPE_UINT32)},
    {"direct/get", exportCall<get>(&Setup::directId, std::uint64_t{0}, VALUE_TYPE_UINT64),
     rawCall<get>(&Setup::designWide, std::uint64_t{0}, VALUE_TYPE_UINT64)},
    {"direct/set", exportCall<set>(&Setup::directId, std::uint64_t{42}, VALUE_TYPE_UINT64),
     rawCall<set>(&Setup::designWide, std::uint64_t{42}, VALUE_TYPE_UINT64)},
    {"register/get", exportCall<get>(&Setup::registerId, std::uint32_t{0}, VALUE_TYPE_UINT32),
     rawRegisterGet},
    {"register/set", exportCall<set>(&Setup::registerId, std::uint32_t{7}, VALUE_TYPE_UINT32),
     rawRegisterSet},
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    openBoards();
    for (const auto& pair : pairs) {
        benchmark::RegisterBenchmark((std::string("export/") + pair.name).c_str(), pair.viaExport);
        benchmark::RegisterBenchmark((std::string("raw/") + pair.name).c_str(), pair.raw);
    }
    orbi::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nexport / raw, time per call:\n");
    for (const auto& pair : pairs) {
        const std::string name = pair.name;
        if (const auto ratio = reporter.ratio("export/" + name, "raw/" + name)) {
            std::printf("  %-14s %6.2f\n", pair.name, *ratio);
        }
    }
    closeBoards();
    benchmark::Shutdown();
    return 0;
}
