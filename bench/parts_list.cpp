// The parts list: redrawing its 32 rows as opening does (RefreshInfo, which ends in SetBesu),
// and one frame of the open list while it scrolls, drawn by the software renderer at 720x1280
// (with its shortcuts, and without them as the baseline).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "BenchSession.h"
#include "SoftwareCanvas.h"
#include "engine/DrawList.h"
#include "engine/ScrollList.h"
#include "engine/SceneObject.h"
#include "progress/TekbePop.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

namespace {

// A console session in the game scene with half the parts owned and the list open.
class OpenList {
 public:
  OpenList() {
    GameVar.GAME_FIRST_NOTICE = true;
    GameVar.REMOVE_ADS = true;
    GameVar.bupum_index = 16;
    GameVar.ZUR_EXP_LV = 200;
    hub_ = game_.scene().FindObjectOfType<UIManager>(true);
    if (hub_) hub_->tekbepop();
    game_.session().step(1.0f / 60);
    list_ = hub_ && hub_->TekbePop ? hub_->TekbePop->GetComponent<TekbePop>() : nullptr;
  }
  zb::GameSession& session() { return game_.session(); }
  TekbePop* list() { return list_; }

 private:
  zb::bench::BenchSession game_{"parts"};
  UIManager* hub_ = nullptr;
  TekbePop* list_ = nullptr;
};

void BM_PartsListRefresh(benchmark::State& state) {
  OpenList open;
  if (!open.list()) return state.SkipWithError("no parts list in the game scene");
  for (auto _ : state) open.list()->RefreshInfo();
}
BENCHMARK(BM_PartsListRefresh)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PartsListScrollingFrame(benchmark::State& state) {
  OpenList open;
  if (!open.list()) return state.SkipWithError("no parts list in the game scene");
  zb::ScrollList* scroll = open.list()->gameObject().GetComponentInChildren<zb::ScrollList>(true);
  if (!scroll) return state.SkipWithError("the parts list does not scroll");
  zb::bench::SoftwareCanvas canvas(open.session().scene().assetDir() + "/art", zb::bench::shortcutsOf(state.range(0)));
  zb::DrawList draw;
  // Every row once in view first, so its art and words are rasterised before timing.
  for (float at = 0; at <= scroll->maxScroll(); at += 300) {
    scroll->ScrollTo(at);
    open.session().scene().buildDrawList(draw);
    canvas.draw(draw);
  }
  float at = 0, step = 37;  // a steady drag, back and forth over the whole list
  for (auto _ : state) {
    at += step;
    if (at < 0 || at > scroll->maxScroll()) step = -step;
    scroll->ScrollTo(at);
    open.session().step(1.0f / 60);
    open.session().scene().buildDrawList(draw);
    canvas.draw(draw);
  }
}
BENCHMARK(BM_PartsListScrollingFrame)
    ->ArgName("shortcuts")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
