// `zurbike backups`, `zurbike restore NAME`, `zurbike export` and `zurbike import` as a player
// runs them, on a data dir no game holds, and refused while one does.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/ZurbikeProcess.h"
#include "platform/DataDirLock.h"
#include "platform/PrefsStore.h"

namespace {

namespace fs = std::filesystem;
using zb::testing::Outcome;

// Each helper starts the program anew and waits for its result, so what a later command sees has
// gone through the data dir on disk and not through memory shared with an earlier run.
class SaveCommands : public zb::testing::ZurbikeProcess {
 protected:
  // A game played through the console to a given rubies count, then quit: the quit save is the
  // run's first, so it takes a backup, named by the device time given.
  void play(int rubies, const std::string& localTime = "2026-12-24 08:00:00") {
    // The device time holds a space, hence the quotes. Fixing it makes the backup's name
    // predictable: 2026-12-24 10:00:00 gives a name that begins 20261224-100000. The commands go
    // in as input, one per line.
    Outcome r = run("console " + data() + " --seed 1 --lang eng --device-time '" + localTime + "'",
                    "set GameVar.GEM " + std::to_string(rubies) + "\nset GameVar.COIN 4321\n");
    // An ASSERT in a helper leaves only the helper. The calling test goes on, and its own checks
    // then fail as well.
    ASSERT_EQ(r.status, 0) << r.err;
  }
  // The answer keeps its line end, so callers compare with "11\n" and not "11".
  std::string rubies() {
    Outcome r = run("console " + data() + " --seed 1 --lang eng", "get GameVar.GEM\n");
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
  }
  // Takes the first word of each listed line, which is the name that restore accepts. Call it only
  // once a backup exists: with none, the command prints a sentence instead of a list, and a word
  // of that would come back as a name.
  std::vector<std::string> backupNames() {
    std::vector<std::string> names;
    std::istringstream lines(run("backups " + data()).out);
    for (std::string line; std::getline(lines, line);) names.push_back(line.substr(0, line.find(' ')));
    return names;
  }
};

// Saves come every thirty seconds of play; a backup follows the first, then one per ten minutes
// of play, however fast the console plays, and a restart of the game does not start the count
// again: about 1300 seconds of play give three.
TEST_F(SaveCommands, PlayTakesABackupAfterTheFirstSaveThenOncePerTenMinutesOfPlay) {
  // The first restart saves at once and gives backup one. The 700 seconds bring the second after
  // about 600, and the 100 left over carry across the second restart, so the third comes about 500
  // seconds into the last wait. A count that began again at the restart would give a different
  // total.
  Outcome played = run("console " + data() + " --seed 1 --lang eng --device-time '2026-12-24 10:00:00'",
                       "set GameVar.GAME_FIRST_NOTICE true\nset GameVar.TUTO true\n"
                       "set GameVar.COIN 77\nrestart\nwait 700\nrestart\nwait 600\n");
  ASSERT_EQ(played.status, 0) << played.err;
  const std::vector<std::string> names = backupNames();
  ASSERT_EQ(names.size(), 3u) << run("backups " + data()).out;
  // The name is the device's date and time, then a six-digit running number. The time is still the
  // starting 10:00:00 because the restart comes before any waiting.
  EXPECT_EQ(names[0], "20261224-100000-000001") << "the restart's save, the run's first";
  Outcome list = run("backups " + data());
  EXPECT_NE(list.out.find("gold 77  speed level 1  stage 1"), std::string::npos) << list.out;
}

// Two games ten minutes apart on the device clock leave two backups that differ in rubies, 11 and
// 22, so the count read after restoring tells which one came back.
TEST_F(SaveCommands, BackupsAreListedAndOneIsRestoredWithTheCurrentStoreKeptAside) {
  EXPECT_NE(run("backups " + data()).out.find("no backups in"), std::string::npos);
  play(11, "2026-12-24 10:00:00");
  play(22, "2026-12-24 10:10:00");
  const std::string first = "20261224-100000-000001";

  Outcome list = run("backups " + data());
  EXPECT_EQ(list.status, 0) << list.err;
  // The whole output is compared, which also fixes the order, oldest first, and shows that the
  // running number goes on from one run of the program to the next. The gold is the 4321 that
  // play() sets.
  EXPECT_EQ(list.out,
            "20261224-100000-000001  2026-12-24 10:00:00  gold 4321  speed level 1  stage 1\n"
            "20261224-101000-000002  2026-12-24 10:10:00  gold 4321  speed level 1  stage 1\n");

  // Restoring replaces the 22-ruby store, but first sets it aside under a numbered name, so the
  // player can undo a wrong choice.
  Outcome restored = run("restore " + first + " " + data());
  EXPECT_EQ(restored.status, 0) << restored.err;
  EXPECT_NE(restored.out.find("kept as prefs.sqlite3.replaced-1"), std::string::npos) << restored.out;
  EXPECT_EQ(rubies(), "11\n");
  EXPECT_TRUE(fs::exists(dataPath() + "/prefs.sqlite3.replaced-1"));

  // A well-formed name that matches no backup is a failure of the work, status 1; leaving the name
  // out is a mistake in the command line, status 2.
  Outcome none = run("restore 20261224-235959-000009 " + data());
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("no backup is named"), std::string::npos) << none.err;
  EXPECT_EQ(run("restore " + data()).status, 2) << "a name is needed";
}

