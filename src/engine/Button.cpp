/*
 * Turns pointer callbacks into a call on the target and shrinks the object while it is held. A
 * press sets the held flag, and LateUpdate then switches the pressed look as the pointer leaves
 * and re-enters. Release and disabling both clear the flag and restore the scale.
 */
#include "engine/Button.h"

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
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

void Button::OnPointerDown() {
  pressedDown_ = interactable;
  lookPressed(pressedDown_);
}

void Button::OnPointerUp() {
  pressedDown_ = false;
  lookPressed(false);
}

void Button::OnPointerClick() { Click(); }

void Button::OnDisable() {
  pressedDown_ = false;
  lookPressed(false);
}

void Button::LateUpdate() {
  if (!pressedDown_) return;
  // Measured at its full size, so a finger near the edge does not make the smaller button
  // flicker between its two sizes.
  const auto rect = scene().screenRectOf(gameObject());
  if (!rect) return;
  // Undoes the shrink about the centre: a button 100 wide reports 92 while pressed, and 92 / 0.92
  // gives 100 again.
  const float grow = looksPressed_ ? 1 / kPressedScale : 1;
  const Vec2 c = rect->center();
  const Rect full{c.x - rect->w * grow / 2, c.y - rect->h * grow / 2, rect->w * grow, rect->h * grow};
  lookPressed(full.contains(scene().input().pointerPosition()));
}

void Button::lookPressed(bool on) {
  // Needed for the saved scale: a second "on" would store the shrunken size as the resting one,
  // and an "off" without a press would overwrite the scale with a stale value.
  if (on == looksPressed_) return;
  looksPressed_ = on;
  Vec2& scale = transform().localScale;
  if (on) {
    restScale_ = scale;
    scale = {scale.x * kPressedScale, scale.y * kPressedScale};
  } else {
    scale = restScale_;
  }
}

ZB_REGISTER_COMPONENT(Button);

}  // namespace zb
