/*
 * Moves its object left every frame and limits its life with a timer set once in Start, not with a
 * position check.
 */
#include "run/STrain.h"

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "shell/SoundManager.h"

ZB_REGISTER_COMPONENT(STrain);

const zb::FieldList& STrain::fields() const {
  static const zb::FieldList list = zb::FieldTable<STrain>()
      .add("speed", &STrain::speed)
      .add("lifetime", &STrain::lifetime)
      .list();
  return list;
}

const zb::OpList& STrain::ops() const {
  static const zb::OpList list = zb::OpTable<STrain>().add("Whistle", &STrain::Whistle).list();
  return list;
}

void STrain::Whistle() { SoundManager::Play(scene(), "train"); }

void STrain::Start() {
  Whistle();
  // Lifetime and speed together set the distance: 400 * 15 = 6000 units by default.
  scene().Destroy(&gameObject(), lifetime);
}

void STrain::Update() {
  transform().localPosition.x -= speed * scene().time().smoothDeltaTime;
}
