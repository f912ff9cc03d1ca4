/*
 * Turns a reward number into a shown video, then into a payout or the requester's fallback step,
 * and runs the timers that follow. A request stores the number in GameVar.ads_sort before a
 * service shows anything; for the second service it is copied to shownReward_, which its two
 * callbacks consume. GrantReward pays the number and writes a slot's seconds into GameVar, and
 * StartCount then drives TimerTick through a repeating operation found by name. Start looks up the
 * other screens before its coroutine resumes saved countdowns, because starting a count already
 * calls into them.
 */
#include "ads/AdsManager.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <utility>

#include "BuildSettings.h"
#include "ads/AdsPop.h"
#include "ads/VantaAdsReward.h"
#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/AdService.h"
#include "platform/RewardedVideoService.h"
#include "run/TouchManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(AdsManager);

namespace {

constexpr int kSlots = 5;

// Rewards paid by another screen: the operation of that screen's object.
struct ForeignGrant {
  // Matched against the number given to GrantReward.
  int reward;
  // A pointer to member rather than an object, because the table is constant while the screens are
  // only found at run time.
  zb::SceneObject* AdsManager::*receiver;  // nullptr: the hub's object
  const char* op;
  // An empty string means the operation is called with no arguments at all, not with one empty
  // argument.
  const char* argument;
};
// For example, reward 6 calls get_prrent_rubi with the string "3" on the hub's object, and reward
// 9 calls gacha_1_logic without arguments on aGachaBG.
constexpr std::array<ForeignGrant, 5> kForeignGrants = {{
    {5, &AdsManager::aEnv, "Chuchum_Cupon", ""},
    {6, nullptr, "get_prrent_rubi", "3"},
    {7, nullptr, "GetReward_3be", ""},
    {8, nullptr, "GetReward_3be_pvp", ""},
    {9, &AdsManager::aGachaBG, "gacha_1_logic", ""},
}};

// What the four popup slots say when their video has been watched.
constexpr std::array<const char*, 4> kSlotNews = {nullptr, "자동달리기 시작", "체력,회복력 X2",
                                                  "골드,경험치 획득량 X2"};

// Returns a reference, so assigning to the result or decrementing it changes GameVar itself. There
// is no range check: a number outside 1 to 4 lands on ads_5_time.
int& SlotTime(int slot) {
  switch (slot) {
    case 1: return GameVar.ads_1_time;
    case 2: return GameVar.ads_2_time;
    case 3: return GameVar.ads_3_time;
    case 4: return GameVar.ads_4_time;
    default: return GameVar.ads_5_time;
  }
}

// The result must match a name registered in ops(), such as "ads_timer_3". The same string starts,
// tests and cancels the repeat, so a name changed in one place only would break the countdown.
std::string TimerOp(int slot) { return "ads_timer_" + std::to_string(slot); }

void Log(const std::string& line) { std::cerr << "zurbike: ads: " << line << "\n"; }

// Runs `op` on every component of `object` that has it, active or not: a screen may be
// closed while the video that pays it plays.
bool CallOn(zb::SceneObject* object, const std::string& op, const std::vector<std::string>& args) {
  if (!object) return false;
  bool ran = false;
  // Index loop: the operation may add components to the object.
  for (std::size_t i = 0; i < object->components().size(); ++i) {
    zb::Component& c = *object->components()[i];
    // The call stands left of the ||, so a component that has the operation still runs it after an
    // earlier one has succeeded.
    if (zb::findOp(c.ops(), op)) ran = c.call(op, args) || ran;
  }
  return ran;
}

}  // namespace

const zb::FieldList& AdsManager::fields() const {
  static const zb::FieldList list = zb::FieldTable<AdsManager>()
                                        .addRef("aUIManager", &AdsManager::aUIManager)
                                        .addRef("aTouchManager", &AdsManager::aTouchManager)
                                        .addRef("aVantaAdsReward", &AdsManager::aVantaAdsReward)
                                        .addRef("amadang_place", &AdsManager::amadang_place)
                                        .addRef("aAdsPop", &AdsManager::aAdsPop)
                                        .addRef("aEnv", &AdsManager::aEnv)
                                        .addRef("aGachaBG", &AdsManager::aGachaBG)
                                        .add("interstitialID", &AdsManager::interstitialID)
                                        .add("videoID", &AdsManager::videoID)
                                        .add("bannerID", &AdsManager::bannerID)
                                        .add("min_1", &AdsManager::min_1)
                                        .add("sec_1", &AdsManager::sec_1)
                                        .list();
  return list;
}

