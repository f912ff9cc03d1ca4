// The hub itself: its names, start-up, the HUD's amounts, captions and messages, the race
// track's dressing, the PvP wait and the floating gift's operations.
#include "shell/UIManager.h"

#include <algorithm>
#include <iostream>

#include "BuildSettings.h"
#include "ads/AdsManager.h"
#include "challenges/PvpCoolDown.h"
#include "challenges/RaceDressing.h"
#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/PrefsStore.h"
#include "run/Deokki.h"
#include "run/GameManager.h"
#include "run/TouchManager.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"
#include "state/NumberText.h"

ZB_REGISTER_COMPONENT(UIManager);

using zb::SetLabelText;
using zb::SetShown;

// The list is built once, on the first call, and the same object is returned from then on. A new
// member that the scene file must set needs its own entry here, under the name the file uses.
const zb::FieldList& UIManager::fields() const {
  static const zb::FieldList list = [] {
    zb::FieldList l =
      zb::FieldTable<UIManager>()
          .addRef("aTouchManager", &UIManager::aTouchManager)
          .addRef("aGameManager", &UIManager::aGameManager)
          .addRef("aUIManager", &UIManager::aUIManager)
          .addRef("aAdsManager", &UIManager::aAdsManager)
          .addRef("aDeokki", &UIManager::aDeokki)
          .addRef("aItemManager", &UIManager::aItemManager)
          .addRef("amissionpop", &UIManager::amissionpop)
          .addRef("Back", &UIManager::Back)
          .addRef("Back_dark", &UIManager::Back_dark)
          .addRef("InfoPop", &UIManager::InfoPop)
          .addRef("UpgradePop", &UIManager::UpgradePop)
          .addRef("TekbePop", &UIManager::TekbePop)
          .addRef("TekbaePop", &UIManager::TekbaePop)
          .addRef("ItemPop", &UIManager::ItemPop)
          .addRef("SpeedFightPop", &UIManager::SpeedFightPop)
          .addRef("PowerRacePop", &UIManager::PowerRacePop)
          .addRef("RacePop", &UIManager::RacePop)
          .addRef("ConPop", &UIManager::ConPop)
          .addRef("explPop", &UIManager::explPop)
          .addRef("PvpPop", &UIManager::PvpPop)
          .addRef("Env", &UIManager::Env)
          .addRef("ChulCheck", &UIManager::ChulCheck)
          .addRef("AdsPop", &UIManager::AdsPop)
          .addRef("MissionPop", &UIManager::MissionPop)
          .addRef("GachaPop", &UIManager::GachaPop)
          .addRef("Fr", &UIManager::Fr)
          .addRef("MessageObj", &UIManager::MessageObj)
          .addRef("NoticeObj", &UIManager::NoticeObj)
          .addRef("PresentPop", &UIManager::PresentPop)
          .addRef("Ending", &UIManager::Ending)
          .addRef("Present", &UIManager::Present)
          .addRef("Present_Con", &UIManager::Present_Con)
          .addRef("ruby_burst_t", &UIManager::ruby_burst_t)
          .addRef("notice", &UIManager::notice)
          .addRef("TalkBox", &UIManager::TalkBox)
          .addRef("Canvas_obj", &UIManager::Canvas_obj)
          .addRef("TutoObj", &UIManager::TutoObj)
          .addRef("race_ui_obj", &UIManager::race_ui_obj)
          .addRef("pvp_ui_obj", &UIManager::pvp_ui_obj)
          .addRef("speed_ui_obj", &UIManager::speed_ui_obj)
          .addRef("Notice", &UIManager::Notice)
          .addRef("bg", &UIManager::bg)
          .addRef("bg_1", &UIManager::bg_1)
          .addRef("bg_2", &UIManager::bg_2)
          .addRef("sky", &UIManager::sky)
          .addRef("universe", &UIManager::universe)
          .add("collections", &UIManager::collections)
          .addRef("pvp_char", &UIManager::pvp_char)
          .addRef("apvp_deoki", &UIManager::apvp_deoki)
          .add("set_time", &UIManager::set_time)
          .addRef("pvp_timer_txt", &UIManager::pvp_timer_txt)
          .add("min", &UIManager::min)
          .add("sec", &UIManager::sec)
          .addRef("coin_txt", &UIManager::coin_txt)
          .addRef("gem_txt", &UIManager::gem_txt)
          .addRef("ui_1_txt", &UIManager::ui_1_txt)
          .addRef("ui_2_txt", &UIManager::ui_2_txt)
          .addRef("ui_3_txt", &UIManager::ui_3_txt)
          .addRef("ui_4_txt", &UIManager::ui_4_txt)
          .addRef("ui_5_txt", &UIManager::ui_5_txt)
          .addRef("ui_6_txt", &UIManager::ui_6_txt)
          .addRef("ui_7_txt", &UIManager::ui_7_txt)
          .addRef("ui_8_txt", &UIManager::ui_8_txt)
          .addRef("ui_10_txt", &UIManager::ui_10_txt)
          .addRef("ui_11_txt", &UIManager::ui_11_txt)
          .addRef("ui_12_txt", &UIManager::ui_12_txt)
          .addRef("ui_13_txt", &UIManager::ui_13_txt)
          .addRef("ui_14_txt", &UIManager::ui_14_txt)
          .addRef("ui_15_txt", &UIManager::ui_15_txt)
          .addRef("ui_16_txt", &UIManager::ui_16_txt)
          .addRef("ui_17_txt", &UIManager::ui_17_txt)
          .addRef("mart_txt", &UIManager::mart_txt)
          .addRef("fever_txt", &UIManager::fever_txt)
          .addRef("fever_tap_txt", &UIManager::fever_tap_txt)
          .addRef("ready_txt", &UIManager::ready_txt)
          .addRef("go_txt", &UIManager::go_txt)
          .add("review_url", &UIManager::review_url)
          .add("other_url", &UIManager::other_url)
          .add("utube_url", &UIManager::utube_url)
          .add("leaderboard_id", &UIManager::leaderboard_id)
          .add("interstitia_num", &UIManager::interstitia_num)
          .add("s_t_index", &UIManager::s_t_index)
          .add("present_reward", &UIManager::present_reward)
          .list();
    // The places keep their own table in placeFields(); it is copied in after the hub's entries,
    // so a caller sees one flat list and need not know that there are two sources.
    const zb::FieldList places = placeFields();
    l.insert(l.end(), places.begin(), places.end());
    return l;
  }();
  return list;
}

