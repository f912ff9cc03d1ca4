#include "run/PressDownButton.h"

#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/ObjectRef.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

ZB_REGISTER_COMPONENT(PressDownButton);

const zb::FieldList& PressDownButton::fields() const {
  static const zb::FieldList list = zb::FieldTable<PressDownButton>()
      .addRef("target", &PressDownButton::target)
      .add("message", &PressDownButton::message)
      .add("parameter", &PressDownButton::parameter)
      .add("pressed", &PressDownButton::pressed)
      .list();
  return list;
}

void PressDownButton::Awake() {
  // Without a hit rectangle the press could never find it: take the picture's size.
  if (!gameObject().GetComponent<zb::Collider>()) gameObject().AddComponent<zb::Collider>();
}

void PressDownButton::OnEnable() { pressed = false; }

void PressDownButton::OnPointerDown() {
  if (pressed || !isActiveAndEnabled()) return;
  pressed = true;
  if (target && !message.empty()) {
    if (parameter.empty())
      scene().SendMessage(target, message);
    else
      scene().SendMessage(target, message, {parameter});
  }
  StartCoroutine(Release());
}

// One press per frame at most: the mark holds until the next frame.
zb::Routine PressDownButton::Release() {
  co_await zb::NextFrame();
  pressed = false;
}
