/*
 * Builds the textured triangles for a sprite and trims them. spriteTriangles lays out the filled
 * part of the picture as a plain list, three vertices per triangle, with positions in output
 * pixels and texture coordinates from 0 to 1. visiblePart goes the other way and finds which part
 * of the picture an output area covers. cutToPart trims the list in texture space, keepWithin in
 * output space, and both use the same polygon clipper.
 */
#include "engine/sdl/SpriteGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zb::sdl {

namespace {

// Holds the transform by reference, so it must not outlive the caller's. The object's space has y
// up and the texture has v down: the top edge, p.y = half.y, gets v = 0. A flip mirrors u only and
// leaves the shape where it is.
struct Builder {
  const Affine2& toOutput;
  Vec2 half;
  bool flipX;
  std::vector<TexturedVertex> out;

  // A point of the object's space inside the picture, with the picture's texel under it.
  void add(Vec2 p) {
    float u = (p.x + half.x) / (2 * half.x);
    if (flipX) u = 1 - u;
    out.push_back({toOutput.apply(p), {u, (half.y - p.y) / (2 * half.y)}});
  }
  void rect(float x0, float y0, float x1, float y1) {
    // Top left, top right, bottom right, then top left, bottom right, bottom left. cutToPart
    // recognises a rectangle by these repeated corners, so the order matters.
    for (Vec2 p : {Vec2{x0, y1}, Vec2{x1, y1}, Vec2{x1, y0}, Vec2{x0, y1}, Vec2{x1, y0}, Vec2{x0, y0}}) add(p);
  }
  // Where a ray from the centre, `turn` of a full turn clockwise from straight up, leaves the picture.
  Vec2 edge(double turn) const {
    // Scales the direction until it meets the nearer pair of sides. A quarter turn gives dx = 1
    // and dy close to 0, so ty becomes 1e30, tx wins and the point is (half.x, 0).
    const double a = turn * 2 * std::numbers::pi;
    const double dx = std::sin(a), dy = std::cos(a);
    const double tx = std::abs(dx) > 1e-9 ? half.x / std::abs(dx) : 1e30;
    const double ty = std::abs(dy) > 1e-9 ? half.y / std::abs(dy) : 1e30;
    const double t = std::min(tx, ty);
    return {static_cast<float>(dx * t), static_cast<float>(dy * t)};
  }
};

}  // namespace

std::vector<TexturedVertex> spriteTriangles(const Affine2& toOutput, Vec2 size, bool flipX, float fill,
                                            FillMode mode) {
  Builder b{toOutput, {size.x / 2, size.y / 2}, flipX, {}};
  // Written as "not greater than zero" so that NaN is refused along with zero and negative values,
  // before add divides by the size.
  if (!(size.x > 0) || !(size.y > 0) || !(fill > 0)) return {};
  fill = std::min(fill, 1.0f);
  const float hx = b.half.x, hy = b.half.y;
  switch (mode) {
    // Fills from the left, flipped or not: a picture 100 wide at fill 0.25 covers x from -50 to
    // -25. The vertical fill rises from the bottom in the same way.
    case FillMode::Horizontal: b.rect(-hx, -hy, -hx + 2 * hx * fill, hy); break;
    case FillMode::Vertical: b.rect(-hx, -hy, hx, -hy + 2 * hy * fill); break;
    case FillMode::Radial: {
      if (fill >= 1) {
        b.rect(-hx, -hy, hx, hy);
        break;
      }
      // A fan from the centre; the corners are break points so the cut follows the edges.
      const double corner = std::atan2(hx, hy) / (2 * std::numbers::pi);  // top right, as a turn
      std::vector<double> turns{0.0};
      // The corners come in rising order, so turns stays sorted. For a square, corner is 0.125; a
      // fill of 0.5 gives 0, 0.125, 0.375, 0.5 and so three triangles.
      for (double c : {corner, 0.5 - corner, 0.5 + corner, 1.0 - corner})
        if (c < fill) turns.push_back(c);
      turns.push_back(fill);
      for (std::size_t i = 0; i + 1 < turns.size(); ++i) {
        b.add({0, 0});
        b.add(b.edge(turns[i]));
        b.add(b.edge(turns[i + 1]));
      }
      break;
    }
  }
  return std::move(b.out);
}

