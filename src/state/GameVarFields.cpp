/*
 * Gives the game-state record a by-name view of its fields and operations, and a by-number view of
 * its race members. Two builders register pointers to members in tables, and fields() and ops()
 * each build their list once and hand out the same one afterwards. The racer table serves both
 * views: buildFields() loops over it to register the racer fields, and the numbered accessors
 * search it. Since the entries are pointers to members and not addresses, one set works for any
 * GameVarRecord. The order and counts in the saved part of the field list are the save format, so
 * a change there changes how saves are laid out.
 */
#include "state/GameVar.h"

namespace {

// The name is spelt once, so a field can never be registered under a name it does not have.
#define ZB_FIELD(name) #name, &GameVarRecord::name

// One racer's numbers with pointers to its two members. They need a record to act on, as in
// this->*(r->distance), so the table holds no game state of its own.
struct Racer {
  int tier, racer;
  BigAmount GameVarRecord::*distance;
  float GameVarRecord::*pos;
};

// Pastes the numbers into the member names: ZB_RACER(3, 2) yields racer_3_2_distance and
// racer_3_2_pos_vec_x. A pair without such members does not compile, so a wrong row cannot slip
// in.
#define ZB_RACER(t, r) \
  {t, r, &GameVarRecord::racer_##t##_##r##_distance, &GameVarRecord::racer_##t##_##r##_pos_vec_x}

// Holds 27 rows: five racers for each tier except tier 3, which has two. racer_count() states the
// same numbers separately, so a racer added here must be added there too. The row order is also
// the order in which the racer fields are registered.
constexpr Racer kRacers[] = {
    ZB_RACER(1, 1), ZB_RACER(1, 2), ZB_RACER(1, 3), ZB_RACER(1, 4), ZB_RACER(1, 5),
    ZB_RACER(2, 1), ZB_RACER(2, 2), ZB_RACER(2, 3), ZB_RACER(2, 4), ZB_RACER(2, 5),
    ZB_RACER(3, 1), ZB_RACER(3, 2),
    ZB_RACER(4, 1), ZB_RACER(4, 2), ZB_RACER(4, 3), ZB_RACER(4, 4), ZB_RACER(4, 5),
    ZB_RACER(5, 1), ZB_RACER(5, 2), ZB_RACER(5, 3), ZB_RACER(5, 4), ZB_RACER(5, 5),
    ZB_RACER(6, 1), ZB_RACER(6, 2), ZB_RACER(6, 3), ZB_RACER(6, 4), ZB_RACER(6, 5)};
#undef ZB_RACER

// Tier 1 sits at index 0, so race_distance() subtracts one before it looks here.
constexpr std::string GameVarRecord::*kRaceDistances[] = {
    &GameVarRecord::race_1_distance, &GameVarRecord::race_2_distance,
    &GameVarRecord::race_3_distance, &GameVarRecord::race_4_distance,
    &GameVarRecord::race_5_distance, &GameVarRecord::race_6_distance};

// A plain scan is enough for so few rows, and it needs no range check: numbers that match no row,
// such as tier 3 racer 3, run off the end and give nullptr.
const Racer* findRacer(int tier, int racer) {
  for (const Racer& r : kRacers)
    if (r.tier == tier && r.racer == racer) return &r;
  return nullptr;
}

// Tier 1, racer 2 with "_distance" gives "racer_1_2_distance". The suffixes passed in must match
// the real member names, because these fields bypass ZB_FIELD and the compiler does not compare
// the text with the member.
std::string racerName(const Racer& r, const char* suffix) {
  return "racer_" + std::to_string(r.tier) + "_" + std::to_string(r.racer) + suffix;
}

// Registers the saved fields first and then the unsaved ones, which are added without a count.
// Moving a field across that border decides whether it survives a restart of the game.
zb::FieldList buildFields() {
  // An array's count may be smaller than the array itself. speed_record has 60 elements and saves
  // 52, which covers stages 0 to 51; bupum_besu has 34 and saves 33, which covers parts up to 32.
  // An element past the count is not kept, so raise the count when a table starts using more of
  // its array.
  zb::FieldTable<GameVarRecord> t;
  // Saved fields, in save order, with the element counts written.
  t.add(ZB_FIELD(COIN), 1)
      .add(ZB_FIELD(GEM), 1)
      .add(ZB_FIELD(ZUR_SPEED_LV), 1)
      .add(ZB_FIELD(ZUR_HP_LV), 1)
      .add(ZB_FIELD(ZUR_RESTORE_LV), 1)
      .add(ZB_FIELD(ZUR_SPRINT_TIME_LV), 1)
      .add(ZB_FIELD(ZUR_SPRINT_RATE_LV), 1)
      .add(ZB_FIELD(base_speed), 1)
      .add(ZB_FIELD(current_hp), 1)
      .add(ZB_FIELD(base_hp), 1)
      .add(ZB_FIELD(total_hp), 1)
      .add(ZB_FIELD(base_restore), 1)
      .add(ZB_FIELD(total_restore), 1)
      .add(ZB_FIELD(total_earn_exp), 1)
      .add(ZB_FIELD(total_earn_gold), 1)
      .add(ZB_FIELD(ZUR_EXP_LV), 1)
      .add(ZB_FIELD(zur_exper), 1)
      .add(ZB_FIELD(temp_upgrade_price_1), 1)
      .add(ZB_FIELD(temp_upgrade_price_2), 1)
      .add(ZB_FIELD(temp_upgrade_price_3), 1)
      .add(ZB_FIELD(temp_upgrade_price_4), 1)
      .add(ZB_FIELD(temp_upgrade_price_5), 1)
      .add(ZB_FIELD(zur_speed_gage_amount), 1)
      .add(ZB_FIELD(checklimit_index), 1)
      .add(ZB_FIELD(checklimit_max_index), 1)
      .add(ZB_FIELD(bupum_index), 1)
      .add(ZB_FIELD(tire_sort), 1)
      .add(ZB_FIELD(power_index), 1)
      .add(ZB_FIELD(power_max_index), 1)
      .add(ZB_FIELD(TEKBE_SHOW), 1)
      .add(ZB_FIELD(TEKBE_EAT), 1)
      .add(ZB_FIELD(bupum_level), 40)
      // Parts go up to 32 and stages up to 51: saving fewer would lose the last ones.
      .add(ZB_FIELD(bupum_besu), 33)
      .add(ZB_FIELD(item_num), 15)
      .add(ZB_FIELD(item_lv), 15)
      .add(ZB_FIELD(speed_record), 52)
      .add(ZB_FIELD(power_record), 50)
      .add(ZB_FIELD(limit_force_unlock), 33)
      .add(ZB_FIELD(CHECK_BOSANG_GET_INDEX), 1)
      .add(ZB_FIELD(CHECK_BOSANG_GET_DAY), 1)
      .add(ZB_FIELD(ads_1_time), 1)
      .add(ZB_FIELD(ads_2_time), 1)
      .add(ZB_FIELD(ads_3_time), 1)
      .add(ZB_FIELD(ads_4_time), 1)
      .add(ZB_FIELD(ads_5_time), 1)
      .add(ZB_FIELD(RACE_1_RANK), 1)
      .add(ZB_FIELD(RACE_2_RANK), 1)
      .add(ZB_FIELD(RACE_3_RANK), 1)
      .add(ZB_FIELD(RACE_4_RANK), 1)
      .add(ZB_FIELD(RACE_5_RANK), 1)
      .add(ZB_FIELD(RACE_6_RANK), 1)
      .add(ZB_FIELD(MISSION_1_INDEX), 1)
      .add(ZB_FIELD(MISSION_2_INDEX), 1)
      .add(ZB_FIELD(MISSION_3_INDEX), 1)
      .add(ZB_FIELD(MISSION_4_INDEX), 1)
      .add(ZB_FIELD(MISSION_5_INDEX), 1)
      .add(ZB_FIELD(MISSION_6_INDEX), 1)
      .add(ZB_FIELD(MISSION_7_INDEX), 1)
      .add(ZB_FIELD(BUPUM_GANGWHA_NUM), 1)
      .add(ZB_FIELD(GACHA_NUM), 1)
      .add(ZB_FIELD(ADS_SEE_NUM), 1)
      .add(ZB_FIELD(PVP_WIN_NUM), 1)
      .add(ZB_FIELD(item_1_besu), 1)
      .add(ZB_FIELD(item_2_besu), 1)
      .add(ZB_FIELD(item_3_besu), 1)
      .add(ZB_FIELD(item_4_besu), 1)
      .add(ZB_FIELD(item_5_besu), 1)
      .add(ZB_FIELD(item_6_besu), 1)
      .add(ZB_FIELD(item_7_besu), 1)
      .add(ZB_FIELD(item_8_besu), 1)
      .add(ZB_FIELD(PVP_COUNING), 1)
      .add(ZB_FIELD(pvp_time), 1)
      .add(ZB_FIELD(SPEED_COUNING), 1)
      .add(ZB_FIELD(speed_time), 1)
      .add(ZB_FIELD(CYPAN_2), 1)
      .add(ZB_FIELD(CYPAN_3), 1)
      .add(ZB_FIELD(CYPAN_4), 1)
      .add(ZB_FIELD(GAME_FIRST_NOTICE), 1)
      .add(ZB_FIELD(cupon_index), 1)
      .add(ZB_FIELD(CHECK_CUPON_GET_DAY), 1)
      .add(ZB_FIELD(GAME_COMPLETE), 1)
      .add(ZB_FIELD(SHOW_ENDING), 1)
      .add(ZB_FIELD(lan), 1)
      .add(ZB_FIELD(REMOVE_ADS), 1)
      .add(ZB_FIELD(TUTO), 1)
      .add(ZB_FIELD(FR_1), 1)
      .add(ZB_FIELD(FR_2), 1)
      .add(ZB_FIELD(FR_3), 1);

  // Unsaved fields: back at their initial values on every start.
  t.addProperty("zur_speed_big", &GameVarRecord::zur_speed_big_total,
                static_cast<void (GameVarRecord::*)(const BigAmount&)>(
                    &GameVarRecord::zur_speed_big))
      .add(ZB_FIELD(zur_speed_big_total))
      .add(ZB_FIELD(gamso))
      .add(ZB_FIELD(besu))
      .add(ZB_FIELD(limit))
      .add(ZB_FIELD(place))
      .add(ZB_FIELD(select_checklimit_index))
      .add(ZB_FIELD(zur_distance))
      .add(ZB_FIELD(WIN_SPEED_CHALLENGE))
      .add(ZB_FIELD(TOUCH_STOP))
      .add(ZB_FIELD(select_power_index))
      .add(ZB_FIELD(power_distance))
      .add(ZB_FIELD(race_sort))
      .add(ZB_FIELD(race_1_distance))
      .add(ZB_FIELD(race_2_distance))
      .add(ZB_FIELD(race_3_distance))
      .add(ZB_FIELD(race_4_distance))
      .add(ZB_FIELD(race_5_distance))
      .add(ZB_FIELD(race_6_distance))
      .add(ZB_FIELD(total_distance))
      .add(ZB_FIELD(race_rank));
  // Two passes, so all the distances come before all the positions instead of alternating racer by
  // racer.
  for (const Racer& r : kRacers) t.add(racerName(r, "_distance"), r.distance);
  for (const Racer& r : kRacers) t.add(racerName(r, "_pos_vec_x"), r.pos);
  t.add(ZB_FIELD(me_pos_vec_x))
      .add(ZB_FIELD(RACER_1_WANJU))
      .add(ZB_FIELD(RACER_2_WANJU))
      .add(ZB_FIELD(RACER_3_WANJU))
      .add(ZB_FIELD(RACER_4_WANJU))
      .add(ZB_FIELD(RACER_5_WANJU))
      .add(ZB_FIELD(USER_WANJU))
      .add(ZB_FIELD(ME_WANJU))
      .add(ZB_FIELD(ME_GIVEUP))
      .add(ZB_FIELD(pvp_user_distance))
      .add(ZB_FIELD(pvp_user_pos_vec_x))
      .add(ZB_FIELD(pvp_enemy_speed))
      .add(ZB_FIELD(bupum_index_pvp))
      .add(ZB_FIELD(pvp_win_gem_reward))
      .add(ZB_FIELD(temp_reward_exp))
      .add(ZB_FIELD(temp_reward_coin))
      .add(ZB_FIELD(POKJU_LIMIT))
      .add(ZB_FIELD(POKJU_BESU))
      .add(ZB_FIELD(ads_sort))
      .add(ZB_FIELD(CUPON_AVAIL))
      .add(ZB_FIELD(TUTO_LIMIT))
      .add(ZB_FIELD(EFFECT_SOUND))
      .add(ZB_FIELD(sp_lv))
      .add(ZB_FIELD(SPRINT))
      .add(ZB_FIELD(AUTO))
      .add(ZB_FIELD(TIRED_ING))
      .add(ZB_FIELD(GOLD_FEVER_TIME))
      .add(ZB_FIELD(bg_1_temp))
      .add(ZB_FIELD(bg_2_temp))
      .add(ZB_FIELD(bg_3_temp))
      .add(ZB_FIELD(checklimit_distance))
      .add(ZB_FIELD(zur_earn_amount))
      .add(ZB_FIELD(zur_exp_amount))
      .add(ZB_FIELD(name_power))
      .add(ZB_FIELD(reward_exp_power))
      .add(ZB_FIELD(reward_coin_power))
      .add(ZB_FIELD(power_resistance))
      .add(ZB_FIELD(bupum_condition))
      .add(ZB_FIELD(GoldUnitArr))
      .add(ZB_FIELD(GoldUnitArr_EX))
      .add(ZB_FIELD(GoldUnitArr_EX_1));
  return t.list();
}

#undef ZB_FIELD

// Makes the record's methods callable by name. The zur_speed_big entry needs its cast because that
// name has two overloads, a getter and a setter, and a bare &G::zur_speed_big would be ambiguous;
// the cast picks the setter. Methods that hand out raw pointers or take a string to append to are
// left out.
zb::OpList buildOps() {
  using G = GameVarRecord;
  zb::OpTable<G> t;
  t.add("GetGoldText", &G::GetGoldText)
      .add("GetGoldText_orin", &G::GetGoldText_orin)
      .add("Get_km", &G::Get_km)
      .add("Get_km_orin", &G::Get_km_orin)
      .add("zur_speed_big", static_cast<void (G::*)(const BigAmount&)>(&G::zur_speed_big))
      .add("calurate_hp_total", &G::calurate_hp_total)
      .add("calurate_restore_total", &G::calurate_restore_total)
      .add("calurate_earn_gold_total", &G::calurate_earn_gold_total)
      .add("calurate_earn_exp_total", &G::calurate_earn_exp_total)
      .add("run_ani_speed", &G::run_ani_speed)
      .add("Get_Exp_Ball", &G::Get_Exp_Ball)
      .add("get_sprint_time", &G::get_sprint_time)
      .add("get_pvp_distance", &G::get_pvp_distance)
      .add("GetBesu", &G::GetBesu)
      .add("GetRate", &G::GetRate)
      .add("GetDawii_1", &G::GetDawii_1)
      .add("AddGem", &G::AddGem)
      .add("get_Gamso_Amount_Power", &G::get_Gamso_Amount_Power)
      .add("Save", &G::Save)
      .add("Load", &G::Load)
      .add("setBool", &G::setBool)
      .add("getBool", &G::getBool)
      .add("Translate", &G::Translate);
  return t.list();
}

}  // namespace

// The list is built on the first call, so it does not depend on the initialization order of
// globals in other source files. The reference stays valid until the program shuts down, and C++
// guarantees a single build even if threads arrive together.
const zb::FieldList& GameVarRecord::fields() {
  static const zb::FieldList list = buildFields();
  return list;
}

const zb::OpList& GameVarRecord::ops() {
  static const zb::OpList list = buildOps();
  return list;
}

// Gives 0 for an unknown tier, so a loop from 1 to the count simply does not run.
int GameVarRecord::racer_count(int tier) {
  if (tier < 1 || tier > 6) return 0;
  return tier == 3 ? 2 : 5;
}

// The pointer leads into this record, so writing through it changes the field itself. Check for
// nullptr before use.
BigAmount* GameVarRecord::racer_distance(int tier, int racer) {
  const Racer* r = findRacer(tier, racer);
  return r ? &(this->*(r->distance)) : nullptr;
}

float* GameVarRecord::racer_pos_vec_x(int tier, int racer) {
  const Racer* r = findRacer(tier, racer);
  return r ? &(this->*(r->pos)) : nullptr;
}

// The range check must come first, since tier - 1 indexes the array directly: tier 6 reads index
// 5, and tier 0 would read before the start.
std::string* GameVarRecord::race_distance(int tier) {
  if (tier < 1 || tier > 6) return nullptr;
  return &(this->*kRaceDistances[tier - 1]);
}
