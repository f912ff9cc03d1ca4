// Turned copies on a software renderer: a turn that repeats is kept and drawn as before, one that
// changes every frame is never kept.
#include <SDL.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zb::sdl
