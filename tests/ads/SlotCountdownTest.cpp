// The five slots' cool-downs: one second a second of game time, and each boost's end.
#include "ads/AdsFixture.h"
#include "run/TouchManager.h"

using adstest::AdsTest;

TEST_F(AdsTest, ASlotCountsDownInGameTimeAndStandsStillWhilePaused) {
  Build();
  GameVar.ads_1_time = 3;
  ads->CheckAdsCount_1();
  ads->CheckAdsCount_1();  // a second check starts no second timer
  Wait(1.0);
  EXPECT_EQ(GameVar.ads_1_time, 2);
  scene.time().timeScale = 0;
  Wait(5.0);
  EXPECT_EQ(GameVar.ads_1_time, 2);
  scene.time().timeScale = 1;
  Wait(3.0);
  EXPECT_EQ(GameVar.ads_1_time, 0);
  EXPECT_FALSE(ads->IsInvoking("ads_timer_1"));
}

TEST_F(AdsTest, TheAutoRunSlotRunsTheRideAndTheYardButtonForItsTime) {
  primary.fill = true;
  Build();
  ads->RequestRewardedVideo(2);
  primary.End(zb::ShowCompletion::Completed);
  EXPECT_TRUE(GameVar.AUTO);
  EXPECT_EQ(yard->calls, std::vector<std::string>{"CheckHaveAuto"});
  Wait(300.5);
  EXPECT_FALSE(GameVar.AUTO);
  EXPECT_EQ(GameVar.ads_2_time, 0);
  EXPECT_EQ(yard->calls, (std::vector<std::string>{"CheckHaveAuto", "CheckHaveAuto"}));
}

TEST_F(AdsTest, TheHpBoostDoublesTheTotalsUntilItsTimeRunsOut) {
  Build();
  GameVar.calurate_hp_total();
  GameVar.calurate_restore_total();
  BigAmount hp = GameVar.total_hp, restore = GameVar.total_restore;
  ads->GrantReward(3, AdsManager::Source::Secondary);
  EXPECT_EQ(GameVar.total_hp, hp * 2);
  EXPECT_EQ(GameVar.total_restore, restore * 2);
  Wait(300.5);
  EXPECT_EQ(GameVar.total_hp, hp);
  EXPECT_EQ(GameVar.total_restore, restore);
}

TEST_F(AdsTest, TheLotteryOpensAgainWhenItsCoolDownEnds) {
  Build();
  GameVar.CUPON_AVAIL = false;
  GameVar.ads_5_time = 2;
  ads->CheckAdsCount_5();
  Wait(2.1);
  EXPECT_TRUE(GameVar.CUPON_AVAIL);
}

// Slots with time left at start resume, slot 2 with its auto-run.
TEST_F(AdsTest, SlotsWithTimeLeftResumeWhenTheSceneStarts) {
  GameVar.ads_2_time = 10;
  GameVar.ads_3_time = 125;
  Build();
  EXPECT_TRUE(ads->IsInvoking("ads_timer_2"));
  EXPECT_TRUE(ads->IsInvoking("ads_timer_3"));
  EXPECT_FALSE(ads->IsInvoking("ads_timer_1"));
  EXPECT_TRUE(GameVar.AUTO);
  EXPECT_EQ(GameVar.ads_3_time, 125 - 1);  // Build ran 2.1 s; the first tick comes 1 s after 0.2 s
}
