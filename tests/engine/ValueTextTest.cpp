// The written form of values: what the console answers and what scene files and scripts type.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/Reflect.h"

namespace {

// Checks how ValueCodec turns floats, ints and positions into text and back. format returns the
// text; parse reports whether it accepted one and writes the value through its second argument. A
// refused text must leave that argument as it was, so the tests fill it with a known value first.
struct FloatCase {
  float value;
  const char* text;
};

TEST(ValueText, FloatsAreShortestAndPlainWhereAScriptWriterTypesThem) {
  // The text has just enough digits to give the same float back. Small values stay plain down to
  // 0.000001, and 1e-7 already takes an exponent.
  const FloatCase cases[] = {
      {1.081f, "1.081"}, {0.205f, "0.205"}, {0.0007f, "0.0007"}, {-0.03f, "-0.03"},
      {0.0f, "0"},       {149.0f, "149"},   {1e-6f, "0.000001"}, {1e-7f, "1e-07"},
      {3e25f, "3e+25"},  {0.407f, "0.407"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zb::ValueCodec<float>::format(c.value), c.text) << c.text;
    // -1 is not among the cases, so a parse that wrote nothing would be noticed.
    float back = -1;
    ASSERT_TRUE(zb::ValueCodec<float>::parse(zb::ValueCodec<float>::format(c.value), back));
    EXPECT_EQ(back, c.value) << c.text;
  }
}

TEST(ValueText, FloatTextsThatAreNotFiniteNumbersAreRefused) {
  // "1e39" is well formed but beyond the largest float, about 3.4e38.
  for (const char* bad : {"inf", "-inf", "nan", "1e39", "", "1.5x", " 1", "0x10"}) {
    float v = 2.5f;
    EXPECT_FALSE(zb::ValueCodec<float>::parse(bad, v)) << bad;
    EXPECT_EQ(v, 2.5f) << bad;
  }
}

TEST(ValueText, IntsRefuseOverflowAndTrailingText) {
  // 2147483648 is one more than the largest int.
  for (const char* bad : {"2147483648", "12a", "", "1.0", "+"}) {
    int v = 7;
    EXPECT_FALSE(zb::ValueCodec<int>::parse(bad, v)) << bad;
    EXPECT_EQ(v, 7);
  }
  int v = 0;
  EXPECT_TRUE(zb::ValueCodec<int>::parse("-2147483648", v));
  EXPECT_EQ(v, std::numeric_limits<int>::min());
}

TEST(ValueText, PositionsAreThreeNumbersJoinedByCommas) {
  using C = zb::ValueCodec<zb::Vec3>;
  EXPECT_EQ(C::format({600, 669, -1000}), "600,669,-1000");
  EXPECT_EQ(C::format({0.5f, -0.25f, 0}), "0.5,-0.25,0");
  zb::Vec3 v;
  ASSERT_TRUE(C::parse("1.5,-2,3", v));
  EXPECT_EQ(v, (zb::Vec3{1.5f, -2, 3}));
  // In "1,2,inf" the first two numbers are good, yet none may reach the target: it is written
  // whole or not at all.
  for (const char* bad : {"", "1,2", "1,2,3,4", "1, 2, 3", "1,,3", "a,2,3", "1,2,inf"}) {
    zb::Vec3 kept{7, 7, 7};
    EXPECT_FALSE(C::parse(bad, kept)) << bad;
    EXPECT_EQ(kept, (zb::Vec3{7, 7, 7})) << bad;
  }
}

}  // namespace
