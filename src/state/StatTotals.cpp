#include "state/GameVar.h"

// Multipliers are integers; fractional ones are in tenths and are divided out at the end.
namespace {

int stand2(const GameVarRecord& g) { return g.CYPAN_2 ? 2 : 1; }
int stand3(const GameVarRecord& g) { return g.CYPAN_3 ? 5 : 1; }
int stand4(const GameVarRecord& g) { return g.CYPAN_4 ? 10 : 1; }
int boost3(const GameVarRecord& g) { return g.ads_3_time > 0 ? 2 : 1; }
int boost4(const GameVarRecord& g) { return g.ads_4_time > 0 ? 2 : 1; }
int friendFactor(bool joined) { return joined ? 13 : 10; }

// Stat item k (2..9) in tenths; items not owned count as 1.
int item(GameVarRecord& g, int k) { return g.item_num[k] >= 1 ? *g.item_besu(k) : 10; }

// Wide, so a level or multiplier set by hand cannot overflow before the big product.
long long booster(const GameVarRecord& g) {
  return g.item_lv[1] >= 1 ? 2LL * g.item_lv[1] : 1;
}

// Bike part k (1..32) in tenths; parts not yet owned count as 1.
long long part(const GameVarRecord& g, int k) {
  if (g.bupum_index < k) return 10;
  const long long m = g.bupum_besu[k];
  return g.bupum_level[k] >= g.POKJU_LIMIT ? m * g.POKJU_BESU : m;
}

bool stageExists(const GameVarRecord& g) {
  return g.checklimit_index >= 0 &&
         g.checklimit_index < static_cast<int>(g.zur_earn_amount.size());
}

}  // namespace

int* GameVarRecord::item_besu(int k) {
  static constexpr int GameVarRecord::*besu[] = {
      &GameVarRecord::item_1_besu, &GameVarRecord::item_2_besu, &GameVarRecord::item_3_besu,
      &GameVarRecord::item_4_besu, &GameVarRecord::item_5_besu, &GameVarRecord::item_6_besu,
      &GameVarRecord::item_7_besu, &GameVarRecord::item_8_besu};
  return k >= 2 && k <= 9 ? &(this->*besu[k - 2]) : nullptr;
}

void GameVarRecord::zur_speed_big(const BigAmount& base) {
  BigAmount t = base * stand2(*this) * stand3(*this) * stand4(*this) * booster(*this);
  for (int k = 1; k <= 32; ++k) t *= part(*this, k);
  t *= friendFactor(FR_3);
  // Eleven truncating steps, 10^33 in all: the 32 part factors and the friend factor in tenths.
  for (int i = 0; i < 8; ++i) t /= 1000;
  t /= 100;
  t /= 1000;
  t /= 10000;
  zur_speed_big_total = t;
}

void GameVarRecord::calurate_hp_total() {
  total_hp = base_hp * stand2(*this) * stand3(*this) * stand4(*this) * boost3(*this) *
             item(*this, 2) * item(*this, 3) / 100;
}

void GameVarRecord::calurate_restore_total() {
  total_restore = base_restore * stand2(*this) * stand3(*this) * stand4(*this) * boost3(*this) *
                  item(*this, 4) * item(*this, 5) / 100;
}

// A stage index outside the tables (a damaged save) leaves the payout as it was.
void GameVarRecord::calurate_earn_gold_total() {
  if (!stageExists(*this)) return;
  total_earn_gold = BigAmount::parseOr(zur_earn_amount[checklimit_index], 0) * stand2(*this) *
                    stand3(*this) * stand4(*this) * boost4(*this) * item(*this, 6) *
                    item(*this, 7) * friendFactor(FR_1) / 1000;
}

void GameVarRecord::calurate_earn_exp_total() {
  if (!stageExists(*this)) return;
  float e = zur_exp_amount[checklimit_index];
  for (int f : {stand2(*this), stand3(*this), stand4(*this), boost4(*this), item(*this, 8),
                item(*this, 9), friendFactor(FR_2)})
    e *= static_cast<float>(f);
  total_earn_exp = e / 1000.0f;
}

// The linear formulas below are worked out in double and rounded to float once, so the figures
// come out as the balance sheet writes them (1.3 s of sprint at level 220, not 1.3000001).
float GameVarRecord::run_ani_speed(int sp_level) const {
  const float L = ZUR_SPEED_LV < limit ? ZUR_SPEED_LV.toFloat() : static_cast<float>(limit);
  if (sp_level <= 2) return static_cast<float>(0.007 * L + 0.4);
  if (sp_level == 4) return static_cast<float>(0.007 * L + 0.797);
  if (sp_level == 5) return 4.0f;
  return 0.0f;
}

float GameVarRecord::Get_Exp_Ball() const {
  const int lv = ZUR_EXP_LV;
  const int f = lv <= 99 ? 85 : lv <= 199 ? 100 : lv <= 299 ? 130 : lv <= 399 ? 160
              : lv <= 499 ? 190 : lv <= 599 ? 220 : 250;
  return static_cast<float>(f) * static_cast<float>(lv) + 10.0f;
}

float GameVarRecord::get_sprint_time() const {
  return static_cast<float>(0.005 * ZUR_SPRINT_TIME_LV.toFloat() + 0.2);
}

BigAmount GameVarRecord::get_pvp_distance() const { return zur_speed_big_total * 200; }

int GameVarRecord::GetBesu(int lv) {
  if (lv >= 0 && lv <= 29)
    besu = 1;
  else if (lv >= 30 && lv <= 59)
    besu = 2;
  else if (lv >= 60 && lv <= 99)
    besu = 3;
  return besu;
}

int GameVarRecord::GetRate(int lv) const {
  if (lv < 0) return 10;
  if (lv >= 80) return 10;
  return 90 - 10 * (lv / 10);
}
