// The upgrade popup: what it shows, every purchase rule, and the popup in the HUD.
#include "progress/UpgradePop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UpgradeFixture.h"
#include "engine/Label.h"
#include "state/GameVar.h"

namespace {

using upgradetest::UpgradeTest;
using Strings = std::vector<std::string>;

// ---------------------------------------------------------------- what the popup shows

struct LabelCase {
  // Written to the record before the popup opens, so that its texts are built in this language.
  const char* lan;
  zb::Label* UpgradePop::*label;
  const char* text;
};

// Each row opens a popup of its own on a fresh record, so a label cannot keep text from the
// language of the row before.
TEST_F(UpgradeTest, AFreshRecordShowsLevelOneLinesAndTheirPrices) {
  const std::vector<LabelCase> cases = {
      {"kor", &UpgradePop::explain_text_txt, "'루비'로 강화하면, 3레벨씩 올라갑니다"},
      {"kor", &UpgradePop::title_txt, "강화하기"},
      {"kor", &UpgradePop::lv_1_txt, "스피드 Lv.1"},
      {"kor", &UpgradePop::lv_1_1_txt, "+0.003증가\n거리:1.081m\n발스피드: 0.804"},
      {"kor", &UpgradePop::lv_2_txt, "체력 Lv.1"},
      {"kor", &UpgradePop::lv_2_2_txt, "+1증가\n149"},
      {"kor", &UpgradePop::lv_3_txt, "회복력 Lv.1"},
      {"kor", &UpgradePop::lv_3_3_txt, "+1증가\n3"},
      {"kor", &UpgradePop::lv_4_txt, "스프린트 지속시간 Lv.1"},
      {"kor", &UpgradePop::lv_4_4_txt, "0.205초"},
      {"kor", &UpgradePop::lv_5_txt, "스프린트 확률 Lv.1"},
      {"kor", &UpgradePop::lv_5_5_txt, "1.1%"},
      {"kor", &UpgradePop::upgrade_1_price_txt, "97"},
      {"kor", &UpgradePop::upgrade_2_price_txt, "97"},
      {"kor", &UpgradePop::upgrade_3_price_txt, "97"},
      {"kor", &UpgradePop::upgrade_4_price_txt, "5001"},
      {"kor", &UpgradePop::upgrade_5_price_txt, "5001"},
      // Only the fixed words change with the language; "증가" has no English words.
      {"eng", &UpgradePop::lv_1_txt, "Speed Lv.1"},
      {"eng", &UpgradePop::lv_1_1_txt, "+0.003\nStep:1.081m\nFoot Speed: 0.804"},
      {"eng", &UpgradePop::lv_4_4_txt, "0.205 seconds"},
      {"eng", &UpgradePop::title_txt, "Upgrade"},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(std::string(c.lan) + " " + c.text);
    SetUp();
    GameVar.lan = c.lan;
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Text(pop->*c.label), c.text);
    TearDown();
  }
}

// The popup keeps a remembered price for each line and asks for that plus a step. The step is 1 at
// level 1: 96 + 1 = 97 for the first three lines and 5000 + 1 = 5001 for the two sprint lines.
TEST_F(UpgradeTest, FreshPricesAreTheMemoriesPlusOneStep) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::vector<BigAmount> want = {97, 97, 97, 5001, 5001};
  const std::vector<BigAmount> got = {pop->upgrade_1_price, pop->upgrade_2_price,
                                      pop->upgrade_3_price, pop->upgrade_4_price,
                                      pop->upgrade_5_price};
  EXPECT_EQ(got, want);
}

// 1.0625 and 1.1875 are exact in binary, so they are true ties: 1062.5 thousandths go down to the
// even 1062, and 1187.5 go up to the even 1188. A value such as 1.081f is only near its decimal
// and tests plain rounding.
struct RoundCase {
  float base_speed;
  const char* distance;  // the middle line of the speed effect label
};

