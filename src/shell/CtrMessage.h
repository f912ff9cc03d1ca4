// A short line in a capsule (the native side's toast); the text goes into its child "txt".
#pragma once

#include "shell/TextPopup.h"

class CtrMessage : public TextPopup {
 public:
  const char* className() const override { return "CtrMessage"; }
};
