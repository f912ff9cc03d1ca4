// The challenge screens as a player reaches them, each one whole frame of the game scene drawn
// by the software renderer at 720x1280: the frame in which the checkpoint popup opens with its
// 50 rows, and the first frame of the power place with the heaviest load, the planet. Each should
// take at most 50 ms. The very first one of a session, which also rasterises the art and the
// words, is reported beside the median as cold_ms.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchSession.h"
#include "SoftwareCanvas.h"
#include "engine/DrawList.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

namespace {

constexpr double kTargetMs = 50;

class Game {
 public:
  Game() {
    GameVar.GAME_FIRST_NOTICE = true;
    GameVar.REMOVE_ADS = true;
    hub_ = game_.scene().FindObjectOfType<UIManager>(true);
    canvas_ = std::make_unique<zb::bench::SoftwareCanvas>(game_.scene().assetDir() + "/art");
  }
  UIManager* hub() const { return hub_; }
  // One frame of 1/60 s, drawn.
  void frame() {
    game_.session().step(1.0f / 60);
    game_.scene().buildDrawList(list_);
    canvas_->draw(list_);
  }

 private:
  zb::bench::BenchSession game_{"chal"};
  UIManager* hub_ = nullptr;
  std::unique_ptr<zb::bench::SoftwareCanvas> canvas_;
  zb::DrawList list_;
};

double Ms(const std::function<void()>& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Times `open` followed by its frame; `close` (untimed) makes the next opening possible.
void OpeningFrames(benchmark::State& state, Game& game, const std::function<void()>& open,
                   const std::function<void()>& close) {
  const double cold = Ms([&] {
    open();
    game.frame();
  });
  std::vector<double> ms;
  for (auto _ : state) {
    state.PauseTiming();
    close();
    game.frame();
    state.ResumeTiming();
    ms.push_back(Ms([&] {
      open();
      game.frame();
    }));
  }
  state.counters["cold_ms"] = cold;
  state.counters["median_ms"] = zb::bench::percentile(ms, 0.5);
  state.counters["worst_ms"] = zb::bench::percentile(ms, 1.0);
  state.counters["target_ms"] = kTargetMs;
}

void BM_CheckpointPopupOpenFrame(benchmark::State& state) {
  Game game;
  if (!game.hub() || !game.hub()->SpeedFightPop) return state.SkipWithError("no checkpoint popup");
  GameVar.checklimit_max_index = 26;  // half the rows open
  UIManager& hub = *game.hub();
  OpeningFrames(state, game, [&] { hub.speedpop(); }, [&] { hub.x_speedpop(); });
}
BENCHMARK(BM_CheckpointPopupOpenFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PowerPlaceFirstFramePlanet(benchmark::State& state) {
  Game game;
  if (!game.hub() || !game.hub()->power_stuff_obj) return state.SkipWithError("no power place");
  GameVar.select_power_index = 24;
  UIManager& hub = *game.hub();
  OpeningFrames(state, game, [&] { hub.Enter_Power_Place(); }, [&] { hub.Enter_Madang_Place(); });
}
BENCHMARK(BM_PowerPlaceFirstFramePlanet)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
