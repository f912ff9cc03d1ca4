// Rendering one frame of the game scene offscreen: the draw list built from the real scene and
// drawn by the software renderer into a 720x1280 canvas, art and words already rasterised.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/GameSession.h"
#include "engine/DrawList.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Renderer.h"

namespace {

void BM_RenderGameFrameOffscreen(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("zb-bench-render-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  zb::Options options;
  options.face = zb::Face::Console;
  options.dataDir = dir.string();
  options.seed = 1;
  options.lang = "kor";
  {
    zb::GameSession session(options);
    session.startConsole();
    if (!session.lastError().empty()) {
      static std::string why;
      why = session.lastError();
      state.SkipWithError(why.c_str());
    } else {
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
      zb::sdl::FontLibrary fonts;
      {
        zb::sdl::Renderer renderer(target, fonts, session.scene().assetDir() + "/art");
        const zb::sdl::Letterbox box = zb::sdl::Letterbox::fit(720, 1280);
        zb::DrawList list;
        session.scene().buildDrawList(list);
        renderer.draw(list, box);  // the first frame rasterises the art
        for (auto _ : state) {
          session.scene().buildDrawList(list);
          renderer.draw(list, box);
          SDL_RenderFlush(target);
        }
        state.counters["commands"] = static_cast<double>(list.commands.size());
      }
      SDL_DestroyRenderer(target);
      SDL_FreeSurface(surface);
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RenderGameFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
