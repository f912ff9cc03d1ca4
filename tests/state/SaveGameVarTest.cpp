// Save and load of the whole record: every saved field round trips, the stored keys are the
// field names (arrays as name + index), and every failure leaves the field's current value.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/PrefsStore.h"
#include "platform/TempDir.h"
#include "state/GameVar.h"
#include "state/TaggedPrefs.h"

namespace {

using zb::FieldInfo;
using zb::ValueKind;

struct Entry {
  const FieldInfo* field;
  int index;
  std::string key;
};

std::vector<Entry> savedEntries() {
  std::vector<Entry> out;
  for (const FieldInfo& f : GameVarRecord::fields()) {
    if (f.savedCount <= 0) continue;
    if (f.length == 0) {
      out.push_back({&f, 0, f.name});
    } else {
      for (int j = 0; j < f.savedCount; ++j) out.push_back({&f, j, f.name + std::to_string(j)});
    }
  }
  return out;
}

// A value for entry n that differs from every initial value and between the two variants.
std::string sampleValue(ValueKind kind, int n, int variant) {
  switch (kind) {
    case ValueKind::Big: {
      std::string digits = (variant ? "98765432109876543210987654321098765"
                                    : "12345678901234567890123456789012345") +
                           std::to_string(10000 + n);  // 40 digits
      return (n % 2 ? "-" : "") + digits;
    }
    case ValueKind::Int:
      if (variant) return std::to_string(n * 13 + 1000);
      return std::to_string(n % 3 == 0 ? INT_MIN + n : -(n * 7 + 3));
    case ValueKind::Float:
      return zb::ValueCodec<float>::format(variant ? n * 2 + 0.125f : -(n + 0.375f));
    case ValueKind::Bool:
      return variant ? "false" : "true";
    case ValueKind::Text:
      return variant ? "eng" : "한국어 \"텍스트\"\n✓";
    default:
      return {};
  }
}

void fillRecord(int variant) {
  int n = 0;
  for (const Entry& e : savedEntries())
    ASSERT_TRUE(e.field->set(&GameVar, e.index, sampleValue(e.field->kind, n++, variant))) << e.key;
}

// Keys whose value differs from the expectation, for a readable failure.
std::vector<std::string> mismatches(int variant) {
  std::vector<std::string> out;
  int n = 0;
  for (const Entry& e : savedEntries()) {
    std::string want = sampleValue(e.field->kind, n++, variant);
    if (e.field->get(&GameVar, e.index) != want) out.push_back(e.key);
  }
  return out;
}

class SaveGameVar : public ::testing::Test {
 protected:
  void SetUp() override {
    zb::Preferences().openMemory();
    GameVar = GameVarRecord{};
  }
  void TearDown() override {
    GameVar = GameVarRecord{};
    zb::Preferences().openMemory();
  }
  zb::testing::TempDir dir_;
};

TEST_F(SaveGameVar, EverySavedFieldRoundTripsThroughTheFile) {
  zb::openPreferences(dir_.path());
  fillRecord(0);
  // Unsaved fields and elements beyond the saved counts must come back at their initial values.
  GameVar.place = "race";
  GameVar.EFFECT_SOUND = false;
  GameVar.CUPON_AVAIL = false;
  GameVar.sp_lv = 5;
  GameVar.zur_speed_big_total = 77;
  GameVar.bupum_level[40] = 9;
  GameVar.bupum_besu[33] = 99;
  GameVar.item_num[15] = 4;
  GameVar.item_lv[15] = 4;
  GameVar.speed_record[52] = 3.5f;
  GameVar.power_record[50] = 3.5f;
  GameVar.limit_force_unlock[33] = true;
  GameVar.Save();

  GameVar = GameVarRecord{};
  zb::openPreferences(dir_.path());  // read back from a fresh connection
  GameVar.Load();
  EXPECT_EQ(mismatches(0), std::vector<std::string>{});

  const GameVarRecord fresh;
  EXPECT_EQ(GameVar.place, "madang");
  EXPECT_TRUE(GameVar.EFFECT_SOUND);
  EXPECT_TRUE(GameVar.CUPON_AVAIL);
  EXPECT_EQ(GameVar.sp_lv, 0);
  EXPECT_EQ(GameVar.zur_speed_big_total, 1);
  EXPECT_EQ(GameVar.bupum_level[40], 0);
  EXPECT_EQ(GameVar.bupum_besu[33], fresh.bupum_besu[33]);
  EXPECT_EQ(GameVar.item_num[15], 0);
  EXPECT_EQ(GameVar.item_lv[15], 0);
  EXPECT_EQ(GameVar.speed_record[52], 0);
  EXPECT_EQ(GameVar.power_record[50], 0);
  EXPECT_FALSE(GameVar.limit_force_unlock[33]);
}

TEST_F(SaveGameVar, TheStoreHoldsTheFieldNamesWithTheirEncodings) {
  GameVar.COIN = BigAmount::parseOr("1234567890123456789012345678901234567890", 0);
  GameVar.TUTO = true;
  GameVar.lan = "kor";
  GameVar.Save();
  zb::PrefsStore& s = zb::Preferences();

  // The saved counts: the first 40 part levels, 33 part multipliers, 15 items, 52 speed and
  // 50 power records, 33 unlocks.
  const std::pair<const char*, bool> keys[] = {
      {"COIN", true},
      {"FR_3", true},
      {"lan", true},
      {"bupum_level39", true},
      {"bupum_level40", false},
      {"bupum_besu32", true},
      {"bupum_besu33", false},
      {"item_num14", true},
      {"item_num15", false},
      {"item_lv14", true},
      {"item_lv15", false},
      {"speed_record51", true},
      {"speed_record52", false},
      {"power_record49", true},
      {"power_record50", false},
      {"limit_force_unlock32", true},
      {"limit_force_unlock33", false},
      {"place", false},
      {"EFFECT_SOUND", false},
      {"zur_speed_big_total", false},
      {"CUPON_AVAIL", false},
      {"sp_lv", false},
  };
  for (const auto& [key, present] : keys) {
    EXPECT_EQ(s.has(key), present) << key;
    EXPECT_EQ(s.has(std::string(key) + "_encryption_check"), present) << key;
    EXPECT_EQ(s.has(std::string(key) + "_used_key"), present) << key;
  }
  // 314 keys of the original list, three more part multipliers and two more speed records.
  EXPECT_EQ(savedEntries().size(), 319u);
  EXPECT_EQ(s.count(), 3 * 319);

  EXPECT_EQ(s.getString("COIN", ""), "1234567890123456789012345678901234567890");
  EXPECT_EQ(s.getInt("TUTO", -1), 1);
  EXPECT_EQ(s.getInt("SHOW_ENDING", -1), 0);
  EXPECT_EQ(s.getInt("GEM", -1), 0);
  EXPECT_EQ(s.getFloat("base_speed", 0), 1.081f);
  EXPECT_EQ(s.getString("lan", ""), "kor");
  EXPECT_EQ(s.getString("ZUR_SPEED_LV", ""), "1");
}

TEST_F(SaveGameVar, AFirstStartKeepsEveryInitialValue) {
  GameVar.Load();
  const GameVarRecord fresh;
  for (const FieldInfo& f : GameVarRecord::fields())
    for (int j = 0; j < std::max(1, f.length); ++j)
      ASSERT_EQ(f.get(&GameVar, j), f.get(&fresh, j)) << f.name << "[" << j << "]";
  EXPECT_EQ(GameVar.lan, "");
}

// A failed entry of each kind keeps what the field holds when Load runs; the rest loads.
TEST_F(SaveGameVar, AFailedEntryKeepsTheFieldsCurrentValue) {
  struct Case {
    const char* key;
    std::function<void()> setCurrent;
    std::function<bool()> holdsCurrent;
  };
  const Case cases[] = {
      {"COIN", [] { GameVar.COIN = 77; }, [] { return GameVar.COIN == 77; }},
      {"GEM", [] { GameVar.GEM = 77; }, [] { return GameVar.GEM == 77; }},
      {"base_speed", [] { GameVar.base_speed = 7.5f; }, [] { return GameVar.base_speed == 7.5f; }},
      {"TUTO", [] { GameVar.TUTO = false; }, [] { return !GameVar.TUTO; }},
      {"REMOVE_ADS", [] { GameVar.REMOVE_ADS = true; }, [] { return GameVar.REMOVE_ADS; }},
      {"lan", [] { GameVar.lan = "jap"; }, [] { return GameVar.lan == "jap"; }},
      {"bupum_level3", [] { GameVar.bupum_level[3] = 77; },
       [] { return GameVar.bupum_level[3] == 77; }},
      {"speed_record7", [] { GameVar.speed_record[7] = 7.5f; },
       [] { return GameVar.speed_record[7] == 7.5f; }},
      {"limit_force_unlock5", [] { GameVar.limit_force_unlock[5] = false; },
       [] { return !GameVar.limit_force_unlock[5]; }},
  };
  for (const Case& c : cases) {
    zb::Preferences().openMemory();
    GameVar = GameVarRecord{};
    fillRecord(0);
    GameVar.REMOVE_ADS = false;  // so that true below is a current value, not the saved one
    GameVar.Save();
    zb::Preferences().setString(std::string(c.key) + "_encryption_check",
                                "0123456789abcdef0123456789abcdef");
    GameVar = GameVarRecord{};
    c.setCurrent();
    GameVar.Load();
    EXPECT_TRUE(c.holdsCurrent()) << c.key;
    std::vector<std::string> wrong = mismatches(0);
    std::erase(wrong, std::string(c.key));
    std::erase(wrong, std::string("REMOVE_ADS"));
    EXPECT_EQ(wrong, std::vector<std::string>{}) << c.key;
  }
}

TEST_F(SaveGameVar, AGoldTextChangedOutsideTheGameLoadsAsZeroAndNothingElseSuffers) {
  GameVar.COIN = 5000;
  GameVar.GEM = 12;
  GameVar.Save();
  zb::Preferences().setString("COIN", "999999999");
  GameVar = GameVarRecord{};
  GameVar.Load();
  EXPECT_EQ(GameVar.COIN, 0);
  EXPECT_EQ(GameVar.GEM, 12);
}

TEST_F(SaveGameVar, ABooleanIsTrueOnlyForAStoredOne) {
  const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& [stored, want] : cases) {
    EXPECT_EQ(GameVar.getBool(stored), want) << stored;
    zb::Tagged().setInt("TUTO", stored);
    GameVar.TUTO = false;
    GameVar.Load();
    EXPECT_EQ(GameVar.TUTO, want) << stored;
  }
  GameVar.setBool("GAME_COMPLETE", true);
  EXPECT_EQ(zb::Preferences().getInt("GAME_COMPLETE", -1), 1);
  GameVar.setBool("GAME_COMPLETE", false);
  EXPECT_EQ(zb::Preferences().getInt("GAME_COMPLETE", -1), 0);
}

