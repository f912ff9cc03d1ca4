// My info: its eight lines, the stage's lap and payout, and the stage arrows.
#include "progress/InfoPop.h"

#include <gtest/gtest.h>

#include <string>

#include "UpgradeFixture.h"
#include "engine/Label.h"
#include "run/TouchManager.h"
#include "state/GameVar.h"

namespace {

// Opens the popup in the parts scene. Values put into GameVar before OpenInfo() show at once;
// after later changes a test calls Refresh() or presses an arrow to bring the texts up to date.
class InfoPopTest : public upgradetest::UpgradeTest {
 protected:
  void OpenInfo() {
    Build("PartsScene.json");
    ASSERT_NE(hub->InfoPop, nullptr);
    info = hub->InfoPop->GetComponent<InfoPop>();
    ASSERT_NE(info, nullptr);
    hub->info();
    Frames(1);
    // Drops the sounds of opening, so the arrow test can expect exactly one "button".
    Sounds();
  }
  InfoPop* info = nullptr;
};

// Joined to the neighbouring string literals at compile time; it is the empty red unit that ends
// English amounts.
#define R "<color=#FF0000></color>"

TEST_F(InfoPopTest, AFreshGameShowsItsTotalsInEachLanguage) {
  struct Case {
    const char* lan;
    const char* info;
    const char* stage;
    const char* payout;
    const char* coin;
  };
  const Case cases[] = {
      {"kor",
       "스피드: 1m\n체력: 149\n회복력: 3\n체력소모: 1\n스프린트 확률: 1.1%\n"
       "스프린트 지속시간: 0.205초\n경험치획득량: 1\n골드획득량: 11",
       "현재 체크포인트", "완주보상", "11"},
      {"eng",
       "Speed: 1m\nHP: 149" R "\nRecovery: 3" R "\nHP Cost: 1" R "\nSprint Chance: 1.1%\n"
       "Sprint Time: 0.205 seconds\nExp Gain: 1\nGold Gain: 11" R,
       "CheckPoint", "Finish Reward", "11" R},
  };
  // English money texts close with their (here empty) letter unit in red.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lan);
    // gtest sets up once per test, not per case, so each language gets its own fresh game by hand.
    // Both SetUp() and TearDown() therefore run once more than there are cases and must bear the
    // repeat.
    SetUp();
    // Set before opening, since the texts are written in the language then in force.
    GameVar.lan = c.lan;
    OpenInfo();
    EXPECT_EQ(Text(info->info_txt), c.info);
    EXPECT_EQ(Text(info->checkpoint_text_txt), c.stage);
    EXPECT_EQ(Text(info->wanju_text_txt), c.payout);
    EXPECT_EQ(Text(info->checkpoint_txt), "10m");
    EXPECT_EQ(Text(info->reward_exp_txt), "1");
    EXPECT_EQ(Text(info->reward_coin_txt), c.coin);
    TearDown();
  }
}
#undef R

TEST_F(InfoPopTest, NumbersAreShortestWithAtMostSevenDigits) {
  struct Case {
    int sprintRateLv;
    int sprintTimeLv;
    float exp;  // a stage's base experience, with no multiplier
    const char* sprintLine;
    const char* timeLine;
    const char* expLine;
  };
  // The chance is 1% + 0.1% per level (level 5: 1.5%, level 90: 10%) and the time 0.2 s + 0.005 s
  // per level (level 220: 1.3 s). 123456789 rounds to seven digits as 1.234568e8, written out as
  // 123456800.
  const Case cases[] = {
      {0, 1, 1, "스프린트 확률: 1%", "스프린트 지속시간: 0.205초", "경험치획득량: 1"},
      {5, 220, 2.5f, "스프린트 확률: 1.5%", "스프린트 지속시간: 1.3초", "경험치획득량: 2.5"},
      {90, 100, 123456789.f, "스프린트 확률: 10%", "스프린트 지속시간: 0.7초",
       "경험치획득량: 123456800"},
  };
  OpenInfo();
  for (const Case& c : cases) {
    GameVar.ZUR_SPRINT_RATE_LV = c.sprintRateLv;
    GameVar.ZUR_SPRINT_TIME_LV = c.sprintTimeLv;
    // Stands, boosts, items and friends at 1: the payout is the table's amount in thousandths.
    GameVar.zur_exp_amount[1] = c.exp;
    info->Refresh();
    const std::string text = Text(info->info_txt);
    EXPECT_NE(text.find(c.sprintLine), std::string::npos) << text;
    EXPECT_NE(text.find(c.timeLine), std::string::npos) << text;
    EXPECT_NE(text.find(c.expLine), std::string::npos) << text;
  }
}

// The lap gauge is emptied only when the stage really changes; a press at either end must leave
// the rider's progress alone.
TEST_F(InfoPopTest, TheArrowsStepWithinTheStagesReachedAndEmptyTheLap) {
  struct Case {
    int index, maxIndex;
    const char* op;
    int expected;
    bool emptied;
  };
  const Case cases[] = {
      {1, 5, "check_plus", 2, true},
      {5, 5, "check_plus", 5, false},   // the highest reached: only its sound
      {1, 5, "check_minus", 1, false},  // stage 1: only its sound
      {3, 5, "check_minus", 2, true},
      {51, 80, "check_plus", 51, false},  // a highest stage beyond the tables stops at the last
  };
  OpenInfo();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.op) + " from " + std::to_string(c.index));
    GameVar.checklimit_index = c.index;
    GameVar.checklimit_max_index = c.maxIndex;
    // Any value but 0 would do: it shows whether the press emptied the gauge.
    GameVar.zur_speed_gage_amount = 9;
    Press(std::string("InfoPop.") + c.op);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"button"});
    EXPECT_EQ(GameVar.checklimit_index, c.expected);
    EXPECT_EQ(GameVar.zur_speed_gage_amount, c.emptied ? 0 : 9);
  }
}

TEST_F(InfoPopTest, AStageChangeShowsTheNewLapAndPayoutWithoutPayingTheLap) {
  GameVar.checklimit_max_index = 3;
  OpenInfo();
  GameVar.zur_speed_gage_amount = 9;  // one step short of the 10 m lap
  const BigAmount coin = GameVar.COIN;
  Press("InfoPop.check_plus");
  // The tables are indexed by stage number, so entry 2 belongs to the stage just reached from
  // stage 1.
  EXPECT_EQ(Text(info->checkpoint_txt), GameVar.Get_km(BigAmount::parseOr(GameVar.checklimit_distance[2], 0)));
  EXPECT_EQ(GameVar.total_earn_gold, BigAmount::parseOr(GameVar.zur_earn_amount[2], 0));
  // The lap was nearly full; a change that completed it instead of emptying it would raise the
  // coins here.
  EXPECT_EQ(GameVar.COIN, coin);
  EXPECT_EQ(GameVar.zur_speed_gage_amount, 0);
  const zb::Label* gauge = hub->aTouchManager ? hub->aTouchManager->distance_gage_txt : nullptr;
  if (gauge) {
    // rfind at position 0 is a prefix test, so "10m" does not pass for "0m".
    EXPECT_EQ(gauge->text.rfind("0m", 0), 0u) << gauge->text;
  }
}

}  // namespace
