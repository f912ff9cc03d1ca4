/*
 * Moves the hero between the yard and the challenge places and runs the ride in between: HUD, time
 * limit, distance steps, stage ladders and cool-down. Enter swaps the scene objects and readies
 * the run; Step and, where there is a limit, TimeTick then compete to reach the hub's SpeedResult
 * first; ReturnHome undoes the swap. GameVar.place steers most of this, so Enter sets it early and
 * ReturnHome copies it before ShowHome resets it. The two timers are repeating invokes on the hub,
 * started and cancelled by name.
 */
#include "challenges/PlaceSwitch.h"

#include <cmath>

#include "challenges/ChallengeResult.h"
#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/TouchManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/NumberText.h"

namespace {

zb::Label* ProgressLabel(const UIManager& hub, const std::string& place) {
  if (place == "race") return hub.distance_race_txt;
  if (place == "pvp") return hub.distance_pvp_txt;
  return hub.distance_txt;
}

// The cool-down's seconds on the speed button; its badge shows only while they count.
void WriteCoolDown(zb::Label* label, const std::string& text) {
  if (!label) return;
  label->SetText(text);
  label->gameObject().SetActive(!text.empty());
}

// The yard's music rests while a place plays its own (its camera starts it).
void YardMusic(const UIManager& hub, bool on) {
  zb::AudioSource* src = hub.aTouchManager ? hub.aTouchManager->bg_madang_audio : nullptr;
  if (!src) return;
  if (!on)
    src->Stop();
  else if (!src->isPlaying())
    src->Play();
}

}  // namespace

// --- entry and return

void PlaceSwitch::Enter(const std::string& place, int order) {
  if (place != "speed" && place != "power" && place != "race" && place != "pvp") return;
  // Stored before Setting runs, which picks the race distance by it.
  if (place == "race") GameVar.race_sort = order;
  GameVar.place = place;
  hub_.results().NewRun();
  zb::SetShown(hub_.madang_obj, false);
  if (place == "speed") {
    zb::SetShown(hub_.speed_obj, true);
  } else if (place == "power") {
    zb::SetShown(hub_.power_obj, true);
    zb::SetShown(hub_.power_stuff_obj, true);
  } else {
    zb::SetShown(hub_.race_obj, true);
    // PvP rides on the race track and takes dressing 1.
    CallHub("SetRaceBG", place == "race" ? std::to_string(order) : "1");
  }
  YardMusic(hub_, false);
  zb::SetShown(CameraOf(place), true);
  zb::SetShown(hub_.madang_cam_obj, false);
  zb::SetShown(hub_.cy_cup_obj, false);
  zb::SetShown(hub_.madang_near_obj, false);
  zb::SetShown(hub_.madang_ui_obj, false);
  zb::SceneObject* hud = place == "race" ? hub_.race_ui_obj : place == "pvp" ? hub_.pvp_ui_obj : hub_.speed_ui_obj;
  zb::SetShown(hud, true);
  ShowGiveUp(false);
  if (place == "race") {
    const auto stages = hub_.racer_stages();
    // Tiers count from 1 and the list from 0: order 3 shows stages[2] and hides the others.
    for (std::size_t i = 0; i < stages.size(); ++i) zb::SetShown(stages[i], static_cast<int>(i) + 1 == order);
  }
  if (place == "pvp") zb::SetShown(hub_.pvp_char, true);
  Setting(place);
  // Comes last because the Notice starts the countdown: place, target and HUD have to be ready by
  // then.
  zb::SetShown(hub_.Notice, true);
}

void PlaceSwitch::ShowHome() {
  GameVar.place = "madang";
  zb::SetShown(hub_.madang_obj, true);
  zb::SetShown(hub_.madang_cam_obj, true);
  zb::SetShown(hub_.cy_cup_obj, true);
  zb::SetShown(hub_.madang_near_obj, true);
  zb::SetShown(hub_.madang_ui_obj, true);
  YardMusic(hub_, true);
}

