// A wheel of the hero's bicycle: turns clockwise at `sp` degrees per second and, on a bicycle
// with few parts, hops now and then (faster riding hops more often).
#pragma once

#include "engine/Component.h"

namespace zb {
class Animator;
}

class Rotate : public zb::Component {
 public:
  const char* className() const override { return "Rotate"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  float angle = 0;
  float sp = 0;
  float tire_time = 1;
  zb::Animator* TireAni = nullptr;

  // Degrees per second; the better tyres (tire_sort 2 and up) turn twice as fast.
  void SetSpeed(float speed);

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  zb::Routine Hop();
};
