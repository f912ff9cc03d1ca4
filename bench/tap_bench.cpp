// What a tap costs in the riding yard: the frame a tap lands in beside the same frame without
// one, measured in turns so both see the same ride; the difference of their medians is the
// tap's logic (the hit test of the pointer, the scene's press handling, the ride's own tap).
// The same for a hundred taps landing in one frame, and the heap allocations a tap adds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "AllocationCount.h"
#include "BenchScene.h"
#include "BenchSummary.h"
#include "engine/Scene.h"
#include "run/TouchManager.h"
#include "state/GameVar.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr zb::Vec2 kRoad{360, 900};  // below the HUD, clear of its buttons

double median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

struct TapCosts {
  double tapFrameSeconds = 0, plainFrameSeconds = 0;
  double allocsPerTap = 0;
  double plainFrameAllocs = 0;
};

// `taps` touches beginning in every other frame, `pairs` times. False (the run skipped) on a failure.
bool measureTaps(benchmark::State& state, int taps, int pairs, TapCosts& out) {
  zb::bench::StartNewRecord();
  GameVar.ZUR_SPRINT_RATE_LV = 0;  // sprints stay rare: plain riding
  zb::Scene scene;
  if (!zb::bench::LoadGameScene(state, scene)) return false;
  auto* touch = scene.FindObjectOfType<TouchManager>(true);
  if (!touch) {
    state.SkipWithError("no TouchManager in the game scene");
    return false;
  }
  for (int i = 0; i < 120; ++i) scene.step(kFrame);
  // A deep pool: no tap ever tires the hero, and recovery runs in both kinds of frame alike.
  GameVar.total_hp = BigAmount::parseOr("1000000000000", 0);
  GameVar.current_hp = GameVar.total_hp;
  GameVar.total_restore = 1;
  touch->SetUpgrade_HP_amount();
  int id = 0;
  auto frame = [&](int n) {
    // As the console taps: pressed and released before the frame, which sees them begin.
    for (int i = 0; i < n; ++i) {
      scene.input().press(id, kRoad);
      scene.input().release(id, kRoad);
      ++id;
    }
    const std::uint64_t allocs = zb::bench::allocationCount();
    const auto t0 = std::chrono::steady_clock::now();
    scene.step(kFrame);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return std::pair(s, static_cast<double>(zb::bench::allocationCount() - allocs));
  };
  for (int i = 0; i < 60; ++i) frame(i % 2 ? 0 : taps);  // the ride under way, storage grown
  std::vector<double> tapTimes, plainTimes, tapAllocs, plainAllocs;
  for (int i = 0; i < pairs; ++i) {
    auto [ts, ta] = frame(taps);
    auto [ps, pa] = frame(0);
    tapTimes.push_back(ts);
    tapAllocs.push_back(ta);
    plainTimes.push_back(ps);
    plainAllocs.push_back(pa);
  }
  if (GameVar.sp_lv == 0 || GameVar.TIRED_ING) {
    state.SkipWithError("the taps did not ride");
    return false;
  }
  out.tapFrameSeconds = median(tapTimes);
  out.plainFrameSeconds = median(plainTimes);
  // Means: an allocation a tap makes only now and then (a sound, a timer) counts as well.
  auto mean = [](const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return sum / static_cast<double>(v.size());
  };
  out.allocsPerTap = std::max(0.0, mean(tapAllocs) - mean(plainAllocs)) / taps;
  out.plainFrameAllocs = mean(plainAllocs);
  return true;
}

// The taps' own seconds, also the benchmark's time; false when the run was skipped.
bool timeTaps(benchmark::State& state, int taps, int pairs, TapCosts& c, double& seconds) {
  for (auto _ : state) {
    if (!measureTaps(state, taps, pairs, c)) return false;
    seconds = std::max(0.0, c.tapFrameSeconds - c.plainFrameSeconds);
    state.SetIterationTime(seconds);
  }
  return true;
}

void BM_TapLogic(benchmark::State& state) {
  TapCosts c;
  double seconds = 0;
  if (!timeTaps(state, 1, 3000, c, seconds)) return;
  zb::bench::ReportFigure(state, "tap_us", seconds * 1e6);
  zb::bench::ReportFigure(state, "allocs_per_tap", c.allocsPerTap);
  state.counters["plain_frame_us"] = c.plainFrameSeconds * 1e6;
  state.counters["plain_frame_allocs"] = c.plainFrameAllocs;
}
BENCHMARK(BM_TapLogic)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_HundredTapsInOneFrame(benchmark::State& state) {
  TapCosts c;
  double seconds = 0;
  if (!timeTaps(state, 100, 400, c, seconds)) return;
  zb::bench::ReportFigure(state, "taps100_ms", seconds * 1e3);
  // Named apart: the summary's allocs_per_tap is a lone tap's, and any counter of a figure's name counts.
  state.counters["allocs_per_tap_of_100"] = c.allocsPerTap;
  state.counters["plain_frame_us"] = c.plainFrameSeconds * 1e6;
}
BENCHMARK(BM_HundredTapsInOneFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
