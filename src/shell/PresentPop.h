// The coupon-gift popup, shown once after the opening talk: it tells the player to enter a
// coupon in the settings and gives the gift code on its second line. Its OK is the hub's
// PresentPop_ok.
#pragma once

#include "engine/Component.h"

namespace zb {
class Label;
}

class PresentPop : public zb::Component {
 public:
  const char* className() const override { return "PresentPop"; }
  const zb::FieldList& fields() const override;

  zb::Label* txt = nullptr;
  zb::Label* ok_txt = nullptr;

 protected:
  void OnEnable() override;
};
