// The one global game-state record: every saved and shared value, the fixed tables, and the
// formulas that work on them. Code reads and writes `GameVar.FIELD` directly.
// A restart rebuilds it: `GameVar = GameVarRecord{}`.
#pragma once

#include <array>
#include <string>

#include "engine/Reflect.h"
#include "state/BigAmount.h"
#include "state/DataTables.h"

struct GameVarRecord {
  // --- currencies and upgrade levels ---
  BigAmount COIN = 0;
  int GEM = 0;
  BigAmount ZUR_SPEED_LV = 1;
  BigAmount ZUR_HP_LV = 1;
  BigAmount ZUR_RESTORE_LV = 1;
  BigAmount ZUR_SPRINT_TIME_LV = 1;
  BigAmount ZUR_SPRINT_RATE_LV = 1;
  int ZUR_EXP_LV = 1;
  float zur_exper = 0;

  // --- the hero's stats ---
  float base_speed = 1.081f;
  BigAmount zur_speed_big_total = 1;  // write through zur_speed_big(base)
  BigAmount current_hp = 149;
  BigAmount base_hp = 149;
  BigAmount total_hp = 0;
  BigAmount base_restore = 3;
  BigAmount total_restore = 0;
  BigAmount total_earn_gold = 0;
  float total_earn_exp = 0;
  BigAmount gamso = 0;
  int besu = 0;
  int limit = 569;

  // --- price memory: the price last paid per upgrade line ---
  BigAmount temp_upgrade_price_1 = 96;
  BigAmount temp_upgrade_price_2 = 96;
  BigAmount temp_upgrade_price_3 = 96;
  BigAmount temp_upgrade_price_4 = 5000;
  BigAmount temp_upgrade_price_5 = 5000;

  // --- normal road and checkpoints ---
  std::string place = "madang";
  BigAmount zur_speed_gage_amount = 0;
  int checklimit_index = 1;
  int checklimit_max_index = 1;
  int select_checklimit_index = 1;
  BigAmount zur_distance = 0;
  std::array<float, 60> speed_record{};
  bool WIN_SPEED_CHALLENGE = false;
  bool TOUCH_STOP = false;

  // --- power challenge ---
  int power_index = 1;
  int power_max_index = 1;
  int select_power_index = 1;
  BigAmount power_distance = 10000;
  std::array<float, 60> power_record{};

  // --- races and player-versus-player ---
  int race_sort = 0;
  int RACE_1_RANK = 100;
  int RACE_2_RANK = 100;
  int RACE_3_RANK = 100;
  int RACE_4_RANK = 100;
  int RACE_5_RANK = 100;
  int RACE_6_RANK = 100;
  std::string race_1_distance = zb::tables::raceDistance()[1];
  std::string race_2_distance = zb::tables::raceDistance()[2];
  std::string race_3_distance = zb::tables::raceDistance()[3];
  std::string race_4_distance = zb::tables::raceDistance()[4];
  std::string race_5_distance = zb::tables::raceDistance()[5];
  std::string race_6_distance = zb::tables::raceDistance()[6];
  BigAmount total_distance = 0;
  int race_rank = 0;
  // Racer R of tier T; tier 3 has two racers, the others five.
  BigAmount racer_1_1_distance = 0, racer_1_2_distance = 0, racer_1_3_distance = 0,
            racer_1_4_distance = 0, racer_1_5_distance = 0;
  BigAmount racer_2_1_distance = 0, racer_2_2_distance = 0, racer_2_3_distance = 0,
            racer_2_4_distance = 0, racer_2_5_distance = 0;
  BigAmount racer_3_1_distance = 0, racer_3_2_distance = 0;
  BigAmount racer_4_1_distance = 0, racer_4_2_distance = 0, racer_4_3_distance = 0,
            racer_4_4_distance = 0, racer_4_5_distance = 0;
  BigAmount racer_5_1_distance = 0, racer_5_2_distance = 0, racer_5_3_distance = 0,
            racer_5_4_distance = 0, racer_5_5_distance = 0;
  BigAmount racer_6_1_distance = 0, racer_6_2_distance = 0, racer_6_3_distance = 0,
            racer_6_4_distance = 0, racer_6_5_distance = 0;
  float racer_1_1_pos_vec_x = 0, racer_1_2_pos_vec_x = 0, racer_1_3_pos_vec_x = 0,
        racer_1_4_pos_vec_x = 0, racer_1_5_pos_vec_x = 0;
  float racer_2_1_pos_vec_x = 0, racer_2_2_pos_vec_x = 0, racer_2_3_pos_vec_x = 0,
        racer_2_4_pos_vec_x = 0, racer_2_5_pos_vec_x = 0;
  float racer_3_1_pos_vec_x = 0, racer_3_2_pos_vec_x = 0;
  float racer_4_1_pos_vec_x = 0, racer_4_2_pos_vec_x = 0, racer_4_3_pos_vec_x = 0,
        racer_4_4_pos_vec_x = 0, racer_4_5_pos_vec_x = 0;
  float racer_5_1_pos_vec_x = 0, racer_5_2_pos_vec_x = 0, racer_5_3_pos_vec_x = 0,
        racer_5_4_pos_vec_x = 0, racer_5_5_pos_vec_x = 0;
  float racer_6_1_pos_vec_x = 0, racer_6_2_pos_vec_x = 0, racer_6_3_pos_vec_x = 0,
        racer_6_4_pos_vec_x = 0, racer_6_5_pos_vec_x = 0;
  float me_pos_vec_x = 0;
  bool RACER_1_WANJU = false;
  bool RACER_2_WANJU = false;
  bool RACER_3_WANJU = false;
  bool RACER_4_WANJU = false;
  bool RACER_5_WANJU = false;
  bool USER_WANJU = false;
  bool ME_WANJU = false;
  bool ME_GIVEUP = false;
  BigAmount pvp_user_distance = 0;
  float pvp_user_pos_vec_x = 0;
  BigAmount pvp_enemy_speed = 0;
  int bupum_index_pvp = 0;
  int pvp_win_gem_reward = 10;
  bool PVP_COUNING = false;
  int pvp_time = 0;
  bool SPEED_COUNING = false;
  int speed_time = 0;

