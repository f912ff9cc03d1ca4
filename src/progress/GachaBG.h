// The item draw screen: one draw for a video, one for 20 rubies, eleven for 200. A mystery box
// shakes, then bursts open on what was drawn.
//
// A draw is settled the moment it is paid for (or its video's reward is granted): rubies,
// items, levels, GACHA_NUM and the totals change in one step, so a quit or a save during the
// reveal finds them consistent. The reveal only shows the kinds already drawn: one result after
// 1.5 s and its end button 0.2 s later; eleven results 0.1 s apart from 1.5 s, their end button
// at 2.5 s. While a reveal runs the paid draws and the free-draw button do nothing; a free draw
// granted meanwhile is settled all the same, without a reveal of its own.
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"

namespace zb {
class Label;
class SceneObject;
}  // namespace zb

class AdsManager;
class TouchManager;
class UIManager;

class GachaBG : public zb::Component {
 public:
  const char* className() const override { return "GachaBG"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  // One item drawn into the record: kind 1..9 while the booster is below level 4, else 2..9; a
  // stat item's first copy sets its level to 1. Returns the kind.
  static int DrawItem();

  // --- buttons
  void gacha_1();        // free draw: asks for a rewarded video (reward number 9)
  void gacha_1_logic();  // the free draw, when that video's reward is granted
  void gacha_2();        // one paid draw
  void gacha_1_2_re();   // one paid draw again, from its result
  void gacha_3();        // eleven paid draws
  void gacha_2_2_re();   // eleven again, from their results
  void gacha_1_2_ok();   // back to the choice, from one result
  void gacha_2_2_ok();   // back to the choice, from eleven results
  // Recomputes the totals items change, with the HP gauge.
  void SetAvility();

  // A reveal is running (the end buttons are not shown yet).
  bool Revealing() const { return revealing_; }

  // --- references (found by tag or type when missing)
  UIManager* aUIManager = nullptr;
  TouchManager* aTouchManager = nullptr;
  AdsManager* aAdsManager = nullptr;

  int gacha_1_gem = 20;   // one draw
  int gacha_2_gem = 200;  // eleven draws

  // --- panels and buttons
  zb::SceneObject* bg_1_obj = nullptr;  // the choice
  zb::SceneObject* bg_2_obj = nullptr;  // one result
  zb::SceneObject* bg_3_obj = nullptr;  // eleven results
  zb::SceneObject* gacha_x = nullptr;
  zb::SceneObject* gacha_end_btn = nullptr;
  zb::SceneObject* gacha_end_btn_1 = nullptr;
  zb::SceneObject* item_t = nullptr;    // "obj_?" (the box) and "item" (the result)
  zb::SceneObject* item_3_t = nullptr;  // "1".."11", each with "obj_?" and "img"

  zb::Label* title_txt = nullptr;
  zb::Label* title_1_txt = nullptr;
  zb::Label* title_2_txt = nullptr;
  zb::Label* title_3_txt = nullptr;

  std::string ItemSprite = "items";  // the collection of the "item_K_sprite" pictures
  int ran = 0;                       // the last kind drawn

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr int kEleven = 11;
  void FindManagers();
  bool Pay(int price);
  void Settle(int count);
  void ShowOnly(zb::SceneObject* panel);
  void ShowChoice();
  void ResetEleven();
  void ResetOne();
  void Shake(bool on);
  zb::Routine RevealOne();
  zb::Routine RevealEleven();
  void PlaySound(const char* name);

  std::array<int, kEleven> drawn_{};  // the kinds the reveal shows
  bool revealing_ = false;
};
