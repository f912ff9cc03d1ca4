/*
 * Turns its object at a constant rate in Update, while a routine redraws the sign d after random
 * pauses of 0.1 to 0.8 seconds.
 */
#include "run/Nachimpan.h"

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/SceneryDirector.h"

ZB_REGISTER_COMPONENT(Nachimpan);

const zb::FieldList& Nachimpan::fields() const {
  static const zb::FieldList list = zb::FieldTable<Nachimpan>()
      .add("speed", &Nachimpan::speed)
      .add("d", &Nachimpan::d)
      .list();
  return list;
}

void Nachimpan::OnEnable() { StartCoroutine(Waver()); }

void Nachimpan::Update() { transform().localRotation += speed * d * scene().time().deltaTime; }

zb::Routine Nachimpan::Waver() {
  for (;;) {
    co_await zb::Wait(SceneryDirector::random().range(0.1f, 0.8f));
    // A fresh draw, not a flip: the needle may well keep the direction it had.
    d = SceneryDirector::random().range(0, 2) == 0 ? -1 : 1;
  }
}