// Callers by name go by the string, not by the C++ method beside it. The compiler checks the
// method but not the string, so a changed string breaks its callers only at run time.
const zb::OpList& UIManager::ops() const {
  static const zb::OpList list = [] {
    zb::OpList l = zb::OpTable<UIManager>()
                                     .add("ShowMessage", &UIManager::ShowMessage)
                                     .add("SetCoin", &UIManager::SetCoin)
                                     .add("SetGem", &UIManager::SetGem)
                                     .add("CheckRewardMission", &UIManager::CheckRewardMission)
                                     .add("isPopup", &UIManager::isPopup)
                                     .add("SetTranslate_UI", &UIManager::SetTranslate_UI)
                                     .add("TutoLogic", &UIManager::TutoLogic)
                                     .add("HideTuto", &UIManager::HideTuto)
                                     .add("Start_Talk_Next", &UIManager::Start_Talk_Next)
                                     .add("SetRaceBG", &UIManager::SetRaceBG)
                                     .add("StartPvpCount", &UIManager::StartPvpCount)
                                     .add("pvp_timer", &UIManager::pvp_timer)
                                     .add("CheckEnding", &UIManager::CheckEnding)
                                     .add("info", &UIManager::info)
                                     .add("x_info", &UIManager::x_info)
                                     .add("upgrade", &UIManager::upgrade)
                                     .add("x_upgrade", &UIManager::x_upgrade)
                                     .add("tekbepop", &UIManager::tekbepop)
                                     .add("x_tekbepop", &UIManager::x_tekbepop)
                                     .add("tekbaepop", &UIManager::tekbaepop)
                                     .add("x_tekbaepop", &UIManager::x_tekbaepop)
                                     .add("itempop", &UIManager::itempop)
                                     .add("x_itempop", &UIManager::x_itempop)
                                     .add("speedpop", &UIManager::speedpop)
                                     .add("x_speedpop", &UIManager::x_speedpop)
                                     .add("powerpop", &UIManager::powerpop)
                                     .add("x_powerpop", &UIManager::x_powerpop)
                                     .add("racepop", &UIManager::racepop)
                                     .add("x_racepop", &UIManager::x_racepop)
                                     .add("pvppop", &UIManager::pvppop)
                                     .add("x_pvppop", &UIManager::x_pvppop)
                                     .add("env", &UIManager::env)
                                     .add("x_env", &UIManager::x_env)
                                     .add("chulcheck", &UIManager::chulcheck)
                                     .add("x_chulcheck", &UIManager::x_chulcheck)
                                     .add("adspop", &UIManager::adspop)
                                     .add("x_adspop", &UIManager::x_adspop)
                                     .add("missionpop", &UIManager::missionpop)
                                     .add("x_missionpop", &UIManager::x_missionpop)
                                     .add("gachapop", &UIManager::gachapop)
                                     .add("x_gachapop", &UIManager::x_gachapop)
                                     .add("fr", &UIManager::fr)
                                     .add("x_fr", &UIManager::x_fr)
                                     .add("conpop", &UIManager::conpop)
                                     .add("expl", &UIManager::expl)
                                     .add("x_ending", &UIManager::x_ending)
                                     .add("notice_ok", &UIManager::notice_ok)
                                     .add("PresentPop_ok", &UIManager::PresentPop_ok)
                                     .add("Present_Invoke", &UIManager::Present_Invoke)
                                     .add("present", &UIManager::present)
                                     .add("Click_Present", &UIManager::Click_Present)
                                     .add("Present_get_1", &UIManager::Present_get_1)
                                     .add("Present_get_3", &UIManager::Present_get_3)
                                     .add("get_prrent_rubi", &UIManager::get_prrent_rubi)
                                     .add("shhhhhh", &UIManager::shhhhhh)
                                     .add("Present_Invoke_Cancel", &UIManager::Present_Invoke_Cancel)
                                     .add("earn", &UIManager::earn)
                                     .add("RubyBurst", &UIManager::RubyBurst)
                                     .add("review", &UIManager::review)
                                     .add("other", &UIManager::other)
                                     .add("utube", &UIManager::utube)
                                     .add("share", &UIManager::share)
                                     .add("button_rank", &UIManager::button_rank)
                                     .add("Report", &UIManager::Report)
                                     .add("login_game", &UIManager::login_game)
                                     .add("login_rank", &UIManager::login_rank)
                                     .list();
    const zb::OpList places = placeOps();
    // The append happens inside the initialiser, so no caller can see a list that lacks the
    // places' operations.
    l.insert(l.end(), places.begin(), places.end());
    return l;
  }();
  return list;
}

