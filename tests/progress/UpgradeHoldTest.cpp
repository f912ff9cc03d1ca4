// Press and hold on the upgrade popup's buttons, through the scene's hit testing: a tap buys
// once on release, a hold repeats every 0.05 s from about 0.55 s, silently, and once more on
// release; refusals are shown on every failed call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UpgradeFixture.h"
#include "engine/Label.h"
#include "progress/HoldRepeat.h"
#include "progress/UpgradePop.h"
#include "run/TouchManager.h"
#include "state/GameVar.h"

namespace {

using upgradetest::UpgradeTest;
using Strings = std::vector<std::string>;

// Ten to the thirtieth does not fit a 64-bit integer, so it is kept as text and goes through
// BigAmount::parseOr.
const char* const kRich = "1000000000000000000000000000000";

// Press and release are split by a frame each, because the scene handles queued input when a frame
// runs. The two-second wait is far longer than the half second before a first repeat, so a timer
// left running would show as extra levels.
TEST_F(UpgradeTest, ATapBuysOnceOnTheRelease) {
  GameVar.COIN = 1000;
  ASSERT_NO_FATAL_FAILURE(Open());
  zb::SceneObject* button = ButtonFor("UpgradePop.button_1_down");
  ASSERT_NE(button, nullptr);
  const zb::Vec2 at = scene.screenRectOf(*button)->center();
  scene.input().press(1, at);
  Frames(1);
  EXPECT_EQ(GameVar.ZUR_SPEED_LV, 1) << "nothing is bought on the press";
  EXPECT_TRUE(pop->PRESS);
  scene.input().release(1, at);
  Frames(1);
  EXPECT_EQ(GameVar.ZUR_SPEED_LV, 2);
  EXPECT_FALSE(pop->PRESS);
  EXPECT_EQ(Sounds(), Strings{"wear"});
  Wait(2);
  EXPECT_EQ(GameVar.ZUR_SPEED_LV, 2) << "no repeat after the release";
}

// At 60 frames a second, 0.55 s is 33 frames: one repeat and the release make 2. 2.0 s is 120
// frames: (120 - 33) / 3 + 1 = 30 repeats, and the release makes 31.
struct HoldCase {
  double seconds;
  int purchases;  // the repeats (every 3 frames from the 33rd after the press) and the release
};

TEST_F(UpgradeTest, AHoldRepeatsEveryTwentiethOfASecondFromAboutHalfASecond) {
  for (const HoldCase& c : {HoldCase{0.3, 1}, HoldCase{0.5, 1}, HoldCase{0.55, 2},
                            HoldCase{0.6, 3}, HoldCase{2.0, 31}}) {
    SCOPED_TRACE(c.seconds);
    // The framework has already run SetUp once and will run TearDown once more after the body, so
    // the fixture must bear both being called twice in a row. The fresh record is what lets each
    // round count from level 1.
    SetUp();
    GameVar.COIN = 1'000'000;
    ASSERT_NO_FATAL_FAILURE(Open());
    Hold("UpgradePop.button_2_down", c.seconds);
    EXPECT_EQ(GameVar.ZUR_HP_LV, 1 + c.purchases);
    // The repeats are silent; only the release's purchase plays "wear".
    EXPECT_EQ(Sounds(), Strings{"wear"});
    EXPECT_FALSE(pop->PRESS);
    // The repeat is a timer that invokes the purchase by its method name, so this checks that the
    // release cancelled it.
    EXPECT_FALSE(pop->IsInvoking("button_2_system"));
    TearDown();
  }
}

TEST_F(UpgradeTest, EveryBuyButtonThatRepeatsDoesSoAndTheSprintRubyButtonsDoNot) {
  struct Case {
    const char* binding;
    // A pointer to member lets one loop check a different level field for each button.
    BigAmount GameVarRecord::*level;
    long long levels;  // gained by a hold of one second
  };
  // One second: 10 repeats (frames 33..60) and the release.
  const std::vector<Case> cases = {
      {"UpgradePop.button_1_down", &GameVarRecord::ZUR_SPEED_LV, 11},
      {"UpgradePop.button_2_down", &GameVarRecord::ZUR_HP_LV, 11},
      {"UpgradePop.button_3_down", &GameVarRecord::ZUR_RESTORE_LV, 11},
      {"UpgradePop.button_4_down", &GameVarRecord::ZUR_SPRINT_TIME_LV, 11},
      {"UpgradePop.button_5_down", &GameVarRecord::ZUR_SPRINT_RATE_LV, 11},
      {"UpgradePop.button_1_gem_down", &GameVarRecord::ZUR_SPEED_LV, 33},
      {"UpgradePop.button_2_gem_down", &GameVarRecord::ZUR_HP_LV, 33},
      {"UpgradePop.button_3_gem_down", &GameVarRecord::ZUR_RESTORE_LV, 33},
      {"UpgradePop.button_4_gem", &GameVarRecord::ZUR_SPRINT_TIME_LV, 1},
      {"UpgradePop.button_5_gem", &GameVarRecord::ZUR_SPRINT_RATE_LV, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.binding);
    SetUp();
    GameVar.COIN = BigAmount::parseOr(kRich, 0);
    // Eleven calls at 10 rubies each take 110, so no call in the hold is refused for want of
    // rubies.
    GameVar.GEM = 1000;
    ASSERT_NO_FATAL_FAILURE(Open());
    Hold(c.binding, 1.0);
    EXPECT_EQ(GameVar.*c.level, 1 + c.levels);
    EXPECT_EQ(Sounds(), Strings{"wear"});
    TearDown();
  }
}

// 96 is one gold below the first price of 97, so all 11 calls of the hold fail. Successful repeats
// are silent, but each refused one sounds "alam".
TEST_F(UpgradeTest, HoldingWithTooLittleGoldRepeatsTheRefusal) {
  GameVar.COIN = 96;
  ASSERT_NO_FATAL_FAILURE(Open());
  Hold("UpgradePop.button_1_down", 1.0);
  EXPECT_EQ(GameVar.ZUR_SPEED_LV, 1);
  EXPECT_EQ(GameVar.COIN, 96);
  // Sounds() hands over what has played since it was last read, so the list is kept for both
  // counts.
  const Strings sounds = Sounds();
  EXPECT_EQ(CountOf(sounds, "alam"), 11) << "every repeat and the release";
  EXPECT_EQ(CountOf(sounds, "wear"), 0);
  EXPECT_EQ(Message(), "골드가 부족합니다");
}

// The prices climb by one a level, so 294 gold pays for exactly the first three repeats. The other
// seven repeats and the release are refused, which makes 8 "alam".
TEST_F(UpgradeTest, RunningOutOfGoldDuringAHoldTurnsRepeatsIntoRefusals) {
  GameVar.COIN = 97 + 98 + 99;  // three levels
  ASSERT_NO_FATAL_FAILURE(Open());
  Hold("UpgradePop.button_1_down", 1.0);
  EXPECT_EQ(GameVar.ZUR_SPEED_LV, 4);
  EXPECT_EQ(GameVar.COIN, 0);
  const Strings sounds = Sounds();
  EXPECT_EQ(CountOf(sounds, "alam"), 11 - 3);
  EXPECT_EQ(CountOf(sounds, "wear"), 0) << "the release itself was refused";
}

TEST_F(UpgradeTest, ReleasingOffTheButtonStillEndsTheHold) {
  GameVar.COIN = 1'000'000;
  ASSERT_NO_FATAL_FAILURE(Open());
  zb::SceneObject* button = ButtonFor("UpgradePop.button_3_down");
  ASSERT_NE(button, nullptr);
  const zb::Vec2 at = scene.screenRectOf(*button)->center();
  scene.input().press(1, at);
  Frames(1);
  // The repeats fall on frames 33 and 36. The move and the release take two frames more, which is
  // short of the next repeat on frame 39.
  Wait(0.6);  // two repeats
  const zb::Vec2 away{at.x - 300, at.y};
  scene.input().move(1, away);
  Frames(1);
  scene.input().release(1, away);
  Frames(1);
  // Taken after the release has bought its level, so the comparison a second later catches only a
  // timer that went on running.
  const BigAmount level = GameVar.ZUR_RESTORE_LV;
  EXPECT_EQ(level, 1 + 2 + 1) << "the release buys once more, wherever the finger is";
  EXPECT_FALSE(pop->PRESS);
  Wait(1);
  EXPECT_EQ(GameVar.ZUR_RESTORE_LV, level);
}

TEST_F(UpgradeTest, ClosingThePopupDuringAHoldStopsTheRepeats) {
  GameVar.COIN = 1'000'000;
  ASSERT_NO_FATAL_FAILURE(Open());
  zb::SceneObject* button = ButtonFor("UpgradePop.button_2_down");
  ASSERT_NE(button, nullptr);
  const zb::Vec2 at = scene.screenRectOf(*button)->center();
  scene.input().press(1, at);
  Frames(1);
  Wait(0.6);
  // The finger is still down here. Closing has to end the hold by itself, and the release that
  // comes later must not buy either.
  hub->x_upgrade();
  const BigAmount level = GameVar.ZUR_HP_LV;
  Wait(1);
  scene.input().release(1, at);
  Frames(1);
  EXPECT_EQ(GameVar.ZUR_HP_LV, level) << "nothing bought behind the closed popup";
  EXPECT_FALSE(pop->PRESS);
}

// A level adds its own number / 3 + 1 HP in whole numbers: level 2 gives 1, level 3 gives 2 and
// level 4 gives 2, which takes the fresh 149 to 154.
TEST_F(UpgradeTest, AHoldRaisesHpAndRefreshesTheRideDisplay) {
  GameVar.COIN = 1'000'000;
  ASSERT_NO_FATAL_FAILURE(Open());
  Hold("UpgradePop.button_2_down", 0.6);  // three levels: +1, +2, +2
  EXPECT_EQ(GameVar.base_hp, 154);
  EXPECT_EQ(GameVar.total_hp, 154);
  EXPECT_EQ(Text(pop->lv_2_txt), "체력 Lv.4");
  EXPECT_EQ(Text(pop->lv_2_2_txt), "+2증가\n154");
  auto* ride = scene.FindObjectOfType<TouchManager>(true);
  ASSERT_NE(ride, nullptr);
  // (recovery has started again, so the current HP may have moved on)
  EXPECT_TRUE(Text(ride->hp_energy_txt).ends_with("/154")) << Text(ride->hp_energy_txt);
}

// ---------------------------------------------------------------- the binding on its own

TEST_F(UpgradeTest, AHoldButtonThatIsNotInteractableSendsNothing) {
  GameVar.COIN = 1000;
  ASSERT_NO_FATAL_FAILURE(Open());
  zb::SceneObject* button = ButtonFor("UpgradePop.button_1_down");
  ASSERT_NE(button, nullptr);
  const zb::Vec2 at = scene.screenRectOf(*button)->center();
  // Switched off before the press, so the hold never begins. There is gold enough for a purchase,
  // so the level staying at 1 is due to the button and not to a refusal.
  button->GetComponent<HoldRepeat>()->interactable = false;
  scene.input().press(1, at);
  Frames(1);
  EXPECT_FALSE(pop->PRESS);
  Wait(1);
  scene.input().release(1, at);
  Frames(1);
  EXPECT_EQ(GameVar.ZUR_SPEED_LV, 1);
}

TEST_F(UpgradeTest, ClickingAHoldButtonByNameIsATap) {
  GameVar.COIN = 1000;
  ASSERT_NO_FATAL_FAILURE(Open());
  zb::SceneObject* button = ButtonFor("UpgradePop.button_1_down");
  ASSERT_NE(button, nullptr);
  std::string result;
  // The named call does the press and the release at once: the level is up and PRESS is down again
  // before any frame has run. The wait afterwards checks that it left no repeat timer behind.
  ASSERT_TRUE(button->GetComponent<HoldRepeat>()->call("Click", {}, &result));
  EXPECT_EQ(result, "true");
  EXPECT_EQ(GameVar.ZUR_SPEED_LV, 2);
  EXPECT_FALSE(pop->PRESS);
  Wait(1);
  EXPECT_EQ(GameVar.ZUR_SPEED_LV, 2);
}

}  // namespace
