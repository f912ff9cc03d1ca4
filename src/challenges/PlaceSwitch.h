// Where the hero rides: at home in the yard ("madang") or in one of the four challenge places
// ("speed", "power", "race", "pvp"). Every challenge runs in the same frame:
//   1. an entry popup calls Enter: the yard, its camera and its HUD give way to the place's
//      scene, camera and HUD; the distance starts at 0 and nothing is pending to be paid; the
//      place's HUD is written (Setting) and the countdown (the hub's Notice) starts;
//   2. at the countdown's go the time limit starts (speed, power); 0.5 s after the countdown the
//      give-up button shows, unless taps are locked by then;
//   3. each distance step (Step) adds to the distance while taps are free; reaching the target
//      with time left, the time running out or giving up starts the run's one result
//      (ChallengeResult);
//   4. the result, or the button of its panel, brings the hero home (ReturnHome), which starts
//      the payout of a speed or power win and, after a taken speed win, the speed cool-down.
// The race track's dressing, the racers and the PvP wait belong to the races and are reached
// by operation name on the hub (SetRaceBG, StartPvpCount, CheckEnding).
#pragma once

#include <string>

#include "engine/Routine.h"
#include "state/BigAmount.h"

namespace zb {
class SceneObject;
}

class UIManager;

class PlaceSwitch {
 public:
  explicit PlaceSwitch(UIManager& hub) : hub_(hub) {}

  static constexpr float kSpeedLimit = 30;
  static constexpr float kPowerLimit = 20;
  static constexpr double kTick = 0.01;

  // `order` is the race tier (race only).
  void Enter(const std::string& place, int order = 0);
  void ReturnHome();
  // The place HUD of `place` at the start of a run.
  void Setting(const std::string& place);

  void StartTimeLimit();
  void TimeTick();

  zb::Routine ShowGiveUpLater();
  void ShowGiveUp(bool on);
  void GiveUp();

  void Step(const std::string& place);

  void CheckIsNextLevel();
  void CheckIsNextPowerLevel();

  void StartSpeedCount();
  void SpeedTimerTick();

  // Seconds rounded to hundredths, halves to even: 0.125 -> 0.12, 0.375 -> 0.38.
  static float RoundSeconds(float seconds);
  // "19.5" followed by the translation of "초 ".
  static std::string TimeText(float seconds);
  // "0m/50m": what is done over the target, in distance text.
  static std::string ProgressText(const BigAmount& done, const BigAmount& target);

  // The camera of `place` ("madang" included); nullptr when the scene has none.
  zb::SceneObject* CameraOf(const std::string& place) const;

 private:
  zb::SceneObject* GiveUpButton() const;
  void CallHub(const char* op, const std::string& argument = {});
  bool Target(const std::string& place, BigAmount& out) const;
  void SetTimeLimit(float seconds);
  void ShowHome();

  UIManager& hub_;
};
