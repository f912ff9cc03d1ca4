// The ad controller: the one way a rewarded video is asked for, the second ad service's videos
// and interstitials, the grant of every reward number, and the cool-down of the five slots.
//
// A request (RequestRewardedVideo(n)) tries the primary service first, then the second one,
// else says "로딩중입니다". A shown video carries its reward number: the grant runs once for it,
// whatever the services repeat, and leaves GameVar.ads_sort at 0. Rewards 5 to 9 belong to
// other screens and are reached by operation name on their objects. A video that ends any other
// way (skipped, closed early, an end the service cannot tell, a show that fails) runs the
// requester's `withoutReward` step instead, once, so a screen that hid something for the video
// can put it back.
//
// Slot N (1 to 5) cools down on GameVar.ads_N_time: CheckAdsCount_N starts the count when time
// is left, a repeating "ads_timer_N" takes one second a second (game time, so a pause stops it)
// and, at 0, ends the slot's boost. The seconds are saved, so a restart resumes them.
#pragma once

#include <functional>
#include <string>

#include "engine/AliveToken.h"
#include "engine/Component.h"

namespace zb {
class SceneObject;
}

class AdsPop;
class TouchManager;
class UIManager;
class VantaAdsReward;

class AdsManager : public zb::Component {
 public:
  const char* className() const override { return "AdsManager"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  enum class Source { Primary, Secondary };

  // The request of every requester. `beforeShow` runs just before a video is shown (never when
  // none is ready); `withoutReward` when that video then ends without its reward.
  void RequestRewardedVideo(int n);
  void RequestRewardedVideo(int n, const std::function<void()>& beforeShow,
                            std::function<void()> withoutReward = {});
  // The video on screen ended without its reward (either service).
  void EndedWithoutReward();
  // A slot's time left as its button shows it: "4 : 05", "10 : 00"; "" at 0 : 0, where each
  // popup puts its own word.
  static std::string CountdownText(int minutes, int seconds);
  // Pays reward number n for a video of `source` watched to the end.
  void GrantReward(int n, Source source);

  // The second service.
  bool isIf_Orvo_movie() const;
  void Show_Orvo_movie();
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();
  // Shows the loaded interstitial and asks for the next; with none loaded, nothing at all.
  void Show_Orvo_interstitial();

  // Slot countdowns.
  void CheckAdsCount_1();
  void CheckAdsCount_2();
  void CheckAdsCount_3();
  void CheckAdsCount_4();
  void CheckAdsCount_5();
  void Start_Ads_1_Count();
  void Start_Ads_2_Count();
  void Start_Ads_3_Count();
  void Start_Ads_4_Count();
  void Start_Ads_5_Count();
  void ads_timer_1();
  void ads_timer_2();
  void ads_timer_3();
  void ads_timer_4();
  void ads_timer_5();
  // Write the slot's remaining time into the popup that shows it.
  void Get_time_1();
  void Get_time_2();
  void Get_time_3();
  void Get_time_4();
  void Get_time_5();

  ::UIManager* aUIManager = nullptr;
  ::TouchManager* aTouchManager = nullptr;
  ::VantaAdsReward* aVantaAdsReward = nullptr;
  // Screens built elsewhere, reached by operation name.
  ::AdsPop* aAdsPop = nullptr;
  zb::SceneObject* amadang_place = nullptr;
  zb::SceneObject* aEnv = nullptr;
  zb::SceneObject* aGachaBG = nullptr;

  std::string interstitialID;
  std::string videoID;
  std::string bannerID;
  int min_1 = 0;
  int sec_1 = 0;

 protected:
  void Awake() override;
  void Start() override;

 private:
  zb::Routine StartRoutine();
  void CheckAdsCount(int slot);
  void StartCount(int slot);
  void TimerTick(int slot);
  void ShowSlotTime(int slot, int minutes, int seconds);
  void ShowRemaining(int slot);
  void SayGood(const std::string& text);

  int shownReward_ = 0;  // reward number of the second service's video on screen
  std::function<void()> withoutReward_;  // the requester's step for the video on screen
  zb::AliveToken alive_ = zb::makeAliveToken();
};
