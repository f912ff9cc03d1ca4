/*
 * Checks a PvP match from the search to the wait that follows it. An opponent source turns the
 * hero's total speed and a factor into a rival, whose speed decides when the match is lost and
 * whose part level decides what it wears. The popup tests drive the search by waiting out game
 * time, and the last group follows the countdown the hub keeps in GameVar. The opponent source and
 * the network flag outlive a scene, so the fixtures put both back in TearDown.
 */
#include <gtest/gtest.h>

#include <string>

#include "RaceFixture.h"
#include "challenges/BupumMnanger_pvp.h"
#include "challenges/PvpCoolDown.h"
#include "challenges/PvpPop.h"
#include "challenges/race_place.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "platform/NetworkStatus.h"
#include "platform/PvpOpponentSource.h"

namespace {

using racetest::RaceTest;

// --- the rival's speed

struct SpeedCase {
  int speedTotal;
  int gap;
  int perTick;
};

class RivalSpeed : public ::testing::TestWithParam<SpeedCase> {};

// The speed is twice the total plus total * gap / 10, and that second part is cut toward zero
// before it is added. For 7 and -5 it is -3.5, cut to -3, so 14 - 3 = 11; cutting the finished sum
// of 10.5 would give 10.
TEST_P(RivalSpeed, TwiceTheHeroPlusATenthPerStepOfTheFactorTruncated) {
  const SpeedCase c = GetParam();
  EXPECT_EQ(zb::pvpOpponentSpeed(c.speedTotal, c.gap), c.perTick) << c.speedTotal << " g " << c.gap;
}

// With a total of 1 the cut shows best: -9 gives -0.9, which becomes 0 and leaves 2, while -10
// gives a whole -1 and leaves 1.
INSTANTIATE_TEST_SUITE_P(Table, RivalSpeed,
                         ::testing::Values(SpeedCase{1, -16, 1}, SpeedCase{1, -10, 1},
                                           SpeedCase{1, -9, 2}, SpeedCase{1, 3, 2},
                                           SpeedCase{1000, -16, 400}, SpeedCase{1000, 3, 2300},
                                           SpeedCase{7, -5, 11}));

// A null source selects the local one. The range has 20 factors, and gap + 16 maps them to slots 0
// to 19. With 2000 even draws, an empty slot points to a wrong range and not to bad luck.
TEST(RivalSource, TheLocalSourceDrawsEveryFactorFromMinusSixteenToThreeAndKeepsThePartLevel) {
  zb::setPvpOpponentSource(nullptr);
  bool seen[20] = {};
  for (int i = 0; i < 2000; ++i) {
    const zb::PvpOpponent o = zb::pvpOpponents().Find(1000, 12);
    ASSERT_GE(o.gap, -16);
    ASSERT_LE(o.gap, 3);
    seen[o.gap + 16] = true;
    EXPECT_EQ(o.speed, zb::pvpOpponentSpeed(1000, o.gap));
    EXPECT_EQ(o.partLevel, 12);
  }
  for (bool s : seen) EXPECT_TRUE(s);
}

// A rival of a chosen factor.
class ChosenRival final : public zb::PvpOpponentSource {
 public:
  // Fixes the factor but keeps the real speed formula, so a match test can work out its length in
  // advance.
  explicit ChosenRival(int gap) : gap_(gap) {}
  zb::PvpOpponent Find(const BigAmount& speedTotal, int partLevel) override {
    return {gap_, zb::pvpOpponentSpeed(speedTotal, gap_), partLevel};
  }

