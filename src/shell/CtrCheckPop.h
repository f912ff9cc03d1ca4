// A modal that asks the player only to acknowledge a text (the native side's dialog): whoever
// shows it writes the text, its one button puts it away.
#pragma once

#include "shell/TextPopup.h"

class CtrCheckPop : public TextPopup {
 public:
  const char* className() const override { return "CtrCheckPop"; }
};
