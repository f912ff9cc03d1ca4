// The triangles that draw a sprite: its picture, centred on its object, cut to the shown part of a
// fill and mapped to output pixels. Kept apart from SDL so the cut can be checked on its own.
#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace zb::sdl {

struct TexturedVertex {
  Vec2 position;  // output pixels
  Vec2 uv;        // 0..1 over the picture, v down
};

// Three vertices per triangle. `toOutput` maps the object's space (y up) to output pixels; `size`
// is the picture's size in object units. Nothing for an empty fill or a zero size.
std::vector<TexturedVertex> spriteTriangles(const Affine2& toOutput, Vec2 size, bool flipX, float fill,
                                            FillMode mode);

// The box of the picture's texture coordinates that land inside `area` of the output.
Rect visiblePart(const Affine2& toOutput, Vec2 size, bool flipX, const Rect& area);

// The triangles cut to the part `uv` of the picture, their texture coordinates made relative to the
// part (0..1 over it); the whole picture as the part leaves them as they are. Two triangles making
// a rectangle are cut as the rectangle, so it stays two triangles.
std::vector<TexturedVertex> cutToPart(const std::vector<TexturedVertex>& triangles, const Rect& uv);

// The triangles as the output `area` shows them: those wholly outside or with a coordinate that is
// not finite are dropped, those reaching far beyond the area are cut to it; the rest stay as they
// are. A rasteriser is never handed coordinates it cannot hold.
void keepWithin(std::vector<TexturedVertex>& triangles, const Rect& area);

}  // namespace zb::sdl
