/*
 * Checks an exact integer type of unbounded size at the points where it meets floats, ints, text
 * and the field codec. Each test feeds a table of inputs through one operation and compares the
 * result with a literal or with decimal text, so amounts beyond 64 bits can be stated exactly. The
 * tests share no state; the common step is a helper that turns decimal text into an amount, so
 * most large-value checks also depend on parsing being right. The recurring rules are truncation
 * toward zero, rounding to nearest on the way to float, defined answers for odd input, and an
 * untouched target when text is refused.
 */
#include "state/BigAmount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// A refused text is reported with its digits but the helper still returns v, because the fatal
// ASSERT macros cannot be used in a function that returns a value. A typo in a literal therefore
// shows up here first and then again in the caller's comparison.
BigAmount big(const char* digits) {
  BigAmount v;
  EXPECT_TRUE(BigAmount::tryParse(digits, v)) << digits;
  return v;
}

TEST(BigAmountConversion, FromFloatTruncatesTowardZero) {
  // Every input that looks whole is exactly a float: 16777216 is 2^24, and 10^10 is 9765625 * 2^10
  // with a factor below 2^24. The expected integers therefore carry no rounding of their own. The
  // value -0.5 must give 0, where rounding down would give -1.
  struct Case {
    float in;
    long long out;
  } cases[] = {{1.081f, 1}, {0.999f, 0}, {-1.9f, -1}, {-0.5f, 0}, {149.0f, 149},
               {16777216.0f, 16777216}, {1e10f, 10000000000LL}};
  for (const auto& c : cases) EXPECT_EQ(BigAmount::fromFloat(c.in), c.out) << c.in;
}

