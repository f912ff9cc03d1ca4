// Rotating backups of the saved game: names that sort by age, the pruning rule, never a copy of
// a damaged store, the figures listed, a restore that keeps the store it replaces, and a damaged
// backup refused.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/DeviceClock.h"
#include "platform/PrefsStore.h"
#include "support/TempDir.h"
#include "state/BackupSchedule.h"
#include "state/SaveBackups.h"
#include "state/TaggedPrefs.h"

namespace {

namespace fs = std::filesystem;
using zb::PrefsStore;
using zb::SaveBackups;
using zb::testing::readFile;
using zb::testing::TempDir;
using zb::testing::writeFile;

// The text must be a time that parses, since the result is read without a check.
double at(const char* localTime) { return zb::parseDeviceTime(localTime)->utcSeconds; }

// Writes the three figures in one transaction, so a backup finds them all from the same save. A
// failed ASSERT leaves just this function, which must return void for it; the calling test goes on
// with the failure recorded.
void writeGame(PrefsStore& store, const std::string& gold, const std::string& speed, int stage) {
  zb::TaggedPrefs tagged(store);
  store.begin();
  tagged.setString("COIN", gold);
  tagged.setString("ZUR_SPEED_LV", speed);
  tagged.setInt("checklimit_max_index", stage);
  ASSERT_TRUE(store.commit()) << store.lastError();
}

// Starts each test with an open store file holding gold 100, speed level 3 and stage 2, and with
// backups kept under the same temporary folder. The store stays open while backups are taken, as
// it is in a running game.
class Backups : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(store_.openFile(storePath())) << store_.lastError();
    writeGame(store_, "100", "3", 2);
  }
  std::string storePath() const { return data_.file("prefs.sqlite3"); }
  // On failure this records the error and returns an empty name, so the test runs on and its later
  // checks report too.
  std::string take(const char* localTime) {
    std::string error;
    auto name = backups_.take(storePath(), at(localTime), &error);
    EXPECT_TRUE(name) << error;
    return name.value_or("");
  }

  // Declared first: backups_ is built from its path, and members are destroyed in reverse order,
  // so the store closes before this goes.
  TempDir data_;
  PrefsStore store_;
  SaveBackups backups_{data_.path()};
};

// The last part of a name counts up with every backup, which tells apart two taken at 14:15:00.
// With the clock set back to the 23rd, the fourth takes over the time of the third, 150009, and
// only its number moves on.
TEST_F(Backups, NamesSortByAgeAndNeverCollideEvenWithinOneSecondOrWithTheClockSetBack) {
  EXPECT_EQ(take("2026-12-24 14:15:00"), "20261224-141500-000001.sqlite3");
  EXPECT_EQ(take("2026-12-24 14:15:00"), "20261224-141500-000002.sqlite3");
  EXPECT_EQ(take("2026-12-24 15:00:09"), "20261224-150009-000003.sqlite3");
  EXPECT_EQ(take("2026-12-23 08:00:00"), "20261224-150009-000004.sqlite3")
      << "a clock set back keeps the newest time";
  std::vector<std::string> names = backups_.names();
  EXPECT_EQ(names.size(), 4u);
  // Every part of a name is padded to a fixed width, so plain text order is also the order of age.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  for (const auto& e : fs::directory_iterator(backups_.folder()))
    EXPECT_EQ(e.path().extension(), ".sqlite3") << "no partial copy is left: " << e.path();
}