// The test process itself holds the lock in place of a game, and the commands run as other
// processes that must notice it.
TEST_F(SaveCommands, EveryCommandOnTheSaveIsRefusedWhileAGameRunsOnTheDataDir) {
  play(5);
  // The name has to be fetched before the lock is taken, because "backups" is one of the commands
  // refused afterwards.
  const std::string name = backupNames().at(0);
  zb::DataDirLock running;
  std::string error;
  ASSERT_TRUE(running.acquire(dataPath(), &error)) << error;
  for (const std::string& args : std::vector<std::string>{"backups", "restore " + name, "export", "import -"}) {
    Outcome r = run(args + " " + data());
    EXPECT_EQ(r.status, 3) << args;
    EXPECT_NE(r.err.find("already running"), std::string::npos) << args << ": " << r.err;
    // Nothing may reach standard output, or a script that pipes an export into a file could take a
    // refusal for a save code.
    EXPECT_EQ(r.out, "") << args;
  }
  // The refusal has to come before restore moves the current store aside.
  EXPECT_FALSE(fs::exists(dataPath() + "/prefs.sqlite3.replaced-1"));
}

TEST_F(SaveCommands, AnExportedGameImportedOnAFreshDataDirIsTheSameGame) {
  // 320 digits are more than a double can hold, whose largest value has 309, so an amount that
  // passed through floating point anywhere on the way would not come back digit for digit.
  const std::string gold(320, '8');
  Outcome played = run("console " + data() + " --seed 1 --lang eng",
                       "set GameVar.COIN " + gold + "\nset GameVar.ZUR_SPEED_LV " + gold +
                           "7\nset GameVar.GEM 31\nset GameVar.base_speed 1.081\n"
                           "set GameVar.bupum_level[39] 4\nset GameVar.TUTO true\n");
  ASSERT_EQ(played.status, 0) << played.err;
  {
    // What the game keeps beside the record: a used coupon's flag, the time of leaving.
    zb::PrefsStore store;
    // Written straight into the store, since these keys lie outside the game's record. The braces
    // end this object's life before export works on the same file.
    ASSERT_TRUE(store.openFile(dataPath() + "/prefs.sqlite3")) << store.lastError();
    store.setInt("BIKE2026", 1);
    store.setString("end_time", "12/24/2026 7:05:09 PM");
  }
  Outcome exported = run("export " + data());
  ASSERT_EQ(exported.status, 0) << exported.err;
  ASSERT_EQ(exported.out.back(), '\n');
  // The first line end is also the last character, so the code can be copied as one line.
  EXPECT_EQ(exported.out.find('\n'), exported.out.size() - 1) << "one line";
  const std::string file = (dir_ / "game.code").string();
  Outcome toFile = run("export '" + file + "' " + data());
  EXPECT_EQ(toFile.status, 0) << toFile.err;
  EXPECT_EQ(slurp(file), exported.out);

  // Nothing has made this directory yet, so the import starts from a machine without a game.
  const std::string fresh = "--data-dir '" + (dir_ / "fresh").string() + "'";
  Outcome imported = run("import '" + file + "' " + fresh);
  EXPECT_EQ(imported.status, 0) << imported.err;
  EXPECT_NE(imported.out.find("there was no game before it"), std::string::npos) << imported.out;
  // Exporting again and comparing the two codes covers every key the code carries, including those
  // not read one by one below.
  EXPECT_EQ(run("export " + fresh).out, exported.out) << "the same record, key for key";
  Outcome read = run("console " + fresh + " --seed 1 --lang eng",
                     "get GameVar.COIN\nget GameVar.ZUR_SPEED_LV\nget GameVar.bupum_level[39]\n");
  EXPECT_EQ(read.out, gold + "\n" + gold + "7\n4\n");
  {
    zb::PrefsStore store;
    ASSERT_TRUE(store.openForReading((dir_ / "fresh" / "prefs.sqlite3").string()));
    EXPECT_EQ(store.getInt("BIKE2026"), 1) << "the coupon stays used on the new machine";
    EXPECT_EQ(store.getString("end_time"), "12/24/2026 7:05:09 PM");
  }

  // Over a game that is there, from standard input: the old game is kept as a backup.
  play(99);
  Outcome over = run("import - " + data() + " --device-time '2026-12-24 09:30:00'", exported.out);
  EXPECT_EQ(over.status, 0) << over.err;
  const std::size_t at = over.out.find("kept as backup ");
  ASSERT_NE(at, std::string::npos) << over.out;
  // "kept as backup " is 15 characters long, and a name is 22: eight for the date, six for the
  // time, six for the number and two dashes.
  const std::string kept = over.out.substr(at + 15, 22);
  EXPECT_EQ(rubies(), "31\n");
  EXPECT_EQ(run("restore " + kept + " " + data()).status, 0) << kept;
  // The 99 rubies that the import replaced come back, so the announced backup really holds the old
  // game.
  EXPECT_EQ(rubies(), "99\n");
}

