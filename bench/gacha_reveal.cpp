// One frame of the eleven-item draw's reveal: the game scene stepped by a frame and drawn by the
// software renderer into a 720x1280 canvas. The reveal starts again whenever it ends, so the
// frames measured cover the shake of eleven boxes and their opening one by one. With the
// renderer's shortcuts, and without them as the baseline.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "BenchSession.h"
#include "SoftwareCanvas.h"
#include "engine/DrawList.h"
#include "progress/GachaBG.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

namespace {

void BM_ElevenDrawRevealFrame(benchmark::State& state) {
  {
    zb::bench::BenchSession game("gacha");
    zb::GameSession& session = game.session();
    zb::Scene& scene = game.scene();
    auto* hub = scene.FindObjectOfType<UIManager>(true);
    auto* draw = scene.FindObjectOfType<GachaBG>(true);
    if (!session.lastError().empty() || !hub || !draw) {
      state.SkipWithError("no game scene with a draw screen");
    } else {
      GameVar.GAME_FIRST_NOTICE = true;
      GameVar.REMOVE_ADS = true;
      GameVar.GEM = 2000000000;
      hub->gachapop();
      draw->gacha_3();
      zb::bench::SoftwareCanvas canvas(scene.assetDir() + "/art", zb::bench::shortcutsOf(state.range(0)));
      zb::DrawList list;
      scene.buildDrawList(list);
      canvas.draw(list);  // the first frame rasterises the art
      std::vector<double> ms;
      for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!draw->Revealing()) draw->gacha_2_2_re();
        scene.step(1.0f / 60);
        scene.buildDrawList(list);
        canvas.draw(list);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      }
      state.counters["median_ms"] = zb::bench::percentile(ms, 0.5);
      state.counters["commands"] = static_cast<double>(list.commands.size());
    }
  }
}
BENCHMARK(BM_ElevenDrawRevealFrame)->ArgName("shortcuts")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
