// Turned sprites as textures, for the software renderer: each is drawn by our own turning
// (TurnedPixels) into a texture that is then copied pixel for pixel.
//
// A turn that repeats from one frame to the next (a rider leaning, a pointer lying on its side)
// is kept as its own texture from its second frame on, so it costs only the copy; its place is
// rounded to whole pixels, as upright copies are. A picture that keeps its size but turns by at
// least a step a frame (a tyre, a pedalling leg) is, when the canvas's pixels are at hand, drawn
// from copies kept per angle step: the steps are fine enough that no part whose look changes as
// it turns lands more than a pixel from the exact turn (a tyre's plain rim does not count), and a
// spinning wheel soon has every step it needs. Anything else (a first frame, a slow turn that
// steps would make stand and jump) is drawn afresh, to a fraction of a pixel, only where it
// shows: straight onto the canvas when its pixels are at hand, else into scratch textures reused
// frame after frame, so a frame allocates nothing.
//
// Kept turns and angle steps each live within a memory budget. A kept turn goes when room is
// needed, the longest unused first; an angle step only once unused for some seconds, so a wheel
// with more steps than fit keeps the ones it has rather than trading them round every frame.
#pragma once

#include <cstddef>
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
  static constexpr std::size_t kStepBudget = 12u << 20;  // bytes of angle steps
  explicit TurnedCopies(SDL_Renderer* renderer, std::size_t stepBudget = kStepBudget);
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
  std::size_t stepBytes() const { return stepBytes_; }
  std::size_t stepCount() const { return steps_.size(); }

 private:
  // A turn as drawn: the picture, the linear part of the placement in 1/65536 and the tint.
  using Key = std::tuple<const TurnablePicture*, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::uint32_t>;
  struct Kept {
    SDL_Texture* texture = nullptr;
    PixelBox box;  // around the placement's origin
    long lastFrame = 0;
  };
  // A picture's turns that differ only by their angle: the picture, its two scales in 1/1024,
  // mirrored or not, and the tint.
  using Family = std::tuple<const TurnablePicture*, std::int64_t, std::int64_t, bool, std::uint32_t>;
  using StepKey = std::tuple<Family, int>;
  // One angle step's pixels, premultiplied, row by row from the first to the last that is not clear.
  struct Step {
    struct Row {
      int from = 0, to = 0;  // pixels of the box, `to` excluded
      std::size_t at = 0;    // the first one's index in `pixels`
    };
    int x = 0, y = 0;  // the box's top left, from the picture's centre rounded to a pixel
    std::vector<Row> rows;
    std::vector<std::uint32_t> pixels;
    std::size_t bytes = 0;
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
  // Draws a turning picture from its angle step; false when it is not turning or the step has no room.
  bool drawStep(const Family& family, double angle, const TurnablePicture& picture, const Affine2& toOutput,
                const PixelBox& clip, SDL_Surface* canvas);
  Step* makeStep(const StepKey& key, const TurnablePicture& picture, const Affine2& centred, std::uint32_t tint);

  SDL_Renderer* renderer_;
  std::map<Key, Kept> kept_;
  std::size_t keptBytes_ = 0;
  std::vector<Key> drawnNow_, drawnLast_;  // turns drawn afresh this frame and the one before
  std::map<StepKey, Step> steps_;
  std::size_t stepBudget_, stepBytes_ = 0;
  std::vector<std::uint32_t> stepScratch_;
  struct Turn {
    Family family;
    Key key;
    double angle;  // radians, of the picture's x axis on the output
  };
  std::vector<Turn> turnsNow_, turnsLast_;  // every turn drawn this frame and the one before
  std::map<const TurnablePicture*, float> reach_;  // each picture's turningReach
  std::vector<Scratch> scratch_;
  std::size_t nextScratch_ = 0;
  long frame_ = 0;
};

}  // namespace zb::sdl
