// Rendered words: drawn untinted they must already be in their colour, one texture per text,
// size and colour, and kept measures must agree with the font.
#include "engine/sdl/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/sdl/FontLibrary.h"

namespace zb::sdl {
namespace {

class TextTexturesOnARenderer : public testing::Test {
 protected:
  void SetUp() override {
    if (!fonts_.ok()) GTEST_SKIP() << fonts_.error();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 128, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  // The most covered pixel of the texture drawn as it is on black: the ink at full strength.
  Uint32 inkOf(SDL_Texture* texture, Vec2 size) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect to{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    SDL_RenderCopy(renderer_, texture, nullptr, &to);
    SDL_RenderFlush(renderer_);
    Uint32 best = 0;
    int bestSum = -1;
    for (int y = 0; y < surface_->h; ++y)
      for (int x = 0; x < surface_->w; ++x) {
        const Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch)[x];
        const int sum = static_cast<int>((p >> 16 & 255) + (p >> 8 & 255) + (p & 255));
        if (sum > bestSum) bestSum = sum, best = p & 0xFFFFFF;
      }
    return best;
  }
  FontLibrary fonts_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(TextTexturesOnARenderer, WordsComeInTheirOwnColour) {
  TextTextures words(renderer_, fonts_);
  struct Case {
    Color color;
    Uint32 ink;
  };
  const Case cases[] = {{{1, 0, 0, 1}, 0xFF0000}, {{0, 1, 0, 1}, 0x00FF00}, {{1, 1, 1, 1}, 0xFFFFFF},
                        {{1, 0.5f, 0, 0.2f}, 0xFF8000}};  // opacity is left to the drawing
  for (const Case& c : cases) {
    Vec2 size;
    SDL_Texture* t = words.texture("W", 48, c.color, size);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(inkOf(t, size), c.ink) << c.color.r << " " << c.color.g << " " << c.color.b;
  }
}

TEST_F(TextTexturesOnARenderer, OneTexturePerTextSizeAndColour) {
  TextTextures words(renderer_, fonts_);
  Vec2 size;
  SDL_Texture* red = words.texture("골드", 24, {1, 0, 0, 1}, size);
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(words.texture("골드", 24, {1, 0, 0, 0.5f}, size), red);  // only the opacity differs
  EXPECT_NE(words.texture("골드", 24, {0, 0, 1, 1}, size), red);
  EXPECT_NE(words.texture("골드", 25, {1, 0, 0, 1}, size), red);
  EXPECT_NE(words.texture("골드!", 24, {1, 0, 0, 1}, size), red);
  EXPECT_EQ(words.texture("", 24, {1, 0, 0, 1}, size), nullptr);
}

TEST_F(TextTexturesOnARenderer, MeasuresAgreeWithTheFontAndLastAcrossFrames) {
  TextTextures words(renderer_, fonts_);
  TTF_Font* font = fonts_.font(30);
  for (const char* text : {"Lv.1", "149/149", "아들!! 아들!!", "ゴールド", ""}) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text, &w, &h);
    for (int frame = 0; frame < 3; ++frame) {
      const Vec2 m = words.measure(text, 30);
      EXPECT_EQ(m.x, static_cast<float>(w)) << text;
      EXPECT_EQ(m.y, static_cast<float>(TTF_FontLineSkip(font))) << text;
      words.endFrame();
    }
  }
  // Past the keeping time the pieces are let go and made again alike.
  for (int frame = 0; frame < 400; ++frame) words.endFrame();
  int w = 0, h = 0;
  TTF_SizeUTF8(font, "Lv.1", &w, &h);
  EXPECT_EQ(words.measure("Lv.1", 30).x, static_cast<float>(w));
}

}  // namespace
}  // namespace zb::sdl
