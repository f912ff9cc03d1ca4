// A one-line message box that hides itself a while after it becomes active. Turning it off and
// on again starts its time over, so the newest message always gets the full time.
#pragma once

#include "shell/TextPopup.h"

class CtrMomentMessagePop : public TextPopup {
 public:
  const char* className() const override { return "CtrMomentMessagePop"; }
  const zb::FieldList& fields() const override;

  float showTime = 2.3f;  // seconds of game time on screen

 protected:
  void OnEnable() override;

 private:
  zb::Routine HideLater();
};
