#include "shell/Wobble.h"

#include <cmath>
#include <numbers>

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

ZB_REGISTER_COMPONENT(Wobble);

const zb::FieldList& Wobble::fields() const {
  static const zb::FieldList list = zb::FieldTable<Wobble>()
                                        .add("angle", &Wobble::angle)
                                        .add("frequency", &Wobble::frequency)
                                        .list();
  return list;
}

void Wobble::Update() {
  phase_ += scene().time().deltaTime * frequency;
  transform().localRotation = angle * std::sin(phase_ * 2 * std::numbers::pi_v<float>);
}

void Wobble::OnDisable() { transform().localRotation = 0; }
