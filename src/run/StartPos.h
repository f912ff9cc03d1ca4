// A position that follows the screen's width: on start it moves its local x by
// ((width / height) x 640 - 960) x 0.5, leftward when aLeft is set, else rightward.
#pragma once

#include "engine/Component.h"

class StartPos : public zb::Component {
 public:
  const char* className() const override { return "StartPos"; }
  const zb::FieldList& fields() const override;

  bool aLeft = true;

  // The shift for a screen of that size (the game's screen is the design canvas).
  static float Shift(float width, float height);

 protected:
  void Start() override;
};
