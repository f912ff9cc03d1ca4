// Sprint, auto-run and gold fever on top of the tap cycle, driven through the scene.
#include <gtest/gtest.h>

#include "RideScene.h"
#include "run/Booster.h"

using ride_test::RideScene;

namespace {

// Brings the scene to a tap check that may roll: one spell started, then `taps` taps counted.
void rideIntoACheck(RideScene& r, int taps) {
  r.tap();
  r.run(0.15);
  for (int i = 0; i < taps; ++i) r.tap();
  r.run(0.5);
}

// Calls the tap check directly as a non-first check with four taps, many times.
int sprintsIn(RideScene& r, int trials) {
  int won = 0;
  for (int i = 0; i < trials; ++i) {
    r.touch->FIRST_TAP = false;
    r.touch->INC = 4;
    r.touch->TapCheck();
    if (r.touch->SPRINT_TIME) ++won;
    r.touch->force_stop_sprint();
  }
  return won;
}

TEST(SprintTest, ChanceFollowsTheRateLevel) {
  struct Case {
    int rateLv;
    double p;
  } cases[] = {{0, 11.0 / 1100}, {89, 100.0 / 1100}};
  const int n = 20000;
  for (const Case& c : cases) {
    RideScene r([&] { GameVar.ZUR_SPRINT_RATE_LV = c.rateLv; }, 12345);
    const int won = sprintsIn(r, n);
    const double mean = n * c.p, sd = std::sqrt(n * c.p * (1 - c.p));
    EXPECT_NEAR(won, mean, 4 * sd) << "rate level " << c.rateLv;
  }
}

TEST(SprintTest, NeverInThePowerPlaceNorWithFewerThanFourTaps) {
  RideScene power([] { GameVar.ZUR_SPRINT_RATE_LV = 1089; GameVar.place = "power"; });
  EXPECT_EQ(sprintsIn(power, 200), 0);
  RideScene three([] { GameVar.ZUR_SPRINT_RATE_LV = 1089; });
  rideIntoACheck(three, 3);
  EXPECT_FALSE(three.touch->SPRINT_TIME);
  EXPECT_EQ(GameVar.sp_lv, 4);
}

TEST(SprintTest, ASprintShowsItsPoseEffectsAndSound) {
  RideScene r([] { GameVar.ZUR_SPRINT_RATE_LV = 1089; GameVar.ZUR_SPRINT_TIME_LV = 200; });
  rideIntoACheck(r, 4);
  ASSERT_TRUE(r.touch->SPRINT_TIME);
  EXPECT_EQ(GameVar.sp_lv, 5);
  EXPECT_TRUE(GameVar.SPRINT);
  EXPECT_TRUE(r.heroAnim()->GetBool("Sprint_New"));
  EXPECT_FLOAT_EQ(r.heroAnim()->speed, 4);
  EXPECT_TRUE(r.touch->SprintEfec->activeSelf());
  EXPECT_TRUE(r.touch->Sprint_BG->activeSelf());
  EXPECT_TRUE(r.touch->BycycleSound->activeSelf());
  // The next check keeps sprinting without a tap.
  r.run(0.5);
  EXPECT_EQ(GameVar.sp_lv, 5);
}

TEST(SprintTest, DistanceTimerPeriodFollowsTheSpeedLevel) {
  struct Case {
    int speedLv;
    int steps;  // in one second
  } cases[] = {{170, 20}, {171, 50}, {457, 50}, {458, 100}};
  for (const Case& c : cases) {
    RideScene r([&] {
      GameVar.ZUR_SPEED_LV = c.speedLv;
      GameVar.ZUR_SPRINT_RATE_LV = 1089;
      GameVar.ZUR_SPRINT_TIME_LV = 1000;  // 5.2 s
      GameVar.checklimit_index = 51;      // no lap pays in this test
    });
    r.touch->RunAnim = nullptr;  // the hero stays idle: the timer alone adds steps
    GameVar.zur_speed_big_total = 1;
    r.touch->STOP = false;
    r.touch->FIRST_TAP = false;
    r.touch->INC = 4;
    r.touch->TapCheck();
    ASSERT_TRUE(r.touch->SPRINT_TIME);
    GameVar.zur_speed_big_total = 1;
    r.run(1.0 + RideScene::kFrame / 2);
    EXPECT_EQ(GameVar.zur_speed_gage_amount, c.steps) << "speed level " << c.speedLv;
  }
}

TEST(SprintTest, EndsAfterItsTimeAndTheNextEmptyCheckStops) {
  RideScene r([] { GameVar.ZUR_SPRINT_RATE_LV = 1089; GameVar.ZUR_SPRINT_TIME_LV = 0; });
  rideIntoACheck(r, 4);
  ASSERT_TRUE(r.touch->SPRINT_TIME);
  r.run(0.21);  // 0.2 s of sprint timer
  EXPECT_FALSE(r.touch->SPRINT_TIME);
  EXPECT_FALSE(r.touch->IsInvoking("grow_distance"));
  EXPECT_FALSE(r.touch->SprintEfec->activeSelf());
  EXPECT_FALSE(r.touch->BycycleSound->activeSelf());
  EXPECT_EQ(GameVar.sp_lv, 5);  // the pose outlasts the timer until the next check
  r.run(0.3);
  EXPECT_TRUE(r.touch->STOP);
  EXPECT_FALSE(GameVar.SPRINT);
}

TEST(AutoRunTest, StartingTwiceLeavesOneTimer) {
  RideScene r;
  r.touch->Auto_Logic();
  r.touch->Auto_Logic();
  EXPECT_TRUE(GameVar.AUTO);
  r.run(1.5 + RideScene::kFrame);
  // Ten auto taps, each a step of the fever gauge.
  EXPECT_NEAR(r.gift->fraction(), 10 * 0.0007f, 1e-5);
  r.touch->Stop_Auto_Logic();
  EXPECT_FALSE(GameVar.AUTO);
  EXPECT_FALSE(r.touch->IsInvoking("HardTouch"));
  r.touch->Stop_Auto_Logic();  // with no timer: only clears the flag
  EXPECT_FALSE(GameVar.AUTO);
}

TEST(AutoRunTest, AutoTapsRideFastAndObeyTheLock) {
  RideScene r;
  r.touch->Auto_Logic();
  r.run(1.2);
  EXPECT_EQ(GameVar.sp_lv, 4);
  GameVar.TOUCH_STOP = true;
  const BigAmount hp = GameVar.current_hp;
  r.run(1);  // a tap may have landed just before the lock; the check after the next is empty
  EXPECT_GE(GameVar.current_hp, hp);  // refused taps cost nothing (recovery may add)
  EXPECT_TRUE(r.touch->STOP);
}

TEST(FeverTest, RoadTapsFillTheGaugeButChallengeTapsDoNot) {
  RideScene road;
  road.tap(3);
  EXPECT_NEAR(road.gift->fraction(), 3 * 0.0007f, 1e-6);
  RideScene speed([] { GameVar.place = "speed"; });
  speed.tap(3);
  EXPECT_EQ(speed.gift->fraction(), 0);
}

TEST(FeverTest, StartsOnlyOnAnExactlyFullGauge) {
  RideScene r;
  r.gift->cooldownImg->fill = 0.9999f;
  r.gift->GoldFeverStart();
  EXPECT_FALSE(GameVar.GOLD_FEVER_TIME);
  r.gift->cooldownImg->fill = 0.9993f;
  r.gift->CreaseUP();  // clamps at exactly 1 and shows the notice
  EXPECT_EQ(r.gift->fraction(), 1);
  EXPECT_TRUE(r.gift->notice->activeSelf());
  r.gift->GoldFeverStart();
  EXPECT_TRUE(GameVar.GOLD_FEVER_TIME);
  EXPECT_FALSE(r.gift->notice->activeSelf());
  EXPECT_TRUE(r.gift->BigCoin->activeSelf());
  EXPECT_TRUE(r.touch->GoldFeverEffect->activeSelf());
  EXPECT_FLOAT_EQ(r.touch->bg_madang_audio->volume, 0);
}

TEST(FeverTest, TheFullNoticeSitsClearOfTheGaugesAndAPressOnItStartsTheFever) {
  RideScene r;
  r.gift->cooldownImg->fill = 0.9993f;
  r.gift->CreaseUP();
  ASSERT_TRUE(r.gift->notice->activeInHierarchy());
  r.run(0.3);  // the blink at its largest
  const auto notice = r.scene.screenRectOf(*r.gift->notice);
  const auto gauge = r.scene.screenRectOf(r.gift->gameObject());
  ASSERT_TRUE(notice && gauge);
  EXPECT_GE(notice->y, gauge->y + gauge->h) << "below the fever gauge and its caption";
  for (zb::Label* text : {r.touch->exp_gage_txt, r.touch->hp_energy_txt}) {
    const zb::Affine2 at = r.scene.objectToScreen(text->gameObject());
    EXPECT_LT(at.ty, gauge->y) << text->gameObject().path() << " lies above both";
  }
  // The player taps what blinks: that starts the fever and is no road tap.
  const zb::Vec2 c = notice->center();
  const BigAmount hp = GameVar.current_hp;
  r.tap(1, c);
  r.frames(1);  // the release
  EXPECT_TRUE(GameVar.GOLD_FEVER_TIME);
  EXPECT_EQ(r.touch->INC, 0);
  EXPECT_EQ(GameVar.current_hp, hp);
  EXPECT_FALSE(r.gift->notice->activeSelf());
}

TEST(FeverTest, LastsNineSecondsOfGameTimeAndAPauseHoldsIt) {
  RideScene r;
  r.gift->cooldownImg->fill = 1;
  r.gift->GoldFeverStart();
  r.run(3);
  const float left = r.gift->fraction();
  EXPECT_NEAR(left, 1 - 3.0f / 9, 0.01);
  r.game->Pause();
  r.run(20);
  EXPECT_TRUE(GameVar.GOLD_FEVER_TIME);
  EXPECT_FLOAT_EQ(r.gift->fraction(), left);
  r.game->UnPause();
  r.run(5.9);
  EXPECT_TRUE(GameVar.GOLD_FEVER_TIME);
  r.run(0.2);
  EXPECT_FALSE(GameVar.GOLD_FEVER_TIME);
  EXPECT_EQ(r.gift->fraction(), 0);
  EXPECT_FALSE(r.gift->BigCoin->activeSelf());
  EXPECT_FALSE(r.touch->GoldFeverEffect->activeSelf());
  EXPECT_FLOAT_EQ(r.touch->bg_madang_audio->volume, 1);
}

TEST(FeverTest, EveryFeverTapPaysGoldAndTheLapWaits) {
  RideScene r;
  GameVar.total_earn_gold = 25;
  r.gift->cooldownImg->fill = 1;
  r.gift->GoldFeverStart();
  r.tap(2);
  EXPECT_EQ(GameVar.COIN, 50);
  EXPECT_EQ(r.touch->INC, 2);  // still counts for the check
  EXPECT_TRUE(r.touch->earn_txt->gameObject().activeSelf());
  r.touch->grow_distance();
  EXPECT_TRUE(GameVar.zur_speed_gage_amount.isZero());
  r.run(1.05);
  EXPECT_FALSE(r.touch->earn_txt->gameObject().activeSelf());
}

TEST(FeverTest, TheBigCoinFallsToTheRoadAndResetsWhenHidden) {
  RideScene r;
  zb::SceneObject* coin = r.gift->BigCoin;
  coin->SetActive(true);
  r.run(1);
  EXPECT_FLOAT_EQ(coin->transform().localPosition.y, -445);
  coin->SetActive(false);
  EXPECT_FLOAT_EQ(coin->transform().localPosition.y, 75);
}

}  // namespace

