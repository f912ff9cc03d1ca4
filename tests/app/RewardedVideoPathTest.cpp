// Rewarded videos 5 to 9 end to end in the real game: each from its own requester's button,
// shown by the house ads on either service, paid by its real receiver exactly once when watched
// to the end and not at all when skipped; and the lottery's button back after a video that pays
// nothing, or untouched when no video fills.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/Console.h"
#include "app/GameSession.h"
#include "platform/PrefsStore.h"
#include "state/GameVar.h"
#include "support/ConsoleGameTest.h"

namespace zb {
namespace {

struct Check {
  const char* line;
  const char* answer;
};

// From a fresh game with both services loaded, up to the press of the reward's button.
struct Requester {
  int reward;
  std::vector<const char*> toTheButton;
  std::vector<Check> watched;  // after the video ran to its end
  std::vector<Check> skipped;  // after its corner button closed it early
};

const std::vector<Requester> kRequesters = {
    {5,
     {"press UIManager.env", "press Env.Get_Cupon_btn"},
     // 1200 s of cool-down, three seconds of it gone
     {{"get GameVar.ads_5_time", "1197"}, {"get GameVar.CUPON_AVAIL", "false"},
      {"shown Env.cupon_obj", "true"}, {"get GameVar.cupon_index", "1"},
      {"text Env.cupon_obj", "ZURRIDE01"}},
     {{"get GameVar.ads_5_time", "0"}, {"get GameVar.CUPON_AVAIL", "true"},
      {"shown Env.cupon_obj", "true"}, {"get GameVar.cupon_index", "0"},
      {"text Env.cupon_obj", "시청후추첨(90%)"}}},
    {6,
     {"call UIManager.present", "press UIManager.Click_Present", "press UIManager.Present_get_3"},
     {{"get GameVar.GEM", "40"}, {"shown UIManager.Present_Con", "false"}},
     {{"get GameVar.GEM", "0"}, {"shown UIManager.Present_Con", "true"}}},
    {7,
     {"press UIManager.powerpop", "press PowerRacePop.enter_power 2", "wait 3.5",
      "call UIManager.SpeedResult success", "wait 2.1", "press UIManager.GetReward_3be_temp"},
     {{"get GameVar.place", "madang"}, {"get GameVar.COIN", "750"}},
     {{"get GameVar.place", "power"}, {"get GameVar.COIN", "0"}}},
    {8,
     {"press UIManager.pvppop", "press PvpPop.EnterPvp", "wait 8.1", "wait 3.5",
      "call UIManager.SpeedResult success", "wait 2.3", "press UIManager.GetReward_3be_pvp_temp"},
     {{"get GameVar.place", "madang"}, {"get GameVar.GEM", "40"}},
     {{"get GameVar.place", "pvp"}, {"get GameVar.GEM", "0"}}},
    {9,
     {"press UIManager.gachapop", "press GachaBG.gacha_1"},
     {{"get GameVar.GACHA_NUM", "1"}},
     {{"get GameVar.GACHA_NUM", "0"}}},
};

class RewardedVideoPathTest : public zbtest::ConsoleGameTest {
 protected:
  void Start(float fill = 1) {
    zb::Options o = GameOptions();
    o.adFill = fill;
    StartGame(o);
    ASSERT_FALSE(HasFatalFailure());
    // A finished talk, no interstitials, the speed level the PvP popup asks for; then the
    // services' first loads.
    for (const char* line : {"set GameVar.GAME_FIRST_NOTICE true", "set GameVar.REMOVE_ADS true",
                             "set GameVar.ZUR_SPEED_LV 200", "restart", "wait 3.5"})
      Run(line);
  }
  std::string Run(const std::string& line) {
    out_.str("");
    EXPECT_TRUE(console_->runLine(line)) << line << ": " << out_.str();
    std::string got = out_.str();
    if (!got.empty() && got.back() == '\n') got.pop_back();
    return got;
  }
  void Expect(const std::vector<Check>& checks) {
    for (const Check& c : checks) EXPECT_EQ(Run(c.line), c.answer) << c.line;
  }
};

TEST_F(RewardedVideoPathTest, EachRequesterIsPaidByItsReceiverOnceWatchedAndNeverSkipped) {
  for (const Requester& r : kRequesters) {
    for (const char* service : {"primary", "second"}) {
      for (bool watch : {true, false}) {
        SCOPED_TRACE("reward " + std::to_string(r.reward) + " " + service +
                     (watch ? " watched" : " skipped"));
        Start();
        ASSERT_EQ(Run("get VantaAdsReward.VANTA_ADS_POSSIBLE"), "true");
        ASSERT_EQ(Run("call AdsManager.isIf_Orvo_movie"), "true");
        if (std::string(service) == "second") Run("set VantaAdsReward.VANTA_ADS_POSSIBLE false");
        for (const char* line : r.toTheButton) Run(line);
        EXPECT_EQ(Run("get GameVar.ads_sort"), std::to_string(r.reward));
        EXPECT_EQ(Run("shown HouseAds.overlay"), "true");
        EXPECT_EQ(Run("get HouseAds.shown_videos"), "1");
        if (watch) {
          Run("wait 6.5");
        } else {
          Run("wait 3.2");
          Run("press HouseAds.Close");
        }
        EXPECT_EQ(Run("shown HouseAds.overlay"), "false");
        EXPECT_EQ(Run("get GameVar.ads_sort"), "0");
        Run("wait 3");  // the return home and its payout; nothing more comes after
        Expect(watch ? r.watched : r.skipped);
        EXPECT_EQ(Run("get GameVar.ADS_SEE_NUM"), "0");
      }
    }
  }
}

TEST_F(RewardedVideoPathTest, TheLotteryButtonStaysWhenNoVideoFills) {
  Start(0);
  Run("press UIManager.env");
  Run("press Env.Get_Cupon_btn");
  EXPECT_EQ(Run("text UIManager.MessageObj"), "로딩중입니다");
  EXPECT_EQ(Run("shown Env.cupon_obj"), "true");
  EXPECT_EQ(Run("shown HouseAds.overlay"), "false");
  EXPECT_EQ(Run("get GameVar.ads_5_time"), "0");
}

// A video the primary service was thought to have, but cannot show (its load was used up
// elsewhere): the show fails, and the lottery's button comes back for another try.
TEST_F(RewardedVideoPathTest, ALotteryVideoThatFailsToShowGivesTheButtonBack) {
  Start(0);
  Run("set VantaAdsReward.VANTA_ADS_POSSIBLE true");
  Run("press UIManager.env");
  Run("press Env.Get_Cupon_btn");
  EXPECT_EQ(Run("shown Env.cupon_obj"), "true");
  EXPECT_EQ(Run("text Env.cupon_obj"), "시청후추첨(90%)");
  EXPECT_EQ(Run("get VantaAdsReward.VANTA_ADS_POSSIBLE"), "false");
  EXPECT_EQ(Run("get GameVar.ads_5_time"), "0");
}

}  // namespace
}  // namespace zb
