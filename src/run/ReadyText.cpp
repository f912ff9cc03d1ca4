/*
 * Plays the countdown as one routine, started on each enable and ended by hiding its own object,
 * so that showing the object again runs it afresh. Awake gathers the managers and world objects
 * that the routine then signals, by direct call or by message name. A collaborator that was not
 * found only loses its own signal; the timing and the tap lock go on without it.
 */
#include "run/ReadyText.h"

#include "engine/ComponentRegistry.h"
#include "engine/ObjectRef.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/GameManager.h"
#include "run/TouchManager.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(ReadyText);

const zb::FieldList& ReadyText::fields() const {
  static const zb::FieldList list = zb::FieldTable<ReadyText>()
      .addRef("aTouchManager", &ReadyText::aTouchManager)
      .addRef("aUIManager", &ReadyText::aUIManager)
      .addRef("aGameManager", &ReadyText::aGameManager)
      .addRef("arace_place", &ReadyText::arace_place)
      .addRef("apvp_deoki", &ReadyText::apvp_deoki)
      .addRef("ready_t", &ReadyText::ready_t)
      .addRef("Go", &ReadyText::Go)
      .list();
  return list;
}

void ReadyText::Awake() {
  scene().FindByTag(aTouchManager, "touch_manager");
  scene().FindByTag(aUIManager, "ui_manager");
  scene().FindByTag(aGameManager, "gamemanager");
  // The race track and the PvP rival's rider are in the world, not in this HUD's file: found by
  // their components' names, as the countdown reaches them.
  scene().forEachObject([this](zb::SceneObject& o) {
    // The first match is kept, and a reference that is already set is left alone.
    if (!arace_place && o.componentByClassName("race_place")) arace_place = &o;
    if (!apvp_deoki && o.componentByClassName("pvp_deoki")) apvp_deoki = &o;
  });
}

void ReadyText::OnEnable() { StartCoroutine(Countdown()); }

zb::Routine ReadyText::Countdown() {
  const std::string& place = GameVar.place;
  // Set before the first wait so that no tap counts during the countdown; it is released 1 + 2 = 3
  // seconds later, together with "go".
  GameVar.TOUCH_STOP = true;
  co_await zb::Wait(1);

  zb::SetShown(ready_t, true);
  if (aTouchManager) aTouchManager->ReadyMan();
  if (place == "race") {
    // The race is announced through the game manager's event, for whoever listens; the PvP rival
    // below is messaged directly.
    if (aGameManager) aGameManager->RacerReady();
  } else if (place == "pvp" && apvp_deoki) {
    scene().SendMessage(apvp_deoki, "ReadyMan");
  }
  co_await zb::Wait(2);

  zb::SetShown(ready_t, false);
  SoundManager::Play(scene(), "gun");
  zb::SetShown(Go, true);
  // Taps are unlocked before the rider and the place are told to start.
  GameVar.TOUCH_STOP = false;
  if (aTouchManager) aTouchManager->GoMan();
  // The places' start operations belong to the challenges; reach them by name.
  if (place == "speed" || place == "power") {
    if (aUIManager) scene().SendMessage(&aUIManager->gameObject(), "Speed_Game_Start");
  } else if (place == "race") {
    // Race and PvP are started on the same object and differ only in the message.
    if (arace_place) scene().SendMessage(arace_place, "Racer_go");
  } else if (place == "pvp") {
    if (arace_place) scene().SendMessage(arace_place, "pvp_go");
  }
  co_await zb::Wait(0.3);

  zb::SetShown(Go, false);
  if (aUIManager) scene().SendMessage(&aUIManager->gameObject(), "Show_giveup_btn");
  // Has to stay last: hiding the object ends its routines, this one included.
  gameObject().SetActive(false);
}
