/*
 * Shows one of two offers for the part at GameVar.bupum_index and sends it for rubies. Refresh
 * picks the offer from ParcelOrder::NextLocked: the premium one while the part is locked, the
 * normal one otherwise. Both buttons end in Send, which asks ParcelOrder::Refusal, then pays
 * through PayAndSend, and closes the panel only when both let it pass. The state is read from
 * GameVar anew each time, so nothing about the part is stored here.
 */
#include "progress/TekbaePop.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "progress/ParcelOrder.h"
#include "run/TouchManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(TekbaePop);

namespace {

std::string tr(const std::string& text) { return GameVar.Translate(text); }

}  // namespace

const zb::FieldList& TekbaePop::fields() const {
  using P = TekbaePop;
  static const zb::FieldList list = zb::FieldTable<P>()
                                        .addRef("aTouchManager", &P::aTouchManager)
                                        .addRef("aUIManager", &P::aUIManager)
                                        .addRef("title_txt", &P::title_txt)
                                        .addRef("tek_num_txt", &P::tek_num_txt)
                                        .addRef("tek_condition_txt", &P::tek_condition_txt)
                                        .addRef("tek_normal_price_txt", &P::tek_normal_price_txt)
                                        .addRef("tek_pre_price_txt", &P::tek_pre_price_txt)
                                        .addRef("normal_offer", &P::normal_offer)
                                        .addRef("premium_offer", &P::premium_offer)
                                        .add("tek_normal_price", &P::tek_normal_price)
                                        .add("tek_pre_price", &P::tek_pre_price)
                                        .list();
  return list;
}

const zb::OpList& TekbaePop::ops() const {
  using P = TekbaePop;
  static const zb::OpList list = zb::OpTable<P>()
                                     .add("Refresh", &P::Refresh)
                                     .add("Balsong_Nomal", &P::Balsong_Nomal)
                                     .add("Balsong_Pre", &P::Balsong_Pre)
                                     .add("Balsong_No", &P::Balsong_No)
                                     .list();
  return list;
}

void TekbaePop::Awake() {
  FindManagers();
  // Looked up by path only when the reference is still empty, so one that was already set is kept.
  if (!normal_offer) normal_offer = gameObject().Find("01/1");
  if (!premium_offer) premium_offer = gameObject().Find("01/2");
}

void TekbaePop::OnEnable() { Refresh(); }

void TekbaePop::FindManagers() {
  zb::Scene& s = scene();
  s.FindByTag(aUIManager, "ui_manager");
  s.FindByTag(aTouchManager, "touch_manager");
}

// Run on each showing, and also offered as an operation. Exactly one offer is shown while parts
// remain, and none once all are owned.
void TekbaePop::Refresh() {
  const GameVarRecord& g = GameVar;
  zb::SetLabelText(title_txt, tr("택배발송"));
  // Must come first: past the last part, bupum_index would no longer be a valid index into
  // bupum_condition below.
  if (g.bupum_index >= GameVarRecord::kPartCount) {
    zb::SetLabelText(tek_num_txt, "");
    zb::SetLabelText(tek_condition_txt, tr("모든 파츠를 장착했습니다"));
    zb::SetShown(normal_offer, false);
    zb::SetShown(premium_offer, false);
    return;
  }
  // The index counts from 0 and the player's number from 1, so index 3 is shown as part 4.
  zb::SetLabelText(tek_num_txt, std::to_string(g.bupum_index + 1) + tr("번"));
  // The lock in front of the next part, as the parts list shows it.
  const bool locked = ParcelOrder::NextLocked();
  // The two offers take opposite values of the same flag, so they are never shown together. Only
  // the visible offer's price is rewritten.
  zb::SetShown(premium_offer, locked);
  zb::SetShown(normal_offer, !locked);
  if (locked) {
    zb::SetLabelText(tek_condition_txt, tr("조건: Lv.") +
                                 std::to_string(g.bupum_condition[g.bupum_index]) + tr(" 이상"));
    zb::SetLabelText(tek_pre_price_txt, "X" + std::to_string(tek_pre_price));
  } else {
    zb::SetLabelText(tek_condition_txt, "");
    zb::SetLabelText(tek_normal_price_txt, "X" + std::to_string(tek_normal_price));
  }
}

void TekbaePop::Balsong_Nomal() { Send(tek_normal_price, false); }

// Passing true skips just the experience lock; a parcel already under way or a finished set still
// refuses the send.
void TekbaePop::Balsong_Pre() { Send(tek_pre_price, true); }

// Sends nothing: it only tells the player that the experience level is missing, in the same words
// Refusal uses for a locked part.
void TekbaePop::Balsong_No() {
  FindManagers();
  if (aUIManager) aUIManager->ShowMessage(2, tr("경험치 레벨조건을 맞추세요"));
}

// Works in the order refusal, payment, unlock, close. A refusal or a lack of rubies returns early
// with the panel still open and the lock untouched.
void TekbaePop::Send(int price, bool skipCondition) {
  FindManagers();
  // The current index is passed as the row, so the in-order test can fail only for a negative
  // index. Passing this check also means the index is within the part range, which the unlock
  // below relies on.
  if (const char* refusal = ParcelOrder::Refusal(GameVar.bupum_index, skipCondition)) {
    if (aUIManager) aUIManager->ShowMessage(2, tr(refusal));
    return;
  }
  // PayAndSend shows its own message when rubies are short, so none is added here. With the
  // default premium price of 20, a balance of 25 drops to 5 and 19 is turned down.
  if (!ParcelOrder::PayAndSend(price, aUIManager, aTouchManager)) return;
  // Paid for: the part's row in the list must not stay covered by the lock it skipped.
  if (skipCondition) GameVar.limit_force_unlock[GameVar.bupum_index] = true;
  // Reached only after a paid send; the panel hides itself first and then tells the hub, if there
  // is one.
  gameObject().SetActive(false);
  if (aUIManager) aUIManager->x_tekbepop();
}
