/*
 * Shows and hides a result panel's buttons from the list that the derived class's Buttons()
 * returns, driven by the panel turning on and off.
 */
#include "challenges/DelayedButtons.h"

#include "engine/SceneObject.h"

const zb::OpList& DelayedButtons::ops() const {
  static const zb::OpList list = zb::OpTable<DelayedButtons>().add("show_btn", &DelayedButtons::show_btn).list();
  return list;
}

void DelayedButtons::OnEnable() {
  // Drops a wait still running so that each showing gets the full delay.
  CancelInvoke("show_btn");
  Invoke("show_btn", kButtonDelay);
}

void DelayedButtons::show_btn() {
  if (!gameObject().activeInHierarchy()) return;
  for (const ButtonShown& b : Buttons()) zb::SetShown(gameObject().child(b.name), b.shown);
}

void DelayedButtons::OnDisable() {
  CancelInvoke("show_btn");
  for (const ButtonShown& b : Buttons()) zb::SetShown(gameObject().child(b.name), false);
}