// When the hero is already home this only lifts the tap lock and stops the time limit. Each branch
// hides the scene, camera and HUD that Enter showed for that place, so a change to one needs the
// same change in the other.
void PlaceSwitch::ReturnHome() {
  GameVar.TOUCH_STOP = false;
  hub_.CancelInvoke("time_somo");
  const std::string left = GameVar.place;
  if (left != "madang") hub_.results().EndRun();
  if (left == "speed") {
    zb::SetShown(hub_.speed_obj, false);
    zb::SetShown(hub_.speed_cam_obj, false);
    zb::SetShown(hub_.speed_ui_obj, false);
    ShowHome();
    GameVar.zur_speed_gage_amount = 0;
    if (hub_.aTouchManager) {
      hub_.aTouchManager->set_info_ditance_gage();
      hub_.aTouchManager->CheckIsReward();
    }
    if (GameVar.WIN_SPEED_CHALLENGE) StartSpeedCount();
  } else if (left == "power") {
    zb::SetShown(hub_.power_obj, false);
    zb::SetShown(hub_.power_cam_obj, false);
    zb::SetShown(hub_.power_stuff_obj, false);
    zb::SetShown(hub_.speed_ui_obj, false);
    ShowHome();
    if (hub_.aTouchManager) hub_.aTouchManager->CheckIsReward();
  } else if (left == "race") {
    zb::SetShown(hub_.race_obj, false);
    zb::SetShown(hub_.race_cam_obj, false);
    for (zb::SceneObject* stage : hub_.racer_stages()) zb::SetShown(stage, false);
    zb::SetShown(hub_.race_ui_obj, false);
    ShowHome();
    CallHub("CheckEnding");
  } else if (left == "pvp") {
    zb::SetShown(hub_.race_obj, false);
    zb::SetShown(hub_.race_cam_obj, false);
    zb::SetShown(hub_.pvp_char, false);
    zb::SetShown(hub_.pvp_ui_obj, false);
    ShowHome();
    CallHub("StartPvpCount");
  }
}

zb::SceneObject* PlaceSwitch::CameraOf(const std::string& place) const {
  if (place == "speed") return hub_.speed_cam_obj;
  if (place == "power") return hub_.power_cam_obj;
  if (place == "race" || place == "pvp") return hub_.race_cam_obj;
  return hub_.madang_cam_obj;
}

void PlaceSwitch::CallHub(const char* op, const std::string& argument) {
  // An empty argument is sent as no argument at all, for operations such as CheckEnding that are
  // called bare.
  std::vector<std::string> args;
  if (!argument.empty()) args.push_back(argument);
  hub_.scene().SendMessage(&hub_.gameObject(), op, args);
}

// --- the place HUD

bool PlaceSwitch::Target(const std::string& place, BigAmount& out) const {
  // False for a stage index outside the table or an unknown place, with `out` left untouched;
  // Setting and Step then stop early.
  if (place == "speed") {
    const int k = GameVar.select_checklimit_index;
    if (k < 0 || k >= static_cast<int>(GameVar.checklimit_distance.size())) return false;
    out = BigAmount::parseOr(GameVar.checklimit_distance[k], 0);
  } else if (place == "power") {
    out = GameVar.power_distance;
  } else if (place == "race") {
    out = GameVar.total_distance;
  } else if (place == "pvp") {
    out = GameVar.get_pvp_distance();
  } else {
    return false;
  }
  return true;
}

void PlaceSwitch::Setting(const std::string& place) {
  GameVar.zur_distance = 0;
  if (place == "race") {
    const std::string* tiers[] = {&GameVar.race_1_distance, &GameVar.race_2_distance,
                                  &GameVar.race_3_distance, &GameVar.race_4_distance,
                                  &GameVar.race_5_distance, &GameVar.race_6_distance};
    // Tier 4 reads tiers[3]. Text that does not parse falls back to the last target as well.
    const int n = GameVar.race_sort;
    // Any other tier keeps the last target.
    if (n >= 1 && n <= 6) GameVar.total_distance = BigAmount::parseOr(*tiers[n - 1], GameVar.total_distance);
  }
  BigAmount target;
  if (!Target(place, target)) return;
  zb::SetLabelText(ProgressLabel(hub_, place), ProgressText(0, target));
  if (place == "speed") SetTimeLimit(kSpeedLimit);
  if (place == "power") SetTimeLimit(kPowerLimit);
}

void PlaceSwitch::SetTimeLimit(float seconds) {
  // Both are set alike so that the gauge starts full; TimeTick divides the falling time_ by the
  // fixed time_full.
  hub_.time_ = hub_.time_full = seconds;
  zb::SetLabelText(hub_.time_txt, TimeText(seconds));
  hub_.time_gage_amount = 1;
  if (hub_.time_amount_img) hub_.time_amount_img->SetFill(1);
}

// Works in hundredths: 12.346 becomes 1234.6, then 1235, then 12.35. The time shown and the stored
// records both pass through here, so they agree.
float PlaceSwitch::RoundSeconds(float seconds) {
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<float>(std::nearbyint(static_cast<double>(seconds) * 100.0) / 100.0);
}

std::string PlaceSwitch::TimeText(float seconds) {
  return zb::ShortDecimal(RoundSeconds(seconds)) + GameVar.Translate("초 ");
}

std::string PlaceSwitch::ProgressText(const BigAmount& done, const BigAmount& target) {
  return GameVar.Get_km_orin(done) + "/" + GameVar.Get_km_orin(target);
}

// --- the time limit

void PlaceSwitch::StartTimeLimit() {
  // A second call while the tick is running is ignored, so a run keeps a single tick.
  if (hub_.IsInvoking("time_somo")) return;
  hub_.InvokeRepeating("time_somo", kTick, kTick);
}

