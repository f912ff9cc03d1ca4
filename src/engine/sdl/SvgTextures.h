// The art as textures: assets/art/<collection>/<name>.svg rasterised once per size step at the
// scale it is drawn, so pictures stay sharp at any window size without being rasterised each
// frame. Missing or unreadable art gives no texture and is logged once. Art with no see-through
// texel is told apart, so it can be copied rather than blended.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/Geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace zb::sdl {

class SvgTextures {
 public:
  SvgTextures(SDL_Renderer* renderer, std::string artDir);
  SvgTextures(const SvgTextures&) = delete;
  SvgTextures& operator=(const SvgTextures&) = delete;
  ~SvgTextures();

  // The art's own size in design pixels; false when the file is missing or unreadable.
  bool naturalSize(const std::string& collection, const std::string& name, Vec2& size);
  // A texture of the art rasterised at least `scale` times its own size (the next size step up);
  // `opaque` (optional) tells whether every texel of it is fully opaque.
  SDL_Texture* texture(const std::string& collection, const std::string& name, float scale,
                       bool* opaque = nullptr);

  // The size step of a scale: quarter octaves, so a texture is never drawn more than 19% larger
  // or smaller than it was rasterised.
  static int scaleStep(float scale);
  static float scaleOfStep(int step);

 private:
  struct Raster {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
  };
  struct Source {
    bool ok = false;
    std::string bytes;
    Vec2 size;
    std::map<int, Raster> bySteps;
  };
  Source& source(const std::string& collection, const std::string& name);
  Raster rasterise(Source& s, const std::string& collection, const std::string& name, int step);

  SDL_Renderer* renderer_;
  std::string artDir_;
  // Looked up by (collection, name) without building a key text each frame.
  std::map<std::tuple<std::string, std::string>, Source, std::less<>> sources_;
};

// The root element's width and height (or, without them, its viewBox) of an SVG document.
bool svgDocumentSize(const std::string& svg, Vec2& size);

}  // namespace zb::sdl
