/*
 * Computes a layer's pose afresh each frame from the rest pose saved in Awake and the time since
 * it was last enabled, so rounding errors do not pile up in the transform.
 */
#include "platform/AdLayerMotion.h"

#include <cmath>
#include <numbers>

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace zb {

ZB_REGISTER_COMPONENT(AdLayerMotion);

const FieldList& AdLayerMotion::fields() const {
  static const FieldList list = FieldTable<AdLayerMotion>()
                                    .add("sway_x", &AdLayerMotion::sway_x)
                                    .add("sway_y", &AdLayerMotion::sway_y)
                                    .add("period", &AdLayerMotion::period)
                                    .add("phase", &AdLayerMotion::phase)
                                    .add("spin", &AdLayerMotion::spin)
                                    .add("pulse", &AdLayerMotion::pulse)
                                    .list();
  return list;
}

void AdLayerMotion::Awake() {
  rest_ = transform().localPosition;
  restRotation_ = transform().localRotation;
  restScale_ = transform().localScale;
}

void AdLayerMotion::OnEnable() {
  // The pose is reset here as well as the time, so the layer does not show where it last stopped
  // before the next Update.
  t_ = 0;
  transform().localPosition = rest_;
  transform().localRotation = restRotation_;
  transform().localScale = restScale_;
}

void AdLayerMotion::Update() {
  t_ += scene().time().unscaledDeltaTime;
  // A period of zero or less counts as 1, which avoids dividing by zero. With period 2 and phase
  // 0, t_ = 0.5 gives a quarter turn: x is at full reach while y, at double speed, is back at
  // rest, which draws a figure of eight.
  const double a = 2 * std::numbers::pi * (t_ / (period > 0 ? period : 1) + phase);
  Transform& tr = transform();
  tr.localPosition.x = rest_.x + sway_x * static_cast<float>(std::sin(a));
  tr.localPosition.y = rest_.y + sway_y * static_cast<float>(std::sin(2 * a));
  tr.localRotation = restRotation_ + spin * static_cast<float>(t_);
  const float k = 1 + pulse * static_cast<float>(std::sin(a));
  tr.localScale = {restScale_.x * k, restScale_.y * k};
}

}  // namespace zb
