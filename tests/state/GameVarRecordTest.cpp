// The record's fields by name: names, kinds, initial values, the save order and the console's
// get and set all go through GameVarRecord::fields(), so a slip there breaks saves and scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/GameVar.h"

namespace {

using K = zb::ValueKind;

// An unknown name is reported, and the caller gets an empty FieldInfo so that the test can go on
// to its other cases. That fallback is static because it is returned by reference. Tests that
// expect a name to be absent must call zb::findField directly, since this helper would count the
// absence as a failure.
const zb::FieldInfo& field(const std::string& name) {
  static const zb::FieldInfo none;
  const zb::FieldInfo* f = zb::findField(GameVarRecord::fields(), name);
  EXPECT_NE(f, nullptr) << name;
  return f ? *f : none;
}

// Reads a field as text, the way the console does. The accessor is tested before the call because
// the fallback from field() has none, and calling an empty function object would throw. The marker
// "<missing>" matches no expected value, so the comparison fails too.
std::string get(const GameVarRecord& g, const std::string& name, int index = 0) {
  const zb::FieldInfo& f = field(name);
  return f.get ? f.get(&g, index) : "<missing>";
}

// False means either that the field has no setter or that the setter refused the text. The order
// of arguments differs from FieldInfo::set, which takes the index before the text; here the index
// comes last so that scalars can leave it out.
bool set(GameVarRecord& g, const std::string& name, const std::string& text, int index = 0) {
  const zb::FieldInfo& f = field(name);
  return f.set && f.set(&g, index, text);
}

// The initial value is kept as text, so one table can hold all kinds and the check also covers how
// each kind is formatted, such as 1.081 for a float and false for a bool.
struct ScalarCase {
  const char* name;
  K kind;
  const char* initial;
};

TEST(GameVarFields, EveryScalarFieldHasItsNameKindAndInitialValue) {
  // A field whose name, kind or start value changes on purpose has to be changed here too. The
  // race tiers appear only by their first and last length, because the per-racer fields and the
  // other tiers have a test of their own.
  const ScalarCase cases[] = {
      {"COIN", K::Big, "0"}, {"GEM", K::Int, "0"}, {"ZUR_SPEED_LV", K::Big, "1"},
      {"ZUR_HP_LV", K::Big, "1"}, {"ZUR_RESTORE_LV", K::Big, "1"},
      {"ZUR_SPRINT_TIME_LV", K::Big, "1"}, {"ZUR_SPRINT_RATE_LV", K::Big, "1"},
      {"ZUR_EXP_LV", K::Int, "1"}, {"zur_exper", K::Float, "0"}, {"base_speed", K::Float, "1.081"},
      {"zur_speed_big_total", K::Big, "1"}, {"current_hp", K::Big, "149"},
      {"base_hp", K::Big, "149"}, {"total_hp", K::Big, "0"}, {"base_restore", K::Big, "3"},
      {"total_restore", K::Big, "0"}, {"total_earn_gold", K::Big, "0"},
      {"total_earn_exp", K::Float, "0"}, {"gamso", K::Big, "0"}, {"besu", K::Int, "0"},
      {"limit", K::Int, "569"}, {"temp_upgrade_price_1", K::Big, "96"},
      {"temp_upgrade_price_2", K::Big, "96"}, {"temp_upgrade_price_3", K::Big, "96"},
      {"temp_upgrade_price_4", K::Big, "5000"}, {"temp_upgrade_price_5", K::Big, "5000"},
      {"place", K::Text, "madang"}, {"zur_speed_gage_amount", K::Big, "0"},
      {"checklimit_index", K::Int, "1"}, {"checklimit_max_index", K::Int, "1"},
      {"select_checklimit_index", K::Int, "1"}, {"zur_distance", K::Big, "0"},
      {"WIN_SPEED_CHALLENGE", K::Bool, "false"}, {"TOUCH_STOP", K::Bool, "false"},
      {"power_index", K::Int, "1"}, {"power_max_index", K::Int, "1"},
      {"select_power_index", K::Int, "1"}, {"power_distance", K::Big, "10000"},
      {"race_sort", K::Int, "0"}, {"RACE_1_RANK", K::Int, "100"}, {"RACE_2_RANK", K::Int, "100"},
      {"RACE_3_RANK", K::Int, "100"}, {"RACE_4_RANK", K::Int, "100"}, {"RACE_5_RANK", K::Int, "100"},
      {"RACE_6_RANK", K::Int, "100"}, {"total_distance", K::Big, "0"}, {"race_rank", K::Int, "0"},
      {"me_pos_vec_x", K::Float, "0"}, {"RACER_1_WANJU", K::Bool, "false"},
      {"RACER_2_WANJU", K::Bool, "false"}, {"RACER_3_WANJU", K::Bool, "false"},
      {"RACER_4_WANJU", K::Bool, "false"}, {"RACER_5_WANJU", K::Bool, "false"},
      {"USER_WANJU", K::Bool, "false"}, {"ME_WANJU", K::Bool, "false"},
      {"ME_GIVEUP", K::Bool, "false"}, {"pvp_user_distance", K::Big, "0"},
      {"pvp_user_pos_vec_x", K::Float, "0"}, {"pvp_enemy_speed", K::Big, "0"},
      {"bupum_index_pvp", K::Int, "0"}, {"pvp_win_gem_reward", K::Int, "10"},
      {"PVP_COUNING", K::Bool, "false"}, {"pvp_time", K::Int, "0"},
      {"SPEED_COUNING", K::Bool, "false"}, {"speed_time", K::Int, "0"},
      {"temp_reward_exp", K::Float, "0"}, {"temp_reward_coin", K::Big, "0"},
      {"bupum_index", K::Int, "0"}, {"tire_sort", K::Int, "1"}, {"TEKBE_SHOW", K::Bool, "false"},
      {"TEKBE_EAT", K::Bool, "false"}, {"BUPUM_GANGWHA_NUM", K::Int, "0"},
      {"POKJU_LIMIT", K::Int, "99"}, {"POKJU_BESU", K::Int, "2"}, {"item_1_besu", K::Int, "12"},
      {"item_2_besu", K::Int, "12"}, {"item_3_besu", K::Int, "12"}, {"item_4_besu", K::Int, "12"},
      {"item_5_besu", K::Int, "12"}, {"item_6_besu", K::Int, "12"}, {"item_7_besu", K::Int, "12"},
      {"item_8_besu", K::Int, "12"}, {"GACHA_NUM", K::Int, "0"}, {"ads_1_time", K::Int, "0"},
      {"ads_2_time", K::Int, "0"}, {"ads_3_time", K::Int, "0"}, {"ads_4_time", K::Int, "0"},
      {"ads_5_time", K::Int, "0"}, {"ads_sort", K::Int, "0"}, {"ADS_SEE_NUM", K::Int, "0"},
      {"CHECK_BOSANG_GET_INDEX", K::Int, "0"}, {"CHECK_BOSANG_GET_DAY", K::Int, "0"},
      {"CUPON_AVAIL", K::Bool, "true"}, {"cupon_index", K::Int, "0"},
      {"CHECK_CUPON_GET_DAY", K::Int, "0"}, {"REMOVE_ADS", K::Bool, "false"},
      {"MISSION_1_INDEX", K::Int, "1"}, {"MISSION_2_INDEX", K::Int, "1"},
      {"MISSION_3_INDEX", K::Int, "1"}, {"MISSION_4_INDEX", K::Int, "1"},
      {"MISSION_5_INDEX", K::Int, "1"}, {"MISSION_6_INDEX", K::Int, "1"},
      {"MISSION_7_INDEX", K::Int, "1"}, {"PVP_WIN_NUM", K::Int, "0"},
      {"GAME_FIRST_NOTICE", K::Bool, "false"}, {"TUTO", K::Bool, "false"},
      {"TUTO_LIMIT", K::Int, "100"}, {"GAME_COMPLETE", K::Bool, "false"},
      {"SHOW_ENDING", K::Bool, "false"}, {"FR_1", K::Bool, "false"}, {"FR_2", K::Bool, "false"},
      {"FR_3", K::Bool, "false"}, {"CYPAN_2", K::Bool, "false"}, {"CYPAN_3", K::Bool, "false"},
      {"CYPAN_4", K::Bool, "false"}, {"lan", K::Text, ""}, {"EFFECT_SOUND", K::Bool, "true"},
      {"sp_lv", K::Int, "0"}, {"SPRINT", K::Bool, "false"}, {"AUTO", K::Bool, "false"},
      {"TIRED_ING", K::Bool, "false"}, {"GOLD_FEVER_TIME", K::Bool, "false"},
      {"bg_1_temp", K::Big, "0"}, {"bg_2_temp", K::Big, "0"}, {"bg_3_temp", K::Big, "0"},
      {"race_1_distance", K::Text, "10000000000"},
      {"race_6_distance", K::Text, "500000000000000000000000000000000000"},
  };
  // The record is const and freshly built, so reading one field cannot disturb the next and every
  // value is the one a new game starts with.
  const GameVarRecord g;
  for (const auto& c : cases) {
    const zb::FieldInfo& f = field(c.name);
    EXPECT_EQ(f.kind, c.kind) << c.name;
    // A length of 0 is what marks a scalar. An array field has a positive length, so turning a
    // scalar into a one-element array would fail here.
    EXPECT_EQ(f.length, 0) << c.name;
    EXPECT_EQ(get(g, c.name), c.initial) << c.name;
  }
}

TEST(GameVarFields, ArraysHaveTheirLengthsAndStartValues) {
  // Three entries stand for each array: the first two and the last. Index 1 matters because
  // several tables keep a blank or zero at index 0 and start their real data after it, as
  // bupum_besu does with 0 and then 11.
  struct Case {
    const char* name;
    K kind;
    int length;
    const char* first;  // entries 0 and 1
    const char* second;
    const char* last;
  } cases[] = {
      {"speed_record", K::Float, 60, "0", "0", "0"},
      {"power_record", K::Float, 60, "0", "0", "0"},
      {"bupum_level", K::Int, 60, "0", "0", "0"},
      {"bupum_besu", K::Int, 34, "0", "11", "43"},
      {"limit_force_unlock", K::Bool, 38, "false", "false", "false"},
      {"item_num", K::Int, 20, "0", "0", "0"},
      {"item_lv", K::Int, 20, "0", "0", "0"},
      {"checklimit_distance", K::Text, 52, "0", "10", "1000000000000000000000000000000000000"},
      {"zur_earn_amount", K::Text, 52, "0", "11", "576767443598795643"},
      {"zur_exp_amount", K::Float, 52, "0", "1", "151"},
      {"name_power", K::Text, 25, "", "", "행성(??톤)"},
      {"reward_exp_power", K::Float, 25, "0", "0", "350"},
      {"reward_coin_power", K::Text, 25, "0", "0", "800000000000000"},
      {"power_resistance", K::Text, 25, "", "", "200000000000000000000000000"},
      {"bupum_condition", K::Int, 32, "0", "10", "820"},
      {"GoldUnitArr", K::Text, 11, "", "만", "간"},
      {"GoldUnitArr_EX", K::Text, 11, "", "A", "J"},
      {"GoldUnitArr_EX_1", K::Text, 11, "", "A ", "J "},
  };
  const GameVarRecord g;
  for (const auto& c : cases) {
    const zb::FieldInfo& f = field(c.name);
    EXPECT_EQ(f.kind, c.kind) << c.name;
    // Fatal, because the reads below use the expected length to find the last entry. If the real
    // array were shorter, c.length - 1 would point past its end.
    ASSERT_EQ(f.length, c.length) << c.name;
    EXPECT_EQ(get(g, c.name, 0), c.first) << c.name;
    EXPECT_EQ(get(g, c.name, 1), c.second) << c.name;
    EXPECT_EQ(get(g, c.name, c.length - 1), c.last) << c.name;
  }
}

// Tier 3 has two racers, the others five; each racer has a distance and a gauge position.
TEST(GameVarFields, RaceFamilyIsNamedPerTierAndRacer) {
  GameVarRecord g;
  for (int tier = 1; tier <= 6; ++tier) {
    const std::string t = std::to_string(tier);
    EXPECT_NE(zb::findField(GameVarRecord::fields(), "race_" + t + "_distance"), nullptr);
    // Fatal, since the pointer is dereferenced on the next line.
    ASSERT_NE(g.race_distance(tier), nullptr);
    EXPECT_EQ(*g.race_distance(tier), get(g, "race_" + t + "_distance"));
    for (int racer = 1; racer <= 5; ++racer) {
      const std::string r = "racer_" + t + "_" + std::to_string(racer);
      // Racers 1 and 2 exist in every tier, and racers 3 to 5 exist everywhere but in tier 3. For
      // racer_3_3 the field lookups must find nothing and the numbered accessors must return null,
      // so both routes have to agree on the gap.
      const bool exists = racer <= (tier == 3 ? 2 : 5);
      EXPECT_EQ(zb::findField(GameVarRecord::fields(), r + "_distance") != nullptr, exists) << r;
      EXPECT_EQ(zb::findField(GameVarRecord::fields(), r + "_pos_vec_x") != nullptr, exists) << r;
      EXPECT_EQ(g.racer_distance(tier, racer) != nullptr, exists) << r;
      EXPECT_EQ(g.racer_pos_vec_x(tier, racer) != nullptr, exists) << r;
      // The accessors have returned null for these racers, and the writes below would go through
      // those pointers.
      if (!exists) continue;
      // The numbered access and the named field are the same storage.
      *g.racer_distance(tier, racer) = BigAmount(tier * 10 + racer);
      *g.racer_pos_vec_x(tier, racer) = -325.0f + static_cast<float>(racer);
      // The stored number encodes its place, so tier 4, racer 2 holds 42. A numbered accessor
      // wired to another racer's field would leave a different value under this name.
      EXPECT_EQ(get(g, r + "_distance"), std::to_string(tier * 10 + racer)) << r;
      // The position is written as -325 plus the racer number and read back as text, so racer 2
      // gives "-323". Whole floats are printed without a decimal point, which lets an integer's
      // text serve as the expected value.
      EXPECT_EQ(get(g, r + "_pos_vec_x"), std::to_string(racer - 325)) << r;
    }
  }
  EXPECT_EQ(GameVarRecord::racer_count(3), 2);
  EXPECT_EQ(GameVarRecord::racer_count(6), 5);
  // Tiers run from 1 to 6, so these are the values just outside both ends and a negative one. Each
  // must give a count of 0 and null pointers instead of an index outside the storage.
  for (int bad : {0, 7, -1}) {
    EXPECT_EQ(GameVarRecord::racer_count(bad), 0);
    EXPECT_EQ(g.race_distance(bad), nullptr);
    EXPECT_EQ(g.racer_distance(bad, 1), nullptr);
  }
  EXPECT_EQ(g.racer_distance(1, 0), nullptr);
  EXPECT_EQ(g.racer_distance(1, 6), nullptr);
  *g.race_distance(4) = "123";
  // The pointer from race_distance gives write access to the record itself, so the text assigned
  // through tier 4 must appear in the named member.
  EXPECT_EQ(g.race_4_distance, "123");
}

// The saved keys in the order they are written, with the element counts of the arrays. Part
// multipliers are saved up to part 32 and speed records up to stage 51, the last ones there are.
TEST(GameVarFields, SavedFieldsComeFirstInSaveOrder) {
  // The count is the number of keys a field takes in a save: 1 for a scalar, and for an array the
  // number of leading elements written, which may be less than its length.
  struct Saved {
    const char* name;
    int count;
  };
  // The order is part of the check, so a new saved field has to be inserted here at the same
  // position as in fields(). Several arrays are saved in part: bupum_level keeps 40 of its 60
  // elements and limit_force_unlock 33 of its 38, so a value set beyond the count does not reach
  // the save.
  const Saved expected[] = {
      {"COIN", 1}, {"GEM", 1}, {"ZUR_SPEED_LV", 1}, {"ZUR_HP_LV", 1}, {"ZUR_RESTORE_LV", 1},
      {"ZUR_SPRINT_TIME_LV", 1}, {"ZUR_SPRINT_RATE_LV", 1}, {"base_speed", 1}, {"current_hp", 1},
      {"base_hp", 1}, {"total_hp", 1}, {"base_restore", 1}, {"total_restore", 1},
      {"total_earn_exp", 1}, {"total_earn_gold", 1}, {"ZUR_EXP_LV", 1}, {"zur_exper", 1},
      {"temp_upgrade_price_1", 1}, {"temp_upgrade_price_2", 1}, {"temp_upgrade_price_3", 1},
      {"temp_upgrade_price_4", 1}, {"temp_upgrade_price_5", 1}, {"zur_speed_gage_amount", 1},
      {"checklimit_index", 1}, {"checklimit_max_index", 1}, {"bupum_index", 1}, {"tire_sort", 1},
      {"power_index", 1}, {"power_max_index", 1}, {"TEKBE_SHOW", 1}, {"TEKBE_EAT", 1},
      {"bupum_level", 40}, {"bupum_besu", 33}, {"item_num", 15}, {"item_lv", 15},
      {"speed_record", 52}, {"power_record", 50}, {"limit_force_unlock", 33},
      {"CHECK_BOSANG_GET_INDEX", 1}, {"CHECK_BOSANG_GET_DAY", 1}, {"ads_1_time", 1},
      {"ads_2_time", 1}, {"ads_3_time", 1}, {"ads_4_time", 1}, {"ads_5_time", 1}, {"RACE_1_RANK", 1},
      {"RACE_2_RANK", 1}, {"RACE_3_RANK", 1}, {"RACE_4_RANK", 1}, {"RACE_5_RANK", 1},
      {"RACE_6_RANK", 1}, {"MISSION_1_INDEX", 1}, {"MISSION_2_INDEX", 1}, {"MISSION_3_INDEX", 1},
      {"MISSION_4_INDEX", 1}, {"MISSION_5_INDEX", 1}, {"MISSION_6_INDEX", 1}, {"MISSION_7_INDEX", 1},
      {"BUPUM_GANGWHA_NUM", 1}, {"GACHA_NUM", 1}, {"ADS_SEE_NUM", 1}, {"PVP_WIN_NUM", 1},
      {"item_1_besu", 1}, {"item_2_besu", 1}, {"item_3_besu", 1}, {"item_4_besu", 1},
      {"item_5_besu", 1}, {"item_6_besu", 1}, {"item_7_besu", 1}, {"item_8_besu", 1},
      {"PVP_COUNING", 1}, {"pvp_time", 1}, {"SPEED_COUNING", 1}, {"speed_time", 1}, {"CYPAN_2", 1},
      {"CYPAN_3", 1}, {"CYPAN_4", 1}, {"GAME_FIRST_NOTICE", 1}, {"cupon_index", 1},
      {"CHECK_CUPON_GET_DAY", 1}, {"GAME_COMPLETE", 1}, {"SHOW_ENDING", 1}, {"lan", 1},
      {"REMOVE_ADS", 1}, {"TUTO", 1}, {"FR_1", 1}, {"FR_2", 1}, {"FR_3", 1},
  };
  const zb::FieldList& fields = GameVarRecord::fields();
  const std::size_t n = std::size(expected);
  // Fatal, because the loop below indexes fields up to n. The comparison is strict since the
  // record also has fields that are not saved, and they follow the saved ones.
  ASSERT_GT(fields.size(), n);
  int keys = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // Comparing by position means that one field inserted or moved makes every name after it
    // differ until the lists line up again. The first reported position is the one to look at.
    EXPECT_EQ(fields[i].name, expected[i].name) << "position " << i;
    EXPECT_EQ(fields[i].savedCount, expected[i].count) << expected[i].name;
    // A scalar has length 0 but a count of 1, so the bound makes sense only for arrays. A count
    // above the length would have the save read past the last element.
    if (fields[i].length > 0) {
      EXPECT_LE(fields[i].savedCount, fields[i].length) << expected[i].name;
    }
    keys += fields[i].savedCount;
  }
  // The total guards against a change made alike in both lists. The seven arrays give 40 + 33 + 15
  // + 15 + 52 + 50 + 33 = 238 keys and the 81 scalars one each, which makes 319.
  EXPECT_EQ(keys, 319);
  // A count of -1 marks a field that is not saved. Any other count after the last expected entry
  // means a field was marked for saving without being given its place above.
  for (std::size_t i = n; i < fields.size(); ++i)
    EXPECT_EQ(fields[i].savedCount, -1) << fields[i].name << " is saved but out of order";
}

