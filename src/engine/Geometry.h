// Small value types for positions, sizes and 2D affine maps.
#pragma once

#include <cmath>

namespace zb {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3, Vec3) = default;
  Vec2 xy() const { return {x, y}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Moves `from` toward `to` by at most `maxStep`, landing exactly on `to` when close enough.
inline Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
  Vec3 d = to - from;
  float len = d.length();
  if (len <= maxStep || len == 0) return to;
  return from + d * (maxStep / len);
}

inline float moveTowards(float from, float to, float maxStep) {
  if (std::fabs(to - from) <= maxStep) return to;
  return from + (to > from ? maxStep : -maxStep);
}

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // x, y: the minimum corner
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 center() const { return {x + w / 2, y + h / 2}; }
  bool empty() const { return !(w > 0) || !(h > 0); }
  // The part both cover; empty (w or h 0) when they do not meet.
  friend Rect intersection(Rect a, Rect b) {
    const float x0 = std::fmax(a.x, b.x), y0 = std::fmax(a.y, b.y);
    const float x1 = std::fmin(a.x + a.w, b.x + b.w), y1 = std::fmin(a.y + a.h, b.y + b.h);
    return {x0, y0, std::fmax(0.0f, x1 - x0), std::fmax(0.0f, y1 - y0)};
  }
  // The smallest rectangle holding both.
  friend Rect unite(Rect a, Rect b) {
    const float x0 = std::fmin(a.x, b.x), y0 = std::fmin(a.y, b.y);
    return {x0, y0, std::fmax(a.x + a.w, b.x + b.w) - x0, std::fmax(a.y + a.h, b.y + b.h) - y0};
  }
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Counter-clockwise in a y-up space.
  static Affine2 rotation(float degrees) {
    float r = degrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Translate * Rotate * Scale: the usual local transform.
  static Affine2 trs(Vec2 t, float degrees, Vec2 s) {
    // Most objects are upright; the same matrix without the trigonometry.
    if (degrees == 0) return {s.x, 0, 0, s.y, t.x, t.y};
    return translation(t) * rotation(degrees) * scaling(s);
  }

  friend Affine2 operator*(const Affine2& m, const Affine2& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  float determinant() const { return a * d - b * c; }
  // A degenerate map (a zero scale) has no inverse; the identity stands in so nothing divides by 0.
  Affine2 inverse() const {
    float det = determinant();
    if (det == 0) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  Vec2 origin() const { return {tx, ty}; }
  float scaleX() const { return std::sqrt(a * a + b * b); }
  float scaleY() const { return std::sqrt(c * c + d * d); }
  float rotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }
};

// The smallest upright rectangle holding `r` mapped through `m`.
inline Rect boundsOf(const Affine2& m, Rect r) {
  const Vec2 corners[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y + r.h}),
                           m.apply({r.x + r.w, r.y + r.h})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (Vec2 p : corners) {
    x0 = std::fmin(x0, p.x), x1 = std::fmax(x1, p.x);
    y0 = std::fmin(y0, p.y), y1 = std::fmax(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace zb
