/*
 * Raises the sprite's alpha each frame while appearing_ is set and clears the flag at full
 * opacity. Awake starts it white and transparent.
 */
#include "shell/CtrAppearEffect.h"

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"

ZB_REGISTER_COMPONENT(CtrAppearEffect);

const zb::OpList& CtrAppearEffect::ops() const {
  static const zb::OpList list = zb::OpTable<CtrAppearEffect>().add("Appear", &CtrAppearEffect::Appear).list();
  return list;
}

void CtrAppearEffect::SetAlpha(float a) {
  if (sprite_) sprite_->color.a = a;
}

void CtrAppearEffect::Awake() {
  sprite_ = gameObject().GetComponent<zb::Sprite>();
  if (sprite_) sprite_->color = zb::Color{1, 1, 1, 0};
}

void CtrAppearEffect::Start() {
  started_ = true;
  Invoke("Appear", 0.1);
}

void CtrAppearEffect::OnEnable() {
  // The first OnEnable comes before Start, so started_ keeps it from skipping the 0.1 s delay.
  if (started_) appearing_ = true;  // shown again: fade in at once
}

void CtrAppearEffect::Update() {
  if (!appearing_ || !sprite_) return;
  float a = sprite_->color.a + appearSpeed * scene().time().deltaTime;
  if (a >= 1) {
    a = 1;
    appearing_ = false;
  }
  SetAlpha(a);
}

void CtrAppearEffect::OnDisable() {
  appearing_ = false;
  // Otherwise an Appear still pending could set appearing_ after the hide.
  CancelInvoke("Appear");
  SetAlpha(0);
}
