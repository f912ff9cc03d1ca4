// The typeface has every script the game writes in, so no text shows as boxes.
#include "engine/sdl/FontLibrary.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

namespace zb::sdl {
namespace {

TEST(FontLibrary, FindsAFontWithKoreanJapaneseAndLatin) {
  FontLibrary fonts;
  ASSERT_TRUE(fonts.ok()) << fonts.error();
  TTF_Font* font = fonts.font(32);
  ASSERT_NE(font, nullptr) << fonts.path();
  // Letters from the game's own texts in each language.
  for (char32_t letter : {U'골', U'드', U'루', U'비', U'ゴ', U'ル', U'ド', U'足', U'G', U'o', U'!', U'0', U'%'})
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, letter)) << static_cast<unsigned>(letter);
}

TEST(FontLibrary, OneFontPerSizeWithinBounds) {
  FontLibrary fonts;
  ASSERT_TRUE(fonts.ok()) << fonts.error();
  EXPECT_EQ(fonts.font(24), fonts.font(24));
  EXPECT_NE(fonts.font(24), fonts.font(25));
  EXPECT_EQ(fonts.font(-5), fonts.font(4));  // nonsense sizes are clamped, not refused
  EXPECT_EQ(fonts.font(100000), fonts.font(512));
  EXPECT_EQ(TTF_FontHeight(fonts.font(48)) > TTF_FontHeight(fonts.font(24)), true);
}

}  // namespace
}  // namespace zb::sdl
