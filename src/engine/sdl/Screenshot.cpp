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

constexpr int kWidth = static_cast<int>(Input::kCanvasWidth);
constexpr int kHeight = static_cast<int>(Input::kCanvasHeight);

// One canvas in memory, kept between shots so art and words are rasterised once per process.
class Offscreen {
 public:
  explicit Offscreen(const std::string& artDir) : artDir_(artDir) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) target_ = SDL_CreateSoftwareRenderer(surface_);
    if (target_) renderer_ = std::make_unique<Renderer>(target_, fonts_, artDir);
    if (!fonts_.ok()) std::fprintf(stderr, "screenshot without text: %s\n", fonts_.error().c_str());
  }
  ~Offscreen() {
    renderer_.reset();
    if (target_) SDL_DestroyRenderer(target_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool ok() const { return renderer_ != nullptr; }
  const std::string& artDir() const { return artDir_; }

  bool shoot(const Scene& scene, const std::string& path, std::string* error) {
    scene.buildDrawList(list_);
    renderer_->draw(list_, Letterbox::fit(kWidth, kHeight));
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

bool WriteScreenshot(const zb::Scene& scene, const std::string& pngPath, std::string* error) {
  static std::unique_ptr<Offscreen> offscreen;
  const std::string artDir = scene.assetDir() + "/art";
  if (!offscreen || offscreen->artDir() != artDir) {
    offscreen.reset();
    offscreen = std::make_unique<Offscreen>(artDir);
  }
  if (!offscreen->ok()) {
    if (error) *error = std::string("no offscreen renderer: ") + SDL_GetError();
    offscreen.reset();
    return false;
  }
  return offscreen->shoot(scene, pngPath, error);
}

}  // namespace zb::sdl