// The references are settled before the timers, the message and the opening talk are started. The
// amounts and the counting flags are read from GameVar, so the saved game has to be loaded before
// this runs.
void UIManager::Start() {
  SetTranslate_UI();
  // The build's values fill only settings that are empty, so a page or leaderboard named in the
  // scene file wins. When the build's value is empty too, the setting stays empty.
  if (review_url.empty()) review_url = build_settings::kLinkReview;
  if (other_url.empty()) other_url = build_settings::kLinkMoreGames;
  if (utube_url.empty()) utube_url = build_settings::kLinkChannel;
  if (leaderboard_id.empty()) leaderboard_id = build_settings::kLeaderboardId;

  zb::Scene& s = scene();
  s.FindByTag(aTouchManager, "touch_manager");
  s.FindByTag(aGameManager, "gamemanager");
  s.FindByTag(aUIManager, "ui_manager");
  s.FindByTag(aDeokki, "deokki");
  // The item and ads managers are searched for only while unset, so one that the scene already
  // names is kept.
  if (!aItemManager) aItemManager = s.FindWithTag("item_manager");
  if (!aAdsManager) aAdsManager = s.FindObjectOfType<AdsManager>(true);
  // Here the child wins: a child called "Back" or "Back_dark" replaces whatever the scene named,
  // and without such a child the earlier reference stays.
  if (auto* b = gameObject().child("Back")) Back = b;
  if (auto* b = gameObject().child("Back_dark")) Back_dark = b;

  SetCoin();
  SetGem();
  // The counting flags live in GameVar and not in this component, so a wait begun under an earlier
  // hub is still marked as running. The repeating timer belongs to the hub, so a new hub has to
  // start it again.
  if (GameVar.PVP_COUNING) StartPvpCount();
  if (GameVar.SPEED_COUNING) StartSpeedCount();
  // The saved game was loaded, but nothing of this session reaches the disk: say so once.
  if (zb::Preferences().cannotSave()) ShowMessage(2, GameVar.Translate("저장할 수 없습니다"));

  // Only the talk depends on the flag; Present_Invoke below runs whether or not the talk was
  // started.
  if (!GameVar.GAME_FIRST_NOTICE) StartTalk();
  Present_Invoke();
}

// --- amounts and messages