const zb::OpList& AdsManager::ops() const {
  using Self = AdsManager;
  // The cast on RequestRewardedVideo picks the one-argument overload; without it the address of
  // the overloaded name would be ambiguous.
  static const zb::OpList list =
      zb::OpTable<Self>()
          .add("RequestRewardedVideo", static_cast<void (Self::*)(int)>(&Self::RequestRewardedVideo))
          .add("isIf_Orvo_movie", &Self::isIf_Orvo_movie)
          .add("Show_Orvo_movie", &Self::Show_Orvo_movie)
          .add("HandleUserEarnedReward", &Self::HandleUserEarnedReward)
          .add("HandleRewardedAdClosed", &Self::HandleRewardedAdClosed)
          .add("Show_Orvo_interstitial", &Self::Show_Orvo_interstitial)
          .add("CheckAdsCount_1", &Self::CheckAdsCount_1)
          .add("CheckAdsCount_2", &Self::CheckAdsCount_2)
          .add("CheckAdsCount_3", &Self::CheckAdsCount_3)
          .add("CheckAdsCount_4", &Self::CheckAdsCount_4)
          .add("CheckAdsCount_5", &Self::CheckAdsCount_5)
          .add("Start_Ads_1_Count", &Self::Start_Ads_1_Count)
          .add("Start_Ads_2_Count", &Self::Start_Ads_2_Count)
          .add("Start_Ads_3_Count", &Self::Start_Ads_3_Count)
          .add("Start_Ads_4_Count", &Self::Start_Ads_4_Count)
          .add("Start_Ads_5_Count", &Self::Start_Ads_5_Count)
          .add("ads_timer_1", &Self::ads_timer_1)
          .add("ads_timer_2", &Self::ads_timer_2)
          .add("ads_timer_3", &Self::ads_timer_3)
          .add("ads_timer_4", &Self::ads_timer_4)
          .add("ads_timer_5", &Self::ads_timer_5)
          .add("Get_time_1", &Self::Get_time_1)
          .add("Get_time_2", &Self::Get_time_2)
          .add("Get_time_3", &Self::Get_time_3)
          .add("Get_time_4", &Self::Get_time_4)
          .add("Get_time_5", &Self::Get_time_5)
          .list();
  return list;
}

// --- start-up

void AdsManager::Awake() {
  zb::Scene& s = scene();
  s.FindByTag(aTouchManager, "touch_manager");
  s.FindByTag(aUIManager, "ui_manager");
  // The callback captures nothing and only logs, so it does not matter whether this component
  // still exists when the answer comes.
  zb::rewardedVideoService().Initialize(build_settings::kAdsGameId, false,
                                        [](bool ok, const std::string& message) {
                                          Log(std::string(ok ? "primary ready: " : "primary failed: ") + message);
                                        });
}

void AdsManager::Start() {
  zb::Scene& s = scene();
  if (!aVantaAdsReward) aVantaAdsReward = s.FindObjectOfType<VantaAdsReward>(true);
  // Finds an object by the class name of one of its components, so this code needs no header for
  // that class. The result is null when the scene has none.
  auto objectOf = [&s](const char* className) -> zb::SceneObject* {
    zb::Component* c = zb::findFirstComponent(s, className);
    return c ? &c->gameObject() : nullptr;
  };
  if (!amadang_place) amadang_place = objectOf("madang_place");
  if (!aAdsPop) aAdsPop = s.FindObjectOfType<AdsPop>(true);
  if (!aEnv) aEnv = objectOf("Env");
  if (!aGachaBG) aGachaBG = objectOf("GachaBG");
  StartCoroutine(StartRoutine());
}

