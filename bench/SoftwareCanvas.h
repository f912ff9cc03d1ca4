// The 720x1280 canvas the render benchmarks draw on: the software renderer into a surface in
// memory, as screenshots and windows without a graphics card draw, with frame times kept. With
// the renderer's shortcuts off it draws as the renderer did before it had them: the baseline.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Renderer.h"

namespace zb::bench {

class SoftwareCanvas {
 public:
  explicit SoftwareCanvas(const std::string& artDir, sdl::Renderer::Shortcuts shortcuts = sdl::Renderer::Shortcuts::On)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888)),
        target_(SDL_CreateSoftwareRenderer(surface_)),
        renderer_(std::make_unique<sdl::Renderer>(target_, fonts_, artDir, shortcuts)),
        box_(sdl::Letterbox::fit(720, 1280)) {
    renderer_->setCanvas(surface_);
  }
  ~SoftwareCanvas() {
    renderer_.reset();
    SDL_DestroyRenderer(target_);
    SDL_FreeSurface(surface_);
  }
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  // Draws the list to the last pixel; the milliseconds it took.
  double draw(const DrawList& list) {
    const auto start = std::chrono::steady_clock::now();
    renderer_->draw(list, box_);
    SDL_RenderFlush(target_);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  SDL_Surface* pixels() const { return surface_; }
  std::size_t turnedBytes() const { return renderer_->turnedBytes(); }

 private:
  sdl::FontLibrary fonts_;
  SDL_Surface* surface_;
  SDL_Renderer* target_;
  std::unique_ptr<sdl::Renderer> renderer_;
  sdl::Letterbox box_;
};

// The share of frames at or under the returned time: 0.5 the median, 0.9 the 90th percentile.
// A benchmark's argument 1 or 0 as the renderer's shortcuts.
inline sdl::Renderer::Shortcuts shortcutsOf(long argument) {
  return argument ? sdl::Renderer::Shortcuts::On : sdl::Renderer::Shortcuts::Off;
}

inline double percentile(std::vector<double> ms, double share) {
  if (ms.empty()) return 0;
  const auto at = ms.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(ms.size() - 1));
  std::nth_element(ms.begin(), at, ms.end());
  return *at;
}

}  // namespace zb::bench
