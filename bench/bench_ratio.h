// What every benchmark program shares: it measures an operation against its floor in the same run
// and prints measured / floor at the end, so the figure does not depend on the machine's speed.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orbi::bench {

// The console report, keeping the time per iteration of every run for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
    }

    // Time of the measured run over time of the floor run; empty when either failed or did not
    // run (filtered out) or the floor took no time.
    std::optional<double> ratio(const std::string& measured, const std::string& floor) const {
        const auto top = times_.find(measured);
        const auto bottom = times_.find(floor);
        if (top == times_.end() || bottom == times_.end() || !(bottom->second > 0)) return std::nullopt;
        return top->second / bottom->second;
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace orbi::bench
