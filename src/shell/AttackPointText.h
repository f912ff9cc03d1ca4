// A text that stays put and fades out within a second; gone at 1.5 s.
#pragma once

#include "shell/FloatingText.h"

class AttackPointText : public FloatingText {
 public:
  AttackPointText() { fadeSpeed = 1; lifetime = 1.5f; }
  const char* className() const override { return "AttackPointText"; }

 protected:
  void Awake() override;
};