  // --- pending challenge rewards ---
  float temp_reward_exp = 0;
  BigAmount temp_reward_coin = 0;

  // --- bike parts and delivery parcels ---
  static constexpr int kPartCount = 32;  // parts 1..32; no 33rd is ever sent
  int bupum_index = 0;
  std::array<int, 60> bupum_level{};
  std::array<int, 34> bupum_besu = zb::tables::bupumBesu();
  std::array<bool, 38> limit_force_unlock{};
  int tire_sort = 1;
  bool TEKBE_SHOW = false;
  bool TEKBE_EAT = false;
  int BUPUM_GANGWHA_NUM = 0;
  int POKJU_LIMIT = 99;
  int POKJU_BESU = 2;

  // --- items ---
  std::array<int, 20> item_num{};
  std::array<int, 20> item_lv{};
  int item_1_besu = 12;  // multiplier of item_num[2], in tenths
  int item_2_besu = 12;
  int item_3_besu = 12;
  int item_4_besu = 12;
  int item_5_besu = 12;
  int item_6_besu = 12;
  int item_7_besu = 12;
  int item_8_besu = 12;  // multiplier of item_num[9]
  int GACHA_NUM = 0;

  // --- rewarded ads, attendance, coupons ---
  int ads_1_time = 0;
  int ads_2_time = 0;
  int ads_3_time = 0;
  int ads_4_time = 0;
  int ads_5_time = 0;
  int ads_sort = 0;
  int ADS_SEE_NUM = 0;
  int CHECK_BOSANG_GET_INDEX = 0;
  int CHECK_BOSANG_GET_DAY = 0;
  bool CUPON_AVAIL = true;
  int cupon_index = 0;
  int CHECK_CUPON_GET_DAY = 0;
  bool REMOVE_ADS = false;

  // --- missions and counters ---
  int MISSION_1_INDEX = 1;
  int MISSION_2_INDEX = 1;
  int MISSION_3_INDEX = 1;
  int MISSION_4_INDEX = 1;
  int MISSION_5_INDEX = 1;
  int MISSION_6_INDEX = 1;
  int MISSION_7_INDEX = 1;
  int PVP_WIN_NUM = 0;

  // --- story, tutorial, friends, yard, settings ---
  bool GAME_FIRST_NOTICE = false;
  bool TUTO = false;
  int TUTO_LIMIT = 100;
  bool GAME_COMPLETE = false;
  bool SHOW_ENDING = false;
  bool FR_1 = false;
  bool FR_2 = false;
  bool FR_3 = false;
  bool CYPAN_2 = false;
  bool CYPAN_3 = false;
  bool CYPAN_4 = false;
  std::string lan = "";
  bool EFFECT_SOUND = true;

