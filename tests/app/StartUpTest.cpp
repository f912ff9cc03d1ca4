/*
 * Drives the start-up load over a scratch folder and checks the record it leaves behind. A test
 * first puts the folder into some state (empty, an earlier save, damaged bytes), then load() names
 * a path and a device language as the environment and runs the load. The record and the
 * preferences are process-wide, so they are reset around each test; otherwise one test's save
 * could show in the next.
 */
#include "shell/StartUp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/PrefsStore.h"
#include "state/GameVar.h"
#include "state/TaggedPrefs.h"
#include "support/TempDir.h"

namespace zb {
namespace {

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override { GameVar = GameVarRecord{}; }
  void TearDown() override {
    // The store moves to memory while the folder still exists, since dir_ is destroyed after
    // TearDown.
    Preferences().openMemory();
    setStartUpEnvironment({});
  }
  // A game saved on an earlier run, as the game itself writes it.
  void saveEarlierGame(const std::function<void()>& change) {
    openPreferences(dir_.path());
    Tagged().installKeys();
    GameVar = GameVarRecord{};
    change();
    GameVar.Save();
    // Leaving the file and blanking the record means that what a later load() shows can have come
    // from the saved file alone.
    Preferences().openMemory();
    GameVar = GameVarRecord{};
  }
  bool load(const std::string& device, std::string* error = nullptr) {
    setStartUpEnvironment({dir_.path(), device});
    return RunStartUpLoad(error);
  }
  zb::testing::TempDir dir_;
};

TEST_F(StartUpTest, FirstStartTakesTheLanguageOfTheDevice) {
  struct Case {
    const char* device;
    const char* lan;
  };
  const Case cases[] = {{"jap", "jap"},        {"ja_JP.UTF-8", "jap"}, {"kor", "kor"},
                        {"ko_KR.UTF-8", "kor"}, {"fr_FR.UTF-8", "eng"}, {"eng", "eng"},
                        {"", "eng"}};
  for (const auto& c : cases) {
    // Each case must be a first start: a language saved by the case before would win over the
    // device's.
    std::filesystem::remove_all(dir_.path());
    GameVar = GameVarRecord{};
    ASSERT_TRUE(load(c.device)) << c.device;
    EXPECT_EQ(GameVar.lan, c.lan) << c.device;
  }
}

TEST_F(StartUpTest, TheSavedGameComesBackAndItsLanguageStays) {
  saveEarlierGame([] {
    GameVar.GEM = 12;
    // Twenty digits, more than a 64-bit integer holds.
    GameVar.COIN = BigAmount::parseOr("98765432109876543210", 0);
    GameVar.lan = "kor";
  });
  ASSERT_TRUE(load("ja_JP.UTF-8"));
  EXPECT_EQ(GameVar.GEM, 12);
  EXPECT_EQ(GameVar.COIN, BigAmount::parseOr("98765432109876543210", 0));
  EXPECT_EQ(GameVar.lan, "kor");
  EXPECT_EQ(Preferences().path(), dir_.file("prefs.sqlite3"));
}

TEST_F(StartUpTest, ADamagedSaveIsKeptAsideAndTheGameStartsFresh) {
  {
    // The inner scope closes the stream, so the bytes are in the file before the load opens it.
    std::ofstream f(dir_.file("prefs.sqlite3"), std::ios::binary);
    f << "this is not a database, only some bytes left by a crash";
  }
  ASSERT_TRUE(load("ko_KR"));
  EXPECT_EQ(GameVar.GEM, 0);
  EXPECT_EQ(GameVar.lan, "kor");
  EXPECT_FALSE(Preferences().movedAsideTo().empty());
  EXPECT_TRUE(std::filesystem::exists(Preferences().movedAsideTo()));
}

TEST_F(StartUpTest, AnUnusableDataDirIsReportedAndTheGameStillStarts) {
  const std::filesystem::path file = dir_.file("not_a_dir");
  { std::ofstream f(file); f << "x"; }
  setStartUpEnvironment({file.string(), "eng"});
  GameVar.GEM = 3;
  std::string error;
  EXPECT_FALSE(RunStartUpLoad(&error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(GameVar.lan, "eng");
  EXPECT_EQ(GameVar.GEM, 3) << "nothing to load: the record keeps its values";
}

}  // namespace
}  // namespace zb
