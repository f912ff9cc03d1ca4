// Price steps of the five upgrade lines: the closed form must equal the step-by-step sum.
#include <gtest/gtest.h>

#include <string>

#include "state/GameVar.h"

namespace {

BigAmount big(const std::string& digits) { return BigAmount::parseOr(digits, -999); }

struct LineParams {
  int nDiv, qDiv, c, e;
};

// The lines as the balance sheet writes them, independent of the code's table.
constexpr LineParams kParams[] = {{0, 0, 0, 0},     {50, 400, 3, 2}, {30, 100, 3, 3},
                                  {30, 100, 3, 3},  {45, 20, 800, 5}, {45, 20, 800, 5}};

// The step as a plain loop: result = 1, then for i = 1..n add (q*i) * (c*i^e).
BigAmount loopStep(int line, const BigAmount& level) {
  const LineParams& p = kParams[line];
  const BigAmount n = level / p.nDiv;
  const BigAmount q = level / p.qDiv;
  BigAmount result = 1;
  for (BigAmount i = 1; i <= n; ++i) {
    BigAmount power = p.c;
    for (int k = 0; k < p.e; ++k) power *= i;
    result += (q * i) * power;
  }
  return result;
}

TEST(UpgradeStep, SelectedLevelsOfEachLine) {
  const struct {
    int line;
    int level;
    long long step;
  } cases[] = {
      {1, 0, 1},      {1, 1, 1},      {1, 399, 1},    {1, 400, 3889},   {1, 449, 3889},
      {1, 450, 6076}, {1, 1000, 264601},
      {2, 1, 1},      {2, 99, 1},     {2, 100, 295},  {2, 119, 295},    {2, 120, 1063},
      {2, 149, 1063}, {2, 300, 227998},
      {3, 99, 1},     {3, 100, 295},  {3, 120, 1063}, {3, 300, 227998},
      {4, 1, 1},      {4, 44, 1},     {4, 45, 1601},  {4, 59, 1601},    {4, 60, 2401},
      {4, 79, 2401},  {4, 80, 3201},  {4, 89, 3201},  {4, 90, 208001},  {4, 100, 260001},
      {5, 44, 1},     {5, 45, 1601},  {5, 90, 208001}, {5, 100, 260001},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GameVarRecord::upgrade_step(c.line, c.level), c.step)
        << "line " << c.line << " level " << c.level;
}

TEST(UpgradeStep, ClosedFormEqualsTheLoop) {
  for (int line = 1; line <= 5; ++line)
    for (int level = -5; level <= 2500; ++level)
      ASSERT_EQ(GameVarRecord::upgrade_step(line, level), loopStep(line, level))
          << "line " << line << " level " << level;
}

// A level far beyond any loop: 1 + 3q(n(n+1)/2)^2 for the speed line.
TEST(UpgradeStep, HugeLevelsStayExact) {
  const BigAmount level = big("1" + std::string(30, '0'));
  const BigAmount n = level / 50;
  const BigAmount q = level / 400;
  const BigAmount half = n * (n + 1) / 2;
  EXPECT_EQ(GameVarRecord::upgrade_step(1, level), BigAmount(1) + BigAmount(3) * q * half * half);
  EXPECT_EQ(GameVarRecord::upgrade_step(1, level).toString(),
            "30000000000000000000000000003000000000000000000000000000075000000000000000000000"
            "0000000000000000000000000000000000000000000000000000000000001");
}

TEST(UpgradeStep, LinesOutsideTheFiveStepByOne) {
  for (int line : {0, 6, -1}) EXPECT_EQ(GameVarRecord::upgrade_step(line, 100000), 1) << line;
}

TEST(UpgradeStep, SpeedLineReadsTheSpeedLevel) {
  GameVarRecord g;
  EXPECT_EQ(g.GetDawii_1(), 1);
  g.ZUR_SPEED_LV = 450;
  EXPECT_EQ(g.GetDawii_1(), 6076);
  g.ZUR_HP_LV = 1000;  // other lines' levels do not matter
  EXPECT_EQ(g.GetDawii_1(), 6076);
}

// The next price is the memory plus the step at the current level; buying moves the memory.
TEST(UpgradePrice, MemoryAdvancesByTheStepOfEachLevelBought) {
  const GameVarRecord fresh;
  const BigAmount* memory[] = {nullptr, &fresh.temp_upgrade_price_1, &fresh.temp_upgrade_price_2,
                               &fresh.temp_upgrade_price_3, &fresh.temp_upgrade_price_4,
                               &fresh.temp_upgrade_price_5};
  const long long firstPrice[] = {0, 97, 97, 97, 5001, 5001};
  for (int line = 1; line <= 5; ++line)
    EXPECT_EQ(*memory[line] + GameVarRecord::upgrade_step(line, 1), firstPrice[line]) << line;

  BigAmount price = fresh.temp_upgrade_price_1;
  BigAmount level = fresh.ZUR_SPEED_LV;
  auto buy = [&] {
    price += GameVarRecord::upgrade_step(1, level);
    ++level;
    return price;
  };
  EXPECT_EQ(buy(), 97);
  EXPECT_EQ(buy(), 98);
  while (level < 400) buy();
  EXPECT_EQ(price, 96 + 399);  // one gold more per level for 399 levels
  EXPECT_EQ(buy(), 4384);      // from 400 to 401
  EXPECT_EQ(buy(), 4384 + 3889);
}

}  // namespace
