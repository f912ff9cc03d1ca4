// Laying out label text: alignment about the origin, line stacking, wrapping.
#include "engine/sdl/TextLayout.h"

#include <gtest/gtest.h>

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
