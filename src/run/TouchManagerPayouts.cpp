// The ride controller's road: the distance that grows while the hero rides, the lap payouts of
// experience and gold it brings, and the gauges that show them.
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "run/TouchManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/NumberText.h"

// Picks the distance check by the current place, read anew on each call, so the repeat that
// TrySprintRoll starts by the name "grow_distance" follows a change of place. Only madang's check
// is in this class; the others need aUIManager and are skipped without it, and an unlisted place
// does nothing.
void TouchManager::grow_distance() {
  const std::string& place = GameVar.place;
  if (place == "madang")
    checkDistance();
  else if (!aUIManager)
    return;
  else if (place == "speed")
    aUIManager->Speed_checkDistance();
  else if (place == "power")
    aUIManager->Power_checkDistance();
  else if (place == "race")
    aUIManager->Race_checkDistance();
  else if (place == "pvp")
    aUIManager->pvp_checkDistance();
}

namespace {
// The current checkpoint's lap length; false when the index is off the table (a damaged save).
bool lapLength(BigAmount& out) {
  const int i = GameVar.checklimit_index;
  if (i < 0 || i >= static_cast<int>(GameVar.checklimit_distance.size())) return false;
  return BigAmount::tryParse(GameVar.checklimit_distance[i], out);
}
}  // namespace

// Adds one step of road and pays at most one lap a call. With a lap of 100, a gauge at 90 and a
// step of 250, the sum of 340 brings one payout and the gauge starts again at 0.
void TouchManager::checkDistance() {
  if (GameVar.GOLD_FEVER_TIME || STOP) return;
  GameVar.zur_speed_gage_amount += GameVar.zur_speed_big_total;
  BigAmount lap;
  // lapLength must succeed before lap is compared. Otherwise lap would still be its initial value;
  // with no valid length the distance just keeps growing without a payout.
  if (lapLength(lap) && GameVar.zur_speed_gage_amount >= lap) {
    GameVar.zur_speed_gage_amount = 0;  // the excess is dropped
    if (Bolloc) Bolloc->Play("stand_size");
    EarnJehwa();
  }
  set_info_ditance_gage();
}

void TouchManager::PopText(zb::Label* label, zb::Animator* bump, const std::string& text) {
  if (label) {
    label->SetText(text);
    label->gameObject().SetActive(true);
  }
  if (bump) bump->Play("stand_size");
}

// Shared by the lap payout and the reward: experience and a possible level come first, then the
// gold, then the timer that hides the popups.
void TouchManager::Payout(float exp, const BigAmount& gold, bool coinSound) {
  if (coinSound) PlaySound("coin");
  GameVar.zur_exper += exp;
  PopText(exp_txt, EarnBolloc_1, "+" + zb::ShortDecimal(exp));
  // Read before the level is raised, so the test uses the old level's need; set_info_exp_gage asks
  // again afterwards for the new one.
  const float ball = GameVar.Get_Exp_Ball();
  if (GameVar.zur_exper >= ball) {
    GameVar.zur_exper = 0;  // at most one level per payout
    if (exp_amount_img) exp_amount_img->SetFill(0);
    GameVar.ZUR_EXP_LV += 1;
    set_info_exp_gage();
  } else if (exp_amount_img) {
    exp_amount_img->SetFill(GameVar.zur_exper / ball);
  }
  GameVar.COIN += gold;
  PopText(earn_txt, EarnBolloc_2, "+" + GameVar.GetGoldText(gold));
  if (aUIManager) aUIManager->SetCoin();
  // A payout made while "hide" is pending does not postpone it: the popups go one second after the
  // first of a quick series.
  if (!IsInvoking("hide")) Invoke("hide", 1);
}

void TouchManager::EarnJehwa() {
  Payout(GameVar.total_earn_exp, GameVar.total_earn_gold, !GameVar.SPRINT);
}

void TouchManager::CheckIsReward() { StartCoroutine(RewardRoutine()); }

zb::Routine TouchManager::RewardRoutine() {
  // The reward is read after the wait, so amounts set during these 0.7 s still count. Either one
  // being nonzero is enough to pay out.
  co_await zb::Wait(0.7);
  if (GameVar.temp_reward_exp != 0 || !GameVar.temp_reward_coin.isZero()) EarnJehwa_Reward();
}

void TouchManager::EarnJehwa_Reward() {
  Payout(GameVar.temp_reward_exp, GameVar.temp_reward_coin, true);
}

// Pays the lap's gold without experience. It has its own timer, "hide_coin", so a pending "hide"
// from Payout is left as it is.
void TouchManager::EarnJehwa_Coin() {
  PlaySound("coin");
  GameVar.COIN += GameVar.total_earn_gold;
  PopText(earn_txt, EarnBolloc_2, "+" + GameVar.GetGoldText(GameVar.total_earn_gold));
  if (aUIManager) aUIManager->SetCoin();
  if (!IsInvoking("hide_coin")) Invoke("hide_coin", 1);
}

void TouchManager::set_info_exp_gage() {
  if (exp_gage_txt) exp_gage_txt->SetText("Lv." + std::to_string(GameVar.ZUR_EXP_LV));
  const float ball = GameVar.Get_Exp_Ball();
  if (GameVar.zur_exper >= ball) {
    GameVar.zur_exper = 0;
    if (exp_amount_img) exp_amount_img->SetFill(0);
  } else if (exp_amount_img) {
    exp_amount_img->SetFill(GameVar.zur_exper / ball);
  }
}

void TouchManager::set_info_ditance_gage() {
  if (GameVar.place != "madang" || !distance_gage_txt) return;
  // Stays 0 when the checkpoint index is off the table, and the gauge then shows zero as the lap
  // length.
  BigAmount lap = 0;
  lapLength(lap);
  distance_gage_txt->SetText(GameVar.Get_km(GameVar.zur_speed_gage_amount) + " / " +
                             GameVar.Get_km(lap));
}