// A lookup by name returns a single entry, so of two fields sharing a name one could not be
// reached. Every pair is compared once, with j starting after i.
TEST(GameVarFields, NamesAreUnique) {
  const zb::FieldList& fields = GameVarRecord::fields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    for (std::size_t j = i + 1; j < fields.size(); ++j) EXPECT_NE(fields[i].name, fields[j].name);
}

// What the console does with `get GameVar.F[i]` and `set GameVar.F[i] V`.
TEST(GameVarFields, EveryFieldAnswersGetAndTakesSet) {
  GameVarRecord g;
  for (const zb::FieldInfo& f : GameVarRecord::fields()) {
    // A scalar reports length 0 but still has one value at index 0, hence the lower bound of 1.
    for (int i = 0; i < std::max(f.length, 1); ++i) {
      // Whatever a field prints it must accept back and print again unchanged, including the empty
      // text in entries such as name_power[0]. This also runs the setter of zur_speed_big, which
      // keeps its value because the CYPAN flags are still false; the loop writes back what it
      // read, so they stay false throughout.
      const std::string before = f.get(&g, i);
      EXPECT_TRUE(f.set(&g, i, before)) << f.name << "[" << i << "] = " << before;
      EXPECT_EQ(f.get(&g, i), before) << f.name << "[" << i << "]";
    }
  }
  // The indices sit at edges: 51 is the last saved speed record, and 37 is the last element of
  // limit_force_unlock, which lies beyond its saved count of 33. The row for racer_3_2_distance is
  // the last racer of the short tier.
  struct Case {
    const char* name;
    int index;
    const char* text;
    const char* after;
  } cases[] = {
      {"COIN", 0, "123456789012345678901234567890", "123456789012345678901234567890"},
      {"COIN", 0, "-5", "-5"},
      {"GEM", 0, "-42", "-42"},
      {"base_speed", 0, "2.5", "2.5"},
      {"TEKBE_SHOW", 0, "true", "true"},
      {"place", 0, "power", "power"},
      {"lan", 0, "", ""},
      {"speed_record", 51, "12.34", "12.34"},
      {"limit_force_unlock", 37, "true", "true"},
      {"zur_earn_amount", 20, "7", "7"},
      {"racer_3_2_distance", 0, "99", "99"},
  };
  // All rows write to the same record, so each value is read back right after its own set. COIN is
  // written twice, and the second row replaces a 30-digit number with a negative one.
  for (const auto& c : cases) {
    EXPECT_TRUE(set(g, c.name, c.text, c.index)) << c.name << " " << c.text;
    EXPECT_EQ(get(g, c.name, c.index), c.after) << c.name;
  }
}

