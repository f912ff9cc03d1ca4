/*
 * Toggles auto-run on a press and turns the icon while it is on. GameVar.AUTO is the shared state:
 * both methods only read it here, and the press hands the change to the touch manager.
 */
#include "run/RotateIcon.h"

#include "engine/ComponentRegistry.h"
#include "engine/ObjectRef.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/TouchManager.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(RotateIcon);

const zb::FieldList& RotateIcon::fields() const {
  static const zb::FieldList list = zb::FieldTable<RotateIcon>()
                                        .add("angle", &RotateIcon::angle)
                                        .addRef("aTouchManager", &RotateIcon::aTouchManager)
                                        .list();
  return list;
}

const zb::OpList& RotateIcon::ops() const {
  static const zb::OpList list =
      zb::OpTable<RotateIcon>().add("auto_start", &RotateIcon::auto_start).list();
  return list;
}

void RotateIcon::auto_start() {
  scene().FindByTag(aTouchManager, "touch_manager");
  // Without a ride controller the press does nothing, not even a sound.
  if (!aTouchManager) return;
  if (GameVar.AUTO) {
    SoundManager::Play(scene(), "button");
    aTouchManager->Stop_Auto_Logic();
  } else {
    SoundManager::Play(scene(), "auto");
    aTouchManager->Auto_Logic();
  }
}

void RotateIcon::LateUpdate() {
  if (!GameVar.AUTO) return;
  // The angle survives while auto-run is off, so the spin picks up where it rested. At 300 degrees
  // per second a full turn takes 1.2 seconds.
  transform().localRotation = angle;
  angle += kDegreesPerSecond * scene().time().deltaTime;
}
