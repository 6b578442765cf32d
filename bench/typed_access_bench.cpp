// A typed get and set through the applet library's exports, in each id space, against the raw call
// of the simulated SDK (or hardware access) library that it turns into. Prints export/raw ratios.
#include "sim/morvik/morvik.h"
#include "sim/orbi_hw/orbi_hw.h"
#include "sim/tavrin5/host.h"
#include "sim/tavrin5/tavrin5.h"
#include "support/platform/os.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace tavrin5::host;

constexpr std::uint32_t appletBoard = 1;
constexpr std::int32_t sdkBoard = 2;

struct Setup {
    std::unique_ptr<Board> board;
    std::int32_t widthId = 0;   // applet's own parameter
    std::int32_t directId = 0;  // directly exposed design parameter
    std::int32_t registerId = 0;
    void* runtime = nullptr;
    void* sdk = nullptr;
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
    std::ifstream hap("Probelet.hap", std::ios::binary);
    const std::string design((std::istreambuf_iterator<char>(hap)), std::istreambuf_iterator<char>());
    s.runtime = morvik_openImage(design.data(), static_cast<std::uint32_t>(design.size()), 1);
    s.sdk = Fg_InitHandle("Probelet.hap", sdkBoard, s.runtime);
    if (s.sdk == nullptr) {
        throw std::runtime_error("raw board did not open");
    }
    s.designWidth = Fg_getParameterIdByName(s.sdk, "Device1_Process0_Probe_Width");
    s.designWide = Fg_getParameterIdByName(s.sdk, "Device1_Process0_Probe_Wide");
    s.directId = idInTree(s.board->parameterInfo(), "DZOA_Device1_Process0_Probe_Wide");
}

void closeBoards() {
    Setup& s = setup();
    s.board.reset();
    Fg_FreeGrabber(s.sdk);
    morvik_release(s.runtime);
}

void check(std::int32_t result, benchmark::State& state) {
    if (result != 0) {
        state.SkipWithError(("call failed with " + std::to_string(result)).c_str());
    }
}

void exportAppletGet(benchmark::State& state) {
    Setup& s = setup();
    std::uint32_t value = 0;
    for (auto _ : state) {
        check(s.board->fn().Fg_getParameterWithType(s.board->handle(), s.widthId, &value, 0, VALUE_TYPE_UINT32), state);
    }
}
void rawAppletGet(benchmark::State& state) {
    Setup& s = setup();
    std::uint32_t value = 0;
    for (auto _ : state) {
        check(Fg_getParameterWithType(s.sdk, s.designWidth, &value, 0, VALUE_TYPE_UINT32), state);
    }
}
void exportAppletSet(benchmark::State& state) {
    Setup& s = setup();
    const std::int32_t value = 800;
    for (auto _ : state) {
        check(s.board->fn().Fg_setParameterWithType(s.board->handle(), s.widthId, &value, 0, VALUE_TYPE_INT32), state);
    }
}
void rawAppletSet(benchmark::State& state) {
    Setup& s = setup();
    const std::uint32_t value = 800;
    for (auto _ : state) {
        check(Fg_setParameterWithType(s.sdk, s.designWidth, &value, 0, VALUE_TYPE_UINT32), state);
    }
}
void exportDirectGet(benchmark::State& state) {
    Setup& s = setup();
    std::uint64_t value = 0;
    for (auto _ : state) {
        check(s.board->fn().Fg_getParameterWithType(s.board->handle(), s.directId, &value, 0, VALUE_TYPE_UINT64),
              state);
    }
}
void rawDirectGet(benchmark::State& state) {
    Setup& s = setup();
    std::uint64_t value = 0;
    for (auto _ : state) {
        check(Fg_getParameterWithType(s.sdk, s.designWide, &value, 0, VALUE_TYPE_UINT64), state);
    }
}
void exportDirectSet(benchmark::State& state) {
    Setup& s = setup();
    const std::uint64_t value = 42;
    for (auto _ : state) {
        check(s.board->fn().Fg_setParameterWithType(s.board->handle(), s.directId, &value, 0, VALUE_TYPE_UINT64),
              state);
    }
}
void rawDirectSet(benchmark::State& state) {
    Setup& s = setup();
    const std::uint64_t value = 42;
    for (auto _ : state) {
        check(Fg_setParameterWithType(s.sdk, s.designWide, &value, 0, VALUE_TYPE_UINT64), state);
    }
}
void exportRegisterGet(benchmark::State& state) {
    Setup& s = setup();
    std::uint32_t value = 0;
    for (auto _ : state) {
        check(s.board->fn().Fg_getParameterWithType(s.board->handle(), s.registerId, &value, 0, VALUE_TYPE_UINT32),
              state);
    }
}
void rawRegisterGet(benchmark::State& state) {
    std::uint64_t value = 0;
    for (auto _ : state) {
        check(orbi_hw_readRegister(appletBoard, 3, &value), state);
    }
}
void exportRegisterSet(benchmark::State& state) {
    Setup& s = setup();
    const std::uint32_t value = 7;
    for (auto _ : state) {
        check(s.board->fn().Fg_setParameterWithType(s.board->handle(), s.registerId, &value, 0, VALUE_TYPE_UINT32),
              state);
    }
}
void rawRegisterSet(benchmark::State& state) {
    for (auto _ : state) {
        check(orbi_hw_writeRegister(appletBoard, 3, 7, 0), state);
    }
}

// Pairs of (export, raw) benchmarks, one per id space and direction.
const struct {
    const char* name;
    void (*viaExport)(benchmark::State&);
    void (*raw)(benchmark::State&);
} pairs[] = {
    {"applet/get", exportAppletGet, rawAppletGet},       {"applet/set", exportAppletSet, rawAppletSet},
    {"direct/get", exportDirectGet, rawDirectGet},       {"direct/set", exportDirectSet, rawDirectSet},
    {"register/get", exportRegisterGet, rawRegisterGet}, {"register/set", exportRegisterSet, rawRegisterSet},
};

// Keeps the time per iteration of every run so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    openBoards();
    for (const auto& pair : pairs) {
        benchmark::RegisterBenchmark((std::string("export/") + pair.name).c_str(), pair.viaExport);
        benchmark::RegisterBenchmark((std::string("raw/") + pair.name).c_str(), pair.raw);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nexport / raw, time per call:\n");
    for (const auto& pair : pairs) {
        const auto viaExport = reporter.times.find(std::string("export/") + pair.name);
        const auto raw = reporter.times.find(std::string("raw/") + pair.name);
        if (viaExport != reporter.times.end() && raw != reporter.times.end() && raw->second > 0) {
            std::printf("  %-14s %6.2f\n", pair.name, viaExport->second / raw->second);
        }
    }
    closeBoards();
    benchmark::Shutdown();
    return 0;
}
