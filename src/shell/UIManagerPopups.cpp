// The hub's popups: each HUD button's opener and closer, the shared backdrop, the interstitial
// count of a counted opening and the save on close.
#include "shell/UIManager.h"

#include "ads/AdsManager.h"
#include "ads/InterstitialRule.h"
#include "challenges/ChallengeEntry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/NetworkStatus.h"
#include "state/GameVar.h"

using zb::SetShown;

// Count stands first in the condition so that it runs at every opening, even with ads removed or
// no ads manager; moved behind the other tests, it would be skipped by the short circuit.
void UIManager::CountOpening() {
  if (InterstitialRule::Count(interstitia_num) && !GameVar.REMOVE_ADS && aAdsManager)
    aAdsManager->Show_Orvo_interstitial();
}

void UIManager::OpenPopup(zb::SceneObject* popup) {
  PlaySound("button");
  SetShown(popup, true);
  SetShown(Back, true);
}

// Back is one backdrop for all these popups and keeps no count of its users: any close hides it.
void UIManager::ClosePopup(zb::SceneObject* popup) {
  PlaySound("button");
  SetShown(popup, false);
  SetShown(Back, false);
}

void UIManager::OpenCounted(zb::SceneObject* popup) {
  CountOpening();
  OpenPopup(popup);
}

// True means the caller may go on and open its popup. The count comes before the gold fever test,
// so a refused tap still moves the interstitial count.
bool UIManager::CountChallengeOpening() {
  CountOpening();
  // No challenge starts during a gold fever: the opening counts, the popup stays shut.
  if (!GameVar.GOLD_FEVER_TIME) return true;
  PlaySound("alam");
  return false;
}

void UIManager::CloseAndSave(zb::SceneObject* popup) {
  ClosePopup(popup);
  SaveGame();
}

// The mission check runs before the save, so whatever it changes in the record is written at once.
void UIManager::CloseCheckingMissions(zb::SceneObject* popup) {
  ClosePopup(popup);
  CheckRewardMission();
  SaveGame();
}

void UIManager::info() { OpenCounted(InfoPop); }

void UIManager::x_info() { CloseAndSave(InfoPop); }

void UIManager::upgrade() { OpenCounted(UpgradePop); }

// Closes with ClosePopup and not CloseAndSave, since the save has to come last to take in the flag
// and the gems.
void UIManager::x_upgrade() {
  ClosePopup(UpgradePop);
  // The tutorial's reward, once per saved game.
  if (!GameVar.TUTO && GameVar.ZUR_SPEED_LV >= GameVar.TUTO_LIMIT) {
    // Set before the reward is given, so closing the popup again finds it true and pays nothing
    // more.
    GameVar.TUTO = true;
    ShowMessage(1, GameVar.Translate("튜토리얼 보상 루비 20개 획득"));
    GameVar.AddGem(20);
    SetGem();
    RubyBurst();
    HideTuto();
  }
  SaveGame();
}

// Counts before looking for a parcel under way, so a refused tap counts as an opening too.
void UIManager::tekbepop() {
  CountOpening();
  if (GameVar.TEKBE_SHOW) {
    ShowMessage(2, GameVar.Translate("이미 발송된 택배가 있습니다"));
    return;
  }
  OpenPopup(TekbePop);
}

void UIManager::x_tekbepop() { CloseCheckingMissions(TekbePop); }

// The van's panel is a shortcut, not a HUD popup: it does not count toward interstitials.
void UIManager::tekbaepop() { OpenPopup(TekbaePop); }

void UIManager::x_tekbaepop() { CloseAndSave(TekbaePop); }

void UIManager::itempop() { OpenCounted(ItemPop); }

void UIManager::x_itempop() { CloseAndSave(ItemPop); }

void UIManager::speedpop() {
  // The running count is tested first: while it lasts, a tap neither counts as an opening nor
  // plays a sound.
  if (GameVar.SPEED_COUNING || !CountChallengeOpening()) return;
  OpenPopup(SpeedFightPop);
  // Clears an earlier win, so it cannot pass for the outcome of the next challenge.
  GameVar.WIN_SPEED_CHALLENGE = false;
}

void UIManager::x_speedpop() { CloseAndSave(SpeedFightPop); }

void UIManager::powerpop() {
  if (CountChallengeOpening()) OpenPopup(PowerRacePop);
}

void UIManager::x_powerpop() { CloseAndSave(PowerRacePop); }

void UIManager::racepop() {
  if (CountChallengeOpening()) OpenPopup(RacePop);
}

void UIManager::x_racepop() { CloseAndSave(RacePop); }

void UIManager::pvppop() {
  if (GameVar.PVP_COUNING || !CountChallengeOpening()) return;
  // By now the opening has been counted, so a refusal here or by level still counts. Level 199
  // gets the message, 200 opens the popup.
  if (RefuseChallenge(aTouchManager, this)) return;
  if (GameVar.ZUR_SPEED_LV < 200) {
    ShowMessage(2, GameVar.Translate("스피드 Lv.200 이상 필요"));
    return;
  }
  OpenPopup(PvpPop);
}

void UIManager::x_pvppop() { CloseAndSave(PvpPop); }

void UIManager::env() {
  OpenCounted(Env);
  // Runs at each opening, so the buttons follow the links as they are set at that moment.
  ShowLinkButtons();
}

void UIManager::x_env() { CloseAndSave(Env); }

void UIManager::chulcheck() {
  // Tested ahead of OpenCounted: a tap without a network does not count as an opening.
  if (!zb::networkReachable()) {
    ShowMessage(2, GameVar.Translate("인터넷 연결을 확인하세요"));
    return;
  }
  OpenCounted(ChulCheck);
}

void UIManager::x_chulcheck() { CloseAndSave(ChulCheck); }

void UIManager::adspop() { OpenCounted(AdsPop); }

void UIManager::x_adspop() { CloseCheckingMissions(AdsPop); }

void UIManager::missionpop() { OpenCounted(MissionPop); }

void UIManager::x_missionpop() { CloseCheckingMissions(MissionPop); }

void UIManager::gachapop() { OpenCounted(GachaPop); }

void UIManager::x_gachapop() {
  // Items may have come in: the yard's item buttons show the new counts.
  if (aItemManager) scene().SendMessage(aItemManager, "SetItems");
  CloseCheckingMissions(GachaPop);
}

void UIManager::fr() { OpenCounted(Fr); }

void UIManager::x_fr() {
  if (aItemManager) scene().SendMessage(aItemManager, "SetItems");
  CloseCheckingMissions(Fr);
}

// Shows no backdrop and counts nothing; the panel is told its sort after it is shown.
void UIManager::conpop() {
  PlaySound("button");
  SetShown(ConPop, true);
  if (ConPop) scene().SendMessage(ConPop, "SetSort", {"gangwha_rate"});
}

void UIManager::expl(std::string key) {
  if (!explPop) return;
  PlaySound("button");
  SetShown(explPop, true);
  // The key is translated here, so the panel receives the finished text.
  scene().SendMessage(explPop, "SetText", {GameVar.Translate(key)});
}

void UIManager::x_ending() {
  SetShown(Ending, false);
  SaveGame();
}

void UIManager::notice_ok() {
  PlaySound("button");
  SetShown(NoticeObj, false);
}

void UIManager::PresentPop_ok() {
  PlaySound("button");
  SetShown(PresentPop, false);
}