// The box, in texture coordinates, around the area's four corners taken back into the picture. It
// is not held to 0..1: an area larger than the picture gives a rectangle reaching past it. For a
// turned sprite the box also takes in some of the picture outside the area. An empty size or a
// transform that cannot be inverted gives an empty rectangle.
Rect visiblePart(const Affine2& toOutput, Vec2 size, bool flipX, const Rect& area) {
  if (!(size.x > 0) || !(size.y > 0) || toOutput.determinant() == 0) return {};
  const Affine2 back = toOutput.inverse();
  float u0 = 1e30f, v0 = 1e30f, u1 = -1e30f, v1 = -1e30f;
  for (Vec2 corner : {Vec2{area.x, area.y}, Vec2{area.x + area.w, area.y}, Vec2{area.x, area.y + area.h},
                      Vec2{area.x + area.w, area.y + area.h}}) {
    const Vec2 p = back.apply(corner);
    float u = p.x / size.x + 0.5f;
    if (flipX) u = 1 - u;
    const float v = 0.5f - p.y / size.y;
    u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
  }
  return {u0, v0, u1 - u0, v1 - v0};
}

namespace {

// Exact comparison is enough, since a shared corner goes through the same arithmetic each time it
// is added.
bool same(const TexturedVertex& a, const TexturedVertex& b) {
  return a.position == b.position && a.uv == b.uv;
}

TexturedVertex between(const TexturedVertex& a, const TexturedVertex& b, float t) {
  return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
}

// Keeps the side of a line in texture space where `inside` holds; `at` is how far along an edge it is crossed.
template <typename Inside, typename At>
std::vector<TexturedVertex> clip(const std::vector<TexturedVertex>& polygon, Inside inside, At at) {
  // Walks the edges in order, keeping inside corners and adding a point where an edge crosses the
  // line. `at` is called only when the two ends lie on different sides, so the difference it
  // divides by is not zero. The result can be empty.
  std::vector<TexturedVertex> out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const TexturedVertex& a = polygon[i];
    const TexturedVertex& b = polygon[(i + 1) % polygon.size()];
    if (inside(a)) out.push_back(a);
    if (inside(a) != inside(b)) out.push_back(between(a, b, at(a, b)));
  }
  return out;
}

}  // namespace

// The output's texture coordinates are relative to the part, for a texture holding just that part.
// With a part from u = 0.25 to 0.75, a vertex at 0.5 stays at (0.5 - 0.25) / 0.5 = 0.5 and one at
// 0.75 becomes 1.
std::vector<TexturedVertex> cutToPart(const std::vector<TexturedVertex>& triangles, const Rect& uv) {
  if (uv.x == 0 && uv.y == 0 && uv.w == 1 && uv.h == 1) return triangles;
  std::vector<TexturedVertex> out;
  if (!(uv.w > 0) || !(uv.h > 0)) return out;
  const float u0 = uv.x, u1 = uv.x + uv.w, v0 = uv.y, v1 = uv.y + uv.h;
  for (std::size_t i = 0; i + 2 < triangles.size();) {
    std::vector<TexturedVertex> polygon{triangles[i], triangles[i + 1], triangles[i + 2]};
    // Two triangles sharing an edge are cut as one four-sided polygon, so their common diagonal
    // adds no extra vertices. Neighbouring triangles of a radial fan match this test too.
    const bool rectangle = i + 5 < triangles.size() && same(triangles[i], triangles[i + 3]) &&
                           same(triangles[i + 2], triangles[i + 4]);
    if (rectangle) polygon.push_back(triangles[i + 5]);
    i += rectangle ? 6 : 3;
    polygon = clip(polygon, [&](const TexturedVertex& p) { return p.uv.x >= u0; },
                   [&](const TexturedVertex& a, const TexturedVertex& b) { return (u0 - a.uv.x) / (b.uv.x - a.uv.x); });
    polygon = clip(polygon, [&](const TexturedVertex& p) { return p.uv.x <= u1; },
                   [&](const TexturedVertex& a, const TexturedVertex& b) { return (u1 - a.uv.x) / (b.uv.x - a.uv.x); });
    polygon = clip(polygon, [&](const TexturedVertex& p) { return p.uv.y >= v0; },
                   [&](const TexturedVertex& a, const TexturedVertex& b) { return (v0 - a.uv.y) / (b.uv.y - a.uv.y); });
    polygon = clip(polygon, [&](const TexturedVertex& p) { return p.uv.y <= v1; },
                   [&](const TexturedVertex& a, const TexturedVertex& b) { return (v1 - a.uv.y) / (b.uv.y - a.uv.y); });
    float twiceArea = 0;  // a sliver along the part's edge draws nothing
    for (std::size_t k = 0; k < polygon.size(); ++k) {
      const Vec2 a = polygon[k].uv, b = polygon[(k + 1) % polygon.size()].uv;
      // Shoelace sum over the texture coordinates. A polygon clipped away entirely sums to 0 and
      // is skipped as well.
      twiceArea += a.x * b.y - b.x * a.y;
    }
    if (std::abs(twiceArea) < 1e-9f) continue;
    // Kept within 0..1 exactly: the renderer refuses texture coordinates a rounding step outside.
    for (TexturedVertex& p : polygon)
      p.uv = {std::clamp((p.uv.x - u0) / uv.w, 0.0f, 1.0f), std::clamp((p.uv.y - v0) / uv.h, 0.0f, 1.0f)};
    // A fan from the first corner: n corners make n - 2 triangles. Four corners come out in the
    // same order Builder::rect uses.
    for (std::size_t k = 1; k + 1 < polygon.size(); ++k)
      for (const TexturedVertex* p : {&polygon[0], &polygon[k], &polygon[k + 1]}) out.push_back(*p);
  }
  return out;
}

