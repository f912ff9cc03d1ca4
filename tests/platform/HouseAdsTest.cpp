// The house ads behind both ad services: loads that answer late and may not fill, one ad at a
// time, the corner button, and the scene taking every pending answer with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/HouseAds.h"
#include "state/GameVar.h"

namespace {

using zb::ShowCompletion;

// Each test gets a scene with one house_ads object, whose HouseAds component answers for both ad
// services. Time passes only through Wait, so delays are counted in scene steps and not on the
// wall clock.
class HouseAdsTest : public ::testing::Test {
 protected:
  // The language is set before the object is made, and the captions are later compared in Korean.
  // Tests that loop over cases call SetUp again themselves, so on their first pass the scene
  // already holds the fixture's own house_ads, and the two service checks then need the newer one
  // to have taken over.
  void SetUp() override {
    GameVar = GameVarRecord{};
    GameVar.lan = "kor";
    std::string error;
    zb::SceneObject* house = scene.Instantiate("house_ads", nullptr, &error);
    ASSERT_NE(house, nullptr) << error;
    ads = house->GetComponent<zb::HouseAds>();
    ASSERT_NE(ads, nullptr);
    ASSERT_EQ(&zb::adService(), static_cast<zb::AdService*>(ads));
    ASSERT_EQ(&zb::rewardedVideoService(), static_cast<zb::RewardedVideoService*>(ads));
  }
  void TearDown() override {
    scene.clear();
    GameVar = GameVarRecord{};
  }

  // Rounds to whole frames of 1/60 s: 0.9 gives 54 steps and 0.15 gives 9. Sums of 1/60 are not
  // exact, so leave a margin around a deadline, as 1.1 for a load of one second.
  void Wait(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) scene.step(1.0f / 60);
  }

  // A listener that writes every answer of the primary service into `log`.
  zb::RewardedVideoListener Logging() {
    zb::RewardedVideoListener l;
    l.loaded = [this](const std::string& p) { log.push_back("loaded " + p); };
    l.failedToLoad = [this](const std::string& p, const std::string&, const std::string&) {
      log.push_back("failed " + p);
    };
    l.showFailure = [this](const std::string& p, const std::string&, const std::string&) {
      log.push_back("show failure " + p);
    };
    l.showStart = [this](const std::string& p) { log.push_back("start " + p); };
    l.showComplete = [this](const std::string& p, ShowCompletion s) {
      // Logs "skipped p" or "completed p", the words the cases compare.
      log.push_back(std::string(zb::showCompletionName(s)) + " " + p);
    };
    return l;
  }
  void ShowSecondary() {
    ads->ShowRewarded([this] { log.push_back("earned"); }, [this] { log.push_back("closed"); });
  }
  bool OverlayUp() const { return ads->overlay && ads->overlay->activeInHierarchy(); }
  // Reads through overlay without a check, so call it only once an ad has been shown. A missing
  // button counts as hidden.
  bool CloseButtonShown() const {
    zb::SceneObject* close = ads->overlay->Find("frame/close");
    return close && close->activeInHierarchy();
  }
  // Works on a hidden button too: the tests read the caption straight after a show, before the
  // button appears.
  std::string CloseCaption() const {
    return ads->overlay->Find("frame/close/txt")->GetComponent<zb::Label>()->text;
  }

  zb::Scene scene;
  zb::HouseAds* ads = nullptr;
  std::vector<std::string> log;
};

