/*
 * Checks which race tiers the popup opens, what its rows show and when a press enters. The rules
 * read the power index, the best places and the stage count from GameVar, so tests set these
 * before Build and then open the popup. One group asks the rule directly, another reads the rows
 * it leads to, and the last calls enter_race and looks at the message, the probe and the popup.
 */
#include "challenges/RacePop.h"

#include <gtest/gtest.h>

#include <string>

#include "RaceFixture.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "run/TouchManager.h"

namespace {

using racetest::RaceTest;

class RacePopTest : public RaceTest {
 protected:
  // Activating the popup is what makes it fill its rows, so game state has to be set before this
  // call.
  void Open() {
    hub->RacePop->SetActive(true);
    pop = hub->RacePop->GetComponent<RacePop>();
    ASSERT_NE(pop, nullptr);
  }
  // The title sits under the row's bg, while the condition and the lock hang directly on the row.
  zb::SceneObject* TitleObj(int n) { return hub->RacePop->Find("row_" + std::to_string(n) + "/bg/TitleObj_" + std::to_string(n)); }
  zb::SceneObject* Con(int n) { return hub->RacePop->Find("row_" + std::to_string(n) + "/Con_" + std::to_string(n)); }
  zb::SceneObject* Lock(int n) { return hub->RacePop->Find("row_" + std::to_string(n) + "/Lock_" + std::to_string(n)); }
  std::string Rank(int n) { return TitleObj(n)->child("rank_" + std::to_string(n))->GetComponent<zb::Label>()->text; }
  // An open tier shows its title and neither of the two covers, so the three flags are read
  // together.
  bool LooksOpen(int n) { return TitleObj(n)->activeSelf() && !Con(n)->activeSelf() && !Lock(n)->activeSelf(); }
  RacePop* pop = nullptr;
};

// The entry rule of each tier at its threshold.
struct GateCase {
  int tier;
  int power;       // power_index
  int bestBefore;  // best place of the tier before (tier 1: none)
  int stages;      // checklimit_max_index
  bool open;
};

// The fixture already brings the test base, so the parameter comes from the interface class and
// not from TestWithParam, which would add a second one.
class RaceGates : public RacePopTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(RaceGates, ATierOpensOnItsLoadTheTierBeforeAndForTheLastTheStages) {
  const GateCase c = GetParam();
  GameVar.power_index = c.power;
  GameVar.checklimit_max_index = c.stages;
  // Slot tier - 1 holds the place of the tier before: tier 6 reads RACE_5_RANK, and tier 1 finds
  // null and skips the write.
  int* before[] = {nullptr, &GameVar.RACE_1_RANK, &GameVar.RACE_2_RANK, &GameVar.RACE_3_RANK,
                   &GameVar.RACE_4_RANK, &GameVar.RACE_5_RANK};
  if (before[c.tier - 1]) *before[c.tier - 1] = c.bestBefore;
  Build();
  Open();
  EXPECT_EQ(pop->Open(c.tier), c.open);
}

// Pairs of rows straddle a limit: tier 1 opens between power 6 and 7, tier 2 between 12 and 13,
// and tier 6 between 49 and 50 stages. From tier 2 on the place before must be 1, so 2, 3 or 100
// keeps a tier shut. Tier 6 opens at power 0, so power does not count there.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, RaceGates,
    ::testing::Values(GateCase{1, 6, 0, 1, false}, GateCase{1, 7, 0, 1, true},
                      GateCase{2, 12, 1, 1, false}, GateCase{2, 13, 1, 1, true},
                      GateCase{2, 13, 2, 1, false}, GateCase{3, 17, 1, 1, true},
                      GateCase{4, 20, 1, 1, false}, GateCase{5, 24, 1, 1, true},
                      GateCase{5, 24, 100, 1, false},
                      GateCase{6, 0, 1, 49, false}, GateCase{6, 0, 1, 50, true},
                      GateCase{6, 25, 3, 51, false}));

