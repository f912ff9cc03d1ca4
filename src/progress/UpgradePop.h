// The upgrade popup. For now it carries the price steps of the HP, recovery and two sprint
// lines; the speed line's step is GameVar.GetDawii_1.
#pragma once

#include "state/BigAmount.h"

class UpgradePop {
 public:
  static BigAmount GetDawii_2();  // HP line, from ZUR_HP_LV
  static BigAmount GetDawii_3();  // recovery line, from ZUR_RESTORE_LV
  static BigAmount GetDawii_4();  // sprint-duration line, from ZUR_SPRINT_TIME_LV
  static BigAmount GetDawii_5();  // sprint-chance line, from ZUR_SPRINT_RATE_LV
};
