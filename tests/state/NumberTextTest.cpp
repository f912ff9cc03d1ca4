/*
 * Tables of inputs and expected texts for three formatters: plain decimals, comma groups and
 * places. Each row stands alone, and a failing one prints its input.
 */
#include "state/NumberText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NumberText, ShortDecimalKeepsSevenDigitsAndNeverAnExponent) {
  // A float widened to double brings stray digits (1.1f is about 1.10000002), which rounding to
  // seven digits drops. Digits past the seventh become zeros: 123456789 gives 123456800.
  const std::pair<double, const char*> cases[] = {
      {1.1f, "1.1"},           {0.205f, "0.205"},        {2.4f, "2.4"},
      {3 * 0.1f, "0.3"},       {1, "1"},                 {0, "0"},
      {-0.0, "0"},             {-2.5, "-2.5"},           {1234567.8, "1234568"},
      {123456789, "123456800"}, {1e10, "10000000000"},   {0.000012345678, "0.00001234568"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(zb::ShortDecimal(value), text) << value;
}

TEST(NumberText, GroupedDigitsRoundsAndPutsCommasEveryThree) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {12345.4, "12,345"}, {1234567, "1,234,567"},
      {-12345, "-12,345"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(zb::GroupedDigits(value), text) << value;
}

TEST(NumberText, PlacesTakeTheLanguagesWordAndEnglishItsOrdinalEnding) {
  struct Case {
    int place;
    const char* lan;
    const char* text;
  };
  // 11, 12 and 13 take "th" in every hundred, so 111 does too, while 101 takes "st".
  const Case cases[] = {
      {1, "kor", "1위"},    {12, "jap", "12位"},  {1, "eng", "1st"},     {2, "eng", "2nd"},
      {3, "eng", "3rd"},    {4, "eng", "4th"},    {11, "eng", "11th"},   {12, "eng", "12th"},
      {13, "eng", "13th"},  {21, "eng", "21st"},  {22, "eng", "22nd"},   {101, "eng", "101st"},
      {111, "eng", "111th"}, {113, "eng", "113th"},
  };
  for (const Case& c : cases) {
    // The English cases are handed 位 as well, and their expected texts show it left out.
    const char* word = std::string(c.lan) == "kor" ? "위" : "位";
    EXPECT_EQ(zb::PlaceText(c.place, c.lan, word), c.text) << c.place << " " << c.lan;
  }
}

}  // namespace