// Triangles wholly within reach pass unchanged, and the others are cut to the area itself, not to
// the reach. With an area from 0 to 720, a vertex at x = 17000 is under 720 + 16384 = 17104 and is
// left alone, while one at 20000 has its triangle cut back to 720.
void keepWithin(std::vector<TexturedVertex>& triangles, const Rect& area) {
  // Beyond this reach a triangle is cut. Closer in it is drawn untouched: the rasteriser rounds
  // texture coordinates to whole texels, so a cut vertex could shift a magnified picture.
  const float reach = 16384;
  const float x0 = area.x, x1 = area.x + area.w, y0 = area.y, y1 = area.y + area.h;
  auto near = [&](Vec2 p) {
    return p.x >= x0 - reach && p.x <= x1 + reach && p.y >= y0 - reach && p.y <= y1 + reach;
  };
  if (std::all_of(triangles.begin(), triangles.end(), [&](const TexturedVertex& v) { return near(v.position); }))
    return;
  std::vector<TexturedVertex> out;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    std::vector<TexturedVertex> polygon{triangles[i], triangles[i + 1], triangles[i + 2]};
    // NaN and infinity fail the near test and so end up here. No crossing point can be worked out
    // from them, so the whole triangle is dropped.
    if (!std::all_of(polygon.begin(), polygon.end(), [](const TexturedVertex& v) {
          return std::isfinite(v.position.x) && std::isfinite(v.position.y);
        }))
      continue;
    if (std::all_of(polygon.begin(), polygon.end(), [&](const TexturedVertex& v) { return near(v.position); })) {
      out.insert(out.end(), polygon.begin(), polygon.end());
      continue;
    }
    // Four cuts in turn: left, right, top, bottom. The fraction along an edge is computed in
    // double because the far end may be huge, and float subtraction would lose the digits that
    // place the cut. Texture coordinates move by the same fraction, so the picture does not slide.
    polygon = clip(polygon, [&](const TexturedVertex& p) { return p.position.x >= x0; },
                   [&](const TexturedVertex& a, const TexturedVertex& b) {
                     return static_cast<float>((double(x0) - a.position.x) / (double(b.position.x) - a.position.x));
                   });
    polygon = clip(polygon, [&](const TexturedVertex& p) { return p.position.x <= x1; },
                   [&](const TexturedVertex& a, const TexturedVertex& b) {
                     return static_cast<float>((double(x1) - a.position.x) / (double(b.position.x) - a.position.x));
                   });
    polygon = clip(polygon, [&](const TexturedVertex& p) { return p.position.y >= y0; },
                   [&](const TexturedVertex& a, const TexturedVertex& b) {
                     return static_cast<float>((double(y0) - a.position.y) / (double(b.position.y) - a.position.y));
                   });
    polygon = clip(polygon, [&](const TexturedVertex& p) { return p.position.y <= y1; },
                   [&](const TexturedVertex& a, const TexturedVertex& b) {
                     return static_cast<float>((double(y1) - a.position.y) / (double(b.position.y) - a.position.y));
                   });
    for (TexturedVertex& p : polygon) {
      // A cut far from the start of its edge may round a hair outside; the texture is no wider.
      p.position = {std::clamp(p.position.x, x0, x1), std::clamp(p.position.y, y0, y1)};
      p.uv = {std::clamp(p.uv.x, 0.0f, 1.0f), std::clamp(p.uv.y, 0.0f, 1.0f)};
    }
    // Fewer than three corners left means the triangle missed the area, and the loop adds nothing.
    for (std::size_t k = 1; k + 1 < polygon.size(); ++k)
      for (const TexturedVertex* p : {&polygon[0], &polygon[k], &polygon[k + 1]}) out.push_back(*p);
  }
  triangles = std::move(out);
}

}  // namespace zb::sdl
