// Laying out a label's lines of runs: wrapping at a width, aligning about the object's origin and
// stacking the lines so the block is centred on it. Measures through a callback, so it is free of
// SDL and the same layout serves the window and the screenshots.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Label.h"
#include "engine/RichText.h"

namespace zb::sdl {

struct PlacedRun {
  std::string text;
  float size = 0;
  Color color;
  Vec2 topLeft;  // object units, y up
  Vec2 extent;   // width and height in object units
};

// Width and line height of `text` at font size `size`, in object units.
using MeasureText = std::function<Vec2(std::string_view text, float size)>;

// `baseSize` gives empty lines their height. `wrapWidth` 0 keeps every line whole; otherwise a
// line breaks at spaces, or between two CJK letters, before it grows wider (a single word wider
// than the width stays whole).
std::vector<PlacedRun> layoutText(const std::vector<TextLine>& lines, float baseSize, TextAlign align,
                                  float wrapWidth, const MeasureText& measure);

// The one fitting rule of labels that have a box (their plate): the text at the largest size
// from `baseSize` down to `minSize` at which its own lines fit the box; if none does, wrapped at
// the box's width at the largest size whose lines then fit its height; if none does, wrapped at
// `minSize`. Every run is drawn at the size chosen (size tags give way to the box). Centred on
// the box like any label; `chosen` (optional) gets the size used.
std::vector<PlacedRun> layoutFitted(const std::vector<TextLine>& lines, float baseSize, float minSize,
                                    TextAlign align, Vec2 box, const MeasureText& measure,
                                    float* chosen = nullptr);

}  // namespace zb::sdl