  // --- the ride in progress ---
  int sp_lv = 0;
  bool SPRINT = false;
  bool AUTO = false;
  bool TIRED_ING = false;
  bool GOLD_FEVER_TIME = false;
  BigAmount bg_1_temp = 0;
  BigAmount bg_2_temp = 0;
  BigAmount bg_3_temp = 0;

  // --- fixed tables (never saved) ---
  std::array<std::string, 52> checklimit_distance = zb::tables::checklimitDistance();
  std::array<std::string, 52> zur_earn_amount = zb::tables::zurEarnAmount();
  std::array<float, 52> zur_exp_amount = zb::tables::zurExpAmount();
  std::array<std::string, 25> name_power = zb::tables::namePower();
  std::array<float, 25> reward_exp_power = zb::tables::rewardExpPower();
  std::array<std::string, 25> reward_coin_power = zb::tables::rewardCoinPower();
  std::array<std::string, 25> power_resistance = zb::tables::powerResistance();
  std::array<int, 32> bupum_condition = zb::tables::bupumCondition();
  zb::tables::Units GoldUnitArr = zb::tables::goldUnits();
  zb::tables::Units GoldUnitArr_EX = zb::tables::goldUnitsLetters();
  zb::tables::Units GoldUnitArr_EX_1 = zb::tables::goldUnitsLettersSpaced();

  // --- money and distance texts (MoneyText.cpp) ---
  // Groups of four digits with the unit words of `lan`; letters are red in GetGoldText.
  std::string GetGoldText(const BigAmount& don) const;
  // The same onto the end of `out`, for a text rewritten often that keeps its storage.
  void appendGoldText(std::string& out, const BigAmount& don) const;
  std::string GetGoldText_orin(const BigAmount& don) const;
  std::string Get_km(const BigAmount& m) const;
  std::string Get_km_orin(const BigAmount& m) const;

  // --- stat totals (StatTotals.cpp) ---
  // The speed total property: reads zur_speed_big_total; setting it from a base speed
  // recomputes the total from stands, booster, parts and friend 3.
  const BigAmount& zur_speed_big() const { return zur_speed_big_total; }
  void zur_speed_big(const BigAmount& base);
  void calurate_hp_total();
  void calurate_restore_total();
  void calurate_earn_gold_total();
  void calurate_earn_exp_total();
  float run_ani_speed(int sp_level) const;
  float Get_Exp_Ball() const;
  float get_sprint_time() const;
  BigAmount get_pvp_distance() const;
  int GetBesu(int lv);
  int GetRate(int lv) const;

  // --- upgrade price steps (UpgradePrices.cpp) ---
  // The step of the speed line; the other four lines' steps belong to UpgradePop.
  BigAmount GetDawii_1() const;
  // The price step of upgrade line 1..5 (speed, HP, recovery, sprint duration, sprint chance)
  // at `level`: 1 + sum over i = 1..level/n of (level/q * i) * (c * i^e), with the line's n, q,
  // c and e. Exact at any level. A line outside 1..5 gives 1.
  static BigAmount upgrade_step(int line, const BigAmount& level);

  // --- rubies (Rubies.cpp) ---
  // Every gain of rubies goes through here: the count stops at the 32-bit limit instead of
  // wrapping to a negative one.
  void AddGem(int amount);

  // --- pulling-load table (PullingLoad.cpp) ---
  BigAmount get_Gamso_Amount_Power();

  // --- save and load (GameVarSave.cpp) ---
  void Save();
  void Load();
  void setBool(const std::string& key, bool value);
  bool getBool(int value) const;

  // --- translation (Translation.cpp) ---
  std::string Translate(const std::string& text) const;

  // --- race family by number; nullptr for a tier or racer that does not exist ---
  BigAmount* racer_distance(int tier, int racer);
  float* racer_pos_vec_x(int tier, int racer);
  std::string* race_distance(int tier);
  static int racer_count(int tier);  // 5, or 2 for tier 3; 0 outside 1..6

  // The multiplier field of stat item k (item_1_besu for k = 2 .. item_8_besu for k = 9);
  // nullptr for any other k.
  int* item_besu(int k);

  // Every field by name. The saved ones come first, in save order, each with its saved
  // element count; the rest have savedCount -1. This order and these counts are the save format.
  static const zb::FieldList& fields();
  // Every operation that takes typeable arguments.
  static const zb::OpList& ops();
};

inline GameVarRecord GameVar;