void UIManager::SetCoin() {
  // Zero is written by the number's own toString, and only a nonzero amount goes through
  // GetGoldText. This writes the label once and does not follow COIN, so it has to be called again
  // after the amount changes.
  SetLabelText(coin_txt, GameVar.COIN.isZero() ? GameVar.COIN.toString()
                                               : GameVar.GetGoldText(GameVar.COIN));
}

void UIManager::SetGem() { SetLabelText(gem_txt, zb::GroupedDigits(GameVar.GEM)); }

void UIManager::ShowMessage(int s, std::string m) {
  if (s == 2)
    PlaySound("alam");
  else if (s == 1)
    PlaySound("checkpoint");
  // The sound has been asked for by now, so a scene without a message object still gives the
  // audible half of the message.
  if (!MessageObj) return;
  // Off and on again, so its show-and-hide cycle restarts under the new text.
  MessageObj->SetActive(false);
  MessageObj->SetActive(true);
  // The text is sent after the object is switched on because an inactive object takes no messages;
  // sent before, it would be lost and the old line would show.
  scene().SendMessage(MessageObj, "SetText", {m});
}

void UIManager::CheckRewardMission() {
  // Asked directly: a popup never opened is inactive and takes no messages.
  std::string claimable;
  // Stays false when there is no mission popup or none of its components has the operation, which
  // hides the notice below. If several components have it, the last one's answer counts.
  bool ok = false;
  if (amissionpop)
    for (const auto& c : amissionpop->components())
      if (zb::findOp(c->ops(), "isis")) ok = c->call("isis", {}, &claimable);
  // The operation's result comes back as text, so it is compared with "true". The call must also
  // have succeeded: a failed call hides the notice, whatever claimable holds.
  SetShown(notice, ok && claimable == "true");
}

// Looks at UpgradePop and Env only. With any other popup open and these two closed the answer is
// false, so this does not tell whether the screen is free of popups.
bool UIManager::isPopup() const {
  return (UpgradePop && UpgradePop->activeSelf()) || (Env && Env->activeSelf());
}

void UIManager::SetTranslate_UI() {
  // Each label is paired with its Korean caption, which is also the key given to Translate. The
  // numbering has no ui_9, and the class declares no such label either.
  const std::pair<zb::Label*, const char*> captions[] = {
      {ui_1_txt, "속도전"},   {ui_2_txt, "파워전"},      {ui_3_txt, "대회"},
      {ui_4_txt, "PvP"},      {ui_5_txt, "내정보"},      {ui_6_txt, "강화"},
      {ui_7_txt, "파츠"},     {ui_8_txt, "아이템"},      {ui_10_txt, "뽑기"},
      {ui_11_txt, "광고"},    {ui_12_txt, "출석"},       {ui_13_txt, "업적"},
      {ui_14_txt, "설정"},    {ui_15_txt, "자동"},       {ui_16_txt, "파츠강화랭킹"},
      {ui_17_txt, "친구"},    {mart_txt, "덕봉식당"},    {fever_txt, "골드피버"},
      {fever_tap_txt, "터치!"}, {ready_txt, "준비"},       {go_txt, "출발!"},
  };
  // The text comes from the key each time and not from what the label shows now, so this can run
  // again after GameVar.lan changes without translating a translation.
  for (const auto& [label, key] : captions) SetLabelText(label, GameVar.Translate(key));
  // The ads popup carries its button's caption as its title.
  if (zb::SceneObject* title = AdsPop ? AdsPop->child("title_txt") : nullptr) {
    // A caption's line break fits a button; the wide title ribbon takes it on one line.
    std::string text = GameVar.Translate("광고");
    // Works on a copy: a caption "A\nB" becomes "A B" for the title, while the button label
    // written in the loop above keeps its line break.
    std::replace(text.begin(), text.end(), '\n', ' ');
    SetLabelText(title->GetComponent<zb::Label>(), text);
  }
  // Each place HUD's give-up button.
  for (zb::SceneObject* place : {race_ui_obj, pvp_ui_obj, speed_ui_obj}) {
    // The path runs from the place's HUD through its left buttons to the text of button 4. A place
    // that is unset, or a HUD without that path, is passed over and the remaining places are still
    // done.
    zb::SceneObject* txt = place ? place->Find("left_btn/4/txt") : nullptr;
    if (auto* label = txt ? txt->GetComponent<zb::Label>() : nullptr)
      label->text = GameVar.Translate("포기");
  }
}

