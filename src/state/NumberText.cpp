#include "state/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zb {

std::string ShortDecimal(double value, int digits) {
  if (!std::isfinite(value)) return "0";
  // Rounded to its significant digits first, then written out in full: 1e+10 reads 10000000000.
  // to_chars rounds exactly as printf does, at a fraction of its cost: a countdown asks each tick.
  char buf[400];
  const auto sci = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
  *sci.ptr = '\0';
  double rounded = 0;
  // A text rounded past the largest double is refused by from_chars; strtod reads it as infinite.
  if (std::from_chars(buf, sci.ptr, rounded).ec != std::errc()) rounded = std::strtod(buf, nullptr);
  const int exponent = rounded == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
  const int decimals = std::max(0, digits - 1 - exponent);
  std::string out(buf, std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, decimals).ptr);
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  return out == "-0" ? "0" : out;
}

std::string GroupedDigits(double value) {
  const double whole = std::nearbyint(value);
  if (!std::isfinite(whole)) return "0";
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", std::fabs(whole));
  std::string digits = buf, out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return whole < 0 ? "-" + out : out;
}

std::string PlaceText(int place, std::string_view lan, std::string_view word) {
  std::string out = std::to_string(place);
  if (lan != "eng") return out + std::string(word);
  const int last = std::abs(place) % 10, lastTwo = std::abs(place) % 100;
  if (lastTwo >= 11 && lastTwo <= 13) return out + "th";
  return out + (last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

}  // namespace zb
