// The "success" panel of a result, its buttons held back a moment (DelayedButtons). In a race
// the one button is "ok"; after a speed or power win, "success_get" and the tripling
// "success_get_3".
#pragma once

#include "challenges/DelayedButtons.h"

class Success : public DelayedButtons {
 public:
  const char* className() const override { return "Success"; }

 protected:
  std::vector<ButtonShown> Buttons() const override;
};
