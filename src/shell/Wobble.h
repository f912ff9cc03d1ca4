// Jiggles its object side to side, with a little hop, about where it stands while enabled (a
// mystery box about to open); disabling it puts the object back. A shift, not a turn, so the
// software renderer keeps drawing the art as it is.
#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"

class Wobble : public zb::Component {
 public:
  const char* className() const override { return "Wobble"; }
  const zb::FieldList& fields() const override;

  float distance = 7;   // units either way
  float frequency = 9;  // swings per second

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  float phase_ = 0;
  zb::Vec3 rest_;
};
