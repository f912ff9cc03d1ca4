#include "progress/UpgradePop.h"

#include "state/GameVar.h"

BigAmount UpgradePop::GetDawii_2() { return GameVarRecord::upgrade_step(2, GameVar.ZUR_HP_LV); }

BigAmount UpgradePop::GetDawii_3() {
  return GameVarRecord::upgrade_step(3, GameVar.ZUR_RESTORE_LV);
}

BigAmount UpgradePop::GetDawii_4() {
  return GameVarRecord::upgrade_step(4, GameVar.ZUR_SPRINT_TIME_LV);
}

BigAmount UpgradePop::GetDawii_5() {
  return GameVarRecord::upgrade_step(5, GameVar.ZUR_SPRINT_RATE_LV);
}
