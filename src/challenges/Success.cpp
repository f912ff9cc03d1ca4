#include "challenges/Success.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(Success);

namespace {
void ShowChild(zb::SceneObject& o, const char* name, bool on) {
  if (zb::SceneObject* c = o.child(name)) c->SetActive(on);
}
}  // namespace

const zb::OpList& Success::ops() const {
  static const zb::OpList list = zb::OpTable<Success>().add("show_btn", &Success::show_btn).list();
  return list;
}

void Success::OnEnable() {
  CancelInvoke("show_btn");
  Invoke("show_btn", kButtonDelay);
}

void Success::show_btn() {
  if (!gameObject().activeInHierarchy()) return;
  const bool race = GameVar.place == "race";
  ShowChild(gameObject(), "ok", race);
  ShowChild(gameObject(), "success_get", !race);
  ShowChild(gameObject(), "success_get_3", !race);
}

void Success::OnDisable() {
  CancelInvoke("show_btn");
  for (const char* b : {"ok", "success_get", "success_get_3"}) ShowChild(gameObject(), b, false);
}
