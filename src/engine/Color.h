// An RGBA colour with components in [0, 1], and its "#RRGGBB" / "#RRGGBBAA" text form.
#pragma once

#include <string>
#include <string_view>

#include "engine/Reflect.h"

namespace zb {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

// Reads "#RRGGBB" or "#RRGGBBAA" (the '#' is optional). False on anything else.
bool parseColor(std::string_view text, Color& out);
std::string formatColor(Color c);

template <>
struct ValueCodec<Color> {
  static constexpr ValueKind kind = ValueKind::Text;
  static std::string format(Color c) { return formatColor(c); }
  static bool parse(std::string_view s, Color& out) { return parseColor(s, out); }
};

}  // namespace zb
