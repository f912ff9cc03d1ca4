// Our own turning of pictures: where the pixels land, how edges fade and what is left clear.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/sdl/TurnedPixels.h"

namespace zb::sdl {
namespace {

constexpr std::uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kClear = 0;

// A w x h picture on a clear margin of `margin` texels, its left half red and right half green.
struct Halves {
  int w, h, margin;
  std::vector<std::uint32_t> pixels;
  Halves(int w, int h, int margin) : w(w), h(h), margin(margin), pixels(static_cast<std::size_t>(w) * h, kClear) {
    for (int y = margin; y < h - margin; ++y)
      for (int x = margin; x < w - margin; ++x) pixels[y * w + x] = x < w / 2 ? kRed : kGreen;
  }
  TurnablePicture picture() const { return TurnablePicture(pixels.data(), w, h, w); }
};

std::vector<std::uint32_t> draw(const TurnablePicture& p, const Affine2& m, PixelBox& box, std::uint32_t tint = ~0u) {
  box = turnedBox(p, m);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(std::max(0, box.w)) * std::max(0, box.h), 0xdeadbeef);
  drawTurned(p, m, tint, box, out.data(), box.w);
  return out;
}

TEST(TurnedPixels, TheContentBoxLeavesTheClearMarginOut) {
  const Halves art(20, 10, 2);
  const TurnablePicture p = art.picture();
  EXPECT_EQ(p.content().x, 2);
  EXPECT_EQ(p.content().y, 2);
  EXPECT_EQ(p.content().w, 16);
  EXPECT_EQ(p.content().h, 6);
  const std::vector<std::uint32_t> clear(16, kClear);
  EXPECT_TRUE(TurnablePicture(clear.data(), 4, 4, 4).content().empty());
}

TEST(TurnedPixels, AnUnturnedPictureOnWholePixelsComesOutTexelForTexel) {
  const Halves art(20, 10, 2);
  PixelBox box;
  const std::vector<std::uint32_t> out = draw(art.picture(), Affine2::translation({100, 50}), box);
  // The content plus the half texel the sampling reaches, rounded out to whole pixels.
  EXPECT_EQ(box.x, 101);
  EXPECT_EQ(box.y, 51);
  for (int y = 0; y < box.h; ++y)
    for (int x = 0; x < box.w; ++x)
      EXPECT_EQ(out[y * box.w + x], art.pixels[(y + 1) * art.w + x + 1]) << x << "," << y;
}

TEST(TurnedPixels, AQuarterTurnPutsEachHalfWhereItBelongs) {
  // Turned a quarter clockwise on screen (y down): the left half ends on top.
  const Halves art(40, 40, 4);
  const Affine2 turn = Affine2::translation({200, 200}) * Affine2{0, 1, -1, 0, 0, 0} * Affine2::translation({-20, -20});
  PixelBox box;
  const std::vector<std::uint32_t> out = draw(art.picture(), turn, box);
  auto at = [&](int x, int y) { return out[(y - box.y) * box.w + (x - box.x)]; };
  EXPECT_EQ(at(200, 190), kRed);
  EXPECT_EQ(at(200, 210), kGreen);
  // The box holds the 32 content texels and the half texel sampling reaches, not the margin.
  EXPECT_EQ(box.x, 183);
  EXPECT_EQ(box.w, 34);
}

TEST(TurnedPixels, TurnedEdgesFadeWithoutDarkening) {
  const Halves art(40, 40, 4);
  const float a = 30 * 3.14159265f / 180;
  const Affine2 turn = Affine2::translation({200, 200}) * Affine2{std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 0, 0} *
                       Affine2::translation({-20, -20});
  PixelBox box;
  const std::vector<std::uint32_t> out = draw(art.picture(), turn, box);
  double coverage = 0;
  int faded = 0;
  for (std::uint32_t p : out) {
    const std::uint32_t alpha = p >> 24;
    coverage += alpha / 255.0;
    if (alpha > 0 && alpha < 255) {
      ++faded;
      // A red edge stays red however see-through: straight colour, no black mixed in.
      const std::uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255;
      EXPECT_GE(r + g, 250u) << std::hex << p;
    }
  }
  EXPECT_NEAR(coverage, 32.0 * 32, 32);  // the content's area, kept by the turn
  EXPECT_GT(faded, 3 * 32);               // along all four edges
}

TEST(TurnedPixels, TintMultipliesColourAndOpacity) {
  const Halves art(8, 8, 0);
  PixelBox box;
  const std::vector<std::uint32_t> out = draw(art.picture(), Affine2::translation({0, 0}), box, 0x80ff00ff);
  // Red kept, halved in opacity; green taken out by the tint.
  EXPECT_EQ(out[(1 - box.y) * box.w + (1 - box.x)], 0x80ff0000u);
  EXPECT_EQ(out[(1 - box.y) * box.w + (6 - box.x)] & 0xff00ff00u, 0x80000000u);
}

TEST(TurnedPixels, BlendedOntoACanvasAsTheTurnedCopyWouldBeBlended) {
  const Halves art(40, 40, 4);
  const float a = 25 * 3.14159265f / 180;
  const Affine2 turn{std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 30.3f, 12.6f};
  for (std::uint32_t tint : {0xffffffffu, 0x80ffc0ffu}) {
    PixelBox box;
    const std::vector<std::uint32_t> copy = draw(art.picture(), turn, box, tint);
    const std::uint32_t blue = 0xff2040c0;
    std::vector<std::uint32_t> canvas(100 * 100, blue);
    blendTurned(art.picture(), turn, tint, box, canvas.data(), 100);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        const bool inBox = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
        const std::uint32_t src = inBox ? copy[(y - box.y) * box.w + (x - box.x)] : 0;
        const int alpha = static_cast<int>(src >> 24);
        for (int shift = 0; shift < 24; shift += 8) {
          const int s = (src >> shift) & 255, d = (blue >> shift) & 255;
          const int want = (s * alpha + d * (255 - alpha) + 127) / 255;
          EXPECT_NEAR(static_cast<int>((canvas[y * 100 + x] >> shift) & 255), want, 2) << x << "," << y << " " << std::hex << tint;
        }
      }
  }
}