TEST_F(RacePopTest, CaptionsOnOpeningAndTheLadderOfOpenTiers) {
  struct Ladder {
    int power;
    int ranks[6];
    int open;       // tiers shown open
    bool nextCond;  // the tier after the open ones shows its condition
  };
  // A place of 100 means no result yet and is shown as "--". With power 13 and places 1 and 3,
  // tiers 1 and 2 are open and tier 3 shows its condition.
  const Ladder ladders[] = {
      {6, {100, 100, 100, 100, 100, 100}, 0, true},  // tier 1 locked, its condition shown
      {7, {100, 100, 100, 100, 100, 100}, 1, true},  // tier 1 open with "--", tier 2's condition
      {13, {1, 3, 100, 100, 100, 100}, 2, true},     // won 1, ran 2 (third)
  };
  for (const Ladder& l : ladders) {
    SCOPED_TRACE(l.power);
    SetUp();
    GameVar.power_index = l.power;
    int* ranks[] = {&GameVar.RACE_1_RANK, &GameVar.RACE_2_RANK, &GameVar.RACE_3_RANK,
                    &GameVar.RACE_4_RANK, &GameVar.RACE_5_RANK, &GameVar.RACE_6_RANK};
    for (int i = 0; i < 6; ++i) *ranks[i] = l.ranks[i];
    Build();
    Open();
    EXPECT_EQ(pop->title_txt->text, "전차왕 대회");
    EXPECT_EQ(pop->title_1_txt->text, "인간계 초보전");
    EXPECT_EQ(pop->con_6_txt->text, "조건: 로켓전 1등 (대회)\n속도전 올클리어");
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(LooksOpen(n), n <= l.open) << "tier " << n;
    // Rows fall into three groups: open ones up to l.open, the next one with its condition, and
    // the rest behind locks. With none open, row 1 shows both condition and lock.
    const int next = l.open + 1;
    EXPECT_EQ(Con(next)->activeSelf(), l.nextCond);
    if (l.open == 0) {
      EXPECT_TRUE(Lock(1)->activeSelf());
    } else {
      EXPECT_EQ(Rank(1), l.ranks[0] == 100 ? "--" : "-1등-");
      EXPECT_EQ(hub->RacePop->Find("row_1/bg")->GetComponent<zb::Image>()->color.r, 1);
    }
    for (int n = next + 1; n <= 6; ++n) EXPECT_TRUE(Lock(n)->activeSelf()) << "tier " << n;
    TearDown();
  }
}

TEST_F(RacePopTest, ThePlaceWordIsEmptyInEnglish) {
  GameVar.lan = "eng";
  // Power 13 and a win in tier 1 are both needed for tier 2 to open and show its place.
  GameVar.power_index = 13;
  GameVar.RACE_1_RANK = 1;
  GameVar.RACE_2_RANK = 2;
  Build();
  Open();
  EXPECT_EQ(Rank(1), "-1-");
  EXPECT_EQ(Rank(2), "-2-");
}

// Rules are tried in the order sprint, standing still without auto-run, parcel, tier number, tier
// lock. The early rows break later rules too, so the message tells which rule was met first:
// "sprinting" is also moving, on auto-run and has a parcel waiting. Tiers 0 and 7 are turned away
// without a message.
TEST_F(RacePopTest, EnteringTakesTheFirstRuleThatHolds) {
  struct EntryCase {
    const char* what;
    bool sprint, stopped, autoRun, parcel;
    int order;
    int power;
    const char* message;  // "" for none
    bool enters;
  };
  const EntryCase cases[] = {
      {"sprinting", true, false, true, true, 1, 7, "스프린트 모드가 끝나면, 도전하세요", false},
      {"moving", false, false, true, true, 1, 7, "전차가 완전히 멈춘후에, 도전하세요", false},
      {"auto-run", false, true, true, true, 1, 7, "전차가 완전히 멈춘후에, 도전하세요", false},
      {"parcel", false, true, false, true, 1, 7, "택배를 수령한후에, 도전하세요", false},
      {"tier 0", false, true, false, false, 0, 7, "", false},
      {"tier 7", false, true, false, false, 7, 7, "", false},
      {"locked", false, true, false, false, 1, 6, "조건을 충족시켜야 입장가능합니다", false},
      {"open", false, true, false, false, 1, 7, "", true},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    GameVar.power_index = c.power;
    GameVar.AUTO = c.autoRun;
    GameVar.TEKBE_SHOW = c.parcel;
    Build();
    hub->aTouchManager->SPRINT_TIME = c.sprint;
    hub->aTouchManager->STOP = c.stopped;
    Open();
    // Hidden here so that its flag afterwards tells only whether enter_race raised a message.
    hub->MessageObj->SetActive(false);
    pop->enter_race(c.order);
    EXPECT_EQ(hub->MessageObj->activeSelf(), *c.message != '\0');
    if (*c.message) {
      auto* label = hub->MessageObj->GetComponentInChildren<zb::Label>(true);
      EXPECT_EQ(label->text, c.message);
    }
    // The order is part of the recorded name, so entering another tier would count as 0.
    EXPECT_EQ(Calls("Enter_Race_Place " + std::to_string(c.order)), c.enters ? 1 : 0);
    EXPECT_EQ(hub->RacePop->activeSelf(), !c.enters) << "the popup closes only on entry";
    TearDown();
  }
}

}  // namespace
