// One request path for every rewarded video, and the grant of each reward number.
#include <array>
#include <set>

#include "ads/AdsFixture.h"

using adstest::AdsTest;
using zb::ShowCompletion;

namespace {

using Source = AdsManager::Source;

std::array<int, 5> SlotTimes() {
  return {GameVar.ads_1_time, GameVar.ads_2_time, GameVar.ads_3_time, GameVar.ads_4_time,
          GameVar.ads_5_time};
}

}  // namespace

TEST_F(AdsTest, ARequestTriesThePrimaryThenTheSecondThenSaysLoading) {
  struct Case {
    bool primaryFill, secondaryFill;
    int primaryShows, secondaryShows;
    bool beforeShowRan;
    const char* message;
  };
  const Case cases[] = {
      {true, true, 1, 0, true, ""},
      {false, true, 0, 1, true, ""},
      {false, false, 0, 0, false, "로딩중입니다"},
  };
  for (const Case& c : cases) {
    SetUp();
    primary.fill = c.primaryFill;
    secondary.fill = c.secondaryFill;
    Build();
    bool ran = false;
    ads->RequestRewardedVideo(7, [&] { ran = true; });
    SCOPED_TRACE(c.message);
    EXPECT_EQ(primary.shows, c.primaryShows);
    EXPECT_EQ(secondary.shows, c.secondaryShows);
    EXPECT_EQ(ran, c.beforeShowRan);
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(GameVar.ads_sort, c.beforeShowRan ? 7 : 0);
    TearDown();
  }
}

TEST_F(AdsTest, EachRewardNumberGrantsItsRewardAndCoolDownOnEitherService) {
  struct Case {
    int n;
    Source source;
    std::array<int, 5> times;
    int seen;
    std::vector<std::string> foreign;
    std::string message;  // "" for none; rubies are checked apart
  };
  const Case cases[] = {
      {1, Source::Primary, {180, 0, 0, 0, 0}, 1, {}, "루비"},
      {1, Source::Secondary, {300, 0, 0, 0, 0}, 1, {}, "루비"},
      {2, Source::Primary, {0, 300, 0, 0, 0}, 1, {}, "자동달리기 시작"},
      {2, Source::Secondary, {0, 300, 0, 0, 0}, 1, {}, "자동달리기 시작"},
      {3, Source::Primary, {0, 0, 300, 0, 0}, 1, {}, "체력,회복력 X2"},
      {3, Source::Secondary, {0, 0, 300, 0, 0}, 1, {}, "체력,회복력 X2"},
      {4, Source::Primary, {0, 0, 0, 300, 0}, 1, {}, "골드,경험치 획득량 X2"},
      {4, Source::Secondary, {0, 0, 0, 300, 0}, 1, {}, "골드,경험치 획득량 X2"},
      {5, Source::Primary, {0, 0, 0, 0, 1200}, 0, {"Env.Chuchum_Cupon"}, ""},
      {5, Source::Secondary, {0, 0, 0, 0, 1200}, 0, {"Env.Chuchum_Cupon"}, ""},
      {6, Source::Primary, {}, 0, {"HubStandIn.get_prrent_rubi 3"}, ""},
      {6, Source::Secondary, {}, 0, {"HubStandIn.get_prrent_rubi 3"}, ""},
      {7, Source::Primary, {}, 0, {"HubStandIn.GetReward_3be"}, ""},
      {7, Source::Secondary, {}, 0, {"HubStandIn.GetReward_3be"}, ""},
      {8, Source::Primary, {}, 0, {"HubStandIn.GetReward_3be_pvp"}, ""},
      {8, Source::Secondary, {}, 0, {"HubStandIn.GetReward_3be_pvp"}, ""},
      {9, Source::Primary, {}, 0, {"GachaBG.gacha_1_logic"}, ""},
      {9, Source::Secondary, {}, 0, {"GachaBG.gacha_1_logic"}, ""},
  };
  for (const Case& c : cases) {
    SetUp();
    const bool viaPrimary = c.source == Source::Primary;
    primary.fill = viaPrimary;
    Build();
    ads->RequestRewardedVideo(c.n);
    if (viaPrimary) {
      primary.End(ShowCompletion::Completed);
    } else {
      secondary.earned();
      secondary.closed();
    }
    SCOPED_TRACE("reward " + std::to_string(c.n) + (viaPrimary ? " primary" : " secondary"));
    EXPECT_EQ(SlotTimes(), c.times);
    EXPECT_EQ(GameVar.ADS_SEE_NUM, c.seen);
    EXPECT_EQ(ForeignCalls(), c.foreign);
    EXPECT_EQ(GameVar.ads_sort, 0);
    if (c.n == 1) {
      EXPECT_GE(GameVar.GEM, 20);
      EXPECT_EQ(Message(), "루비 " + std::to_string(GameVar.GEM) + "개 획득");
      EXPECT_EQ(hub->gem_txt->text, std::to_string(GameVar.GEM));
    } else {
      EXPECT_EQ(Message(), c.message);
      EXPECT_EQ(GameVar.GEM, 0);
    }
    TearDown();
  }
}

