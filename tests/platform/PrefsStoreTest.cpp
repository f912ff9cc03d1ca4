#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/PrefsStore.h"
#include "platform/TempDir.h"

namespace {

namespace fs = std::filesystem;
using zb::PrefsStore;
using zb::testing::readFile;
using zb::testing::TempDir;
using zb::testing::writeFile;

// The same checks run against a store in memory and one on disk that is reopened before
// reading, so what is read back has really been through the file.
struct Mode {
  const char* name;
  bool onDisk;
};

class PrefsStoreModes : public ::testing::TestWithParam<Mode> {
 protected:
  void SetUp() override {
    if (GetParam().onDisk) {
      ASSERT_TRUE(store_->openFile(dir_.file("prefs.sqlite3")));
    }
  }
  PrefsStore& reopened() {
    if (GetParam().onDisk) {
      store_ = std::make_unique<PrefsStore>();
      EXPECT_TRUE(store_->openFile(dir_.file("prefs.sqlite3"))) << store_->lastError();
    }
    return *store_;
  }
  PrefsStore& store() { return *store_; }

  TempDir dir_;
  std::unique_ptr<PrefsStore> store_ = std::make_unique<PrefsStore>();
};

INSTANTIATE_TEST_SUITE_P(All, PrefsStoreModes,
                         ::testing::Values(Mode{"memory", false}, Mode{"file", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(PrefsStoreModes, ValuesOfEachKindReadBackExactly) {
  const int ints[] = {0, 1, -1, INT_MAX, INT_MIN, 1000000007};
  const float floats[] = {0.0f,    1.081f, -0.205f,  FLT_MAX,  -FLT_MAX,
                          FLT_MIN, 1e-45f, INFINITY, -INFINITY};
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
  for (std::size_t i = 0; i < std::size(ints); ++i)
    EXPECT_EQ(s.getInt("i" + std::to_string(i), 42), ints[i]) << i;
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    float back = s.getFloat("f" + std::to_string(i), 42);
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
  EXPECT_EQ(s.count(), int(std::size(keys)));
  EXPECT_FALSE(s.has("%"));
}

TEST_P(PrefsStoreModes, AGetterOfAnotherKindOrAnAbsentKeyGivesTheDefault) {
  store().setInt("int", 5);
  store().setFloat("float", 2.5f);
  store().setString("text", "7");
  PrefsStore& s = reopened();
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
  EXPECT_TRUE(store().remove("never there"));
  PrefsStore& s = reopened();
  EXPECT_EQ(s.getInt("k", 0), 3);
  EXPECT_EQ(s.getString("k", "replaced"), "replaced");
  EXPECT_FALSE(s.has("gone"));
  EXPECT_EQ(s.count(), 1);
}

TEST_P(PrefsStoreModes, NestedBatchesCommitOnceAtTheOutermost) {
  EXPECT_FALSE(store().commit()) << "a commit without a batch reports nothing written";
  store().begin();
  store().setInt("a", 1);
  store().begin();
  store().setInt("b", 2);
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
    if (!s.openFile(path)) _exit(3);
    s.begin();
    s.setInt("coin", 2);
    s.setString("lan", "eng");
    s.setInt("new", 1);
    kill(getpid(), SIGKILL);
    _exit(4);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

  PrefsStore s;
  ASSERT_TRUE(s.openFile(path)) << s.lastError();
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
  for (int i = 0; i < 3000; ++i) s.setString("key" + std::to_string(i), std::string(40, 'v'));
  ASSERT_TRUE(s.commit());
}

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
                 fs::resize_file(p, fs::file_size(p) / 2);
               }},
        Damage{"PagesOverwritten",
               [](const std::string& p) {
                 makeFullStore(p);
                 std::string bytes = readFile(p);
                 for (std::size_t i = 4096 * 3; i < bytes.size(); i += 997) bytes[i] ^= 0x5c;
                 writeFile(p, bytes);
               }},
        Damage{"ForeignTable",
               [](const std::string& p) {
                 sqlite3* db = nullptr;
                 sqlite3_open(p.c_str(), &db);
                 sqlite3_exec(db, "CREATE TABLE prefs (something_else TEXT)", nullptr, nullptr,
                              nullptr);
                 sqlite3_close(db);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(PrefsStoreDamage, TheFileIsMovedAsideKeptAndAFreshStoreStarts) {
  TempDir dir;
  const std::string path = dir.file("prefs.sqlite3");
  GetParam().make(path);
  const std::string damaged = readFile(path);

  PrefsStore s;
  EXPECT_TRUE(s.openFile(path)) << s.lastError();
  EXPECT_EQ(s.movedAsideTo(), path + ".damaged-1");
  EXPECT_TRUE(readFile(path + ".damaged-1") == damaged) << "the damaged copy is kept as it was";
  EXPECT_EQ(s.count(), 0);
  EXPECT_EQ(s.getString("key1", "fresh"), "fresh");

  s.setInt("coin", 5);
  PrefsStore again;
  ASSERT_TRUE(again.openFile(path));
  EXPECT_EQ(again.movedAsideTo(), "");
  EXPECT_EQ(again.getInt("coin", 0), 5);
}

TEST(PrefsStoreFile, ASecondDamageKeepsTheFirstCopy) {
  TempDir dir;
  const std::string path = dir.file("prefs.sqlite3");
  for (int n = 1; n <= 2; ++n) {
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
  EXPECT_EQ(second.getInt("coin", 0), 1) << "the open batch is not seen before its commit";
  EXPECT_TRUE(first.commit());
  EXPECT_EQ(second.getInt("coin", 0), 2);
}

TEST(PrefsStoreFile, OpenPreferencesMakesTheDataDirAndUsesTheWriteAheadJournal) {
  TempDir dir;
  const std::string data = dir.file("nested/data");
  zb::PrefsStore& s = zb::openPreferences(data);
  EXPECT_EQ(s.path(), data + "/prefs.sqlite3");
  EXPECT_EQ(&s, &zb::Preferences());
  s.setInt("coin", 3);
  EXPECT_TRUE(fs::exists(data + "/prefs.sqlite3-wal"));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((data + "/prefs.sqlite3").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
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
    s.setInt("coin", 1);
    s.setString("lan", "kor");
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
         writeFile(p + "-shm", std::string(32768, '\x77'));
       },
       false, 1, "kor"},
      // Only the last commit, whose frame was cut, is lost.
      {"a committed journal cut inside its last frame",
       [](const std::string& p) {
         leaveCommittedJournal(p);
         fs::resize_file(p + "-wal", fs::file_size(p + "-wal") - 100);
       },
       false, 1, ""},
      {"a damaged database with its journal",
       [](const std::string& p) {
         leaveCommittedJournal(p);
         writeFile(p, std::string(4096 * 3, '\x5a'));
       },
       true, 0, ""},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite3");
    c.make(path);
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
    s.setInt("coin", 9);
    PrefsStore again;
    ASSERT_TRUE(again.openFile(path)) << c.name;
    EXPECT_EQ(again.getInt("coin", 0), 9) << c.name;
  }
}

}  // namespace
