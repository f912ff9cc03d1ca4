// The item popup: nine slots of the items won in the draw. A stat item with a spare copy can be
// reinforced (60 %: its level and multiplier rise; either way one copy is used up); four booster
// pieces buy a try (50 %) at one more booster level on the bike, up to four.
//
// Slot s (1..8) under `mother` shows stat item k = s + 1 and its button passes k to GangWha;
// slot "9" is the booster (item 1) and its button runs chuga. The texts are rewritten each time
// the popup shows and after every try. Opened and closed by the hub, which saves on close.
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace zb {
class Label;
class SceneObject;
}  // namespace zb

class Booster;
class TouchManager;
class UIManager;

class ItemPop : public zb::Component {
 public:
  const char* className() const override { return "ItemPop"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  void refreshinfo();
  // Reinforces stat item `sort` (2..9) with one of its spare copies.
  void GangWha(int sort);
  // One booster try with booster_limit pieces.
  void chuga();

  // --- references (found by tag or type when missing)
  UIManager* aUIManager = nullptr;
  TouchManager* aTouchManager = nullptr;
  Booster* aBooster = nullptr;

  // --- the panel and its texts
  zb::SceneObject* mother = nullptr;  // slots "1".."9"
  zb::Label* explain_txt = nullptr;
  zb::Label* title_txt = nullptr;  // the popup's name, in the player's language

  int booster_limit = 4;  // pieces per booster try

  // Templates of the floating result, made under GangwhaPosision_t.
  std::string GangwhaPref = "gangwha_success";
  std::string GangwhaFailPref = "gangwha_fail";
  zb::SceneObject* GangwhaPosision_t = nullptr;

  zb::Color color_orin{1, 1, 1, 1};
  zb::Color color_red{93 / 255.0f, 93 / 255.0f, 93 / 255.0f, 1};
  zb::Color color_blue{0, 159 / 255.0f, 192 / 255.0f, 1};

 protected:
  void OnEnable() override;

 private:
  void FindManagers();
  void ShowResult(bool success);
  void Recompute(int k);
  void PlaySound(const char* name);
  void Refuse(const char* text);
};
