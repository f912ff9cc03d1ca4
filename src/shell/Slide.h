// The music volume slider: 1 is full volume (0 dB), 0.1 is -20 dB.
#pragma once

#include "engine/Component.h"

class Slide : public zb::Component {
 public:
  const char* className() const override { return "Slide"; }
  const zb::OpList& ops() const override;

  void SetLevel_1(float value);
  // 20 × log10(value), with silence (-80 dB) for 0 and below.
  static float ToDecibels(float value);
};
