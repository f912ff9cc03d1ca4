// The upgrade popup: the hero's five upgrade lines (speed, HP, recovery, sprint duration, sprint
// chance), each bought with gold (repeating while the button is held) or with 10 rubies.
// Opened and closed by the hub, which saves on close. The price steps of the HP, recovery and
// two sprint lines live here too; the speed line's step is GameVar.GetDawii_1.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "state/BigAmount.h"

namespace zb {
class Label;
}

class UIManager;
class TouchManager;

class UpgradePop : public zb::Component {
 public:
  const char* className() const override { return "UpgradePop"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  // --- price steps at the line's current level
  static BigAmount GetDawii_2();  // HP line, from ZUR_HP_LV
  static BigAmount GetDawii_3();  // recovery line, from ZUR_RESTORE_LV
  static BigAmount GetDawii_4();  // sprint-duration line, from ZUR_SPRINT_TIME_LV
  static BigAmount GetDawii_5();  // sprint-chance line, from ZUR_SPRINT_RATE_LV

  // --- button handlers: gold buttons of all lines and ruby buttons of lines 1-3 buy once on
  // release and repeat while held; the ruby buttons of lines 4 and 5 buy on click.
  void button_1_down();
  void button_2_down();
  void button_3_down();
  void button_4_down();
  void button_5_down();
  void button_1_up();
  void button_2_up();
  void button_3_up();
  void button_4_up();
  void button_5_up();
  void button_1_gem_down();
  void button_2_gem_down();
  void button_3_gem_down();
  void button_1_gem_up();
  void button_2_gem_up();
  void button_3_gem_up();
  void button_4_gem();
  void button_5_gem();

  // --- one purchase each: with gold, and with rubies (three levels) for lines 1-3
  void button_1_system();
  void button_2_system();
  void button_3_system();
  void button_4_system();
  void button_5_system();
  void button_1_gem();
  void button_2_gem();
  void button_3_gem();

  // --- what one level brings, at the current level (the speed display: at the next one)
  float speed_upgrade() const;
  float speed_upgrade_pyosi() const;
  BigAmount hp_upgrade() const;
  BigAmount restore_upgrade() const;

  // Rewrites every label and every price.
  void refreshinfo();

  // --- references (found by tag when missing)
  UIManager* aUIManager = nullptr;
  TouchManager* aTouchManager = nullptr;

  // --- labels
  zb::Label* title_txt = nullptr;
  zb::Label* explain_text_txt = nullptr;
  zb::Label* lv_1_txt = nullptr;
  zb::Label* lv_2_txt = nullptr;
  zb::Label* lv_3_txt = nullptr;
  zb::Label* lv_4_txt = nullptr;
  zb::Label* lv_5_txt = nullptr;
  zb::Label* lv_1_1_txt = nullptr;
  zb::Label* lv_2_2_txt = nullptr;
  zb::Label* lv_3_3_txt = nullptr;
  zb::Label* lv_4_4_txt = nullptr;
  zb::Label* lv_5_5_txt = nullptr;
  zb::Label* upgrade_1_price_txt = nullptr;
  zb::Label* upgrade_2_price_txt = nullptr;
  zb::Label* upgrade_3_price_txt = nullptr;
  zb::Label* upgrade_4_price_txt = nullptr;
  zb::Label* upgrade_5_price_txt = nullptr;

  // --- gold prices of the last refresh
  BigAmount upgrade_1_price = 0;
  BigAmount upgrade_2_price = 0;
  BigAmount upgrade_3_price = 0;
  BigAmount upgrade_4_price = 0;
  BigAmount upgrade_5_price = 0;

  bool PRESS = false;          // a button of the popup is held: repeated purchases are silent
  zb::RoutineHandle corou;     // the hold's routine, stopped on release
  int float_limit = 90000;     // the highest speed level gold can buy

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool AtGoldLimit(int line) const;
  void BuyWithGold(int line);
  void BuyWithRubies(int line);      // lines 1-3: three levels
  void BuyLevelWithRubies(int line); // lines 4-5: one level, price memory untouched
  void GrowBase(int line);           // the line's base stat, at its new level
  void Recompute(int line);          // the total that depends on that base
  void HoldDown(std::string_view purchase);
  void HoldUp(std::string_view purchase);
  void Refuse(const char* text);
  void PlaySound(const char* name);
  void FindManagers();
  bool priced_ = false;  // the price fields hold a refresh's prices
};
