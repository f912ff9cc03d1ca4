/*
 * Drives the sprite's alpha from fade, which Update raises by the frame time up to 1. Start finds
 * the sprite and the GameManager, ties its two events to Byong and Sururuk, and begins the first
 * fade.
 */
#include "run/Yumuls.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/ObjectRef.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "run/GameManager.h"

ZB_REGISTER_COMPONENT(Yumuls);

const zb::FieldList& Yumuls::fields() const {
  static const zb::FieldList list = zb::FieldTable<Yumuls>()
      .addRef("sprite", &Yumuls::sprite)
      .add("fade", &Yumuls::fade)
      .addRef("aGameManager", &Yumuls::aGameManager)
      .list();
  return list;
}

const zb::OpList& Yumuls::ops() const {
  static const zb::OpList list = zb::OpTable<Yumuls>()
      .add("Sururuk", &Yumuls::Sururuk)
      .add("Byong", &Yumuls::Byong)
      .list();
  return list;
}

void Yumuls::Start() {
  if (!sprite) sprite = gameObject().GetComponent<zb::Sprite>();
  scene().FindByTag(aGameManager, "gamemanager");
  if (aGameManager) {
    aGameManager->aYumulByongEvent += [this] { Byong(); };
    aGameManager->aYumulSururukEvent += [this] { Sururuk(); };
  }
  Sururuk();
}

void Yumuls::Sururuk() {
  fade = 0;
  if (sprite) sprite->color.a = 0;
}

void Yumuls::Byong() {
  // During a fade the next Update writes alpha again; once fade is 1, Update returns early and the
  // vase stays invisible until Sururuk.
  if (sprite) sprite->color.a = 0;
}

void Yumuls::Update() {
  if (fade >= 1) return;
  fade = std::min(1.0f, fade + scene().time().deltaTime);
  if (sprite) sprite->color.a = fade;
}
