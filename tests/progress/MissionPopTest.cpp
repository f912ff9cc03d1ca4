// The mission popup: goals, claims one step at a time, ended lines, and the hub's badge.
#include "progress/MissionPop.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ItemFixture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "state/GameVar.h"

namespace {

using itemtest::ItemTest;

// Exercises the mission popup through the HUD scene: a test writes counters and steps into
// GameVar, Open builds the scene and opens the popup through the hub, and the checks read goal
// texts, button tints and the AVIAL flags. Open discards the sounds made so far, so a later
// Sounds() holds only what a claim caused. State set before Open is drawn by the opening itself;
// state changed afterwards shows once refreshInfo or a claim has run.
class MissionTest : public ItemTest {
 protected:
  void Open() {
    // A fatal assertion only returns from the function it stands in, so the wrapper is what stops
    // Open when Build fails.
    ASSERT_NO_FATAL_FAILURE(Build());
    Hub("missionpop");
    pop = Find<MissionPop>();
    ASSERT_NE(pop, nullptr);
    Sounds();
  }
  std::string Goal(int line) const {
    return TextAt(&pop->gameObject(), "lines/line_" + std::to_string(line) + "/goal");
  }
  zb::SceneObject* Button(int line) const {
    return pop->gameObject().Find("lines/line_" + std::to_string(line) + "/btn");
  }
  zb::Color Tint(int line) const { return Button(line)->GetComponent<zb::Sprite>()->color; }

  MissionPop* pop = nullptr;
};

TEST_F(MissionTest, AFreshGameShowsTheFirstGoalOfEveryLine) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::vector<std::string> want = {
      "목표: Lv.3",
      "목표: " + GameVar.Get_km(BigAmount::parseOr(GameVar.checklimit_distance[2], 0)),
      "목표: 돌맹이(1kg)",
      "0회/5회", "0회/5회", "0회/5회", "0회/5회"};
  // Lines count from 1 and the vector from 0, hence line - 1.
  for (int line = 1; line <= 7; ++line) {
    EXPECT_EQ(Goal(line), want[line - 1]) << line;
    EXPECT_EQ(Tint(line), pop->color_orin) << line;
  }
  EXPECT_EQ(TextAt(&pop->gameObject(), "title_txt"), "업적보상");
  EXPECT_EQ(TextAt(&pop->gameObject(), "lines/line_6/caption"), "광고보기 횟수");
  EXPECT_FALSE(pop->isis());
}

// With 12 draws the goals 5 and 10 are both met, but each press claims one step: 3 + 8 = 11, then
// 11 + 8 = 19 rubies. The third goal, 15, is out of reach.
TEST_F(MissionTest, TwelveDrawsPayTwiceOnePressEachThenAlarm) {
  GameVar.GACHA_NUM = 12;
  GameVar.GEM = 3;
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(Tint(5), pop->color_change);
  ASSERT_TRUE(Press("MissionPop.Btn_5"));
  EXPECT_EQ(GameVar.GEM, 11);
  EXPECT_EQ(GameVar.MISSION_5_INDEX, 2);
  EXPECT_EQ(Message(), "루비 8개 획득");
  EXPECT_EQ(hub->gem_txt->text, "11");
  EXPECT_EQ(Goal(5), "12회/10회");
  EXPECT_TRUE(Has(Sounds(), "checkpoint"));

  ASSERT_TRUE(Press("MissionPop.Btn_5"));
  EXPECT_EQ(GameVar.GEM, 19);
  EXPECT_EQ(Goal(5), "12회/15회");
  EXPECT_EQ(Tint(5), pop->color_orin);
  Sounds();

  ASSERT_TRUE(Press("MissionPop.Btn_5"));
  EXPECT_EQ(GameVar.GEM, 19);
  EXPECT_EQ(GameVar.MISSION_5_INDEX, 3);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"alam"}));
}

// The goal is three levels per step: Lv.3 at step 1 and Lv.6 at step 2, both reached at level 7.
TEST_F(MissionTest, TheExperienceLinePaysFourAndEndsAtLevel1200) {
  GameVar.ZUR_EXP_LV = 7;
  ASSERT_NO_FATAL_FAILURE(Open());
  pop->Btn_1();
  EXPECT_EQ(GameVar.GEM, 4);
  EXPECT_EQ(Goal(1), "목표: Lv.6");

  // Claimable when shown; the level then reaches the end of the line.
  GameVar.ZUR_EXP_LV = 1200;
  pop->refreshInfo();
  EXPECT_FALSE(Button(1)->activeSelf());
  EXPECT_FALSE(pop->AVIAL_1);
  Sounds();
  // Called directly, because the hidden button can no longer be pressed; the claim itself has to
  // refuse.
  pop->Btn_1();
  EXPECT_EQ(GameVar.GEM, 4) << "an ended line pays nothing";
  EXPECT_EQ(GameVar.MISSION_1_INDEX, 2);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"alam"}));
  EXPECT_FALSE(pop->isis());
}

