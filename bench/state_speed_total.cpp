// The speed total's setter on a base of 10^30 with every multiplier in play.
#include <benchmark/benchmark.h>

#include <string>

#include "state/GameVar.h"

namespace {

void BM_zur_speed_big_setter_1e30(benchmark::State& state) {
  GameVarRecord g;
  g.CYPAN_2 = g.CYPAN_3 = g.CYPAN_4 = true;
  g.item_lv[1] = 4;
  g.bupum_index = 32;
  // Odd slots 1, 3, ... 31 get level 99, sixteen in all; the even ones keep the record's default.
  for (int k = 1; k <= 32; k += 2) g.bupum_level[k] = 99;
  g.FR_3 = true;
  // 10^30 overflows a 64-bit integer, so it is parsed from text, once, before the timed loop.
  const BigAmount base = BigAmount::parseOr("1" + std::string(30, '0'), 0);
  for (auto _ : state) {
    g.zur_speed_big(base);
    benchmark::DoNotOptimize(g.zur_speed_big_total);
  }
}
BENCHMARK(BM_zur_speed_big_setter_1e30);

void BM_GetDawii_1_level_1e30(benchmark::State& state) {
  GameVarRecord g;
  // Set once, untimed: the loop measures the getter alone.
  g.ZUR_SPEED_LV = BigAmount::parseOr("1" + std::string(30, '0'), 0);
  for (auto _ : state) benchmark::DoNotOptimize(g.GetDawii_1());
}
BENCHMARK(BM_GetDawii_1_level_1e30);

}  // namespace