// Three decimals, a tie to the even digit, no trailing zeros, never an exponent.
TEST_F(UpgradeTest, TheDistanceIsRoundedToThreeDecimalsTiesToEven) {
  const std::vector<RoundCase> cases = {
      {1.081f, "거리:1.081m"},   {1.0625f, "거리:1.062m"},  {1.1875f, "거리:1.188m"},
      {2.5f, "거리:2.5m"},       {3.0f, "거리:3m"},         {0.0004f, "거리:0m"},
      {1.0f / 3, "거리:0.333m"}, {1234567.0f, "거리:1234567m"},
  };
  ASSERT_NO_FATAL_FAILURE(Open());
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.distance);
    GameVar.base_speed = c.base_speed;
    // Rebuilds the labels from the record while the popup stays open, so the rows need no scene of
    // their own.
    pop->refreshinfo();
    const std::string text = Text(pop->lv_1_1_txt);
    // The label has three lines: gain, distance and pedalling speed. The text between the two line
    // breaks is the distance alone, so the other two lines cannot disturb the comparison.
    const auto first = text.find('\n'), second = text.find('\n', first + 1);
    EXPECT_EQ(text.substr(first + 1, second - first - 1), c.distance);
  }
}

// The level is written straight into the record without a purchase. That is why the HP and
// recovery rows still show the fresh totals 149 and 3 under a higher gain.
struct LevelTextCase {
  BigAmount GameVarRecord::*level;
  long long value;
  zb::Label* UpgradePop::*label;
  const char* text;
};

// The sprint rows fit simple lines: 0.2 s plus 0.005 s a level gives 0.95 at 150 and 1.3 at 220,
// and a tenth of the level plus 1 percent gives 5.5 at 45. The recovery gain moves from 1 to 2 at
// level 20, so both sides of that edge are tested.
TEST_F(UpgradeTest, EffectLabelsFollowTheLevels) {
  const std::vector<LevelTextCase> cases = {
      // speed: the next level's gain, the pedalling speed at the fast rate
      {&GameVarRecord::ZUR_SPEED_LV, 100, &UpgradePop::lv_1_1_txt,
       "+0.144증가\n거리:1.081m\n발스피드: 1.497"},
      // (the pedalling speed stops growing at its own cap)
      {&GameVarRecord::ZUR_SPEED_LV, 90000, &UpgradePop::lv_1_1_txt,
       "+128.401증가\n거리:1.081m\n발스피드: 4.78"},
      // HP and recovery: the gain at the current level
      {&GameVarRecord::ZUR_HP_LV, 3, &UpgradePop::lv_2_2_txt, "+2증가\n149"},
      {&GameVarRecord::ZUR_RESTORE_LV, 19, &UpgradePop::lv_3_3_txt, "+1증가\n3"},
      {&GameVarRecord::ZUR_RESTORE_LV, 20, &UpgradePop::lv_3_3_txt, "+2증가\n3"},
      {&GameVarRecord::ZUR_SPRINT_TIME_LV, 150, &UpgradePop::lv_4_4_txt, "0.95초"},
      {&GameVarRecord::ZUR_SPRINT_TIME_LV, 220, &UpgradePop::lv_4_4_txt, "1.3초"},
      {&GameVarRecord::ZUR_SPRINT_RATE_LV, 100, &UpgradePop::lv_5_5_txt, "11%"},
      {&GameVarRecord::ZUR_SPRINT_RATE_LV, 45, &UpgradePop::lv_5_5_txt, "5.5%"},
      {&GameVarRecord::ZUR_SPRINT_RATE_LV, 45, &UpgradePop::lv_5_txt, "스프린트 확률 Lv.45"},
  };
  ASSERT_NO_FATAL_FAILURE(Open());
  for (const LevelTextCase& c : cases) {
    SCOPED_TRACE(c.text);
    // The whole record is replaced so that a level set by an earlier row does not leak into this
    // one. This wipes the language too, which is why it is set again.
    GameVar = GameVarRecord{};
    GameVar.lan = "kor";
    GameVar.*c.level = c.value;
    pop->refreshinfo();
    EXPECT_EQ(Text(pop->*c.label), c.text);
  }
}

// ---------------------------------------------------------------- gold purchases

const char* const kRich = "1000000000000000000000000000000";

// One row is one press of a gold button: the state before it, and either the level it reaches or
// the refusal it shows.
struct GoldCase {
  const char* name;
  // Selects both the method to call, "button_<line>_system", and the price field to compare with.
  int line;
  BigAmount GameVarRecord::*level;
  long long from;
  // Kept as text because the rich amount is too large for an integer literal.
  const char* coin;
  long long to;          // the level afterwards
  const char* message;   // "" when it bought
};