TEST(GameVarFields, BadTextIsRefusedAndLeavesTheValue) {
  // Refusal depends on the kind: empty text is an error for a number, while the text field lan
  // accepts it. The GEM row with eleven nines is well formed but does not fit a 32-bit int.
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {
      {"COIN", "12a"}, {"COIN", ""}, {"COIN", "1.5"}, {"COIN", "+3"}, {"COIN", " 3"},
      {"GEM", "x"}, {"GEM", "99999999999"}, {"GEM", ""}, {"base_speed", "fast"},
      {"TEKBE_SHOW", "yes"}, {"ZUR_SPEED_LV", "1e5"}, {"zur_speed_big", "abc"},
  };
  GameVarRecord g;
  // COIN starts at 0, so a refused set that reset it to 0 would go unnoticed. Starting from 77
  // makes such a change visible.
  g.COIN = 77;
  for (const auto& c : cases) {
    const std::string before = get(g, c.name);
    EXPECT_FALSE(set(g, c.name, c.text)) << c.name << " " << c.text;
    EXPECT_EQ(get(g, c.name), before) << c.name;
  }
  EXPECT_EQ(g.COIN, 77);
  // The refused "abc" was sent to the zur_speed_big property, whose setter writes this total. The
  // start value of 1 shows that the setter did not store anything.
  EXPECT_EQ(g.zur_speed_big_total, 1);
}

