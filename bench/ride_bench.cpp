// The ride's costs: one frame of the game scene while riding fast with HP recovering (logic
// only, no back end), and an hour of auto-run through the headless console.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "BenchSummary.h"
#include "engine/Scene.h"
#include "platform/PrefsStore.h"
#include "run/TouchManager.h"
#include "state/GameVar.h"

namespace {

constexpr float kFrame = 1.0f / 60;

void BM_RideFrameRidingFast(benchmark::State& state) {
  GameVar = GameVarRecord{};
  GameVar.GAME_FIRST_NOTICE = true;
  GameVar.ZUR_SPRINT_RATE_LV = 0;  // sprints stay rare: this measures plain fast riding
  zb::Preferences().openMemory();
  zb::Scene scene;
  scene.setAssetDir(ZURBIKE_ASSET_DIR);
  std::string error;
  if (!scene.loadSceneNow("game", &error)) {
    state.SkipWithError(("game scene: " + error).c_str());
    return;
  }
  auto* touch = scene.FindObjectOfType<TouchManager>(true);
  if (!touch) {
    state.SkipWithError("no TouchManager in the game scene");
    return;
  }
  // A deep HP pool that refills slowly keeps recovery running; taps about eight times a second
  // make every check count 4 (fast riding).
  for (int i = 0; i < 120; ++i) scene.step(kFrame);
  GameVar.total_hp = BigAmount(1000000);
  GameVar.current_hp = BigAmount(500000);
  GameVar.total_restore = 1;
  touch->SetUpgrade_HP_amount();
  long frame = 0;
  auto one = [&] {
    if (frame % 7 == 0) {
      scene.input().press(1, {360, 900});
    } else if (frame % 7 == 1) {
      scene.input().release(1, {360, 900});
    }
    ++frame;
    scene.step(kFrame);
  };
  for (int i = 0; i < 120; ++i) one();
  const auto started = std::chrono::steady_clock::now();
  for (auto _ : state) one();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - started;
  zb::bench::ReportFigure(state, "frame_logic_us", spent.count() / static_cast<double>(state.iterations()));
  state.counters["sp_lv"] = GameVar.sp_lv;
  state.counters["recovering"] = touch->IsInvoking("IncreaseHealth") ? 1 : 0;
  GameVar.AUTO = false;
}
BENCHMARK(BM_RideFrameRidingFast)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_ConsoleHourOfAutoRun(benchmark::State& state) {
  const std::string dir = "/tmp/zurbike_bench_autorun";
  const std::string script = dir + "/hour.txt";
  std::system(("rm -rf " + dir + " && mkdir -p " + dir).c_str());
  {
    std::ofstream out(script);
    out << "set GameVar.GAME_FIRST_NOTICE true\ncall TouchManager.Auto_Logic\nwait 3600\n"
           "get GameVar.AUTO\n";
  }
  const std::string cmd = std::string(ZURBIKE_BINARY) + " console --data-dir " + dir +
                          " --seed 1 --lang kor --script " + script + " > " + dir + "/out.txt 2>&1";
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = std::system(cmd.c_str());
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(s);
    if (rc != 0) state.SkipWithError("the console run failed; see /tmp/zurbike_bench_autorun/out.txt");
  }
}
BENCHMARK(BM_ConsoleHourOfAutoRun)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
