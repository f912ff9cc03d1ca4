// Save and load of the whole record: every saved field round trips, the stored keys are the
// field names (arrays as name + index), and every failure leaves the field's current value.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "BuildSettings.h"
#include "NewRecordTest.h"
#include "platform/PrefsStore.h"
#include "support/TempDir.h"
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

class SaveGameVar : public zbtest::NewRecordTest {
 protected:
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

// Another program holding the write lock (a backup tool, a second copy mid-save) does not make
// the start-up load wait or fail: it reads the last committed save.
TEST_F(SaveGameVar, LoadingTakesNoWriteLock) {
  GameVar.GEM = 30;
  zb::openPreferences(dir_.path());
  GameVar.Save();
  ASSERT_TRUE(zb::Preferences().waitForSaves());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dir_.file("prefs.sqlite3").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; DELETE FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK);
  GameVar = GameVarRecord{};
  GameVar.Load();
  EXPECT_EQ(zb::Preferences().lastError(), "");
  EXPECT_EQ(GameVar.GEM, 30);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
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
    int landed = 0;
    zb::Preferences().setAfterSave([&](const std::string&) { ++landed; });
    fillRecord(0);
    GameVar.Save();
    if (!zb::Preferences().waitForSaves()) _exit(3);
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
    if (zb::Preferences().waitForSaves()) _exit(4);  // a save that did not land said it did
    if (landed != 1 || zb::Preferences().failedSaves() != 1) _exit(6);
    GameVar = GameVarRecord{};
    GameVar.Load();
    if (!mismatches(0).empty()) _exit(1);  // the failed save showed through