// A w x w picture: a smoothed ring round its centre (outer radius `outer`), with a dot `dot`
// texels from the centre, or none at 0; or, with `bar`, a bar as long and thick as the ring's
// width, across the middle.
std::vector<std::uint32_t> ringArt(int w, float outer, float dot, bool bar = false) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * w, kClear);
  const float c = static_cast<float>(w) / 2;
  for (int y = 0; y < w; ++y)
    for (int x = 0; x < w; ++x) {
      int ring = 0, spot = 0;
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
          const float u = static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / 4 - c;
          const float v = static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / 4 - c;
          const float r = std::hypot(u, v);
          if (bar ? std::abs(u) < outer && std::abs(v) < 3 : r < outer && r > outer - 6) ++ring;
          if (dot > 0 && std::hypot(u, v + dot) < 2) ++spot;
        }
      if (spot > 0)
        pixels[y * w + x] = static_cast<std::uint32_t>(spot * 255 / 16) << 24 | 0x00ff00;
      else if (ring > 0)
        pixels[y * w + x] = static_cast<std::uint32_t>(ring * 255 / 16) << 24 | 0x3a2a1f;
    }
  return pixels;
}

TEST(TurnedPixels, TheTurningReachEndsWhereThePictureIsTheSameAllRound) {
  struct Case {
    const char* what;
    float dot;
    bool bar;
    float least, most;
  };
  // A ring of radius 20 in a 48-texel picture.
  const Case cases[] = {
      {"a plain ring looks the same however turned", 0, false, 1, 3},
      {"a dot inside the ring is as far as turning shows", 9, false, 10, 13},
      {"a dot on the ring", 17, false, 18, 21},
      {"a bar shows its turn out to its ends", 0, true, 20, 22},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint32_t> art = ringArt(48, 20, c.dot, c.bar);
    const float reach = turningReach(TurnablePicture(art.data(), 48, 48, 48));
    EXPECT_GE(reach, c.least) << c.what;
    EXPECT_LE(reach, c.most) << c.what;
  }
  const std::vector<std::uint32_t> clear(16, kClear);
  EXPECT_EQ(turningReach(TurnablePicture(clear.data(), 4, 4, 4)), 0);
}

TEST(TurnedPixels, AKeptPremultipliedCopyBlendsAsTheTurnItself) {
  // Clear, opaque and smoothed runs of every length, over a canvas that is not one colour.
  const Halves art(40, 40, 4);
  const float a = 25 * 3.14159265f / 180;
  const Affine2 turn{std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 30.3f, 12.6f};
  for (std::uint32_t tint : {0xffffffffu, 0x80ffc0ffu}) {
    const PixelBox box = turnedBox(art.picture(), turn);
    std::vector<std::uint32_t> kept(static_cast<std::size_t>(box.w) * box.h);
    drawTurnedPremultiplied(art.picture(), turn, tint, box, kept.data(), box.w);
    std::vector<std::uint32_t> direct(100 * 100), later(100 * 100);
    for (std::size_t i = 0; i < direct.size(); ++i)
      direct[i] = later[i] = 0xff000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    blendTurned(art.picture(), turn, tint, box, direct.data(), 100);
    for (int y = 0; y < box.h; ++y)
      blendPremultiplied(kept.data() + y * box.w, box.w, later.data() + (box.y + y) * 100 + box.x);
    EXPECT_EQ(later, direct) << std::hex << tint;
  }
}

TEST(TurnedPixels, NothingToDrawFromADegenerateOrClearPlacement) {
  const Halves art(8, 8, 1);
  EXPECT_TRUE(turnedBox(art.picture(), Affine2{0, 0, 0, 0, 5, 5}).w <= 1);
  EXPECT_TRUE(turnedBox(art.picture(), Affine2{1e30f, 0, 0, 1, 0, 0}).empty());
  const std::vector<std::uint32_t> clear(16, kClear);
  EXPECT_TRUE(turnedBox(TurnablePicture(clear.data(), 4, 4, 4), {}).empty());
}

}  // namespace
}  // namespace zb::sdl
