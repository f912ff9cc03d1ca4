// A panel other screens switch on and off by name (the attendance's loading sign): Show and
// Hide reach it even while it is off, since they are called on it, not sent to it.
#pragma once

#include "engine/Component.h"

class CtrAddFunction : public zb::Component {
 public:
  const char* className() const override { return "CtrAddFunction"; }
  const zb::OpList& ops() const override;

  void Show();
  void Hide();
};
