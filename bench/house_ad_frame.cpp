// One frame with a house-ad video up: the game's frame logic (the promo's layers moving, the
// bar and seconds written) and its drawing offscreen by the software renderer at 720x1280, with
// the renderer's shortcuts and without them as the baseline.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "BenchSession.h"
#include "SoftwareCanvas.h"
#include "ads/AdsManager.h"
#include "engine/DrawList.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/HouseAds.h"

namespace {

void BM_FrameWithVideoOverlay(benchmark::State& state) {
  {
    zb::bench::BenchSession game("ad");
    zb::GameSession& session = game.session();
    zb::Scene& scene = game.scene();
    for (int i = 0; i < 200; ++i) session.step(1.0f / 60);  // both services have loaded
    auto* house = scene.FindObjectOfType<zb::HouseAds>(true);
    auto* ads = scene.FindObjectOfType<AdsManager>(true);
    if (!house || !ads) {
      state.SkipWithError("no house ads in the game scene");
    } else {
      house->video_seconds = 1e6f;  // the video stays up for the whole measurement
      ads->RequestRewardedVideo(1);
      session.step(1.0f / 60);
      if (!house->overlay || !house->overlay->activeInHierarchy()) state.SkipWithError("no video shown");
      zb::bench::SoftwareCanvas canvas(scene.assetDir() + "/art", zb::bench::shortcutsOf(state.range(0)));
      zb::DrawList list;
      scene.buildDrawList(list);
      canvas.draw(list);  // the first frame rasterises the art
      for (auto _ : state) {
        session.step(1.0f / 60);
        scene.buildDrawList(list);
        canvas.draw(list);
      }
      state.counters["commands"] = static_cast<double>(list.commands.size());
    }
  }
}
BENCHMARK(BM_FrameWithVideoOverlay)->ArgName("shortcuts")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
