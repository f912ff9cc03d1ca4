#include "run/Rocket.h"

#include "engine/ComponentRegistry.h"
#include "engine/ObjectRef.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/GameManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(Rocket);

const zb::FieldList& Rocket::fields() const {
  static const zb::FieldList list = zb::FieldTable<Rocket>()
      .addRef("effect_1", &Rocket::effect_1)
      .addRef("effect_2", &Rocket::effect_2)
      .addRef("aGameManager", &Rocket::aGameManager)
      .list();
  return list;
}

void Rocket::Awake() {
  if (!effect_1) effect_1 = gameObject().child("effect_1");
  if (!effect_2) effect_2 = gameObject().child("effect_2");
  // Found here, not by tag: the rocket may wake while the managers are still inactive.
  if (!aGameManager) aGameManager = scene().FindObjectOfType<GameManager>(true);
}

void Rocket::OnEnable() {
  if (GameVar.bupum_index == 25) {
    if (aGameManager) aGameManager->Rocket();
    if (effect_1) effect_1->SetActive(true);
    if (effect_2) effect_2->SetActive(false);
  } else if (GameVar.bupum_index >= 26) {
    if (effect_1) effect_1->SetActive(true);
    if (effect_2) effect_2->SetActive(true);
  }
}

void Rocket::OnDisable() {
  // Being removed with the scene: the listeners may already be gone.
  if (gameObject().destroyPending()) return;
  if (aGameManager) aGameManager->RocketEnd();
}
