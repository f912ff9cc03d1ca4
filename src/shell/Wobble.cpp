/*
 * Advances a phase by frame time and sets the position afresh from the rest point saved on
 * enabling, so the shifts never pile up.
 */
#include "shell/Wobble.h"

#include <cmath>
#include <numbers>

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

ZB_REGISTER_COMPONENT(Wobble);

const zb::FieldList& Wobble::fields() const {
  static const zb::FieldList list = zb::FieldTable<Wobble>()
                                        .add("distance", &Wobble::distance)
                                        .add("frequency", &Wobble::frequency)
                                        .list();
  return list;
}

void Wobble::OnEnable() {
  phase_ = 0;
  rest_ = transform().localPosition;
}

void Wobble::Update() {
  phase_ += scene().time().deltaTime * frequency;
  const float swing = std::sin(phase_ * 2 * std::numbers::pi_v<float>);
  // At full swing the default distance gives 7 units sideways and 2.8 up; the absolute value makes
  // two hops per swing.
  transform().localPosition = rest_ + zb::Vec3{distance * swing, distance * 0.4f * std::abs(swing), 0};
}

void Wobble::OnDisable() { transform().localPosition = rest_; }