TEST_F(SaveGameVar, ADamagedDatabaseIsMovedAsideAndTheGameStartsFresh) {
  zb::testing::writeFile(dir_.file("prefs.sqlite3"), "scrambled by a bad sector");
  zb::PrefsStore& s = zb::openPreferences(dir_.path());
  EXPECT_EQ(s.movedAsideTo(), dir_.file("prefs.sqlite3.damaged-1"));
  GameVar.Load();
  EXPECT_EQ(GameVar.COIN, 0);
  EXPECT_EQ(GameVar.ZUR_SPEED_LV, 1);
  EXPECT_EQ(GameVar.current_hp, 149);

  GameVar.GEM = 30;
  GameVar.Save();
  GameVar = GameVarRecord{};
  zb::openPreferences(dir_.path());
  GameVar.Load();
  EXPECT_EQ(GameVar.GEM, 30);
}

// A save that cannot be written (the disk is full) leaves the previous save whole, and the next
// save once there is room lands normally. Run in a child so the file size limit stays there.
TEST_F(SaveGameVar, ASaveThatCannotBeWrittenLeavesThePreviousSave) {
  zb::Preferences().openMemory();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    zb::openPreferences(dir_.path());
    fillRecord(0);
    GameVar.Save();
    namespace fs = std::filesystem;
    auto size = [&](const char* name) {
      std::error_code ec;
      auto s = fs::file_size(dir_.file(name), ec);
      return ec ? 0 : s;
    };
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    rlimit full = limit;
    full.rlim_cur = std::max(size("prefs.sqlite3"), size("prefs.sqlite3-wal"));
    setrlimit(RLIMIT_FSIZE, &full);
    fillRecord(1);
    GameVar.Save();
    GameVar = GameVarRecord{};
    GameVar.Load();
    if (!mismatches(0).empty()) _exit(1);  // the failed save showed through

    setrlimit(RLIMIT_FSIZE, &limit);
    fillRecord(1);
    GameVar.Save();
    GameVar = GameVarRecord{};
    zb::openPreferences(dir_.path());
    GameVar.Load();
    _exit(mismatches(1).empty() ? 0 : 2);  // 2: the store did not recover
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the saving process died";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A process killed at any moment of saving leaves one whole save: never a mix of two.
TEST_F(SaveGameVar, AKillDuringSavesLeavesOneWholeSave) {
  for (int delayMs : {15, 40, 75, 120}) {
    zb::Preferences().openMemory();  // no open file crosses the fork
    GameVar = GameVarRecord{};
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      zb::openPreferences(dir_.path());
      for (int round = 0;; ++round) {
        fillRecord(round % 2);
        GameVar.Save();
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    zb::openPreferences(dir_.path());
    if (!zb::Preferences().has("COIN")) continue;  // killed before its first save
    GameVar = GameVarRecord{};
    GameVar.Load();
    std::size_t offA = mismatches(0).size(), offB = mismatches(1).size();
    EXPECT_TRUE(offA == 0 || offB == 0)
        << "after " << delayMs << " ms: " << offA << " keys differ from one save and " << offB
        << " from the other";
  }
}

}  // namespace