// --- the tutorial pointer

void UIManager::TutoLogic() {
  // The wait belongs to the yard: leaving it before the pointer shows ends the wait.
  if (GameVar.ZUR_SPEED_LV < GameVar.TUTO_LIMIT && madang_obj && madang_obj->activeInHierarchy())
    scene().SendMessage(madang_obj, "ShowTutoLater");
}

void UIManager::HideTuto() { SetShown(TutoObj, false); }

// --- the race track and the PvP wait

void UIManager::SetRaceBG(int order) {
  // The pieces are handed over by position, the three bg strips first, then sky and universe, so
  // their order here must match what DressRaceTrack expects.
  DressRaceTrack({bg, bg_1, bg_2, sky, universe}, collections, order);
}

void UIManager::WritePvpTime() {
  // Shared by the start of the wait and by each tick, so both write the time in the same form and
  // pass the same min and sec.
  SetLabelText(pvp_timer_txt, pvpcool::Text(GameVar.pvp_time, min, sec));
}

void UIManager::StartPvpCount() {
  // Start and callers by name can both get here. A second call while the timer runs changes
  // nothing, so the count neither starts over nor gets a second timer that would make it run twice
  // as fast.
  if (IsInvoking("pvp_timer")) return;
  // The seconds left and the full length both go in, and the result becomes the count. It is
  // stored before the label is written and before the first tick, since both read
  // GameVar.pvp_time.
  GameVar.pvp_time = pvpcool::StartingSeconds(GameVar.pvp_time, set_time);
  GameVar.PVP_COUNING = true;
  // The first tick comes after one second, then one each second. A count of 300 is 299 after the
  // first tick and reaches 0 on the 300th, five minutes after the start.
  InvokeRepeating("pvp_timer", 1, 1);
  // Written at once, because the first tick is a second away and the label would otherwise keep
  // its old text until then.
  WritePvpTime();
}

// One second of the wait. It counts ticks and reads no clock, so the count stands still while the
// timer is not running.
void UIManager::pvp_timer() {
  GameVar.pvp_time -= 1;
  WritePvpTime();
  // Zero and anything below it end the wait, so a count that was already 0 when the timer started
  // ends on the first tick, at -1, and does not run on into negative numbers.
  if (GameVar.pvp_time > 0) return;
  GameVar.PVP_COUNING = false;
  // The count goes back to the full length, so the next StartPvpCount reads set_time here and not
  // the 0 that ended this wait.
  GameVar.pvp_time = set_time;
  // Clears the final time that WritePvpTime has just written above; an empty label means that no
  // wait is running.
  SetLabelText(pvp_timer_txt, "");
  // Needed for two reasons: the refilled count would otherwise start running down again with the
  // next tick, and StartPvpCount returns early for as long as this timer is scheduled.
  CancelInvoke("pvp_timer");
}

// --- the hub's own sounds and saves

void UIManager::PlaySound(const char* name) {
  SoundManager::Play(scene(), name);
}

void UIManager::SaveGame() { GameVar.Save(); }

// --- the floating gift

void UIManager::Present_Invoke() { gift_.Invoke(*this); }
// The gift's methods stay on the hub because buttons and timers reach them by operation name. Each
// hands the hub itself to gift_, which works on the hub's objects and settings.
void UIManager::present() { gift_.Appear(*this); }
void UIManager::Click_Present() { gift_.Click(*this); }
// Pays straight away with a factor argument of 1, through the same method that other callers use
// by name.
void UIManager::Present_get_1() { get_prrent_rubi(1); }
// Nothing is paid here: this only asks for the video, and the payment is a separate call to make
// once the video has been dealt with.
void UIManager::Present_get_3() { gift_.AskForVideo(*this); }
void UIManager::get_prrent_rubi(int ii) { gift_.Pay(*this, ii); }
void UIManager::shhhhhh() { gift_.Hide(*this); }
void UIManager::Present_Invoke_Cancel() { gift_.Cancel(*this); }

// Plays the button sound and nothing else; no amount changes here, despite the name.
void UIManager::earn() { PlaySound("button"); }

void UIManager::RubyBurst() {
  std::string error;
  // Without an anchor nothing is tried and nothing is logged. With one, a failed Instantiate is
  // only reported on the error stream, so a missing burst never stops the ruby win that asked for
  // it.
  if (ruby_burst_t && !scene().Instantiate("ruby_burst", ruby_burst_t, &error))
    std::cerr << "zurbike: hud: " << error << "\n";
}
