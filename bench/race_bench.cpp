// One frame of a tier-6 race in the game scene (logic only, no back end): five racers ticking,
// every gauge and figure at work, the hero riding fast.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchScene.h"
#include "challenges/race_place.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/TouchManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

namespace {

constexpr float kFrame = 1.0f / 60;

zb::SceneObject* Find(zb::Scene& scene, const std::string& root, const std::string& path) {
  for (const auto& r : scene.roots())
    if (r->name == root) return r->Find(path);
  return nullptr;
}

// The race back at its start: the racers restart before the slowest is in, so every frame
// measured is one of a race being run.
void Restart() {
  for (int k = 1; k <= 5; ++k) *GameVar.racer_distance(6, k) = 0;
  GameVar.RACER_1_WANJU = GameVar.RACER_2_WANJU = GameVar.RACER_3_WANJU = false;
  GameVar.RACER_4_WANJU = GameVar.RACER_5_WANJU = false;
  GameVar.race_rank = 0;
  GameVar.zur_distance = 0;
}

void BM_RaceFrameTierSix(benchmark::State& state) {
  zb::bench::StartNewRecord();
  GameVar.ZUR_SPRINT_RATE_LV = 0;
  zb::Scene scene;
  if (!zb::bench::LoadGameScene(state, scene)) return;
  for (int i = 0; i < 60; ++i) scene.step(kFrame);
  auto* hub = scene.FindObjectOfType<UIManager>(true);
  zb::SceneObject* track = Find(scene, "World", "Race/race_obj");
  zb::SceneObject* stage = Find(scene, "World", "Race/racer_6_stage");
  if (!hub || !track || !stage) {
    state.SkipWithError("no race track in the game scene");
    return;
  }
  GameVar.race_sort = 6;
  GameVar.place = "race";
  track->SetActive(true);
  hub->SetRaceBG(6);
  stage->SetActive(true);
  hub->race_ui_obj->SetActive(true);
  GameVar.total_distance = BigAmount::parseOr(GameVar.race_6_distance, 0);
  // Fast enough to stay among the racers: about the middle racer's pace per step.
  GameVar.zur_speed_big_total = BigAmount::parseOr("1000000000000000000000000000000000", 0);
  scene.SendMessage(track, "Racer_go");
  long frame = 0;
  auto one = [&] {
    if (frame % 7 == 0) scene.input().press(1, {360, 900});
    else if (frame % 7 == 1) scene.input().release(1, {360, 900});
    if (++frame % 600 == 0) Restart();
    scene.step(kFrame);
  };
  for (int i = 0; i < 120; ++i) one();
  for (auto _ : state) one();
  state.counters["sp_lv"] = GameVar.sp_lv;
  auto* place = track->GetComponent<race_place>();
  state.counters["racers_ticking"] = place && place->IsInvoking("racer_start") ? 1 : 0;
}
BENCHMARK(BM_RaceFrameTierSix)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
