/*
 * Sets its label to opaque white before FloatingText::Awake runs, so the base class finds that
 * colour.
 */
#include "shell/AttackPointText.h"

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"

ZB_REGISTER_COMPONENT(AttackPointText);

void AttackPointText::Awake() {
  if (zb::Label* l = TextLabel()) l->color = zb::Color{1, 1, 1, 1};
  FloatingText::Awake();
}