// Setting the property runs its setter; the stored total itself takes a plain value.
TEST(GameVarFields, SpeedPropertyRunsItsSetter) {
  GameVarRecord g;
  g.CYPAN_2 = true;
  g.CYPAN_4 = true;
  EXPECT_TRUE(set(g, "zur_speed_big", "7"));
  // With both flags on, the setter multiplies by 20 before storing, so 7 becomes 140. The factor
  // is applied on writing and the getter returns the stored total as it is, which is why reading
  // the property gives 140 and not 2800.
  EXPECT_EQ(g.zur_speed_big_total, 140);
  EXPECT_EQ(get(g, "zur_speed_big"), "140");
  EXPECT_TRUE(set(g, "zur_speed_big_total", "7"));
  EXPECT_EQ(g.zur_speed_big_total, 7);
  // The direct write skipped the factor, so the property now reads 7 although both flags are still
  // on. Restoring a stored total through the property would multiply it a second time.
  EXPECT_EQ(get(g, "zur_speed_big"), "7");
}

// Runs an operation by name and folds both outcomes into one string: its result, or the error text
// behind "error: ". Tests that care about the difference pass ok. For an unknown name ok is left
// as it was, but the lookup has already reported a failure by then.
std::string call(GameVarRecord& g, const std::string& op, const std::vector<std::string>& args,
                 bool* ok = nullptr) {
  const zb::OpInfo* info = zb::findOp(GameVarRecord::ops(), op);
  EXPECT_NE(info, nullptr) << op;
  if (!info) return "<missing>";
  std::string result, error;
  const bool done = info->invoke(&g, args, &result, &error);
  if (ok) *ok = done;
  return done ? result : "error: " + error;
}

