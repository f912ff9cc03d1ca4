// The race popup: six tiers from a beginners' race of humans to a race of spirits of light. A
// tier opens with a pulled load in the power challenge and a win of the tier before it (the
// last also asks for all checkpoint stages but the last); the popup shows the open tiers with
// their best places, the next one by its condition, and enters a tier the player may run.
// Opened and closed by the hub, which saves on close.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace zb {
class Label;
}
class UIManager;
class TouchManager;

class RacePop : public zb::Component {
 public:
  const char* className() const override { return "RacePop"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  void refreshinfo();
  void enter_race(int order);
  // Whether tier `tier` (1..6) may be entered now.
  bool Open(int tier) const;

  TouchManager* aTouchManager = nullptr;
  UIManager* aUIManager = nullptr;
  zb::Label* title_txt = nullptr;
  zb::SceneObject *TitleObj_1 = nullptr, *TitleObj_2 = nullptr, *TitleObj_3 = nullptr,
                  *TitleObj_4 = nullptr, *TitleObj_5 = nullptr, *TitleObj_6 = nullptr;
  zb::SceneObject *Con_1 = nullptr, *Con_2 = nullptr, *Con_3 = nullptr, *Con_4 = nullptr,
                  *Con_5 = nullptr, *Con_6 = nullptr;
  zb::SceneObject *Lock_1 = nullptr, *Lock_2 = nullptr, *Lock_3 = nullptr, *Lock_4 = nullptr,
                  *Lock_5 = nullptr, *Lock_6 = nullptr;
  zb::Label *rank_1 = nullptr, *rank_2 = nullptr, *rank_3 = nullptr, *rank_4 = nullptr,
            *rank_5 = nullptr, *rank_6 = nullptr;
  zb::Label *con_1_txt = nullptr, *con_2_txt = nullptr, *con_3_txt = nullptr,
            *con_4_txt = nullptr, *con_5_txt = nullptr, *con_6_txt = nullptr;
  zb::Label *title_1_txt = nullptr, *title_2_txt = nullptr, *title_3_txt = nullptr,
            *title_4_txt = nullptr, *title_5_txt = nullptr, *title_6_txt = nullptr;
  // The power stage a tier asks to have passed (tiers 1-5).
  int con_1_limit = 6, con_2_limit = 12, con_3_limit = 16, con_4_limit = 20, con_5_limit = 23;
  zb::Color color_white{1, 1, 1, 1};  // the row of an open tier

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  struct Tier {
    zb::SceneObject* title;
    zb::SceneObject* con;
    zb::SceneObject* lock;
    zb::Label* rank;
    zb::Label* con_txt;
    zb::Label* title_txt;
  };
  Tier tier(int n) const;  // n in 1..6
  void ShowOpen(int n);
  void Refuse(const char* text);
};