// step is written straight into the line's mission index; shown tells whether the line still has a
// goal there.
struct EndCase {
  int line;
  int step;
  bool shown;
};

// Step n reads table entry n + 1, so the last steps are 50 (entry 51) and 23 (entry 24).
TEST_F(MissionTest, TheStageAndLoadLinesEndWithTheirTables) {
  const std::vector<EndCase> cases = {
      {2, 50, true},  {2, 51, false}, {3, 23, true},       {3, 24, false},
      // Steps set by hand outside the tables read nothing outside them.
      {2, -2, false}, {2, INT_MAX, false}, {3, -5, false}, {3, INT_MAX, false},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + " at " + std::to_string(c.step));
    SetUp();
    (c.line == 2 ? GameVar.MISSION_2_INDEX : GameVar.MISSION_3_INDEX) = c.step;
    // Both maxima lie beyond every goal in the cases, so the step alone decides whether a line is
    // claimable.
    GameVar.checklimit_max_index = 100;
    GameVar.power_max_index = 100;
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Button(c.line)->activeSelf(), c.shown);
    EXPECT_EQ(c.line == 2 ? pop->AVIAL_2 : pop->AVIAL_3, c.shown);
    // The goal is looked up only for shown steps; for INT_MAX, c.step + 1 would overflow.
    if (c.shown) {
      const std::string goal =
          c.line == 2 ? GameVar.Get_km(BigAmount::parseOr(GameVar.checklimit_distance[c.step + 1], 0))
                      : GameVar.name_power[c.step + 1];
      EXPECT_EQ(Goal(c.line), "목표: " + goal);
    }
    TearDown();
  }
}

TEST_F(MissionTest, EachCounterLineAsksForFiveMorePerStep) {
  GameVar.BUPUM_GANGWHA_NUM = 10;
  GameVar.ADS_SEE_NUM = 4;
  GameVar.PVP_WIN_NUM = 5;
  GameVar.MISSION_4_INDEX = 2;
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(Goal(4), "10회/10회");
  EXPECT_TRUE(pop->AVIAL_4);
  EXPECT_EQ(Goal(6), "4회/5회");
  EXPECT_FALSE(pop->AVIAL_6);
  EXPECT_TRUE(pop->AVIAL_7);
  pop->Btn_7();
  pop->Btn_4();
  EXPECT_EQ(GameVar.GEM, 16);
  EXPECT_EQ(Goal(7), "5회/10회");
}

TEST_F(MissionTest, TheBadgeAsksTheLinesAlsoBeforeThePopupWasOpened) {
  ASSERT_NO_FATAL_FAILURE(Build());
  auto* pop = Find<MissionPop>();
  ASSERT_NE(pop, nullptr);
  EXPECT_FALSE(pop->gameObject().activeSelf());
  hub->CheckRewardMission();
  EXPECT_FALSE(hub->notice->activeSelf());

  GameVar.ADS_SEE_NUM = 5;
  // isis has to answer from the record here, since the popup is still inactive and has not been
  // opened.
  EXPECT_TRUE(pop->isis());
  hub->CheckRewardMission();
  EXPECT_TRUE(hub->notice->activeSelf());

  // A claim through the popup, then the closer asks again: nothing left.
  Hub("missionpop");
  ASSERT_TRUE(Press("MissionPop.Btn_6"));
  Hub("x_missionpop");
  EXPECT_FALSE(hub->notice->activeSelf());
}

// The claim pays 4 where only 3 still fit below INT_MAX, so the sum has to stop at the limit
// instead of overflowing.
TEST_F(MissionTest, ClaimsAddRubiesWithoutPassingTheirLimit) {
  GameVar.GEM = INT_MAX - 3;
  GameVar.ZUR_EXP_LV = 3;
  ASSERT_NO_FATAL_FAILURE(Open());
  pop->Btn_1();
  EXPECT_EQ(GameVar.GEM, INT_MAX);
}

}  // namespace
