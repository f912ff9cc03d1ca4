// A text in its child "txt" that rises for a second, then goes.
#pragma once

#include "shell/FloatingText.h"

class UpText : public FloatingText {
 public:
  UpText() { riseSpeed = 250; lifetime = 1; }
  const char* className() const override { return "UpText"; }

 protected:
  zb::Label* TextLabel() const override;
};
