// The yard, home of the normal road: each time the hero comes back to it, the lap's gold and
// experience are worked out again for the road's stage, so a stage just won pays its own
// amounts from the next lap on.
#pragma once

#include "engine/Component.h"

class madang_place : public zb::Component {
 public:
  const char* className() const override { return "madang_place"; }
  const zb::OpList& ops() const override;

  // The lap payout for the current stage and multipliers.
  void Setting();

 protected:
  void OnEnable() override;
};
