#include "state/NumberText.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberText, ShortDecimalKeepsSevenDigitsAndNeverAnExponent) {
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

}  // namespace
