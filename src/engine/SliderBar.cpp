/*
 * Turns a held pointer into a value from 0 to 1, lays out the fill and knob from it and reports it
 * to the target. A press only sets a flag; Update then polls the pointer and calls SetValue until
 * the release.
 */
#include "engine/SliderBar.h"

#include <algorithm>

#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace zb {

const FieldList& SliderBar::fields() const {
  static const FieldList list = FieldTable<SliderBar>()
                                    .add("value", &SliderBar::value)
                                    .addRef("fill", &SliderBar::fill)
                                    .addRef("knob", &SliderBar::knob)
                                    .addRef("target", &SliderBar::target)
                                    .add("message", &SliderBar::message)
                                    .list();
  return list;
}

const OpList& SliderBar::ops() const {
  static const OpList list = OpTable<SliderBar>().add("SetValue", &SliderBar::SetValue).list();
  return list;
}

float SliderBar::TrackWidth() const {
  const auto* c = gameObject().GetComponent<Collider>();
  return c ? c->width : 0;
}

void SliderBar::Start() { Layout(); }

// Assumes a centred fill as wide as the track. At width 200 and value 0.25 the fill is centred at
// -75, covering -100 to -50, and the knob sits at -50.
void SliderBar::Layout() {
  const float w = TrackWidth();
  if (fill) {
    fill->transform().localScale = {value, 1};
    fill->transform().localPosition.x = -w / 2 * (1 - value);
  }
  if (knob) knob->transform().localPosition.x = -w / 2 + w * value;
}

void SliderBar::SetValue(float v) {
  value = std::clamp(v, 0.0f, 1.0f);
  Layout();
  // Sent on every call, even when the value is unchanged, so a drag reports once per frame.
  if (target && !message.empty()) target->callBound(message, ValueCodec<float>::format(value));
}

void SliderBar::Update() {
  const Input& in = scene().input();
  if (!dragging_) return;
  const float w = TrackWidth();
  if (w > 0) {
    // The pointer in the track's own space: its x along the track gives the value.
    const Vec2 local = scene().objectToScreen(gameObject()).inverse().apply(in.pointerPosition());
    SetValue(local.x / w + 0.5f);
  }
  // Checked after the value is set, so the frame of the release still counts.
  if (!in.pointerHeld()) dragging_ = false;
}

ZB_REGISTER_COMPONENT(SliderBar);

}  // namespace zb
