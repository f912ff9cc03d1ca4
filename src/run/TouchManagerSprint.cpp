// The ride controller's spells: a sprint won by a roll of fast taps, the auto-run that taps by
// itself, the tired pause of an empty HP gauge, and the gold fever's glow.
#include "engine/AudioSource.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "run/TouchManager.h"
#include "state/GameVar.h"

bool TouchManager::TrySprintRoll() {
  // The roll wins when it is at most the rate level plus 10: at level 0 a roll of 0 to 10 wins, at
  // level 90 one of 0 to 100. In "power" the fixed 100000 wins only from level 99990 up.
  const int r = GameVar.place == "power" ? 100000 : zb::rng().range(0, 1100);
  const long long s = GameVar.ZUR_SPRINT_RATE_LV.toInt();
  if (r > s + 10) return false;
  SPRINT_TIME = true;
  INC = sprint_touch_num;
  zb::SetShown(SprintEfec, true);
  zb::SetShown(Sprint_BG, true);
  // A win during a running sprint refills INC but neither extends the time nor adds a second
  // repeat.
  if (!IsInvoking("sprint_time")) {
    const BigAmount& lv = GameVar.ZUR_SPEED_LV;
    // Higher speed levels shorten the step: 0.05 s up to level 170, 0.02 s from 171, 0.01 s from
    // 458.
    const double p = lv < 171 ? 0.05 : (lv < 458 ? 0.02 : 0.01);
    InvokeRepeating("grow_distance", p, p);
    Invoke("sprint_time", GameVar.get_sprint_time());
  }
  return true;
}

void TouchManager::sprint_time() {
  CancelInvoke("grow_distance");
  zb::SetShown(SprintEfec, false);
  zb::SetShown(Sprint_BG, false);
  SPRINT_TIME = false;
  OffBycycleSound();
  // Needed when force_stop_sprint ends the sprint early: a timer left pending would cut the next
  // sprint short and keep TrySprintRoll from starting its repeat.
  CancelInvoke("sprint_time");
}

void TouchManager::force_stop_sprint() { sprint_time(); }

void TouchManager::Auto_Logic() {
  // A second repeat would double the automatic taps.
  if (IsInvoking("HardTouch")) return;
  GameVar.AUTO = true;
  InvokeRepeating("HardTouch", 0.15, 0.15);
}

void TouchManager::Stop_Auto_Logic() {
  GameVar.AUTO = false;
  CancelInvoke("HardTouch");
}

void TouchManager::TiredTime() { StartCoroutine(TiredRoutine()); }

zb::Routine TouchManager::TiredRoutine() {
  GameVar.TIRED_ING = true;
  if (GameVar.SPRINT) force_stop_sprint();
  SadMan();
  co_await zb::Wait(3);
  Sad_Idle();
  GameVar.TIRED_ING = false;
}

void TouchManager::Show_GoldFeverEffect(bool on) {
  zb::SetShown(GoldFeverEffect, on);
  if (bg_madang_audio) bg_madang_audio->SetVolume(on ? 0.f : 1.f);
}