TEST_F(AdsTest, TheRubyRollGivesTwentyToSixtyNineNeverSeventy) {
  Build();
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int before = GameVar.GEM;
    ads->GrantReward(1, Source::Primary);
    seen.insert(GameVar.GEM - before);
  }
  EXPECT_EQ(*seen.begin(), 20);
  EXPECT_EQ(*seen.rbegin(), 69);
  EXPECT_EQ(seen.size(), 50u);
}

// A skip, an undetermined end or a close before the reward pays nothing and starts no cool-down.
TEST_F(AdsTest, AVideoNotWatchedToTheEndGrantsNothing) {
  for (ShowCompletion end : {ShowCompletion::Skipped, ShowCompletion::Unknown}) {
    SetUp();
    Build();
    ads->RequestRewardedVideo(1);
    primary.End(end);
    EXPECT_EQ(GameVar.GEM, 0) << zb::showCompletionName(end);
    EXPECT_EQ(GameVar.ads_1_time, 0);
    TearDown();
  }
  SetUp();
  primary.fill = false;
  Build();
  ads->RequestRewardedVideo(1);
  secondary.closed();
  secondary.earned();  // late, after the close
  EXPECT_EQ(GameVar.GEM, 0);
  EXPECT_EQ(GameVar.ads_1_time, 0);
}

// A repeated completion or earned event, or one for a video the game did not show, pays nothing.
TEST_F(AdsTest, AShownVideoPaysAtMostOnce) {
  Build();
  ads->RequestRewardedVideo(7);
  primary.End(ShowCompletion::Completed);
  primary.End(ShowCompletion::Completed);
  EXPECT_EQ(ForeignCalls(), std::vector<std::string>{"HubStandIn.GetReward_3be"});

  GameVar.ads_sort = 8;  // left behind by someone, with no video shown
  vanta->OnVantaAdsShowComplete(vanta->adUnitId, "completed");
  ads->HandleUserEarnedReward();
  EXPECT_EQ(ForeignCalls(), std::vector<std::string>{"HubStandIn.GetReward_3be"});

  vanta->VANTA_ADS_POSSIBLE = false;
  ads->RequestRewardedVideo(9);
  ASSERT_EQ(secondary.shows, 1);
  auto earned = secondary.earned;
  earned();
  earned();
  EXPECT_EQ(ForeignCalls(),
            (std::vector<std::string>{"HubStandIn.GetReward_3be", "GachaBG.gacha_1_logic"}));
}

TEST_F(AdsTest, OnlyACompletedVideoOfOurOwnPlacementPays) {
  Build();
  ads->RequestRewardedVideo(7);
  vanta->OnVantaAdsShowComplete("someone_else", "completed");
  EXPECT_TRUE(ForeignCalls().empty());
  primary.End(ShowCompletion::Completed);
  EXPECT_EQ(ForeignCalls(), std::vector<std::string>{"HubStandIn.GetReward_3be"});
}

