// Saves written behind the frame: a save asked for while one is being written, the values and
// secret keys of the moment a save was asked for, a save inside the frame's own batch, and the
// hook that runs after each save that landed. The hook holds the writer where a test wants it
// held.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/PrefsStore.h"
#include "support/TempDir.h"
#include "state/GameVar.h"
#include "state/SavedKeys.h"
#include "state/TaggedPrefs.h"

namespace {

// The rubies a file holds right now, read past the store by a connection of its own; -1 if none.
int gemInFile(const std::string& path) {
  sqlite3* db = nullptr;
  int gem = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'GEM'", -1, &s, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
      gem = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return gem;
}

// What the after-save hook saw, and a hold on the first save that lands until release().
class Landings {
 public:
  void landed(const std::string& path) {
    std::unique_lock lock(m_);
    gems_.push_back(gemInFile(path));
    paths_.push_back(path);
    threads_.push_back(std::this_thread::get_id());
    cv_.notify_all();
    cv_.wait(lock, [&] { return released_; });
  }
  void waitForFirst() {
    std::unique_lock lock(m_);
    cv_.wait(lock, [&] { return !gems_.empty(); });
  }
  void release() {
    std::lock_guard lock(m_);
    released_ = true;
    cv_.notify_all();
  }
  std::vector<int> gems() {
    std::lock_guard lock(m_);
    return gems_;
  }
  std::vector<std::string> paths() {
    std::lock_guard lock(m_);
    return paths_;
  }
  std::vector<std::thread::id> threads() {
    std::lock_guard lock(m_);
    return threads_;
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::vector<int> gems_;
  std::vector<std::string> paths_;
  std::vector<std::thread::id> threads_;
  bool released_ = false;
};

class SaveThread : public ::testing::Test {
 protected:
  void SetUp() override {
    GameVar = GameVarRecord{};
    path_ = dir_.file("prefs.sqlite3");
    ASSERT_TRUE(zb::Preferences().openFile(path_));
    zb::Preferences().setAfterSave([this](const std::string& p) { landings_.landed(p); });
  }
  void TearDown() override {
    landings_.release();
    zb::Preferences().waitForSaves();
    zb::Preferences().setAfterSave(nullptr);
    zb::Preferences().openMemory();
    GameVar = GameVarRecord{};
  }
  // Saves the rubies and holds the writer right after that save has landed.
  void saveAndHold(int gem) {
    GameVar.GEM = gem;
    GameVar.Save();
    landings_.waitForFirst();
  }
  static int loadedGem() {
    GameVar = GameVarRecord{};
    GameVar.Load();
    return GameVar.GEM;
  }

  zb::testing::TempDir dir_;
  std::string path_;
  Landings landings_;
};

TEST_F(SaveThread, SavesAskedForWhileOneIsWritingLandAfterItTheNewestOnly) {
  saveAndHold(1);
  for (int gem : {2, 3, 4}) {
    GameVar.GEM = gem;
    GameVar.Save();
  }
  EXPECT_TRUE(zb::Preferences().saving());
  landings_.release();
  EXPECT_TRUE(zb::Preferences().waitForSaves());
  EXPECT_FALSE(zb::Preferences().saving());
  // The hook ran once per save that landed, each time with that save in the file.
  EXPECT_EQ(landings_.gems(), (std::vector<int>{1, 4}));
  EXPECT_EQ(landings_.paths(), (std::vector<std::string>{path_, path_}));
  EXPECT_NE(landings_.threads()[0], std::this_thread::get_id()) << "written on the frame";
  EXPECT_EQ(loadedGem(), 4);
}

TEST_F(SaveThread, ASaveKeepsTheValuesOfTheMomentItWasAskedFor) {
  saveAndHold(1);
  // The record changes on the same frame, after the save and before its write begins.
  GameVar.GEM = 50;
  GameVar.COIN = BigAmount::parseOr("123456789012345678901234567890", 0);
  GameVar.lan = "jap";
  GameVar.bupum_level[3] = 9;
  GameVar.Save();
  GameVar.GEM = 51;
  GameVar.COIN = 7;
  GameVar.lan = "eng";
  GameVar.bupum_level[3] = 10;
  landings_.release();
  ASSERT_TRUE(zb::Preferences().waitForSaves());
  EXPECT_EQ(loadedGem(), 50);
  EXPECT_EQ(GameVar.COIN, BigAmount::parseOr("123456789012345678901234567890", 0));
  EXPECT_EQ(GameVar.lan, "jap");
  EXPECT_EQ(GameVar.bupum_level[3], 9);
}

// The secret keys of a save are drawn as it is asked for, in save order: a draw the frame makes
// right after, while the save still waits for the writer, comes after all of them. Drawn when
// written, the keys would hang on how the two threads meet, and a seeded run would not repeat.
TEST_F(SaveThread, ASavesSecretKeysAreDrawnWhenItIsAskedFor) {
  saveAndHold(1);
  zb::Tagged().random().seed(7);
  GameVar.Save();
  const int drawnNext = zb::Tagged().drawSecret();
  landings_.release();
  ASSERT_TRUE(zb::Preferences().waitForSaves());
  zb::Random expected(7);
  for (const zb::SavedKey& k : zb::savedKeys())
    ASSERT_EQ(zb::Preferences().getInt(k.key + "_used_key", -1), expected.range(0, 5)) << k.key;
  EXPECT_EQ(drawnNext, expected.range(0, 5));
}

TEST_F(SaveThread, EveryCallOfTheFrameSeesTheSavesAskedForBeforeIt) {
  landings_.release();
  GameVar.GEM = 12;
  GameVar.Save();
  // No wait: a read made after the save was asked for finds it.
  EXPECT_EQ(zb::Tagged().getInt("GEM", -1), 12);
  GameVar.GEM = 13;
  GameVar.Save();
  EXPECT_EQ(loadedGem(), 13);
}

// A coupon's flag and the rubies it paid go in one batch of the frame's: the save inside lands
// with the batch, on the frame, and the hook runs once it has committed.
TEST_F(SaveThread, ASaveInsideTheFramesBatchLandsWithIt) {
  landings_.release();
  zb::PrefsStore& store = zb::Preferences();
  store.begin();
  store.setInt("CODE-1", 1);
  GameVar.GEM = 300;
  GameVar.Save();
  EXPECT_FALSE(store.saving()) << "a save inside a batch is not handed to the writer";
  EXPECT_EQ(landings_.gems(), std::vector<int>{}) << "the hook ran before the commit";
  ASSERT_TRUE(store.commit());
  EXPECT_EQ(landings_.gems(), std::vector<int>{300});
  EXPECT_EQ(landings_.threads(), std::vector<std::thread::id>{std::this_thread::get_id()});
  EXPECT_EQ(store.getInt("CODE-1", 0), 1);
  EXPECT_EQ(loadedGem(), 300);
}

}  // namespace
