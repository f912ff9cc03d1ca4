// The ride controller's HP: what a tap costs, the gauge and its text, and the recovery that
// refills it between taps.
#include <algorithm>
#include <climits>

#include "engine/Image.h"
#include "engine/Label.h"
#include "run/TouchManager.h"
#include "state/GameVar.h"

float TouchManager::BigRatio(const BigAmount& numerator, const BigAmount& denominator) {
  if (denominator.isZero()) return 0;
  mpz_srcptr n = numerator.raw().get_mpz_t(), d = denominator.raw().get_mpz_t();
  if (mpz_fits_slong_p(n) && mpz_fits_slong_p(d)) {
    // The HP gauge asks on every tap and recovery step: machine integers, nothing allocated.
    const __int128 q = static_cast<__int128>(mpz_get_si(n)) * 1000000 / mpz_get_si(d);
    return static_cast<float>(q) * 0.000001f;
  }
  return (numerator * 1000000 / denominator).toFloat() * 0.000001f;
}

float TouchManager::hpFraction() const { return hp_fill_; }

// The gauge follows the amounts themselves: steps of cost/total rounded to six decimals vanish on
// a large HP total, which left the gauge full while HP drained (recovery never started) or below
// full while HP grew past the total (recovery never stopped).
void TouchManager::SyncFill() { SetFill(BigRatio(GameVar.current_hp, GameVar.total_hp)); }

void TouchManager::SetFill(float f) {
  hp_fill_ = f < 0 ? 0 : (f > 1 ? 1 : f);
  if (health_cooldownImg) health_cooldownImg->SetFill(hp_fill_);
}

int TouchManager::GetBupumGamso() const {
  // 128-bit sums: exact for any count and levels an int holds, and nothing allocated per tap.
  const long long n = GameVar.bupum_index;
  // Sum of i over [a, b] in closed form, so a damaged count cannot stall the frame.
  auto span = [](long long a, long long b) -> __int128 {
    if (b < a) return 0;
    return static_cast<__int128>(a + b) * (b - a + 1) / 2;
  };
  __int128 sum = span(1, std::min(n, 9LL)) * 200 + span(10, std::min(n, 19LL)) * 400 + span(20, n) * 600;
  for (int k = 1; k <= 29; ++k) sum += static_cast<__int128>(10 * k) * GameVar.bupum_level[k];
  return static_cast<int>(std::clamp<__int128>(sum, INT_MIN, INT_MAX));
}

void TouchManager::hpCostInto(BigAmount& out, BigAmount& scratch) const {
  const BigAmount& l = GameVar.ZUR_SPEED_LV;
  out = 1LL + GetBupumGamso();
  for (unsigned long d : {3UL, 5UL, 7UL, 9UL, 11UL, 13UL}) out.addQuotient(l, d, scratch);
}

BigAmount TouchManager::GetHP_somo_amount() const {
  BigAmount cost, scratch;
  hpCostInto(cost, scratch);
  return cost;
}

void TouchManager::SetHpText() {
  if (!hp_energy_txt) return;
  // Rewritten in the label's own text, which keeps its storage from tap to tap. The money text
  // of 0 is empty; a tired hero's gauge must still read "0/...".
  std::string& text = hp_energy_txt->text;
  text.clear();
  auto amount = [&](const BigAmount& a) {
    if (a.isZero())
      text += '0';
    else
      GameVar.appendGoldText(text, a);
  };
  amount(GameVar.current_hp);
  text += '/';
  amount(GameVar.total_hp);
}

void TouchManager::somo_hp() {
  hpCostInto(tapCost_, tapScratch_);
  GameVar.current_hp -= tapCost_;
  if (GameVar.current_hp < 0) {  // exactly 0 is still fine
    GameVar.current_hp = 0;
    TiredTime();
  }
  SyncFill();
  SetHpText();
}

void TouchManager::StartInvokeHealthPlus() {
  if (hp_fill_ < 1 && !IsInvoking("IncreaseHealth")) InvokeRepeating("IncreaseHealth", 0.02, 0.02);
}

void TouchManager::IncreaseHealth() {
  if (hp_fill_ >= 1 || GameVar.current_hp >= GameVar.total_hp) {
    SetFill(1);
    GameVar.current_hp = GameVar.total_hp;
    SetHpText();
    CancelInvokeHealthPlus();
    return;
  }
  GameVar.current_hp += GameVar.total_restore;
  SyncFill();
  SetHpText();
}

void TouchManager::CancelInvokeHealthPlus() { CancelInvoke("IncreaseHealth"); }

void TouchManager::SetUpgrade_HP_amount() {
  // A total that shrank (a boost ended) or a save taken in an overshooting recovery step would
  // otherwise show more HP than the maximum until the next tap.
  if (GameVar.current_hp > GameVar.total_hp) GameVar.current_hp = GameVar.total_hp;
  SyncFill();
  SetHpText();
  StartInvokeHealthPlus();
}

