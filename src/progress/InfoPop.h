// My info: the hero's current totals in eight lines, and the checkpoint stage the road rides,
// chosen with two arrows among the stages already reached. Changing the stage empties the lap
// gauge without paying it. Opened and closed by the hub, which saves on close.
#pragma once

#include "engine/Component.h"

namespace zb {
class Label;
}

class TouchManager;

class InfoPop : public zb::Component {
 public:
  const char* className() const override { return "InfoPop"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  // Recomputes the payouts of the stage and rewrites every text.
  void Refresh();
  // The next higher / lower stage, within 1 and the highest reached.
  void check_plus();
  void check_minus();

  TouchManager* aTouchManager = nullptr;  // found by tag when missing

  zb::Label* title_txt = nullptr;
  zb::Label* info_txt = nullptr;
  zb::Label* checkpoint_text_txt = nullptr;
  zb::Label* wanju_text_txt = nullptr;
  zb::Label* checkpoint_txt = nullptr;
  zb::Label* reward_exp_txt = nullptr;
  zb::Label* reward_coin_txt = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void StageChanged();
  void FindManagers();
};
