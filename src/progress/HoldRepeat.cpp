/*
 * Turns pointer presses into a start and a stop message for a target, and supplies the timer
 * routine the target can run between them.
 */
#include "progress/HoldRepeat.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

const zb::FieldList& HoldRepeat::fields() const {
  static const zb::FieldList list = [this] {
    // The qualified call fetches the base list; a plain one would re-enter this override.
    zb::FieldList l = Button::fields();
    const zb::FieldList own = zb::FieldTable<HoldRepeat>().add("up", &HoldRepeat::up).list();
    l.insert(l.end(), own.begin(), own.end());
    return l;
  }();
  return list;
}

const zb::OpList& HoldRepeat::ops() const {
  static const zb::OpList list = zb::OpTable<HoldRepeat>().add("Click", &HoldRepeat::Tap).list();
  return list;
}

bool HoldRepeat::Send(const std::string& op) {
  if (!target || !target->activeInHierarchy() || op.empty()) return false;
  return target->callBound(op, argument);
}

bool HoldRepeat::Tap() {
  // Without a delivered press no release is sent.
  if (!interactable || !Send(message)) return false;
  Send(up);
  return true;
}

void HoldRepeat::OnPointerDown() {
  Button::OnPointerDown();
  if (pressedDown()) Send(message);
}

void HoldRepeat::OnPointerUp() {
  // Read before the base handler ends the press.
  const bool was = pressedDown();
  Button::OnPointerUp();
  if (was) Send(up);
}

zb::Routine HoldRepeat::Repeat(zb::Component& owner, std::string op, const bool& held,
                               double delay, double period) {
  co_await zb::Wait(delay);
  // held is a reference, read after the delay, so it must outlive the routine. By default the
  // first repeat comes at 0.55 s.
  if (held && !owner.IsInvoking(op)) owner.InvokeRepeating(op, period, period);
}

ZB_REGISTER_COMPONENT(HoldRepeat);
