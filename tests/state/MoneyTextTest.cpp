/*
 * Checks how amounts and distances are written for the player. An amount is split into groups of
 * four digits, each followed by its unit word, and at most the top three groups are shown; a
 * distance puts the same grouping on its kilometres and adds the metres. The record's lan field
 * selects Korean words or letter units, and each formatter has a plain variant beside the one that
 * colours the letters. Expected texts are complete strings, so spaces and colour tags count.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/GameVar.h"

namespace {

// Refused digits give -999 without a report of their own; the mistake then shows as a text
// mismatch in the case that used it.
BigAmount big(const std::string& digits) { return BigAmount::parseOr(digits, -999); }
// Returns decimal text and not an amount, so the result can go straight into the case tables and
// be extended with further digits.
std::string pow10(int e) { return "1" + std::string(e, '0'); }

GameVarRecord inLanguage(const char* lan) {
  GameVarRecord g;
  g.lan = lan;
  return g;
}

struct TextCase {
  std::string amount;
  std::string text;
};

TEST(MoneyText, KoreanGroupsOfFourDigits) {
  const GameVarRecord g = inLanguage("kor");
  // Leading zeros inside a group are dropped: 18446744073709551615 splits into 1844, 6744, 0737,
  // 0955 and 1615, and the third group is shown as 737. A zero group still uses up one of the
  // three places, so 1000000000001 shows nothing after its first group.
  const TextCase cases[] = {
      {"0", ""},
      {"5", "5"},
      {"9999", "9999"},
      {"10000", "1만"},
      {"1234567890", "12억3456만7890"},
      {"100000005", "1억5"},                        // zero group vanishes with its unit
      {"123456789012345", "123조4567억8901만"},     // fourth group down is not shown
      {"1000000000001", "1조"},                      // only the top three groups count
      {"1000100000000", "1조1억"},
      {"18446744073709551615", "1844경6744조737억"},  // the largest machine word
      {"18446744073709551616", "1844경6744조737억"},  // and one past it
      {pow10(36), "1구"},
      {pow10(40), "1간"},
      {"99999999" + std::string(36, '9'), "9999간9999구9999가"},  // 10^44 - 1
  };
  for (const auto& c : cases) {
    // Korean text has no colour tags, so both variants must give the same string.
    EXPECT_EQ(g.GetGoldText(big(c.amount)), c.text) << c.amount;
    EXPECT_EQ(g.GetGoldText_orin(big(c.amount)), c.text) << c.amount;
  }
}

TEST(MoneyText, OtherLanguagesUseLettersRedOrSpaced) {
  // Every code other than "kor" gets the letters, including the empty text a new record starts
  // with.
  for (const char* lan : {"eng", "jap", "", "xx"}) {
    const GameVarRecord g = inLanguage(lan);
    EXPECT_EQ(g.GetGoldText_orin(big("1234567890")), "12B 3456A 7890") << lan;
    // The lowest group has an empty unit but still gets its pair of colour tags, so the text ends
    // in an empty tag.
    EXPECT_EQ(g.GetGoldText(big("1234567890")),
              "12<color=#FF0000>B</color>3456<color=#FF0000>A</color>7890<color=#FF0000></color>")
        << lan;
    EXPECT_EQ(g.GetGoldText_orin(big("100000005")), "1B 5") << lan;
    EXPECT_EQ(g.GetGoldText_orin(big("0")), "") << lan;
  }
}

// The unit words stop at 10^40; higher groups compose with the top word.
TEST(MoneyText, AmountsFromTenToTheFortyFourStayReadable) {
  const GameVarRecord kor = inLanguage("kor");
  const GameVarRecord eng = inLanguage("eng");
  // Group number n uses unit n % 10 followed by n / 10 copies of the top word. 10^84 starts group
  // 21, which gives 만 and then 간 twice; 10^400 starts group 100, which gives ten copies of 간
  // alone.
  struct Case {
    std::string amount, kor, engPlain;
  } cases[] = {
      {pow10(44), "1만간", "1AJ "},
      {"12345" + std::string(40, '6'), "1만간2345간6666구", "1AJ 2345J 6666I "},
      {pow10(80), "1간간", "1JJ "},
      {pow10(84), "1만간간", "1AJJ "},
      {pow10(400), "1" + [] { std::string s; for (int i = 0; i < 10; ++i) s += "간"; return s; }(),
       "1JJJJJJJJJJ "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kor.GetGoldText(big(c.amount)), c.kor) << c.amount.size() << " digits";
    EXPECT_EQ(eng.GetGoldText_orin(big(c.amount)), c.engPlain) << c.amount.size() << " digits";
  }
  EXPECT_EQ(eng.GetGoldText(big(pow10(44))), "1<color=#FF0000>AJ</color>");
}

// Negative amounts are never shown; the split keeps only the lowest group for them.
TEST(MoneyText, NegativeAmountsShowTheirLowestGroup) {
  const GameVarRecord g = inLanguage("kor");
  EXPECT_EQ(g.GetGoldText(big("-5")), "-5");
  // The remainder by 10000 keeps the sign, so -12345 shows as -2345. For -10000 that remainder is
  // 0, and a zero group prints nothing.
  EXPECT_EQ(g.GetGoldText(big("-12345")), "-2345");
  EXPECT_EQ(g.GetGoldText(big("-10000")), "");
}

TEST(DistanceText, KoreanKilometresAndMetres) {
  const GameVarRecord g = inLanguage("kor");
  // The last three digits are the metres and the rest goes through the money grouping: 12345678 is
  // 12345 km and 678 m, hence 1만2345km678m. Zero metres are left out after a kilometre part, but a
  // distance of 0 still prints 0m.
  const TextCase cases[] = {
      {"0", "0m"},
      {"7", "7m"},
      {"999", "999m"},
      {"1000", "1km"},
      {"1005", "1km005m"},
      {"1050", "1km050m"},
      {"1234567", "1234km567m"},
      {"12345678", "1만2345km678m"},
      {"999999999999999", "9999억9999만9999km999m"},  // 15 digits keep their metres
      {"1234567890123456", "1조2345억6789만km"},       // 16 digits drop them
      {pow10(16), "10조km"},
      {pow10(36), "10가km"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(g.Get_km(big(c.amount)), c.text) << c.amount;
    EXPECT_EQ(g.Get_km_orin(big(c.amount)), c.text) << c.amount;
  }
}

TEST(DistanceText, OtherLanguagesUseTheLetterUnits) {
  const GameVarRecord g = inLanguage("eng");
  EXPECT_EQ(g.Get_km_orin(big("12345678")), "1A 2345km678m");
  // The kilometre part ends with the empty tag of its lowest group, so that tag stands between the
  // digits and "km".
  EXPECT_EQ(g.Get_km(big("12345678")),
            "1<color=#FF0000>A</color>2345<color=#FF0000></color>km678m");
  EXPECT_EQ(g.Get_km_orin(big("999")), "999m");
}

TEST(DistanceText, NegativeDistancesCarryTheirSign) {
  const GameVarRecord g = inLanguage("kor");
  EXPECT_EQ(g.Get_km(big("-12")), "-12m");
  EXPECT_EQ(g.Get_km(big("-123")), "-123m");
  // The sign appears once, before the kilometres; the metres are printed without it.
  EXPECT_EQ(g.Get_km(big("-1234")), "-1km234m");
}

TEST(MoneyText, FollowsTheCurrentLanguage) {
  // One record is switched back and forth, so the unit words have to be chosen at each call. Text
  // kept from an earlier language would fail the second or third check.
  GameVarRecord g = inLanguage("kor");
  const BigAmount amount = big("12345678");
  EXPECT_EQ(g.GetGoldText_orin(amount), "1234만5678");
  g.lan = "jap";
  EXPECT_EQ(g.GetGoldText_orin(amount), "1234A 5678");
  g.lan = "kor";
  EXPECT_EQ(g.GetGoldText_orin(amount), "1234만5678");
}

}  // namespace
