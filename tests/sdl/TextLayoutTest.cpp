// Laying out label text: alignment about the origin, line stacking, wrapping.
#include "engine/sdl/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zb::sdl {
namespace {

// Every letter (code point) is half the font size wide; a line is as high as the size.
Vec2 fakeMeasure(std::string_view text, float size) {
  float letters = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++letters;
  return {letters * size / 2, size};
}

std::vector<TextLine> lines(std::initializer_list<std::initializer_list<TextRun>> rows) {
  std::vector<TextLine> out;
  for (auto& l : rows) out.push_back({std::vector<TextRun>(l)});
  return out;
}

TextRun run(std::string text, float size = 20, Color color = {}) { return {std::move(text), size, color}; }

std::vector<std::string> texts(const std::vector<PlacedRun>& placed) {
  std::vector<std::string> out;
  for (const auto& p : placed) out.push_back(p.text);
  return out;
}

TEST(TextLayout, AlignmentIsAboutTheOrigin) {
  struct Case {
    TextAlign align;
    float left;
  };
  for (const Case& c : {Case{TextAlign::Left, 0}, Case{TextAlign::Center, -50}, Case{TextAlign::Right, -100}}) {
    const auto placed = layoutText(lines({{run("abcdefghij")}}), 20, c.align, 0, fakeMeasure);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_FLOAT_EQ(placed[0].topLeft.x, c.left) << static_cast<int>(c.align);
    EXPECT_FLOAT_EQ(placed[0].topLeft.y, 10);  // one line, centred on the origin
    EXPECT_FLOAT_EQ(placed[0].extent.x, 100);
  }
}

TEST(TextLayout, RunsFollowEachOtherAndSmallOnesSitOnTheLine) {
  const Color red{1, 0, 0, 1};
  const auto placed = layoutText(lines({{run("ab"), run("cd", 40, red), run("e")}}), 20, TextAlign::Left, 0, fakeMeasure);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_FLOAT_EQ(placed[0].topLeft.x, 0);
  EXPECT_FLOAT_EQ(placed[1].topLeft.x, 20);
  EXPECT_FLOAT_EQ(placed[2].topLeft.x, 60);
  EXPECT_EQ(placed[1].color, red);
  EXPECT_FLOAT_EQ(placed[1].topLeft.y, 20);  // the big run fills the 40-high line
  EXPECT_FLOAT_EQ(placed[0].topLeft.y, 0);   // the small ones share its bottom at -20
}

TEST(TextLayout, LinesStackDownwardAroundTheOrigin) {
  const auto placed = layoutText(lines({{run("one")}, {}, {run("three", 40)}}), 20, TextAlign::Center, 0, fakeMeasure);
  ASSERT_EQ(placed.size(), 2u);
  // 20 + 20 (the empty line has the label's size) + 40 = 80 high, top at +40.
  EXPECT_FLOAT_EQ(placed[0].topLeft.y, 40);
  EXPECT_FLOAT_EQ(placed[1].topLeft.y, 0);
}

TEST(TextLayout, WrapsAtSpacesAndDropsTheSpacesAtTheBreak) {
  // Letters are 10 wide: "aaa bbb" (70) fits in 75, the "ccc" after it does not.
  const auto placed = layoutText(lines({{run("aaa bbb ccc")}}), 20, TextAlign::Left, 75, fakeMeasure);
  ASSERT_EQ(texts(placed), (std::vector<std::string>{"aaa bbb", "ccc"}));
  EXPECT_FLOAT_EQ(placed[0].extent.x, 70);
  EXPECT_FLOAT_EQ(placed[0].topLeft.y, 20);
  EXPECT_FLOAT_EQ(placed[1].topLeft.y, 0);
  EXPECT_FLOAT_EQ(placed[1].topLeft.x, 0);
}

TEST(TextLayout, WrappingCases) {
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"aaa bbb", 0, {"aaa bbb"}},                      // no width: no wrapping
      {"aaa bbb", 1000, {"aaa bbb"}},                   // it fits
      {"aaaaaaaa", 30, {"aaaaaaaa"}},                   // a word wider than the line stays whole
      {"aa  bb", 30, {"aa", "bb"}},                     // spaces never start a line
      {"골드가 부족합니다", 60, {"골드가", "부족합니다"}},  // Korean breaks between words
      {"ゴールドが足りません", 50, {"ゴールドが", "足りません"}},  // Japanese between any two letters
  };
  for (const Case& c : cases) {
    const auto placed = layoutText(lines({{run(c.text)}}), 20, TextAlign::Left, c.width, fakeMeasure);
    EXPECT_EQ(texts(placed), c.rows) << c.text << " in " << c.width;
  }
}

