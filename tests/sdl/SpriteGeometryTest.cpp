// The triangles of a sprite: where they land and how much of the picture a fill shows.
#include "engine/sdl/SpriteGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace zb::sdl {
namespace {

float area(const std::vector<TexturedVertex>& v) {
  float sum = 0;
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    const Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
    sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return sum;
}

struct Bounds {
  float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
};
Bounds bounds(const std::vector<TexturedVertex>& v) {
  Bounds b;
  for (const auto& p : v) {
    b.minX = std::min(b.minX, p.position.x);
    b.maxX = std::max(b.maxX, p.position.x);
    b.minY = std::min(b.minY, p.position.y);
    b.maxY = std::max(b.maxY, p.position.y);
  }
  return b;
}

// The object at screen pixel (100, 200), y up in its own space as the scene maps it.
const Affine2 kToScreen{1, 0, 0, -1, 100, 200};

TEST(SpriteGeometry, WholePictureCoversItsRectangle) {
  const auto v = spriteTriangles(kToScreen, {40, 20}, false, 1, FillMode::Horizontal);
  ASSERT_EQ(v.size(), 6u);
  EXPECT_FLOAT_EQ(area(v), 800);
  const Bounds b = bounds(v);
  EXPECT_FLOAT_EQ(b.minX, 80);
  EXPECT_FLOAT_EQ(b.maxX, 120);
  EXPECT_FLOAT_EQ(b.minY, 190);
  EXPECT_FLOAT_EQ(b.maxY, 210);
  // The picture's top row is at the top of the screen.
  for (const auto& p : v) EXPECT_FLOAT_EQ(p.uv.y, (p.position.y - 190) / 20);
}

TEST(SpriteGeometry, FlipMirrorsThePictureNotThePlace) {
  const auto plain = spriteTriangles(kToScreen, {40, 20}, false, 1, FillMode::Horizontal);
  const auto flipped = spriteTriangles(kToScreen, {40, 20}, true, 1, FillMode::Horizontal);
  ASSERT_EQ(plain.size(), flipped.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    EXPECT_FLOAT_EQ(plain[i].position.x, flipped[i].position.x);
    EXPECT_FLOAT_EQ(plain[i].uv.x, 1 - flipped[i].uv.x);
  }
}

TEST(SpriteGeometry, FillsShowTheirShare) {
  struct Case {
    FillMode mode;
    float fill;
    float minX, maxX, minY, maxY;  // screen bounds of what shows
  };
  const Case cases[] = {
      {FillMode::Horizontal, 0.25f, 80, 90, 190, 210},   // from the left
      {FillMode::Vertical, 0.5f, 80, 120, 200, 210},     // from the bottom (screen y down)
      {FillMode::Radial, 0.25f, 100, 120, 190, 200},     // clockwise from the top: the top right quarter
      {FillMode::Radial, 0.5f, 100, 120, 190, 210},      // the right half
      {FillMode::Radial, 0.75f, 80, 120, 190, 210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " fill " << c.fill);
    const auto v = spriteTriangles(kToScreen, {40, 20}, false, c.fill, c.mode);
    EXPECT_NEAR(area(v), 800 * c.fill, 0.01);
    const Bounds b = bounds(v);
    EXPECT_NEAR(b.minX, c.minX, 1e-3);
    EXPECT_NEAR(b.maxX, c.maxX, 1e-3);
    EXPECT_NEAR(b.minY, c.minY, 1e-3);
    EXPECT_NEAR(b.maxY, c.maxY, 1e-3);
  }
}

TEST(SpriteGeometry, RadialAreaGrowsWithTheFillOnAnyShape) {
  // The swept area is not linear in the angle on a rectangle, but it must grow steadily and be
  // whole at 1.
  for (Vec2 size : {Vec2{40, 20}, Vec2{20, 40}, Vec2{30, 30}}) {
    float last = 0;
    for (float f = 0.05f; f <= 1.0001f; f += 0.05f) {
      const float a = area(spriteTriangles(kToScreen, size, false, f, FillMode::Radial));
      EXPECT_GT(a, last) << size.x << "x" << size.y << " fill " << f;
      last = a;
    }
    EXPECT_NEAR(last, size.x * size.y, 0.01);
  }
}

TEST(SpriteGeometry, NothingToDraw) {
  EXPECT_TRUE(spriteTriangles(kToScreen, {40, 20}, false, 0, FillMode::Horizontal).empty());
  EXPECT_TRUE(spriteTriangles(kToScreen, {40, 20}, false, -1, FillMode::Radial).empty());
  EXPECT_TRUE(spriteTriangles(kToScreen, {0, 20}, false, 1, FillMode::Horizontal).empty());
  EXPECT_TRUE(spriteTriangles(kToScreen, {40, 20}, false, NAN, FillMode::Vertical).empty());
  // Overfull is whole.
  EXPECT_FLOAT_EQ(area(spriteTriangles(kToScreen, {40, 20}, false, 3, FillMode::Horizontal)), 800);
}

TEST(SpriteGeometry, RotationTurnsThePicture) {
  const Affine2 turned = kToScreen * Affine2::rotation(90);
  const Bounds b = bounds(spriteTriangles(turned, {40, 20}, false, 1, FillMode::Horizontal));
  EXPECT_NEAR(b.maxX - b.minX, 20, 1e-3);
  EXPECT_NEAR(b.maxY - b.minY, 40, 1e-3);
}

}  // namespace
}  // namespace zb::sdl

