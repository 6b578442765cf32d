// Measured operation and its floor, interleaved: every iteration runs a block of calls of each, in
// alternating order, each block timed as a whole, so that a change of the machine's speed during the
// run falls on both sides. A clock read costs tens of nanoseconds, as much as a short call: read
// around every call, it would add the same to both sides and pull their ratio towards 1. Blocks
// are sized once, from a first call of each side, to take about a millisecond, so the clock is
// read once for up to kLargestBlock calls. Each pair runs three times; the report prints the
// median of the three ratios.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orbi::bench {

using Operation = std::function<void()>;
using Clock = std::chrono::steady_clock;

constexpr int kLargestBlock = 1000;
constexpr Clock::duration kBlockTime = std::chrono::milliseconds(1);

// Calls in a block of operations that each take about callTime.
inline int blockSizeFor(Clock::duration callTime) {
    if (callTime <= Clock::duration::zero()) return kLargestBlock;
    const auto calls = kBlockTime / callTime;
    return static_cast<int>(std::clamp<decltype(calls)>(calls, 1, kLargestBlock));
}

// One call, timed: a first estimate of what one call costs (the clock read included).
inline Clock::duration timeOneCall(const Operation& operation) {
    const Clock::time_point start = Clock::now();
    operation();
    return Clock::now() - start;
}

inline Clock::duration timeBlock(const Operation& operation, int calls) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < calls; ++i) operation();
    return Clock::now() - start;
}

// Registers name as a pair; the counters give the time per operation of each side, their ratio and
// the calls per timed block. between, when given, runs untimed after each block of each side.
inline benchmark::internal::Benchmark* registerPair(const std::string& name, Operation measured,
                                                    Operation floor, Operation between = nullptr) {
    auto run = [measured = std::move(measured), floor = std::move(floor),
                between = std::move(between)](benchmark::State& state) {
        const Operation* sides[2] = {&measured, &floor};
        Clock::duration slower{};
        for (const Operation* side : sides) {
            (*side)();  // warms caches and first-use paths
            slower = std::max(slower, timeOneCall(*side));
            if (between) between();
        }
        const int block = blockSizeFor(slower);
        Clock::duration times[2] = {};  // measured, floor
        bool measuredFirst = true;
        for (auto _ : state) {
            for (int turn = 0; turn < 2; ++turn) {
                const int side = (turn == 0) == measuredFirst ? 0 : 1;
                times[side] += timeBlock(*sides[side], block);
                if (between) between();
            }
            measuredFirst = !measuredFirst;
        }
        const double calls = static_cast<double>(state.iterations()) * block;
        const double measuredUs = std::chrono::duration<double, std::micro>(times[0]).count() / calls;
        const double floorUs = std::chrono::duration<double, std::micro>(times[1]).count() / calls;
        state.counters["measured_us"] = measuredUs;
        state.counters["floor_us"] = floorUs;
        state.counters["ratio"] = floorUs > 0 ? measuredUs / floorUs : 0;
        state.counters["block"] = block;
    };
    return benchmark::RegisterBenchmark(name.c_str(), run)->Repetitions(3)->ReportAggregatesOnly(true);
}

// A single operation timed the same way (no floor), for sweeps that compare sizes with each other.
inline benchmark::internal::Benchmark* registerTimed(const std::string& name, Operation operation,
                                                     double perItems = 1) {
    auto run = [operation = std::move(operation), perItems](benchmark::State& state) {
        operation();
        const int block = blockSizeFor(timeOneCall(operation));
        Clock::duration time{};
        for (auto _ : state) time += timeBlock(operation, block);
        const double us = std::chrono::duration<double, std::micro>(time).count() /
                          (static_cast<double>(state.iterations()) * block);
        state.counters["measured_us"] = us;
        state.counters["ns_per_item"] = us * 1000 / perItems;
    };
    return benchmark::RegisterBenchmark(name.c_str(), run)->Repetitions(3)->ReportAggregatesOnly(true);
}

// The console report, keeping the median counters of every benchmark.
class PairReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            // The name as registered: without the repetitions suffix.
            std::string name = run.run_name.str();
            const std::size_t suffix = name.find("/repeats:");
            if (suffix != std::string::npos) name.erase(suffix);
            for (const auto& [counter, value] : run.counters) medians_[name][counter] = value;
        }
    }

    // The median of a counter of a benchmark; 0 when it did not run.
    double median(const std::string& name, const std::string& counter) const {
        const auto found = medians_.find(name);
        if (found == medians_.end()) return 0;
        const auto value = found->second.find(counter);
        return value == found->second.end() ? 0 : value->second.value;
    }

private:
    std::map<std::string, std::map<std::string, benchmark::Counter>> medians_;
};

}  // namespace orbi::bench