TEST_F(SaveCommands, ARefusedCodeSaysWhyAndChangesNothing) {
  play(7);
  const std::string store = dataPath() + "/prefs.sqlite3";
  // Taken before the export below, so the comparison at the end also shows that exporting leaves
  // the store's bytes as they were.
  const std::string before = slurp(store);
  const std::vector<std::string> backupsBefore = backupNames();
  ASSERT_EQ(backupsBefore.size(), 1u);
  const std::string code = run("export " + data()).out;
  std::string flipped = code;
  // Puts 'x' in the middle, or 'y' if an 'x' is there already, so the code is changed whatever it
  // held.
  flipped[code.size() / 2] = code[code.size() / 2] == 'x' ? 'y' : 'x';
  const struct {
    std::string input, reason;
  } cases[] = {{"", "is empty"}, {flipped, "damaged"}, {code.substr(0, code.size() / 2), "cut short"}};
  for (const auto& c : cases) {
    Outcome r = run("import - " + data(), c.input);
    EXPECT_EQ(r.status, 1) << c.input;
    EXPECT_NE(r.err.find("the save code is refused: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("nothing was changed"), std::string::npos) << r.err;
  }
  // Compares bytes and names, not just the rubies, so a rewritten store or an extra backup made
  // before the refusal would show.
  EXPECT_EQ(slurp(store), before);
  EXPECT_EQ(backupNames(), backupsBefore);
  // A file that cannot be found counts as a bad command line, status 2, while exporting from a
  // directory without a game is a failed job, status 1.
  EXPECT_EQ(run("import '" + (dir_ / "none").string() + "' " + data()).status, 2);
  EXPECT_EQ(run("export " + (std::string("--data-dir '") + (dir_ / "empty").string() + "'")).status, 1);
}

}  // namespace
