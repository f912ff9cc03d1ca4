// The game's broadcast events and the application's life cycle: saves whenever the game loses
// the foreground or quits, opens the exit popup on the back key, and runs save-then-quit.
#pragma once

#include <string>

#include "engine/Component.h"
#include "run/GameEvent.h"

namespace zb {
class SceneObject;
}

class GameManager : public zb::Component {
 public:
  const char* className() const override { return "GameManager"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  zb::SceneObject* ExitPop = nullptr;

  GameEvent aYumulByongEvent, aYumulSururukEvent, aChangeSpeedEvent, aRacerReadyEvent,
      aRacerIdleEvent, aRocketEvent, aRocketEndEvent, aRacerFiveFireEvent;

  void YumulByong() { aYumulByongEvent.Invoke(); }
  void OnYumulByongEvent() { YumulByong(); }
  void YumulSururuk() { aYumulSururukEvent.Invoke(); }
  void OnYumulSururukEvent() { YumulSururuk(); }
  void ChangeSpeed() { aChangeSpeedEvent.Invoke(); }
  void OnChangeSpeedEvent() { ChangeSpeed(); }
  void RacerReady() { aRacerReadyEvent.Invoke(); }
  void OnRacerReadyEvent() { RacerReady(); }
  void RacerIdle() { aRacerIdleEvent.Invoke(); }
  void OnRacerIdleEvent() { RacerIdle(); }
  void Rocket() { aRocketEvent.Invoke(); }
  void OnRocketEvent() { Rocket(); }
  void RocketEnd() { aRocketEndEvent.Invoke(); }
  void OnRocketEndEvent() { RocketEnd(); }
  void RacerFiveFire() { aRacerFiveFireEvent.Invoke(); }
  void OnRacerFiveFireEvent() { RacerFiveFire(); }

  void ShowExitPop();
  // Plays "button", then saves, stamps "end_time" and asks the application to quit.
  void Exit();
  void Pause();
  void UnPause();

  // "MM/dd/yyyy h:mm:ss tt" of a local time in seconds since the epoch: 03/07/2024 1:05:09 PM.
  static std::string FormatEndTime(double localSeconds);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

 private:
  zb::Routine ExitRoutine();
  zb::Routine SaveRoutine();
};