TEST(BigAmountConversion, FromNonFiniteFloatGivesZero) {
  EXPECT_EQ(BigAmount::fromFloat(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(BigAmount::fromFloat(std::numeric_limits<float>::infinity()), 0);
  EXPECT_EQ(BigAmount::fromFloat(-std::numeric_limits<float>::infinity()), 0);
}

// Truncation (what mpz_get_d does) and rounding differ exactly on these.
TEST(BigAmountConversion, ToFloatRoundsToNearest) {
  // Between 2^24 and 2^25 neighbouring floats are 2 apart, so odd integers there are ties:
  // 16777217 lies midway between 16777216 and 16777218 and goes to the one with the even
  // significand. The 39-digit case is one below the midpoint between the largest float and 2^128,
  // so it must still come out finite.
  struct Case {
    const char* in;
    float out;
  } cases[] = {
      {"0", 0.0f},
      {"16777217", 16777216.0f},   // tie, to even
      {"16777219", 16777220.0f},   // tie, to even upward
      {"33554431", 33554432.0f},   // truncation would give 33554430
      {"-33554431", -33554432.0f},
      {"1000000000000000000000000000000000000", 1e36f},
      {"340282356779733661637539395458142568447", std::numeric_limits<float>::max()},
      // a sticky bit far below the top 64 bits still decides the rounding
      {"18446744073709551617", 18446744073709551616.0f},
      {"36893488147419103233", 36893488147419103232.0f},
  };
  for (const auto& c : cases) EXPECT_EQ(big(c.in).toFloat(), c.out) << c.in;

  // Half a float step above a tie rounds up; built as (2^24 + 1) * 2^80 + 1.
  BigAmount justAboveTie = (BigAmount(16777217) * big("1208925819614629174706176")) + 1;
  // Without the final + 1 the value would be an exact tie and would go down to 2^104. The single
  // unit, more than 100 bits below the top, has to push it up to (2^24 + 2) * 2^80, which ldexp
  // builds exactly.
  EXPECT_EQ(justAboveTie.toFloat(), std::ldexp(16777218.0f, 80));
}

TEST(BigAmountConversion, ToFloatBeyondRangeIsInfinite) {
  // 10^50 is well above the largest float, about 3.4 * 10^38. The temporary string lives until the
  // end of this full expression, so its c_str() pointer is valid for the whole call.
  BigAmount huge = big(("1" + std::string(50, '0')).c_str());
  EXPECT_EQ(huge.toFloat(), std::numeric_limits<float>::infinity());
  EXPECT_EQ((-huge).toFloat(), -std::numeric_limits<float>::infinity());
}

TEST(BigAmountConversion, ToIntIsExactOrClamped) {
  EXPECT_EQ(BigAmount(2147483647).toInt(), 2147483647);
  // The lowest int is written as a subtraction because 2147483648 does not fit an int, so negating
  // that literal would produce a wider type.
  EXPECT_EQ(BigAmount(-2147483647 - 1).toInt(), -2147483647 - 1);
  EXPECT_EQ(BigAmount(2147483648LL).toInt(), 2147483647);
  EXPECT_EQ(big("-99999999999999999999").toInt(), -2147483647 - 1);
}

TEST(BigAmountArithmetic, DivisionAndRemainderTruncateTowardZero) {
  // Each row keeps a = q * b + r, with r taking the sign of a. For -7 and 2 that is -7 = -3 * 2 -
  // 1; flooring division would give -4 and 1 instead.
  struct Case {
    long long a, b, q, r;
  } cases[] = {{7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1},
               {12345, 10000, 1, 2345}, {-12345, 10000, -1, -2345}, {9999, 10000, 0, 9999}};
  for (const auto& c : cases) {
    EXPECT_EQ(BigAmount(c.a) / BigAmount(c.b), c.q) << c.a << " / " << c.b;
    EXPECT_EQ(BigAmount(c.a) % BigAmount(c.b), c.r) << c.a << " % " << c.b;
  }
}

TEST(BigAmountArithmetic, ByZeroDoesNotCrash) {
  // Division by zero answers 0 and the remainder answers the dividend, so a = q * b + r holds here
  // too: 42 = 0 * 0 + 42.
  EXPECT_EQ(BigAmount(42) / 0, 0);
  EXPECT_EQ(BigAmount(42) % 0, 42);
}

TEST(BigAmountArithmetic, StaysExactFarBeyondSixtyFourBits) {
  BigAmount t = big("1000000000000000000000000000000000000");  // 10^36
  // The product is evaluated first, so the intermediate value is 10^72 before the division brings
  // it back to 10^36.
  EXPECT_EQ((t * t / t).toString(), t.toString());
  EXPECT_EQ((t + 1 - t), 1);
  BigAmount i = t;
  ++i;
  EXPECT_EQ(i.toString(), "1000000000000000000000000000000000001");
  // The postfix form returns the value before the step, so the text still ends in 1 while i itself
  // has moved on to t + 2, which the next check confirms.
  EXPECT_EQ((i++).toString(), "1000000000000000000000000000000000001");
  EXPECT_EQ(i - t, 2);
}

TEST(BigAmountArithmetic, ComparesWithIntegersAndAmounts) {
  BigAmount t = big("100000000000000000000");
  EXPECT_TRUE(t > 9223372036854775807LL);
  EXPECT_TRUE(-t < -9223372036854775807LL);
  EXPECT_TRUE(BigAmount(5) == 5);
  // With the plain integer on the left, the comparison cannot come from a member function of
  // BigAmount taking the right operand.
  EXPECT_TRUE(5 == BigAmount(5));
  EXPECT_TRUE(4 < BigAmount(5));
  EXPECT_TRUE(BigAmount(5) != BigAmount(6));
  EXPECT_TRUE(BigAmount(-1) <= BigAmount(-1));
}

TEST(BigAmountText, DecimalAndShortForms) {
  // The two text forms differ at zero: the decimal form prints "0" while the short form is empty.
  struct Case {
    long long v;
    const char* decimal;
    const char* shortForm;
  } cases[] = {{0, "0", ""}, {7, "7", "7"}, {-1234, "-1234", "-1234"},
               {10000000000LL, "10000000000", "10000000000"}};
  for (const auto& c : cases) {
    EXPECT_EQ(BigAmount(c.v).toString(), c.decimal);
    EXPECT_EQ(BigAmount(c.v).toShortString(), c.shortForm);
  }
}

TEST(BigAmountText, ParsesOnlyPlainDecimalDigits) {
  struct Case {
    const char* text;
    bool ok;
    const char* value;  // decimal text after parsing, when ok
  } cases[] = {
      {"0", true, "0"},
      {"-0", true, "0"},
      {"007", true, "7"},
      {"-42", true, "-42"},
      {"500000000000000000000000000000000000", true, "500000000000000000000000000000000000"},
      {"", false, nullptr},
      {"-", false, nullptr},
      {"+5", false, nullptr},
      {" 5", false, nullptr},
      {"5 ", false, nullptr},
      {"1e5", false, nullptr},
      {"12a", false, nullptr},
      {"0x10", false, nullptr},
      {"--1", false, nullptr},
      {"1,000", false, nullptr},
      {"１２", false, nullptr},  // full-width digits
      {"12억", false, nullptr},
  };
  for (const auto& c : cases) {
    // The 99 is a sentinel. A refused text has to leave it in place, so a parser that stored the
    // digits it had read before failing, such as 12 from "12a", would be caught by the second
    // check.
    BigAmount v = 99;
    EXPECT_EQ(BigAmount::tryParse(c.text, v), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(v.toString(), c.ok ? c.value : "99") << '"' << c.text << '"';
  }
}

TEST(BigAmountText, ParseOrGivesTheFallbackOnForeignText) {
  EXPECT_EQ(BigAmount::parseOr("123", 5), 123);
  EXPECT_EQ(BigAmount::parseOr("abc", 5), 5);
  // The literal is split because "\03" would be read as one octal escape. The explicit length of 4
  // carries the text past the NUL; building the string from the pointer alone would stop at "12",
  // which parses.
  EXPECT_EQ(BigAmount::parseOr(std::string("12\0" "3", 4), 5), 5);  // embedded NUL
}

TEST(BigAmountText, CodecRoundTripsThroughFieldText) {
  using Codec = zb::ValueCodec<BigAmount>;
  EXPECT_EQ(Codec::kind, zb::ValueKind::Big);
  BigAmount v;
  // Fatal on failure, since the later checks rely on v holding this number. The refused "nope"
  // must then leave the same 30 digits behind.
  ASSERT_TRUE(Codec::parse("-123456789012345678901234567890", v));
  EXPECT_EQ(Codec::format(v), "-123456789012345678901234567890");
  EXPECT_FALSE(Codec::parse("nope", v));
  EXPECT_EQ(Codec::format(v), "-123456789012345678901234567890");
}

}  // namespace
