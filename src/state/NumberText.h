// The plain number forms the screens show beside the money and distance texts: a decimal in its
// shortest form (never an exponent), and a whole number with digit-group commas.
#pragma once

#include <string>
#include <string_view>

namespace zb {

// At most `digits` significant digits, no trailing zeros: 1.1, 0.205, 1234568, 12345680.
std::string ShortDecimal(double value, int digits = 7);
// Rounded to a whole number, commas every three digits: 12,345.
std::string GroupedDigits(double value);
// A place in a ranking: the number and the language's word for it ("1위", "1位"); in English
// the ordinal's own ending (1st, 2nd, 3rd, 11th), which one translated word cannot give.
std::string PlaceText(int place, std::string_view lan, std::string_view word);

}  // namespace zb
