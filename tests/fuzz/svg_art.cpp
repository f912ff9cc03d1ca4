// The art loader on any SVG text: its size and viewBox read, a part of it cut out as the tiles
// of a large picture are, and the result rasterised small.
#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/sdl/SvgTextures.h"

namespace {

void rasterise(const std::string& svg) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return;
  if (SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 32, 32)) SDL_FreeSurface(s);
  SDL_RWclose(rw);
}

}  // namespace

// SDL keeps per-thread buffers (its error text) made on first use and held for good; made here,
// they are not taken for a leak of the first input that needs them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rasterise("not a picture");
  rasterise(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  // The first bytes pick the part; the rest is the document.
  const zb::Rect part{data[0] / 255.0f, data[1] / 255.0f, (data[2] + 1) / 256.0f, (data[3] + 1) / 256.0f};
  const std::string svg(reinterpret_cast<const char*>(data) + 4, size - 4);
  zb::Vec2 natural;
  zb::Rect box;
  (void)zb::sdl::svgDocumentSize(svg, natural);
  (void)zb::sdl::svgViewBox(svg, box);
  rasterise(zb::sdl::svgPart(svg, part, 32, 32));
  return 0;
}
