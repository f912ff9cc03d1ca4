// The cheering king by the road: in a challenge place, while a sprint lasts, he sways from side
// to side.
#pragma once

#include "engine/Component.h"

class Wang : public zb::Component {
 public:
  const char* className() const override { return "Wang"; }
  const zb::FieldList& fields() const override;

  float speed = 100;
  float left = 930;
  float right = 990;
  int dir = 1;

 protected:
  void Update() override;
};
