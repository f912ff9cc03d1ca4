// The sprint backdrop: light streaks racing past while a sprint lasts (its object is shown only
// then). It tiles like the road layers and wraps at the same place.
#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"

class SprintBG : public zb::Component {
 public:
  const char* className() const override { return "SprintBG"; }
  const zb::FieldList& fields() const override;

  float ScrollSpeed = 15000;
  zb::Vec3 startPosition;  // where the object stood when created

  static constexpr float kDepth = -980;

 protected:
  void Awake() override;
  void LateUpdate() override;
};
