/*
 * Decides whether the next part may be sent and takes the payment; callers ask Refusal first,
 * since PayAndSend checks nothing but the price.
 */
#include "progress/ParcelOrder.h"

#include "run/TouchManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

namespace ParcelOrder {

bool NextLocked() {
  const int i = GameVar.bupum_index;
  if (i < 0 || i >= GameVarRecord::kPartCount) return false;
  return GameVar.ZUR_EXP_LV < GameVar.bupum_condition[i] && !GameVar.limit_force_unlock[i];
}

// The first failing test picks the message, so a finished set or a parcel under way is reported
// before a wrong row or the lock.
const char* Refusal(int sort, bool skipCondition) {
  if (GameVar.bupum_index >= GameVarRecord::kPartCount) return "모든 파츠를 장착했습니다";
  if (GameVar.TEKBE_SHOW) return "이미 발송된 택배가 있습니다";
  // The next part only: an older row's button would send it at an older, lower price.
  if (sort != GameVar.bupum_index || sort < 0) return "차례대로 발송하세요";
  if (!skipCondition && NextLocked()) return "경험치 레벨조건을 맞추세요";
  return nullptr;
}

bool PayAndSend(int price, UIManager* hub, TouchManager* touch) {
  if (GameVar.GEM < price) {
    if (hub) hub->ShowMessage(2, GameVar.Translate("루비가 부족합니다"));
    return false;
  }
  // Reached with at least `price` rubies, so the balance cannot go negative: 5 rubies at a price
  // of 5 leave 0.
  GameVar.GEM -= price;
  if (hub) hub->SetGem();
  if (touch) touch->Tekbe_arrive();
  return true;
}

}  // namespace ParcelOrder
