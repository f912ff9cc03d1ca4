// The primary rewarded-video service's side of the game: it keeps one video loaded, shows it
// when a requester asks, and hands a watched video's reward to the ad controller. It also holds
// the cool-down lengths every grant uses.
//
// Protocol: two seconds after start it asks for a video; the loaded answer makes
// VANTA_ADS_POSSIBLE true. ShowAd takes the reward number the requester left in
// GameVar.ads_sort and clears VANTA_ADS_POSSIBLE, so a used video is never offered again. The
// end of a show (any completion state) or a show failure asks for the next video; only a
// completed show of our own placement grants, and only once for the video it was shown for;
// any other end of that video tells the ad controller it ended without its reward.
#pragma once

#include <string>

#include "engine/AliveToken.h"
#include "engine/Component.h"
#include "platform/RewardedVideoService.h"

class AdsManager;
class TouchManager;
class UIManager;

class VantaAdsReward : public zb::Component {
 public:
  const char* className() const override { return "VantaAdsReward"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  void LoadAd();
  void ShowAd();
  // The service's answers (also reachable by name, for scripts that play the service's part).
  void OnVantaAdsAdLoaded(std::string placement);
  void OnVantaAdsFailedToLoad(std::string placement, std::string error, std::string message);
  void OnVantaAdsShowFailure(std::string placement, std::string error, std::string message);
  void OnVantaAdsShowStart(std::string placement);
  void OnVantaAdsShowClick(std::string placement);
  void OnVantaAdsShowComplete(std::string placement, std::string state);
  // Recompute the totals the HP/recovery boost (slot 3) and the gold/experience boost (slot 4)
  // double.
  void Refresh_Ads_3();
  void Refresh_Ads_4();

  std::string adUnitId;
  bool VANTA_ADS_POSSIBLE = false;
  int rubi_time = 180;
  int ads_time = 300;
  int cupon_time = 1200;
  ::AdsManager* aAdsManager = nullptr;
  ::UIManager* aUIManager = nullptr;
  ::TouchManager* aTouchManager = nullptr;

 protected:
  void Start() override;

 private:
  zb::Routine StartRoutine();
  zb::RewardedVideoListener Listener();

  int shownReward_ = 0;  // reward number of the video on screen; 0 when none is owed
  zb::AliveToken alive_ = zb::makeAliveToken();
};
