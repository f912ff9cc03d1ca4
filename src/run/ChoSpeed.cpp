#include "run/ChoSpeed.h"

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/GameManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(ChoSpeed);

const zb::FieldList& ChoSpeed::fields() const {
  static const zb::FieldList list = zb::FieldTable<ChoSpeed>()
                                        .addRef("aGameManager", &ChoSpeed::aGameManager)
                                        .addRef("effect_t", &ChoSpeed::effect_t)
                                        .list();
  return list;
}

void ChoSpeed::Awake() {
  if (!effect_t) effect_t = gameObject().child("effect");
  scene().FindByTag(aGameManager, "gamemanager");
  // The effect may wake while the managers are still inactive, out of the tag's reach.
  if (!aGameManager) aGameManager = scene().FindObjectOfType<GameManager>(true);
}

void ChoSpeed::OnEnable() {
  if (aGameManager) aGameManager->Rocket();
  const float s = GameVar.bupum_index >= kLargerFromPart ? 1.2f : 1.0f;
  if (effect_t) effect_t->transform().localScale = {s, s};
}

void ChoSpeed::OnDisable() {
  // Being removed with the scene: the listeners may already be gone.
  if (gameObject().destroyPending()) return;
  if (aGameManager) aGameManager->RocketEnd();
}
