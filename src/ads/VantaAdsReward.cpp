/*
 * Passes load and show requests to the rewarded-video service and turns its answers into a ready
 * flag, a pending reward number and calls on the ad controller. Each request hands over a new
 * listener whose callbacks lead into the OnVantaAds methods, which scripts can also reach through
 * the operation table. Answers for another placement are logged and otherwise ignored. Showing a
 * video moves the reward number into shownReward_, and the first matching end of the show takes it
 * out again before loading the next video.
 */
#include "ads/VantaAdsReward.h"

#include <iostream>

#include "BuildSettings.h"
#include "ads/AdsManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/TouchManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(VantaAdsReward);

namespace {
void Log(const std::string& line) { std::cerr << "zurbike: ads: " << line << "\n"; }
}  // namespace

const zb::FieldList& VantaAdsReward::fields() const {
  static const zb::FieldList list = zb::FieldTable<VantaAdsReward>()
                                        .add("adUnitId", &VantaAdsReward::adUnitId)
                                        .add("VANTA_ADS_POSSIBLE", &VantaAdsReward::VANTA_ADS_POSSIBLE)
                                        .add("rubi_time", &VantaAdsReward::rubi_time)
                                        .add("ads_time", &VantaAdsReward::ads_time)
                                        .add("cupon_time", &VantaAdsReward::cupon_time)
                                        .addRef("aAdsManager", &VantaAdsReward::aAdsManager)
                                        .addRef("aUIManager", &VantaAdsReward::aUIManager)
                                        .addRef("aTouchManager", &VantaAdsReward::aTouchManager)
                                        .list();
  return list;
}

const zb::OpList& VantaAdsReward::ops() const {
  static const zb::OpList list =
      zb::OpTable<VantaAdsReward>()
          .add("LoadAd", &VantaAdsReward::LoadAd)
          .add("ShowAd", &VantaAdsReward::ShowAd)
          .add("OnVantaAdsAdLoaded", &VantaAdsReward::OnVantaAdsAdLoaded)
          .add("OnVantaAdsFailedToLoad", &VantaAdsReward::OnVantaAdsFailedToLoad)
          .add("OnVantaAdsShowFailure", &VantaAdsReward::OnVantaAdsShowFailure)
          .add("OnVantaAdsShowStart", &VantaAdsReward::OnVantaAdsShowStart)
          .add("OnVantaAdsShowClick", &VantaAdsReward::OnVantaAdsShowClick)
          .add("OnVantaAdsShowComplete", &VantaAdsReward::OnVantaAdsShowComplete)
          .add("Refresh_Ads_3", &VantaAdsReward::Refresh_Ads_3)
          .add("Refresh_Ads_4", &VantaAdsReward::Refresh_Ads_4)
          .list();
  return list;
}

void VantaAdsReward::Start() {
  // An id already set in the field wins; the build setting only fills an empty one. This must
  // precede the first load, which sends the id.
  if (adUnitId.empty()) adUnitId = build_settings::kAdsRewardedPlacement;
  zb::Scene& s = scene();
  s.FindByTag(aTouchManager, "touch_manager");
  s.FindByTag(aUIManager, "ui_manager");
  if (!aAdsManager) aAdsManager = s.FindObjectOfType<AdsManager>(true);
  StartCoroutine(StartRoutine());
}

zb::Routine VantaAdsReward::StartRoutine() {
  co_await zb::Wait(2);
  LoadAd();
}

