#pragma once

// Keeps, for each benchmark, its fastest repetition, and prints for pairs of
// "<name>" / "<baseline>" the ratio of their times per iteration, so that
// one run gives figures that do not depend on the machine's speed. The
// fastest repetition is the one least disturbed by other work.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quillmere::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations <= 0) continue;
            const double time = run.GetAdjustedRealTime();
            const auto [it, inserted] = seconds_per_iteration_.emplace(run.run_name.function_name, time);
            if (!inserted && time < it->second) it->second = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints "name / baseline = ratio (target)" for each pair that ran.
    void PrintRatios(const std::vector<std::pair<std::string, std::string>>& pairs, double target) const {
        std::printf("\nRatios against the baseline of the same run (target <= %.2fx):\n", target);
        for (const auto& [name, baseline] : pairs) {
            const auto a = seconds_per_iteration_.find(name);
            const auto b = seconds_per_iteration_.find(baseline);
            if (a == seconds_per_iteration_.end() || b == seconds_per_iteration_.end() || b->second <= 0) continue;
            std::printf("  %-34s / %-34s = %.2fx\n", name.c_str(), baseline.c_str(), a->second / b->second);
        }
    }

    // Five repetitions unless the command line asks otherwise.
    static std::vector<char*> WithDefaultRepetitions(int argc, char** argv) {
        static char repetitions[] = "--benchmark_repetitions=5";
        std::vector<char*> args(argv, argv + argc);
        bool given = false;
        for (const char* arg : args) given |= std::string(arg).rfind("--benchmark_repetitions", 0) == 0;
        if (!given) args.push_back(repetitions);
        return args;
    }

private:
    std::map<std::string, double> seconds_per_iteration_;
};

}  // namespace quillmere::bench