// The newest ten, and the newest of each of the last seven days; everything else goes.
TEST_F(Backups, PruningKeepsTheNewestTenAndOnePerDayForTheLastSevenDays) {
  // Three a day, at 09:00, 13:00 and 20:00, from December 1st to 20th.
  std::vector<std::string> taken;
  for (int day = 1; day <= 20; ++day)
    for (const char* hour : {"09", "13", "20"}) {
      char when[32];
      std::snprintf(when, sizeof when, "2026-12-%02d %s:00:00", day, hour);
      // Three are added per day, so day d at 20:00 sits at index (d - 1) * 3 + 2; the 14th is at
      // 41.
      taken.push_back(take(when));
    }
  std::set<std::string> expected(taken.end() - 10, taken.end());  // 17th 20:00 .. 20th 20:00
  for (int day = 14; day <= 20; ++day) expected.insert(taken[(day - 1) * 3 + 2]);  // each 20:00
  const std::vector<std::string> names = backups_.names();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
  // The newest ten already hold the 20:00 backups of the 17th to the 20th, so the daily rule adds
  // three more: the 14th, 15th and 16th.
  EXPECT_EQ(names.size(), 13u);

  // A week later, with nothing in between, the days gone by no longer count.
  take("2026-12-27 10:00:00");
  // The last seven days are now the 21st to the 27th, and the one backup among them is already in
  // the newest ten.
  EXPECT_EQ(backups_.names().size(), 10u) << "the newest ten, the 27th's among them";
}

TEST_F(Backups, ADamagedOrMissingStoreIsNeverCopied) {
  take("2026-12-24 10:00:00");
  // Bits gone bad on the disk under the running game: a page of the table overwritten after the
  // last checkpoint, read again once the journal has moved on.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(storePath().c_str(), &other), SQLITE_OK);
  // This moves the journal's pages into the main file and empties the journal, so no good copy of
  // the page is left there to hide the damage.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  std::string bytes = readFile(storePath());
  ASSERT_GE(bytes.size(), 8192u);
  // Overwrites bytes 4104 to 4295, within the second block of 4096; the size check above makes
  // sure they exist.
  for (std::size_t i = 4096 + 8; i < 4096 + 200; ++i) bytes[i] = static_cast<char>(0xA5);
  {
    // "r+b" writes over the same file in place, so the connection store_ still holds sees the
    // damage. A new file put under this name would leave it reading the old one.
    std::FILE* f = std::fopen(storePath().c_str(), "r+b");
    ASSERT_TRUE(f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::string error;
  EXPECT_FALSE(backups_.take(storePath(), at("2026-12-24 11:00:00"), &error));
  EXPECT_NE(error.find("failed its check"), std::string::npos) << error;

  EXPECT_FALSE(backups_.take(data_.file("none.sqlite3"), at("2026-12-24 12:00:00"), &error));
  EXPECT_NE(error.find("no saved game at"), std::string::npos) << error;
  EXPECT_EQ(backups_.names().size(), 1u) << "only the sound backup";
}

TEST_F(Backups, EachBackupIsListedWithTheFiguresItHolds) {
  // Three hundred digits are far beyond any built-in integer, so the listed gold must come through
  // as a big amount.
  const std::string hundreds(300, '7');
  take("2026-12-24 10:00:00");
  writeGame(store_, hundreds, "5000", 17);
  take("2026-12-24 10:10:00");
  // The name fits the pattern but the content does not: such a file stays in the list, marked as
  // not sound and with its problem told.
  writeFile(backups_.folder() + "/20261224-102000-000003.sqlite3", "not a database at all");

  const auto entries = backups_.list();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].time, "2026-12-24 10:00:00");
  EXPECT_TRUE(entries[0].sound);
  EXPECT_EQ(entries[0].gold, 100);
  EXPECT_EQ(entries[0].speedLevel, 3);
  EXPECT_EQ(entries[0].stage, 2);
  EXPECT_EQ(entries[1].gold.toString(), hundreds);
  EXPECT_EQ(entries[1].speedLevel, 5000);
  EXPECT_EQ(entries[1].stage, 17);
  EXPECT_FALSE(entries[2].sound);
  EXPECT_NE(entries[2].problem.find("damaged"), std::string::npos) << entries[2].problem;
}