// The rows sit on both sides of each limit: 90000 for speed, 220 for sprint duration and 100 for
// sprint chance. The row with no gold at the chance limit fixes the order of the checks, since it
// must report the limit and not the missing gold.
TEST_F(UpgradeTest, GoldPurchasesStopAtTheirLimitsAndWhenGoldIsShort) {
  const std::vector<GoldCase> cases = {
      {"speed below the limit", 1, &GameVarRecord::ZUR_SPEED_LV, 89999, kRich, 90000, ""},
      {"speed at the limit", 1, &GameVarRecord::ZUR_SPEED_LV, 90000, kRich, 90000,
       "업그레이드 한계"},
      {"HP has no limit", 2, &GameVarRecord::ZUR_HP_LV, 500000, kRich, 500001, ""},
      {"recovery", 3, &GameVarRecord::ZUR_RESTORE_LV, 1, "97", 2, ""},
      {"sprint duration below its limit", 4, &GameVarRecord::ZUR_SPRINT_TIME_LV, 219,
       kRich, 220, ""},
      {"sprint duration at its limit", 4, &GameVarRecord::ZUR_SPRINT_TIME_LV, 220,
       kRich, 220, "업그레이드 한계"},
      {"sprint chance below its limit", 5, &GameVarRecord::ZUR_SPRINT_RATE_LV, 99,
       kRich, 100, ""},
      {"sprint chance at its limit", 5, &GameVarRecord::ZUR_SPRINT_RATE_LV, 100,
       kRich, 100, "업그레이드 한계"},
      {"one gold short", 1, &GameVarRecord::ZUR_SPEED_LV, 1, "96", 1, "골드가 부족합니다"},
      {"limit before gold", 5, &GameVarRecord::ZUR_SPRINT_RATE_LV, 100, "0", 100,
       "업그레이드 한계"},
  };
  for (const GoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Set before Open, so that the popup works out its price for this level.
    GameVar.*c.level = c.from;
    const BigAmount coin = BigAmount::parseOr(c.coin, 0);
    GameVar.COIN = coin;
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::string op = "button_" + std::to_string(c.line) + "_system";
    // Read before the call, because a purchase moves the field on to the next level's price.
    const BigAmount price = c.line == 1   ? pop->upgrade_1_price
                            : c.line == 2 ? pop->upgrade_2_price
                            : c.line == 3 ? pop->upgrade_3_price
                            : c.line == 4 ? pop->upgrade_4_price
                                          : pop->upgrade_5_price;
    pop->call(op);
    EXPECT_EQ(GameVar.*c.level, c.to);
    // An empty message marks a row that must buy. It also decides the expected gold and sound, so
    // a refusal has to leave the gold untouched.
    const bool bought = std::string(c.message).empty();
    EXPECT_EQ(GameVar.COIN, bought ? coin - price : coin);
    EXPECT_EQ(Sounds(), bought ? Strings{"wear"} : Strings{"alam"});
    if (!bought) {
      EXPECT_EQ(Message(), c.message);
    }
    TearDown();
  }
}

TEST_F(UpgradeTest, AGoldPurchaseAppliesItsEffectAndShowsTheNewAmounts) {
  GameVar.COIN = 20000;
  ASSERT_NO_FATAL_FAILURE(Open());
  pop->button_1_system();
  // The exact gain of the step to level 2; the label shows the same amount rounded, as +0.003.
  EXPECT_FLOAT_EQ(GameVar.base_speed, 1.081f + 0.002853f);
  EXPECT_EQ(GameVar.zur_speed_big_total, 1);
  // The memory takes the price just paid, and the next price is built on it: 97 + 1 = 98.
  EXPECT_EQ(GameVar.temp_upgrade_price_1, 97);
  EXPECT_EQ(pop->upgrade_1_price, 98);
  EXPECT_EQ(Text(pop->upgrade_1_price_txt), "98");
  EXPECT_EQ(Text(pop->lv_1_txt), "스피드 Lv.2");
  // The gold shown in the hub has to follow a purchase made inside the popup.
  EXPECT_EQ(Text(hub->coin_txt), GameVar.GetGoldText(BigAmount(20000 - 97)));

  GameVar.current_hp = 40;
  pop->button_2_system();  // level 2: + 2/3 + 1
  EXPECT_EQ(GameVar.base_hp, 150);
  EXPECT_EQ(GameVar.total_hp, 150);
  pop->button_2_system();  // level 3: + 3/3 + 1
  EXPECT_EQ(GameVar.base_hp, 152);
  EXPECT_EQ(GameVar.total_hp, 152);
  // The label gives the gain at the current level, 3 / 3 + 1 = 2, next to the new total.
  EXPECT_EQ(Text(pop->lv_2_2_txt), "+2증가\n152");

  pop->button_3_system();
  EXPECT_EQ(GameVar.base_restore, 4);
  EXPECT_EQ(GameVar.total_restore, 4);

  pop->button_4_system();
  pop->button_5_system();
  EXPECT_EQ(GameVar.ZUR_SPRINT_TIME_LV, 2);
  EXPECT_EQ(GameVar.ZUR_SPRINT_RATE_LV, 2);
  EXPECT_EQ(GameVar.temp_upgrade_price_4, 5001);
  // Each line climbs on its own price: only HP was bought twice, so only HP has paid 98. The total
  // spent is 10391, which leaves 9609.
  EXPECT_EQ(GameVar.COIN, 20000 - 97 - 97 - 98 - 97 - 5001 - 5001);
}