// With 15 left of 30 the gauge stands at 0.5. Repeated float subtraction need not land on exactly
// 0, so the end is any value not above 0, and the label is then written as 0 outright.
void PlaceSwitch::TimeTick() {
  hub_.time_ -= static_cast<float>(kTick);
  zb::SetLabelText(hub_.time_txt, TimeText(hub_.time_));
  hub_.time_gage_amount = hub_.time_full != 0 ? hub_.time_ / hub_.time_full : 0;
  if (hub_.time_amount_img) hub_.time_amount_img->SetFill(hub_.time_gage_amount);
  if (hub_.time_ > 0) return;
  zb::SetLabelText(hub_.time_txt, "0" + GameVar.Translate("초 "));
  // Stopped here as well as in ChallengeResult::Run, so the tick ends even when the result is
  // refused.
  hub_.CancelInvoke("time_somo");
  hub_.SpeedResult("time_out");
}

// --- the give-up button

zb::SceneObject* PlaceSwitch::GiveUpButton() const {
  const std::string& place = GameVar.place;
  zb::SceneObject* hud = place == "race" ? hub_.race_ui_obj : place == "pvp" ? hub_.pvp_ui_obj : hub_.speed_ui_obj;
  return hud ? hud->Find("left_btn/4") : nullptr;
}

zb::Routine PlaceSwitch::ShowGiveUpLater() {
  co_await zb::Wait(0.5);
  // A result can land during the half second; the tap lock then keeps the button hidden.
  if (!GameVar.TOUCH_STOP) ShowGiveUp(true);
}

void PlaceSwitch::ShowGiveUp(bool on) { zb::SetShown(GiveUpButton(), on); }

void PlaceSwitch::GiveUp() {
  if (GameVar.place == "race" || GameVar.place == "pvp") GameVar.ME_GIVEUP = true;
  hub_.SpeedResult("giveup");
}

// --- distance steps

void PlaceSwitch::Step(const std::string& place) {
  // A step meant for another place is dropped, as is one that comes after the result has locked
  // taps.
  if (GameVar.TOUCH_STOP || GameVar.place != place) return;
  GameVar.zur_distance += place == "power" ? GameVar.get_Gamso_Amount_Power() : GameVar.zur_speed_big_total;
  BigAmount target;
  if (!Target(place, target)) return;
  zb::Label* label = ProgressLabel(hub_, place);
  zb::SetLabelText(label, ProgressText(GameVar.zur_distance, target));
  if (GameVar.zur_distance < target) return;
  // An overshoot is shown as an exact arrival: 53 of 50 reads as 50 of 50.
  zb::SetLabelText(label, ProgressText(target, target));
  if (place == "speed" || place == "power") {
    // With no time left the time-out owns the result. Race and PvP skip this test, since Setting
    // gives them no limit.
    if (hub_.time_ > 0) hub_.SpeedResult("success");
    return;
  }
  // Raised before the result because Run writes the rank and compares it with the best: a counter
  // at 2 makes this a third place.
  if (place == "race") GameVar.race_rank += 1;
  GameVar.ME_WANJU = true;
  hub_.SpeedResult("success");
}

// --- the ladders

void PlaceSwitch::CheckIsNextLevel() {
  // Only a win on the stage just past the highest one moves the ladder: with a maximum of 5, stage
  // 6 raises it to 6, while replaying stage 4 changes nothing.
  if (GameVar.select_checklimit_index != GameVar.checklimit_max_index + 1) return;
  GameVar.checklimit_max_index += 1;
  GameVar.checklimit_index = GameVar.checklimit_max_index;
}

void PlaceSwitch::CheckIsNextPowerLevel() {
  if (GameVar.select_power_index != GameVar.power_max_index + 1) return;
  GameVar.power_index += 1;
  GameVar.power_max_index = GameVar.power_index;
}

// --- the speed cool-down

void PlaceSwitch::StartSpeedCount() {
  if (hub_.IsInvoking("speed_timer")) return;
  // 0 means no count is left over, so a full one begins; any other value goes on from where it
  // stood.
  if (GameVar.speed_time == 0) GameVar.speed_time = hub_.set_time_1;
  GameVar.SPEED_COUNING = true;
  hub_.InvokeRepeating("speed_timer", 1, 1);
  WriteCoolDown(hub_.speed_timer_txt, std::to_string(GameVar.speed_time));
}

// From 1 the tick reaches 0, clears the counting flag and hides the badge through the empty text.
// Refilling speed_time at that point lets the next StartSpeedCount begin with the full wait.
void PlaceSwitch::SpeedTimerTick() {
  GameVar.speed_time -= 1;
  WriteCoolDown(hub_.speed_timer_txt, std::to_string(GameVar.speed_time));
  if (GameVar.speed_time > 0) return;
  GameVar.SPEED_COUNING = false;
  GameVar.speed_time = hub_.set_time_1;
  WriteCoolDown(hub_.speed_timer_txt, "");
  hub_.CancelInvoke("speed_timer");
}