TEST_F(Backups, RestoreKeepsTheStoreItReplacesAndARefusedOneChangesNothing) {
  const std::string older = take("2026-12-24 10:00:00");
  writeGame(store_, "999", "40", 9);
  take("2026-12-24 10:10:00");
  store_.openMemory();  // the game has quit

  std::string message;
  // Cuts off the 8 characters of ".sqlite3": a backup can be named without its ending.
  ASSERT_TRUE(backups_.restore(older.substr(0, older.size() - 8), &message)) << message;
  EXPECT_NE(message.find("prefs.sqlite3.replaced-1"), std::string::npos) << message;
  {
    // Both stores close at the end of this block, so neither can still write to the file when its
    // bytes are read for the comparison below.
    PrefsStore aside;
    ASSERT_TRUE(aside.openForReading(storePath() + ".replaced-1")) << aside.lastError();
    EXPECT_EQ(zb::TaggedPrefs(aside).getString("COIN", ""), "999") << "the replaced game is kept";
    PrefsStore restored;
    ASSERT_TRUE(restored.openFile(storePath())) << restored.lastError();
    // Empty means that opening found no damage and moved nothing aside, so the gold read next
    // comes from the restored file itself.
    EXPECT_EQ(restored.movedAsideTo(), "");
    EXPECT_EQ(zb::TaggedPrefs(restored).getString("COIN", ""), "100");
  }

  const std::string before = readFile(storePath());
  const std::string damaged = backups_.folder() + "/20261224-102000-000003.sqlite3";
  writeFile(damaged, std::string(4096, 'x'));
  // The damaged backup with and without its ending, a path leading out of the backup folder, and a
  // name no backup has.
  for (const char* name : {"20261224-102000-000003", "20261224-102000-000003.sqlite3",
                           "../prefs.sqlite3", "20991231-000000-000099"}) {
    EXPECT_FALSE(backups_.restore(name, &message)) << name;
    EXPECT_NE(message.find("nothing was changed"), std::string::npos) << message;
  }
  EXPECT_EQ(readFile(storePath()), before);
  // The first restore made "replaced-1"; a second such file would mean that a refused one had
  // already moved the store.
  EXPECT_FALSE(fs::exists(storePath() + ".replaced-2"));
  EXPECT_EQ(readFile(damaged), std::string(4096, 'x')) << "the damaged backup is left as it is";
}

}  // namespace

namespace {

// Backups follow saves on the game's clock: the first save of a run, then one per ten minutes
// of play at most; a failed one is tried again at the next save.
TEST_F(Backups, AfterSavesABackupIsTakenAtMostOncePerTenMinutesOfPlay) {
  zb::BackupSchedule schedule;
  const double t0 = at("2026-12-24 10:00:00");
  // The wait runs from the last backup taken, here at 30 s: 629.5 is half a second short and 630
  // is exactly 600 s on. The next counts from 630, so 900 is too early and 1300 is due.
  struct Step {
    double play;
    bool taken;
  } steps[] = {{30, true}, {60, false}, {629.5, false}, {630, true}, {900, false}, {1300, true}};
  double played = 0;
  for (const Step& s : steps) {
    // played() takes the seconds since the previous call, not the total, and the clock time that
    // the backup's name is made from: 1300 s after 10:00:00 gives 102140.
    schedule.played(s.play - played, t0 + s.play);
    played = s.play;
    EXPECT_EQ(schedule.afterSave(storePath()), s.taken) << "a save at " << s.play << " s of play";
  }
  EXPECT_EQ(backups_.names(), (std::vector<std::string>{"20261224-100030-000001.sqlite3",
                                                         "20261224-101030-000002.sqlite3",
                                                         "20261224-102140-000003.sqlite3"}));

  const std::string sound = readFile(storePath());
  writeFile(storePath(), "damaged");
  // 700 s after the last backup one is due, so the refusal comes from the damaged file and not
  // from the wait.
  schedule.played(2000 - played, t0 + 2000);
  EXPECT_FALSE(schedule.afterSave(storePath()));
  writeFile(storePath(), sound);
  // One second later is enough, because a failed backup does not start a new ten minutes.
  schedule.played(1, t0 + 2001);
  EXPECT_TRUE(schedule.afterSave(storePath())) << "tried again at the next save";
}

}  // namespace
