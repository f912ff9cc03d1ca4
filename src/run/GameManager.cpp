/*
 * Saves the game state when the application pauses, changes focus or quits, and runs the exit
 * popup and the way out of the game. Exit starts a chain of coroutines: the state and the end time
 * are written, the write is waited for, and only then is the quit requested. Pause and UnPause
 * work through the scene's time scale.
 */
#include "run/GameManager.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/ComponentRegistry.h"
#include "engine/ObjectRef.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/PrefsStore.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(GameManager);

const zb::FieldList& GameManager::fields() const {
  static const zb::FieldList list =
      zb::FieldTable<GameManager>().addRef("ExitPop", &GameManager::ExitPop).list();
  return list;
}

const zb::OpList& GameManager::ops() const {
  static const zb::OpList list = zb::OpTable<GameManager>()
      .add("YumulByong", &GameManager::YumulByong)
      .add("OnYumulByongEvent", &GameManager::OnYumulByongEvent)
      .add("YumulSururuk", &GameManager::YumulSururuk)
      .add("OnYumulSururukEvent", &GameManager::OnYumulSururukEvent)
      .add("ChangeSpeed", &GameManager::ChangeSpeed)
      .add("OnChangeSpeedEvent", &GameManager::OnChangeSpeedEvent)
      .add("RacerReady", &GameManager::RacerReady)
      .add("OnRacerReadyEvent", &GameManager::OnRacerReadyEvent)
      .add("RacerIdle", &GameManager::RacerIdle)
      .add("OnRacerIdleEvent", &GameManager::OnRacerIdleEvent)
      .add("Rocket", &GameManager::Rocket)
      .add("OnRocketEvent", &GameManager::OnRocketEvent)
      .add("RocketEnd", &GameManager::RocketEnd)
      .add("OnRocketEndEvent", &GameManager::OnRocketEndEvent)
      .add("RacerFiveFire", &GameManager::RacerFiveFire)
      .add("OnRacerFiveFireEvent", &GameManager::OnRacerFiveFireEvent)
      .add("ShowExitPop", &GameManager::ShowExitPop)
      .add("Exit", &GameManager::Exit)
      .add("Pause", &GameManager::Pause)
      .add("UnPause", &GameManager::UnPause)
      .list();
  return list;
}

void GameManager::Awake() {
  // The exit popup is the hub's; without a scene setting take the one in the scene, if any.
  if (!ExitPop)
    if (zb::Component* exit = zb::findFirstComponent(scene(), "CtrExit")) ExitPop = &exit->gameObject();
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) GameVar.Save();
}
// The argument is ignored, so both gaining and losing focus save.
void GameManager::OnApplicationFocus(bool) { GameVar.Save(); }
void GameManager::OnApplicationQuit() { GameVar.Save(); }

void GameManager::LateUpdate() {
  // Every frame while held: closing the popup with the key still down opens it again.
  if (scene().input().backHeld()) ShowExitPop();
}

void GameManager::ShowExitPop() {
  if (ExitPop) ExitPop->SetActive(true);
}

void GameManager::Exit() {
  SoundManager::Play(scene(), "button");
  StartCoroutine(ExitRoutine());
}

zb::Routine GameManager::ExitRoutine() {
  // The quit must wait for the whole save routine, otherwise the game could end before the end
  // time is stored.
  co_await SaveRoutine();
  scene().requestQuit();
}

zb::Routine GameManager::SaveRoutine() {
  GameVar.Save();
  // The end time is queued before waitForSaves, so that the wait covers it too.
  zb::Preferences().setString("end_time", FormatEndTime(scene().clock().localSeconds()));
  // The game is about to end: the save lands before it does.
  zb::Preferences().waitForSaves();
  co_await zb::NextFrame();
}

// The scale is set outright, not counted: one UnPause ends any number of Pause calls.
void GameManager::Pause() { scene().time().timeScale = 0; }
void GameManager::UnPause() { scene().time().timeScale = 1; }

// Gives text such as "01/02/1970 1:05:09 PM", with no leading zero on the hour. The seconds count
// from the start of 1970 and are taken as local already, so no time zone is applied here.
std::string GameManager::FormatEndTime(double localSeconds) {
  using namespace std::chrono;
  // To the nearest millisecond first: frame times summed a hair under a whole second still
  // make that second.
  const auto whole = static_cast<long long>(std::floor(std::round(localSeconds * 1000) / 1000));
  const sys_seconds t{seconds{whole}};
  // Flooring to the day keeps the time of day from going negative, even for a count before 1970.
  const auto day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss hms{t - day};
  const int h24 = static_cast<int>(hms.hours().count());
  // The 12-hour clock has no hour 0: 0 and 12 both print 12, told apart by AM and PM, and 13
  // prints 1.
  const int h12 = h24 % 12 == 0 ? 12 : h24 % 12;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02u/%02u/%04d %d:%02d:%02d %s",
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(ymd.year()), h12, static_cast<int>(hms.minutes().count()),
                static_cast<int>(hms.seconds().count()), h24 < 12 ? "AM" : "PM");
  return buf;
}
