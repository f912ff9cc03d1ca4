// The balance simulator's pace: ten game hours of `zurbike simulate` as a tuner runs it, the
// process start and the table included.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "BenchSummary.h"

namespace {

void BM_SimulateTenHours(benchmark::State& state) {
  const std::string dir = "/tmp/zurbike_bench_simulate";
  std::system(("rm -rf " + dir + " && mkdir -p " + dir).c_str());
  const std::string cmd = std::string(ZURBIKE_BINARY) + " simulate --hours 10 --seed 1 --csv " + dir +
                          "/ten.csv > " + dir + "/out.txt 2>&1";
  double seconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = std::system(cmd.c_str());
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(seconds);
    if (rc != 0) state.SkipWithError("the simulation failed; see /tmp/zurbike_bench_simulate/out.txt");
  }
  state.counters["times_real_time"] = 10 * 3600 / seconds;
  zb::bench::ReportFigure(state, "simulate_10h_s", seconds);
}
BENCHMARK(BM_SimulateTenHours)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
