/*
 * Converts colours between hex text and float components, two digits to a channel.
 */
#include "engine/Color.h"

#include <cmath>

namespace zb {

namespace {
int hexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}
}  // namespace

bool parseColor(std::string_view text, Color& out) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  // Alpha starts at 1, so six-digit text is opaque. Parsing fills this copy, leaving the caller's
  // colour untouched when a digit is bad.
  float parts[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    parts[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

std::string formatColor(Color c) {
  static const char* digits = "0123456789ABCDEF";
  std::string s = "#";
  for (float v : {c.r, c.g, c.b, c.a}) {
    // Clamped first so the digit indexes stay within 0 to 15; 0.5 gives 127.5, rounded to 128,
    // written "80".
    int n = static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f));
    s += digits[n / 16];
    s += digits[n % 16];
  }
  return s;
}

}  // namespace zb
