// Turned copies on a software renderer: a turn that repeats is kept and drawn as before; one that
// changes every frame is never kept as it is, but a picture spinning fast is drawn from angle
// steps within a pixel of the exact turn, in bounded memory.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/sdl/TurnedCopies.h"

namespace zb::sdl {
namespace {

class TurnedCopiesOnARenderer : public testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    // A red bar on a clear margin.
    pixels_.assign(30 * 10, 0);
    for (int y = 2; y < 8; ++y)
      for (int x = 2; x < 28; ++x) pixels_[y * 30 + x] = 0xffff0000;
    picture_ = TurnablePicture(pixels_.data(), 30, 10, 30);
  }
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  // The bar turned by `degrees` about its corner, on a blue canvas.
  std::vector<Uint32> frame(TurnedCopies& copies, float degrees) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 255, 255);
    SDL_RenderClear(renderer_);
    const float a = degrees * 3.14159265f / 180;
    // The picture's corner on a whole pixel, where a kept turn lands exactly as a fresh one.
    const Affine2 m{std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 22, 14};
    EXPECT_TRUE(copies.draw(picture_, m, 0xffffffff, {0, 0, 64, 64}, canvas_ ? surface_ : nullptr));
    copies.endFrame();
    SDL_RenderFlush(renderer_);
    const auto* p = static_cast<const Uint32*>(surface_->pixels);
    return {p, p + 64 * 64};
  }
  // The bar spun by `degrees` about its own centre, at the canvas's centre, onto the canvas.
  std::vector<Uint32> spun(TurnedCopies& copies, float degrees, const TurnablePicture* picture = nullptr) {
    const float a = degrees * 3.14159265f / 180;
    const Affine2 turn{std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 0, 0};
    const Affine2 m = Affine2::translation({32.3f, 31.6f}) * turn * Affine2::translation({-15, -5});
    canvas_ = true;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 255, 255);
    SDL_RenderClear(renderer_);
    EXPECT_TRUE(copies.draw(picture ? *picture : picture_, m, 0xffffffff, {0, 0, 64, 64}, surface_));
    copies.endFrame();
    SDL_RenderFlush(renderer_);
    const auto* p = static_cast<const Uint32*>(surface_->pixels);
    return {p, p + 64 * 64};
  }
  // The same spin drawn exactly: the first frame of a fresh set of copies.
  std::vector<Uint32> exact(float degrees) {
    TurnedCopies fresh(renderer_);
    return spun(fresh, degrees);
  }
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<std::uint32_t> pixels_;
  TurnablePicture picture_;
  bool canvas_ = false;  // fresh turns blended straight onto the surface
};

// The same picture to within a rounding step per channel.
bool alike(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8)
      if (std::abs(static_cast<int>((a[i] >> shift) & 255) - static_cast<int>((b[i] >> shift) & 255)) > 2) return false;
  return a.size() == b.size();
}

// Where the red bar lies: the middle of its red and the direction of its length (degrees, 0 to
// 180), from the moments of the red channel.
struct Pose {
  double x = 0, y = 0, degrees = 0;
};
Pose poseOf(const std::vector<Uint32>& shown) {
  double mass = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const double w = (shown[y * 64 + x] >> 16) & 255;
      mass += w, sx += w * x, sy += w * y, sxx += w * x * x, syy += w * y * y, sxy += w * x * y;
    }
  Pose p;
  if (mass == 0) return p;
  p.x = sx / mass, p.y = sy / mass;
  const double xx = sxx / mass - p.x * p.x, yy = syy / mass - p.y * p.y, xy = sxy / mass - p.x * p.y;
  p.degrees = std::atan2(2 * xy, xx - yy) / 2 * 180 / 3.14159265358979;
  if (p.degrees < 0) p.degrees += 180;
  return p;
}

// An angle step may turn the bar by half a step (about 4 degrees for a bar this long) and put its
// middle on the nearest whole pixel.
void expectCloseTo(const std::vector<Uint32>& shown, const std::vector<Uint32>& exact, float degrees) {
  const Pose a = poseOf(shown), b = poseOf(exact);
  EXPECT_LE(std::hypot(a.x - b.x, a.y - b.y), 0.8) << degrees;
  const double turn = std::abs(std::remainder(a.degrees - b.degrees, 180.0));
  EXPECT_LE(turn, 5) << degrees;
}

