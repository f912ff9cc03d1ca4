#include "challenges/win.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

ZB_REGISTER_COMPONENT(win);

namespace {
void ShowChild(zb::SceneObject& o, const char* name, bool on) {
  if (zb::SceneObject* c = o.child(name)) c->SetActive(on);
}
}  // namespace

const zb::OpList& win::ops() const {
  static const zb::OpList list = zb::OpTable<win>().add("show_btn", &win::show_btn).list();
  return list;
}

void win::OnEnable() {
  CancelInvoke("show_btn");
  Invoke("show_btn", kButtonDelay);
}

void win::show_btn() {
  if (!gameObject().activeInHierarchy()) return;
  ShowChild(gameObject(), "win_get", true);
  ShowChild(gameObject(), "win_get_3", true);
}

void win::OnDisable() {
  CancelInvoke("show_btn");
  for (const char* b : {"win_get", "win_get_3"}) ShowChild(gameObject(), b, false);
}