zb::Routine AdsManager::StartRoutine() {
  // An id already set through the fields wins over the build setting. Both must be filled before
  // Initialize, whose callback loads with them.
  if (interstitialID.empty()) interstitialID = build_settings::kAdsInterstitialUnit;
  if (videoID.empty()) videoID = build_settings::kAdsVideoUnit;
  // The callback uses this, so it is tied to alive_ in case the service answers after the
  // component is gone.
  zb::adService().Initialize(zb::whileAlive(alive_, [this] {
    zb::adService().LoadInterstitial(interstitialID);
    zb::adService().LoadRewarded(videoID);
  }));
  co_await zb::Wait(0.2f);
  // Resumes the seconds left from an earlier run; a slot at 0 or below is left alone.
  for (int slot = 1; slot <= kSlots; ++slot) CheckAdsCount(slot);
}

// --- requests and grants

void AdsManager::RequestRewardedVideo(int n) { RequestRewardedVideo(n, {}); }

// The number is set before the show call because Show_Orvo_movie reads it from GameVar.ads_sort.
// The fallback step is stored before the show call too, so a show that fails at once can still run
// it, and it replaces whatever step was there, even with an empty one. With no video ready,
// neither callback is run or kept and ads_sort stays as it was.
void AdsManager::RequestRewardedVideo(int n, const std::function<void()>& beforeShow,
                                      std::function<void()> withoutReward) {
  if (aVantaAdsReward && aVantaAdsReward->VANTA_ADS_POSSIBLE) {
    GameVar.ads_sort = n;
    if (beforeShow) beforeShow();
    withoutReward_ = std::move(withoutReward);
    aVantaAdsReward->ShowAd();
  } else if (isIf_Orvo_movie()) {
    GameVar.ads_sort = n;
    if (beforeShow) beforeShow();
    withoutReward_ = std::move(withoutReward);
    Show_Orvo_movie();
  } else if (aUIManager) {
    aUIManager->ShowMessage(2, GameVar.Translate("로딩중입니다"));
  }
}

void AdsManager::SayGood(const std::string& text) {
  if (aUIManager) aUIManager->ShowMessage(1, text);
}

void AdsManager::EndedWithoutReward() {
  // Cleared before the step runs; clearing it afterwards would wipe the number of a video the step
  // has just requested.
  GameVar.ads_sort = 0;
  // Taken out first: the step may ask for another video.
  if (auto step = std::exchange(withoutReward_, {})) step();
}

// Pays in one of three ways. Rewards 1 to 4 are popup slots: a message, a new time and a
// countdown. Reward 5 calls the Env object and starts the coupon wait. Higher numbers are looked
// up in kForeignGrants, where an unknown number matches nothing and pays nothing. The fallback
// step is dropped first, so a close event after the payout cannot run it.
void AdsManager::GrantReward(int n, Source source) {
  withoutReward_ = {};
  const bool primary = source == Source::Primary;
  // Without the primary service's component the waits fall back to 180, 300 and 1200 seconds,
  // which is 3, 5 and 20 minutes.
  const int rubiTime = aVantaAdsReward ? aVantaAdsReward->rubi_time : 180;
  const int adsTime = aVantaAdsReward ? aVantaAdsReward->ads_time : 300;
  const int cuponTime = aVantaAdsReward ? aVantaAdsReward->cupon_time : 1200;
  Log("grant " + std::to_string(n) + (primary ? " (primary)" : " (secondary)"));
  if (n >= 1 && n <= 4) {
    // Counts the videos of the four popup slots only; rewards from 5 up do not add to it.
    ++GameVar.ADS_SEE_NUM;
    if (n == 1) {
      // Drawn once and kept, so the amount added and the amount in the message agree.
      int rubies = zb::rng().range(20, 70);
      GameVar.AddGem(rubies);
      if (aUIManager) {
        aUIManager->SetGem();
        aUIManager->RubyBurst();
      }
      SayGood(GameVar.Translate("루비 ") + std::to_string(rubies) + GameVar.Translate("개 획득"));
    } else {
      // Here n is 2 to 4, so the index is 1 to 3 and the null entry of slot 1, which builds its
      // own text above, is never passed on.
      SayGood(GameVar.Translate(kSlotNews[n - 1]));
    }
    // Only the ruby slot depends on the service: reward 1 waits rubiTime after a primary video but
    // adsTime after a secondary one. The time must be written before CheckAdsCount, which starts
    // nothing at 0.
    SlotTime(n) = n == 1 && primary ? rubiTime : adsTime;
    if (n == 3 && aVantaAdsReward) aVantaAdsReward->Refresh_Ads_3();
    if (n == 4 && aVantaAdsReward) aVantaAdsReward->Refresh_Ads_4();
    CheckAdsCount(n);
  } else if (n == 5) {
    CallOn(aEnv, "Chuchum_Cupon", {});
    // After either service: a free draw at every reopening would undo the lottery's wait.
    GameVar.ads_5_time = cuponTime;
    CheckAdsCount(5);
  } else {
    for (const ForeignGrant& g : kForeignGrants) {
      if (g.reward != n) continue;
      // A null receiver in the table selects the object that carries the UIManager; otherwise the
      // member pointer is read on this component. Either may be null, which CallOn reports as
      // false.
      zb::SceneObject* target = g.receiver ? this->*g.receiver
                                           : (aUIManager ? &aUIManager->gameObject() : nullptr);
      std::vector<std::string> args;
      if (*g.argument) args.emplace_back(g.argument);
      if (!CallOn(target, g.op, args)) Log(std::string("no receiver for ") + g.op);
    }
  }
  GameVar.ads_sort = 0;
}

