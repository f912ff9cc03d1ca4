// One frame of a scene the size of the game's: 2000 objects, 500 of them with a component that
// moves every frame, sprites and labels to draw, and a timer and a routine per updater.
#include <benchmark/benchmark.h>

#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

class Mover : public zb::Component {
 public:
  const char* className() const override { return "BenchMover"; }
  // Ties the string "Tick", which Start passes to InvokeRepeating, to the method; the two
  // spellings must match. The list is built once and shared by all Movers.
  const zb::OpList& ops() const override {
    static const zb::OpList list = zb::OpTable<Mover>().add("Tick", &Mover::Tick).list();
    return list;
  }
  void Tick() { ++ticks; }
  int ticks = 0;

 protected:
  void Start() override {
    InvokeRepeating("Tick", 0.5, 0.5);
    StartCoroutine(bob());
  }
  void Update() override { transform().translate({scene().time().deltaTime, 0, 0}); }

 private:
  // Never finishes, so each Mover keeps a live routine throughout the measurement. The wait is
  // what hands control back; at 60 steps a second it spans about 15 frames.
  zb::Routine bob() {
    for (;;) {
      co_await zb::Wait(0.25);
      transform().rotate(1);
    }
  }
};

// Each of the 100 groups is a parent with 19 children, which makes 2000 objects besides the two
// roots. Children 0, 4, 8, 12 and 16 get a Mover, so 5 x 100 reaches the cap of 500 exactly. Seven
// sprites and three labels per group give 700 and 300, half of them under the canvas.
void buildScene(zb::Scene& scene) {
  zb::SceneObject* world = scene.createObject("World");
  zb::SceneObject* canvas = scene.createObject("Canvas");
  canvas->AddComponent<zb::Canvas>();
  int movers = 0;
  for (int group = 0; group < 100; ++group) {
    zb::SceneObject* parent = scene.createObject("g" + std::to_string(group), group % 2 ? canvas : world);
    for (int i = 0; i < 19; ++i) {
      zb::SceneObject* o = scene.createObject("o" + std::to_string(i), parent);
      if (i % 3 == 0) o->AddComponent<zb::Sprite>()->sprite = "dot";
      if (i % 7 == 0) o->AddComponent<zb::Label>()->text = "<color=#FF0000>12,345</color> gold";
      if (movers < 500 && i % 4 == 0) o->AddComponent<Mover>(), ++movers;
    }
  }
}

void BM_EngineFrame2000Objects500Updaters(benchmark::State& state) {
  zb::Scene scene;
  buildScene(scene);
  // One step ahead of the loop keeps first-step work out of the timing.
  scene.step(1.0f / 60);
  for (auto _ : state) scene.step(1.0f / 60);
  state.counters["objects"] = 2000;
}
BENCHMARK(BM_EngineFrame2000Objects500Updaters);

// The list is reused from frame to frame, and nothing is rendered: the extra over the benchmark
// above is the cost of building draw commands.
void BM_EngineFrameWithDrawList(benchmark::State& state) {
  zb::Scene scene;
  buildScene(scene);
  zb::DrawList list;
  scene.step(1.0f / 60);
  for (auto _ : state) {
    scene.step(1.0f / 60);
    scene.buildDrawList(list);
    benchmark::DoNotOptimize(list.commands.data());
  }
}
BENCHMARK(BM_EngineFrameWithDrawList);

}  // namespace
