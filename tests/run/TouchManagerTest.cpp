// The tap cycle driven through the scene: taps in, speed state, stopping, HP, laps and payouts.
#include <gtest/gtest.h>

#include "RideScene.h"
#include "engine/Collider.h"
#include "engine/Sprite.h"
#include "shell/CaptionPlate.h"

using ride_test::RideScene;

namespace {

TEST(RideSceneTest, BuildsWithEveryPieceTheControllerTalksTo) {
  RideScene r;
  // This one asserts rather than expects, because the lines below read members through `touch` and
  // would crash on a null pointer.
  ASSERT_NE(r.touch, nullptr);
  EXPECT_NE(r.touch->aUIManager, nullptr);
  EXPECT_NE(r.touch->aGameManager, nullptr);
  EXPECT_NE(r.touch->aDeokki, nullptr);
  EXPECT_NE(r.touch->RunAnim, nullptr);
  EXPECT_NE(r.touch->aLeftTire, nullptr);
  EXPECT_NE(r.touch->aRightTire, nullptr);
  EXPECT_NE(r.touch->aZoomCam_1, nullptr);
  EXPECT_NE(r.touch->aGiftTimer, nullptr);
  EXPECT_NE(r.touch->health_cooldownImg, nullptr);
  EXPECT_NE(r.touch->hp_energy_txt, nullptr);
  EXPECT_NE(r.touch->EarnBolloc_1, nullptr);
  EXPECT_NE(r.touch->Bolloc, nullptr);
  EXPECT_NE(r.touch->BycycleSound, nullptr);
  EXPECT_NE(r.touch->bg_madang_audio, nullptr);
  // Creation synced the totals and the HUD.
  EXPECT_EQ(r.touch->hp_energy_txt->text, GameVar.GetGoldText(GameVar.current_hp) + "/" +
                                              GameVar.GetGoldText(GameVar.total_hp));
  EXPECT_EQ(r.touch->exp_gage_txt->text, "Lv.1");
  // A zero total would still pass the text comparison above, since both sides are built from the
  // same amount, so it is ruled out on its own.
  EXPECT_FALSE(GameVar.total_hp.isZero());
}

// --- the first check of a spell and the classification of later checks

TEST(TapCheckTest, FirstCheckOfASpellIsAlwaysTheBaseRateAndNeverRolls) {
  // Three and twelve taps would give state 4 at a later check, as the next test shows, so getting
  // 2 here proves that the first check ignores the tap count.
  for (int taps : {1, 3, 12}) {
    RideScene r([] { GameVar.ZUR_SPRINT_RATE_LV = 1089; });  // any roll would win
    r.tap(taps);
    // The flag is up only between the opening tap and the check at 0.1 s, which clears it. Later
    // checks then classify by tap count.
    EXPECT_TRUE(r.touch->FIRST_TAP);
    r.run(0.1);
    EXPECT_EQ(GameVar.sp_lv, 2) << taps << " taps";
    EXPECT_FALSE(r.touch->SPRINT_TIME) << taps << " taps";
    EXPECT_FALSE(r.touch->FIRST_TAP);
    EXPECT_FALSE(r.touch->STOP);
  }
}

TEST(TapCheckTest, TapsBetweenTwoChecksPickTheSpeedState) {
  // One or two taps between checks keep the base state 2, and three or four raise it to the fast
  // state 4, so the boundary lies between 2 and 3.
  struct Case {
    int taps;
    int sp_lv;
  } cases[] = {{1, 2}, {2, 2}, {3, 4}, {4, 4}};
  for (const Case& c : cases) {
    RideScene r([] { GameVar.ZUR_SPRINT_RATE_LV = 0; }, 7);
    r.tap();
    r.run(0.15);  // past the first check at 0.1 s
    ASSERT_EQ(GameVar.sp_lv, 2);
    // The taps go in one call at a time, because tap(c.taps) would put them all into a single
    // frame.
    for (int i = 0; i < c.taps; ++i) r.tap();
    r.run(0.5);  // past the second check at 0.6 s
    // A later check may also roll a sprint, which has a state of its own that the table does not
    // list, so the expectation applies only when no sprint began.
    if (!r.touch->SPRINT_TIME) {
      EXPECT_EQ(GameVar.sp_lv, c.sp_lv) << c.taps << " taps";
    }
  }
}

// Stopping has two stages. The check that finds no tap sets STOP and slows the animation and
// wheels, and a hundredth of a second later the hero comes to rest and the repeating check is
// cancelled.
TEST(TapCheckTest, ACheckWithoutTapsStopsTheHeroAHundredthOfASecondLater) {
  RideScene r;
  r.tap();
  r.run(0.15);
  ASSERT_FALSE(r.touch->STOP);
  // The second check (0.6 s) finds no tap: stopping.
  while (!r.touch->STOP) r.frames(1);
  // The speed state is still 2 at this stage although the animation is already down to 0.2 and the
  // wheels to 200. Code that reads only sp_lv cannot tell that the hero is stopping.
  EXPECT_EQ(GameVar.sp_lv, 2);
  EXPECT_FLOAT_EQ(r.heroAnim()->speed, 0.2f);
  EXPECT_FLOAT_EQ(r.touch->aLeftTire->sp, 200);
  EXPECT_TRUE(r.touch->IsInvoking("TapCheck"));
  // 0.015 s is just past the 0.01 s delay and far short of the next check, so what changes here
  // comes from the delayed stop alone.
  r.run(0.015);
  EXPECT_EQ(GameVar.sp_lv, 0);
  // The playback speed goes back to 1 for the idle clip. Left at 0.2, the resting animation would
  // play in slow motion.
  EXPECT_FLOAT_EQ(r.heroAnim()->speed, 1);
  EXPECT_TRUE(r.heroAnim()->GetBool("idle"));
  EXPECT_FLOAT_EQ(r.touch->aLeftTire->sp, 0);
  EXPECT_FALSE(r.touch->IsInvoking("TapCheck"));
}

TEST(TapCheckTest, ATapWhileStoppingKeepsTheRideGoing) {
  RideScene r;
  r.tap();
  r.run(0.15);
  while (!r.touch->STOP) r.frames(1);
  r.tap();  // within the hundredth of a second
  // This runs beyond the moment the pending stop was due, so STOP being false afterwards shows
  // that the tap called the stop off and did not merely arrive before it.
  r.run(0.015);
  EXPECT_FALSE(r.touch->STOP);
  EXPECT_EQ(GameVar.sp_lv, 2);
  EXPECT_TRUE(r.touch->IsInvoking("TapCheck"));
  // The checks fall at about 0.1, 0.6 and 1.1 s, and this passes the third. If the tap made while
  // stopping were not counted, that check would find none and stop the hero again.
  r.run(0.5);  // the next check counts that tap: base rate
  EXPECT_EQ(GameVar.sp_lv, 2);
  EXPECT_FALSE(r.touch->STOP);
}

TEST(TapCheckTest, EveryCheckRaisesTheSpeedChangeEvent) {
  RideScene r;
  int raised = 0;
  r.game->aChangeSpeedEvent += [&] { ++raised; };
  r.tap();
  r.run(0.11);
  EXPECT_EQ(raised, 1);  // the first check
  // 0.11 + 0.52 = 0.63 s, which is past both the check at 0.6 s and the rest at 0.61 s. Each
  // raises the event once, so the count goes from 1 to 3.
  r.run(0.52);           // the second finds no tap, and the hero then comes to rest
  EXPECT_EQ(raised, 3);
}

// --- taps that do not ride

TEST(FrameInputTest, ATapOnAButtonCostsNothingAndCountsForNothing) {
  RideScene r;
  // With recovery still running, a refill step could change the HP during the tap's frame and
  // spoil the comparison below.
  r.run(1);  // HP full, recovery idle
  const BigAmount hp = GameVar.current_hp;
  r.tap(1, RideScene::kButton);
  EXPECT_EQ(r.touch->INC, 0);
  EXPECT_EQ(GameVar.current_hp, hp);
  EXPECT_FALSE(r.touch->IsInvoking("TapCheck"));
  EXPECT_EQ(r.gift->fraction(), 0);
}

TEST(FrameInputTest, TapsFollowTheHudAsItsButtonsComeGoAndMove) {
  // After a first tap has hit-tested the scene: whether a tap at a point rides or belongs to UI.
  struct Case {
    const char* what;
    // Runs between the two taps. The first tap has already searched the scene by then, so an
    // answer remembered from before the change would show up as a wrong result for the second.
    void (*change)(RideScene&);
    zb::Vec2 at;
    bool rides;
  } cases[] = {
      {"the road", [](RideScene&) {}, RideScene::kRoad, true},
      {"the button", [](RideScene&) {}, RideScene::kButton, false},
      {"the button removed",
       [](RideScene& r) { r.scene.Destroy(r.object("HUD/Canvas_obj/TestButton")); r.frames(1); },
       RideScene::kButton, true},
      {"the button hidden", [](RideScene& r) { r.object("HUD/Canvas_obj/TestButton")->SetActive(false); },
       RideScene::kButton, true},
      {"the button moved under a hidden parent",
       [](RideScene& r) {
         // The button itself stays active and only its new parent is off, so the hit test has to
         // consider the ancestors and not just the button's own flag.
         zb::SceneObject* off = r.scene.createObject("off", r.object("HUD/Canvas_obj"));
         off->SetActive(false);
         r.object("HUD/Canvas_obj/TestButton")->setParent(off);
       },
       RideScene::kButton, true},
      {"a UI panel added over the road",
       [](RideScene& r) {
         zb::SceneObject* panel = r.scene.createObject("panel", r.object("HUD/Canvas_obj"));
         // The panel has no button behaviour. Its tag and a collider large enough to cover the
         // road point are what make a tap there belong to the UI.
         panel->tag = "UI";
         auto* c = panel->AddComponent<zb::Collider>();
         c->width = 720;
         c->height = 1280;
       },
       RideScene::kRoad, false},
      {"the button moved onto the road",
       [](RideScene& r) {
         zb::SceneObject* b = r.object("HUD/Canvas_obj/TestButton");
         zb::SceneObject* holder = r.scene.createObject("holder", r.object("HUD/Canvas_obj"));
         // The offset sits on the holder, not on the button, so the hit test must follow the whole
         // parent chain to find where the button now is. Screen y counts down from the top while
         // canvas y counts up from the middle, hence 640 minus the road's y.
         holder->transform().localPosition = {0, 640 - RideScene::kRoad.y - 500, 0};
         b->setParent(holder);
       },
       RideScene::kRoad, false},
  };
  for (const Case& c : cases) {
    RideScene r;
    r.tap(1);
    // One second covers the empty check at 0.6 s and the rest that follows, which brings INC back
    // to 0. The 1 expected below is therefore the second tap alone.
    r.run(1);  // the spell ends; HP full again
    c.change(r);
    const BigAmount hp = GameVar.current_hp;
    r.tap(1, c.at);
    EXPECT_EQ(r.touch->INC, c.rides ? 1 : 0) << c.what;
    // Both directions matter: a tap that rides must cost HP, and a tap that belongs to the UI must
    // leave it untouched.
    EXPECT_EQ(GameVar.current_hp < hp, c.rides) << c.what;
  }
}

TEST(FrameInputTest, TapsAreIgnoredWhileLockedOrOnAutoRun) {
  // Run 0 sets only TOUCH_STOP and run 1 only AUTO, which shows that either flag is enough by
  // itself to refuse taps.
  for (int which = 0; which < 2; ++which) {
    RideScene r;
    (which == 0 ? GameVar.TOUCH_STOP : GameVar.AUTO) = true;
    const BigAmount hp = GameVar.current_hp;
    r.tap(3);
    EXPECT_EQ(r.touch->INC, 0) << which;
    EXPECT_EQ(GameVar.current_hp, hp) << which;
    EXPECT_FALSE(r.touch->IsInvoking("TapCheck")) << which;
  }
}

TEST(FrameInputTest, DuringTheOpeningTalkATapAdvancesTheTalkInstead) {
  RideScene r([] {});
  // While this is false, taps go to the hub's talk and not to the ride: the talk index moves on by
  // one, and INC and HP stay as they were.
  GameVar.GAME_FIRST_NOTICE = false;
  const int step = r.hub->s_t_index;
  const BigAmount hp = GameVar.current_hp;
  r.tap(2);  // one talk step per frame, however many fingers
  EXPECT_EQ(r.hub->s_t_index, step + 1);
  EXPECT_EQ(r.touch->INC, 0);
  EXPECT_EQ(GameVar.current_hp, hp);
}

TEST(FrameInputTest, SeveralTouchesBeginningInOneFrameAreSeveralTaps) {
  RideScene r;
  // All three touches begin in the same frame, so INC has to count touches and not frames with a
  // touch in them.
  r.tap(3);
  EXPECT_EQ(r.touch->INC, 3);
}

// --- HP

TEST(HpTest, CostPerTapGrowsWithSpeedLevelAndParts) {
  // A tap costs 1, plus the speed level divided by 3, 5, 7, 9, 11 and 13 with each quotient cut to
  // a whole number. Level 100 gives 33 + 20 + 14 + 11 + 9 + 7 = 94, so 95. Part k adds 200k up to
  // 9, 400k from 10 to 19 and 600k at 20, and a part level adds 10 per level: 3 gives 30.
  struct Case {
    int speedLv;
    int bupumIndex;
    int level1;   // bupum_level[1]
    int level0;   // element 0 never counts
    int level30;  // nor elements above 29
    long long cost;
  } cases[] = {
      {0, 0, 0, 0, 0, 1},
      {1, 0, 0, 0, 0, 1},
      {100, 0, 0, 0, 0, 95},
      {0, 9, 0, 0, 0, 1 + 200 * 45},
      {0, 10, 0, 0, 0, 1 + 200 * 45 + 400 * 10},
      {0, 20, 0, 0, 0, 1 + 200 * 45 + 400 * 145 + 600 * 20},
      {0, 0, 3, 5, 5, 1 + 30},
  };
  for (const Case& c : cases) {
    RideScene r;
    GameVar.ZUR_SPEED_LV = c.speedLv;
    GameVar.bupum_index = c.bupumIndex;
    GameVar.bupum_level[0] = c.level0;
    GameVar.bupum_level[1] = c.level1;
    GameVar.bupum_level[30] = c.level30;
    EXPECT_EQ(r.touch->GetHP_somo_amount(), BigAmount(c.cost))
        << "speed " << c.speedLv << " parts " << c.bupumIndex;
  }
}

TEST(HpTest, CostPerTapOfASpeedLevelBeyondMachineIntegers) {
  RideScene r;
  const BigAmount lv = BigAmount::parseOr("1000000000000000000000000000000", 0);  // 10^30
  GameVar.ZUR_SPEED_LV = lv;
  BigAmount want = 1;
  // The divisions are done one by one because each drops its own remainder. Dividing once by a
  // combined fraction would give a different amount.
  for (int d : {3, 5, 7, 9, 11, 13}) want += lv / d;
  EXPECT_EQ(r.touch->GetHP_somo_amount(), want);
  // Twice in a row from the same reused storage: the same amount.
  GameVar.current_hp = want * 3;
  // Three times the cost less two taps leaves exactly one cost. A second calculation disturbed by
  // leftovers of the first would miss it.
  r.tap(2);
  EXPECT_EQ(GameVar.current_hp, want);
}

TEST(HpTest, ADamagedPartCountDoesNotStallOrWrap) {
  RideScene r;
  // The sum for two billion parts is far beyond an int, so the result is held at the largest int,
  // 2147483647. A negative count is treated as no parts and gives 0.
  GameVar.bupum_index = 2000000000;
  EXPECT_EQ(r.touch->GetBupumGamso(), 2147483647);
  GameVar.bupum_index = -5;
  EXPECT_EQ(r.touch->GetBupumGamso(), 0);
}

TEST(HpTest, ExactlyZeroHpDoesNotTireBelowZeroDoes) {
  // A tap costs 1 here. 2 HP and two taps end at exactly 0, which is allowed, while 1 HP and two
  // taps would end at -1, which tires the hero.
  struct Case {
    int hp;
    int taps;
    bool tired;
  } cases[] = {{2, 2, false}, {1, 1, false}, {1, 2, true}, {0, 1, true}};
  for (const Case& c : cases) {
    RideScene r;
    GameVar.current_hp = c.hp;
    r.tap(c.taps);
    EXPECT_EQ(GameVar.TIRED_ING, c.tired) << c.hp << " HP, " << c.taps << " taps";
    if (c.tired) {
      EXPECT_TRUE(r.heroAnim()->GetBool("sad"));
    }
  }
}

TEST(HpTest, FatigueRefusesTapsForThreeSecondsWhileHpRecovers) {
  RideScene r;
  GameVar.current_hp = 0;
  r.tap();
  ASSERT_TRUE(GameVar.TIRED_ING);
  // The overdraft is not kept: HP is set to 0 and does not stay at -1, so recovery starts from an
  // empty gauge.
  EXPECT_EQ(GameVar.current_hp, 0);
  r.run(1);
  EXPECT_GT(GameVar.current_hp, 0);  // recovery goes on
  // The gauge is compared with its own earlier reading, not with 0, because the tap that caused
  // the fatigue may already have moved it.
  const float gauge = r.gift->fraction();
  r.tap(2);
  EXPECT_EQ(r.touch->INC, 0);
  EXPECT_EQ(r.gift->fraction(), gauge);
  // Together with the second above this makes 3.1 s, just past the three seconds of fatigue.
  r.run(2.1);
  EXPECT_FALSE(GameVar.TIRED_ING);
  EXPECT_FALSE(r.heroAnim()->GetBool("sad"));
  r.tap();
  EXPECT_EQ(r.touch->INC, 1);
}

TEST(HpTest, AnEmptyGaugeReadsZeroNotAnEmptyAmount) {
  // The money text of 0 is "", which left "/149" on the gauge of a tired hero.
  struct Case {
    const char* what;
    int hp;
    int taps;  // 0: the gauge re-synced from the amounts instead
  } cases[] = {{"spent to exactly 0", 1, 1}, {"overdrawn and tired", 0, 1}, {"re-synced", 0, 0}};
  for (const Case& c : cases) {
    RideScene r;
    // Without recovery nothing can refill the gauge before the text is read, so it really shows
    // the empty state.
    GameVar.total_restore = 0;
    GameVar.current_hp = c.hp;
    if (c.taps)
      r.tap(c.taps);
    else
      r.touch->SetUpgrade_HP_amount();
    EXPECT_EQ(r.touch->hp_energy_txt->text, "0/" + GameVar.GetGoldText(GameVar.total_hp)) << c.what;
  }
  RideScene r;
  // A total of 0 must read as a digit as well, and the fill ratio must survive the zero divisor.
  // BigRatio returns 0 for that.
  GameVar.total_hp = 0;
  GameVar.current_hp = 0;
  r.touch->SetUpgrade_HP_amount();
  EXPECT_EQ(r.touch->hp_energy_txt->text, "0/0");
}

TEST(HpTest, HpRunningOutDuringASprintEndsItAtOnce) {
  RideScene r([] { GameVar.ZUR_SPRINT_RATE_LV = 1089; GameVar.ZUR_SPRINT_TIME_LV = 1000; });
  r.tap();
  r.run(0.15);
  // The first check never rolls for a sprint, so the sprint can only start at the second one.
  // These taps make sure that check finds the hero riding and rolls, and level 1089 makes the roll
  // win.
  for (int i = 0; i < 4; ++i) r.tap();
  r.run(0.5);
  ASSERT_TRUE(r.touch->SPRINT_TIME);
  ASSERT_TRUE(GameVar.SPRINT);
  // The next tap costs at least 1 and so takes HP below zero. Fatigue must then end the sprint
  // within that tap, including its repeating grow_distance call.
  GameVar.current_hp = 0;
  r.tap();
  EXPECT_TRUE(GameVar.TIRED_ING);
  EXPECT_FALSE(r.touch->SPRINT_TIME);
  EXPECT_FALSE(r.touch->IsInvoking("grow_distance"));
}

TEST(HpTest, RecoveryRefillsEveryFiftiethOfASecondAndStopsWhenTheGaugeIsFull) {
  RideScene r;
  GameVar.total_hp = 100;
  GameVar.total_restore = 10;
  GameVar.current_hp = 40;
  r.touch->SetUpgrade_HP_amount();
  EXPECT_FLOAT_EQ(r.touch->hpFraction(), 0.4f);
  EXPECT_EQ(r.touch->hp_energy_txt->text, GameVar.GetGoldText(40) + "/" + GameVar.GetGoldText(100));
  ASSERT_TRUE(r.touch->IsInvoking("IncreaseHealth"));
  // The second step is due at 0.04 s, so exactly one refill has happened: 40 + 10 = 50.
  r.run(0.03);  // one step, at 0.02 s
  EXPECT_EQ(GameVar.current_hp, 50);
  EXPECT_NEAR(r.touch->hpFraction(), 0.5f, 1e-6);
  // Five more steps of 10 fill the gauge within a tenth of a second. The rest of the time shows
  // that recovery has ended and does not push HP past 100.
  r.run(0.5);
  EXPECT_EQ(GameVar.current_hp, 100);
  EXPECT_FLOAT_EQ(r.touch->hpFraction(), 1);
  EXPECT_FALSE(r.touch->IsInvoking("IncreaseHealth"));
  EXPECT_FLOAT_EQ(r.touch->health_cooldownImg->fill, 1);
}

TEST(HpTest, OnAHugeHpTotalTheGaugeStillMovesAndRecoveryStartsAndStops) {
  // Steps of cost/total rounded to six decimals are 0 here: a gauge built from them stayed full
  // while HP drained (recovery never started) or below full while HP grew without bound.
  struct Case {
    const char* what;
    int speedLv;  // the tap cost grows with it
    int restore;
  } cases[] = {{"cheap taps", 0, 3}, {"dear taps, slow recovery", 100, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RideScene r([&] { GameVar.ZUR_SPEED_LV = c.speedLv; });
    // 3 / 3000001 is just under 0.000001, and a tap that costs 1 is smaller still, so both come to
    // 0 at six decimals. The gauge must be worked out from the amounts themselves.
    GameVar.total_hp = 3000001;
    GameVar.current_hp = 3000001;
    GameVar.total_restore = c.restore;
    r.touch->SetUpgrade_HP_amount();
    r.tap(100);
    EXPECT_LT(GameVar.current_hp, GameVar.total_hp);
    EXPECT_LT(r.touch->hpFraction(), 1) << "the gauge shows the spent HP";
    EXPECT_TRUE(r.touch->IsInvoking("IncreaseHealth"));
    // At speed level 100 the taps cost 100 * 95 = 9500, which takes 3167 steps of 3, about 63 s.
    // The last step would overshoot by 1, so it has to be cut off at the total.
    r.run(600);
    EXPECT_EQ(GameVar.current_hp, GameVar.total_hp) << "refilled, and not past the total";
    EXPECT_FALSE(r.touch->IsInvoking("IncreaseHealth"));
    EXPECT_FLOAT_EQ(r.touch->hpFraction(), 1);
  }
}

TEST(HpTest, HpAboveAShrunkenTotalIsCappedWhenTheGaugeResyncs) {
  // At creation (a save taken in the overshooting recovery step) and on a re-sync (a boost
  // ended), no HP above the maximum stays on screen.
  RideScene saved([] { GameVar.current_hp = 1000000; });
  EXPECT_EQ(GameVar.current_hp, GameVar.total_hp);
  EXPECT_EQ(saved.touch->hp_energy_txt->text,
            GameVar.GetGoldText(GameVar.total_hp) + "/" + GameVar.GetGoldText(GameVar.total_hp));
  RideScene r;
  GameVar.total_hp = 298;
  GameVar.current_hp = 298;
  r.touch->SetUpgrade_HP_amount();
  // The total halves while the gauge stands at 298, and only the re-sync below brings current_hp
  // down to 149. Changing total_hp alone does not touch it.
  GameVar.total_hp = 149;
  r.touch->SetUpgrade_HP_amount();
  EXPECT_EQ(GameVar.current_hp, 149);
  EXPECT_EQ(r.touch->hp_energy_txt->text, GameVar.GetGoldText(149) + "/" + GameVar.GetGoldText(149));
  EXPECT_FLOAT_EQ(r.touch->hpFraction(), 1);
}

TEST(HpTest, BigAmountRatioKeepsSixDecimals) {
  EXPECT_FLOAT_EQ(TouchManager::BigRatio(1, 3), 0.333333f);
  EXPECT_FLOAT_EQ(TouchManager::BigRatio(2, 2), 1);
  EXPECT_FLOAT_EQ(TouchManager::BigRatio(1, 3000000), 0);
  // A zero divisor gives 0 and not an error, so a gauge can be drawn before its total is known.
  EXPECT_FLOAT_EQ(TouchManager::BigRatio(5, 0), 0);
  // Beyond machine integers the same six decimals.
  const BigAmount huge = BigAmount::parseOr("30000000000000000000000", 0);
  EXPECT_FLOAT_EQ(TouchManager::BigRatio(huge / 3, huge), 0.333333f);
  EXPECT_FLOAT_EQ(TouchManager::BigRatio(BigAmount(1), huge), 0);
}

// --- distance and laps

TEST(LapTest, ALapOvershootPaysOneLapAndRestartsAtZero) {
  RideScene r;
  GameVar.zur_speed_big_total = BigAmount::parseOr("1000000000000", 0);
  GameVar.total_earn_gold = 7;
  GameVar.total_earn_exp = 3;
  // grow_distance adds nothing while STOP is set, so the tests that call it directly have to clear
  // the flag first.
  r.touch->STOP = false;
  r.touch->grow_distance();
  // One step of 10^12 is many times the first lap, yet the payout is made once (7 coins, 3
  // experience) and the remaining distance is dropped, not carried into the next lap.
  EXPECT_TRUE(GameVar.zur_speed_gage_amount.isZero());
  EXPECT_EQ(GameVar.COIN, 7);
  EXPECT_FLOAT_EQ(GameVar.zur_exper, 3);
  EXPECT_EQ(r.touch->earn_txt->text, "+" + GameVar.GetGoldText(7));
  EXPECT_EQ(r.touch->exp_txt->text, "+3");
  EXPECT_TRUE(r.touch->earn_txt->gameObject().activeSelf());
}

TEST(LapTest, TheExpPopShowsPlainDecimalsOfSevenDigitsAtMost) {
  // A float holds about seven reliable digits, so 123456789 is rounded to 123456800, and large
  // values are padded with zeros where an exponent such as 1e+12 might otherwise appear.
  const std::pair<float, const char*> cases[] = {
      {3, "+3"},
      {2.5f, "+2.5"},
      {1e7f, "+10000000"},
      {123456789, "+123456800"},
      {1e12f, "+1000000000000"},
  };
  for (const auto& [exp, text] : cases) {
    RideScene r;
    GameVar.zur_speed_big_total = BigAmount::parseOr("1000000000000", 0);
    GameVar.total_earn_exp = exp;
    r.touch->STOP = false;
    r.touch->grow_distance();
    EXPECT_EQ(r.touch->exp_txt->text, text) << exp;
  }
}

TEST(LapTest, ThePayoutBumpsKeepTheLapIconAndThePopsOnScreen) {
  RideScene r;
  GameVar.zur_speed_big_total = BigAmount::parseOr("1000000000000", 0);
  GameVar.total_earn_gold = BigAmount::parseOr("123456789", 0);
  r.touch->STOP = false;
  r.touch->grow_distance();
  r.run(0.1);  // the bumps at their largest
  zb::SceneObject* icon = r.object("/HUD/Canvas_obj/madang_ui/HomeGauges/lap/icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_GE(r.scene.objectToScreen(*icon).tx, 24) << "the flag slid off the left edge";
  // Each pop stays between the two button columns (x 115 to 605 of the screen).
  for (zb::Label* pop : {r.touch->exp_txt, r.touch->earn_txt}) {
    zb::SceneObject* plate = pop->gameObject().child("plate");
    ASSERT_NE(plate, nullptr);
    const zb::Affine2 m = r.scene.objectToScreen(*plate);
    // The sprite's width is in its own units. Multiplied by the horizontal scale m.a it becomes
    // screen units, including the enlargement of the bump.
    const float half = plate->GetComponent<zb::Sprite>()->width * m.a / 2;
    EXPECT_GE(m.tx - half, 115) << pop->gameObject().name;
    EXPECT_LE(m.tx + half, 605) << pop->gameObject().name;
    // The plate runs past the end of the amount, however long it is.
    const float textEnd = r.scene.objectToScreen(pop->gameObject()).tx +
                          CaptionPlate::EstimateWidth(pop->text, pop->size) * m.a;
    EXPECT_GT(m.tx + half, textEnd) << pop->text;
  }
  const auto exp = r.scene.objectToScreen(r.touch->exp_txt->gameObject());
  const auto earn = r.scene.objectToScreen(r.touch->earn_txt->gameObject());
  // Screen y grows downward, so the earnings pop lies below the experience pop. The gap must be at
  // least 56 units of pop height at the current vertical scale.
  EXPECT_GE(earn.ty - exp.ty, 56 * exp.d) << "the two pops do not overlap";
}

TEST(LapTest, OnePayoutGivesAtMostOneLevelAndDropsTheExcess) {
  RideScene r;
  // Far more than level 1 needs. The level still rises only from 1 to 2, and the experience
  // restarts at 0 without the surplus being saved for later payouts.
  GameVar.total_earn_exp = 1e9f;
  GameVar.zur_speed_big_total = 1000;
  r.touch->STOP = false;
  r.touch->checkDistance();
  EXPECT_EQ(GameVar.ZUR_EXP_LV, 2);
  EXPECT_FLOAT_EQ(GameVar.zur_exper, 0);
  EXPECT_EQ(r.touch->exp_gage_txt->text, "Lv.2");
  EXPECT_FLOAT_EQ(r.touch->exp_amount_img->fill, 0);
}

TEST(LapTest, TheRoadGaugeStandsStillWhileStoppedOrInFever) {
  // Run 0 is stopped without fever and run 1 is in fever without being stopped, so each condition
  // has to hold the gauge by itself.
  for (int which = 0; which < 2; ++which) {
    RideScene r;
    r.touch->STOP = which == 0;
    GameVar.GOLD_FEVER_TIME = which == 1;
    r.touch->grow_distance();
    EXPECT_TRUE(GameVar.zur_speed_gage_amount.isZero()) << which;
  }
}

TEST(LapTest, TheDistanceGaugeShowsTheLapAndItsLength) {
  RideScene r;
  // One checkDistance call adds the speed total once, so the gauge reads 3 against the length at
  // table index 1, the lap a new game starts on.
  GameVar.zur_speed_big_total = 3;
  r.touch->STOP = false;
  r.touch->checkDistance();
  EXPECT_EQ(r.touch->distance_gage_txt->text,
            GameVar.Get_km(3) + " / " + GameVar.Get_km(BigAmount::parseOr(
                                            GameVar.checklimit_distance[1], 0)));
  GameVar.checklimit_index = 99;  // off the table: counts, never pays, never crashes
  GameVar.zur_speed_big_total = BigAmount::parseOr("99999999999999", 0);
  r.touch->checkDistance();
  EXPECT_TRUE(GameVar.COIN.isZero());
}

TEST(LapTest, PopTextsHideOneSecondAfterTheFirstPayoutOfABurst) {
  RideScene r;
  GameVar.zur_speed_big_total = 100;
  r.touch->STOP = false;
  r.touch->checkDistance();
  r.run(0.6);
  r.touch->checkDistance();  // does not postpone the hide
  // 0.6 + 0.45 = 1.05 s after the first payout. Had the second payout restarted the timer, the
  // pops would stay up until 1.6 s.
  r.run(0.45);
  EXPECT_FALSE(r.touch->exp_txt->gameObject().activeSelf());
  EXPECT_FALSE(r.touch->earn_txt->gameObject().activeSelf());
}

TEST(LapTest, RidingRaisesFourDistanceStepsPerSecondOfClipTime) {
  // Four steps per second of clip time: over 10 s a playback speed of 1 gives 40, 0.407 gives
  // 16.28 and 0.804 gives 32.16. The tolerance of 1 absorbs the step that falls on the boundary.
  struct Case {
    float playback;
    int steps;  // in 10 s
  } cases[] = {{1, 40}, {0.407f, 16}, {0.804f, 32}};
  for (const Case& c : cases) {
    RideScene r;
    GameVar.checklimit_index = 51;  // a lap too long to pay in this test
    r.touch->STOP = false;
    zb::Animator* anim = r.heroAnim();
    r.touch->RunAnim = nullptr;  // nothing else changes the playback speed
    anim->SetBool("idle", false);
    anim->speed = c.playback;
    r.run(10);
    EXPECT_NEAR(GameVar.zur_speed_gage_amount.toFloat(), c.steps, 1) << c.playback;
  }
}

TEST(RewardTest, AChallengeRewardIsPaidSevenTenthsOfASecondAfterReturning) {
  RideScene r;
  GameVar.temp_reward_exp = 4;
  GameVar.temp_reward_coin = 50;
  r.touch->CheckIsReward();
  r.run(0.6);
  EXPECT_TRUE(GameVar.COIN.isZero());
  // 0.6 + 0.15 = 0.75 s, so the two runs bracket the payout at 0.7 s.
  r.run(0.15);
  EXPECT_EQ(GameVar.COIN, 50);
  EXPECT_FLOAT_EQ(GameVar.zur_exper, 4);
  EXPECT_EQ(GameVar.temp_reward_coin, 50);  // left for the next result to overwrite
}

TEST(RewardTest, NothingPendingPaysNothing) {
  RideScene r;
  r.touch->CheckIsReward();
  r.run(1);
  EXPECT_TRUE(GameVar.COIN.isZero());
  EXPECT_FALSE(r.touch->exp_txt->gameObject().activeSelf());
}

// --- wheels and the animation follow the speed state

TEST(SpeedTest, WheelSpeedFollowsTheSpeedStateAndTheLevelCap) {
  // The speed is 1.5 per level plus 300, 700 or 1500 for states 2, 4 and 5. Levels above 569 count
  // as 569, so level 600 in state 2 gives 853.5 + 300 = 1153.5. In a sprint at that level the
  // factor is 3.5 instead of 1.5.
  struct Case {
    int level;
    int sp_lv;
    float wheel;
  } cases[] = {
      {1, 2, 301.5f},   {1, 4, 701.5f},   {1, 5, 1501.5f},
      {600, 2, 1153.5f}, {600, 4, 1553.5f}, {600, 5, 569 * 3.5f + 1500},
  };
  for (const Case& c : cases) {
    RideScene r;
    GameVar.ZUR_SPEED_LV = c.level;
    GameVar.sp_lv = c.sp_lv;
    r.touch->SetSpeed_ani_tire();
    EXPECT_FLOAT_EQ(r.touch->aLeftTire->sp, c.wheel) << c.level << "/" << c.sp_lv;
    EXPECT_FLOAT_EQ(r.touch->aRightTire->sp, c.wheel);
    EXPECT_FLOAT_EQ(r.heroAnim()->speed, GameVar.run_ani_speed(c.sp_lv));
  }
}

TEST(ParcelTest, AWaitingParcelShowsAgainAtStart) {
  RideScene shown([] { GameVar.TEKBE_SHOW = true; });
  EXPECT_TRUE(shown.touch->BupumPop->activeSelf());
  // TEKBE_EAT overrides TEKBE_SHOW: a parcel already taken stays hidden even if the save still
  // marks it as shown.
  RideScene eaten([] { GameVar.TEKBE_SHOW = true; GameVar.TEKBE_EAT = true; });
  EXPECT_FALSE(eaten.touch->BupumPop->activeSelf());
}

}  // namespace