TEST_F(HouseAdsTest, ALoadAnswersAfterItsDelayFilledByItsChance) {
  struct Case {
    float fill;
    const char* answer;
  };
  for (Case c : {Case{1, "loaded p"}, Case{0, "failed p"}}) {
    SetUp();
    log.clear();
    ads->primary_fill = ads->secondary_fill = c.fill;
    ads->load_delay = 1;
    ads->Load("p", Logging());
    ads->LoadRewarded("r");
    ads->LoadInterstitial("i");
    // 54 steps bring no answer to a delay of 1 s; the 9 after them pass it. Only the primary
    // service writes to the log, so the second one's two loads are checked through its IsLoaded
    // calls.
    Wait(0.9);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(ads->IsRewardedLoaded());
    Wait(0.15);
    EXPECT_EQ(log, std::vector<std::string>{c.answer});
    EXPECT_EQ(ads->IsRewardedLoaded(), c.fill == 1);
    EXPECT_EQ(ads->IsInterstitialLoaded(), c.fill == 1);
    TearDown();
  }
}

TEST_F(HouseAdsTest, AHalfFillFillsAboutHalfTheLoads) {
  ads->secondary_fill = 0.5f;
  ads->load_delay = 0;
  int filled = 0;
  for (int i = 0; i < 400; ++i) {
    ads->LoadRewarded("r");
    Wait(1.0 / 60);
    // A filled ad has to be shown and closed before the next load, since a load while one is held
    // is ignored and the same ad would be counted again. With skip_after at 0, one step is enough
    // for Close to work.
    if (ads->IsRewardedLoaded()) {
      ++filled;
      ShowSecondary();
      ads->skip_after = 0;
      Wait(1.0 / 60);
      ads->Close();
    }
  }
  // Of 400 loads 200 are expected, with a standard deviation of 10, so these limits lie five
  // deviations out and chance alone hardly ever fails the test.
  EXPECT_GT(filled, 150);
  EXPECT_LT(filled, 250);
}

TEST_F(HouseAdsTest, ALoadWhilePendingOrLoadedIsIgnored) {
  ads->Load("p", Logging());
  Wait(0.5);
  ads->Load("p", Logging());  // pending: no second answer, no later one
  // By 1.1 s the first load has answered. Had the repeated call started another, its answer would
  // fall into the 2 s wait below.
  Wait(0.6);
  ads->Load("p", Logging());  // loaded
  Wait(2);
  EXPECT_EQ(log, std::vector<std::string>{"loaded p"});
}

TEST_F(HouseAdsTest, APrimaryVideoIsUsedUpAndEndsAsTheCornerButtonSays) {
  struct Case {
    double closeAt;  // < 0: never closed
    std::vector<std::string> ends;
  };
  const Case cases[] = {
      {2.0, {"start p"}},                 // the button is not there yet: the video runs on
      {3.5, {"start p", "skipped p"}},
      {-1, {"start p", "completed p"}},
  };
  for (const Case& c : cases) {
    SetUp();
    log.clear();
    ads->Load("p", Logging());
    Wait(1.1);
    log.clear();
    ads->Show("p", Logging());
    ads->Show("p", Logging());  // used up: the second fails at once
    EXPECT_EQ(log.back(), "show failure p");
    // Takes the failure of the second Show off again, so the log holds just what the first one
    // reports.
    log.pop_back();
    EXPECT_TRUE(OverlayUp());
    EXPECT_EQ(CloseCaption(), "건너뛰기");
    if (c.closeAt >= 0) {
      Wait(c.closeAt);
      EXPECT_EQ(CloseButtonShown(), c.closeAt >= 3);
      ads->Close();
      EXPECT_EQ(OverlayUp(), c.closeAt < 3);
      // A Close before the button is there does nothing, so the video goes on to its end: 2.0 s
      // and then 4.1 s make the same 6.1 s as the case that is never closed.
      if (c.closeAt < 3) Wait(6.1 - c.closeAt);
    } else {
      Wait(6.1);
    }
    EXPECT_FALSE(OverlayUp());
    std::vector<std::string> ends = c.ends;
    if (c.closeAt >= 0 && c.closeAt < 3) ends.push_back("completed p");
    EXPECT_EQ(log, ends) << "closed at " << c.closeAt;
    EXPECT_EQ(ads->shown_videos, 1);
    TearDown();
  }
}

