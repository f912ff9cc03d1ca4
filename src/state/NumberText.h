// The plain number forms the screens show beside the money and distance texts: a decimal in its
// shortest form (never an exponent), and a whole number with digit-group commas.
#pragma once

#include <string>

namespace zb {

// At most `digits` significant digits, no trailing zeros: 1.1, 0.205, 1234568, 12345680.
std::string ShortDecimal(double value, int digits = 7);
// Rounded to a whole number, commas every three digits: 12,345.
std::string GroupedDigits(double value);

}  // namespace zb
