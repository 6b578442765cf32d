// Std_entry and Fg_FreeGrabber of each area-scan deliverable against the floor of its start-up: the
// design-id look-ups it makes, as raw calls of the simulated SDK library on a board of its own.
// Prints start-up/look-up ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_ratio.h"
#include "bench/raw_board.h"
#include "sim/tavrin5/host.h"
#include "sim/tavrin5/sim_control.h"
#include "sim/tavrin5/tavrin5.h"

namespace {

using namespace tavrin5::host;

constexpr std::uint32_t appletBoard = 1;
constexpr std::int32_t sdkBoard = 2;
constexpr std::int32_t skipDefaults = 1;

struct Deliverable {
    std::string name;
    std::vector<std::string> lookedUp;       // the paths its start-up asks the SDK library for
    std::shared_ptr<AppletLibrary> library;  // loaded once: the library load is not start-up
    orbi::bench::RawBoard raw;
};

std::vector<Deliverable>& deliverables() {
    static std::vector<Deliverable> d = [] {
        std::vector<Deliverable> all;
        for (const char* name : {"Velmora", "Tresquin", "Durnast"})
            all.push_back(Deliverable{name, {}, nullptr, {}});
        return all;
    }();
    return d;
}

// One start-up with the journal on: every Fg_getParameterIdByName it makes.
void recordLookups(Deliverable& d) {
    std::string loadError;
    d.library = AppletLibrary::open(libraryBeside(d.name), &loadError);
    if (!d.library) throw std::runtime_error(loadError);
    const std::uint64_t mark = tavrin5::sim::mark();
    std::int32_t error = 0;
    auto board = Board::open(d.library, appletBoard, skipDefaults, &error);
    if (!board) throw std::runtime_error(d.name + ": Std_entry failed with " + std::to_string(error));
    for (const auto& e : tavrin5::sim::journalSince(mark, TAVRIN5_SIM_CALL, "Fg_getParameterIdByName")) {
        d.lookedUp.push_back(e.value);
    }
    board.reset();
    tavrin5_sim_reset();
}

void startup(benchmark::State& state, Deliverable* d) {
    for (auto _ : state) {
        std::int32_t error = 0;
        auto board = Board::open(d->library, appletBoard, skipDefaults, &error);
        if (!board) {
            state.SkipWithError(("Std_entry failed with " + std::to_string(error)).c_str());
            break;
        }
        board->close();
        // The journal would otherwise grow with every start-up.
        state.PauseTiming();
        tavrin5_sim_reset();
        state.ResumeTiming();
    }
}

void lookups(benchmark::State& state, Deliverable* d) {
    for (auto _ : state) {
        for (const std::string& path : d->lookedUp)
            benchmark::DoNotOptimize(Fg_getParameterIdByName(d->raw.sdk, path.c_str()));
        state.PauseTiming();
        tavrin5_sim_reset();
        state.ResumeTiming();
    }
    state.counters["look-ups"] = static_cast<double>(d->lookedUp.size());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (Deliverable& d : deliverables()) {
        recordLookups(d);
        d.raw = orbi::bench::openRawBoard(d.name, sdkBoard);
        benchmark::RegisterBenchmark(("startup/" + d.name).c_str(), startup, &d);
        benchmark::RegisterBenchmark(("lookups/" + d.name).c_str(), lookups, &d);
    }
    orbi::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nstart-up / its design-id look-ups, time per start-up:\n");
    for (const Deliverable& d : deliverables()) {
        if (const auto ratio = reporter.ratio("startup/" + d.name, "lookups/" + d.name)) {
            std::printf("  %-9s %8.2f  (%zu look-ups)\n", d.name.c_str(), *ratio, d.lookedUp.size());
        }
    }
    for (Deliverable& d : deliverables()) orbi::bench::closeRawBoard(d.raw);
    benchmark::Shutdown();
    return 0;
}
