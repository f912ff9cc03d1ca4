// The yard, home of the normal road. Each time the hero comes back to it the lap's gold and
// experience are worked out again (a stage just won pays its own amounts from the next lap on),
// the stand beside the house shows the best stand tier owned, the auto-run button follows the
// stands and the auto-run boost, the mission badge is refreshed and, for a new rider, the
// tutorial pointer comes back. Leaving the yard hides the pointer.
#pragma once

#include "engine/Component.h"

namespace zb {
class SceneObject;
}

class UIManager;

class madang_place : public zb::Component {
 public:
  const char* className() const override { return "madang_place"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  // The lap payout, then exactly one stand picture and the auto-run button by the stand table.
  void Setting();
  // The auto-run boost shows the button; otherwise a first stand leaves it be, else it hides.
  void CheckHaveAuto();
  void Show_Auto_Btn(bool b);
  // The tutorial pointer 1.5 s from now, if the yard is still showing then and the speed level
  // still wants it; a new call starts the wait over.
  void ShowTutoLater();

  zb::SceneObject* cy_pan_t = nullptr;  // children "basic", "basic_1" … "basic_3"
  zb::SceneObject* auto_btn = nullptr;
  UIManager* aUIManager = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FindHub();
  zb::Routine TutoRoutine();

  zb::RoutineHandle tuto_;
};
