// A text that rises (smoothed) for two seconds, then goes.
#pragma once

#include "shell/FloatingText.h"

class CtrUpText : public FloatingText {
 public:
  CtrUpText() { riseSpeed = 200; smoothedTime = true; lifetime = 2; }
  const char* className() const override { return "CtrUpText"; }
};