// A purchase made before the popup was ever shown pays the real price, not the empty field.
TEST_F(UpgradeTest, APurchaseBeforeTheFirstShowingPaysTheRealPrice) {
  GameVar.COIN = 1000;
  ASSERT_NO_FATAL_FAILURE(Open());
  hub->x_upgrade();
  // Open has already shown the first popup and filled in its prices, so the scene is built again
  // to get one that was never shown. The fixture's hub and pop belong to the cleared scene and
  // must not be used from here on, hence the new lookup through fresh. The gold lives in GameVar
  // and outlasts the scene.
  scene.clear();
  std::vector<zb::SceneObject*> roots;
  std::string error;
  zb::SceneBuilder builder(scene);
  ASSERT_TRUE(builder.buildScene(
      std::string(ZURBIKE_ASSET_DIR) + "/../tests/progress/UpgradeScene.json", roots, &error))
      << error;
  for (zb::SceneObject* root : roots) scene.wake(*root);
  UIManager* fresh = scene.FindObjectOfType<UIManager>(true);
  auto* closed = fresh->UpgradePop->GetComponent<UpgradePop>();
  Frames(1);
  // The popup is still closed, so nothing has refreshed its price fields; the purchase has to work
  // out 97 by itself.
  closed->button_1_system();
  EXPECT_EQ(GameVar.COIN, 1000 - 97);
  EXPECT_EQ(GameVar.temp_upgrade_price_1, 97);
}

// ---------------------------------------------------------------- ruby purchases

TEST_F(UpgradeTest, RubiesOnLinesOneToThreeAddThreeLevelsAsThreeGoldPurchasesWould) {
  struct Line {
    int n;
    BigAmount GameVarRecord::*level;
    BigAmount GameVarRecord::*memory;
  };
  for (const Line& l : {Line{1, &GameVarRecord::ZUR_SPEED_LV, &GameVarRecord::temp_upgrade_price_1},
                        Line{2, &GameVarRecord::ZUR_HP_LV, &GameVarRecord::temp_upgrade_price_2},
                        Line{3, &GameVarRecord::ZUR_RESTORE_LV,
                             &GameVarRecord::temp_upgrade_price_3}}) {
    // 398 crosses level 400, where the speed step jumps from 1 to 3889, so the three levels must
    // be priced one at a time. The speed prices paid from there are 97, 98 and 98 + 3889 = 3987,
    // and 3987 is the memory that rubies must leave as well.
    for (long long from : {1LL, 398LL, 99LL}) {
      SCOPED_TRACE(std::to_string(l.n) + " from " + std::to_string(from));
      // Three gold purchases...
      SetUp();
      GameVar.*l.level = from;
      GameVar.COIN = 1'000'000'000;
      ASSERT_NO_FATAL_FAILURE(Open());
      for (int i = 0; i < 3; ++i) pop->call("button_" + std::to_string(l.n) + "_system");
      // A full copy, taken before TearDown and the next SetUp put a new record in place.
      const GameVarRecord byGold = GameVar;
      TearDown();
      // ...and one with rubies.
      SetUp();
      GameVar.*l.level = from;
      GameVar.GEM = 25;
      ASSERT_NO_FATAL_FAILURE(Open());
      pop->call("button_" + std::to_string(l.n) + "_gem");
      // One ruby purchase costs 10, whether it gives three levels here or one on the sprint lines.
      EXPECT_EQ(GameVar.GEM, 15);
      EXPECT_EQ(GameVar.*l.level, from + 3);
      EXPECT_EQ(GameVar.*l.memory, byGold.*l.memory);
      EXPECT_FLOAT_EQ(GameVar.base_speed, byGold.base_speed);
      EXPECT_EQ(GameVar.base_hp, byGold.base_hp);
      EXPECT_EQ(GameVar.base_restore, byGold.base_restore);
      EXPECT_EQ(GameVar.zur_speed_big_total, byGold.zur_speed_big_total);
      EXPECT_EQ(GameVar.total_hp, byGold.total_hp);
      EXPECT_EQ(GameVar.total_restore, byGold.total_restore);
      // The ruby round starts with no gold and must end with none: the price memory moves on as if
      // gold had been paid, but the gold itself is not touched.
      EXPECT_EQ(GameVar.COIN, 0);
      EXPECT_EQ(Text(hub->gem_txt), "15");
      EXPECT_EQ(Sounds(), Strings{"wear"});
      TearDown();
    }
  }
}

