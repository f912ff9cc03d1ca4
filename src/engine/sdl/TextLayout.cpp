#include "engine/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace zb::sdl {

namespace {

// The code point starting at text[i] and its length in bytes; a bad byte counts as one letter.
char32_t decode(std::string_view text, std::size_t i, std::size_t& length) {
  const auto c = static_cast<unsigned char>(text[i]);
  length = c < 0x80 ? 1 : c >> 5 == 0x6 ? 2 : c >> 4 == 0xE ? 3 : c >> 3 == 0x1E ? 4 : 1;
  if (i + length > text.size()) length = 1;
  if (length == 1) return c;
  char32_t cp = c & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) cp = cp << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  return cp;
}

// Letters that may be broken between without a space: Japanese and Chinese writing, and the
// full-width forms. Korean is written with spaces between words, so it breaks at those.
bool breaksAnywhere(char32_t cp) {
  return (cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

struct Piece {
  std::size_t run;
  std::string text;
  bool space;
};

// A run cut at every place a line may break: words, the spaces after them, single CJK letters.
void cut(const TextRun& run, std::size_t index, std::vector<Piece>& out) {
  std::string current;
  bool currentSpace = false;
  auto flush = [&] {
    if (!current.empty()) out.push_back({index, std::move(current), currentSpace});
    current.clear();
  };
  for (std::size_t i = 0; i < run.text.size();) {
    std::size_t n = 1;
    const char32_t cp = decode(run.text, i, n);
    const bool space = cp == ' ' || cp == '\t';
    if (space != currentSpace || breaksAnywhere(cp)) flush();
    currentSpace = space;
    current.append(run.text, i, n);
    if (breaksAnywhere(cp)) flush();
    i += n;
  }
  flush();
}

struct Row {
  std::vector<PlacedRun> runs;
  std::vector<std::size_t> source;  // the run of the line each piece came from
  std::vector<bool> space;
  float width = 0;
  float height = 0;

  void add(const TextRun& run, std::size_t from, std::string text, Vec2 extent, bool isSpace) {
    runs.push_back({std::move(text), run.size, run.color, {width, 0}, extent});
    source.push_back(from);
    space.push_back(isSpace);
    width += extent.x;
    height = std::max(height, extent.y);
  }
  // Spaces at the end of a line do not count against it; pieces of one run are drawn as one.
  // A line with no letters is as high as one of the label's own size.
  void finish(float emptyHeight) {
    while (!runs.empty() && space.back()) {
      width -= runs.back().extent.x;
      runs.pop_back();
      source.pop_back();
      space.pop_back();
    }
    std::vector<PlacedRun> merged;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      if (i > 0 && source[i] == source[i - 1]) {
        merged.back().text += runs[i].text;
        merged.back().extent.x += runs[i].extent.x;
        merged.back().extent.y = std::max(merged.back().extent.y, runs[i].extent.y);
      } else {
        merged.push_back(std::move(runs[i]));
      }
    }
    runs = std::move(merged);
    height = 0;
    for (const PlacedRun& r : runs) height = std::max(height, r.extent.y);
    if (runs.empty()) height = emptyHeight;
  }
};

}  // namespace

std::vector<PlacedRun> layoutText(const std::vector<TextLine>& lines, float baseSize, TextAlign align,
                                  float wrapWidth, const MeasureText& measure) {
  const float emptyHeight = measure("", baseSize).y;
  std::vector<Row> rows;
  for (const TextLine& line : lines) {
    rows.emplace_back();
    if (wrapWidth <= 0) {
      for (std::size_t r = 0; r < line.runs.size(); ++r)
        if (!line.runs[r].text.empty())
          rows.back().add(line.runs[r], r, line.runs[r].text, measure(line.runs[r].text, line.runs[r].size), false);
      rows.back().finish(emptyHeight);
      continue;
    }
    std::vector<Piece> pieces;
    for (std::size_t r = 0; r < line.runs.size(); ++r) cut(line.runs[r], r, pieces);
    for (Piece& p : pieces) {
      const TextRun& run = line.runs[p.run];
      const Vec2 e = measure(p.text, run.size);
      Row& row = rows.back();
      if (!p.space && !row.runs.empty() && row.width + e.x > wrapWidth) {
        row.finish(emptyHeight);
        rows.emplace_back();
      }
      if (p.space && rows.back().runs.empty()) continue;  // nor at the start of the next
      rows.back().add(run, p.run, std::move(p.text), e, p.space);
    }
    rows.back().finish(emptyHeight);
  }

  float total = 0;
  for (const Row& r : rows) total += r.height;
  std::vector<PlacedRun> out;
  float top = total / 2;
  for (Row& r : rows) {
    const float x0 = align == TextAlign::Left ? 0 : align == TextAlign::Center ? -r.width / 2 : -r.width;
    for (PlacedRun& run : r.runs) {
      // Smaller runs sit on the line's bottom, next to the bigger ones.
      run.topLeft = {x0 + run.topLeft.x, top - (r.height - run.extent.y)};
      out.push_back(std::move(run));
    }
    top -= r.height;
  }
  return out;
}

namespace {

// Every run at one size: in a fitted label the box decides the size, and a size tag (a
// translation shrunk by hand to fit some plate) would only make it smaller than it need be.
std::vector<TextLine> atSize(const std::vector<TextLine>& lines, float size) {
  std::vector<TextLine> out = lines;
  for (TextLine& line : out)
    for (TextRun& run : line.runs) run.size = size;
  return out;
}

// The box the placed runs cover, centred on the origin as layoutText places them.
Vec2 extentOf(const std::vector<PlacedRun>& runs) {
  float left = 0, right = 0, top = 0, bottom = 0;
  bool first = true;
  for (const PlacedRun& r : runs) {
    const float l = r.topLeft.x, rt = r.topLeft.x + r.extent.x, t = r.topLeft.y, b = r.topLeft.y - r.extent.y;
    if (first || l < left) left = l;
    if (first || rt > right) right = rt;
    if (first || t > top) top = t;
    if (first || b < bottom) bottom = b;
    first = false;
  }
  return {right - left, top - bottom};
}

}  // namespace

std::vector<PlacedRun> layoutFitted(const std::vector<TextLine>& lines, float baseSize, float minSize,
                                    TextAlign align, Vec2 box, const MeasureText& measure, float* chosen) {
  const float largest = baseSize, smallest = std::clamp(minSize, 1.0f, baseSize);
  auto at = [&](float size, bool wrap) { return layoutText(atSize(lines, size), size, align, wrap ? box.x : 0, measure); };
  auto fits = [&](const std::vector<PlacedRun>& runs) {
    const Vec2 e = extentOf(runs);
    return e.x <= box.x + 0.01f && e.y <= box.y + 0.01f;
  };
  for (bool wrap : {false, true}) {
    auto placed = at(largest, wrap);
    if (fits(placed)) {
      if (chosen) *chosen = largest;
      return placed;
    }
    if (!fits(at(smallest, wrap))) continue;
    // To half a unit, found by halving: a label is laid out every frame it shows.
    float lo = smallest, hi = largest;  // lo fits, hi does not
    while (hi - lo > 0.5f) {
      const float mid = std::floor((lo + hi) / 2 * 2) / 2;
      if (mid <= lo || mid >= hi) break;
      (fits(at(mid, wrap)) ? lo : hi) = mid;
    }
    if (chosen) *chosen = lo;
    return at(lo, wrap);
  }
  if (chosen) *chosen = smallest;
  return at(smallest, true);
}

}  // namespace zb::sdl
