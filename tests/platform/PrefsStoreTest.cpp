/*
 * Checks that saved keys and values survive being reopened, damaged, shared between processes and
 * refused by the file system, with SQLite underneath. The parameterised tests run in memory and
 * through a file; the others bring a file in a fresh temp dir into some state, open it with
 * PrefsStore, and look at the values, at movedAsideTo() and at the files left beside it. Damage
 * moves the database and its journal aside under a numbered name, while a busy, locked or
 * unwritable store moves nothing. Where a process must die, a forked child kills itself with
 * SIGKILL, so no destructor runs before the parent opens the file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>

#include "platform/PrefsStore.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using zb::PrefsStore;
using zb::testing::readFile;
using zb::testing::TempDir;
using zb::testing::writeFile;

// The same checks run against a store in memory and one on disk that is reopened before
// reading, so what is read back has really been through the file.
struct Mode {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // When false, the store is used just as constructed, without any open call.
  bool onDisk;
};

class PrefsStoreModes : public ::testing::TestWithParam<Mode> {
 protected:
  void SetUp() override {
    if (GetParam().onDisk) {
      ASSERT_TRUE(store_->openFile(dir_.file("prefs.sqlite3")));
    }
  }
  // Replaces the store and so destroys the old one before the file is opened again; a reference
  // taken from store() earlier is dead after this. In memory mode the same store comes back, since
  // a new one would be empty.
  PrefsStore& reopened() {
    if (GetParam().onDisk) {
      store_ = std::make_unique<PrefsStore>();
      EXPECT_TRUE(store_->openFile(dir_.file("prefs.sqlite3"))) << store_->lastError();
    }
    return *store_;
  }
  PrefsStore& store() { return *store_; }

  TempDir dir_;
  // Declared after dir_, so it is destroyed first and the file is let go before its folder is
  // removed.
  std::unique_ptr<PrefsStore> store_ = std::make_unique<PrefsStore>();
};

INSTANTIATE_TEST_SUITE_P(All, PrefsStoreModes,
                         ::testing::Values(Mode{"memory", false}, Mode{"file", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(PrefsStoreModes, ValuesOfEachKindReadBackExactly) {
  const int ints[] = {0, 1, -1, INT_MAX, INT_MIN, 1000000007};
  const float floats[] = {0.0f,    1.081f, -0.205f,  FLT_MAX,  -FLT_MAX,
                          FLT_MIN, 1e-45f, INFINITY, -INFINITY};
  // The string with a nul inside needs its length given, or it would end at "nul". The 40 digits
  // would lose their tail if the value were ever turned into a number on the way.
  const std::string texts[] = {"",
                               "madang",
                               "골드가 부족합니다",
                               "line\nbreak",
                               std::string("nul\0inside", 10),
                               std::string(20000, 'x'),
                               "1234567890123456789012345678901234567890"};
  for (std::size_t i = 0; i < std::size(ints); ++i)
    store().setInt("i" + std::to_string(i), ints[i]);
  for (std::size_t i = 0; i < std::size(floats); ++i)
    store().setFloat("f" + std::to_string(i), floats[i]);
  for (std::size_t i = 0; i < std::size(texts); ++i)
    store().setString("t" + std::to_string(i), texts[i]);

  PrefsStore& s = reopened();
  // The default of 42 is in neither list, so a key that was lost cannot pass for one that was
  // read.
  for (std::size_t i = 0; i < std::size(ints); ++i)
    EXPECT_EQ(s.getInt("i" + std::to_string(i), 42), ints[i]) << i;
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    float back = s.getFloat("f" + std::to_string(i), 42);
    // Compares the bits, which is stricter than ==: a zero that came back as -0.0 would fail here.
    EXPECT_EQ(std::memcmp(&back, &floats[i], sizeof back), 0) << i << ": " << back;
  }
  for (std::size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(s.getString("t" + std::to_string(i), "default"), texts[i]) << i;
}

TEST_P(PrefsStoreModes, KeysAreDataNeverSql) {
  const std::string keys[] = {
      "a'; DROP TABLE prefs; --", "\"quoted\"", "골드", "with space", "%_wildcards_%", ""};
  for (std::size_t i = 0; i < std::size(keys); ++i) store().setInt(keys[i], int(i) + 10);
  PrefsStore& s = reopened();
  for (std::size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(s.getInt(keys[i], -1), int(i) + 10);
  // Six different keys make six rows, the empty key among them. The has("%") below would be true
  // if keys were matched as LIKE patterns.
  EXPECT_EQ(s.count(), int(std::size(keys)));
  EXPECT_FALSE(s.has("%"));
}

TEST_P(PrefsStoreModes, AGetterOfAnotherKindOrAnAbsentKeyGivesTheDefault) {
  store().setInt("int", 5);
  store().setFloat("float", 2.5f);
  store().setString("text", "7");
  PrefsStore& s = reopened();
  // The kind has to match and nothing is converted: the text "7" is not read as the number 7, nor
  // 2.5 as 2. has() looks at the key alone.
  EXPECT_EQ(s.getInt("text", -3), -3);
  EXPECT_EQ(s.getInt("float", -3), -3);
  EXPECT_EQ(s.getFloat("int", -3.5f), -3.5f);
  EXPECT_EQ(s.getString("int", "d"), "d");
  EXPECT_EQ(s.getInt("absent", 9), 9);
  EXPECT_EQ(s.getString("absent", "none"), "none");
  EXPECT_TRUE(s.has("int"));
  EXPECT_FALSE(s.has("absent"));
}

TEST_P(PrefsStoreModes, ASetterReplacesTheKeyWhateverItsKindAndRemoveDropsIt) {
  store().setString("k", "text");
  store().setInt("k", 3);
  store().setInt("gone", 1);
  EXPECT_TRUE(store().remove("gone"));
  // Removing an absent key counts as success.
  EXPECT_TRUE(store().remove("never there"));
  PrefsStore& s = reopened();
  EXPECT_EQ(s.getInt("k", 0), 3);
  EXPECT_EQ(s.getString("k", "replaced"), "replaced");
  EXPECT_FALSE(s.has("gone"));
  // One row per key: the int took the place of the text instead of standing beside it, and "gone"
  // left nothing behind.
  EXPECT_EQ(s.count(), 1);
}

TEST_P(PrefsStoreModes, NestedBatchesCommitOnceAtTheOutermost) {
  EXPECT_FALSE(store().commit()) << "a commit without a batch reports nothing written";
  store().begin();
  store().setInt("a", 1);
  store().begin();
  store().setInt("b", 2);
  // The inner commit leaves the batch open. The next commit shows it, since one without a batch
  // returns false, as the first line of this test checks.
  EXPECT_TRUE(store().commit());
  EXPECT_TRUE(store().commit());
  PrefsStore& s = reopened();
  EXPECT_EQ(s.getInt("a", 0), 1);
  EXPECT_EQ(s.getInt("b", 0), 2);
}

// A process that dies inside a batch leaves the previous contents whole.
TEST(PrefsStoreFile, ABatchCutShortByAKillLeavesThePreviousContents) {
  TempDir dir;
  const std::string path = dir.file("prefs.sqlite3");
  {
    // Closed at the end of this block, before the fork: an SQLite connection must not be carried
    // into a child process.
    PrefsStore s;
    ASSERT_TRUE(s.openFile(path));
    s.begin();
    s.setInt("coin", 1);
    s.setString("lan", "kor");
    ASSERT_TRUE(s.commit());
  }
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PrefsStore s;
    // The child leaves through _exit, never by return: a return would run the rest of the test a
    // second time and destroy the TempDir the parent still needs.
    if (!s.openFile(path)) _exit(3);
    s.begin();
    s.setInt("coin", 2);
    s.setString("lan", "eng");
    s.setInt("new", 1);
    // SIGKILL cannot be caught, so the store's destructor gets no chance to finish or undo the
    // batch.
    kill(getpid(), SIGKILL);
    _exit(4);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Fails if the child got as far as an _exit, with 3 when the file did not open and 4 when the
  // kill did not work.
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

  PrefsStore s;
  ASSERT_TRUE(s.openFile(path)) << s.lastError();
  // An unfinished batch is an ordinary state for the next open and is not treated as damage.
  EXPECT_EQ(s.movedAsideTo(), "");
  EXPECT_EQ(s.getInt("coin", 0), 1);
  EXPECT_EQ(s.getString("lan", ""), "kor");
  EXPECT_FALSE(s.has("new"));
}

TEST(PrefsStoreFile, CommittedWritesSurviveAKill) {
  TempDir dir;
  const std::string path = dir.file("prefs.sqlite3");
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PrefsStore s;
    if (!s.openFile(path)) _exit(3);
    s.begin();
    s.setInt("coin", 7);
    s.commit();
    // Written outside any batch, so it has to be committed by the time the call returns.
    s.setString("single", "write");
    kill(getpid(), SIGKILL);
    _exit(4);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  PrefsStore s;
  ASSERT_TRUE(s.openFile(path));
  EXPECT_EQ(s.getInt("coin", 0), 7);
  EXPECT_EQ(s.getString("single", ""), "write");
}

// Builds a real preferences file with enough rows to span many pages.
void makeFullStore(const std::string& path) {
  PrefsStore s;
  ASSERT_TRUE(s.openFile(path));
  s.begin();
  // The values alone take 3000 * 40 = 120000 bytes, so cutting the file in half or changing bytes
  // past the third 4096 is sure to hit rows.
  for (int i = 0; i < 3000; ++i) s.setString("key" + std::to_string(i), std::string(40, 'v'));
  ASSERT_TRUE(s.commit());
}

// A database written by some other program, in the journal mode SQLite starts with.
void foreignStore(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves only this helper, not the test that called it, and it compiles only in
  // a function returning void.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// One way to spoil a store. make is called with a path where no file exists yet and must leave one
// there; name ends up in the test's name and follows the rules for it.
struct Damage {
  const char* name;
  std::function<void(const std::string& path)> make;
};

class PrefsStoreDamage : public ::testing::TestWithParam<Damage> {};

INSTANTIATE_TEST_SUITE_P(
    All, PrefsStoreDamage,
    ::testing::Values(
        Damage{"NotADatabase",
               [](const std::string& p) {
                 writeFile(p, "this is not a database, only some text that got here\n");
               }},
        Damage{"Garbage", [](const std::string& p) { writeFile(p, std::string(8192, '\x5a')); }},
        Damage{"HeaderOnly",
               [](const std::string& p) { writeFile(p, std::string("SQLite format 3\0", 16)); }},
        Damage{"Truncated",
               [](const std::string& p) {
                 makeFullStore(p);
                 // The first page stays whole, so the file still opens as a database, but its
                 // header speaks of more pages than are left.
                 fs::resize_file(p, fs::file_size(p) / 2);
               }},
        Damage{"PagesOverwritten",
               [](const std::string& p) {
                 makeFullStore(p);
                 std::string bytes = readFile(p);
                 // The first 12288 bytes, header included, stay as they were, so the damage shows
                 // only to a reader that goes further in. From there every 997th byte changes,
                 // about four in each 4096.
                 for (std::size_t i = 4096 * 3; i < bytes.size(); i += 997) bytes[i] ^= 0x5c;
                 writeFile(p, bytes);
               }},
        // Tables and views named prefs that are not ours, some of which answer our SELECT.
        Damage{"ForeignTable", [](const std::string& p) { foreignStore(p, "CREATE TABLE prefs (something_else TEXT)"); }},
        Damage{"AViewNamedPrefs",
               [](const std::string& p) {
                 // The view answers a SELECT of key, kind and value with a believable row, but
                 // SQLite refuses to insert into a view.
                 foreignStore(p, "CREATE TABLE t (key, kind, value); INSERT INTO t VALUES ('coin', 1, 5); "
                                 "CREATE VIEW prefs AS SELECT key, kind, value FROM t");
               }},
        Damage{"NoUniqueKey",
               [](const std::string& p) { foreignStore(p, "CREATE TABLE prefs (key TEXT, kind INTEGER, value)"); }},
        Damage{"AnExtraNotNullColumn",
               [](const std::string& p) {
                 // Reading works here too. An insert that names only key, kind and value fails,
                 // because owner may not be null and has no default.
                 foreignStore(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                                 "value, owner TEXT NOT NULL)");
               }},
        Damage{"AnAbortingTrigger",
               [](const std::string& p) {
                 // The columns are the expected ones; only an attempt to insert shows that the
                 // table cannot be used.
                 foreignStore(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                                 "value) WITHOUT ROWID; CREATE TRIGGER no BEFORE INSERT ON prefs "
                                 "BEGIN SELECT RAISE(ABORT, 'no'); END");
               }},
        Damage{"AGeneratedColumn",
               [](const std::string& p) {
                 foreignStore(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                                 "value, twice AS (kind * 2) NOT NULL)");
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(PrefsStoreDamage, TheFileIsMovedAsideKeptAndAFreshStoreStarts) {
  TempDir dir;
  const std::string path = dir.file("prefs.sqlite3");
  GetParam().make(path);
  // Read before the open, which moves this file away and puts a new one in its place.
  const std::string damaged = readFile(path);

  PrefsStore s;
  EXPECT_TRUE(s.openFile(path)) << s.lastError();
  EXPECT_EQ(s.movedAsideTo(), path + ".damaged-1");
  EXPECT_TRUE(readFile(path + ".damaged-1") == damaged) << "the damaged copy is kept as it was";
  EXPECT_EQ(s.count(), 0);
  // The cases built by makeFullStore had a key1, so the default coming back shows that no old row
  // got into the new store.
  EXPECT_EQ(s.getString("key1", "fresh"), "fresh");

  s.setInt("coin", 5);
  // Opened while s is still in use: the fresh file has to pass the damage check itself and already
  // hold the coin.
  PrefsStore again;
  ASSERT_TRUE(again.openFile(path));
  EXPECT_EQ(again.movedAsideTo(), "");
  EXPECT_EQ(again.getInt("coin", 0), 5);
}

TEST(PrefsStoreFile, ASecondDamageKeepsTheFirstCopy) {
  TempDir dir;
  const std::string path = dir.file("prefs.sqlite3");
  for (int n = 1; n <= 2; ++n) {
    // On the second round this overwrites the fresh store that the first round left at the same
    // path.
    writeFile(path, "damage number " + std::to_string(n));
    PrefsStore s;
    EXPECT_TRUE(s.openFile(path));
    EXPECT_EQ(s.movedAsideTo(), path + ".damaged-" + std::to_string(n));
  }
  EXPECT_EQ(readFile(path + ".damaged-1"), "damage number 1");
  EXPECT_EQ(readFile(path + ".damaged-2"), "damage number 2");
}

TEST(PrefsStoreFile, AnEmptyFileIsANewStoreNotDamage) {
  TempDir dir;
  const std::string path = dir.file("prefs.sqlite3");
  // SQLite takes a file of no bytes for an empty database, so there is nothing to rescue.
  writeFile(path, "");
  PrefsStore s;
  EXPECT_TRUE(s.openFile(path));
  EXPECT_EQ(s.movedAsideTo(), "");
  EXPECT_FALSE(fs::exists(path + ".damaged-1"));
}

// A place that cannot hold a file is not damage: nothing is moved, the game runs in memory.
TEST(PrefsStoreFile, AnUnusablePlaceFallsBackToMemoryAndMovesNothing) {
  TempDir dir;
  writeFile(dir.file("plain_file"), "keep me");
  PrefsStore s;
  // The parent of this path is a plain file, so no folder or database can be made there. The open
  // returns false, path() is empty, and the store still takes and returns values.
  EXPECT_FALSE(s.openFile(dir.file("plain_file") + "/prefs.sqlite3"));
  EXPECT_NE(s.lastError(), "");
  EXPECT_EQ(s.path(), "");
  EXPECT_EQ(readFile(dir.file("plain_file")), "keep me");
  EXPECT_TRUE(s.setInt("coin", 4));
  EXPECT_EQ(s.getInt("coin", 0), 4);
}

TEST(PrefsStoreFile, ASecondConnectionDuringABatchIsNotDamage) {
  TempDir dir;
  const std::string path = dir.file("prefs.sqlite3");
  PrefsStore first;
  ASSERT_TRUE(first.openFile(path));
  first.setInt("coin", 1);
  first.begin();
  first.setInt("coin", 2);
  PrefsStore second;
  EXPECT_TRUE(second.openFile(path)) << second.lastError();
  EXPECT_EQ(second.movedAsideTo(), "");
  // coin was 1 when it was last committed; the 2 lives only in the first store's open batch.
  EXPECT_EQ(second.getInt("coin", 0), 1) << "the open batch is not seen before its commit";
  EXPECT_TRUE(first.commit());
  // The same second store sees the new value without being reopened, so its earlier read cannot
  // have left a snapshot open.
  EXPECT_EQ(second.getInt("coin", 0), 2);
}

TEST(PrefsStoreFile, OpenPreferencesMakesTheDataDirAndUsesTheWriteAheadJournal) {
  TempDir dir;
  // Neither "nested" nor "data" exists yet, so both levels have to be made.
  const std::string data = dir.file("nested/data");
  zb::PrefsStore& s = zb::openPreferences(data);
  EXPECT_EQ(s.path(), data + "/prefs.sqlite3");
  EXPECT_EQ(&s, &zb::Preferences());
  s.setInt("coin", 3);
  EXPECT_TRUE(fs::exists(data + "/prefs.sqlite3-wal"));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((data + "/prefs.sqlite3").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  // The write-ahead mode is recorded in the database file, so a plain connection that sets nothing
  // reports it as well.
  sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
  sqlite3_finalize(st);
  sqlite3_close(db);
  zb::Preferences().openMemory();  // leave the global as other tests expect it
}

// A store whose writes were committed into the journal by a process that was then killed, so
// the journal is still beside the database when the next process opens it.
void leaveCommittedJournal(const std::string& path) {
  pid_t child = fork();
  if (child == 0) {
    PrefsStore s;
    if (!s.openFile(path)) _exit(3);
    // Two writes outside a batch are two commits, coin first and lan last. The case that cuts the
    // journal's end relies on this order.
    s.setInt("coin", 1);
    s.setString("lan", "kor");
    // A normal close of the last connection would copy the journal into the database and delete
    // it; the kill leaves it in place.
    kill(getpid(), SIGKILL);
    _exit(4);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_TRUE(fs::exists(path + "-wal"));
}

// Journal files beside the database: junk in them is no reason to lose the saved game, and the
// journal of a damaged database goes aside with it, never into the fresh one.
TEST(PrefsStoreFile, JournalFilesBesideTheDatabase) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    // When true, coin and lan have to be 0 and "", the defaults passed to the getters, as the
    // fresh store is empty.
    bool movedAside;
    int coin;  // read back from the store after opening
    const char* lan;
  };
  const Case cases[] = {
      {"a committed journal", [](const std::string& p) { leaveCommittedJournal(p); }, false, 1,
       "kor"},
      {"junk in the journal",
       [](const std::string& p) {
         {
           // Closed before the junk is written, so coin is already in the database file and does
           // not depend on the journal.
           PrefsStore s;
           ASSERT_TRUE(s.openFile(p));
           s.setInt("coin", 1);
         }
         writeFile(p + "-wal", std::string(5000, '\x33'));
       },
       false, 1, ""},
      {"junk in the shared index",
       [](const std::string& p) {
         leaveCommittedJournal(p);
         // This index can be rebuilt from the journal, so junk in it must cost neither of the two
         // values.
         writeFile(p + "-shm", std::string(32768, '\x77'));
       },
       false, 1, "kor"},
      // Only the last commit, whose frame was cut, is lost.
      {"a committed journal cut inside its last frame",
       [](const std::string& p) {
         leaveCommittedJournal(p);
         // Cutting 100 bytes leaves the last frame incomplete. It belongs to the commit of lan, so
         // lan reads as "" while coin is still 1.
         fs::resize_file(p + "-wal", fs::file_size(p + "-wal") - 100);
       },
       false, 1, ""},
      {"a damaged database with its journal",
       [](const std::string& p) {
         leaveCommittedJournal(p);
         // The journal beside the junk is still a good one. If it stayed, the fresh database could
         // take over its pages, which the count of 0 below rules out.
         writeFile(p, std::string(4096 * 3, '\x5a'));
       },
       true, 0, ""},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite3");
    c.make(path);
    // Both are read before the open, which may change or move either of them.
    const std::string database = readFile(path), journal = readFile(path + "-wal");
    PrefsStore s;
    EXPECT_TRUE(s.openFile(path)) << c.name << ": " << s.lastError();
    EXPECT_EQ(s.movedAsideTo().empty(), !c.movedAside) << c.name;
    EXPECT_EQ(s.getInt("coin", 0), c.coin) << c.name;
    EXPECT_EQ(s.getString("lan", ""), c.lan) << c.name;
    if (c.movedAside) {
      EXPECT_EQ(s.count(), 0) << c.name;
      EXPECT_TRUE(readFile(path + ".damaged-1") == database)
          << c.name << ": the database is kept as it was found";
      EXPECT_TRUE(readFile(path + ".damaged-1-wal") == journal)
          << c.name << ": the journal goes aside with its database";
    }
    // Whatever state the files were in, the store must be writable afterwards and the next open
    // must find the new value.
    s.setInt("coin", 9);
    PrefsStore again;
    ASSERT_TRUE(again.openFile(path)) << c.name;
    EXPECT_EQ(again.getInt("coin", 0), 9) << c.name;
  }
}

// Copies of the game starting together on a new data dir: each one's answers from the store
// (making its table, busy, locked) are never taken for damage.
TEST(PrefsStoreFile, CopiesStartingTogetherOnANewDirMoveNothingAside) {
  // Whether the copies collide depends on timing, so the start is repeated 40 times, each in a new
  // folder.
  for (int round = 0; round < 40; ++round) {
    TempDir dir(TempDir::memoryBacked());
    const std::string path = dir.file("prefs.sqlite3");
    // A pipe used as a starting gate: nothing is ever written to it, and the children wait in read
    // until its write end is closed everywhere.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> children;
    for (int k = 0; k < 3; ++k) {
      pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // Without this the child would hold a write end of its own and wait for ever.
        close(go[1]);
        char c;
        if (read(go[0], &c, 1) < 0) _exit(5);  // every copy starts at the same moment
        PrefsStore s;
        if (!s.openFile(path)) _exit(3);
        if (!s.movedAsideTo().empty()) _exit(4);
        _exit(s.setInt("coin", k) ? 0 : 6);
      }
      children.push_back(child);
    }
    close(go[0]);
    // Closing the last write end gives every waiting child an end of file at once, which read
    // returns as 0.
    close(go[1]);
    for (pid_t child : children) {
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFEXITED(status)) << "round " << round;
      EXPECT_EQ(WEXITSTATUS(status), 0) << "round " << round << " (3: no file, 4: moved aside, 6: no save)";
    }
    EXPECT_FALSE(fs::exists(path + ".damaged-1")) << "round " << round;
  }
}

// Loading reads a snapshot without the write lock: a program writing the file meanwhile does not
// make it wait, and it sees what was committed.
TEST(PrefsStoreFile, AReadBatchIsNotHeldUpByAWriter) {
  TempDir dir;
  const std::string path = dir.file("prefs.sqlite3");
  PrefsStore writer;
  ASSERT_TRUE(writer.openFile(path));
  writer.setInt("coin", 1);
  // This batch stays open, with a change in it, while the reader opens the same file, reads and
  // finishes.
  writer.begin();
  writer.setInt("coin", 2);
  PrefsStore reader;
  ASSERT_TRUE(reader.openFile(path));
  reader.beginRead();
  EXPECT_EQ(reader.getInt("coin", 0), 1);
  EXPECT_TRUE(reader.commit());
  // An empty error shows that the reader was not told the database was busy or locked at any
  // point.
  EXPECT_EQ(reader.lastError(), "");
  EXPECT_TRUE(writer.commit());
}

// A move aside stopped between its steps (the process killed) leaves no journal of the damaged
// copy beside a fresh file; the next start finishes the move.
TEST(PrefsStoreFile, AMoveAsideCutShortStrandsNoJournal) {
  // The child is killed after step 1, 2 or 3 of the move, and the end state must be the same each
  // time.
  for (int stopAt = 1; stopAt <= 3; ++stopAt) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite3");
    leaveCommittedJournal(path);
    // Makes sure that all three files, database, journal and shared index, are there when the move
    // begins.
    writeFile(path + "-shm", std::string(32768, '\0'));
    writeFile(path, std::string(4096 * 3, '\x5a'));
    const std::string database = readFile(path), journal = readFile(path + "-wal");
    // Static, so the hook in the child can read it without a capture. It is set before the fork,
    // which copies it.
    static int stop;
    stop = stopAt;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Set in the child alone. The parent has its own copy of the process memory, so its open
      // below runs without the hook.
      PrefsStore::afterMoveStep = [](int step) {
        if (step == stop) kill(getpid(), SIGKILL);
      };
      PrefsStore s;
      s.openFile(path);
      _exit(4);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "stopped at " << stopAt;

    PrefsStore s;
    EXPECT_TRUE(s.openFile(path)) << s.lastError();
    EXPECT_EQ(s.count(), 0) << "stopped at " << stopAt << ": the fresh file took a journal";
    EXPECT_TRUE(readFile(path + ".damaged-1") == database) << "stopped at " << stopAt;
    EXPECT_TRUE(readFile(path + ".damaged-1-wal") == journal) << "stopped at " << stopAt;
    // The next start goes on with number 1 and does not begin a second set, so the database and
    // its journal end up under the same number.
    EXPECT_FALSE(fs::exists(path + ".damaged-2")) << "stopped at " << stopAt;
  }
}

// A small file system of its own, where this process may mount one (as root); removed at scope
// end.
class SmallMount {
 public:
  explicit SmallMount(const std::string& at) : at_(at) {
    // Fails without the right to mount. The folder then stays an ordinary one, and mounted() tells
    // the caller.
    mounted_ = mount("tmpfs", at.c_str(), "tmpfs", 0, "size=256k") == 0;
  }
  ~SmallMount() {
    // MNT_DETACH takes the mount out of the tree even if some file on it is still open.
    if (mounted_) umount2(at_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  // The remount is refused while a file on it is open for writing, so close any store there first.
  bool readOnly() { return mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }
  // Fills the free space with a file, so the next write finds the disk full.
  void fill() {
    int fd = ::open((at_ + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
    // Whole blocks first, then single bytes, so a rest smaller than a block is used up as well.
    // Both loops end when write fails, and are skipped if the file could not be opened.
    std::string block(4096, 'f');
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    std::string byte(1, 'f');
    while (fd >= 0 && ::write(fd, byte.data(), 1) > 0) {
    }
    if (fd >= 0) ::close(fd);
  }

 private:
  std::string at_;
  bool mounted_ = false;
};

// A save in a place that can be read but not written is loaded whole, kept as it was, and every
// write says it failed.
TEST(PrefsStoreFile, ASaveThatCannotBeWrittenIsLoadedAndKept) {
  struct Case {
    const char* name;
    // Makes the place of `path` unwritable; false (with a reason) where this machine cannot.
    std::function<bool(const std::string& dir, const std::string& path, SmallMount& m, std::string& why)> lock;
  };
  // Tries to create a file instead of trusting the mode bits, which do not hold root back. The
  // probe is removed again when it could be made.
  auto refusesWrites = [](const std::string& dir) {
    const std::string probe = dir + "/probe";
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
  };
  const Case cases[] = {
      {"a read-only file",
       [](const std::string&, const std::string& path, SmallMount&, std::string& why) {
         // The journal files may not exist, in which case chmod fails and the result is ignored.
         // What counts is the access check on the database below.
         for (const char* f : {"", "-wal", "-shm"}) chmod((path + f).c_str(), 0444);
         why = "this user writes read-only files";
         return ::access(path.c_str(), W_OK) != 0;
       }},
      {"a read-only folder",
       [&](const std::string& dir, const std::string&, SmallMount&, std::string& why) {
         chmod(dir.c_str(), 0555);
         why = "this user writes into read-only folders";
         return refusesWrites(dir);
       }},
      {"a read-only file system",
       [&](const std::string& dir, const std::string&, SmallMount& m, std::string& why) {
         why = "no file system can be mounted here";
         // The order matters: the remount is tried only on a mount of our own, never on the
         // machine's file system.
         return m.mounted() && m.readOnly() && refusesWrites(dir);
       }},
      {"a full file system",
       [&](const std::string&, const std::string&, SmallMount& m, std::string& why) {
         why = "no file system can be mounted here";
         if (!m.mounted()) return false;
         // The filler lies beside the save and leaves its bytes alone; only new space is missing.
         m.fill();
         return true;
       }},
  };
  for (const Case& c : cases) {
    TempDir base;
    const std::string dir = base.file("data");
    fs::create_directories(dir);
    // Declared after base, so it is unmounted before the temp dir is deleted. Every case runs on
    // this mount where one can be made, not just the last two.
    SmallMount m(dir);
    const std::string path = dir + "/prefs.sqlite3";
    {
      // This store has to be closed before the place is locked, so that the save is complete and
      // no open file stands in the way of the remount.
      PrefsStore s;
      ASSERT_TRUE(s.openFile(path)) << c.name;
      s.begin();
      s.setInt("coin", 5);
      s.setString("lan", "jap");
      ASSERT_TRUE(s.commit()) << c.name;
    }
    std::string why;
    if (!c.lock(dir, path, m, why)) {
      std::cout << "not run here: " << c.name << ": " << why << "\n";
      // Gives the folder its write permission back, or the temp dir could not be emptied. The same
      // is done at the end of a case that ran.
      chmod(dir.c_str(), 0755);
      continue;
    }
    const std::string saved = readFile(path);
    PrefsStore s;
    // The result is not checked here; path() and cannotSave() below tell that the file is in use
    // but takes no writes.
    s.openFile(path);
    EXPECT_EQ(s.path(), path) << c.name;
    EXPECT_TRUE(s.cannotSave()) << c.name;
    EXPECT_EQ(s.getInt("coin", 0), 5) << c.name;
    EXPECT_EQ(s.getString("lan", ""), "jap") << c.name;
    s.begin();
    s.setInt("coin", 6);
    EXPECT_FALSE(s.commit()) << c.name << ": a save that did not land is never reported as done";
    // The failed commit also drops the 6 from what the store returns, so memory and file agree on
    // 5.
    EXPECT_EQ(s.getInt("coin", 0), 5) << c.name;
    // Moves the store off the file before its bytes are compared with those read before the open.
    s.openMemory();
    EXPECT_TRUE(readFile(path) == saved) << c.name;
    EXPECT_FALSE(fs::exists(path + ".damaged-1")) << c.name;
    chmod(dir.c_str(), 0755);
  }
}

}  // namespace
