#include "progress/UpgradePop.h"

#include "state/GameVar.h"

BigAmount UpgradePop::GetDawii_2() {
  return GameVarRecord::price_step(GameVar.ZUR_HP_LV, 30, 100, 3, 3);
}

BigAmount UpgradePop::GetDawii_3() {
  return GameVarRecord::price_step(GameVar.ZUR_RESTORE_LV, 30, 100, 3, 3);
}

BigAmount UpgradePop::GetDawii_4() {
  return GameVarRecord::price_step(GameVar.ZUR_SPRINT_TIME_LV, 45, 20, 800, 5);
}

BigAmount UpgradePop::GetDawii_5() {
  return GameVarRecord::price_step(GameVar.ZUR_SPRINT_RATE_LV, 45, 20, 800, 5);
}
