// One frame of the eleven-item draw's reveal: the game scene stepped by a frame and drawn by the
// software renderer into a 720x1280 canvas. The reveal starts again whenever it ends, so the
// frames measured cover the shake of eleven boxes and their opening one by one.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameSession.h"
#include "engine/DrawList.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Renderer.h"
#include "progress/GachaBG.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

namespace {

void BM_ElevenDrawRevealFrame(benchmark::State& state) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("zb-bench-gacha-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  zb::Options options;
  options.face = zb::Face::Console;
  options.dataDir = dir.string();
  options.seed = 1;
  options.lang = "kor";
  {
    zb::GameSession session(options);
    session.startConsole();
    zb::Scene& scene = session.scene();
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
      SDL_Surface* surface =
          SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
      zb::sdl::FontLibrary fonts;
      {
        zb::sdl::Renderer renderer(target, fonts, scene.assetDir() + "/art");
        const zb::sdl::Letterbox box = zb::sdl::Letterbox::fit(720, 1280);
        zb::DrawList list;
        scene.buildDrawList(list);
        renderer.draw(list, box);  // the first frame rasterises the art
        std::vector<double> ms;
        for (auto _ : state) {
          const auto start = std::chrono::steady_clock::now();
          if (!draw->Revealing()) draw->gacha_2_2_re();
          scene.step(1.0f / 60);
          scene.buildDrawList(list);
          renderer.draw(list, box);
          SDL_RenderFlush(target);
          ms.push_back(std::chrono::duration<double, std::milli>(
                           std::chrono::steady_clock::now() - start)
                           .count());
        }
        if (!ms.empty()) {
          std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
          state.counters["median_ms"] = ms[ms.size() / 2];
        }
        state.counters["commands"] = static_cast<double>(list.commands.size());
      }
      SDL_DestroyRenderer(target);
      SDL_FreeSurface(surface);
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ElevenDrawRevealFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
