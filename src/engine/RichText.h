// The tags labels understand: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>,
// <size=N> ... </size>, and line breaks. Tags nest; a tag that does not read, or a closing tag
// without its opening one, stays as literal text. The renderer lays out what this returns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace zb {

struct TextRun {
  std::string text;
  float size = 0;
  Color color;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct TextLine {
  std::vector<TextRun> runs;  // empty for an empty line
};

std::vector<TextLine> parseRichText(std::string_view text, float size, Color color);
// The text without its tags, line breaks kept.
std::string plainText(std::string_view text);

}  // namespace zb
