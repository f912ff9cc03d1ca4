// The "win" panel of a won PvP match: its two buttons, the rubies and the fourfold rubies, held
// back a moment (DelayedButtons).
#pragma once

#include "challenges/DelayedButtons.h"

class win : public DelayedButtons {
 public:
  const char* className() const override { return "win"; }

 protected:
  std::vector<ButtonShown> Buttons() const override;
};