// --- the second service

bool AdsManager::isIf_Orvo_movie() const { return zb::adService().IsRewardedLoaded(); }

void AdsManager::Show_Orvo_movie() {
  // Leaves shownReward_ untouched when nothing is loaded, so no payout is recorded for a video
  // that was not shown.
  if (!isIf_Orvo_movie()) return;
  // The video keeps its own copy, so a later change of ads_sort cannot alter what it pays.
  shownReward_ = GameVar.ads_sort;
  zb::adService().ShowRewarded(zb::whileAlive(alive_, [this] { HandleUserEarnedReward(); }),
                               zb::whileAlive(alive_, [this] { HandleRewardedAdClosed(); }));
}

void AdsManager::HandleUserEarnedReward() {
  zb::adService().LoadRewarded(videoID);
  int reward = shownReward_;
  // Zeroed before the payout, so a repeated event finds 0 and pays nothing. The close event then
  // finds 0 as well and does not run the fallback step.
  shownReward_ = 0;
  if (reward != 0) GrantReward(reward, Source::Secondary);
}

void AdsManager::HandleRewardedAdClosed() {
  // Read before the reset below, since it decides whether the video ended unpaid. After reward 3
  // has been earned this is false and closing only loads the next video.
  const bool owed = shownReward_ != 0;
  shownReward_ = 0;  // closed without the earned event: nothing is owed any more
  // Loading comes before the fallback step because that step may request another video.
  zb::adService().LoadRewarded(videoID);
  if (owed) EndedWithoutReward();
}

void AdsManager::Show_Orvo_interstitial() {
  zb::AdService& ads = zb::adService();
  if (!ads.IsInterstitialLoaded()) return;
  ads.ShowInterstitial();
  ads.LoadInterstitial(interstitialID);
}

// --- slot countdowns

void AdsManager::CheckAdsCount(int slot) {
  if (SlotTime(slot) > 0) StartCount(slot);
}

void AdsManager::StartCount(int slot) {
  // A second repeat would take two seconds off per second. When a slot is granted again during its
  // count, the running repeat simply carries on from the new time.
  if (IsInvoking(TimerOp(slot))) return;
  if (slot == 2) {
    // Reached after a grant and on resuming a saved time, so automatic riding comes back after a
    // restart as well.
    if (aTouchManager) aTouchManager->Auto_Logic();
    CallOn(amadang_place, "CheckHaveAuto", {});
  }
  // Slot 5 has no button in the popup; its time is shown by the Env object.
  if (slot <= 4 && aAdsPop) aAdsPop->Paint(slot, true);
  ShowRemaining(slot);  // the new time at once, not a second later
  InvokeRepeating(TimerOp(slot), 1, 1);
}

