/*
 * Runs the gift's round on a box, a panel and a timer that belong to the hub. The only state kept
 * here is waiting_, which Click sets and Pay clears, so a payment without a tap before it does
 * nothing.
 */
#include "shell/PresentGift.h"

#include <string>

#include "ads/AdsManager.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

namespace {

constexpr int kVideoReward = 6;
constexpr int kVideoTimes = 4;

bool shown(const zb::SceneObject* o) { return o && o->activeSelf(); }
}  // namespace

void PresentGift::Invoke(UIManager& hub) {
  // Checking for a running timer keeps repeated calls from stacking a second one.
  if (!shown(hub.Present) && !hub.IsInvoking("present"))
    hub.InvokeRepeating("present", kPeriod, kPeriod);
}

void PresentGift::Appear(UIManager& hub) {
  // The timer goes on ticking while the box is up; returning here keeps the sound from playing
  // again.
  if (shown(hub.Present)) return;
  SoundManager::Play(hub.scene(), "present");
  zb::SetShown(hub.Present, true);
}

void PresentGift::Click(UIManager& hub) {
  zb::SetShown(hub.Present, false);
  waiting_ = true;
  if (hub.Present_Con) {
    hub.Present_Con->SetActive(true);
    if (zb::SceneObject* con = hub.Present_Con->Find("con"))
      if (auto* label = con->GetComponent<zb::Label>())
        label->text = GameVar.Translate("루비:") + std::to_string(hub.present_reward) +
                      GameVar.Translate("개");
  }
  zb::SetShown(hub.Back_dark, true);
}

void PresentGift::AskForVideo(UIManager& hub) {
  if (hub.aAdsManager)
    hub.aAdsManager->RequestRewardedVideo(kVideoReward);
  else
    hub.ShowMessage(2, GameVar.Translate("로딩중입니다"));
}

void PresentGift::Pay(UIManager& hub, int ii) {
  if (!waiting_) return;
  // Cleared before paying, so a repeated call finds no gift waiting.
  waiting_ = false;
  // With a reward of 5, ii 1 pays 5 and ii 3 pays 20. Other values pay nothing but still use up
  // the gift and close the panel.
  const int rubies = ii == 1 ? hub.present_reward : ii == 3 ? kVideoTimes * hub.present_reward : 0;
  if (rubies > 0) {
    GameVar.AddGem(rubies);
    hub.RubyBurst();
    hub.ShowMessage(1, GameVar.Translate("루비 ") + std::to_string(rubies) +
                           GameVar.Translate("개 획득"));
  }
  hub.SetGem();
  zb::SetShown(hub.Present_Con, false);
  zb::SetShown(hub.Back_dark, false);
  Invoke(hub);
}

void PresentGift::Hide(UIManager& hub) { zb::SetShown(hub.Present, false); }

void PresentGift::Cancel(UIManager& hub) { hub.CancelInvoke("present"); }
