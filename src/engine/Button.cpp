#include "engine/Button.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace zb {

const FieldList& Button::fields() const {
  static const FieldList list = FieldTable<Button>()
                                    .addRef("target", &Button::target)
                                    .add("message", &Button::message)
                                    .add("argument", &Button::argument)
                                    .add("interactable", &Button::interactable)
                                    .list();
  return list;
}

const OpList& Button::ops() const {
  static const OpList list = OpTable<Button>().add("Click", &Button::Click).list();
  return list;
}

bool Button::Click() {
  if (!interactable || !target || !target->activeInHierarchy() || message.empty()) return false;
  return target->callBound(message, argument);
}

void Button::OnPointerDown() { pressedDown_ = interactable; }
void Button::OnPointerUp() { pressedDown_ = false; }
void Button::OnPointerClick() { Click(); }

ZB_REGISTER_COMPONENT(Button);

}  // namespace zb
