// The parts list: sends, locks and their unlock, reinforcement and overdrive, and what the rows
// show.
#include "progress/TekbePop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PartsFixture.h"
#include "engine/ScrollList.h"
#include "engine/Sprite.h"
#include "state/GameVar.h"

namespace {

using partstest::PartsTest;
using Strings = std::vector<std::string>;

// ---------------------------------------------------------------- sending

TEST_F(PartsTest, ASendPaysByTheNextPartsNumberOrRefusesAndTakesNothing) {
  // sort is the zero-based index that a row's send button passes, so the next part has sort equal
  // to owned. The price goes by part number: part 9 costs 50, parts 10 and 19 cost 80, part 20
  // costs 100. Every refusal must leave the rubies untouched.
  struct Case {
    const char* what;
    int owned, sort, gem;
    bool waiting;
    int expLv;  // 0: every condition met
    bool lifted;
    const char* message;  // "": sent
    int gemAfter;
  };
  const Case cases[] = {
      {"8 owned: 50", 8, 8, 100, false, 0, false, "", 50},
      {"9 owned: 80", 9, 9, 100, false, 0, false, "", 20},
      {"18 owned: still 80", 18, 18, 100, false, 0, false, "", 20},
      {"19 owned: 100", 19, 19, 100, false, 0, false, "", 0},
      {"one above the next", 8, 9, 100, false, 0, false, "차례대로 발송하세요", 100},
      {"an older row, at its lower price", 9, 8, 100, false, 0, false, "차례대로 발송하세요", 100},
      {"too few rubies", 8, 8, 49, false, 0, false, "루비가 부족합니다", 49},
      {"a parcel already waits", 8, 8, 100, true, 0, false, "이미 발송된 택배가 있습니다", 100},
      {"the next part is locked", 8, 8, 100, false, 1, false, "경험치 레벨조건을 맞추세요", 100},
      {"its lock was lifted", 8, 8, 100, false, 1, true, "", 50},
      {"all 32 owned", 32, 32, 100, false, 0, false, "모든 파츠를 장착했습니다", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameVar.bupum_index = c.owned;
    GameVar.GEM = c.gem;
    GameVar.TEKBE_SHOW = c.waiting;
    GameVar.TEKBE_EAT = !c.waiting;
    // Level 1000 is above the highest condition, Lv.820 of lock 31, so no lock interferes in the
    // cases that test something else.
    GameVar.ZUR_EXP_LV = c.expLv ? c.expLv : 1000;
    GameVar.limit_force_unlock = {};
    if (c.lifted) GameVar.limit_force_unlock[c.owned] = true;
    hub->ShowMessage(0, "");
    // Activated directly, because the hub refuses to open the list while a parcel waits and one
    // case needs exactly that state.
    hub->TekbePop->SetActive(true);
    Sounds();
    // Called directly, so that rows out of turn can be tried as well.
    list->Balsong_Nomal(c.sort);
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(GameVar.GEM, c.gemAfter);
    const bool sent = std::string(c.message).empty();
    EXPECT_EQ(GameVar.TEKBE_SHOW, sent || c.waiting);
    EXPECT_EQ(touch->BupumPop->activeSelf(), sent);
    EXPECT_EQ(hub->TekbePop->activeSelf(), !sent);  // a send closes the list
    EXPECT_EQ(CountOf(Sounds(), sent ? "checkpoint" : "alam"), 1);
    // A successful send opens the parcel pop-up; hidden here, it cannot make the next case look
    // sent.
    touch->BupumPop->SetActive(false);
  }
}

TEST_F(PartsTest, TheNextRowsSendButtonSendsItAndThePickUpFitsIt) {
  GameVar.GEM = 60;
  OpenList();
  EXPECT_EQ(Reachable("TekbePop", "Balsong_Nomal", "1"), nullptr);  // part 2 waits behind its lock
  // Row 1 passes the argument 0. Part 1 costs 50, which leaves 10 of the 60 rubies.
  PressWith("TekbePop", "Balsong_Nomal", "0");
  EXPECT_EQ(GameVar.GEM, 10);
  EXPECT_TRUE(GameVar.TEKBE_SHOW);
  EXPECT_FALSE(hub->TekbePop->activeSelf());
  hub->tekbepop();  // refused while the parcel waits
  EXPECT_FALSE(hub->TekbePop->activeSelf());
  EXPECT_EQ(Message(), "이미 발송된 택배가 있습니다");
  Press("TouchManager.GetPart");
  EXPECT_EQ(GameVar.bupum_index, 1);
  OpenList();
  // Once the part is fitted, its row offers reinforcement in place of the send button.
  EXPECT_TRUE(RowShows(1, "enter_gang"));
  EXPECT_FALSE(RowShows(1, "enter_b"));
}

// ---------------------------------------------------------------- locks

TEST_F(PartsTest, ALockLiftsAtItsLevelForGoodAndOnlyTheFirstLockedRowOffersTheUnlock) {
  // Lock i covers row i + 1. Level 35 meets lock 1 (Lv.10) and lock 2 (Lv.35), so rows 2 and 3 are
  // free and row 4 is the first one covered.
  GameVar.ZUR_EXP_LV = 35;  // bupum_condition[2]: the lock of part 3
  OpenList();
  for (int r = 2; r <= 3; ++r) EXPECT_FALSE(RowShows(r, "limit")) << r;
  // Opening the list writes a met condition into the record as a lift, which is why it can outlast
  // a later drop in level.
  EXPECT_TRUE(GameVar.limit_force_unlock[2]);
  EXPECT_TRUE(RowShows(4, "limit"));
  EXPECT_TRUE(RowShows(4, "limit/enter_k"));
  EXPECT_EQ(RowText(4, "limit/enter_k/price"), "X500");
  for (int r = 5; r <= 32; ++r) {
    EXPECT_TRUE(RowShows(r, "limit")) << r;
    EXPECT_FALSE(RowShows(r, "limit/enter_k")) << r;
  }
  // The condition texts of locks 1..31, lock i in lock_con_txt[i - 1].
  ASSERT_NE(list->lock_con_txt[2], nullptr);
  // Entry 2 belongs to lock 3 on row 4, and entry 30 to lock 31 on row 32.
  EXPECT_EQ(list->lock_con_txt[2]->text, "경험치 Lv.60이상 잠금해제");
  EXPECT_EQ(list->lock_con_txt[30]->text, "경험치 Lv.820이상 잠금해제");

  GameVar.Save();
  GameVar = GameVarRecord{};
  GameVar.Load();
  // Set after Load, which would otherwise bring the saved level 35 back and meet the conditions
  // again.
  GameVar.ZUR_EXP_LV = 1;  // even below the level again, the lift stays
  list->RefreshInfo();
  EXPECT_FALSE(RowShows(2, "limit"));
  EXPECT_FALSE(RowShows(3, "limit"));
  EXPECT_TRUE(RowShows(4, "limit"));
}

// The required speed level depends on the lock index: 25 asks for 400, 24 and 19 for 300, 13 for
// 200, 6 for 100, while 5 and 1 ask for none. The values just below and exactly at a threshold
// show that reaching it is enough, and 500 rubies are enough while 499 are not.
TEST_F(PartsTest, ForceUnlockNeedsTheSpeedLevelOfItsRangeAndFiveHundredRubies) {
  struct Case {
    int sort, speedLv, gem;
    const char* message;  // "": lifted
  };
  const Case cases[] = {
      {25, 350, 1000, "스피드 Lv.400 이상 필요"}, {25, 450, 499, "루비가 부족합니다"},
      {25, 400, 500, ""},                         {24, 299, 1000, "스피드 Lv.300 이상 필요"},
      {19, 300, 500, ""},                         {13, 199, 1000, "스피드 Lv.200 이상 필요"},
      {13, 200, 500, ""},                         {6, 99, 1000, "스피드 Lv.100 이상 필요"},
      {6, 100, 500, ""},                          {5, 0, 500, ""},
      {1, 0, 499, "루비가 부족합니다"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sort) + " at speed " + std::to_string(c.speedLv));
    GameVar.limit_force_unlock = {};
    // Level 1 meets no condition. At a higher level a low lock would count as met, and the call
    // would only sound the alarm.
    GameVar.ZUR_EXP_LV = 1;
    GameVar.ZUR_SPEED_LV = c.speedLv;
    GameVar.GEM = c.gem;
    hub->ShowMessage(0, "");
    Sounds();
    list->unlock_force(c.sort);
    const bool lifted = std::string(c.message).empty();
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(GameVar.limit_force_unlock[c.sort], lifted);
    // The 500 rubies go only when the lock is lifted.
    EXPECT_EQ(GameVar.GEM, lifted ? c.gem - 500 : c.gem);
    EXPECT_EQ(CountOf(Sounds(), lifted ? "wear" : "alam"), 1);
  }
}

// These calls have no lock to lift, so they must end without a message or payment, unlike a
// refusal for speed or rubies, which explains itself.
TEST_F(PartsTest, AnUnlockOfNoShownLockOnlySoundsTheAlarm) {
  struct Case {
    const char* what;
    int sort;
  };
  const Case cases[] = {{"index 0", 0}, {"index 32", 32}, {"negative", -1},
                        {"already lifted", 7}, {"condition met", 1}, {"part owned", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameVar = GameVarRecord{};
    GameVar.lan = "kor";
    GameVar.ZUR_EXP_LV = 10;  // lock 1 met
    // Speed level and rubies are ample for every index, so the refusal can only come from the lock
    // itself.
    GameVar.ZUR_SPEED_LV = 1000;
    GameVar.GEM = 1000;
    // Lock 3 guards part 4, so owning four parts makes that lock meaningless even though its level
    // is not met.
    GameVar.bupum_index = 4;  // part 4 owned: lock 3 is behind it
    GameVar.limit_force_unlock[7] = true;
    hub->ShowMessage(0, "");
    Sounds();
    list->unlock_force(c.sort);
    EXPECT_EQ(Sounds(), Strings{"alam"});
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(GameVar.GEM, 1000);
  }
}

// Lock 2 asks for Lv.35 and the level is 10, but an owned part outranks its lock. The first offer
// to unlock therefore moves to lock 3 on row 4.
TEST_F(PartsTest, APartSentWithoutItsConditionIsNeverShownLocked) {
  GameVar.bupum_index = 3;  // part 3 came by the premium send, below its Lv.35
  GameVar.ZUR_EXP_LV = 10;
  OpenList();
  EXPECT_FALSE(RowShows(3, "limit"));
  EXPECT_TRUE(RowShows(3, "enter_gang"));
  EXPECT_TRUE(RowShows(4, "limit/enter_k"));  // the first lock not owned offers the unlock
}

// ---------------------------------------------------------------- reinforcement

TEST_F(PartsTest, AReinforcementDrawsAgainstTheRateAndPaysEitherWay) {
  // A draw from 1 to 100 succeeds when it is not above the rate: at level 25 the rate is 70, so 70
  // succeeds and 71 fails. The price depends on the part: 10 rubies for parts 1 and 2, 13 for part
  // 10, 15 for part 20. besuStep follows the level before the attempt, so going from 29 to 30
  // still adds 1 and going from 30 to 31 adds 2.
  struct Case {
    const char* what;
    int part, level, draw, gemPaid;
    bool success;
    int besuStep;  // added to bupum_besu on success
  };
  const Case cases[] = {
      {"a draw equal to the rate succeeds", 1, 25, 70, 10, true, 1},
      {"one above fails", 1, 25, 71, 10, false, 0},
      {"29 -> 30 adds the step of 29", 10, 29, 1, 13, true, 1},
      {"30 -> 31 adds the step of 30", 20, 30, 1, 15, true, 2},
      {"at rate 10 a draw of 100 fails", 2, 85, 100, 10, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameVar = GameVarRecord{};
    GameVar.lan = "kor";
    GameVar.bupum_index = 20;
    GameVar.bupum_level[c.part] = c.level;
    GameVar.GEM = 100;
    GameVar.base_speed = 1000;
    // Taken before the attempt, since parts start with different multipliers and only the increase
    // is checked.
    const int besu = GameVar.bupum_besu[c.part];
    OpenList();
    // Seeded after the list is open and right before the attempt, because any other draw from the
    // same source would use up the chosen number.
    NextDrawIs(c.draw);
    list->GangWha(c.part);
    EXPECT_EQ(GameVar.GEM, 100 - c.gemPaid);
    EXPECT_EQ(GameVar.bupum_level[c.part], c.level + (c.success ? 1 : 0));
    EXPECT_EQ(GameVar.bupum_besu[c.part], besu + c.besuStep);
    // Only successes are counted; a failed attempt costs rubies but does not advance the counter
    // that the fourth mission line reads.
    EXPECT_EQ(GameVar.BUPUM_GANGWHA_NUM, c.success ? 1 : 0);
    const Strings sounds = Sounds();
    EXPECT_EQ(CountOf(sounds, "gang_up"), c.success ? 1 : 0);
    EXPECT_EQ(CountOf(sounds, "alam"), c.success ? 0 : 1);
    // The rising result under its parent, where the list shows it.
    zb::SceneObject* result =
        list->GangwhaPosision_t->child(c.success ? "success(Clone)" : "fail(Clone)");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->transform().localPosition.x, -260);
    EXPECT_EQ(result->transform().localPosition.z, -10);
    // The row must show the new level without the list being opened again.
    EXPECT_EQ(RowText(c.part, "kan/lv"), "Lv." + std::to_string(GameVar.bupum_level[c.part]));
    hub->x_tekbepop();
    // Waiting also keeps the next case from finding this result, as both would carry the same name
    // under the same parent.
    Frames(60);  // the result text goes
  }
}

// Multipliers are stored in tenths. Part 1 goes from 11 to 12, so the total becomes 1000 × 12 / 10
// = 1200.
TEST_F(PartsTest, TheSpeedTotalFollowsAReinforcedPart) {
  GameVar.bupum_index = 1;
  GameVar.base_speed = 1000;
  GameVar.GEM = 10;
  OpenList();
  NextDrawIs(1);
  list->GangWha(1);
  EXPECT_EQ(GameVar.bupum_besu[1], 12);
  EXPECT_EQ(GameVar.zur_speed_big_total, 1200);
}

TEST_F(PartsTest, AReinforcementWithNothingToRaiseOnlySoundsTheAlarm) {
  struct Case {
    const char* what;
    int sort;
  };
  const Case cases[] = {{"not owned", 4}, {"zero", 0}, {"past the table", 33}, {"negative", -2},
                        {"in overdrive", 2}};
  GameVar.bupum_index = 3;
  // Level 99 is overdrive, the end of reinforcement, so part 2 is owned but has nothing left to
  // raise.
  GameVar.bupum_level[2] = 99;
  GameVar.GEM = 100;
  OpenList();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list->GangWha(c.sort);
    EXPECT_EQ(Sounds(), Strings{"alam"});
    EXPECT_EQ(GameVar.GEM, 100);
    EXPECT_EQ(Message(), "");
  }
  // One ruby short of the price of part 1. This part could be raised, so here the refusal does
  // come with a message.
  GameVar.GEM = 9;
  list->GangWha(1);
  EXPECT_EQ(Message(), "루비가 부족합니다");
  EXPECT_EQ(GameVar.GEM, 9);
}

// Each run starts from the same record and seed, then spreads 200 attempts evenly over parts 1 to
// 5. Equal levels afterwards mean that every draw comes from the seeded source.
TEST_F(PartsTest, TheSameSeedGivesTheSameReinforcements) {
  auto run = [this] {
    GameVar = GameVarRecord{};
    GameVar.bupum_index = 5;
    GameVar.bupum_level = {};
    // Plenty for 200 attempts: even at 15 rubies each they would cost 3000, so no attempt is
    // turned away for lack of rubies.
    GameVar.GEM = 10000;
    zb::rng().seed(42);
    for (int i = 0; i < 200; ++i) list->GangWha(1 + i % 5);
    return GameVar.bupum_level;
  };
  OpenList();
  const auto first = run();
  EXPECT_EQ(run(), first);
  // Guards against two runs that agree only because neither raised anything.
  EXPECT_GT(first[1], 0);
}

// ---------------------------------------------------------------- texts and overdrive

TEST_F(PartsTest, RowsShowLevelsMultipliersAndStepsInShortestForm) {
  GameVar.bupum_index = 3;
  GameVar.bupum_level[1] = 60;
  GameVar.bupum_besu[2] = 12;
  GameVar.bupum_level[2] = 99;
  OpenList();
  EXPECT_EQ(Text(list->exp_txt), "Lv.99 을 달성한 파츠는 폭주하게 됩니다. 폭주시 (x2배)");
  EXPECT_EQ(RowText(1, "kan/lv"), "Lv.60");
  EXPECT_EQ(RowText(1, "besu"), "스피드 X1.1배");
  EXPECT_EQ(RowText(1, "exp"), "강화시 0.3배씩 증가");
  EXPECT_EQ(RowText(2, "besu"), " 스피드 X2.4배");
  EXPECT_EQ(RowText(2, "exp"), "폭주완료");
  EXPECT_FALSE(RowShows(2, "enter_gang"));
  EXPECT_EQ(RowText(3, "exp"), "강화시 0.1배씩 증가");
  EXPECT_EQ(RowText(4, "besu"), "스피드 X1.4배");  // not owned: the multiplier it brings
  auto picture = [&](int r) { return Row(r)->Find("kan/img")->GetComponent<zb::Sprite>(); };
  EXPECT_EQ(picture(3)->color, (zb::Color{1, 1, 1, 1}));
  EXPECT_NE(picture(4)->color, (zb::Color{1, 1, 1, 1}));  // dimmed until owned
}

// Level 98 is the last one that can be raised. One success has to change the button, both texts
// and the blink at once, without reopening the list.
TEST_F(PartsTest, ReachingOverdriveHidesTheButtonDoublesTheMultiplierAndStartsTheBlink) {
  GameVar.lan = "eng";
  GameVar.bupum_index = 1;
  GameVar.bupum_level[1] = 98;
  GameVar.bupum_besu[1] = 40;
  GameVar.GEM = 10;
  OpenList();
  // Checked first, so that the timer seen at the end must have been started by this reinforcement.
  EXPECT_FALSE(list->IsInvoking("pokju_1"));
  NextDrawIs(1);
  list->GangWha(1);
  EXPECT_EQ(GameVar.bupum_level[1], 99);
  EXPECT_FALSE(RowShows(1, "enter_gang"));
  EXPECT_EQ(RowText(1, "besu"), " Speed X8.6");  // (40 + 3) / 10 x 2
  EXPECT_EQ(RowText(1, "exp"), "SuperMode");
  EXPECT_TRUE(list->IsInvoking("pokju_1"));
}

TEST_F(PartsTest, TheBlinkMovesGreenAndBlueByTenWithinTheirRange) {
  GameVar.bupum_index = 1;
  GameVar.bupum_level[1] = 99;
  OpenList();
  ASSERT_TRUE(list->IsInvoking("pokju_1"));
  ASSERT_NE(list->level_img_1, nullptr);
  list->CheckPokju();  // already running: no second timer
  // From the start: red, green and blue at 0, heading down.
  list->CancelInvoke("pokju_1");
  list->_color = {1, 0, 0, 1};
  // Minus one means downward. Starting at 0 in that direction forces the turn on the very first
  // step.
  list->lightness_1 = -1;
  std::vector<int> greens;
  // A full cycle takes 50 steps: 25 up to 250, where another ten would pass 255, and 25 back to 0.
  // Sixty steps therefore cover both turns and the start of the next rise.
  for (int i = 0; i < 60; ++i) {
    list->pokju_1();
    const zb::Color c = list->level_img_1->color;
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, c.b);
    // The colour is kept as a fraction of 1, so scaling it back can land just under a whole
    // number; rounding avoids reading 249 for 250.
    greens.push_back(static_cast<int>(std::lround(c.g * 255)));
  }
  // From 0 it turns upward at once, turns at 250 and at 0, never leaving 0..255.
  EXPECT_EQ(greens[0], 10);
  EXPECT_EQ(greens[24], 250);
  EXPECT_EQ(greens[25], 240);
  EXPECT_EQ(greens[49], 0);
  EXPECT_EQ(greens[50], 10);
  for (int g : greens) {
    EXPECT_GE(g, 0);
    EXPECT_LE(g, 255);
  }
}

}  // namespace

namespace {

// With all 32 parts owned, every row has a reinforcement button, so only the position in the
// scroll window decides which one a finger can reach. Scrolling to row 20 brings its button in and
// moves row 1 out.
TEST_F(PartsTest, RowsOutsideTheListsWindowAreNotPressableUntilScrolledIn) {
  GameVar.bupum_index = 32;
  GameVar.GEM = 100;
  OpenList();
  auto* scroll = hub->TekbePop->GetComponentInChildren<zb::ScrollList>(true);
  ASSERT_NE(scroll, nullptr);
  EXPECT_NE(Reachable("TekbePop", "GangWha", "1"), nullptr);
  EXPECT_EQ(Reachable("TekbePop", "GangWha", "20"), nullptr);
  ASSERT_TRUE(scroll->ShowRow("20"));
  EXPECT_NE(Reachable("TekbePop", "GangWha", "20"), nullptr);
  EXPECT_EQ(Reachable("TekbePop", "GangWha", "1"), nullptr);
  PressWith("TekbePop", "GangWha", "20");
  // Part 20 costs 15 rubies whether the attempt succeeds or fails, so the draw needs no seeding
  // here.
  EXPECT_EQ(GameVar.GEM, 85);
}

}  // namespace