// The limit of 90000 holds for gold alone. Ten rubies pay for exactly one purchase, so the second
// is refused for want of rubies and not because of a limit.
TEST_F(UpgradeTest, RubiesStillRaiseSpeedAboveTheGoldLimit) {
  GameVar.ZUR_SPEED_LV = 90000;
  GameVar.COIN = 1'000'000'000;
  GameVar.GEM = 10;
  ASSERT_NO_FATAL_FAILURE(Open());
  pop->button_1_system();
  EXPECT_EQ(GameVar.ZUR_SPEED_LV, 90000);
  EXPECT_EQ(Message(), "업그레이드 한계");
  pop->button_1_gem();
  EXPECT_EQ(GameVar.ZUR_SPEED_LV, 90003);
  EXPECT_EQ(GameVar.GEM, 0);
  pop->button_1_gem();
  EXPECT_EQ(GameVar.ZUR_SPEED_LV, 90003);
  EXPECT_EQ(Message(), "루비가 부족합니다");
}

// Like GoldCase, but with rubies as the money; an empty message again marks a row that must buy.
struct RubyLevelCase {
  const char* name;
  int line;
  BigAmount GameVarRecord::*level;
  long long from;
  int gem;
  long long to;
  const char* message;
};

// Sprint duration stops at 150 for rubies but at 220 for gold, while sprint chance stops at 100
// for both. As with gold, the limit is checked before the money: the last row has no rubies and
// still reports the limit.
TEST_F(UpgradeTest, RubiesOnTheSprintLinesBuyOneLevelUpToTheirOwnLimits) {
  const std::vector<RubyLevelCase> cases = {
      {"duration below 150", 4, &GameVarRecord::ZUR_SPRINT_TIME_LV, 149, 10, 150, ""},
      {"duration at 150", 4, &GameVarRecord::ZUR_SPRINT_TIME_LV, 150, 100, 150,
       "업그레이드 한계"},
      {"duration 200, only gold goes on", 4, &GameVarRecord::ZUR_SPRINT_TIME_LV, 200, 100, 200,
       "업그레이드 한계"},
      {"chance below 100", 5, &GameVarRecord::ZUR_SPRINT_RATE_LV, 99, 10, 100, ""},
      {"chance at 100", 5, &GameVarRecord::ZUR_SPRINT_RATE_LV, 100, 100, 100, "업그레이드 한계"},
      {"nine rubies", 4, &GameVarRecord::ZUR_SPRINT_TIME_LV, 1, 9, 1, "루비가 부족합니다"},
      {"limit before rubies", 5, &GameVarRecord::ZUR_SPRINT_RATE_LV, 100, 0, 100,
       "업그레이드 한계"},
  };
  for (const RubyLevelCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    GameVar.*c.level = c.from;
    GameVar.GEM = c.gem;
    ASSERT_NO_FATAL_FAILURE(Open());
    pop->call("button_" + std::to_string(c.line) + "_gem");
    EXPECT_EQ(GameVar.*c.level, c.to);
    const bool bought = std::string(c.message).empty();
    EXPECT_EQ(GameVar.GEM, bought ? c.gem - 10 : c.gem);
    if (!bought) {
      EXPECT_EQ(Message(), c.message);
    }
    TearDown();
  }
}

TEST_F(UpgradeTest, ARubyLevelOfTheSprintLinesLeavesThePriceMemory) {
  // Level 45 is where the step grows from 1 to 1601, so the next price shows which memory it was
  // built on. Had the ruby level stored 5001, the next price would be 6602 instead of 6601.
  GameVar.ZUR_SPRINT_TIME_LV = 44;
  GameVar.GEM = 10;
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(pop->upgrade_4_price, 5001);
  pop->button_4_gem();
  EXPECT_EQ(GameVar.ZUR_SPRINT_TIME_LV, 45);
  EXPECT_EQ(GameVar.temp_upgrade_price_4, 5000);
  // The next gold price: the old memory plus the step at the new level.
  EXPECT_EQ(pop->upgrade_4_price, 5000 + 1601);
  EXPECT_EQ(Text(pop->upgrade_4_price_txt), GameVar.GetGoldText(BigAmount(6601)));
}

