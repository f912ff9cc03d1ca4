// Fitting the 720x1280 design canvas into a window of any shape: the largest scale at which the
// whole canvas shows, centred, with bars on the sides the window has to spare.
#pragma once

#include <algorithm>

#include "engine/Geometry.h"
#include "engine/Input.h"

namespace zb::sdl {

struct Letterbox {
  float scale = 1;           // output pixels per canvas pixel
  float offsetX = 0, offsetY = 0;  // output pixels from the window's top left to the canvas's

  static Letterbox fit(int outputWidth, int outputHeight) {
    const float w = static_cast<float>(std::max(outputWidth, 1));
    const float h = static_cast<float>(std::max(outputHeight, 1));
    Letterbox box;
    box.scale = std::min(w / Input::kCanvasWidth, h / Input::kCanvasHeight);
    box.offsetX = (w - Input::kCanvasWidth * box.scale) / 2;
    box.offsetY = (h - Input::kCanvasHeight * box.scale) / 2;
    return box;
  }

  // The canvas area in output pixels.
  Rect viewport() const { return {offsetX, offsetY, Input::kCanvasWidth * scale, Input::kCanvasHeight * scale}; }
  // Canvas pixels (y down) to output pixels.
  Affine2 canvasToOutput() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
  // An output pixel back to the canvas; points on the bars land outside 0..720 x 0..1280.
  Vec2 toCanvas(Vec2 output) const { return {(output.x - offsetX) / scale, (output.y - offsetY) / scale}; }
  bool onCanvas(Vec2 output) const { return viewport().contains(output); }

  // A mouse position (window coordinates) as output pixels: on a high-density display the
  // drawable has more pixels than the window has coordinates.
  static Vec2 windowToOutput(Vec2 window, int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
    const float sx = windowWidth > 0 ? static_cast<float>(outputWidth) / windowWidth : 1;
    const float sy = windowHeight > 0 ? static_cast<float>(outputHeight) / windowHeight : 1;
    return {window.x * sx, window.y * sy};
  }
};

}  // namespace zb::sdl
