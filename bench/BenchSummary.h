// The figures a player would judge the game by, gathered from the benchmarks that measure them
// and shown together when the run ends: a table against their targets, and the same numbers in
// a JSON object (bench-summary.json) for anything that tracks them over time.
//
// A benchmark reports a figure with one call, after its timed loop:
//
//   zb::bench::ReportFigure(state, "tap_us", microsecondsPerTap);
//
// The figure rides on the run as a counter, so only the runs the library reports count (never
// its warm-up trials), and a benchmark with repetitions gives the median of its repetitions.
// Every figure is one of the keys listed in BenchSummary.cpp, beside its target; one that no
// benchmark of this run reported is shown as not measured and written as null.
#pragma once

#include <benchmark/benchmark.h>

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace zb::bench {

void ReportFigure(benchmark::State& state, std::string_view key, double value);

// Collects the figures of every run it is shown, passing each run on to the console display.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;
  void ReportRuns(const std::vector<Run>& runs) override;
  // The closing table: every figure of the summary against its target.
  void printTable(std::ostream& out) const;
  bool writeJson(const std::string& path, std::string* error) const;
};

}  // namespace zb::bench
