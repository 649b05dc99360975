// A console reporter that also keeps the time of each run by its name, so
// that a benchmark can print the ratio of two of its runs at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RunTimes : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

// Runs the benchmarks asked for and prints how many times longer run ours
// took than run plain, through format (one %f), when both ran.
inline void run_with_ratio(const char* ours, const char* plain, const char* format) {
    RunTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double a = reporter.times[ours], b = reporter.times[plain];
    if (a > 0 && b > 0) printf(format, a / b);
}
