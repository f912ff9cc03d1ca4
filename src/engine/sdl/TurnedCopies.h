// Turned sprites as textures, for the software renderer: each is drawn by our own turning
// (TurnedPixels) into a texture that is then copied pixel for pixel.
//
// A turn that repeats from one frame to the next (a rider leaning, a pointer lying on its side)
// is kept as its own texture from its second frame on, so it costs only the copy; its place is
// rounded to whole pixels, as upright copies are. A turn that changes every frame (a tyre, a
// pedalling leg) is drawn afresh, to a fraction of a pixel, only where it shows: straight onto the
// canvas when its pixels are at hand, else into scratch textures reused frame after frame, so a
// frame allocates nothing. Kept turns live within a
// memory budget, the longest unused let go first.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/Geometry.h"
#include "engine/sdl/TurnedPixels.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace zb::sdl {

class TurnedCopies {
 public:
  explicit TurnedCopies(SDL_Renderer* renderer);
  TurnedCopies(const TurnedCopies&) = delete;
  TurnedCopies& operator=(const TurnedCopies&) = delete;
  ~TurnedCopies();

  // Draws `picture` placed by `toOutput` (its texel space to output pixels), multiplied by `tint`
  // (straight ARGB), where it crosses `clip` (output pixels); `canvas` is the surface the renderer
  // draws into, or nullptr when not known. False when no texture could be had.
  bool draw(const TurnablePicture& picture, const Affine2& toOutput, std::uint32_t tint, const PixelBox& clip,
            SDL_Surface* canvas);
  // Called once a frame, after the last draw.
  void endFrame();

  std::size_t keptBytes() const { return keptBytes_; }
  std::size_t keptCount() const { return kept_.size(); }

 private:
  // A turn as drawn: the picture, the linear part of the placement in 1/65536 and the tint.
  using Key = std::tuple<const TurnablePicture*, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::uint32_t>;
  struct Kept {
    SDL_Texture* texture = nullptr;
    PixelBox box;  // around the placement's origin
    long lastFrame = 0;
  };
  struct Scratch {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  bool keep(const Key& key, const TurnablePicture& picture, const Affine2& toOutput, std::uint32_t tint);
  // Writes the picture into `texture` over its top-left box.w x box.h pixels.
  bool fill(SDL_Texture* texture, const TurnablePicture& picture, const Affine2& toOutput, std::uint32_t tint,
            const PixelBox& box);
  void copy(SDL_Texture* texture, const PixelBox& from, int x, int y);

  SDL_Renderer* renderer_;
  std::map<Key, Kept> kept_;
  std::size_t keptBytes_ = 0;
  std::vector<Key> drawnNow_, drawnLast_;  // turns drawn afresh this frame and the one before
  std::vector<Scratch> scratch_;
  std::size_t nextScratch_ = 0;
  long frame_ = 0;
};

}  // namespace zb::sdl
