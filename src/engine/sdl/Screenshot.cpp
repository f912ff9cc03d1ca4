/*
 * Renders a scene into a surface in memory and saves that surface as a PNG. A single Offscreen
 * outlives the calls and holds the surface, the SDL renderer drawing into it and the Renderer on
 * top. WriteScreenshot checks the size, replaces the Offscreen when the art directory or size
 * differs, then has it shoot.
 */
#include "engine/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <memory>

#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Renderer.h"

namespace zb::sdl {

namespace {

// One canvas in memory, kept between shots so art and words are rasterised once per process.
class Offscreen {
 public:
  // Each step runs only if the one before it worked, so any failure leaves renderer_ null, which
  // is what ok() tests. Missing fonts cost only the text.
  Offscreen(const std::string& artDir, int width, int height) : artDir_(artDir) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) target_ = SDL_CreateSoftwareRenderer(surface_);
    if (target_) renderer_ = std::make_unique<Renderer>(target_, fonts_, artDir);
    if (renderer_) renderer_->setCanvas(surface_);
    if (!fonts_.ok()) std::fprintf(stderr, "screenshot without text: %s\n", fonts_.error().c_str());
  }
  ~Offscreen() {
    // Torn down from the top: the Renderer uses target_, and target_ draws into surface_.
    renderer_.reset();
    if (target_) SDL_DestroyRenderer(target_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool ok() const { return renderer_ != nullptr; }
  bool fits(const std::string& artDir, int width, int height) const {
    return artDir == artDir_ && surface_ && surface_->w == width && surface_->h == height;
  }

  bool shoot(const Scene& scene, const std::string& path, std::string* error) {
    scene.buildDrawList(list_);
    renderer_->draw(list_, Letterbox::fit(surface_->w, surface_->h));
    // SDL may still hold queued drawing, and nothing here presents the frame; without the flush
    // the saved surface could miss it.
    SDL_RenderFlush(target_);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
      if (error) *error = "cannot write " + path + ": " + IMG_GetError();
      return false;
    }
    return true;
  }

 private:
  std::string artDir_;
  FontLibrary fonts_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  DrawList list_;
};

}  // namespace

bool WriteScreenshot(const zb::Scene& scene, const std::string& pngPath, std::string* error, int width,
                     int height) {
  static std::unique_ptr<Offscreen> offscreen;
  const std::string artDir = scene.assetDir() + "/art";
  if (width < 1 || height < 1 || width > 8192 || height > 8192) {
    if (error) *error = "a screenshot is 1 to 8192 pixels wide and high";
    return false;
  }
  if (!offscreen || !offscreen->fits(artDir, width, height)) {
    offscreen.reset();
    offscreen = std::make_unique<Offscreen>(artDir, width, height);
  }
  if (!offscreen->ok()) {
    if (error) *error = std::string("no offscreen renderer: ") + SDL_GetError();
    // Dropped so that the next call tries afresh; a kept one with a matching surface would pass
    // fits() and fail again.
    offscreen.reset();
    return false;
  }
  return offscreen->shoot(scene, pngPath, error);
}

}  // namespace zb::sdl
