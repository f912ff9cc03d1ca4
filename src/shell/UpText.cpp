/*
 * Finds the label FloatingText works on, in the "txt" child; null when either is absent.
 */
#include "shell/UpText.h"

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"

ZB_REGISTER_COMPONENT(UpText);

zb::Label* UpText::TextLabel() const {
  zb::SceneObject* txt = gameObject().child("txt");
  return txt ? txt->GetComponent<zb::Label>() : nullptr;
}