// Only the seconds are padded to two digits. Minutes are not split into hours, so 3660 seconds,
// passed as 61 and 0, read "61 : 00".
std::string AdsManager::CountdownText(int minutes, int seconds) {
  if (minutes == 0 && seconds == 0) return "";
  return std::to_string(minutes) + (seconds < 10 ? " : 0" : " : ") + std::to_string(seconds);
}

void AdsManager::ShowSlotTime(int slot, int minutes, int seconds) {
  if (slot <= 4) {
    // A closed popup is skipped without loss, because AdsPop::OnEnable writes all four times
    // afresh when it opens.
    if (aAdsPop && aAdsPop->gameObject().activeInHierarchy()) aAdsPop->SetTimer(slot, minutes, seconds);
  } else if (aEnv && aEnv->activeInHierarchy()) {
    // Operations called by name take their arguments as strings, hence the conversion.
    CallOn(aEnv, "SetTimer_5", {std::to_string(minutes), std::to_string(seconds)});
  }
}

void AdsManager::ShowRemaining(int slot) {
  // Clamped because a negative time would give a negative remainder and show as a broken clock
  // instead of 0 : 0.
  int time = std::max(SlotTime(slot), 0);
  ShowSlotTime(slot, time / 60, time % 60);
}

// Takes one second off the saved time and ends the slot when none is left. From 61 it goes to 60
// and shows 1 and 0; from 1 it goes to 0, undoes the slot's effect, restores the button colour and
// stops the repeat.
void AdsManager::TimerTick(int slot) {
  int& time = SlotTime(slot);
  --time;
  // These two fields are shared by the five slots, so they hold the time of whichever slot ticked
  // last.
  min_1 = time / 60;
  sec_1 = time % 60;
  if (time > 0) {
    ShowSlotTime(slot, min_1, sec_1);
    return;
  }
  ShowSlotTime(slot, 0, 0);
  // Slot 1 has no case because its rubies were paid at the grant and nothing lasting has to be
  // ended.
  switch (slot) {
    case 2:
      if (aTouchManager) aTouchManager->Stop_Auto_Logic();
      CallOn(amadang_place, "CheckHaveAuto", {});
      break;
    case 3:
      if (aVantaAdsReward) aVantaAdsReward->Refresh_Ads_3();
      break;
    case 4:
      if (aVantaAdsReward) aVantaAdsReward->Refresh_Ads_4();
      break;
    case 5:
      GameVar.CUPON_AVAIL = true;
      break;
  }
  if (slot <= 4 && aAdsPop) aAdsPop->Paint(slot, false);
  // Without this the tick would run on below 0, and StartCount would refuse the slot's next count
  // as already running.
  CancelInvoke(TimerOp(slot));
}

void AdsManager::CheckAdsCount_1() { CheckAdsCount(1); }
void AdsManager::CheckAdsCount_2() { CheckAdsCount(2); }
void AdsManager::CheckAdsCount_3() { CheckAdsCount(3); }
void AdsManager::CheckAdsCount_4() { CheckAdsCount(4); }
void AdsManager::CheckAdsCount_5() { CheckAdsCount(5); }
void AdsManager::Start_Ads_1_Count() { StartCount(1); }
void AdsManager::Start_Ads_2_Count() { StartCount(2); }
void AdsManager::Start_Ads_3_Count() { StartCount(3); }
void AdsManager::Start_Ads_4_Count() { StartCount(4); }
void AdsManager::Start_Ads_5_Count() { StartCount(5); }
// These are the operations whose names TimerOp builds, so they are run by the repeat rather than
// called directly here.
void AdsManager::ads_timer_1() { TimerTick(1); }
void AdsManager::ads_timer_2() { TimerTick(2); }
void AdsManager::ads_timer_3() { TimerTick(3); }
void AdsManager::ads_timer_4() { TimerTick(4); }
void AdsManager::ads_timer_5() { TimerTick(5); }

void AdsManager::Get_time_1() { ShowRemaining(1); }
void AdsManager::Get_time_2() { ShowRemaining(2); }
void AdsManager::Get_time_3() { ShowRemaining(3); }
void AdsManager::Get_time_4() { ShowRemaining(4); }
void AdsManager::Get_time_5() { ShowRemaining(5); }