    setrlimit(RLIMIT_FSIZE, &limit);
    fillRecord(1);
    GameVar.Save();
    if (!zb::Preferences().waitForSaves() || landed != 2) _exit(5);
    zb::Preferences().setAfterSave(nullptr);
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

// Every entry of the record against a fresh one; the keys that differ.
std::vector<std::string> offInitial() {
  const GameVarRecord fresh;
  std::vector<std::string> out;
  for (const FieldInfo& f : GameVarRecord::fields())
    for (int j = 0; j < std::max(1, f.length); ++j)
      if (f.get(&GameVar, j) != f.get(&fresh, j))
        out.push_back(f.length ? f.name + std::to_string(j) : f.name);
  return out;
}

// A value changed in the store by something other than the game fails its check and loads as
// the field's initial value, while every other key loads as saved.
TEST_F(SaveGameVar, AValueChangedOutsideTheGameLoadsAsInitialWhileTheRestLoads) {
  struct Case {
    const char* key;
    std::function<void(zb::PrefsStore&)> change;
  };
  const Case cases[] = {
      {"COIN", [](zb::PrefsStore& s) { s.setString("COIN", "999999999"); }},
      {"ZUR_SPEED_LV", [](zb::PrefsStore& s) { s.setString("ZUR_SPEED_LV", "500"); }},
      {"GEM", [](zb::PrefsStore& s) { s.setInt("GEM", 5000); }},
      {"base_speed", [](zb::PrefsStore& s) { s.setFloat("base_speed", 9.5f); }},
      {"TUTO", [](zb::PrefsStore& s) { s.setInt("TUTO", 0); }},
      {"lan", [](zb::PrefsStore& s) { s.setString("lan", "eng"); }},
      {"bupum_level39", [](zb::PrefsStore& s) { s.setInt("bupum_level39", 99); }},
      {"speed_record51", [](zb::PrefsStore& s) { s.setFloat("speed_record51", 400.0f); }},
      {"limit_force_unlock0", [](zb::PrefsStore& s) { s.setInt("limit_force_unlock0", 0); }},
  };
  const GameVarRecord fresh;
  for (const Case& c : cases) {
    zb::Preferences().openMemory();
    GameVar = GameVarRecord{};
    fillRecord(0);
    GameVar.Save();
    c.change(zb::Preferences());
    GameVar = GameVarRecord{};
    GameVar.Load();
    const std::vector<Entry> entries = savedEntries();
    auto changed = std::find_if(entries.begin(), entries.end(),
                                [&](const Entry& e) { return e.key == c.key; });
    ASSERT_NE(changed, entries.end()) << c.key;
    EXPECT_EQ(changed->field->get(&GameVar, changed->index),
              changed->field->get(&fresh, changed->index))
        << c.key;
    std::vector<std::string> wrong = mismatches(0);
    EXPECT_EQ(wrong, std::vector<std::string>{c.key}) << c.key;
  }
}

// The digest of each saved key covers the text form of its store kind: a float with three
// decimals (1.081 as "1081"), a boolean as 1 or 0, a big amount as its decimal text.
TEST_F(SaveGameVar, TheDigestsOfASavedRecordCoverTheValueTextOfEachKind) {
  GameVar.COIN = BigAmount::parseOr("-1234567890123456789012345678901234567890", 0);
  GameVar.GEM = -42;
  GameVar.TUTO = true;
  GameVar.lan = "kor";
  GameVar.bupum_level[3] = 7;
  GameVar.speed_record[51] = 2.5f;
  GameVar.zur_exper = 0.0005f;
  GameVar.Save();
  struct Case {
    const char* key;
    const char* tag;
    const char* valueText;
  };
  const Case cases[] = {
      {"COIN", build_settings::kPrefsTagText, "-1234567890123456789012345678901234567890"},
      {"GEM", build_settings::kPrefsTagInt, "-42"},
      {"base_speed", build_settings::kPrefsTagFloat, "1081"},
      {"zur_exper", build_settings::kPrefsTagFloat, "0"},
      {"speed_record51", build_settings::kPrefsTagFloat, "2500"},
      {"TUTO", build_settings::kPrefsTagInt, "1"},
      {"SHOW_ENDING", build_settings::kPrefsTagInt, "0"},
      {"lan", build_settings::kPrefsTagText, "kor"},
      {"bupum_level3", build_settings::kPrefsTagInt, "7"},
      {"ZUR_SPEED_LV", build_settings::kPrefsTagText, "1"},
  };
  zb::PrefsStore& s = zb::Preferences();
  const std::string sep = build_settings::kPrefsSeparator;
  for (const Case& c : cases) {
    const std::string key = c.key;
    int index = s.getInt(key + "_used_key", -1);
    ASSERT_TRUE(index >= 0 && index < 5) << key << ": " << index;
    EXPECT_EQ(s.getString(key + "_encryption_check", ""),
              zb::md5Hex(c.tag + sep + build_settings::kPrefsPrivateKey + sep +
                         build_settings::kPrefsSecretKeys[index] + sep + c.valueText))
        << key;
  }
}

// Entries beyond the saved counts, or of fields that are not saved, are never read back, even
// when the store holds valid entries under their names (left by another build, say).
TEST_F(SaveGameVar, EntriesBeyondTheSavedFieldsAreNeverLoaded) {
  zb::TaggedPrefs& t = zb::Tagged();
  for (const char* key : {"bupum_level40", "bupum_besu33", "item_num15", "item_lv15",
                          "limit_force_unlock33", "sp_lv", "TOUCH_STOP", "EFFECT_SOUND"})
    t.setInt(key, key == std::string("EFFECT_SOUND") ? 0 : 1);
  t.setFloat("speed_record52", 9.0f);
  t.setFloat("power_record50", 9.0f);
  t.setString("place", "race");
  t.setString("zur_speed_big_total", "99");
  GameVar.Load();
  EXPECT_EQ(offInitial(), std::vector<std::string>{});
}

// Each write draws its secret key afresh, so a second save of the same record keeps every value
// but moves most key indexes, and a digest changes exactly when its index does.
TEST_F(SaveGameVar, SavingTwiceKeepsTheValuesButRedrawsTheChecks) {
  fillRecord(0);
  zb::PrefsStore& s = zb::Preferences();
  struct Stored {
    std::string value, digest;
    int index;
  };
  auto snapshot = [&] {
    std::map<std::string, Stored> out;
    for (const Entry& e : savedEntries()) {
      std::string value;
      switch (e.field->kind) {
        case ValueKind::Float:
          value = zb::ValueCodec<float>::format(s.getFloat(e.key, -1));
          break;
        case ValueKind::Big:
        case ValueKind::Text:
          value = s.getString(e.key, "absent");
          break;
        default:
          value = std::to_string(s.getInt(e.key, -1));
      }
      out[e.key] = {value, s.getString(e.key + "_encryption_check", ""),
                    s.getInt(e.key + "_used_key", -1)};
    }
    return out;
  };
  GameVar.Save();
  const auto first = snapshot();
  GameVar.Save();
  const auto second = snapshot();
  EXPECT_EQ(s.count(), 3 * static_cast<int>(savedEntries().size())) << "no entry is added";

  std::size_t movedIndexes = 0;
  for (const auto& [key, a] : first) {
    const Stored& b = second.at(key);
    EXPECT_EQ(a.value, b.value) << key;
    EXPECT_EQ(a.index != b.index, a.digest != b.digest) << key;
    movedIndexes += a.index != b.index;
  }
  // Four in five on average; half is far below what a fair draw gives for 319 keys.
  EXPECT_GT(movedIndexes, first.size() / 2);

  GameVar = GameVarRecord{};
  GameVar.Load();
  EXPECT_EQ(mismatches(0), std::vector<std::string>{});
}

// Whatever lies in the data dir at start, the game starts: an unreadable database is moved
// aside, kept byte for byte, and the record starts as on a new device; the next save lands.
TEST_F(SaveGameVar, AnUnreadableDatabaseIsMovedAsideAndTheGameStartsAsNew) {
  // A real save of a full record, checkpointed into the main file.
  auto realSave = [](const std::string& dir) {
    zb::openPreferences(dir);
    fillRecord(0);
    GameVar.Save();
    zb::Preferences().openMemory();
    GameVar = GameVarRecord{};
  };
  auto randomBytes = [](std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string out(n, '\0');
    for (char& c : out) c = static_cast<char>(gen() & 0xff);
    return out;
  };
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    bool movedAside;
    std::function<void(const std::string& dir)> make;
  };
  const Case cases[] = {
      {"no file", false, [](const std::string&) {}},
      {"empty file", false,
       [](const std::string& d) { zb::testing::writeFile(d + "/prefs.sqlite3", ""); }},
      {"random bytes", true,
       [&](const std::string& d) {
         zb::testing::writeFile(d + "/prefs.sqlite3", randomBytes(65536, 7));
       }},
      {"random bytes behind a database header", true,
       [&](const std::string& d) {
         zb::testing::writeFile(d + "/prefs.sqlite3",
                                std::string("SQLite format 3\0", 16) + randomBytes(16368, 8));
       }},
      {"a save cut to half", true,
       [&](const std::string& d) {
         realSave(d);
         const std::string p = d + "/prefs.sqlite3";
         fs::resize_file(p, fs::file_size(p) / 2);
       }},
      {"a save cut inside its header", true,
       [&](const std::string& d) {
         realSave(d);
         fs::resize_file(d + "/prefs.sqlite3", 60);
       }},
      {"a save cut to its first page", true,
       [&](const std::string& d) {
         realSave(d);
         fs::resize_file(d + "/prefs.sqlite3", 4096);
       }},
  };
  for (const Case& c : cases) {
    zb::testing::TempDir dir;
    const std::string path = dir.file("prefs.sqlite3");
    c.make(dir.path());
    const bool existed = fs::exists(path);
    const std::string before = existed ? zb::testing::readFile(path) : std::string();

    GameVar = GameVarRecord{};
    zb::PrefsStore& s = zb::openPreferences(dir.path());
    EXPECT_EQ(s.path(), path) << c.name << ": " << s.lastError();
    if (c.movedAside) {
      EXPECT_EQ(s.movedAsideTo(), path + ".damaged-1") << c.name;
      EXPECT_TRUE(zb::testing::readFile(path + ".damaged-1") == before)
          << c.name << ": the damaged copy is kept as it was";
    } else {
      EXPECT_EQ(s.movedAsideTo(), "") << c.name;
      EXPECT_FALSE(fs::exists(path + ".damaged-1")) << c.name;
    }
    GameVar.Load();
    EXPECT_EQ(offInitial(), std::vector<std::string>{}) << c.name;

    fillRecord(1);
    GameVar.Save();
    GameVar = GameVarRecord{};
    zb::openPreferences(dir.path());
    EXPECT_EQ(zb::Preferences().movedAsideTo(), "") << c.name;
    GameVar.Load();
    EXPECT_EQ(mismatches(1), std::vector<std::string>{}) << c.name;
    zb::Preferences().openMemory();
  }
}

