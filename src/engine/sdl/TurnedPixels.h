// Pictures turned by our own resampling, for the software renderer. SDL's own turn makes a scaled
// copy, a turned copy and a mask for every draw; this samples the picture once per output pixel,
// bilinearly and in premultiplied colour, so a turned edge fades into what is behind it with no
// dark fringe and lands to a fraction of a pixel where it belongs.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Geometry.h"

namespace zb::sdl {

// A picture in memory, premultiplied ARGB, with one clear texel around it so sampling next to its
// edge needs no bounds checks.
class TurnablePicture {
 public:
  TurnablePicture() = default;
  // From straight ARGB rows (SDL's ARGB8888), `pitch` in pixels.
  TurnablePicture(const std::uint32_t* argb, int width, int height, int pitch);

  int width() const { return width_; }
  int height() const { return height_; }
  // The box of texels that are not fully clear (empty for a clear picture): only it is turned.
  const Rect& content() const { return content_; }
  std::size_t bytes() const { return pixels_.size() * sizeof(std::uint32_t); }
  // Texel (x, y) of the picture; -1 and width/height are the clear border.
  std::uint32_t at(int x, int y) const { return pixels_[(y + 1) * (width_ + 2) + x + 1]; }
  // The rows with their border, width + 2 texels each.
  const std::uint32_t* bordered() const { return pixels_.data(); }

 private:
  int width_ = 0, height_ = 0;
  Rect content_;
  std::vector<std::uint32_t> pixels_;
};

// How far from the picture's centre, in texels, its look changes along a circle round that centre:
// past it the picture is the same all round (a tyre's rim), so turning it moves nothing that shows
// there. Counts the half texel its sampling reaches; at least 1, 0 for a clear picture.
float turningReach(const TurnablePicture& picture);

// Whole output pixels: the box a turned picture covers.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
};

// The output pixels the picture's content covers when `toOutput` maps its texel space (origin at
// the top left corner of texel 0, y down) to output pixels.
PixelBox turnedBox(const TurnablePicture& picture, const Affine2& toOutput);

// Writes the pixels of `box` as `toOutput` places the picture, multiplied by `tint` (straight ARGB;
// 0xffffffff leaves it as it is), as straight ARGB rows of `pitch` pixels: what SDL blends.
// Pixels the picture does not reach come out clear.
void drawTurned(const TurnablePicture& picture, const Affine2& toOutput, std::uint32_t tint, const PixelBox& box,
                std::uint32_t* out, int pitch);

// The same pixels premultiplied, for a copy kept to be blended later by blendPremultiplied.
void drawTurnedPremultiplied(const TurnablePicture& picture, const Affine2& toOutput, std::uint32_t tint,
                             const PixelBox& box, std::uint32_t* out, int pitch);

// `count` premultiplied pixels over as many straight ARGB canvas pixels, each as blendTurned blends it.
void blendPremultiplied(const std::uint32_t* pixels, int count, std::uint32_t* canvas);

// The same, blended straight over the straight ARGB canvas rows of `pitch` pixels inside `box`,
// as SDL blends a copy; pixels the picture does not reach stay as they are.
void blendTurned(const TurnablePicture& picture, const Affine2& toOutput, std::uint32_t tint, const PixelBox& box,
                 std::uint32_t* canvas, int pitch);

}  // namespace zb::sdl
