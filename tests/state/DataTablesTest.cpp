// The balance tables the record starts with. Big entries are decimal text and must parse exactly.
#include <gtest/gtest.h>

#include <string>

#include "state/GameVar.h"

namespace {

// The product is built in BigAmount because the tables reach 10^36, while a 64-bit integer ends
// below 10^19. An exponent of 0 skips the loop and gives 1.
BigAmount pow10(int e) {
  BigAmount v = 1;
  for (int i = 0; i < e; ++i) v *= 10;
  return v;
}

// Empty text is refused by the parser and would fail here, so table entries that are blank on
// purpose are compared as text instead of going through this helper.
BigAmount parsed(const std::string& text) {
  BigAmount v;
  EXPECT_TRUE(BigAmount::tryParse(text, v)) << '"' << text << '"';
  return v;
}

TEST(DataTables, StageLengthsAlternateOneAndFiveThenGrowTenfold) {
  const GameVarRecord g;
  EXPECT_EQ(parsed(g.checklimit_distance[0]), 0);
  // Each m covers two neighbouring entries: m = 1 gives 10 at index 1 and 50 at index 2, and m =
  // 15 ends at index 30. From index 31 on, every entry is ten times the one before, starting at
  // 10^16.
  for (int m = 1; m <= 15; ++m) {
    EXPECT_EQ(parsed(g.checklimit_distance[2 * m - 1]), pow10(m)) << 2 * m - 1;
    EXPECT_EQ(parsed(g.checklimit_distance[2 * m]), pow10(m) * 5) << 2 * m;
  }
  for (int j = 0; j <= 20; ++j)
    EXPECT_EQ(parsed(g.checklimit_distance[31 + j]), pow10(16 + j)) << 31 + j;
  // Parsing accepts leading zeros, so the numeric check alone would pass a padded entry. The
  // length pins the last one to 10^36 written plainly, a 1 and 36 zeros.
  EXPECT_EQ(g.checklimit_distance[51].size(), 37u);
}

TEST(DataTables, StagePayouts) {
  const GameVarRecord g;
  EXPECT_EQ(parsed(g.zur_earn_amount[0]), 0);
  // Holds 11 * 3^(k-1) while entry k is checked, since the loop header triples it after each pass:
  // 11, 33, 99 and so on up to 11 * 3^18 = 4261625379 at k = 19.
  BigAmount threefold = 11;
  for (int k = 1; k <= 19; ++k, threefold *= 3)
    EXPECT_EQ(parsed(g.zur_earn_amount[k]), threefold) << k;
  // The threefold rule ends at stage 19.
  EXPECT_EQ(g.zur_earn_amount[19], "4261625379");
  // These entries follow no formula, so samples are pinned as exact text. Entry 20, for example,
  // is 11275675683, less than three times entry 19. The entries between the samples are held only
  // by the rising-order check below.
  const struct {
    int k;
    const char* value;
  } later[] = {{20, "11275675683"},        {21, "30275675683"},       {27, "8247585645645"},
               {28, "10797967554646"},     {35, "473757878687664"},   {36, "747097875467698"},
               {43, "15457656544327885"},  {44, "23195776654477843"}, {50, "356978765435654787"},
               {51, "576767443598795643"}};
  for (const auto& c : later) EXPECT_EQ(g.zur_earn_amount[c.k], c.value) << c.k;
  // Payouts must rise strictly over the whole table, including the step from the 0 at index 0.
  // Experience follows 3k - 2, so index 1 gives 1 and index 51 gives 151.
  for (int k = 1; k <= 51; ++k) {
    EXPECT_LT(parsed(g.zur_earn_amount[k - 1]), parsed(g.zur_earn_amount[k])) << k;
    EXPECT_EQ(g.zur_exp_amount[k], static_cast<float>(3 * k - 2)) << k;
  }
  // Index 0 is checked apart because the formula would give -2 there.
  EXPECT_EQ(g.zur_exp_amount[0], 0.0f);
}

TEST(DataTables, PowerLoads) {
  const GameVarRecord g;
  // Names and coins are compared as text, while resistance is compared by value, so that powers of
  // ten can be written as such. Loads start at index 2.
  const struct {
    int k;
    const char* name;
    const char* coin;
    float exp;
    BigAmount resistance;
  } cases[] = {
      {2, "돌맹이(1kg)", "250", 20, 10},
      {3, "가방(3kg)", "500", 35, 100},
      {4, "택배(5kg)", "5000", 50, pow10(4)},
      {5, "정수기(10kg)", "50000", 65, pow10(5)},
      {6, "모래주머니(20kg)", "500000", 80, pow10(5) * 5},
      {7, "타이어(50kg)", "5000000", 95, pow10(6) * 2},
      {12, "버스(10톤)", "500000000000", 170, pow10(11) * 2},
      {13, "컨테이너(30톤)", "1000000000000", 185, pow10(12) * 2},
      {17, "UFO(1,00O톤)", "10000000000000", 245, pow10(16) * 2},  // a letter O, as shown
      {20, "배(2만5천톤)", "80000000000000", 290, pow10(19) * 2},
      {21, "잠수함(5십만톤)", "100000000000000", 305, pow10(21) * 2},
      {22, "피라미드(5백만톤)", "300000000000000", 320, pow10(22) * 2},
      {23, "금속구체(1천만톤)", "500000000000000", 335, pow10(24) * 2},
      {24, "행성(??톤)", "800000000000000", 350, pow10(26) * 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(g.name_power[c.k], c.name) << c.k;
    EXPECT_EQ(g.reward_coin_power[c.k], c.coin) << c.k;
    EXPECT_EQ(g.reward_exp_power[c.k], c.exp) << c.k;
    EXPECT_EQ(parsed(g.power_resistance[c.k]), c.resistance) << c.k;
  }
  // The rule 2 * 10^(k-1) holds for this stretch and ends at 20: for k = 21 it would give 2 *
  // 10^20, but the table has 2 * 10^21. Changing the upper bound here would break the test.
  for (int k = 7; k <= 20; ++k)
    EXPECT_EQ(parsed(g.power_resistance[k]), pow10(k - 1) * 2) << k;
  // Indices 0 and 1 hold no load. Their name and resistance are empty text, yet their coin reward
  // is a number and must parse to 0.
  for (int k = 0; k <= 1; ++k) {
    EXPECT_EQ(g.name_power[k], "");
    EXPECT_EQ(g.power_resistance[k], "");
    EXPECT_EQ(g.reward_exp_power[k], 0.0f);
    EXPECT_EQ(parsed(g.reward_coin_power[k]), 0);
  }
  // Every load's name is shown through the translation table.
  for (int k = 2; k <= 24; ++k) {
    // The check asks that the English text differ from the Korean name, which shows that a
    // translation was found but not that it is the right one.
    GameVarRecord eng;
    eng.lan = "eng";
    EXPECT_NE(eng.Translate(g.name_power[k]), g.name_power[k]) << k;
  }
}

TEST(DataTables, BikeParts) {
  const GameVarRecord g;
  EXPECT_EQ(g.bupum_condition[0], 0);
  const struct {
    int k, condition;
  } conditions[] = {{1, 10}, {2, 35}, {19, 460}, {20, 490}, {21, 520}, {31, 820}};
  for (const auto& c : conditions) EXPECT_EQ(g.bupum_condition[c.k], c.condition) << c.k;
  // The conditions have uneven steps, 25 from part 1 to 2 and 30 from part 19 to 20, so the
  // samples are backed by a check that each part asks for more than the one before.
  for (int k = 2; k <= 31; ++k) EXPECT_GT(g.bupum_condition[k], g.bupum_condition[k - 1]) << k;
  EXPECT_EQ(g.bupum_besu[0], 0);
  // The multipliers run two entries further than the conditions, from 11 at part 1 to 43 at part
  // 33.
  for (int k = 1; k <= 33; ++k) EXPECT_EQ(g.bupum_besu[k], 10 + k) << k;
}

TEST(DataTables, RaceLengths) {
  const GameVarRecord g;
  const BigAmount expected[] = {pow10(10), pow10(16), pow10(20), pow10(25), pow10(30),
                                pow10(35) * 5};
  // The fields are separate members, so pointers line them up with the expected values. They point
  // into g, which lives to the end of the test.
  const std::string* fields[] = {&g.race_1_distance, &g.race_2_distance, &g.race_3_distance,
                                 &g.race_4_distance, &g.race_5_distance, &g.race_6_distance};
  for (int t = 0; t < 6; ++t) EXPECT_EQ(parsed(*fields[t]), expected[t]) << t + 1;
  EXPECT_EQ(g.race_6_distance, "500000000000000000000000000000000000");
}

TEST(DataTables, UnitWords) {
  const GameVarRecord g;
  const char* korean[] = {"", "만", "억", "조", "경", "해", "자", "양", "가", "구", "간"};
  const char* letters[] = {"", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
  // Index i names the unit 10^(4i), so index 10 stands for 10^40. Index 0 is the unit of the
  // lowest group and stays empty in all three tables, without the trailing space that the other
  // entries of GoldUnitArr_EX_1 carry.
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(g.GoldUnitArr[i], korean[i]) << i;
    EXPECT_EQ(g.GoldUnitArr_EX[i], letters[i]) << i;
    EXPECT_EQ(g.GoldUnitArr_EX_1[i], i == 0 ? std::string() : std::string(letters[i]) + " ") << i;
  }
}

}  // namespace
