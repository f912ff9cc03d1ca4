// The floating result of a reinforcement: "success(Clone)" and "fail(Clone)" copies write their
// word when shown, rise fast and go 0.8 s after they start.
#pragma once

#include "shell/FloatingText.h"

class rock : public FloatingText {
 public:
  rock() {
    riseSpeed = 500;
    smoothedTime = true;
    lifetime = 0.8f;
    removeFromStart = true;
  }
  const char* className() const override { return "rock"; }

 protected:
  void OnEnable() override;
};
