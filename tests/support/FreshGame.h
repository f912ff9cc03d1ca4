// What the game-scene fixtures start from: a new player's record in Korean, past the opening
// talk, a preferences store in memory with its keys, the network up; and an ad service that
// answers nothing, for each fake to override what its test watches.
#pragma once

#include <functional>
#include <string>

#include "platform/AdService.h"
#include "platform/NetworkStatus.h"
#include "platform/PrefsStore.h"
#include "state/GameVar.h"
#include "state/TaggedPrefs.h"

namespace zbtest {

inline void StartFreshGame() {
  GameVar = GameVarRecord{};
  GameVar.lan = "kor";
  GameVar.GAME_FIRST_NOTICE = true;
  zb::Preferences().openMemory();
  zb::Tagged().installKeys();
  zb::setNetworkReachable(true);
}

class QuietAds : public zb::AdService {
 public:
  void Initialize(std::function<void()> done) override {
    if (done) done();
  }
  void LoadInterstitial(const std::string&) override {}
  bool IsInterstitialLoaded() const override { return false; }
  void ShowInterstitial() override {}
  void LoadRewarded(const std::string&) override {}
  bool IsRewardedLoaded() const override { return false; }
  void ShowRewarded(std::function<void()>, std::function<void()>) override {}
};

}  // namespace zbtest