namespace zb::sdl {
namespace {

// Cutting a sprite to a tile of its picture: what lands on screen must be that tile's share of
// the sprite, with texture coordinates over the tile, so tiles side by side make the whole.
TEST(SpriteGeometry, CutToAPartOfThePicture) {
  const auto whole = spriteTriangles(kToScreen, {200, 100}, false, 1, FillMode::Horizontal);
  EXPECT_EQ(cutToPart(whole, {0, 0, 1, 1}).size(), whole.size());
  struct Case {
    Rect part;
    float area;
    float minX, maxX, minY, maxY;  // on screen
  };
  const Case cases[] = {
      {{0, 0, 0.5f, 0.5f}, 5000, 0, 100, 150, 200},     // the picture's top left quarter
      {{0.5f, 0.5f, 0.5f, 0.5f}, 5000, 100, 200, 200, 250},
      {{0.25f, 0, 0.5f, 1}, 10000, 50, 150, 150, 250},  // a middle column
  };
  for (const Case& c : cases) {
    const auto cut = cutToPart(whole, c.part);
    EXPECT_EQ(cut.size(), 6u) << c.part.x << "," << c.part.y;  // still one rectangle
    EXPECT_NEAR(area(cut), c.area, 0.5f);
    const Bounds b = bounds(cut);
    EXPECT_NEAR(b.minX, c.minX, 1e-3f);
    EXPECT_NEAR(b.maxX, c.maxX, 1e-3f);
    EXPECT_NEAR(b.minY, c.minY, 1e-3f);
    EXPECT_NEAR(b.maxY, c.maxY, 1e-3f);
    for (const auto& v : cut) {
      EXPECT_GE(v.uv.x, 0);
      EXPECT_LE(v.uv.x, 1);
      EXPECT_GE(v.uv.y, 0);
      EXPECT_LE(v.uv.y, 1);
    }
  }
  EXPECT_TRUE(cutToPart(whole, {2, 2, 0.5f, 0.5f}).empty());  // a part the sprite does not reach

  // A half fill shows only the left tiles; a fan is cut triangle by triangle.
  const auto half = spriteTriangles(kToScreen, {200, 100}, false, 0.5f, FillMode::Horizontal);
  EXPECT_TRUE(cutToPart(half, {0.5f, 0, 0.5f, 1}).empty());
  const auto fan = spriteTriangles(kToScreen, {200, 100}, false, 0.99f, FillMode::Radial);
  float sum = 0;
  for (Rect quarter : {Rect{0, 0, 0.5f, 0.5f}, Rect{0.5f, 0, 0.5f, 0.5f}, Rect{0, 0.5f, 0.5f, 0.5f},
                       Rect{0.5f, 0.5f, 0.5f, 0.5f}})
    sum += area(cutToPart(fan, quarter));
  EXPECT_NEAR(sum, area(fan), 1.0f);
}

TEST(SpriteGeometry, VisiblePartOfThePicture) {
  struct Case {
    Affine2 toScreen;
    bool flipX;
    Rect area;
    Rect part;
  };
  const Case cases[] = {
      {kToScreen, false, {0, 0, 720, 1280}, {-0.0f, 0, 1, 1}},          // all of it shows
      {kToScreen, false, {100, 0, 720, 1280}, {0.5f, 0, 0.5f, 1}},      // its left half is off screen
      {kToScreen, true, {100, 0, 720, 1280}, {0, 0, 0.5f, 1}},          // mirrored: the other half
      {kToScreen, false, {0, 200, 720, 1280}, {0, 0.5f, 1, 0.5f}},      // its top half is above
  };
  for (const Case& c : cases) {
    Rect got = visiblePart(c.toScreen, {200, 100}, c.flipX, c.area);
    // Clamp to the picture, as the tiles do.
    const float x0 = std::max(got.x, 0.0f), y0 = std::max(got.y, 0.0f);
    const float x1 = std::min(got.x + got.w, 1.0f), y1 = std::min(got.y + got.h, 1.0f);
    EXPECT_NEAR(x0, c.part.x, 1e-4f) << c.area.x << " " << c.flipX;
    EXPECT_NEAR(y0, c.part.y, 1e-4f) << c.area.y;
    EXPECT_NEAR(x1 - x0, c.part.w, 1e-4f);
    EXPECT_NEAR(y1 - y0, c.part.h, 1e-4f);
  }
}

// The texture coordinates the triangles put at an output point, if any covers it.
std::optional<Vec2> uvAt(const std::vector<TexturedVertex>& v, Vec2 p) {
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    const Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
    const double d = double(b.y - c.y) * (a.x - c.x) + double(c.x - b.x) * (a.y - c.y);
    if (d == 0) continue;
    const double wa = (double(b.y - c.y) * (p.x - c.x) + double(c.x - b.x) * (p.y - c.y)) / d;
    const double wb = (double(c.y - a.y) * (p.x - c.x) + double(a.x - c.x) * (p.y - c.y)) / d;
    const double wc = 1 - wa - wb;
    if (wa < -1e-6 || wb < -1e-6 || wc < -1e-6) continue;
    return Vec2{static_cast<float>(wa * v[i].uv.x + wb * v[i + 1].uv.x + wc * v[i + 2].uv.x),
                static_cast<float>(wa * v[i].uv.y + wb * v[i + 1].uv.y + wc * v[i + 2].uv.y)};
  }
  return std::nullopt;
}

// What the output shows of triangles far larger than it, or partly outside it: the same texels at
// every pixel, from triangles that stay within reach of the output.
TEST(SpriteGeometry, TrianglesKeptWithinTheOutputShowTheSamePicture) {
  const Rect output{0, 0, 720, 1280};
  struct Case {
    const char* name;
    Affine2 toOutput;
    Vec2 size;
    bool cut;  // reaches far enough out to be cut
  };
  const Case cases[] = {
      {"a picture on the screen", {1, 0, 0, -1, 360, 640}, {200, 100}, false},
      {"partly beyond an edge", {1, 0, 0, -1, 700, 640}, {400, 100}, false},
      {"zoomed ten thousand times", {10000, 0, 0, -10000, 300, 900}, {170, 90}, true},
      {"two hundred thousand wide", {1, 0, 0, -1, 360, 640}, {200000, 80}, true},
      {"turned and huge", Affine2{1, 0, 0, -1, 360, 640} * Affine2::trs({}, 33, {5000, 5000}),
       {300, 300}, true},
      {"covering it, corners far out", {1e6, 0, 0, -1e6, 360, 640}, {4, 4}, true},
  };
  for (const Case& c : cases) {
    const auto original = spriteTriangles(c.toOutput, c.size, false, 1, FillMode::Horizontal);
    auto kept = original;
    keepWithin(kept, output);
    const Bounds b = bounds(kept);
    if (c.cut) {
      EXPECT_GE(b.minX, output.x) << c.name;
      EXPECT_LE(b.maxX, output.x + output.w) << c.name;
      EXPECT_GE(b.minY, output.y) << c.name;
      EXPECT_LE(b.maxY, output.y + output.h) << c.name;
    } else {
      EXPECT_EQ(kept.size(), original.size()) << c.name << ": left as it was";
    }
    for (float y = 5; y < output.h; y += 97)
      for (float x = 5; x < output.w; x += 89) {
        const auto want = uvAt(original, {x, y}), got = uvAt(kept, {x, y});
        ASSERT_EQ(want.has_value(), got.has_value()) << c.name << " at " << x << "," << y;
        if (!want) continue;
        EXPECT_NEAR(got->x, want->x, 1e-4) << c.name << " at " << x << "," << y;
        EXPECT_NEAR(got->y, want->y, 1e-4) << c.name << " at " << x << "," << y;
      }
  }
}

TEST(SpriteGeometry, TrianglesOutsideTheOutputOrNotFiniteAreDropped) {
  const Rect output{0, 0, 720, 1280};
  const float nan = std::nanf(""), inf = INFINITY;
  struct Case {
    const char* name;
    Affine2 toOutput;
  };
  const Case cases[] = {
      {"far to the right", {1, 0, 0, -1, 1e7, 640}},
      {"far above", {1, 0, 0, -1, 360, -4e9f}},
      {"at infinity", {1, 0, 0, -1, inf, 640}},
      {"not a number", {nan, 0, 0, -1, 360, 640}},
      {"infinitely scaled", {inf, 0, 0, -inf, 360, 640}},
  };
  for (const Case& c : cases) {
    auto v = spriteTriangles(c.toOutput, {100, 100}, false, 1, FillMode::Horizontal);
    keepWithin(v, output);
    EXPECT_TRUE(v.empty()) << c.name;
  }
}

}  // namespace
}  // namespace zb::sdl
