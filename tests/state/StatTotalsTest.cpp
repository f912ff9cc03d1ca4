// The stored totals and the small formulas the ride, the popups and the races take from the record.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "state/GameVar.h"

namespace {

// Text that does not parse becomes -999, an amount that none of the tables expects.
BigAmount big(const std::string& digits) { return BigAmount::parseOr(digits, -999); }

using Arrange = std::function<void(GameVarRecord&)>;

// One row of the speed table: setup changes a fresh record, base is the speed passed in, and total
// is the expected result. Both amounts are text because some exceed 64 bits.
struct SpeedCase {
  const char* what;
  Arrange setup;
  std::string base;
  std::string total;
};

// The total is base * stands * booster * parts * friend 3, with parts and friend held in tenths.
// CYPAN_2 alone gives 2 and all three stands give 100; a booster level above 0 gives twice the
// level. The parts start at 11, 12 and so on, so two of them turn 100 into 100 * 11 * 12 / 100 =
// 132. Dividing once at the end matters: base 1 with all 32 parts would lose nearly everything if
// each step were truncated.
TEST(SpeedTotal, MultipliesEverySourceThenDividesOutTheTenths) {
  const SpeedCase cases[] = {
      {"fresh record", [](GameVarRecord&) {}, "1", "1"},
      {"zero base", [](GameVarRecord&) {}, "0", "0"},
      {"all three stands", [](GameVarRecord& g) { g.CYPAN_2 = g.CYPAN_3 = g.CYPAN_4 = true; }, "3",
       "300"},
      {"booster level 2 doubles twice", [](GameVarRecord& g) { g.item_lv[1] = 2; }, "5", "20"},
      {"booster level 0 counts as 1", [](GameVarRecord& g) { g.item_lv[1] = 0; }, "5", "5"},
      {"part 1 owned", [](GameVarRecord& g) { g.bupum_index = 1; }, "10", "11"},
      {"part 1 owned, result truncated", [](GameVarRecord& g) { g.bupum_index = 1; }, "1", "1"},
      {"part 1 in overdrive", [](GameVarRecord& g) { g.bupum_index = 1; g.bupum_level[1] = 99; },
       "10", "22"},
      {"part 1 one level short of overdrive",
       [](GameVarRecord& g) { g.bupum_index = 1; g.bupum_level[1] = 98; }, "10", "11"},
      {"overdrive follows its fields",
       [](GameVarRecord& g) {
         // Level 50 reaches the lowered limit, so part 1 counts three times: 10 * 11 * 3 / 10 =
         // 33.
         g.bupum_index = 1;
         g.bupum_level[1] = 50;
         g.POKJU_LIMIT = 50;
         g.POKJU_BESU = 3;
       },
       "10", "33"},
      {"parts not owned count as 1 even in overdrive",
       [](GameVarRecord& g) { g.bupum_index = 2; g.bupum_level[3] = 99; g.bupum_besu[3] = 90; },
       "100", "132"},
      {"reinforced multiplier", [](GameVarRecord& g) { g.bupum_index = 1; g.bupum_besu[1] = 25; },
       "4", "10"},
      {"friend 3", [](GameVarRecord& g) { g.FR_3 = true; }, "10", "13"},
      {"friend 3, truncated", [](GameVarRecord& g) { g.FR_3 = true; }, "9", "11"},
      {"friends 1 and 2 do not touch speed", [](GameVarRecord& g) { g.FR_1 = g.FR_2 = true; },
       "10", "10"},
      {"ad boosts do not touch speed", [](GameVarRecord& g) { g.ads_3_time = g.ads_4_time = 9; },
       "10", "10"},
      {"all 32 parts", [](GameVarRecord& g) { g.bupum_index = 32; }, "1", "3871820209856"},
      {"all 32 parts at a huge base", [](GameVarRecord& g) { g.bupum_index = 32; },
       "1" + std::string(30, '0'), "3871820209856922119001164589518605516800000"},
      {"everything at once",
       [](GameVarRecord& g) {
         // The factors are 100 for the stands, 8 for the booster, the 32 parts with the first one
         // doubled, and 13 tenths for the friend. An index of 40 counts as 32.
         g.CYPAN_2 = g.CYPAN_3 = g.CYPAN_4 = true;
         g.item_lv[1] = 4;
         g.bupum_index = 40;  // more than there are parts
         g.bupum_level[1] = 99;
         g.FR_3 = true;
       },
       "1" + std::string(30, '0'), "8053386036502398007522422346198699474944000000"},
      {"a negative base truncates toward zero", [](GameVarRecord& g) { g.FR_3 = true; }, "-15",
       "-19"},
  };
  for (const auto& c : cases) {
    GameVarRecord g;
    c.setup(g);
    // The overload with an argument works out the total and leaves it in zur_speed_big_total; the
    // one without must then return that same amount.
    g.zur_speed_big(big(c.base));
    EXPECT_EQ(g.zur_speed_big_total.toString(), c.total) << c.what;
    EXPECT_EQ(g.zur_speed_big(), g.zur_speed_big_total) << c.what;
  }
}

// Callers pass the base speed truncated to a whole amount: 1.081 rides as 1.
TEST(SpeedTotal, TakesTheTruncatedBaseSpeed) {
  GameVarRecord g;
  g.base_speed = 1.081f;
  g.CYPAN_2 = true;
  g.zur_speed_big(BigAmount::fromFloat(g.base_speed));
  EXPECT_EQ(g.zur_speed_big_total, 2);
}

// Huge hand-set levels must not overflow before the big product.
TEST(SpeedTotal, HugeFactorsStayExact) {
  GameVarRecord g;
  g.item_lv[1] = 2147483647;
  g.bupum_index = 1;
  g.bupum_besu[1] = 2147483647;
  g.bupum_level[1] = 2147483647;
  g.POKJU_BESU = 2147483647;
  // A base of 10 cancels the tenths of the single part, so the expected product is whole. Twice
  // the booster level already exceeds a 32-bit int, and the part is past its limit, so POKJU_BESU
  // joins in.
  g.zur_speed_big(BigAmount(10));
  // 10 * (2 * (2^31 - 1)) * (2^31 - 1)^2 / 10
  const BigAmount m = BigAmount(2147483647);
  EXPECT_EQ(g.zur_speed_big_total, BigAmount(2) * m * m * m);
}

// A row for the totals that take their base from the record itself, with the expected amount as
// text.
struct TotalCase {
  const char* what;
  Arrange setup;
  std::string expected;
};

// Each of the two item slots counts 10 when not owned and its own multiplier when owned, hence the
// division by 100. One item gives 149 * 12 * 10 / 100 = 178.8, cut to 178. The multiplier names
// run one behind the slots: item_num[3] goes with item_2_besu.
TEST(HpTotal, BaseTimesStandsBoostAndItemsOverAHundred) {
  const TotalCase cases[] = {
      {"fresh record", [](GameVarRecord&) {}, "149"},
      {"one HP item", [](GameVarRecord& g) { g.item_num[2] = 1; }, "178"},
      {"second HP item with its own multiplier",
       [](GameVarRecord& g) { g.item_num[3] = 3; g.item_2_besu = 15; }, "223"},
      {"multiplier of an item not owned is ignored",
       [](GameVarRecord& g) { g.item_1_besu = 50; g.item_num[2] = 0; }, "149"},
      {"slot 3 boost", [](GameVarRecord& g) { g.ads_3_time = 1; }, "298"},
      {"slot 4 boost does not touch HP", [](GameVarRecord& g) { g.ads_4_time = 1; }, "149"},
      {"recovery items do not touch HP", [](GameVarRecord& g) { g.item_num[4] = g.item_num[5] = 1; },
       "149"},
      {"everything",
       [](GameVarRecord& g) {
         // 149 * 100 for the stands, * 2 for the boost, * 12 * 12 for the items, / 100 = 42912.
         g.CYPAN_2 = g.CYPAN_3 = g.CYPAN_4 = true;
         g.ads_3_time = 300;
         g.item_num[2] = g.item_num[3] = 1;
       },
       "42912"},
      {"a big base", [](GameVarRecord& g) { g.base_hp = big("123456789012345678901234567890"); },
       "123456789012345678901234567890"},
  };
  for (const auto& c : cases) {
    GameVarRecord g;
    c.setup(g);
    g.calurate_hp_total();
    EXPECT_EQ(g.total_hp.toString(), c.expected) << c.what;
  }
}

// Same shape as the HP total, on a base of 3 with slots 4 and 5. Both items give 3 * 144 / 100 =
// 4.32, cut to 4. With the boost and CYPAN_3, which counts 5, the result is 3 * 2 * 5 = 30.
TEST(RestoreTotal, BaseTimesStandsBoostAndItemsOverAHundred) {
  const TotalCase cases[] = {
      {"fresh record", [](GameVarRecord&) {}, "3"},
      {"both recovery items", [](GameVarRecord& g) { g.item_num[4] = g.item_num[5] = 1; }, "4"},
      {"item 5's multiplier is item_4_besu",
       [](GameVarRecord& g) { g.item_num[5] = 1; g.item_4_besu = 40; }, "12"},
      {"slot 3 boost and stands",
       [](GameVarRecord& g) { g.ads_3_time = 1; g.CYPAN_3 = true; }, "30"},
      {"HP items do not touch recovery", [](GameVarRecord& g) { g.item_num[2] = 1; }, "3"},
  };
  for (const auto& c : cases) {
    GameVarRecord g;
    c.setup(g);
    g.calurate_restore_total();
    EXPECT_EQ(g.total_restore.toString(), c.expected) << c.what;
  }
}

// Three factors are in tenths here, two items and friend 1, hence the thousand. Friend 1 alone
// turns 11 into 11 * 13 * 100 / 1000 = 14.3, cut to 14, and both items give 15.84, cut to 15.
TEST(GoldTotal, StagePayoutTimesStandsBoostItemsAndFriendOverAThousand) {
  const TotalCase cases[] = {
      {"stage 1", [](GameVarRecord&) {}, "11"},
      {"stage 19", [](GameVarRecord& g) { g.checklimit_index = 19; }, "4261625379"},
      {"stage 20 comes from the table", [](GameVarRecord& g) { g.checklimit_index = 20; },
       "11275675683"},
      {"stage 51", [](GameVarRecord& g) { g.checklimit_index = 51; }, "576767443598795643"},
      {"friend 1", [](GameVarRecord& g) { g.FR_1 = true; }, "14"},
      {"friend 2 does not touch gold", [](GameVarRecord& g) { g.FR_2 = true; }, "11"},
      {"both gold items", [](GameVarRecord& g) { g.item_num[6] = g.item_num[7] = 1; }, "15"},
      {"slot 4 boost", [](GameVarRecord& g) { g.ads_4_time = 1; }, "22"},
      {"slot 3 boost does not touch gold", [](GameVarRecord& g) { g.ads_3_time = 1; }, "11"},
      {"everything at stage 51",
       [](GameVarRecord& g) {
         g.checklimit_index = 51;
         g.CYPAN_2 = g.CYPAN_3 = g.CYPAN_4 = true;
         g.ads_4_time = 1;
         g.item_num[6] = g.item_num[7] = 1;
         g.FR_1 = true;
       },
       // 576767443598795643 * 100 * 2 * 144 * 13 / 1000
       "215941730883389088739"},
  };
  for (const auto& c : cases) {
    GameVarRecord g;
    c.setup(g);
    g.calurate_earn_gold_total();
    EXPECT_EQ(g.total_earn_gold.toString(), c.expected) << c.what;
  }
}

// Uses the gold total's scheme with slots 8 and 9 and friend 2, but the result is a float and
// keeps its fraction: 1.3 stays 1.3. The last row is 151 * 100 * 2 * 1.44 * 1.3 = 56534.4.
TEST(ExpTotal, StagePayoutTimesStandsBoostItemsAndFriendOverAThousand) {
  struct Case {
    const char* what;
    Arrange setup;
    float expected;
  } cases[] = {
      {"stage 1", [](GameVarRecord&) {}, 1.0f},
      {"stage 51", [](GameVarRecord& g) { g.checklimit_index = 51; }, 151.0f},
      {"friend 2", [](GameVarRecord& g) { g.FR_2 = true; }, 1.3f},
      {"friend 1 does not touch experience", [](GameVarRecord& g) { g.FR_1 = true; }, 1.0f},
      {"both experience items", [](GameVarRecord& g) { g.item_num[8] = g.item_num[9] = 1; },
       1.44f},
      {"everything at stage 51",
       [](GameVarRecord& g) {
         g.checklimit_index = 51;
         g.CYPAN_2 = g.CYPAN_3 = g.CYPAN_4 = true;
         g.ads_4_time = 1;
         g.item_num[8] = g.item_num[9] = 1;
         g.FR_2 = true;
       },
       56534.4f},
  };
  for (const auto& c : cases) {
    GameVarRecord g;
    c.setup(g);
    g.calurate_earn_exp_total();
    EXPECT_FLOAT_EQ(g.total_earn_exp, c.expected) << c.what;
  }
}

// A damaged save can carry any stage number; the payouts then stay as they were.
TEST(PayoutTotals, StageOutsideTheTablesKeepsThePreviousPayout) {
  for (int stage : {-1, 52, 1000}) {
    GameVarRecord g;
    // The first pass runs at the fresh record's stage, so there are payouts of 11 and 1 for the
    // bad stage to leave alone.
    g.calurate_earn_gold_total();
    g.calurate_earn_exp_total();
    g.checklimit_index = stage;
    g.calurate_earn_gold_total();
    g.calurate_earn_exp_total();
    EXPECT_EQ(g.total_earn_gold, 11) << stage;
    EXPECT_FLOAT_EQ(g.total_earn_exp, 1.0f) << stage;
  }
}

// The result is 0.007 * level plus an offset that spLevel picks: 0.4 for 2 and below, negatives
// included, and 0.797 for 4. An spLevel of 5 gives a flat 4, whatever the level, while 3 and 6
// give 0. The level stops counting at 569, so 90000 and a 31-digit level give the same speed as
// 569.
TEST(RunAniSpeed, GrowsWithSpeedLevelUpToTheLimit) {
  struct Case {
    const char* level;
    int spLevel;
    float expected;
  } cases[] = {
      {"1", 0, 0.407f},
      {"1", 2, 0.407f},
      {"1", -3, 0.407f},
      {"1", 4, 0.804f},
      {"1", 5, 4.0f},
      {"1", 3, 0.0f},
      {"1", 6, 0.0f},
      {"1", 1, 0.407f},
      {"100", 2, 1.1f},
      {"568", 2, 0.007f * 568 + 0.4f},
      {"569", 2, 0.007f * 569 + 0.4f},
      {"90000", 2, 0.007f * 569 + 0.4f},
      {"90000", 4, 0.007f * 569 + 0.797f},
      {"1000000000000000000000000000000", 4, 0.007f * 569 + 0.797f},
      {"90000", 5, 4.0f},
  };
  for (const auto& c : cases) {
    GameVarRecord g;
    g.ZUR_SPEED_LV = big(c.level);
    EXPECT_FLOAT_EQ(g.run_ani_speed(c.spLevel), c.expected) << c.level << " at " << c.spLevel;
  }
}

// The pedalling speed the upgrade popup shows, exactly.
TEST(RunAniSpeed, ShownFiguresAreExact) {
  // These compare with EXPECT_EQ, so the order of the float operations counts: level 100 must give
  // the float nearest 1.497, from 0.7 + 0.797.
  const struct {
    const char* level;
    float expected;
  } cases[] = {{"1", 0.804f}, {"2", 0.811f}, {"100", 1.497f}, {"569", 4.78f}, {"90000", 4.78f}};
  for (const auto& c : cases) {
    GameVarRecord g;
    g.ZUR_SPEED_LV = big(c.level);
    EXPECT_EQ(g.run_ani_speed(4), c.expected) << c.level;
  }
}

TEST(RunAniSpeed, LimitIsAField) {
  GameVarRecord g;
  g.ZUR_SPEED_LV = 1000;
  // Level 1000 now counts as 100: 0.007 * 100 + 0.4 = 1.1.
  g.limit = 100;
  EXPECT_FLOAT_EQ(g.run_ani_speed(2), 1.1f);
}

// The figure is level * step + 10, where the step is 85 below level 100, then 100, 130, 160, 190,
// 220, and 250 from 600 on. So 99 gives 99 * 85 + 10 = 8425 and 100 gives 10010. The rows sit on
// both sides of each change of step.
TEST(ExpBall, StepsUpEveryHundredLevels) {
  const struct {
    int level;
    float expected;
  } cases[] = {
      {1, 95},       {99, 8425},     {100, 10010},   {199, 19910},   {200, 26010},
      {299, 38880},  {300, 48010},   {399, 63850},   {400, 76010},   {499, 94820},
      {500, 110010}, {599, 131790},  {600, 150010},  {1000, 250010}, {0, 10},
  };
  for (const auto& c : cases) {
    GameVarRecord g;
    g.ZUR_EXP_LV = c.level;
    EXPECT_FLOAT_EQ(g.Get_Exp_Ball(), c.expected) << c.level;
  }
}

// Exact float equality: these are the figures shown and typed in scripts ("1.3", not 1.3000001).
TEST(SprintTime, GrowsFiveThousandthsPerLevel) {
  // The time is 0.2 + 0.005 * level: level 220 gives 1.3. Level 1000 still follows the line, so no
  // upper limit applies there.
  const struct {
    const char* level;
    float expected;
  } cases[] = {{"1", 0.205f}, {"2", 0.21f}, {"100", 0.7f}, {"150", 0.95f}, {"219", 1.295f},
               {"220", 1.3f}, {"0", 0.2f}, {"1000", 5.2f}};
  for (const auto& c : cases) {
    GameVarRecord g;
    g.ZUR_SPRINT_TIME_LV = big(c.level);
    EXPECT_EQ(g.get_sprint_time(), c.expected) << c.level;
  }
}

TEST(PvpDistance, IsTwoHundredStepsOfTheHerosSpeed) {
  GameVarRecord g;
  // A fresh record's total counts as 1, giving 200. The second amount shows that the product stays
  // exact beyond 64 bits.
  EXPECT_EQ(g.get_pvp_distance(), 200);
  g.zur_speed_big_total = big("5000000000000000000000000");
  EXPECT_EQ(g.get_pvp_distance().toString(), "1000000000000000000000000000");
}

// Outside 0..99 the previous step stays, both returned and stored.
TEST(Besu, StepByLevelKeepsThePreviousOneOutsideTheBands) {
  // One record serves the whole list, so the order of the calls matters. The first 100 finds no
  // earlier step and gives 0, while the same level after 99 keeps 3, and 1000 after 5 keeps 1.
  GameVarRecord g;
  const struct {
    int level;
    int expected;
  } calls[] = {{100, 0}, {-1, 0}, {0, 1},  {29, 1},   {30, 2},  {59, 2}, {60, 3},
               {99, 3},  {100, 3}, {-5, 3}, {5, 1},   {1000, 1}, {45, 2}, {2147483647, 2}};
  for (const auto& c : calls) {
    EXPECT_EQ(g.GetBesu(c.level), c.expected) << c.level;
    EXPECT_EQ(g.besu, c.expected) << c.level;
  }
}

TEST(Rate, FallsTenPercentEveryTenLevels) {
  // From 0 to 79 the rate is 90 minus 10 for each full ten levels, so 45 would give 50; all other
  // levels, negative ones included, give 10. The lowest int is written as a subtraction because
  // 2147483648 does not fit an int before the minus sign applies.
  const struct {
    int level;
    int expected;
  } cases[] = {{-2147483647 - 1, 10}, {-1, 10}, {0, 90},  {9, 90},  {10, 80}, {19, 80},
               {20, 70},              {29, 70}, {30, 60}, {39, 60}, {40, 50}, {49, 50},
               {50, 40},              {59, 40}, {60, 30}, {69, 30}, {70, 20}, {79, 20},
               {80, 10},              {99, 10}, {100, 10}, {2147483647, 10}};
  const GameVarRecord g;
  for (const auto& c : cases) EXPECT_EQ(g.GetRate(c.level), c.expected) << c.level;
}

}  // namespace
