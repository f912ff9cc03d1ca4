/*
 * Turns tagged label text into lines of styled runs in one left-to-right scan. A stack holds the
 * look in force: an accepted opening tag pushes a changed copy, its closing tag pops it, and the
 * bottom entry with the caller's look stays; line breaks leave the stack alone. Plain stretches
 * are tracked by position and appended when a tag or break ends them. plainText uses the same
 * parse and keeps only the characters.
 */
#include "engine/RichText.h"

#include <charconv>

namespace zb {

namespace {
struct Style {
  float size;
  Color color;
  bool isSize;  // which tag opened this level
};

// Appends text to the current line, joining a run of the same look.
void append(std::vector<TextLine>& lines, std::string_view text, const Style& style) {
  if (text.empty()) return;
  auto& runs = lines.back().runs;
  // "a<size=20></size>b" ends as the single run "ab": the empty stretch adds nothing, and b has
  // the look of a again.
  if (!runs.empty() && runs.back().size == style.size && runs.back().color == style.color)
    runs.back().text.append(text);
  else
    runs.push_back({std::string(text), style.size, style.color});
}

bool readSize(std::string_view s, float& out) {
  float v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole value must be a number above zero: "12px" stops at the p and fails, and !(v > 0)
  // turns down NaN along with 0 and negatives.
  if (ec != std::errc() || p != s.data() + s.size() || s.empty() || !(v > 0)) return false;
  out = v;
  return true;
}
}  // namespace

std::vector<TextLine> parseRichText(std::string_view text, float size, Color color) {
  std::vector<TextLine> lines(1);
  std::vector<Style> stack{{size, color, false}};
  std::size_t i = 0;
  std::size_t plainFrom = 0;
  auto flush = [&](std::size_t to) {
    append(lines, text.substr(plainFrom, to - plainFrom), stack.back());
  };
  while (i < text.size()) {
    const char ch = text[i];
    if (ch == '\n') {
      flush(i);
      lines.emplace_back();
      plainFrom = ++i;
      continue;
    }
    if (ch != '<') {
      ++i;
      continue;
    }
    const std::size_t close = text.find('>', i);
    if (close == std::string_view::npos) break;
    const std::string_view tag = text.substr(i + 1, close - i - 1);
    bool taken = false;
    Style next = stack.back();
    if (tag.starts_with("color=")) {
      Color c;
      if (parseColor(tag.substr(6), c)) {
        next.color = c;
        next.isSize = false;
        taken = true;
        // Text before the tag goes out first, as flush takes its look from the top of the stack.
        flush(i);
        stack.push_back(next);
      }
    } else if (tag.starts_with("size=")) {
      float s = 0;
      if (readSize(tag.substr(5), s)) {
        next.size = s;
        next.isSize = true;
        taken = true;
        flush(i);
        stack.push_back(next);
      }
    } else if (tag == "/color" || tag == "/size") {
      const bool wantSize = tag == "/size";
      // Only the innermost level can be closed, so in "<color=#FF0000><size=20></color>" the
      // closing tag stays as text.
      if (stack.size() > 1 && stack.back().isSize == wantSize) {
        taken = true;
        flush(i);
        stack.pop_back();
      }
    }
    if (taken) {
      i = close + 1;
      plainFrom = i;
    } else {
      // Steps over the '<' alone, so a tag right behind it still counts: "<<size=20>" leaves one
      // '<' as text and opens the size.
      ++i;
    }
  }
  flush(text.size());
  return lines;
}

std::string plainText(std::string_view text) {
  std::string out;
  const std::vector<TextLine> lines = parseRichText(text, 1, Color{});
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    for (const TextRun& r : lines[i].runs) out += r.text;
  }
  return out;
}

}  // namespace zb
