#include "engine/sdl/SpriteGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zb::sdl {

namespace {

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
    for (Vec2 p : {Vec2{x0, y1}, Vec2{x1, y1}, Vec2{x1, y0}, Vec2{x0, y1}, Vec2{x1, y0}, Vec2{x0, y0}}) add(p);
  }
  // Where a ray from the centre, `turn` of a full turn clockwise from straight up, leaves the picture.
  Vec2 edge(double turn) const {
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
  if (!(size.x > 0) || !(size.y > 0) || !(fill > 0)) return {};
  fill = std::min(fill, 1.0f);
  const float hx = b.half.x, hy = b.half.y;
  switch (mode) {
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

}  // namespace zb::sdl