namespace {

// A booster as the bike carries it: item/1..4, each with an effect child.
Booster* makeBooster(RideScene& r) {
  zb::SceneObject* b = r.scene.createObject("Booster");
  b->SetActive(false);
  zb::SceneObject* item = r.scene.createObject("item", b);
  for (int i = 1; i <= 4; ++i) {
    zb::SceneObject* piece = r.scene.createObject(std::to_string(i), item);
    r.scene.createObject("effect", piece)->SetActive(false);
  }
  Booster* booster = b->AddComponent<Booster>();
  return booster;
}

TEST(BoosterTest, ShowsOnePieceForEachBoosterItemLevel) {
  for (int lv : {0, 1, 3, 4, 7}) {
    RideScene r;
    GameVar.item_lv[1] = lv;
    Booster* b = makeBooster(r);
    b->gameObject().SetActive(true);
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(b->gameObject().Find("item/" + std::to_string(i))->activeSelf(), lv >= i)
          << "level " << lv << " piece " << i;
  }
}

TEST(BoosterTest, FlamesFollowTheRocketEvents) {
  RideScene r;
  Booster* b = makeBooster(r);
  b->gameObject().SetActive(true);
  r.game->Rocket();
  for (zb::SceneObject* e : b->effects) EXPECT_TRUE(e && e->activeSelf());
  r.game->RocketEnd();
  for (zb::SceneObject* e : b->effects) EXPECT_FALSE(e->activeSelf());
}

TEST(BoosterTest, SuperSpeedShowsItsEffectOnlyFromTheThreshold) {
  for (long long total : {99999LL, 100000LL}) {
    RideScene r;
    r.tap();
    r.run(0.15);
    for (int i = 0; i < 3; ++i) r.tap();
    GameVar.zur_speed_big_total = total;
    r.run(0.5);
    ASSERT_EQ(GameVar.sp_lv, 4);
    EXPECT_EQ(r.touch->ChoSpeed->activeSelf(), total >= 100000) << total;
  }
}

}  // namespace
