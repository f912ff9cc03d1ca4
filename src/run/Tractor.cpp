/*
 * Moves its object along local x by sp units a second. The ops stop and go only switch sp between
 * 0 and kSpeed, so the sound timer begun in Start runs on while the tractor stands.
 */
#include "run/Tractor.h"

#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "shell/SoundManager.h"

ZB_REGISTER_COMPONENT(Tractor);

const zb::FieldList& Tractor::fields() const {
  static const zb::FieldList list = zb::FieldTable<Tractor>().add("sp", &Tractor::sp).list();
  return list;
}

const zb::OpList& Tractor::ops() const {
  static const zb::OpList list =
      zb::OpTable<Tractor>().add("stop", &Tractor::stop).add("go", &Tractor::go).list();
  return list;
}

void Tractor::Start() { StartCoroutine(Sound()); }

zb::Routine Tractor::Sound() {
  co_await zb::Wait(kSoundDelay);
  SoundManager::Play(scene(), "tractor_sound");
}

void Tractor::Update() { transform().localPosition.x += sp * scene().time().smoothDeltaTime; }

// Matches the object's exact name, so triggers with other names are passed through.
void Tractor::OnTriggerEnter2D(zb::Collider& other) {
  if (other.gameObject().name == "Boundary") scene().Destroy(&gameObject());
}