// What `call GameVar.OP ARGS` answers on a fresh record.
TEST(GameVarOps, FormulasAnswerByName) {
  // Arguments are passed as text and parsed by the operation table, so each row covers lookup,
  // argument parsing, the call and the formatting of the result. Get_km with 1005 gives 1km005m
  // because the metres after a kilometre part are padded to three digits.
  struct Case {
    const char* lan;
    const char* op;
    std::vector<std::string> args;
    const char* result;
  } cases[] = {
      {"kor", "GetGoldText", {"1234567890"}, "12억3456만7890"},
      {"eng", "GetGoldText_orin", {"1234567890"}, "12B 3456A 7890"},
      {"kor", "Get_km", {"1005"}, "1km005m"},
      {"kor", "Get_km_orin", {"0"}, "0m"},
      {"kor", "run_ani_speed", {"5"}, "4"},
      {"kor", "run_ani_speed", {"3"}, "0"},
      {"kor", "Get_Exp_Ball", {}, "95"},
      {"kor", "get_sprint_time", {}, "0.205"},
      {"kor", "get_pvp_distance", {}, "200"},
      {"kor", "GetBesu", {"30"}, "2"},
      {"kor", "GetRate", {"35"}, "60"},
      {"kor", "GetDawii_1", {}, "1"},
      {"kor", "get_Gamso_Amount_Power", {}, "0"},
      {"eng", "Translate", {"체력"}, "HP"},
      {"kor", "Translate", {"체력"}, "체력"},
  };
  for (const auto& c : cases) {
    // A new record for each row keeps anything that one operation stores from reaching the next,
    // so the rows can be reordered or extended freely.
    GameVarRecord g;
    g.lan = c.lan;
    EXPECT_EQ(call(g, c.op, c.args), c.result) << c.op;
  }
}