TEST(TextLayout, WrappingKeepsEachRunsColour) {
  const Color gold{1, 0.8f, 0, 1};
  const auto placed =
      layoutText(lines({{run("get "), run("100 gold", 20, gold), run(" now")}}), 20, TextAlign::Left, 80, fakeMeasure);
  ASSERT_EQ(texts(placed), (std::vector<std::string>{"get ", "100", "gold", " now"}));
  EXPECT_EQ(placed[1].color, gold);
  EXPECT_EQ(placed[2].color, gold);
  EXPECT_EQ(placed[3].color, Color{});
}

TEST(TextLayout, NoLinesNoRuns) {
  EXPECT_TRUE(layoutText({}, 20, TextAlign::Center, 0, fakeMeasure).empty());
  EXPECT_TRUE(layoutText(lines({{run("")}}), 20, TextAlign::Center, 100, fakeMeasure).empty());
}

}  // namespace
}  // namespace zb::sdl

namespace zb::sdl {
namespace {

// The box the runs cover.
Vec2 coverOf(const std::vector<PlacedRun>& placed) {
  float l = 1e9f, r = -1e9f, t = -1e9f, b = 1e9f;
  for (const auto& p : placed) {
    l = std::min(l, p.topLeft.x), r = std::max(r, p.topLeft.x + p.extent.x);
    t = std::max(t, p.topLeft.y), b = std::min(b, p.topLeft.y - p.extent.y);
  }
  return {r - l, t - b};
}

TEST(TextFitting, ShrinksToFitBeforeItWrapsAndWrapsOnlyWhenShrinkingIsNotEnough) {
  struct Case {
    const char* text;
    Vec2 box;
    float size;  // the size chosen
    int rows;    // lines drawn
  };
  const Case cases[] = {
      {"Auto", {150, 36}, 24, 1},
      {"설정", {150, 36}, 24, 1},
      {"Random Box", {150, 36}, 24, 1},      // exactly its largest size
      {"Competition Mode Now", {150, 36}, 15, 1},  // shrunk, still one line
      {"Speed\nRace", {150, 36}, 18, 2},     // its own two lines, shrunk to the height
      {"A very long caption for a tiny plate", {150, 36}, 15.5f, 2},  // too long even at 14: wrapped
      {"Supercalifragilistic", {100, 20}, 14, 1},  // fits no way: the smallest, wrapped
  };
  for (const Case& c : cases) {
    std::vector<TextLine> text;
    for (std::string_view rest = c.text;;) {
      const auto nl = rest.find('\n');
      text.push_back({{run(std::string(rest.substr(0, nl)), 24)}});
      if (nl == std::string_view::npos) break;
      rest.remove_prefix(nl + 1);
    }
    float chosen = 0;
    const auto placed = layoutFitted(text, 24, 14, TextAlign::Center, c.box, fakeMeasure, &chosen);
    EXPECT_FLOAT_EQ(chosen, c.size) << c.text;
    std::vector<float> tops;
    for (const auto& p : placed)
      if (std::find(tops.begin(), tops.end(), p.topLeft.y) == tops.end()) tops.push_back(p.topLeft.y);
    EXPECT_EQ(static_cast<int>(tops.size()), c.rows) << c.text;
    const Vec2 cover = coverOf(placed);
    if (c.size > 14) {
      EXPECT_LE(cover.x, c.box.x) << c.text;
      EXPECT_LE(cover.y, c.box.y) << c.text;
    }
    // Centred on the box.
    float left = 1e9f;
    for (const auto& p : placed) left = std::min(left, p.topLeft.x);
    EXPECT_NEAR(left, -cover.x / 2, 0.01f) << c.text;
  }
}

TEST(TextFitting, TheBoxDecidesTheSizeNotASizeTag) {
  // "<size=19>Upgrade</size>" on a plate it fits at 24.
  const auto placed = layoutFitted(lines({{run("Upgrade", 19)}}), 24, 14, TextAlign::Center, {148, 62}, fakeMeasure);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_FLOAT_EQ(placed[0].size, 24);
  const auto mixed = layoutFitted(lines({{run("Lv.", 24), run("100", 12)}}), 24, 10, TextAlign::Center, {30, 30},
                                  fakeMeasure);
  ASSERT_EQ(mixed.size(), 2u);
  EXPECT_FLOAT_EQ(mixed[0].size, mixed[1].size);
  EXPECT_LE(coverOf(mixed).x, 30);
}

}  // namespace
}  // namespace zb::sdl
