// A racer's body: its riding animation calls the same operations as the hero's does, and a
// racer's steps count for nothing.
#pragma once

#include "engine/Component.h"

class Racer_1_Body : public zb::Component {
 public:
  const char* className() const override { return "Racer_1_Body"; }
  const zb::OpList& ops() const override;

  void Begin() {}
  void SoundOn() {}
  void grow_distance() {}
};