// Generation g of the record: every saved entry holds a value made from g and its own place,
// so a load that mixes two saves shows entries of two generations.
std::string generationValue(ValueKind kind, int n, int g) {
  switch (kind) {
    case ValueKind::Big:
      return std::to_string(g) + std::string(30 - std::to_string(n).size(), '0') +
             std::to_string(n);
    case ValueKind::Int:
      return std::to_string(g * 1000 + n);
    case ValueKind::Float:
      return zb::ValueCodec<float>::format(static_cast<float>(g) +
                                           0.25f * static_cast<float>(n % 4));
    case ValueKind::Bool:
      return (g + n) % 2 ? "true" : "false";
    case ValueKind::Text:
      return "세대 " + std::to_string(g);
    default:
      return {};
  }
}

void fillGeneration(int g) {
  int n = 0;
  for (const Entry& e : savedEntries())
    e.field->set(&GameVar, e.index, generationValue(e.field->kind, n++, g));
}

// The generation the record holds (read from the rubies), and the keys that disagree with it.
int loadedGeneration(std::vector<std::string>* off) {
  const int g = GameVar.GEM / 1000;
  int n = 0;
  for (const Entry& e : savedEntries())
    if (e.field->get(&GameVar, e.index) != generationValue(e.field->kind, n++, g))
      off->push_back(e.key);
  return g;
}

