// Measured operation and its floor, interleaved: every iteration runs one of each, in alternating
// order, timed apart, so that a change of the machine's speed during the run falls on both sides.
// Each pair runs three times; the report prints the median of the three ratios.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orbi::bench {

using Operation = std::function<void()>;

// Registers name as a pair; the counters give the time per operation of each side and their ratio.
// between, when given, runs untimed after each side.
inline benchmark::internal::Benchmark* registerPair(const std::string& name, Operation measured,
                                                    Operation floor, Operation between = nullptr) {
    auto run = [measured = std::move(measured), floor = std::move(floor),
                between = std::move(between)](benchmark::State& state) {
        using Clock = std::chrono::steady_clock;
        Clock::duration times[2] = {};  // measured, floor
        bool measuredFirst = true;
        for (auto _ : state) {
            for (int turn = 0; turn < 2; ++turn) {
                const int side = (turn == 0) == measuredFirst ? 0 : 1;
                const Clock::time_point start = Clock::now();
                (side == 0 ? measured : floor)();
                times[side] += Clock::now() - start;
                if (between) between();
            }
            measuredFirst = !measuredFirst;
        }
        const double iterations = static_cast<double>(state.iterations());
        const double measuredUs = std::chrono::duration<double, std::micro>(times[0]).count() / iterations;
        const double floorUs = std::chrono::duration<double, std::micro>(times[1]).count() / iterations;
        state.counters["measured_us"] = measuredUs;
        state.counters["floor_us"] = floorUs;
        state.counters["ratio"] = floorUs > 0 ? measuredUs / floorUs : 0;
    };
    return benchmark::RegisterBenchmark(name.c_str(), run)->Repetitions(3)->ReportAggregatesOnly(true);
}

// A single operation timed the same way (no floor), for sweeps that compare sizes with each other.
inline benchmark::internal::Benchmark* registerTimed(const std::string& name, Operation operation,
                                                     double perItems = 1) {
    auto run = [operation = std::move(operation), perItems](benchmark::State& state) {
        using Clock = std::chrono::steady_clock;
        Clock::duration time{};
        for (auto _ : state) {
            const Clock::time_point start = Clock::now();
            operation();
            time += Clock::now() - start;
        }
        const double us =
            std::chrono::duration<double, std::micro>(time).count() / static_cast<double>(state.iterations());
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
