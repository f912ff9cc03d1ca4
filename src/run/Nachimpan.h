// The compass needle: it turns steadily and now and then, at random, changes its mind about the
// direction.
#pragma once

#include "engine/Component.h"

class Nachimpan : public zb::Component {
 public:
  const char* className() const override { return "Nachimpan"; }
  const zb::FieldList& fields() const override;

  float speed = 50;  // degrees per second
  int d = 1;         // +1 counter-clockwise, -1 clockwise

 protected:
  // Routines end when the object is hidden, so the wavering starts again each time it shows.
  void OnEnable() override;
  void Update() override;

 private:
  zb::Routine Waver();
};
