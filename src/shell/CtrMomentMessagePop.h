// A one-line message box that hides itself a while after it becomes active. Turning it off and
// on again starts its time over, so the newest message always gets the full time.
#pragma once

#include <string>

#include "engine/Component.h"

namespace zb {
class Label;
}

class CtrMomentMessagePop : public zb::Component {
 public:
  const char* className() const override { return "CtrMomentMessagePop"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  zb::Label* txt = nullptr;  // where SetText writes; a Label on the box itself when unset
  float showTime = 2.3f;     // seconds of game time on screen

  void SetText(std::string s);

 protected:
  void OnEnable() override;

 private:
  zb::Routine HideLater();
};
