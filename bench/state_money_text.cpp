// Money and distance texts of a 40-digit amount, written every frame by the HUD and gauges.
#include <benchmark/benchmark.h>

#include <string>

#include "state/GameVar.h"

namespace {

const BigAmount kForty = BigAmount::parseOr("1234567890123456789012345678901234567890", 0);

void BM_GetGoldText_40_digits(benchmark::State& state) {
  GameVarRecord g;
  g.lan = state.range(0) ? "eng" : "kor";
  for (auto _ : state) benchmark::DoNotOptimize(g.GetGoldText(kForty));
}
BENCHMARK(BM_GetGoldText_40_digits)->Arg(0)->Arg(1)->ArgName("letters");

void BM_Get_km_40_digits(benchmark::State& state) {
  GameVarRecord g;
  g.lan = "kor";
  for (auto _ : state) benchmark::DoNotOptimize(g.Get_km(kForty));
}
BENCHMARK(BM_Get_km_40_digits);

}  // namespace
