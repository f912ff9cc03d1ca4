// The end of a challenge run. One result per run, and the first one stands: SpeedResult(re)
// takes "success", "time_out" or "giveup" only while a run rides (after the countdown's go,
// before any result); at home, in the countdown, after a result or with any other outcome it
// changes nothing. A run is what an entry operation starts.
//
// The result routine:
//   at once   the time limit stops, the give-up button hides, taps lock, a sprint ends;
//   success   the place's music stops and the crowd cheers. Speed and power fix the pending
//             reward and show the "success" panel with its amounts; a race shows "success" and
//             0.2 s later writes and records the rank; PvP counts the win, shows "win" and 0.2 s
//             later its rubies. Then the dark backdrop and the win pose: the panel waits for its
//             button, which Success / win show 2 s after the panel;
//   failure   nothing is pending; "fail" and the sad pose for 3 s, then home.
// A waiting panel's buttons take its reward once: GetReward (speed, power), the tripled
// GetReward_3be after a watched video (reward number 7), Race_Over, GetReward_pvp and the
// fourfold GetReward_3be_pvp (number 8). They do nothing when their panel is not waiting.
// The gold and experience themselves are paid by the run controller 0.7 s after the return.
#pragma once

#include <string>

#include "engine/Routine.h"

namespace zb {
class SceneObject;
}

class UIManager;

class ChallengeResult {
 public:
  enum class Panel { None, Reward, Race, Pvp };

  explicit ChallengeResult(UIManager& hub) : hub_(hub) {}

  // A run begins (a place is entered): no result yet, nothing pending. It lasts until the
  // hero is home again (EndRun).
  void NewRun();
  void EndRun() { inRun_ = false; }
  // False, changing nothing, when the outcome is refused.
  bool Start(const std::string& re);
  bool started() const { return started_; }
  Panel waiting() const { return waiting_; }

  void GetReward(int times);
  // Asks for the video of reward number 7 (speed, power) or 8 (PvP) while its panel waits.
  void RequestVideo(int reward);
  void RaceOver();
  void GetRewardPvp(int times);

  void CheckRecord();
  void CheckRecordPower();

 private:
  zb::Routine Run(std::string re);
  void ShowPanel(const char* which);  // "success", "win", "fail" or nullptr for none
  void WritePanel(const char* panel, const char* text, const std::string& value);
  void Leave();
  void StopPlaceMusic();
  void RivalIdle();

  UIManager& hub_;
  bool inRun_ = false;
  bool started_ = false;
  Panel waiting_ = Panel::None;
};