TEST_F(TurnedCopiesOnARenderer, ARepeatedTurnIsKeptAndLooksTheSame) {
  TurnedCopies copies(renderer_);
  canvas_ = true;
  const std::vector<Uint32> fresh = frame(copies, 30);
  EXPECT_EQ(copies.keptCount(), 0u);
  const std::vector<Uint32> kept = frame(copies, 30);  // seen the frame before: kept from now on
  EXPECT_EQ(copies.keptCount(), 1u);
  EXPECT_GT(copies.keptBytes(), 0u);
  EXPECT_TRUE(alike(fresh, kept));
  EXPECT_TRUE(alike(frame(copies, 30), kept));
  EXPECT_EQ(copies.keptCount(), 1u);
}

TEST_F(TurnedCopiesOnARenderer, ATurnThatChangesEveryFrameIsNeverKept) {
  TurnedCopies copies(renderer_);
  for (int i = 0; i < 30; ++i) {
    canvas_ = i % 2 == 1;  // through a scratch texture and onto the canvas alike
    const std::vector<Uint32> shown = frame(copies, 3.0f * i);
    const int x = static_cast<int>(22 + 15 * std::cos(3.0f * i * 3.14159265f / 180) - 5 * std::sin(3.0f * i * 3.14159265f / 180));
    const int y = static_cast<int>(14 + 15 * std::sin(3.0f * i * 3.14159265f / 180) + 5 * std::cos(3.0f * i * 3.14159265f / 180));
    EXPECT_EQ(shown[y * 64 + x], 0xffff0000u) << i;  // the bar's middle
    EXPECT_EQ(shown[63], 0xff0000ffu) << i;           // the far corner shows the canvas
  }
  EXPECT_EQ(copies.keptCount(), 0u);
}

TEST_F(TurnedCopiesOnARenderer, AFastSpinIsDrawnFromAngleStepsCloseToTheExactTurn) {
  TurnedCopies copies(renderer_);
  spun(copies, 0);
  EXPECT_EQ(copies.stepCount(), 0u);  // a first frame is drawn exactly
  // 23 degrees a frame, several steps of a bar this long, twice round.
  for (int i = 1; i < 32; ++i) {
    const float degrees = 23.0f * i;
    const std::vector<Uint32> shown = spun(copies, degrees);
    expectCloseTo(shown, exact(degrees), degrees);
    if (i == 16) EXPECT_EQ(copies.stepCount(), 16u);
  }
  // The second time round meets the same steps: 23 and 360 share no factor, so every frame of the
  // first turn was a new one, and the second adds few.
  EXPECT_LE(copies.stepCount(), 31u);
  EXPECT_GT(copies.stepBytes(), 0u);
  EXPECT_EQ(copies.keptCount(), 0u);
}

TEST_F(TurnedCopiesOnARenderer, ASlowTurnAndATurnWithoutTheCanvasAreDrawnExactly) {
  TurnedCopies copies(renderer_);
  // Half a degree a frame moves the bar's ends less than a step would.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(spun(copies, 0.5f * i), exact(0.5f * i)) << i;
  EXPECT_EQ(copies.stepCount(), 0u);
  // Fast, but through scratch textures.
  for (int i = 0; i < 10; ++i) {
    canvas_ = false;
    frame(copies, 23.0f * i);
  }
  EXPECT_EQ(copies.stepCount(), 0u);
}

TEST_F(TurnedCopiesOnARenderer, AngleStepsStayInTheirBudgetAndLeaveOnlyOnceUnused) {
  // Room for about four of the bar's steps.
  TurnedCopies copies(renderer_, 4 * 34 * 34 * 4);
  for (int i = 0; i < 40; ++i) {
    const std::vector<Uint32> shown = spun(copies, 23.0f * i);
    EXPECT_LE(copies.stepBytes(), 4u * 34 * 34 * 4);
    // Steps with no room are drawn afresh, as well as ever.
    expectCloseTo(shown, exact(23.0f * i), 23.0f * i);
  }
  // The steps in use are not traded round every frame.
  const std::size_t held = copies.stepCount();
  EXPECT_GE(held, 2u);
  for (int i = 40; i < 80; ++i) spun(copies, 23.0f * i);
  EXPECT_EQ(copies.stepCount(), held);
  // Unused for some seconds, they give way to a picture that turns now.
  for (int i = 0; i < 400; ++i) copies.endFrame();
  const std::vector<std::uint32_t> green(30 * 10, 0xff00ff00);
  const TurnablePicture other(green.data(), 30, 10, 30);
  const std::size_t before = copies.stepBytes();
  for (int i = 0; i < 10; ++i) spun(copies, 23.0f * i, &other);
  EXPECT_GE(copies.stepCount(), 2u);
  EXPECT_LE(copies.stepBytes(), 4u * 34 * 34 * 4);
  EXPECT_NE(copies.stepBytes(), before);
}

}  // namespace
}  // namespace zb::sdl