 private:
  int gap_;
};

class PvpMatch : public RaceTest {
 protected:
  // The source goes back first, so the pointer to a test's own rival is dropped before the rest is
  // torn down.
  void TearDown() override {
    zb::setPvpOpponentSource(nullptr);
    RaceTest::TearDown();
  }
  BupumMnanger_pvp* Bike() { return Get<BupumMnanger_pvp>("/World/Race/pvp_char/pvp_wang/bike"); }
  zb::SceneObject* Rider(const std::string& path) { return Find("/World/Race/pvp_char/pvp_wang/pvp_deoki/" + path); }
  bool Part(int n) { return Find("/World/Race/pvp_char/pvp_wang/bike/" + std::to_string(n))->activeSelf(); }
};

TEST_F(PvpMatch, TheRivalIsInAfterItsTicksAndTheMatchIsLost) {
  // Both lengths fit a distance of 200000 at one step per 0.1 seconds. Factor 3 gives 2300 a step:
  // 86 steps make 197800 and 87 make 200100. Factor -16 gives 400 a step, which needs exactly 500.
  for (auto [gap, ticks] : {std::pair{3, 87}, std::pair{-16, 500}}) {
    SCOPED_TRACE(gap);
    SetUp();
    // The rival lives on this pass's stack and is registered by address, so it must outlast the
    // scene. TearDown at the end of the pass unregisters it in time.
    ChosenRival rival(gap);
    zb::setPvpOpponentSource(&rival);
    Build();
    EnterPvp(1000);
    EXPECT_EQ(Bike()->gap, gap);
    Frames(1);
    Get<race_place>("/World/Race/race_obj")->pvp_go();
    // Stops one step short of the end. The extra frame absorbs rounding in the waited time, and
    // the next 0.1 seconds brings the deciding step.
    Wait((ticks - 1) * 0.1);
    Frames(1);
    EXPECT_FALSE(GameVar.USER_WANJU) << "one tick early";
    Wait(0.1);
    EXPECT_TRUE(GameVar.USER_WANJU);
    EXPECT_EQ(Calls("give_up"), 1);
    TearDown();
  }
}

// No source is set here, so the local one hands the player's bupum_index through as the rival's
// level. The levels fall in different outfit bands: parts 1 and 2 show at level 2 but are gone by
// 6, and parts 10 and 14 show from 14 on in this table.
TEST_F(PvpMatch, TheRivalWearsThePlayersOwnPartLevel) {
  struct OutfitCase {
    int level;
    const char* frame;
    const char* wheels;
    const char* headgear;  // the one shown, "" for none
    const char* jacket;    // "" for none
    bool parts[6];         // parts 1, 2, 10, 14, 22, 28
  };
  const OutfitCase cases[] = {
      {0, "cycle_basic", "tire_basic", "", "", {false, false, false, false, false, false}},
      {2, "cycle_basic", "tire_basic", "", "", {true, true, false, false, false, false}},
      {6, "cycle_basic_3", "tire_basic", "고글라인", "", {false, false, false, false, false, false}},
      {14, "cycle_basic_3", "tire_2", "헬멧", "", {false, false, true, true, false, false}},
      {17, "cycle_basic_3", "tire_2", "헬멧_1_라인", "청자켓", {false, false, true, true, false, false}},
      {29, "cycle_basic_3", "tire_3", "뉴_핼멧", "가죽자켓", {false, false, true, true, true, true}},
  };
  const char* headgear[] = {"고글라인", "헬멧", "헬멧_1_라인", "뉴_핼멧"};
  for (const OutfitCase& c : cases) {
    SCOPED_TRACE(c.level);
    SetUp();
    GameVar.bupum_index = c.level;
    Build();
    EnterPvp(1000);
    EXPECT_EQ(GameVar.bupum_index_pvp, c.level);
    EXPECT_EQ(Rider("cycle")->GetComponent<zb::Sprite>()->sprite, c.frame);
    EXPECT_EQ(Rider("left_tire")->GetComponent<zb::Sprite>()->sprite, c.wheels);
    EXPECT_EQ(Rider("right_tire")->GetComponent<zb::Sprite>()->sprite, c.wheels);
    // An empty headgear matches none of the four names, so such a row demands that they are all
    // hidden.
    for (const char* h : headgear)
      EXPECT_EQ(Rider("torso/head/" + std::string(h))->activeSelf(), std::string(h) == c.headgear) << h;
    EXPECT_EQ(Rider("torso/청자켓")->activeSelf(), std::string(c.jacket) == "청자켓");
    EXPECT_EQ(Rider("torso/가죽자켓")->activeSelf(), std::string(c.jacket) == "가죽자켓");
    const int numbers[] = {1, 2, 10, 14, 22, 28};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Part(numbers[i]), c.parts[i]) << "part " << numbers[i];
    const bool rockets = c.level > 25;
    EXPECT_EQ(Find("/World/Race/pvp_char/pvp_wang/rocket_2")->activeSelf(), rockets);
    TearDown();
  }
}

// The rider is called by operation name for a step and its sound. Neither may reach the hero's
// distance or the audio log, which Build left empty.
TEST_F(PvpMatch, TheRivalsStepsAreNotTheHeros) {
  Build();
  EnterPvp(1000);
  zb::SceneObject* rider = Rider("");
  rider->callBound("grow_distance", "");
  rider->callBound("SoundOn", "");
  EXPECT_TRUE(GameVar.zur_distance.isZero());
  EXPECT_TRUE(audio.played.empty());
}

// --- the popup and its search

TEST_F(PvpMatch, NoNetworkRefusesAndTheButtonStaysReady) {
  Build();
  hub->PvpPop->SetActive(true);
  auto* pop = hub->PvpPop->GetComponent<PvpPop>();
  // This flag is not part of the scene; RaceTest::TearDown switches it back on for later tests.
  zb::setNetworkReachable(false);
  pop->EnterPvp();
  EXPECT_FALSE(pop->ING);
  EXPECT_EQ(hub->MessageObj->GetComponentInChildren<zb::Label>(true)->text, "인터넷 연결을 확인하세요");
  EXPECT_EQ(pop->enter_txt->text, "입 장");
}