// A child process saves generation after generation and is killed (kill -9) at random moments:
// before its store is open, while it loads, inside a save, during a commit or a checkpoint. Its
// frame asks for saves faster than its writer thread lands them, so most kills hit a write in
// progress with a newer snapshot waiting.
// Each time the store opens without damage and loads exactly one whole generation, never older
// than the one found after the previous kill.
TEST_F(SaveGameVar, KillsAtRandomMomentsAlwaysLeaveOneWholeGeneration) {
  const zb::testing::TempDir data(zb::testing::TempDir::memoryBacked());
  const std::string dir = data.path();
  zb::openPreferences(dir);
  fillGeneration(1);
  GameVar.Save();
  // Kill moments spread over a few saves of this machine, whatever its speed (sanitizers):
  // the quickest of a few saves after the first, which also made the file.
  auto saveTime = std::chrono::microseconds::max();
  for (int i = 0; i < 3; ++i) {
    auto started = std::chrono::steady_clock::now();
    GameVar.Save();
    zb::Preferences().waitForSaves();  // the write itself, not only the frame's snapshot
    saveTime = std::min(saveTime, std::chrono::duration_cast<std::chrono::microseconds>(
                                      std::chrono::steady_clock::now() - started));
  }
  saveTime = std::max(saveTime, std::chrono::microseconds(200));
  zb::Preferences().openMemory();  // no open database crosses a fork

  std::mt19937 gen(20261223);
  int last = 1, progressed = 0;
  for (int kill = 0; kill < 240; ++kill) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      zb::openPreferences(dir);
      GameVar = GameVarRecord{};
      GameVar.Load();
      int g = GameVar.GEM / 1000;
      char byte = 1;
      if (write(ready[1], &byte, 1) != 1) _exit(3);
      for (;;) {
        fillGeneration(++g);
        GameVar.Save();
      }
    }
    close(ready[1]);
    // One kill in eight lands while the child is still starting; the rest while it saves.
    if (gen() % 8 != 0) {
      char byte;
      ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the saving child died on its own";
      std::uniform_int_distribution<long> delay(0, 3 * saveTime.count());
      std::this_thread::sleep_for(std::chrono::microseconds(delay(gen)));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child exited with " << WEXITSTATUS(status);

    zb::PrefsStore& s = zb::openPreferences(dir);
    ASSERT_EQ(s.movedAsideTo(), "") << "kill " << kill << " left a store that looks damaged";
    ASSERT_EQ(s.path(), dir + "/prefs.sqlite3") << s.lastError();
    GameVar = GameVarRecord{};
    GameVar.Load();
    zb::Preferences().openMemory();
    std::vector<std::string> off;
    int g = loadedGeneration(&off);
    ASSERT_EQ(off, std::vector<std::string>{})
        << "kill " << kill << ": a load of generation " << g << " mixed with another";
    ASSERT_GE(g, last) << "kill " << kill << " lost a committed save";
    progressed += g > last;
    last = g;
  }
  // The kills must not all have come before the first save of their child.
  EXPECT_GT(progressed, 0);
}

}  // namespace
