// The auto-run button's icon: spins counter-clockwise while auto-run is on and rests where it
// stopped when it is off.
#pragma once

#include "engine/Component.h"

class RotateIcon : public zb::Component {
 public:
  const char* className() const override { return "RotateIcon"; }
  const zb::FieldList& fields() const override;

  float angle = 0;
  static constexpr float kDegreesPerSecond = 300;

 protected:
  void LateUpdate() override;
};