TEST(GameVarOps, OperationsWithoutResultChangeTheRecord) {
  GameVarRecord g;
  g.base_hp = 200;
  g.CYPAN_3 = true;
  // The answer of call() is ignored here because these operations report through the record.
  // CYPAN_3 multiplies by 5, so base_hp of 200 gives 1000. A call that did not run would leave
  // total_hp at its initial 0 and fail the check.
  call(g, "calurate_hp_total", {});
  EXPECT_EQ(g.total_hp, 1000);
  call(g, "zur_speed_big", {"3"});
  EXPECT_EQ(g.zur_speed_big_total, 15);
  call(g, "calurate_restore_total", {});
  // The flag set above still applies: 15 is 5 times the initial base_restore of 3. Likewise 55
  // below is 5 times 11, the zur_earn_amount entry at index 1, and the experience total is 5 times
  // the 1 at the same index.
  EXPECT_EQ(g.total_restore, 15);
  call(g, "calurate_earn_gold_total", {});
  EXPECT_EQ(g.total_earn_gold, 55);
  call(g, "calurate_earn_exp_total", {});
  EXPECT_EQ(g.total_earn_exp, 5.0f);
}

TEST(GameVarOps, BadArgumentsAreReportedNotRun) {
  GameVarRecord g;
  // Starts as true so that the first call has to overwrite it. The calls cover text that is no
  // number, too few arguments, too many arguments, and a fraction where a whole amount is needed.
  bool ok = true;
  call(g, "GetGoldText", {"lots"}, &ok);
  EXPECT_FALSE(ok);
  call(g, "GetRate", {}, &ok);
  EXPECT_FALSE(ok);
  call(g, "GetBesu", {"1", "2"}, &ok);
  EXPECT_FALSE(ok);
  call(g, "zur_speed_big", {"1.5"}, &ok);
  EXPECT_FALSE(ok);
  // Both fields must still hold their initial values, since arguments have to be checked before
  // the operation touches the record.
  EXPECT_EQ(g.zur_speed_big_total, 1);
  EXPECT_EQ(g.besu, 0);
}

}  // namespace
