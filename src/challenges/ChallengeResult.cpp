/*
 * Turns an accepted outcome into the ending of a run. Start admits one outcome and launches Run, a
 * coroutine that freezes the ride and shows a panel. On success Run leaves waiting_ naming that
 * panel and finishes; the matching button method checks waiting_, settles the win and goes home
 * through Leave. On failure Run goes home by itself. Speed and power amounts stay pending in
 * GameVar between the panel and its button.
 */
#include "challenges/ChallengeResult.h"

#include "ads/AdsManager.h"
#include "challenges/PlaceSwitch.h"
#include "engine/AudioSource.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/GameManager.h"
#include "run/TouchManager.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/NumberText.h"

namespace {

bool IsChallenge(const std::string& place) {
  return place == "speed" || place == "power" || place == "race" || place == "pvp";
}

// The stage's record: the most seconds left at a rewarded arrival.
void Record(float& record, float secondsLeft) {
  // Rounding comes before the comparison so that stored and new values are both in hundredths:
  // with 12.34 stored, 12.338 left rounds to 12.34 and changes nothing. A stored 0 means no record
  // yet.
  const float t = PlaceSwitch::RoundSeconds(secondsLeft);
  if (record == 0 || t > record) record = t;
}

int* BestRank(int tier) {
  switch (tier) {
    case 1: return &GameVar.RACE_1_RANK;
    case 2: return &GameVar.RACE_2_RANK;
    case 3: return &GameVar.RACE_3_RANK;
    case 4: return &GameVar.RACE_4_RANK;
    case 5: return &GameVar.RACE_5_RANK;
    case 6: return &GameVar.RACE_6_RANK;
    default: return nullptr;
  }
}

// Entry k of a stage table, or `none` past its end.
template <class Table, class T>
T At(const Table& table, int k, T none) {
  return k >= 0 && k < static_cast<int>(table.size()) ? T(table[k]) : none;
}

}  // namespace

void ChallengeResult::NewRun() {
  inRun_ = true;
  started_ = false;
  waiting_ = Panel::None;
  // An earlier win's amounts never ride along into this run's payout.
  GameVar.temp_reward_exp = 0;
  GameVar.temp_reward_coin = 0;
}

bool ChallengeResult::Start(const std::string& re) {
  if (re != "success" && re != "time_out" && re != "giveup") return false;
  // Taps are locked in the countdown and after a result: no run is riding then.
  if (!inRun_ || started_ || GameVar.TOUCH_STOP || !IsChallenge(GameVar.place)) return false;
  // Set before the coroutine starts, so a second outcome arriving while Run is still waiting is
  // refused.
  started_ = true;
  hub_.StartCoroutine(Run(re));
  return true;
}

void ChallengeResult::StopPlaceMusic() {
  zb::SceneObject* cam = hub_.places().CameraOf(GameVar.place);
  if (auto* music = cam ? cam->GetComponent<zb::AudioSource>() : nullptr) music->setEnabled(false);
}

void ChallengeResult::RivalIdle() {
  if (!hub_.pvp_char) return;
  std::vector<zb::SceneObject*> todo{hub_.pvp_char};
  while (!todo.empty()) {
    zb::SceneObject* o = todo.back();
    todo.pop_back();
    o->callBound("IdleMan");
    for (const auto& ch : o->children()) todo.push_back(ch.get());
  }
}

void ChallengeResult::ShowPanel(const char* which) {
  for (const char* name : {"success", "win", "fail"}) {
    zb::SceneObject* panel = hub_.Result ? hub_.Result->child(name) : nullptr;
    // `which` is tested first because a string_view must not be built from nullptr; with nullptr
    // the three panels all end up hidden.
    zb::SetShown(panel, which && std::string_view(which) == name);
  }
}

void ChallengeResult::WritePanel(const char* panel, const char* text, const std::string& value) {
  zb::SceneObject* p = hub_.Result ? hub_.Result->child(panel) : nullptr;
  zb::SceneObject* o = p ? p->child(text) : nullptr;
  if (auto* label = o ? o->GetComponentInChildren<zb::Label>(true) : nullptr) label->SetText(value);
}