// The callbacks capture a bare `this`, so each is wrapped with alive_ to tie it to this
// component's lifetime; an unwrapped one could run on a destroyed object when the service answers
// late.
zb::RewardedVideoListener VantaAdsReward::Listener() {
  zb::RewardedVideoListener l;
  l.loaded = zb::whileAlive(alive_, [this](const std::string& p) { OnVantaAdsAdLoaded(p); });
  l.failedToLoad = zb::whileAlive(alive_, [this](const std::string& p, const std::string& e,
                                                 const std::string& m) { OnVantaAdsFailedToLoad(p, e, m); });
  l.showFailure = zb::whileAlive(alive_, [this](const std::string& p, const std::string& e,
                                                const std::string& m) { OnVantaAdsShowFailure(p, e, m); });
  l.showStart = zb::whileAlive(alive_, [this](const std::string& p) { OnVantaAdsShowStart(p); });
  l.showClick = zb::whileAlive(alive_, [this](const std::string& p) { OnVantaAdsShowClick(p); });
  l.showComplete = zb::whileAlive(alive_, [this](const std::string& p, zb::ShowCompletion s) {
    OnVantaAdsShowComplete(p, zb::showCompletionName(s));
  });
  return l;
}

void VantaAdsReward::LoadAd() {
  Log("loading " + adUnitId);
  zb::rewardedVideoService().Load(adUnitId, Listener());
}

void VantaAdsReward::ShowAd() {
  // Copied before the show, so a later change of ads_sort cannot alter what this video pays.
  shownReward_ = GameVar.ads_sort;
  // Cleared before the call, so a loaded answer arriving during Show is not overwritten
  // afterwards.
  VANTA_ADS_POSSIBLE = false;
  zb::rewardedVideoService().Show(adUnitId, Listener());
}

void VantaAdsReward::OnVantaAdsAdLoaded(std::string placement) {
  Log("loaded " + placement);
  if (placement == adUnitId) VANTA_ADS_POSSIBLE = true;
}

void VantaAdsReward::OnVantaAdsFailedToLoad(std::string placement, std::string error,
                                            std::string message) {
  Log("failed to load " + placement + ": " + error + " " + message);
  if (placement == adUnitId) VANTA_ADS_POSSIBLE = false;
}

void VantaAdsReward::OnVantaAdsShowFailure(std::string placement, std::string error,
                                           std::string message) {
  Log("show failed " + placement + ": " + error + " " + message);
  if (placement != adUnitId) return;
  // Read before the reset below. With shownReward_ at 3, the first failure reports a lost reward;
  // a repeated one finds 0 and only loads again.
  const bool owed = shownReward_ != 0;
  shownReward_ = 0;
  LoadAd();
  if (owed && aAdsManager) aAdsManager->EndedWithoutReward();
}

void VantaAdsReward::OnVantaAdsShowStart(std::string placement) { Log("show start " + placement); }

void VantaAdsReward::OnVantaAdsShowClick(std::string placement) { Log("show click " + placement); }

void VantaAdsReward::OnVantaAdsShowComplete(std::string placement, std::string state) {
  Log("show complete " + placement + " " + state);
  if (placement != adUnitId) return;
  // Taken and zeroed before the controller is called. If ShowAd stored 3, a completed show grants
  // 3, while a duplicate answer reads 0 and grants nothing.
  int reward = shownReward_;
  shownReward_ = 0;
  // Both sides use the service's own state names; any other text counts as not completed.
  const bool completed = state == zb::showCompletionName(zb::ShowCompletion::Completed);
  if (reward != 0 && aAdsManager) {
    if (completed)
      aAdsManager->GrantReward(reward, AdsManager::Source::Primary);
    else
      aAdsManager->EndedWithoutReward();
  }
  // Outside the reward check, so the next video is requested even when nothing was owed.
  LoadAd();
}

void VantaAdsReward::Refresh_Ads_3() {
  GameVar.zur_speed_big(BigAmount::fromFloat(GameVar.base_speed));
  GameVar.calurate_restore_total();
  GameVar.calurate_hp_total();
  // Comes after the totals are recomputed; without a touch manager the totals are still updated.
  if (aTouchManager) aTouchManager->SetUpgrade_HP_amount();
}

void VantaAdsReward::Refresh_Ads_4() {
  GameVar.calurate_earn_exp_total();
  GameVar.calurate_earn_gold_total();
}