TEST_F(HouseAdsTest, TheSecondServicesVideoEarnsOnlyWhenWatchedToTheEnd) {
  ads->LoadRewarded("r");
  Wait(1.1);
  ShowSecondary();
  EXPECT_FALSE(ads->IsRewardedLoaded());
  EXPECT_EQ(CloseCaption(), "닫기");
  // Late enough for the close button, too early for the end of the video: the ad closes and
  // nothing is earned.
  Wait(3.5);
  ads->Close();
  EXPECT_EQ(log, std::vector<std::string>{"closed"});

  log.clear();
  ads->LoadRewarded("r");
  Wait(1.1);
  ShowSecondary();
  Wait(6.1);
  EXPECT_EQ(log, (std::vector<std::string>{"earned", "closed"}));
  EXPECT_FALSE(OverlayUp());

  log.clear();
  ShowSecondary();  // nothing loaded: nothing at all
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(OverlayUp());
}

TEST_F(HouseAdsTest, OneAdAtATime) {
  ads->Load("p", Logging());
  ads->LoadRewarded("r");
  ads->LoadInterstitial("i");
  Wait(1.1);
  log.clear();
  ads->ShowInterstitial();
  ads->Show("p", Logging());
  ShowSecondary();
  // With the interstitial up, the primary service answers its listener with a failure, while the
  // second one calls neither callback and keeps its ad.
  EXPECT_EQ(log, std::vector<std::string>{"show failure p"});
  EXPECT_TRUE(ads->IsRewardedLoaded());  // still there for later
  EXPECT_EQ(ads->shown_interstitials, 1);
  EXPECT_EQ(ads->shown_videos, 0);
}

TEST_F(HouseAdsTest, AnInterstitialIsAPosterThatGoesByItself) {
  ads->LoadInterstitial("i");
  Wait(1.1);
  ads->ShowInterstitial();
  EXPECT_TRUE(OverlayUp());
  EXPECT_TRUE(ads->overlay->Find("poster_1")->activeInHierarchy());
  EXPECT_FALSE(ads->overlay->Find("frame/bar")->activeInHierarchy());
  EXPECT_FALSE(ads->IsInterstitialLoaded());
  Wait(3.1);
  EXPECT_TRUE(CloseButtonShown());
  // 3.1 + 2.0 = 5.1 s in all: the poster leaves without a Close, about two seconds after its
  // button came.
  Wait(2.0);
  EXPECT_FALSE(OverlayUp());

  ads->LoadInterstitial("i");
  Wait(1.1);
  ads->ShowInterstitial();
  // The second interstitial shows the other poster, so this needs the first show above to have
  // happened on the same component.
  EXPECT_TRUE(ads->overlay->Find("poster_2")->activeInHierarchy());
  Wait(3.1);
  ads->Close();
  EXPECT_FALSE(OverlayUp());
}

TEST_F(HouseAdsTest, AdsRunOnWhileTheGameIsPaused) {
  // Scaled time stands still from here on, so the load delay and the length of the video must both
  // be counted in unscaled time.
  scene.time().timeScale = 0;
  ads->LoadRewarded("r");
  Wait(1.1);
  ASSERT_TRUE(ads->IsRewardedLoaded());
  ShowSecondary();
  Wait(6.1);
  EXPECT_EQ(log, (std::vector<std::string>{"earned", "closed"}));
}

TEST_F(HouseAdsTest, TheSceneTakesTheServicesAndEveryPendingAnswerWithIt) {
  ads->Load("p", Logging());
  // After this only the address held in ads is compared; nothing is called through it. The load is
  // still pending here, and the 2 s of steps below would bring its answer if it had outlived the
  // clear.
  scene.clear();
  EXPECT_NE(&zb::adService(), static_cast<zb::AdService*>(ads));
  EXPECT_NE(&zb::rewardedVideoService(), static_cast<zb::RewardedVideoService*>(ads));
  Wait(2);
  EXPECT_TRUE(log.empty());
}

}  // namespace
