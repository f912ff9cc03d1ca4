// Label tags: colour, size, nesting, line breaks, and what stays literal.
#include <gtest/gtest.h>

#include "engine/RichText.h"

namespace zb {
namespace {

const Color kWhite{1, 1, 1, 1};
const Color kGreenHalf{0, 1, 0, 128 / 255.0f};

// A line as "text|size|#RRGGBBAA" runs joined by " + ".
std::vector<std::string> lines(std::string_view text) {
  std::vector<std::string> out;
  for (const TextLine& line : parseRichText(text, 30, kWhite)) {
    std::string s;
    for (const TextRun& r : line.runs) {
      if (!s.empty()) s += " + ";
      s += r.text + "|" + std::to_string(static_cast<int>(r.size)) + "|" + formatColor(r.color);
    }
    out.push_back(s);
  }
  return out;
}

TEST(RichText, Tags) {
  using L = std::vector<std::string>;
  struct Case {
    const char* text;
    L expect;
  } cases[] = {
      {"plain", {"plain|30|#FFFFFFFF"}},
      {"", {""}},
      {"a<color=#FF0000>b</color>c", {"a|30|#FFFFFFFF + b|30|#FF0000FF + c|30|#FFFFFFFF"}},
      {"<color=#00FF0080>x</color>", {"x|30|#00FF0080"}},
      {"<size=50>big</size> small", {"big|50|#FFFFFFFF +  small|30|#FFFFFFFF"}},
      {"<size=40><color=#FF0000>both</color>size</size>",
       {"both|40|#FF0000FF + size|40|#FFFFFFFF"}},
      {"one\ntwo", {"one|30|#FFFFFFFF", "two|30|#FFFFFFFF"}},
      {"a\n\nb", {"a|30|#FFFFFFFF", "", "b|30|#FFFFFFFF"}},
      // A colour runs on across a line break until it is closed.
      {"<color=#FF0000>x\ny</color>z", {"x|30|#FF0000FF", "y|30|#FF0000FF + z|30|#FFFFFFFF"}},
      // Unclosed: to the end.
      {"<size=20>tail", {"tail|20|#FFFFFFFF"}},
      // Literal: bad values, unknown tags, stray or mismatched closers, a lone '<'.
      {"<color=red>x", {"<color=red>x|30|#FFFFFFFF"}},
      {"<size=0>x", {"<size=0>x|30|#FFFFFFFF"}},
      {"<b>x</b>", {"<b>x</b>|30|#FFFFFFFF"}},
      {"x</color>", {"x</color>|30|#FFFFFFFF"}},
      {"<size=40>x</color></size>", {"x</color>|40|#FFFFFFFF"}},
      {"3 < 4", {"3 < 4|30|#FFFFFFFF"}},
      {"강화 <color=#FF0000>+1</color>", {"강화 |30|#FFFFFFFF + +1|30|#FF0000FF"}},
  };
  for (const Case& c : cases) EXPECT_EQ(lines(c.text), c.expect) << c.text;
}

TEST(RichText, PlainTextDropsTagsKeepsBreaks) {
  EXPECT_EQ(plainText("<color=#FF0000>1,000</color> 골드\n<size=20>x</size>"), "1,000 골드\nx");
  EXPECT_EQ(plainText("<b>kept</b>"), "<b>kept</b>");
}

TEST(RichText, ColourAlphaIsRead) {
  auto l = parseRichText("<color=#00FF0080>x</color>", 10, kWhite);
  ASSERT_EQ(l.size(), 1u);
  ASSERT_EQ(l[0].runs.size(), 1u);
  EXPECT_EQ(l[0].runs[0].color, kGreenHalf);
}

}  // namespace
}  // namespace zb