TEST_F(PvpMatch, TheSearchTakesTwoToFiveSecondsThenThreeMoreThenEnters) {
  Build();
  hub->PvpPop->SetActive(true);
  auto* pop = hub->PvpPop->GetComponent<PvpPop>();
  EXPECT_EQ(pop->title_1_txt->text, "PVP대전");
  pop->EnterPvp();
  pop->EnterPvp();  // a second press while searching is ignored
  EXPECT_TRUE(pop->ING);
  EXPECT_EQ(pop->enter_txt->text, "비슷한 유저검색중..");
  // Comparing the whole list also proves that the second press played no second sound.
  EXPECT_EQ(audio.played, std::vector<std::string>{"pvp_enter"});
  Wait(1.99);
  EXPECT_EQ(pop->enter_txt->text, "비슷한 유저검색중..");
  // 1.99 + 3.02 = 5.01 seconds, just past the longest search of 5.
  Wait(3.02);
  EXPECT_EQ(pop->enter_txt->text, "상대방 캐릭터 정보 가져오는중..");
  EXPECT_EQ(audio.played.back(), "find");
  EXPECT_EQ(Calls("Enter_pvp_Place"), 0);
  // At 8.01 seconds even the longest search and its 3 further seconds are over.
  Wait(3.0);
  EXPECT_EQ(Calls("Enter_pvp_Place"), 1);
  EXPECT_FALSE(hub->PvpPop->activeSelf());
}

TEST_F(PvpMatch, ClosingThePopupDuringTheSearchCancelsIt) {
  Build();
  hub->PvpPop->SetActive(true);
  auto* pop = hub->PvpPop->GetComponent<PvpPop>();
  pop->EnterPvp();
  Wait(1);
  hub->x_pvppop();
  // Longer than the 5 + 3 seconds a full search can take, so a search still running would have
  // entered by now.
  Wait(10);
  EXPECT_EQ(Calls("Enter_pvp_Place"), 0);
  hub->PvpPop->SetActive(true);
  EXPECT_FALSE(pop->ING) << "opening again starts clean";
}

// --- the wait after a match

TEST(PvpWaitText, MinutesAndTwoDigitSeconds) {
  const std::pair<int, const char*> cases[] = {{300, "5:00"}, {299, "4:59"}, {67, "1:07"}, {7, "0:07"}, {75, "1:15"}};
  for (auto [seconds, text] : cases) {
    // Both outputs start at -1, so a value that Text failed to write would break the sum. For 67
    // it gives 1 and 7, shown as 1:07.
    int min = -1, sec = -1;
    EXPECT_EQ(pvpcool::Text(seconds, min, sec), text);
    EXPECT_EQ(min * 60 + sec, seconds);
  }
}

TEST_F(PvpMatch, TheWaitCountsDownInGameTimeAndEnds) {
  Build();
  hub->StartPvpCount();
  EXPECT_TRUE(GameVar.PVP_COUNING);
  EXPECT_EQ(hub->pvp_timer_txt->text, "5:00");
  Wait(1);
  EXPECT_EQ(hub->pvp_timer_txt->text, "4:59");
  // A restart would put the text back to 5:00, and a second countdown would take two seconds off
  // per second; the 299 below rules out both.
  hub->StartPvpCount();  // a second start while counting does nothing
  scene.time().timeScale = 0;
  Wait(30);
  EXPECT_EQ(GameVar.pvp_time, 299) << "a pause stops the wait";
  scene.time().timeScale = 1;
  // The remaining 299 seconds run out. The stored time then returns to 300, ready for the next
  // match, and the label is emptied.
  Wait(299);
  EXPECT_FALSE(GameVar.PVP_COUNING);
  EXPECT_EQ(GameVar.pvp_time, 300);
  EXPECT_EQ(hub->pvp_timer_txt->text, "");
}

// A saved wait of 0 or below starts a full one; before, a negative one counted on below zero
// with a minus sign.
TEST_F(PvpMatch, ASavedWaitOfZeroOrBelowStartsAFullOne) {
  for (int saved : {0, -5}) {
    SCOPED_TRACE(saved);
    SetUp();
    GameVar.pvp_time = saved;
    Build();
    hub->StartPvpCount();
    EXPECT_EQ(hub->pvp_timer_txt->text, "5:00");
    TearDown();
  }
}

TEST_F(PvpMatch, ASavedWaitResumesWhenTheHubStarts) {
  // The saved wait has to be in GameVar before Build, because the hub picks it up as it starts. 75
  // seconds read as 1:15.
  GameVar.PVP_COUNING = true;
  GameVar.pvp_time = 75;
  Build();
  EXPECT_EQ(hub->pvp_timer_txt->text, "1:15");
  Wait(1);
  EXPECT_EQ(hub->pvp_timer_txt->text, "1:14");
}

}  // namespace
