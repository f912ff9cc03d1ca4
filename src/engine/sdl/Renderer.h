// Turns the scene's draw list into pixels on an SDL renderer: the canvas letterboxed into the
// output, sprites as textured triangles (any rotation, scale, flip and fill), labels as runs of
// rendered text laid out in the label's own space.
#pragma once

#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SpriteGeometry.h"
#include "engine/sdl/SvgTextures.h"
#include "engine/sdl/TextLayout.h"
#include "engine/sdl/TextTextures.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace zb::sdl {

class FontLibrary;

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, FontLibrary& fonts, std::string artDir);

  // One frame: black bars, the canvas cleared to the list's colour, then every command in order.
  // Does not present.
  void draw(const DrawList& list, const Letterbox& box);

  // Where a label's words land on the canvas (pixels, y down) as draw lays them out: the box
  // around every run, so a check can hold a caption against its plate.
  Rect textBounds(const TextDraw& text);

 private:
  // The sprite's size in its object's units, the scale its art is drawn at and the part of its
  // picture inside the viewport; false: nothing to draw.
  bool placeSprite(const SpriteDraw& sprite, const Affine2& canvasToOutput, const Rect& viewport, Vec2& size,
                   float& scale, Rect& visible);
  void drawSprite(const SpriteDraw& sprite, const Affine2& canvasToOutput, const Rect& viewport);
  void drawText(const TextDraw& text, const Affine2& canvasToOutput);
  // The label's runs in its own units, measured at the pixel sizes `m` draws them at.
  std::vector<PlacedRun> placeText(const TextDraw& text, const Affine2& m);
  // A whole picture only turned, scaled or mirrored, drawn as one turned copy; false when the
  // transform is upright or skewed (the triangles draw those).
  bool copyRotated(SDL_Texture* texture, const Affine2& m, Vec2 size, bool flipX, Color color);
  void drawTriangles(SDL_Texture* texture, const std::vector<TexturedVertex>& vertices, Color color,
                     bool tile = false);

  SDL_Renderer* renderer_;
  SvgTextures art_;
  TextTextures words_;
  Rect area_;  // the viewport of the frame being drawn, in output pixels
  std::vector<TexturedVertex> clipped_;
  std::vector<SDL_Vertex> scratch_;
  std::vector<SvgTextures::Wanted> wanted_;
  std::vector<SvgTextures::Piece> pieces_;
};

}  // namespace zb::sdl