// A used primary video is no longer offered: after a skip or a failed show the next request
// goes to the second service instead of failing in silence, and a new video is asked for.
TEST_F(AdsTest, AUsedPrimaryVideoIsNotOfferedAgain) {
  primary.fill = true;
  Build();
  ASSERT_TRUE(vanta->VANTA_ADS_POSSIBLE);
  primary.fill = false;  // the next load finds nothing
  ads->RequestRewardedVideo(1);
  EXPECT_FALSE(vanta->VANTA_ADS_POSSIBLE);
  int loads = primary.loads;
  primary.End(ShowCompletion::Skipped);
  EXPECT_EQ(primary.loads, loads + 1);
  EXPECT_FALSE(vanta->VANTA_ADS_POSSIBLE);

  ads->RequestRewardedVideo(1);
  EXPECT_EQ(primary.shows, 1);
  EXPECT_EQ(secondary.shows, 1);

  primary.fill = true;
  vanta->LoadAd();
  ads->RequestRewardedVideo(1);
  primary.shown.showFailure(primary.placement, "INTERNAL", "fake");
  EXPECT_TRUE(vanta->VANTA_ADS_POSSIBLE);  // the failure asked for the next one, which came
}

TEST_F(AdsTest, TheSecondServiceAsksForTheNextVideoAfterEarningAndClosing) {
  primary.fill = false;
  Build();
  int loads = secondary.rewardedLoads;
  ads->RequestRewardedVideo(2);
  EXPECT_FALSE(ads->isIf_Orvo_movie());
  secondary.earned();
  EXPECT_EQ(secondary.rewardedLoads, loads + 1);
  secondary.closed();
  EXPECT_EQ(secondary.rewardedLoads, loads + 2);
  EXPECT_TRUE(ads->isIf_Orvo_movie());
}

TEST_F(AdsTest, CallbacksAfterTheSceneIsGoneReachNothing) {
  Build();
  ads->RequestRewardedVideo(7);
  auto listener = primary.shown;
  primary.fill = false;
  vanta->VANTA_ADS_POSSIBLE = false;
  ads->RequestRewardedVideo(9);
  auto earned = secondary.earned;
  scene.clear();
  listener.showComplete(primary.placement, ShowCompletion::Completed);
  earned();
  SUCCEED();  // under the sanitizers a call into a removed object fails here
}

// The requester's step for a video that pays nothing runs once for every such end, on either
// service, and never after a paid one.
TEST_F(AdsTest, AVideoThatEndsWithoutItsRewardRunsTheRequestersStepOnce) {
  enum class End { Completed, Skipped, Unknown, ShowFailed, Earned, ClosedEarly };
  struct Case {
    const char* name;
    bool viaPrimary;
    End end;
    int steps;
  };
  const Case cases[] = {
      {"primary completed", true, End::Completed, 0},
      {"primary skipped", true, End::Skipped, 1},
      {"primary undetermined", true, End::Unknown, 1},
      {"primary failed to show", true, End::ShowFailed, 1},
      {"second earned then closed", false, End::Earned, 0},
      {"second closed early", false, End::ClosedEarly, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    primary.fill = c.viaPrimary;
    Build();
    int steps = 0;
    ads->RequestRewardedVideo(7, {}, [&] { ++steps; });
    switch (c.end) {
      case End::Completed: primary.End(ShowCompletion::Completed); break;
      case End::Skipped: primary.End(ShowCompletion::Skipped); break;
      case End::Unknown: primary.End(ShowCompletion::Unknown); break;
      case End::ShowFailed: primary.shown.showFailure(primary.placement, "INTERNAL", "fake"); break;
      case End::Earned:
        secondary.earned();
        secondary.closed();
        break;
      case End::ClosedEarly: secondary.closed(); break;
    }
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(ForeignCalls().size(), 1u - c.steps);
    EXPECT_EQ(GameVar.ads_sort, 0);
    // Late or repeated answers of the same video change nothing.
    if (c.viaPrimary) {
      primary.End(ShowCompletion::Skipped);
    } else {
      secondary.closed();
    }
    EXPECT_EQ(steps, c.steps);
    // The next video has no step unless its requester gives one.
    primary.fill = true;
    vanta->LoadAd();
    ads->RequestRewardedVideo(7);
    primary.End(ShowCompletion::Skipped);
    EXPECT_EQ(steps, c.steps);
    TearDown();
  }
}
