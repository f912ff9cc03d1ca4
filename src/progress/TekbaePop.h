// The compact send panel: the next part only, offered from the delivery van in the yard. Its
// normal offer (5 rubies) stands while the part's experience lock is lifted; otherwise the
// premium offer (20 rubies) sends it anyway and lifts the lock for good. With every part owned it
// offers nothing. Opened and closed by the hub; a send closes it as the parts list's send does.
#pragma once

#include "engine/Component.h"

namespace zb {
class Label;
class SceneObject;
}  // namespace zb

class TouchManager;
class UIManager;

class TekbaePop : public zb::Component {
 public:
  const char* className() const override { return "TekbaePop"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  // Rewrites the texts and chooses the offer.
  void Refresh();
  void Balsong_Nomal();
  void Balsong_Pre();
  void Balsong_No();

  TouchManager* aTouchManager = nullptr;
  UIManager* aUIManager = nullptr;

  zb::Label* title_txt = nullptr;
  zb::Label* tek_num_txt = nullptr;
  zb::Label* tek_condition_txt = nullptr;
  zb::Label* tek_normal_price_txt = nullptr;
  zb::Label* tek_pre_price_txt = nullptr;
  zb::SceneObject* normal_offer = nullptr;   // "01/1"
  zb::SceneObject* premium_offer = nullptr;  // "01/2"

  int tek_normal_price = 5;
  int tek_pre_price = 20;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Send(int price, bool skipCondition);
  void FindManagers();
};