// `re` is taken by value and the place is copied because the coroutine goes on after its caller
// has returned, and the return home rewrites GameVar.place.
zb::Routine ChallengeResult::Run(std::string re) {
  TouchManager* touch = hub_.aTouchManager;
  const std::string place = GameVar.place;
  // The tick must stop here: CheckRecord and CheckRecordPower later read hub_.time_ as the seconds
  // left, and it would go on falling while the panel waits.
  hub_.CancelInvoke("time_somo");
  hub_.places().ShowGiveUp(false);
  GameVar.TOUCH_STOP = true;
  if (GameVar.SPRINT && touch) touch->force_stop_sprint();
  StopPlaceMusic();

  if (re == "success") {
    SoundManager::Play(hub_.scene(), "cheer");
    hub_.places().ShowGiveUp(false);
    if (place == "speed" || place == "power") {
      if (place == "speed") {
        const int k = GameVar.select_checklimit_index;
        // The factors 4 and 2 are the ones CheckPointPop shows on its rows: table entries of 10
        // experience and 50 gold become 40 and 100. Power pays its entries as they stand.
        GameVar.temp_reward_exp = At(GameVar.zur_exp_amount, k, 0.0f) * 4;
        GameVar.temp_reward_coin = BigAmount::parseOr(At(GameVar.zur_earn_amount, k, std::string()), 0) * 2;
      } else {
        const int k = GameVar.select_power_index;
        GameVar.temp_reward_exp = At(GameVar.reward_exp_power, k, 0.0f);
        GameVar.temp_reward_coin = BigAmount::parseOr(At(GameVar.reward_coin_power, k, std::string()), 0);
      }
      ShowPanel("success");
      WritePanel("success", "exp", GameVar.Translate("경험치:") + zb::GroupedDigits(GameVar.temp_reward_exp));
      WritePanel("success", "gold", GameVar.Translate("골드:") + GameVar.GetGoldText(GameVar.temp_reward_coin));
      WritePanel("success", "rank", "");
      waiting_ = Panel::Reward;
    } else if (place == "race") {
      ShowPanel("success");
      if (hub_.aGameManager) hub_.aGameManager->RacerIdle();
      co_await zb::Wait(0.2);
      WritePanel("success", "exp", "");
      WritePanel("success", "gold", "");
      WritePanel("success", "rank", zb::PlaceText(GameVar.race_rank, GameVar.lan, GameVar.Translate("등!")));
      // A lower rank is better: a best of 3 becomes 2 after a second place and stays 3 after a
      // fourth. The completion test below reads the best rank, so it must follow this update.
      if (int* best = BestRank(GameVar.race_sort); best && GameVar.race_rank < *best) *best = GameVar.race_rank;
      if (GameVar.race_sort == 6 && GameVar.RACE_6_RANK == 1) GameVar.GAME_COMPLETE = true;
      // Set only after the wait and the writes, so a button pressed earlier does nothing.
      waiting_ = Panel::Race;
    } else {
      GameVar.PVP_WIN_NUM += 1;
      ShowPanel("win");
      RivalIdle();
      co_await zb::Wait(0.2);
      WritePanel("win", "rubi", GameVar.Translate("루비:") + zb::GroupedDigits(GameVar.pvp_win_gem_reward) +
                                    GameVar.Translate("개"));
      waiting_ = Panel::Pvp;
    }
    zb::SetShown(hub_.Back_dark, true);
    if (touch) touch->WinMan();
    co_await zb::NextFrame();
    co_return;
  }

  SoundManager::Play(hub_.scene(), "fail");
  GameVar.temp_reward_exp = 0;
  GameVar.temp_reward_coin = 0;
  if (re == "giveup") {
    if (place == "race" && hub_.aGameManager) hub_.aGameManager->RacerIdle();
    if (place == "pvp") RivalIdle();
  }
  ShowPanel("fail");
  hub_.places().ShowGiveUp(false);
  zb::SetShown(hub_.Back_dark, true);
  if (touch) touch->SadMan();
  // waiting_ is not set on this path, so the buttons stay dead and Run itself has to bring the
  // hero home.
  co_await zb::Wait(3);
  if (touch) touch->Sad_Idle();
  hub_.Enter_Madang_Place();
  ShowPanel(nullptr);
  zb::SetShown(hub_.Back_dark, false);
}

// --- the panel's buttons

void ChallengeResult::Leave() {
  // Cleared first, so a second press finds no waiting panel and cannot pay twice.
  waiting_ = Panel::None;
  if (hub_.aTouchManager) hub_.aTouchManager->Win_Idle();
  hub_.Enter_Madang_Place();
  ShowPanel(nullptr);
  zb::SetShown(hub_.Back_dark, false);
}

// Scales the pending amounts in place, 40 experience tripled being 120, and leaves the paying to
// the return home. The win flag, record and next stage must be settled before Leave, because
// ReturnHome reads the flag and GameVar.place changes there.
void ChallengeResult::GetReward(int times) {
  if (waiting_ != Panel::Reward) return;
  GameVar.temp_reward_exp *= static_cast<float>(times);
  GameVar.temp_reward_coin = GameVar.temp_reward_coin * times;
  if (GameVar.place == "speed") {
    GameVar.WIN_SPEED_CHALLENGE = true;
    CheckRecord();
    hub_.places().CheckIsNextLevel();
  } else if (GameVar.place == "power") {
    CheckRecordPower();
    hub_.places().CheckIsNextPowerLevel();
  }
  Leave();
}

void ChallengeResult::RequestVideo(int reward) {
  const Panel wanted = reward == 8 ? Panel::Pvp : Panel::Reward;
  // waiting_ is left as it is, so the reward call after the video still finds its panel waiting.
  if (waiting_ != wanted || !hub_.aAdsManager) return;
  hub_.aAdsManager->RequestRewardedVideo(reward);
}

void ChallengeResult::RaceOver() {
  if (waiting_ != Panel::Race) return;
  Leave();
}

void ChallengeResult::GetRewardPvp(int times) {
  if (waiting_ != Panel::Pvp) return;
  const int rubies = GameVar.pvp_win_gem_reward * times;
  hub_.ShowMessage(1, GameVar.Translate("루비 ") + std::to_string(rubies) + GameVar.Translate("개 획득"));
  GameVar.AddGem(rubies);
  hub_.SetGem();
  Leave();
}

void ChallengeResult::CheckRecord() {
  const int k = GameVar.select_checklimit_index;
  if (k >= 0 && k < static_cast<int>(GameVar.speed_record.size())) Record(GameVar.speed_record[k], hub_.time_);
}

void ChallengeResult::CheckRecordPower() {
  const int k = GameVar.select_power_index;
  if (k >= 0 && k < static_cast<int>(GameVar.power_record.size())) Record(GameVar.power_record[k], hub_.time_);
}