TEST_F(UpgradeTest, TheSprintDurationReachesTwoHundredTwentyOnlyWithGold) {
  GameVar.ZUR_SPRINT_TIME_LV = 149;
  GameVar.GEM = 1000;
  GameVar.COIN = BigAmount::parseOr("1000000000000000000000000", 0);
  ASSERT_NO_FATAL_FAILURE(Open());
  // Only the first of the five buys, taking 149 to 150. The other four are refused and cost
  // nothing, so 10 rubies are gone and 990 remain.
  for (int i = 0; i < 5; ++i) pop->button_4_gem();
  EXPECT_EQ(GameVar.ZUR_SPRINT_TIME_LV, 150);
  EXPECT_EQ(GameVar.GEM, 990);
  // Seventy purchases lead from 150 to 220. The other thirty meet the limit, which is the message
  // left at the end.
  for (int i = 0; i < 100; ++i) pop->button_4_system();
  EXPECT_EQ(GameVar.ZUR_SPRINT_TIME_LV, 220);
  EXPECT_EQ(Message(), "업그레이드 한계");
}

// ---------------------------------------------------------------- prices over many levels

TEST_F(UpgradeTest, BuyingSpeedUpFromLevelOnePricesTheFourHundredthLevelAt4384) {
  GameVar.COIN = BigAmount::parseOr("100000000", 0);
  ASSERT_NO_FATAL_FAILURE(Open());
  // 398 purchases lead from level 1 to 399, and each adds 1 to the price: 97 + 398 = 495.
  while (GameVar.ZUR_SPEED_LV < 399) {
    const BigAmount before = pop->upgrade_1_price;
    pop->button_1_system();
    // ASSERT and not EXPECT: a refused purchase would leave the level where it is, and the loop
    // would never end.
    ASSERT_EQ(pop->upgrade_1_price, before + 1) << "level " << GameVar.ZUR_SPEED_LV.toString();
  }
  pop->button_1_system();
  ASSERT_EQ(GameVar.ZUR_SPEED_LV, 400);
  // At level 400 the step becomes 3889. The memory is the 495 just paid, and 495 + 3889 = 4384.
  EXPECT_EQ(pop->upgrade_1_price, 4384);
  EXPECT_EQ(GameVar.temp_upgrade_price_1, 495);
  pop->button_1_system();
  EXPECT_EQ(GameVar.temp_upgrade_price_1, 4384);
  EXPECT_EQ(pop->upgrade_1_price, 4384 + 3889);
}

// ---------------------------------------------------------------- the hub around it

TEST_F(UpgradeTest, ClosingWithTheCloseButtonSavesAndPaysTheTutorialRewardOnce) {
  struct Case {
    // The level before the one purchase of the round, so the popup closes at 99 or at 100.
    long long level;
    // The rubies expected after closing. Both rounds start with 5, and the reward at level 100
    // adds 20.
    int gem;
  };
  for (const Case& c : {Case{98, 5}, Case{99, 25}}) {
    SCOPED_TRACE(c.level);
    SetUp();
    GameVar.ZUR_SPEED_LV = c.level;
    GameVar.COIN = 100000;
    GameVar.GEM = 5;
    ASSERT_NO_FATAL_FAILURE(Open());
    Press("UpgradePop.button_1_down");  // one level: 99 gives nothing, 100 the reward
    Press("UIManager.x_upgrade");
    EXPECT_FALSE(hub->UpgradePop->activeSelf());
    EXPECT_EQ(GameVar.GEM, c.gem);
    // Reads the saved value and not the record. The default of -1 tells a value that was never
    // saved from a real one.
    EXPECT_EQ(zb::Tagged().getInt("GEM", -1), c.gem);
    // The level is a BigAmount and is saved as decimal text, unlike the rubies, which are saved as
    // an integer.
    EXPECT_EQ(zb::Tagged().getString("ZUR_SPEED_LV", ""), std::to_string(c.level + 1));
    // A second opening and closing at the same level; the reward must not be paid again.
    hub->upgrade();
    Frames(1);
    Press("UIManager.x_upgrade");
    EXPECT_EQ(GameVar.GEM, c.gem) << "once per saved game";
    TearDown();
  }
}

}  // namespace
